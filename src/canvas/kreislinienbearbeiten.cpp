// Circle lines on the canvas: drawing one free-hand in one stroke (closed back to its
// first point at the release), selecting one by a press near its points, and dragging it.
#include "leinwand.h"

#include "document/befehlsdienste.h"
#include "leinwandhilfe.h"

#include <cmath>

namespace orv {

using A = Aktionsmodus;

void Leinwand::kreislinieStartPress()
{
    NeueKreislinie = lw::plain(DruckpunktX) + u'^' + lw::plain(DruckpunktY) + u'_';
    e.Freihandstriche.clear();
}

void Leinwand::freihandMove(int buttons, float X, float Y)
{
    if (buttons != 1 || NeueKreislinie.isEmpty())
        return;
    const double d = std::hypot(double(X) - DruckpunktX, double(Y) - DruckpunktY);
    if (!(d > 0.9))
        return;
    NeueKreislinie += lw::plain(lw::r(X, 2)) + u'^' + lw::plain(lw::r(Y, 2)) + u'_';
    e.Freihandstriche.append(QLineF(DruckpunktX, DruckpunktY, X, Y));
    DruckpunktX = X;
    DruckpunktY = Y;
}

void Leinwand::freihandRelease()
{
    QString linie = NeueKreislinie;
    linie.replace(u',', u'.');
    const QStringList teile = linie.split(u'_');
    float x0 = 0, y0 = 0, xl = 0, yl = 0;
    const bool gezeichnet = teile.size() >= 2 && lw::punktLesen(teile.first(), x0, y0)
                            && lw::punktLesen(teile[teile.size() - 2], xl, yl);
    if (gezeichnet) {
        // bridge the gap from the last point back to the first, one point every 1.2 cm
        const double fx = x0 - xl, fy = y0 - yl;
        const double D = std::hypot(fx, fy);
        if (D > 0) {
            const long long n = static_cast<long long>(std::floor(D / 1.2 + 0.5));
            for (long long k = 1; k < n; ++k) {
                const double px = xl + k * 1.2 * fx / D;
                const double py = yl + k * 1.2 * fy / D;
                linie += lw::paddedD(Runden(px, 2)) + u'^' + lw::paddedD(Runden(py, 2)) + u'_';
            }
        }
        linie += teile.first();
        linie.replace(u',', u'.');
        e.doc.cboFreehandlines.append(linie);
    }
    NeueKreislinie.clear();
    e.Freihandstriche.clear();
    e.cmdSymbGedrueckt[9] = false;
    e.AktModus = A::Keine;
    if (gezeichnet)
        e.Sichern();
    e.Vorschau();
}

void Leinwand::KreislinieTrefferPruefen(float X, float Y)
{
    const QStringList &linien = e.doc.cboFreehandlines;
    for (int i = 0; i < linien.size(); ++i) {
        const QStringList teile = linien[i].split(u'_');
        for (int j = 1; j < teile.size(); ++j) {
            float ax, ay, bx, by;
            if (!lw::punktLesen(teile[j - 1], ax, ay) || !lw::punktLesen(teile[j], bx, by))
                continue;
            const float minX = std::min(ax, bx), maxX = std::max(ax, bx);
            const float minY = std::min(ay, by), maxY = std::max(ay, by);
            bool treffer;
            if (minY < Y && Y < maxY && ax == bx)
                treffer = minX - 0.1 < X && X < minX + 0.1;
            else if (minX < X && X < maxX && ay == by)
                treffer = minY - 0.1 < Y && Y < minY + 0.1;
            else
                treffer = minX < X && X < maxX && minY < Y && Y < maxY;
            if (!treffer)
                continue;
            e.AktModus = A::KreislinieMarkiert;
            e.AktKreislinienNr = i + 1;
            e.MarkierungsListBoxenLoeschen();
            e.lstMovedKreisLinien.append(QString::number(i));
            KreisliniePunkteLesen();
            KreislinieBeimDruck = linien[i];
            e.Vorschau();
            KreislinieGefunden = true;
            return;
        }
    }
    KreislinieGefunden = false;
    e.AktKreislinienNr = 0;
    e.Vorschau();
}

void Leinwand::KreisliniePunkteLesen()
{
    KreislinienPunkte.clear();
    const int pos = e.AktKreislinienNr - 1;
    if (pos < 0 || pos >= e.doc.cboFreehandlines.size())
        return;
    for (const QString &t : e.doc.cboFreehandlines[pos].split(u'_')) {
        float x, y;
        if (lw::punktLesen(t, x, y))
            KreislinienPunkte.append(QPointF(x, y));
    }
}

void Leinwand::kreislinieMarkiertPress(int button)
{
    e.MarkerEntfernen();
    e.mnuLoeschen1Aktiv = true;
    e.mnuAusschneidenAktiv = true;
    if (!KreislinieGefunden) {
        e.lstMovedKreisLinien.clear();
        e.AktModus = A::Keine;
        e.Vorschau();
    }
    if (button == 2 && KreislinieGefunden) {
        e.host().befehleAktualisieren();
        emit geaendert();
        e.host().kontextmenueZeigen(QStringLiteral("mnuKreislinie"));
    }
}

void Leinwand::kreislinieZiehenMove(float X, float Y)
{
    const float R = raster();
    if (!(std::fabs(lw::r(X - KlickpunktX, 2)) > R || std::fabs(lw::r(Y - KlickpunktY, 2)) > R))
        return;
    const int pos = e.AktKreislinienNr - 1;
    if (pos < 0 || pos >= e.doc.cboFreehandlines.size())
        return;
    const double dx = Runden(X - DruckpunktX, 2), dy = Runden(Y - DruckpunktY, 2);
    QStringList punkte;
    for (const QPointF &p : std::as_const(KreislinienPunkte))
        punkte << lw::paddedD(Runden(float(p.x()) + dx, 2)) + u'^' + lw::paddedD(Runden(float(p.y()) + dy, 2));
    const bool seiteOhneLinie = e.gezogeneKreisliniePosition() == pos;
    e.doc.cboFreehandlines[pos] = punkte.join(u'_').replace(u',', u'.');
    KlickpunktX = lw::r(X, 2);
    KlickpunktY = lw::r(Y, 2);
    // The moving curve is drawn over the kept page. The first move that takes the line
    // along draws the page once without it, so its old place shows empty until the
    // release redraws the page.
    e.GezogeneKreislinie = e.doc.cboFreehandlines[pos];
    if (!seiteOhneLinie)
        e.Vorschau();
}

namespace {

// Two circle-line records with the same parts, their points equal by value: "2^3" and
// " 2^ 3" are the same circle line, as the file writes it.
bool gleicheKreislinie(const QString &a, const QString &b)
{
    if (a == b)
        return true;
    const QStringList ta = a.split(u'_'), tb = b.split(u'_');
    if (ta.size() != tb.size())
        return false;
    for (int i = 0; i < ta.size(); ++i) {
        float ax = 0, ay = 0, bx = 0, by = 0;
        const bool pa = lw::punktLesen(ta[i], ax, ay), pb = lw::punktLesen(tb[i], bx, by);
        if (pa != pb || (pa ? ax != bx || ay != by : ta[i] != tb[i]))
            return false;
    }
    return true;
}

} // namespace

void Leinwand::kreislinieMarkiertRelease()
{
    const bool seiteOhneLinie = e.gezogeneKreisliniePosition() >= 0;
    e.GezogeneKreislinie.clear();
    // A release that leaves the circle line where the press found it changes nothing, at
    // the press point or away from it, also after a drag away and back: its record stays
    // as it was. Any other one is an undo step and shows at once.
    const int pos = e.AktKreislinienNr - 1;
    if (pos < 0 || pos >= e.doc.cboFreehandlines.size())
        return;
    if (gleicheKreislinie(e.doc.cboFreehandlines[pos], KreislinieBeimDruck)) {
        e.doc.cboFreehandlines[pos] = KreislinieBeimDruck;
        if (seiteOhneLinie)
            e.Vorschau(); // the page shows the line at its place again
        return;
    }
    e.AktKreislinienNr = 0;
    e.AktModus = A::Keine;
    e.Sichern();
    e.Vorschau();
}

} // namespace orv
