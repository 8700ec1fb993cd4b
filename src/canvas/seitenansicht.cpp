#include "seitenansicht.h"

#include "render/seite.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <cmath>

namespace orv {

SeitenAnsicht::SeitenAnsicht(Editor &editor, QWidget *parent)
    : QWidget(parent), m_editor(editor), m_flaeche(StandardFlaeche())
{
    setObjectName(QStringLiteral("picVorschau"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_bild = QImage(QSize(1, 1), QImage::Format_RGB32);
    m_bild.fill(Qt::white);
}

QSize SeitenAnsicht::StandardFlaeche(double zoom)
{
    QSize bildschirm(1920, 1080);
    if (const QScreen *s = QGuiApplication::primaryScreen())
        bildschirm = s->size();
    const double w = (bildschirm.width() - bildschirm.width() / 10.0) * zoom;
    const double h = (bildschirm.height() - bildschirm.height() / 10.0) * zoom;
    return QSize(qMax(1, int(std::lround(w))), qMax(1, int(std::lround(h))));
}

void SeitenAnsicht::setFlaeche(QSize flaechePx)
{
    m_flaeche = flaechePx;
}

void SeitenAnsicht::vorschau()
{
    VorschauZeichnen(m_editor, m_bild, m_zustand, m_flaeche);
    if (size() != m_bild.size()) {
        setFixedSize(m_bild.size());
        updateGeometry();
    }
    update();
}

void SeitenAnsicht::leeren()
{
    m_bild.fill(Qt::white);
    update();
}

void SeitenAnsicht::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawImage(0, 0, m_bild);
}

} // namespace orv
