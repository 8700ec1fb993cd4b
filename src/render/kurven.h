#pragma once
// Curve smoothing: a uniform Catmull-Rom spline through the stored points of a circle
// line, drawn as a dashed line of short straight pieces.

#include "render/zeichenflaeche.h"

#include <QVector>

namespace orv {

// One curve point in page centimetres, single precision.
struct Kurvenpunkt {
    float x = 0;
    float y = 0;
};

// The four coefficients of segment i (from punkte[i] to punkte[i + 1]); reads
// punkte[i - 1] to punkte[i + 2], which the caller guarantees exist.
void KoeffizientenBerechnen(const QVector<Kurvenpunkt> &punkte, int i, Kurvenpunkt &a,
                            Kurvenpunkt &b, Kurvenpunkt &c, Kurvenpunkt &d);

// The point at parameter t of the segment with these coefficients.
void KurvenpunktBerechnen(const Kurvenpunkt &a, const Kurvenpunkt &b, const Kurvenpunkt &c,
                          const Kurvenpunkt &d, double t, double divisor, double &x, double &y);

// Draws the smoothed curve through punkte[1..n]: punkte[0] and punkte[n + 1] are the
// phantom ends, set here (a closed curve passes its first point again at n). steps is
// the number of pieces per segment; the 1st, 3rd, 5th ... piece is drawn, counted over
// the whole curve, each in farbe with its ends rounded to two decimals. Sets neither
// pen width nor style. An array too short for n, n below 2 or steps below 1 draws
// nothing more.
void KurveZeichnen(Zeichenflaeche &ziel, QVector<Kurvenpunkt> &punkte, int n, int steps,
                   Farbe farbe, bool geschlossen);

} // namespace orv
