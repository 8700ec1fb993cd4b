/*
 * Draws a smooth curve as a dashed chain of short straight pieces. KurveZeichnen sets the phantom
 * end points. For each segment, KoeffizientenBerechnen turns four neighbouring points into cubic
 * coefficients, and KurvenpunktBerechnen evaluates that cubic at evenly spaced t.
 */
#include "kurven.h"

#include "document/zahlen.h"

namespace orv {

void KoeffizientenBerechnen(const QVector<Kurvenpunkt> &punkte, int i, Kurvenpunkt &a,
                            Kurvenpunkt &b, Kurvenpunkt &c, Kurvenpunkt &d)
{
    const Kurvenpunkt &p0 = punkte.at(i - 1);
    const Kurvenpunkt &p1 = punkte.at(i);
    const Kurvenpunkt &p2 = punkte.at(i + 1);
    const Kurvenpunkt &p3 = punkte.at(i + 2);
    // The Catmull-Rom coefficients are kept doubled, summed in double and stored as float, so
    // callers divide by 2. At t = 0 the cubic gives p1, and at t = 1 the four rows add to 2·p2,
    // giving p2.
    a.x = float(-double(p0.x) + 3.0 * p1.x - 3.0 * p2.x + p3.x);
    a.y = float(-double(p0.y) + 3.0 * p1.y - 3.0 * p2.y + p3.y);
    b.x = float(2.0 * p0.x - 5.0 * p1.x + 4.0 * p2.x - p3.x);
    b.y = float(2.0 * p0.y - 5.0 * p1.y + 4.0 * p2.y - p3.y);
    c.x = float(-double(p0.x) + p2.x);
    c.y = float(-double(p0.y) + p2.y);
    d.x = float(2.0 * p1.x);
    d.y = float(2.0 * p1.y);
}

void KurvenpunktBerechnen(const Kurvenpunkt &a, const Kurvenpunkt &b, const Kurvenpunkt &c,
                          const Kurvenpunkt &d, double t, double divisor, double &x, double &y)
{
    x = (a.x * t * t * t + b.x * t * t + c.x * t + d.x) / divisor;
    y = (a.y * t * t * t + b.y * t * t + c.y * t + d.y) / divisor;
}

void KurveZeichnen(Zeichenflaeche &ziel, QVector<Kurvenpunkt> &punkte, int n, int steps,
                   Farbe farbe, bool geschlossen)
{
    if (n < 1 || steps < 1 || punkte.size() < n + 2)
        return;
    if (geschlossen) {
        // Closed: the neighbours wrap round the point that punkte[n] repeats.
        punkte[0] = punkte[n - 1 >= 0 ? n - 1 : 0];
        punkte[n + 1] = punkte[qMin(2, n + 1)];
    } else {
        // Open: the end points are doubled, so the first and last segments still have four points
        // to read.
        punkte[0] = punkte[1];
        punkte[n + 1] = punkte[n];
    }
    bool zeichnen = false;
    // handed on as they come: a curve of many points never holds all its pieces
    Zeichenflaeche::Linienfolge stuecke(ziel, farbe);
    // Segments 1 to n - 1 read punkte[0] to punkte[n + 1], all within the size checked above.
    for (int i = 1; i <= n - 1; ++i) {
        Kurvenpunkt a, b, c, d;
        KoeffizientenBerechnen(punkte, i, a, b, c, d);
        double px = 0, py = 0;
        KurvenpunktBerechnen(a, b, c, d, 0.0, 2.0, px, py);
        for (int j = 1; j <= steps; ++j) {
            const double t = double(j) / steps;
            double x = 0, y = 0;
            KurvenpunktBerechnen(a, b, c, d, t, 2.0, x, y);
            // zeichnen flips once per piece and is never reset per segment. With steps 3 and n 3,
            // the first segment draws pieces 1 and 3 and the second draws only piece 2.
            if (!zeichnen) {
                zeichnen = true;
                stuecke.anfuegen(QLineF(Runden(px, 2), Runden(py, 2), Runden(x, 2), Runden(y, 2)));
            } else {
                zeichnen = false;
            }
            px = x;
            py = y;
        }
    }
}

} // namespace orv
