// Circle lines: closed smoothed curves, red and wider when selected on the screen.
#include "render/rendersteps.h"

#include "document/zahlen.h"
#include "render/runden.h"
#include "render/felder.h"
#include "render/kurven.h"

namespace orv {

void KreislinienZeichnen(Editor &e, Zeichenflaeche &ziel, double)
{
    auto &z = ziel.z();
    z.DrawStyle = 0;
    // Positions of the selected circle lines.
    QVector<double> gewaehlt;
    for (const QString &eintrag : std::as_const(e.lstMovedKreisLinien))
        gewaehlt.append(Val(eintrag));

    QVector<Kurvenpunkt> punkte;
    const auto &liste = e.doc.cboFreehandlines;
    for (int i = 0; i < liste.size(); ++i) {
        const Felder teile(liste.at(i));
        // The last part repeats the first point; the curve is closed here instead.
        punkte.clear();
        punkte.append(Kurvenpunkt{});
        for (int t = 0; t + 1 < teile.anzahl(); ++t) {
            const QStringView teil = teile.feld(t);
            const qsizetype dach = teil.indexOf(u'^');
            if (dach < 0)
                continue; // a part that is no point
            const float x = float(Val(teil.left(dach)));
            const float y = float(Val(teil.mid(dach + 1)));
            punkte.append(Kurvenpunkt{float(RundenHundertstel(x)), float(RundenHundertstel(y))});
        }
        const int u = int(punkte.size()) - 1; // curve points P(1)..P(u)
        if (u < 1)
            continue;
        const int n = u + 1;
        punkte.append(punkte.at(1));  // P(n) = P(1)
        punkte.append(Kurvenpunkt{}); // room for P(n + 1)

        Farbe farbe = RGB(0, 0, 0);
        z.DrawWidth = 1;
        if (e.DruckAktiv) {
            z.DrawWidth = 3;
        } else if (gewaehlt.contains(double(i))) {
            farbe = RGB(255, 0, 0);
            z.DrawWidth = 2;
        }
        KurveZeichnen(ziel, punkte, n, e.Glaettungsgrad, farbe, true);
    }
}

} // namespace orv
