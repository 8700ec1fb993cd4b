// The rubber band: a press on the empty page starts a frame, the moves stretch it, the
// release selects the persons, text boxes, partnership lines, circle lines and arrows it
// catches. The right button on the empty page opens the Insert menu with Paste.
#include "leinwand.h"

#include "document/befehlsdienste.h"
#include "document/zwillinge.h"
#include "leinwandhilfe.h"

#include <algorithm>
#include <cmath>

namespace orv {

using A = Aktionsmodus;

void Leinwand::leereSeitePress(int button, float X, float Y)
{
    // The anchor is snapped to the grid and the frame mode is set for either button, so a right
    // press also leaves a frame drag pending.
    AnfangspunktX = lw::fang(X, raster());
    AnfangspunktY = lw::fang(Y, raster());
    e.AktModus = A::AuswahlrahmenZiehen;
    if (button != 2)
        return;
    e.mnuEinfuegen8Sichtbar = true;
    // Paste is enabled when any of the person, text box, circle line or arrow lists is non-empty;
    // the partnership line list is not checked.
    e.mnuEinfuegen8Aktiv = !e.ZA_Personen.isEmpty() || !e.ZA_Textboxen.isEmpty()
                           || !e.ZA_Kreislinien.isEmpty() || !e.ZA_Pfeile.isEmpty();
    e.host().befehleAktualisieren();
    emit geaendert();
    e.host().kontextmenueZeigen(QStringLiteral("mnuSymbolEinfuegen"));
}

void Leinwand::auswahlrahmenMove(float X, float Y)
{
    QRectF &r = e.shpBox;
    // The frame is kept with non-negative width and height whichever side of the anchor the
    // pointer is on: anchor (5, 5) and pointer (3, 8) give left 3, width 2, top 5, height 3.
    if (X > AnfangspunktX) {
        r.setLeft(AnfangspunktX);
        r.setWidth(X - AnfangspunktX);
    } else {
        r.setLeft(X);
        r.setWidth(AnfangspunktX - X);
    }
    if (Y > AnfangspunktY) {
        r.setTop(AnfangspunktY);
        r.setHeight(Y - AnfangspunktY);
    } else {
        r.setTop(Y);
        r.setHeight(AnfangspunktY - Y);
    }
}

void Leinwand::auswahlrahmenRelease()
{
    const double L = e.shpBox.left(), T = e.shpBox.top(), W = e.shpBox.width(), H = e.shpBox.height();
    // Counts every caught object except partnership lines, so a frame that catches only bars
    // counts as empty below.
    int anzahl = 0;

    e.lstMovedPers.clear();
    // persons in single precision, as their positions are kept
    const float h = e.Symbolgroesse / 2 - 0.1f;
    const float fL = float(L), fT = float(T), fR = float(L + W), fU = float(T + H);
    // A person is caught when its symbol square, shrunk by 0.1 on each side, overlaps the frame
    // strictly: with size 1.0 the half-width is 0.4, so a person at x 10 is caught by a frame
    // whose right edge lies beyond 9.6.
    for (const QString &p : std::as_const(e.doc.cboPersonen)) {
        const Datensatz d(p);
        const float x = float(d.wert(PersonFeld::X)), y = float(d.wert(PersonFeld::Y));
        if (x + h > fL && x - h < fR && y + h > fT && y - h < fU) {
            e.lstMovedPers.append(d.feld(PersonFeld::Nummer));
            ++anzahl;
        }
    }
    ZwillingeMenuePruefen(e);

    // text boxes by the sizes a redraw measures
    e.lstMovedText.clear();
    lw::gemesseneTextboxen(e, [&](int i, double x, double y, double w, double hh) {
        // Same strict overlap test as for persons, but with the box's measured width and height
        // and no margin.
        if (x + w > L && x < L + W && y + hh > T && y < T + H) {
            e.lstMovedText.append(QString::number(i));
            ++anzahl;
        }
        return true;
    });

    e.lstMovedPLines.clear();
    for (const QString &l : std::as_const(e.doc.cboPartnerschaftsLinien)) {
        const Datensatz d(l);
        const double b = d.wert(PLinieFeld::BalkenY);
        const double xl = std::min(d.wert(PLinieFeld::BalkenX1), d.wert(PLinieFeld::BalkenX2));
        const double xr = std::max(d.wert(PLinieFeld::BalkenX1), d.wert(PLinieFeld::BalkenX2));
        // A bar is caught when its height lies strictly inside the frame's vertical range and
        // either end lies inside horizontally, or the bar spans the whole frame width.
        if (T < b && b < T + H
            && ((L < xr && xr < L + W) || (L < xl && xl < L + W) || (xl < L && L + W < xr)))
            e.lstMovedPLines.append(d.feld(PLinieFeld::Nummer));
    }

    e.lstMovedKreisLinien.clear();
    for (int i = 0; i < e.doc.cboFreehandlines.size(); ++i) {
        const QStringList teile = e.doc.cboFreehandlines[i].split(u'_');
        // One point strictly inside is enough; the break keeps the index from being added twice,
        // and parts that don't read as a point are skipped.
        for (const QString &t : teile) {
            float px, py;
            if (!lw::punktLesen(t, px, py))
                continue;
            if (L < px && px < L + W && T < py && py < T + H) {
                e.lstMovedKreisLinien.append(QString::number(i));
                ++anzahl;
                break;
            }
        }
    }

    e.lstMovedPfeile.clear();
    for (int i = 0; i < e.doc.cboPfeile.size(); ++i) {
        const Datensatz d(e.doc.cboPfeile[i]);
        if (LinieImAuswahlrahmen(d.wert(PfeilFeld::X1), d.wert(PfeilFeld::Y1), d.wert(PfeilFeld::X2),
                                 d.wert(PfeilFeld::Y2))) {
            e.lstMovedPfeile.append(QString::number(i));
            ++anzahl;
        }
    }

    e.btnClipboardAktiv = true;
    // With nothing counted the frame is hidden and the bar list is cleared as well, because bars
    // alone do not count as a selection.
    if (anzahl == 0) {
        AuswahlrahmenVerstecken(e);
        e.lstMovedPLines.clear();
        e.AktModus = A::Keine;
        e.mnuLoeschen1Aktiv = false;
        e.mnuAusschneidenAktiv = false;
    } else {
        e.mnuLoeschen1Aktiv = true;
        e.mnuAusschneidenAktiv = true;
        e.AktModus = A::AuswahlMarkiert;
    }
    e.Vorschau();
}

// Samples the segment at grid spacing along its longer axis and returns true at the first sample
// strictly inside the frame; a grid that is not positive gives false.
bool Leinwand::LinieImAuswahlrahmen(float x1, float y1, float x2, float y2) const
{
    const double g = raster();
    if (!(g > 0))
        return false;
    const double L = e.shpBox.left(), T = e.shpBox.top(), W = e.shpBox.width(), H = e.shpBox.height();
    const double xmin = std::min(x1, x2), xmax = std::max(x1, x2);
    const double ymin = std::min(y1, y2), ymax = std::max(y1, y2);
    const double dx = xmax - xmin, dy = ymax - ymin;
    const auto drinnen = [&](double X, double Y) { return L < X && X < L + W && T < Y && Y < T + H; };

    // A horizontal line and a single point (both coordinates equal) take this branch, with a
    // single sample at n = 0; a vertical line steps along y instead.
    if (y1 == y2 || x1 == x2 || dx > dy) {
        // step along x (for a vertical segment along y)
        const bool senkrecht = y1 != y2 && x1 == x2;
        const double ausdehnung = senkrecht ? dy : dx;
        // Samples lie at 0, g … n·g from the low end, so with extent 1.3 and g 0.5 the tests fall
        // at 0, 0.5 and 1.0.
        const long long n = static_cast<long long>(std::floor(ausdehnung / g));
        for (long long i = 0; i <= n; ++i) {
            double X, Y;
            if (y1 == y2) {
                X = xmin + i * g;
                Y = y1;
            } else if (senkrecht) {
                X = x1;
                Y = ymin + i * g;
            } else {
                const double yStart = x1 < x2 ? y1 : y2;
                const double yEnde = x1 < x2 ? y2 : y1;
                X = xmin + i * g;
                // Flatter segment: from (0, 0) to (4, 1) with g 0.5 gives n = 8, x rising by 0.5
                // and y by 0.125 per step.
                Y = yStart + i * g * (yEnde - yStart) / dx;
            }
            if (drinnen(X, Y))
                return true;
        }
        return false;
    }
    const long long n = static_cast<long long>(std::floor(dy / g));
    // Steeper segment: y steps from ymin and x is interpolated from the end that has the smaller
    // y.
    const double xStart = y1 < y2 ? x1 : x2;
    const double xEnde = y1 < y2 ? x2 : x1;
    for (long long i = 0; i <= n; ++i) {
        const double Y = ymin + i * g;
        const double X = xStart + i * g * (xEnde - xStart) / dy;
        if (drinnen(X, Y))
            return true;
    }
    return false;
}

} // namespace orv
