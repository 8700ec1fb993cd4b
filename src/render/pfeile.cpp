// Arrows: a shaft and a filled head at the end (double arrows at both ends), and the
// selection squares of selected arrows on the screen.
#include "render/rendersteps.h"

#include "document/zahlen.h"
#include "render/felder.h"

#include <cmath>

namespace orv {

namespace {

constexpr double Pi = 3.14159265;

// How far back from the tip the head's reference point lies, as a share of the arrow's
// length, by the length rounded to whole centimetres (1 to 28). Outside the table the
// head keeps about the size of the neighbouring lengths.
float kopfFaktor(long long laenge)
{
    static const float tabelle[29] = {
        0.2f,                                    // below 1 cm: as 1 cm
        0.2f,   0.12f,  0.072f, 0.05f,  0.034f,  // 1 .. 5
        0.028f, 0.028f, 0.028f, 0.024f, 0.024f,  // 6 .. 10
        0.02f,  0.017f, 0.017f, 0.015f, 0.014f,  // 11 .. 15
        0.013f, 0.0124f, 0.012f, 0.011f, 0.01f,  // 16 .. 20
        0.01f,  0.01f,  0.01f,  0.0095f, 0.009f, // 21 .. 25
        0.008f, 0.008f, 0.008f,                  // 26 .. 28
    };
    if (laenge < 0)
        laenge = 0;
    if (laenge <= 28)
        return tabelle[laenge];
    return float(0.224 / double(laenge));
}

struct Pt {
    double x = 0;
    double y = 0;
};

// The head with its tip at spitze for an arrow coming from fuss.
void kopfZeichnen(Zeichenflaeche &ziel, Pt fuss, Pt spitze, float f, Farbe farbe)
{
    const double dx = spitze.x - fuss.x;
    const double dy = spitze.y - fuss.y;
    double theta = 0;
    if (dx == 0) {
        theta = dy >= 0 ? Pi / 2 : 3 * Pi / 2;
    } else {
        theta = std::atan(dy / dx);
        if (dx < 0)
            theta += Pi;
    }
    const Pt r{(1 - f) * spitze.x + f * fuss.x, (1 - f) * spitze.y + f * fuss.y};
    const Pt c1{r.x + 0.16 * std::cos(theta - 3 * Pi / 4), r.y + 0.16 * std::sin(theta - 3 * Pi / 4)};
    const Pt c2{r.x + 0.16 * std::cos(theta - 5 * Pi / 4), r.y + 0.16 * std::sin(theta - 5 * Pi / 4)};
    ziel.Linien({QLineF(spitze.x, spitze.y, c1.x, c1.y), QLineF(spitze.x, spitze.y, c2.x, c2.y)},
                farbe);
    ziel.GefuelltesPolygon({QPointF(spitze.x, spitze.y), QPointF(c1.x, c1.y), QPointF(c2.x, c2.y)},
                           farbe);
}

} // namespace

void PfeileZeichnen(Editor &e, Zeichenflaeche &ziel, double)
{
    auto &z = ziel.z();
    e.PfeilGewaehltFlag = false;
    if (e.Farbschema == 1 || e.Farbschema == 2)
        e.Linienfarben[1] = RGB(64, 64, 64);
    else if (e.Farbschema == 0)
        e.Linienfarben[1] = RGB(0, 0, 0);

    QVector<long long> gewaehlt;
    for (const QString &eintrag : std::as_const(e.lstMovedPfeile))
        gewaehlt.append(GanzRunden(Val(eintrag)));

    const auto &liste = e.doc.cboPfeile;
    for (int i = 0; i < liste.size(); ++i) {
        const Felder d(liste.at(i));
        if (d.anzahl() < PfeilFeld::Anzahl)
            continue;
        const long long art = GanzRunden(d.wert(0));
        const Pt s{float(d.wert(1)), float(d.wert(2))};
        const Pt ende{float(d.wert(3)), float(d.wert(4))};
        const float laenge = float(std::sqrt((ende.x - s.x) * (ende.x - s.x)
                                             + (ende.y - s.y) * (ende.y - s.y)));
        z.DrawWidth = e.Strichstaerke;
        // An arrow of no length has no direction and no head.
        if (laenge > 0) {
            // A length beyond any whole number (a damaged file) counts as unknown: the
            // head keeps the size it has on long arrows.
            long long cm = 0;
            const float f = GanzRundenImBereich(laenge, cm) ? kopfFaktor(cm)
                                                            : float(0.224 / double(laenge));
            const Farbe farbe = e.Linienfarben[1];
            ziel.Line(s.x, s.y, ende.x, ende.y, farbe);
            kopfZeichnen(ziel, s, ende, f, farbe);
            if (art == 2)
                kopfZeichnen(ziel, ende, s, f, farbe);
        }
        if (!gewaehlt.contains(i))
            continue;
        // The canvas learns which selected arrow is drawn, also while printing; the
        // squares themselves belong to the screen only.
        if (!e.DruckAktiv) {
            z.ForeColor = RGB(255, 0, 0);
            z.FillStyle = 1;
            ziel.Box(s.x - 0.08, s.y - 0.08, s.x + 0.08, s.y + 0.08);
            ziel.Box(ende.x - 0.08, ende.y - 0.08, ende.x + 0.08, ende.y + 0.08);
        }
        e.PfeilGewaehltFlag = true;
        e.AktPfeilIndex = i;
    }
}

} // namespace orv
