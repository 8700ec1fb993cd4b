#include "hauptfenster.h"

namespace orv {

Hauptfenster::Hauptfenster(QWidget *parent) : QMainWindow(parent), m_editor(this)
{
    setWindowTitle(QStringLiteral("Orvenda"));
    resize(1000, 760);
}

} // namespace orv
