#pragma once
// The language dialog (frmEinstellungen): German or English for the next start. OK
// stores the choice in the settings file at once and asks for a restart; the running
// program keeps its language.

#include "document/editor.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace orv {

class SprachDialog : public QDialog {
    Q_OBJECT
public:
    SprachDialog(Editor &e, const QString &progIni, QWidget *parent = nullptr);

    QComboBox *Combo1 = nullptr;
    QLabel *Label1 = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdAbbrechen = nullptr;

    void cmdOK_Click();

protected:
    void keyPressEvent(QKeyEvent *ereignis) override;

private:
    Editor &m_e;
    QString m_progIni;
};

} // namespace orv
