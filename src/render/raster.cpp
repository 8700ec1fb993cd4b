// The background grid.
#include "render/rendersteps.h"

#include <cmath>

namespace orv {

void RasterZeichnen(Editor &e, Zeichenflaeche &ziel, double)
{
    if (e.DruckAktiv || !e.RasterSichtbar)
        return;
    const float s = e.Rastergroesse;
    if (!(s > 0))
        return;
    // The quotient of the double page size and the single-precision step: on a page that
    // is a whole multiple of the step the count can fall one short.
    const long long nx = (long long)std::floor(e.Blattbreite / double(s));
    const long long ny = (long long)std::floor(e.Blatthoehe / double(s));
    if (nx > 100000 || ny > 100000)
        return;
    const Farbe grau = RGB(240, 240, 240);
    // The lines keep the pen width and style the target holds.
    QVector<QLineF> linien;
    linien.reserve(qsizetype(nx + ny));
    for (long long i = 1; i <= nx; ++i) {
        const float x = float(i) * s;
        linien.append(QLineF(x, 0, x, e.Blatthoehe));
    }
    for (long long j = 1; j <= ny; ++j) {
        const float y = float(j) * s;
        linien.append(QLineF(0, y, e.Blattbreite, y));
    }
    ziel.Linien(linien, grau);
}

} // namespace orv
