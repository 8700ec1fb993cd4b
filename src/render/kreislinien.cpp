// Circle lines: closed smoothed curves, red and wider when selected on the screen.
#include "render/rendersteps.h"

#include "document/zahlen.h"
#include "render/kurven.h"

namespace orv {

void KreislinieZeichnen(Zeichenflaeche &ziel, const QString &satz, int glaettung, Farbe farbe,
                        int breite)
{
    // The parts "x^y" joined by "_"; the last part repeats the first point, the curve is
    // closed here instead. The parts are walked through twice, to count the points and
    // to read them, so that a line of millions of parts (or of separators only) holds
    // nothing but its points.
    const QChar *zeichen = satz.constData();
    const qsizetype laenge = satz.size();
    qsizetype u = 0; // curve points P(1)..P(u)
    bool dach = false;
    for (qsizetype i = 0; i < laenge; ++i) {
        if (zeichen[i] == u'^') {
            dach = true;
        } else if (zeichen[i] == u'_') {
            u += dach ? 1 : 0;
            dach = false;
        }
    }
    if (u < 1)
        return;
    QVector<Kurvenpunkt> punkte;
    punkte.reserve(u + 3);
    punkte.append(Kurvenpunkt{});
    qsizetype start = 0;
    for (qsizetype i = 0; i < laenge; ++i) {
        if (zeichen[i] != u'_')
            continue;
        const QStringView teil(zeichen + start, i - start);
        start = i + 1;
        const qsizetype d = teil.indexOf(u'^');
        if (d < 0)
            continue; // a part that is no point
        const float x = float(Val(teil.left(d)));
        const float y = float(Val(teil.mid(d + 1)));
        punkte.append(Kurvenpunkt{float(Runden(x, 2)), float(Runden(y, 2))});
    }
    const int n = int(u) + 1;
    punkte.append(punkte.at(1));  // P(n) = P(1)
    punkte.append(Kurvenpunkt{}); // room for P(n + 1)
    ziel.z().DrawStyle = 0;
    ziel.z().DrawWidth = breite;
    KurveZeichnen(ziel, punkte, n, glaettung, farbe, true);
}

void KreislinienZeichnen(Editor &e, Zeichenflaeche &ziel, double)
{
    auto &z = ziel.z();
    z.DrawStyle = 0;
    // Positions of the selected circle lines.
    QVector<double> gewaehlt;
    for (const QString &eintrag : std::as_const(e.lstMovedKreisLinien))
        gewaehlt.append(Val(eintrag));

    // A circle line being dragged shows as the curve over the page, not at its old place.
    const int gezogen = e.DruckAktiv ? -1 : e.gezogeneKreisliniePosition();
    const auto &liste = e.doc.cboFreehandlines;
    for (int i = 0; i < liste.size(); ++i) {
        Farbe farbe = RGB(0, 0, 0);
        int breite = 1;
        if (e.DruckAktiv) {
            breite = 3;
        } else if (gewaehlt.contains(double(i))) {
            farbe = RGB(255, 0, 0);
            breite = 2;
        }
        if (i == gezogen) {
            // Drawn without a visible pixel: the pen and position it leaves are the ones
            // the next drawing starts from, as when it shows.
            QPainter &p = ziel.painter();
            const qreal deckkraft = p.opacity();
            p.setOpacity(0.0);
            KreislinieZeichnen(ziel, liste.at(i), e.Glaettungsgrad, farbe, breite);
            p.setOpacity(deckkraft);
            continue;
        }
        KreislinieZeichnen(ziel, liste.at(i), e.Glaettungsgrad, farbe, breite);
    }
}

} // namespace orv
