/*
 * Paints the program's menu and toolbar icons in code instead of loading image files. MenueBild
 * takes a picture number, checks it with hatBild and lets bild render zeichnenNummer at two
 * resolutions. MenueBildTabelle pairs menu object names with those numbers. WerkzeugBild does the
 * same for toolbar keys: some keys reuse a numbered picture, others are composed from the shared
 * helpers. The helpers set their own pen and brush on each call, so cases can be drawn in any
 * order.
 */
#include "menuebilder.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <cmath>
#include <functional>

namespace orv {

namespace {

using Zeichner = std::function<void(QPainter &)>;

// Draws a picture at 1x and 2x on a 16 x 16 grid.
QIcon bild(const Zeichner &zeichnen)
{
    QIcon icon;
    // Each pass draws on a 16 x 16 grid. The scale lets the drawing code ignore the factor, and
    // the device pixel ratio makes the 32-pixel copy report a 16-unit size, so Qt picks it on
    // high-density screens.
    for (int faktor : {1, 2}) {
        QPixmap pm(16 * faktor, 16 * faktor);
        // The transparent fill keeps the corners around the shapes clear instead of leaving
        // uninitialised pixels.
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(faktor, faktor);
        zeichnen(p);
        // The painter must finish before the pixmap is changed and copied into the icon.
        p.end();
        pm.setDevicePixelRatio(faktor);
        icon.addPixmap(pm);
    }
    return icon;
}

const QColor kDunkel(50, 50, 50);
const QColor kBlau(30, 90, 200);
const QColor kRot(210, 30, 30);
const QColor kGruen(20, 150, 40);

QPen stift(const QColor &c, double breite = 1.2)
{
    QPen pen(c, breite);
    // Round joins and caps soften the thin strokes at this small size.
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

void blatt(QPainter &p, const QRectF &r = QRectF(3.5, 1.5, 9, 13))
{
    p.setPen(stift(kDunkel, 1.0));
    p.setBrush(Qt::white);
    QPolygonF f;
    // The polygon cuts 3 units off the top-right corner. For the default rectangle the cut runs
    // from (9.5, 1.5) to (12.5, 4.5), and the polyline then draws the folded corner.
    f << r.topLeft() << QPointF(r.right() - 3, r.top()) << QPointF(r.right(), r.top() + 3)
      << r.bottomRight() << r.bottomLeft();
    p.drawPolygon(f);
    p.drawPolyline(QPolygonF() << QPointF(r.right() - 3, r.top())
                               << QPointF(r.right() - 3, r.top() + 3)
                               << QPointF(r.right(), r.top() + 3));
}

void quadrat(QPainter &p, const QRectF &r, const QColor &fuellung = Qt::white)
{
    p.setPen(stift(kDunkel, 1.2));
    p.setBrush(fuellung);
    p.drawRect(r);
}

void kreis(QPainter &p, const QRectF &r, const QColor &fuellung = Qt::white)
{
    p.setPen(stift(kDunkel, 1.2));
    p.setBrush(fuellung);
    p.drawEllipse(r);
}

void kreuzUeber(QPainter &p, const QRectF &r)
{
    p.setPen(stift(kDunkel, 1.2));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomLeft());
}

void bogenPfeil(QPainter &p, bool zurueck)
{
    p.save();
    // The back arrow is drawn as it stands. For the forward arrow the painter is mirrored about x
    // = 8, so every x becomes 16 - x, and save and restore undo the mirror for later drawing.
    if (!zurueck) {
        p.translate(16, 0);
        p.scale(-1, 1);
    }
    p.setPen(stift(kBlau, 2.0));
    p.setBrush(Qt::NoBrush);
    QPainterPath weg;
    // The curve runs from the lower right up to (4, 7), and the filled triangle near (2, 4) to (7,
    // 9) forms the head at that end.
    weg.moveTo(13, 12);
    weg.cubicTo(13, 5, 8, 4, 4, 7);
    p.drawPath(weg);
    p.setBrush(kBlau);
    p.setPen(stift(kBlau, 1.0));
    p.drawPolygon(QPolygonF() << QPointF(2, 4) << QPointF(7, 9) << QPointF(1.5, 10));
    p.restore();
}

void pfeil(QPainter &p, bool doppelt)
{
    p.setPen(stift(kDunkel, 1.4));
    p.drawLine(QPointF(3, 13), QPointF(13, 3));
    p.setBrush(kDunkel);
    p.drawPolygon(QPolygonF() << QPointF(13.5, 2.5) << QPointF(8.5, 4) << QPointF(12, 7.5));
    // The second head mirrors the first through the centre (8, 8): each coordinate becomes 16
    // minus itself, so (13.5, 2.5) turns into (2.5, 13.5).
    if (doppelt)
        p.drawPolygon(QPolygonF() << QPointF(2.5, 13.5) << QPointF(7.5, 12) << QPointF(4, 8.5));
}

void plusMinus(QPainter &p, bool plus)
{
    // The plus form uses an 8 x 8 square and the minus form a 5 x 5 one. The green sign sits in
    // the top-left corner above both, without touching the square.
    if (plus)
        quadrat(p, QRectF(6.5, 5.5, 8, 8));
    else
        quadrat(p, QRectF(9.5, 9.5, 5, 5));
    p.setPen(stift(kGruen, 1.8));
    p.drawLine(QPointF(1.5, 4), QPointF(6.5, 4));
    if (plus)
        p.drawLine(QPointF(4, 1.5), QPointF(4, 6.5));
}

void buchstabeA(QPainter &p, const QColor &farbe, const QRectF &r)
{
    QFont f(QStringLiteral("Liberation Serif"));
    // The pixel size is the rectangle's height, cut to an integer: 16 for the full grid, and 10
    // for the rectangle used on the sheet.
    f.setPixelSize(int(r.height()));
    f.setBold(true);
    p.setFont(f);
    p.setPen(farbe);
    p.drawText(r, Qt::AlignCenter, QStringLiteral("A"));
}

void lupe(QPainter &p, bool plus)
{
    p.setPen(stift(kDunkel, 1.4));
    p.setBrush(QColor(230, 240, 255));
    p.drawEllipse(QRectF(1.5, 1.5, 9, 9));
    p.setPen(stift(kDunkel, 2.4));
    // The handle starts at the lens's lower right edge and is drawn thicker than the rim. The
    // horizontal bar is drawn for both forms, and only the plus form adds the vertical bar.
    p.drawLine(QPointF(9.5, 9.5), QPointF(14, 14));
    p.setPen(stift(kDunkel, 1.3));
    p.drawLine(QPointF(4, 6), QPointF(8, 6));
    if (plus)
        p.drawLine(QPointF(6, 4), QPointF(6, 8));
}

void zeichnenNummer(QPainter &p, int n)
{
    // The numbers have gaps. Any number without a case draws nothing, and hatBild makes MenueBild
    // return an empty icon for those numbers before this is reached.
    switch (n) {
    case 0: // blank sheet
        blatt(p);
        break;
    case 1: { // open yellow folder
        p.setPen(stift(QColor(150, 110, 20), 1.0));
        p.setBrush(QColor(240, 200, 80));
        p.drawPolygon(QPolygonF() << QPointF(1.5, 3.5) << QPointF(6, 3.5) << QPointF(7.5, 5)
                                  << QPointF(13, 5) << QPointF(13, 13.5) << QPointF(1.5, 13.5));
        p.setBrush(QColor(252, 225, 120));
        p.drawPolygon(QPolygonF() << QPointF(4, 7.5) << QPointF(15, 7.5) << QPointF(13, 13.5)
                                  << QPointF(1.5, 13.5));
        break;
    }
    case 2: // floppy disk
        p.setPen(stift(QColor(20, 40, 90), 1.0));
        p.setBrush(QColor(60, 90, 170));
        p.drawRect(QRectF(1.5, 1.5, 13, 13));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4, 1.5, 8, 5));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(4, 9.5, 8, 5));
        break;
    case 3: // printer
        p.setPen(stift(kDunkel, 1.0));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 1.5, 7, 5));
        p.setBrush(QColor(170, 170, 170));
        p.drawRoundedRect(QRectF(1.5, 6, 13, 6), 1.5, 1.5);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 10, 7, 4.5));
        p.setPen(stift(kGruen, 1.2));
        p.drawPoint(QPointF(12.5, 8));
        break;
    case 5: // arrow curving back
        bogenPfeil(p, true);
        break;
    case 6: // arrow curving on
        bogenPfeil(p, false);
        break;
    case 7: // scissors
        p.setPen(stift(kDunkel, 1.3));
        p.drawLine(QPointF(4, 1.5), QPointF(10.5, 10));
        p.drawLine(QPointF(12, 1.5), QPointF(5.5, 10));
        p.setBrush(Qt::NoBrush);
        p.setPen(stift(kRot, 1.5));
        p.drawEllipse(QRectF(2, 10, 4.5, 4.5));
        p.drawEllipse(QRectF(9.5, 10, 4.5, 4.5));
        break;
    case 8: // two sheets
        blatt(p, QRectF(1.5, 1.5, 8, 10));
        blatt(p, QRectF(6.5, 4.5, 8, 10));
        break;
    case 9: // clipboard with a sheet
        p.setPen(stift(QColor(110, 70, 30), 1.0));
        p.setBrush(QColor(190, 140, 80));
        p.drawRoundedRect(QRectF(1.5, 2.5, 10, 12.5), 1, 1);
        p.setBrush(QColor(180, 180, 180));
        p.drawRect(QRectF(4, 1, 5, 3));
        blatt(p, QRectF(6.5, 6.5, 8, 8.5));
        break;
    case 10: // red cross
        p.setPen(stift(kRot, 2.6));
        p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
        p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
        break;
    case 13: // square crossed out
        quadrat(p, QRectF(3.5, 3.5, 9, 9));
        kreuzUeber(p, QRectF(1.5, 1.5, 13, 13));
        break;
    case 14: // circle crossed out
        kreis(p, QRectF(3.5, 3.5, 9, 9));
        kreuzUeber(p, QRectF(2, 2, 12, 12));
        break;
    case 15: // square
        quadrat(p, QRectF(2.5, 2.5, 11, 11));
        break;
    case 16: // circle
        kreis(p, QRectF(2.5, 2.5, 11, 11));
        break;
    case 19: // grid
        p.setPen(stift(QColor(120, 120, 120), 0.8));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(1.5, 1.5, 13, 13));
        // Lines at 4.75, 8 and 11.25 split the 13-unit square from 1.5 to 14.5 into four cells of
        // 3.25.
        for (double v : {4.75, 8.0, 11.25}) {
            p.drawLine(QPointF(v, 1.5), QPointF(v, 14.5));
            p.drawLine(QPointF(1.5, v), QPointF(14.5, v));
        }
        break;
    case 23: // vertical bar with a pointer (tool palette)
        p.setPen(stift(kDunkel, 1.0));
        p.setBrush(QColor(210, 210, 210));
        p.drawRect(QRectF(1.5, 1.5, 5, 13));
        p.setBrush(Qt::white);
        for (double y : {3.0, 6.5, 10.0})
            p.drawRect(QRectF(2.5, y, 3, 2.5));
        p.setBrush(Qt::black);
        // The black pointer gets a thin white outline so it stays visible where it overlaps the
        // grey bar.
        p.setPen(stift(Qt::white, 0.6));
        p.drawPolygon(QPolygonF() << QPointF(8, 3) << QPointF(8, 13) << QPointF(10.5, 10.5)
                                  << QPointF(12.5, 14.5) << QPointF(14, 13.7) << QPointF(12, 10)
                                  << QPointF(15, 9.5));
        break;
    case 24: // window with coloured squares
        p.setPen(stift(kDunkel, 1.0));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(1.5, 1.5, 13, 13));
        p.setBrush(kBlau);
        p.drawRect(QRectF(1.5, 1.5, 13, 2.5));
        p.setPen(Qt::NoPen);
        p.setBrush(kRot);
        p.drawRect(QRectF(3, 5.5, 4, 3.5));
        p.setBrush(kGruen);
        p.drawRect(QRectF(9, 5.5, 4, 3.5));
        p.setBrush(QColor(240, 190, 30));
        p.drawRect(QRectF(3, 10, 4, 3.5));
        p.setBrush(kBlau);
        p.drawRect(QRectF(9, 10, 4, 3.5));
        break;
    case 25: // short vertical line hanging from a horizontal line
        p.setPen(stift(kDunkel, 1.5));
        p.drawLine(QPointF(2, 4), QPointF(14, 4));
        p.drawLine(QPointF(8, 4), QPointF(8, 11));
        break;
    case 26: // triangle crossed out
        p.setPen(stift(kDunkel, 1.2));
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF() << QPointF(8, 2.5) << QPointF(14, 13) << QPointF(2, 13));
        kreuzUeber(p, QRectF(2.5, 2.5, 11, 11));
        break;
    case 27: // two squares joined by a roof-shaped line
        p.setPen(stift(kDunkel, 1.2));
        p.drawPolyline(QPolygonF() << QPointF(3.5, 9) << QPointF(8, 2) << QPointF(12.5, 9));
        quadrat(p, QRectF(1, 9, 5, 5));
        quadrat(p, QRectF(10, 9, 5, 5));
        break;
    case 28: // arrow with one head
        pfeil(p, false);
        break;
    case 29: // arrow with two heads
        pfeil(p, true);
        break;
    case 30: // list with bullets
        for (double y : {3.5, 8.0, 12.5}) {
            p.setPen(Qt::NoPen);
            p.setBrush(kBlau);
            p.drawEllipse(QPointF(3, y), 1.6, 1.6);
            p.setPen(stift(kDunkel, 1.4));
            p.drawLine(QPointF(6.5, y), QPointF(14, y));
        }
        break;
    case 31: { // gear wheel
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(110, 110, 120));
        // The teeth are drawn around the centre. Eight turns of 45 degrees add up to a full turn,
        // and the final translate puts the origin back, so any drawing after this case uses the
        // normal grid.
        p.translate(8, 8);
        for (int i = 0; i < 8; ++i) {
            // Each tooth reaches from 7.2 to 4.2 units out, and the 5.2-unit body covers its inner
            // end.
            p.drawRect(QRectF(-1.3, -7.2, 2.6, 3));
            p.rotate(45);
        }
        p.drawEllipse(QPointF(0, 0), 5.2, 5.2);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(0, 0), 2, 2);
        p.translate(-8, -8);
        break;
    }
    case 32: { // circular arrow
        p.setPen(stift(kGruen, 2.0));
        p.setBrush(Qt::NoBrush);
        // Angles are in sixteenths of a degree. The arc starts at 60 degrees and runs 290 degrees
        // counter-clockwise, which leaves a 70-degree gap at the upper right where the arrowhead
        // sits.
        p.drawArc(QRectF(2.5, 2.5, 11, 11), 60 * 16, 290 * 16);
        p.setBrush(kGruen);
        p.setPen(stift(kGruen, 1.0));
        p.drawPolygon(QPolygonF() << QPointF(9, 0.8) << QPointF(13.5, 3.5) << QPointF(9, 6.5));
        break;
    }
    case 34: // pen writing on a sheet
        blatt(p, QRectF(1.5, 1.5, 9, 13));
        p.setPen(stift(QColor(150, 150, 150), 0.8));
        for (double y : {5.0, 7.5, 10.0})
            p.drawLine(QPointF(3, y), QPointF(8, y));
        p.setPen(stift(QColor(20, 20, 120), 2.4));
        p.drawLine(QPointF(7, 13), QPointF(14.5, 4));
        p.setPen(stift(QColor(230, 180, 60), 2.4));
        p.drawLine(QPointF(12, 7), QPointF(14.5, 4));
        break;
    case 35: { // hexagon
        QPolygonF h;
        for (int i = 0; i < 6; ++i) {
            // The six corners lie at 0, 60, … 300 degrees on a radius of 6 around (8, 8). The
            // first corner is (14, 8) and the second about (11, 13.2), so the top and bottom edges
            // are flat.
            const double w = (60.0 * i) * 3.14159265358979 / 180.0;
            h << QPointF(8 + 6 * std::cos(w), 8 + 6 * std::sin(w));
        }
        p.setPen(stift(kDunkel, 1.2));
        p.setBrush(Qt::white);
        p.drawPolygon(h);
        break;
    }
    case 36: // circle inside a ring
        kreis(p, QRectF(1.5, 1.5, 13, 13));
        kreis(p, QRectF(4.5, 4.5, 7, 7));
        break;
    case 37: // square inside a ring
        kreis(p, QRectF(1.5, 1.5, 13, 13));
        quadrat(p, QRectF(5, 5, 6, 6));
        break;
    case 38: { // blue question mark
        p.setPen(Qt::NoPen);
        p.setBrush(kBlau);
        p.drawEllipse(QRectF(1, 1, 14, 14));
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(12);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRectF(1, 1, 14, 14), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    case 39: // two squares joined by a red line from below
        quadrat(p, QRectF(1, 2, 5, 5));
        quadrat(p, QRectF(10, 2, 5, 5));
        p.setPen(stift(kRot, 1.6));
        // The squares end at y 7, where the red line starts. The line is drawn after them, so it
        // lies on top.
        p.drawPolyline(QPolygonF() << QPointF(3.5, 7) << QPointF(3.5, 12) << QPointF(12.5, 12)
                                   << QPointF(12.5, 7));
        break;
    case 40: // square and circle joined below
        p.setPen(stift(kDunkel, 1.2));
        // Here the line is drawn first, so the square and the circle cover its ends.
        p.drawPolyline(QPolygonF() << QPointF(3.5, 7) << QPointF(3.5, 12) << QPointF(12.5, 12)
                                   << QPointF(12.5, 7));
        quadrat(p, QRectF(1, 2, 5, 5));
        kreis(p, QRectF(10, 2, 5, 5));
        break;
    case 41: // coloured letter A
        buchstabeA(p, kRot, QRectF(0, 0, 16, 16));
        break;
    case 42: // pencil drawing a dotted line
        p.setPen(QPen(kDunkel, 1.4, Qt::DotLine, Qt::RoundCap));
        p.drawLine(QPointF(1.5, 14), QPointF(9, 14));
        p.setPen(stift(QColor(230, 180, 60), 3.0));
        p.drawLine(QPointF(8, 11), QPointF(14, 3));
        p.setPen(stift(kDunkel, 1.0));
        p.drawLine(QPointF(8, 11), QPointF(7, 13));
        break;
    case 43: // letter A on a sheet
        blatt(p);
        buchstabeA(p, kBlau, QRectF(3.5, 4, 9, 10));
        break;
    case 44: { // calendar sheet showing 24
        p.setPen(stift(kDunkel, 1.0));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(1.5, 2.5, 13, 12));
        p.setBrush(kRot);
        p.drawRect(QRectF(1.5, 2.5, 13, 3.5));
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(8);
        f.setBold(true);
        p.setFont(f);
        p.setPen(kDunkel);
        p.drawText(QRectF(1.5, 6, 13, 8.5), Qt::AlignCenter, QStringLiteral("24"));
        break;
    }
    case 45: // two overlapping squares
        quadrat(p, QRectF(1.5, 1.5, 8, 8), QColor(220, 220, 220));
        quadrat(p, QRectF(6.5, 6.5, 8, 8));
        break;
    case 46: // two squares joined by a red bar
        p.setPen(stift(kRot, 2.0));
        // The bar runs from 5 to 11 and is drawn first. The squares at 1 to 6 and 10 to 15 cover
        // its ends, so only the gap between them shows red.
        p.drawLine(QPointF(5, 8), QPointF(11, 8));
        quadrat(p, QRectF(1, 5.5, 5, 5));
        quadrat(p, QRectF(10, 5.5, 5, 5));
        break;
    case 47: // square with a blue line rising from it
        quadrat(p, QRectF(5, 9, 6, 6));
        p.setPen(stift(kBlau, 1.6));
        // The line rises from the square's top edge at y 9 to a crossbar at y 1.5.
        p.drawLine(QPointF(8, 9), QPointF(8, 1.5));
        p.drawLine(QPointF(3, 1.5), QPointF(13, 1.5));
        break;
    case 48: // plus sign and a large square
        plusMinus(p, true);
        break;
    case 49: // minus sign and a small square
        plusMinus(p, false);
        break;
    case 50: // triangle
        p.setPen(stift(kDunkel, 1.2));
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF() << QPointF(8, 2.5) << QPointF(14, 13) << QPointF(2, 13));
        break;
    case 51: // filled grey circle
        kreis(p, QRectF(3, 3, 10, 10), QColor(140, 140, 140));
        break;
    default:
        break;
    }
}

// This list has to match the cases of zeichnenNummer exactly. A number added there but not here
// gets an empty icon from MenueBild.
bool hatBild(int n)
{
    switch (n) {
    case 0: case 1: case 2: case 3: case 5: case 6: case 7: case 8: case 9: case 10:
    case 13: case 14: case 15: case 16: case 19: case 23: case 24: case 25: case 26:
    case 27: case 28: case 29: case 30: case 31: case 32: case 34: case 35: case 36:
    case 37: case 38: case 39: case 40: case 41: case 42: case 43: case 44: case 45:
    case 46: case 47: case 48: case 49: case 50: case 51:
        return true;
    default:
        return false;
    }
}

} // namespace

QIcon MenueBild(int nummer)
{
    if (!hatBild(nummer))
        return {};
    // The number is captured by value, so the lambda does not depend on the caller's variable.
    return bild([nummer](QPainter &p) { zeichnenNummer(p, nummer); });
}

const std::vector<std::pair<const char *, int>> &MenueBildTabelle()
{
    // The static table is built on the first call and then returned by reference. Several names
    // share a number, for example 10 for every delete entry and 34 for the edit entries. Each
    // number in the table has a case in zeichnenNummer.
    static const std::vector<std::pair<const char *, int>> tabelle = {
        {"mnuNeu", 0}, {"mnuOeffnen", 1}, {"mnuSpeichern", 2}, {"mnuDrucken", 3},
        {"mnuRueckgaengig", 5}, {"mnuWiederholen", 6}, {"mnuAusschneiden", 7},
        {"mnuKopieren", 8}, {"mnuEinfuegen", 9}, {"mnuLoeschen1", 10},
        {"mnuEinfuegenMaennlich", 15}, {"mnuEinfuegenWeiblich", 16}, {"mnuDivers", 35},
        {"mnuUngeboren", 25}, {"mnuEinfuegenZwillinge", 27}, {"mnuEinfuegenEltern", 40},
        {"mnuPfeil", 28}, {"mnuDoppelpfeil", 29}, {"mnuEinfuegenTextfeld", 41},
        {"mnuEinfuegenKreislinie", 42}, {"mnuEinfuegen8", 9}, {"mnuWeiblichZuMaennlich", 36},
        {"mnuMaennlichZuWeiblich", 37}, {"mnuEinfuegenSchwanger", 50},
        {"mnuEinfuegenAbtreibung", 26}, {"mnuEinfuegenFehlgeburt", 51},
        {"mnuEinfuegenTotgeburtMaennlich", 13}, {"mnuEinfuegenTotgeburtWeiblich", 14},
        {"mnuWerkzeugleiste", 23}, {"mnuRasterAnzeigen", 19}, {"mnuLegende", 30},
        {"mnuFarbschema", 24}, {"mnuSchriftart", 43}, {"mnuAltersangabe", 44},
        {"mnuSymbolGroesse", 45}, {"mnuLegendeEinstellungen", 31},
        {"mnuLegendeAktualisieren", 32}, {"mnuLegendeAnzeigen", 30}, {"mnuSymbolKleiner", 49},
        {"mnuSymbolGroesser", 48}, {"mnuHilfethemen", 38}, {"mnuSymbolBearbeiten", 34},
        {"mnuBeziehungErstellen2", 46}, {"mnuPartnerschaftsLinie", 39}, {"mnuKindVon", 47},
        {"mnuSymbolVergroessern", 48}, {"mnuSymbolVerkleinern", 49}, {"mnuAusschneiden2", 7},
        {"mnuKopieren2", 8}, {"mnuSymbolLoeschen", 10}, {"mnuBLinieBearbeiten", 34},
        {"mnuBezLinieLoeschen", 10}, {"mnuPfeilLoeschen", 10}, {"mnuPLiniebearbeiten", 34},
        {"mnuPLineLoeschen", 10}, {"mnuKindLinieLoeschen", 10}, {"mnuKreisLinieLoeschen", 10},
        {"mnuTextbearbeiten", 34}, {"mnuTextBoxAusschneiden", 7}, {"mnuTextBoxKopieren", 8},
        {"mnuTextboxLoeschen", 10}, {"mnuAusschneiden4", 7}, {"mnuKopieren4", 8},
        {"mnuLoeschen4", 10},
    };
    return tabelle;
}

QIcon WerkzeugBild(const QString &key)
{
    // These toolbar keys reuse the numbered menu pictures. The search is linear and compares each
    // stored name with key.
    static const std::vector<std::pair<const char *, int>> ausMenue = {
        {"btnNeuesProjekt", 0}, {"btnOeffnen", 1}, {"btnSpeichern", 2}, {"btnDrucken", 3},
        {"btnUndo", 5}, {"btnRedo", 6}, {"btnGitterZeichnen", 19}, {"btnWerkzeugleiste", 23},
        {"btnLegende", 30}, {"btnFarbschema", 24},
    };
    for (const auto &[name, nummer] : ausMenue)
        if (key == QLatin1String(name))
            return MenueBild(nummer);
    // The portrait sheet is 9 x 13 units and the landscape sheet 13 x 9, both centred on the grid.
    if (key == QLatin1String("btnHochformat") || key == QLatin1String("btnQuerformat")) {
        const bool hoch = key == QLatin1String("btnHochformat");
        return bild([hoch](QPainter &p) {
            blatt(p, hoch ? QRectF(3.5, 1.5, 9, 13) : QRectF(1.5, 3.5, 13, 9));
        });
    }
    if (key == QLatin1String("btnBlattraender"))
        return bild([](QPainter &p) {
            blatt(p, QRectF(2.5, 1.5, 11, 13));
            p.setPen(QPen(QColor(120, 120, 120), 1.0, Qt::DotLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(4.5, 4.5, 7, 8));
        });
    if (key == QLatin1String("btnBildGroesser") || key == QLatin1String("btnBildKleiner")) {
        const bool plus = key == QLatin1String("btnBildGroesser");
        return bild([plus](QPainter &p) { lupe(p, plus); });
    }
    if (key == QLatin1String("btnClipboard") || key == QLatin1String("btnAuswahlZuBild")) {
        const bool datei = key == QLatin1String("btnAuswahlZuBild");
        // The floppy disk picture stands for saving the selection and the clipboard for copying
        // it. The red dashed rectangle is drawn over the top-left part of the picture.
        return bild([datei](QPainter &p) {
            if (datei)
                zeichnenNummer(p, 2);
            else
                zeichnenNummer(p, 9);
            p.setPen(QPen(kRot, 1.2, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(0.8, 0.8, 9, 7));
        });
    }
    // Any key not handled above gets an empty icon.
    return {};
}

} // namespace orv
