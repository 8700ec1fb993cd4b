#include "hauptfenster.h"

#include "canvas/seitenansicht.h"
#include "render/seite.h"

#include <QScrollArea>

namespace orv {

Hauptfenster::Hauptfenster(QWidget *parent) : QMainWindow(parent), m_editor(this)
{
    setWindowTitle(QStringLiteral("Orvenda"));
    resize(1000, 760);
    // The page canvas in a grey viewport.
    auto *ansichtsbereich = new QScrollArea(this);
    ansichtsbereich->setObjectName(QStringLiteral("picBack"));
    ansichtsbereich->setBackgroundRole(QPalette::Dark);
    ansichtsbereich->setAlignment(Qt::AlignCenter);
    picVorschau = new SeitenAnsicht(m_editor, ansichtsbereich);
    ansichtsbereich->setWidget(picVorschau);
    setCentralWidget(ansichtsbereich);
    dateiBefehleEinrichten();
    vorschau();
}

void Hauptfenster::vorschau()
{
    if (picVorschau)
        picVorschau->vorschau();
}

void Hauptfenster::seiteLeeren()
{
    if (picVorschau)
        picVorschau->leeren();
}

} // namespace orv
