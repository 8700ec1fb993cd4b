/*
 * Draws the small pictures for the palette buttons, the twins button, the person flag buttons and
 * the text tool's pointer, each on a transparent square pixmap. Person symbols go through
 * PersonSymbolZeichnen onto a painter-backed Zeichenflaeche, so pixel positions and sizes are
 * turned into centimetres first. Lines, arrow heads and letters are drawn with QPainter directly.
 * Each function returns a new pixmap, and the only state kept is the shared drawing Editor inside
 * symbol.
 */
#include "werkzeugbilder.h"

#include "render/symbole.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace orv {

namespace {

// A transparent square of seite pixels, so only what is drawn shows over the button's background.
QPixmap leer(int seite)
{
    QPixmap bild(seite, seite);
    bild.fill(Qt::transparent);
    return bild;
}

// A person symbol drawn as on the page, centred in the picture, groesse in picture pixels.
void symbol(QPainter &p, int seite, int typ, double mx, double my, double groesse,
            bool index = false, bool tot = false, bool sucht = false, bool krank = false)
{
    // Built once on the first call and shared by every later call; only the colour scheme and
    // stroke width are set here.
    static Editor editor = [] {
        Editor e;
        e.Farbschema = 2;
        e.Strichstaerke = 1;
        return e;
    }();
    Zeichenzustand zustand;
    // At 40 pixels per centimetre a 21 px picture gives a surface of 0.525 cm, and a 15.12 px
    // symbol becomes 0.378 cm.
    const double pxProCm = 40.0;
    Zeichenflaeche ziel(p, zustand, pxProCm, 1.0, seite / pxProCm, seite / pxProCm);
    PersonSymbolZeichnen(editor, ziel, 1.0, typ, mx / pxProCm, my / pxProCm, groesse / pxProCm,
                         index, tot, sucht, krank);
}

// Fills a triangle at spitze pointing away from von. u is the unit direction and n its normal, so
// the base lies 5 px back along the line and 3 px to each side. Equal points give no direction and
// draw nothing.
void pfeilspitze(QPainter &p, QPointF spitze, QPointF von)
{
    const QPointF d = spitze - von;
    const double l = std::hypot(d.x(), d.y());
    if (l <= 0)
        return;
    const QPointF u = d / l, n(-u.y(), u.x());
    const double a = 5.0, b = 3.0;
    QPainterPath pfad;
    pfad.moveTo(spitze);
    pfad.lineTo(spitze - u * a + n * b);
    pfad.lineTo(spitze - u * a - n * b);
    pfad.closeSubpath();
    p.fillPath(pfad, QColor(40, 40, 40));
}

} // namespace

QPixmap WerkzeugBild(int index, int seite)
{
    QPixmap bild = leer(seite);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing, true);
    // With seite 21, m is 10.5, gross is 15.12 and klein is 10.5.
    const double m = seite / 2.0;
    const double gross = seite * 0.72, klein = seite * 0.5;
    const QPen stift(QColor(30, 30, 30), 1.4);
    // Palette indexes 1 to 7 draw the symbol type of the same number, and 17 to 20 draw types 9 to
    // 12. Any other index, 8 included, falls to default and returns the empty transparent picture.
    switch (index) {
    case 1: symbol(p, seite, 1, m, m, gross); break;
    case 2: symbol(p, seite, 2, m, m, gross); break;
    case 3: symbol(p, seite, 3, m, m, gross * 0.9); break;
    case 4: symbol(p, seite, 4, m, m, klein); break;
    case 5: symbol(p, seite, 5, m, m, gross * 0.8); break;
    case 6: symbol(p, seite, 6, m, m, gross * 0.8); break;
    case 7: symbol(p, seite, 7, m, m, gross * 0.8); break;
    case 17: symbol(p, seite, 9, m, m, gross); break;
    case 18: symbol(p, seite, 10, m, m, gross); break;
    case 19: symbol(p, seite, 11, m, m, gross); break;
    case 20: symbol(p, seite, 12, m, m, gross * 0.85); break;
    case 9: { // circle line
        p.setPen(QPen(QColor(30, 30, 30), 1.4, Qt::DashLine));
        p.drawEllipse(QRectF(seite * 0.12, seite * 0.2, seite * 0.76, seite * 0.6));
        break;
    }
    case 10: { // text
        QFont schrift(QStringLiteral("Arial"));
        schrift.setPixelSize(int(seite * 0.62));
        schrift.setBold(true);
        p.setFont(schrift);
        p.setPen(QColor(30, 30, 30));
        p.drawText(QRectF(0, 0, seite, seite), Qt::AlignCenter, QStringLiteral("A"));
        break;
    }
    case 11: { // parents: father and mother joined by their partnership line
        // The vertical lines start at each symbol's lower edge (y + s/2) and meet the horizontal
        // bar at 0.78 of the height.
        const double s = seite * 0.34, y = seite * 0.32, bar = seite * 0.78;
        symbol(p, seite, 1, seite * 0.25, y, s);
        symbol(p, seite, 2, seite * 0.75, y, s);
        p.setPen(stift);
        p.drawLine(QPointF(seite * 0.25, y + s / 2), QPointF(seite * 0.25, bar));
        p.drawLine(QPointF(seite * 0.75, y + s / 2), QPointF(seite * 0.75, bar));
        p.drawLine(QPointF(seite * 0.25, bar), QPointF(seite * 0.75, bar));
        break;
    }
    case 12: { // relationship line between two persons
        const double s = seite * 0.3;
        symbol(p, seite, 1, seite * 0.2, seite * 0.5, s);
        symbol(p, seite, 2, seite * 0.8, seite * 0.5, s);
        p.setPen(QPen(QColor(200, 40, 20), 1.4));
        QPainterPath zacken;
        zacken.moveTo(seite * 0.35, seite * 0.5);
        // The zigzag steps 0.075 of the side to the right from 0.35: odd steps go up to 0.38 and
        // even steps down to 0.62. The last line returns to mid height at x 0.65.
        for (int i = 1; i <= 4; ++i)
            zacken.lineTo(seite * (0.35 + i * 0.075), seite * (i % 2 ? 0.38 : 0.62));
        zacken.lineTo(seite * 0.65, seite * 0.5);
        p.drawPath(zacken);
        break;
    }
    case 13: { // partnership line
        const double s = seite * 0.3, y = seite * 0.3;
        symbol(p, seite, 1, seite * 0.2, y, s);
        symbol(p, seite, 2, seite * 0.8, y, s);
        p.setPen(QPen(QColor(200, 40, 20), 1.6));
        const double bar = seite * 0.75;
        p.drawLine(QPointF(seite * 0.2, y + s / 2), QPointF(seite * 0.2, bar));
        p.drawLine(QPointF(seite * 0.8, y + s / 2), QPointF(seite * 0.8, bar));
        p.drawLine(QPointF(seite * 0.2, bar), QPointF(seite * 0.8, bar));
        break;
    }
    case 14: { // link as child: a bar with a child hanging from it
        p.setPen(stift);
        p.drawLine(QPointF(seite * 0.12, seite * 0.22), QPointF(seite * 0.88, seite * 0.22));
        p.setPen(QPen(QColor(200, 40, 20), 1.6));
        p.drawLine(QPointF(m, seite * 0.22), QPointF(m, seite * 0.58));
        symbol(p, seite, 1, m, seite * 0.72, seite * 0.3);
        break;
    }
    case 15:
    case 16: { // arrow, double arrow
        // A diagonal from lower left to upper right. The head always goes on the upper end b, and
        // index 16 adds one at a.
        const QPointF a(seite * 0.14, seite * 0.8), b(seite * 0.86, seite * 0.2);
        p.setPen(stift);
        p.drawLine(a, b);
        pfeilspitze(p, b, a);
        if (index == 16)
            pfeilspitze(p, a, b);
        break;
    }
    default:
        break;
    }
    return bild;
}

QPixmap ZwillingeBild(int seite)
{
    QPixmap bild = leer(seite);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing, true);
    // The two lines run from the middle of the top bar down to the upper edges (y - s/2) of a male
    // and a female symbol.
    const double s = seite * 0.3, y = seite * 0.74;
    p.setPen(QPen(QColor(30, 30, 30), 1.4));
    p.drawLine(QPointF(seite * 0.15, seite * 0.15), QPointF(seite * 0.85, seite * 0.15));
    p.drawLine(QPointF(seite * 0.5, seite * 0.15), QPointF(seite * 0.25, y - s / 2));
    p.drawLine(QPointF(seite * 0.5, seite * 0.15), QPointF(seite * 0.75, y - s / 2));
    symbol(p, seite, 1, seite * 0.25, y, s);
    symbol(p, seite, 2, seite * 0.75, y, s);
    return bild;
}

QPixmap EigenschaftBild(int index, int seite)
{
    QPixmap bild = leer(seite);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing, true);
    const double m = seite / 2.0;
    // Only the flag whose number equals index is set; an index outside 1 to 4 sets none.
    symbol(p, seite, 1, m, m, seite * 0.66, index == 1, index == 2, index == 3, index == 4);
    return bild;
}

QPixmap TextwerkzeugZeiger()
{
    // The pointer is always 24 px, whatever the button size: an 8 px corner bracket at (2, 2) and
    // a bold A centred in the 18 px square from (6, 6).
    QPixmap bild(24, 24);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(2, 2, 10, 2);
    p.drawLine(2, 2, 2, 10);
    QFont schrift(QStringLiteral("Arial"));
    schrift.setPixelSize(12);
    schrift.setBold(true);
    p.setFont(schrift);
    p.setPen(Qt::black);
    p.drawText(QRectF(6, 6, 18, 18), Qt::AlignCenter, QStringLiteral("A"));
    return bild;
}

} // namespace orv
