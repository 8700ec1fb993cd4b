#pragma once
// The main window (frmMain): owns the editor state for the run.

#include "document/editor.h"

#include <QMainWindow>

namespace orv {

class Hauptfenster : public QMainWindow, public EditorHost {
    Q_OBJECT
public:
    explicit Hauptfenster(QWidget *parent = nullptr);

    Editor &editor() { return m_editor; }

private:
    Editor m_editor;
};

} // namespace orv
