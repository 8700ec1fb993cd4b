// What a user's mouse costs on the large genogram: a click on a person, and dragging a
// selected circle line, through the canvas controller with a page widget that really
// draws the page, collecting the repaint requests of each event as the main window does.
#include "benchdokument.h"
#include "canvas/leinwand.h"
#include "canvas/seitenansicht.h"
#include "document/genogramm.h"
#include "document/zahlen.h"

#include <benchmark/benchmark.h>

using namespace orv;
using orv::bench::grossesGenogramm;

namespace {

// The main window's part: the page widget draws, and the requests of one event are
// collected into one render.
struct SeitenHost : EditorHost {
    SeitenAnsicht *ansicht = nullptr;
    void vorschau() override { ansicht->vorschau(); }
    bool vorschauSammeln() const override { return true; }
};

// Editor, host and page widget at the canvas size of 100 %, the page drawn once.
struct Seite {
    SeitenHost host;
    Editor e;
    SeitenAnsicht ansicht{e};

    Seite()
    {
        e.setHost(&host);
        host.ansicht = &ansicht;
        grossesGenogramm(e);
        e.Strichstaerke = 1;
        ansicht.setFlaeche(QSize(1728, 972));
        ansicht.vorschau();
    }
    Leinwand &l() { return ansicht.leinwand(); }
};

// The centre of the first person whose press selects it (and no circle line around it).
QPointF personPunkt()
{
    Editor probe;
    grossesGenogramm(probe);
    Leinwand l(probe);
    for (const QString &p : std::as_const(probe.doc.cboPersonen)) {
        const QPointF punkt(FeldWert(p, PersonFeld::X), FeldWert(p, PersonFeld::Y));
        l.move(0, punkt);
        l.press(1, punkt);
        l.release(1, punkt);
        if (probe.AktModus == Aktionsmodus::PersonMarkiert)
            return punkt;
    }
    return {};
}

void BM_PersonKlick(benchmark::State &state)
{
    Seite s;
    const QPointF p = personPunkt();
    for (auto _ : state) {
        s.l().move(0, p);
        s.l().press(1, p);
        s.l().release(1, p);
    }
    if (s.e.AktModus != Aktionsmodus::PersonMarkiert)
        state.SkipWithError("the click did not select a person");
}
BENCHMARK(BM_PersonKlick)->Unit(benchmark::kMillisecond);

// Fifty moves of a selected circle line, 25 steps of 0.4 cm out and 24 back, and the
// release there: the line has moved by one step, an undo step and two renders (the page
// without the line at the first move, the page at the release). The press that selects
// the line is not timed; every other round goes the other way.
void BM_KreislinieZiehen(benchmark::State &state)
{
    Seite s;
    int richtung = 1;
    for (auto _ : state) {
        state.PauseTiming();
        // a point inside the zone of the segment from the second to the third point
        const QStringList teile = s.e.doc.cboFreehandlines.first().split(u'_');
        const auto punkt = [&](int k) {
            const QStringList xy = teile.value(k).split(u'^');
            return QPointF(Val(xy.value(0)), Val(xy.value(1)));
        };
        const QPointF start = (punkt(1) + punkt(2)) / 2;
        s.l().move(0, start);
        s.l().press(1, start);
        if (s.e.AktModus != Aktionsmodus::KreislinieMarkiert) {
            state.SkipWithError("the press did not select the circle line");
            break;
        }
        state.ResumeTiming();
        QPointF p = start;
        for (int i = 1; i <= 50; ++i) {
            p = start + QPointF(0.4 * richtung * (i <= 25 ? i : 51 - i), 0);
            s.l().move(1, p);
        }
        s.l().release(1, p);
        richtung = -richtung;
    }
}
BENCHMARK(BM_KreislinieZiehen)->Unit(benchmark::kMillisecond);

} // namespace
