/*
 * A widget that owns the page picture and a Leinwand controller, and paints the picture with the
 * feedback overlay over it. Mouse positions go to the controller in page centimetres, using the
 * factor dbSkaleFak · BildschirmPixelProCm. The controller's geaendert signal updates the cursor
 * and repaints, and its picture source catches up a pending redraw before handing over m_bild.
 * vorschau redraws the picture through VorschauZeichnen and then adopts its size. The overlay is
 * read straight from the editor's marks and lines on every paint.
 */
#include "seitenansicht.h"

#include "leinwand.h"
#include "render/rendersteps.h"
#include "render/seite.h"
#include "werkzeugbilder.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <cmath>

namespace orv {

namespace {

// A dragged circle line, drawn over the kept page as the redraw draws a selected one on
// the screen: red, two pixels wide.
void gezogeneKreislinieZeichnen(const Editor &e, QPainter &p, const QString &satz)
{
    Zeichenzustand z;
    // The scale is the same pixels per centimetre that zuPixel uses.
    Zeichenflaeche ziel(p, z, e.dbSkaleFak * BildschirmPixelProCm, 1.0, e.Blattbreite,
                        e.Blatthoehe);
    ziel.setBildschirm(true);
    KreislinieZeichnen(ziel, satz, e.Glaettungsgrad, RGB(255, 0, 0), 2);
}

} // namespace

SeitenAnsicht::SeitenAnsicht(Editor &editor, QWidget *parent)
    : QWidget(parent), m_editor(editor), m_leinwand(new Leinwand(editor, this)),
      m_flaeche(StandardFlaeche())
{
    setObjectName(QStringLiteral("picVorschau"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    // Until the first vorschau or einpassen the canvas is a single white pixel.
    m_bild = QImage(QSize(1, 1), QImage::Format_RGB32);
    m_bild.fill(Qt::white);
    m_leinwand->setBildquelle([this] {
        m_editor.VorschauNachholen();
        return m_bild;
    });
    connect(m_leinwand, &Leinwand::geaendert, this, [this] {
        zeigerSetzen();
        update();
    });
    zeigerSetzen();
}

QSize SeitenAnsicht::StandardFlaeche(double zoom)
{
    // Without a primary screen a 1920 × 1080 screen is assumed. Example: 1920 × 1080 at zoom 1
    // gives 1728 × 972.
    QSize bildschirm(1920, 1080);
    if (const QScreen *s = QGuiApplication::primaryScreen())
        bildschirm = s->size();
    const double w = (bildschirm.width() - bildschirm.width() / 10.0) * zoom;
    const double h = (bildschirm.height() - bildschirm.height() / 10.0) * zoom;
    // A zoom of 0 still yields at least 1 × 1.
    return QSize(qMax(1, int(std::lround(w))), qMax(1, int(std::lround(h))));
}

void SeitenAnsicht::setFlaeche(QSize flaechePx)
{
    m_flaeche = flaechePx;
}

void SeitenAnsicht::vorschau()
{
    VorschauZeichnen(m_editor, m_bild, m_zustand, m_flaeche);
    // a stroke drawn straight onto the canvas lasts until the next redraw
    m_editor.Freihandstriche.clear();
    groesseUebernehmen();
}

void SeitenAnsicht::einpassen()
{
    const QSize groesse = VorschauEinpassen(m_editor, m_flaeche);
    // A new white picture is made only when the size changes; a picture of the same size keeps its
    // old content.
    if (m_bild.size() != groesse) {
        m_bild = QImage(groesse, QImage::Format_RGB32);
        m_bild.fill(Qt::white);
    }
    groesseUebernehmen();
}

void SeitenAnsicht::groesseUebernehmen()
{
    // setFixedSize runs only on a size change, while a repaint is always requested.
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

QPointF SeitenAnsicht::zuCm(QPointF px) const
{
    const double f = m_editor.dbSkaleFak * BildschirmPixelProCm;
    // A scale of zero, a negative scale or NaN maps every position to (0, 0).
    if (!(f > 0))
        return {};
    return QPointF(static_cast<float>(px.x() / f), static_cast<float>(px.y() / f));
}

QPointF SeitenAnsicht::zuPixel(QPointF cm) const
{
    const double f = m_editor.dbSkaleFak * BildschirmPixelProCm;
    return cm * f;
}

void SeitenAnsicht::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawImage(0, 0, m_bild);
    rueckmeldungZeichnen(p);
}

QImage SeitenAnsicht::bildMitRueckmeldung() const
{
    // The copy keeps the overlay out of the stored page picture.
    QImage bild = m_bild.copy();
    QPainter p(&bild);
    rueckmeldungZeichnen(p);
    return bild;
}

// The feedback shapes and lines over the page: moved by the mouse handling without a
// redraw of the page. Parked ones lie far outside and do not show.
void SeitenAnsicht::rueckmeldungZeichnen(QPainter &p) const
{
    const double f = m_editor.dbSkaleFak * BildschirmPixelProCm;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const auto linie = [&](const Editor::Hilfslinie &l, const QPen &stift) {
        // Lines with x1 at or below -999 are parked and skipped.
        if (!l.sichtbar || l.linie.x1() <= -999.0)
            return;
        p.setPen(stift);
        p.drawLine(QLineF(l.linie.p1() * f, l.linie.p2() * f));
    };
    const auto form = [&](const Editor::Formmarke &m, const QPen &stift) {
        if (!m.sichtbar || m.rect.left() <= -999.0 || m.rect.top() <= -999.0)
            return;
        p.setPen(stift);
        p.setBrush(Qt::NoBrush);
        QRectF r(m.rect.topLeft() * f, m.rect.size() * f);
        // For form 1 or 3 the shape is a square of the smaller side, centred; form 3 is drawn as a
        // circle in it, form 2 as an ellipse in the full box, and any other form as the full
        // rectangle.
        if (m.form == 1 || m.form == 3) { // square and circle: the smaller side, centred
            const double s = std::min(r.width(), r.height());
            r = QRectF(r.center().x() - s / 2, r.center().y() - s / 2, s, s);
        }
        if (m.form == 2 || m.form == 3)
            p.drawEllipse(r);
        else
            p.drawRect(r);
    };
    const QColor rot(255, 0, 0);

    for (const QLineF &l : m_editor.Freihandstriche) {
        QPen stift(Qt::black, 1, Qt::DotLine);
        p.setPen(stift);
        p.drawLine(QLineF(l.p1() * f, l.p2() * f));
    }
    // a dragged circle line where the pointer has taken it
    if (m_editor.gezogeneKreisliniePosition() >= 0)
        gezogeneKreislinieZeichnen(m_editor, p, m_editor.GezogeneKreislinie);
    // the selection frame
    const QRectF &box = m_editor.shpBox;
    // The frame is drawn unless it is parked or has neither width nor height.
    if (box.left() > -999.0 && (box.width() > 0 || box.height() > 0)) {
        p.setPen(QPen(QColor(0, 0, 0), 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(box.topLeft() * f, box.size() * f));
    }
    // Later items paint over earlier ones, so Line5 lies on top.
    form(m_editor.shpMask, QPen(QColor(0, 0, 160), 1, Qt::DashLine));
    form(m_editor.shpPerson, QPen(rot, 2));
    for (const Editor::Hilfslinie &l : m_editor.MarkLine)
        linie(l, QPen(rot, 2));
    linie(m_editor.Line1, QPen(rot, 3));
    linie(m_editor.Line2, QPen(rot, 2));
    linie(m_editor.Line5, QPen(QColor(64, 64, 64), 2));
    p.restore();
}

void SeitenAnsicht::zeigerSetzen()
{
    // m_zeiger starts at -1, so the first call always sets a cursor; later calls act only on a
    // change.
    if (m_zeiger == m_editor.Mauszeiger)
        return;
    m_zeiger = m_editor.Mauszeiger;
    switch (m_zeiger) {
    case 1: setCursor(Qt::CrossCursor); break;
    // The text tool cursor has its hot spot at (2, 2).
    case 2: setCursor(QCursor(TextwerkzeugZeiger(), 2, 2)); break;
    case 3: setCursor(Qt::SizeAllCursor); break;
    default: setCursor(Qt::ArrowCursor); break;
    }
}

void SeitenAnsicht::mousePressEvent(QMouseEvent *ereignis)
{
    m_leinwand->press(int(ereignis->button()), zuCm(ereignis->position()));
}

void SeitenAnsicht::mouseMoveEvent(QMouseEvent *ereignis)
{
    // A move passes the set of held buttons, while press and release pass the single button.
    m_leinwand->move(int(ereignis->buttons()), zuCm(ereignis->position()));
}

void SeitenAnsicht::mouseReleaseEvent(QMouseEvent *ereignis)
{
    // While BildausschnittAktiv is set, a release does not take the keyboard focus.
    if (!m_editor.BildausschnittAktiv)
        setFocus(Qt::MouseFocusReason);
    m_leinwand->release(int(ereignis->button()), zuCm(ereignis->position()));
}

void SeitenAnsicht::mouseDoubleClickEvent(QMouseEvent *ereignis)
{
    // A double click reaches the controller without a position.
    Q_UNUSED(ereignis)
    m_leinwand->doubleClick();
}

} // namespace orv
