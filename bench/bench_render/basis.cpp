// The bare-QPainter measure of the whole-page repaint: the primitives that the repaint of
// the large genogram draws, recorded once, then drawn with one plain QPainter call each
// (antialiased, plain pens) into an image of the same size, at 100 % and 250 %.
#include "grundzeichnung.h"
#include "benchdokument.h"

#include <benchmark/benchmark.h>

using namespace orv;
using namespace orv::bench;

namespace {

void basis(benchmark::State &state, QSize flaeche, int strichstaerke)
{
    Editor e;
    grossesGenogramm(e);
    e.Strichstaerke = strichstaerke;
    Zeichenzustand zustand;
    const Grundzeichnung z = Aufnehmen(e, flaeche, zustand);
    QImage bild(z.groesse, QImage::Format_RGB32);
    bild.setDotsPerMeterX(3780);
    bild.setDotsPerMeterY(3780);
    for (auto _ : state) {
        bild.fill(Qt::white);
        QPainter p(&bild);
        Abspielen(z, p, true);
        p.end();
        benchmark::DoNotOptimize(bild.constBits());
    }
    const QMap<QString, qint64> n = Zaehlen(z);
    state.counters["primitives"] = double(z.zuege.size());
    state.counters["texts"] = double(n.value(QStringLiteral("texts")));
    state.counters["width"] = bild.width();
    state.counters["height"] = bild.height();
}

void BM_Basis_100(benchmark::State &state)
{
    basis(state, QSize(1728, 972), 1);
}
BENCHMARK(BM_Basis_100)->Unit(benchmark::kMillisecond);

void BM_Basis_250(benchmark::State &state)
{
    basis(state, QSize(4320, 2430), 2);
}
BENCHMARK(BM_Basis_250)->Unit(benchmark::kMillisecond);

} // namespace
