// Speed of the whole-page repaint of a large genogram, at the canvas size of 100 % and of
// the largest zoom, and of saving and loading that genogram as a project file.
#include "benchdokument.h"
#include "benchhaupt.h"
#include "speicherspitze.h"
#include "document/zahlen.h"
#include "render/rendersteps.h"
#include "render/seite.h"

#include "document/inidatei.h"
#include "document/projektdatei.h"

#include <QDir>
#include <QFileInfo>
#include <QApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <malloc.h>
#include <memory>

using namespace orv;
using orv::bench::grossesGenogramm;

namespace {

// The screen canvas of a 1920 x 1080 screen: nine tenths of it times the zoom. A repaint
// on the screen follows the one before with the same drawing state (fonts measured, the
// grid page kept), so the first repaint is not timed.
void vorschau(benchmark::State &state, QSize flaeche, int strichstaerke)
{
    Editor e;
    grossesGenogramm(e);
    e.Strichstaerke = strichstaerke;
    Zeichenzustand zustand;
    QImage bild;
    VorschauZeichnen(e, bild, zustand, flaeche);
    for (auto _ : state) {
        VorschauZeichnen(e, bild, zustand, flaeche);
        benchmark::DoNotOptimize(bild.constBits());
    }
    state.counters["width"] = bild.width();
    state.counters["height"] = bild.height();
}

void BM_Vorschau_100(benchmark::State &state)
{
    vorschau(state, QSize(1728, 972), 1);
}
BENCHMARK(BM_Vorschau_100)->Unit(benchmark::kMillisecond);

void BM_Vorschau_250(benchmark::State &state)
{
    vorschau(state, QSize(4320, 2430), 2);
}
BENCHMARK(BM_Vorschau_250)->Unit(benchmark::kMillisecond);

// The first repaint at 250 % with a new drawing state, as after a file was opened: it
// measures the fonts, draws the grid page and makes the kept glyphs and stroke pictures.
// The page image is there already, as the canvas keeps it. Pages: the large genogram, and
// one long horizontal and one long vertical relationship line (pictures of their strokes
// are kept, each as long as a picture may be). peak_MB: the memory the repaint takes at
// its peak above what was in use before it.
void BM_ErsteVorschau(benchmark::State &state)
{
    const QSize flaeche(4320, 2430);
    Editor e;
    if (state.range(0) == 0) {
        grossesGenogramm(e);
        state.SetLabel("bench page");
    } else {
        e.Ausrichtung = 2;
        e.AktPapierformat = 9;
        e.doc.cboBeziehungsLinien << QStringLiteral("_0_0.5_10.5_29.2_10.5_001_002")
                                  << QStringLiteral("_0_14.85_0.3_14.85_20.7_001_002");
        state.SetLabel("two long lines");
    }
    e.Strichstaerke = 2;
    QImage bild;
    {
        Zeichenzustand zustand;
        VorschauZeichnen(e, bild, zustand, flaeche);
    }
    double spitze = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto zustand = std::make_unique<Zeichenzustand>();
        // what earlier repaints gave back goes back to the system, so that the peak counts
        // what this one takes
        malloc_trim(0);
        const bool gemessen = orvtest::spitzeZuruecksetzen();
        const long vorher = orvtest::speicherKB("VmRSS:");
        state.ResumeTiming();
        VorschauZeichnen(e, bild, *zustand, flaeche);
        state.PauseTiming();
        if (gemessen)
            spitze = qMax(spitze, double(orvtest::speicherKB("VmHWM:") - vorher) * 1024.0);
        state.counters["pictures"] = double(BehalteneStriche(*zustand).bilder);
        zustand.reset();
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = spitze / 1e6;
}
BENCHMARK(BM_ErsteVorschau)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// One layer at a time at 100 %, to see where a repaint spends its time.
void BM_Schritt(benchmark::State &state)
{
    Editor e;
    grossesGenogramm(e);
    QImage bild;
    Zeichenzustand zustand;
    VorschauZeichnen(e, bild, zustand, QSize(1728, 972));
    QPainter p(&bild);
    Zeichenflaeche ziel(p, zustand, e.dbSkaleFak * BildschirmPixelProCm, 1.0, e.Blattbreite,
                        e.Blatthoehe);
    using Schritt = void (*)(Editor &, Zeichenflaeche &, double);
    static const Schritt schritte[] = {RasterZeichnen, LinienZeichnen, KreislinienZeichnen,
                                       PfeileZeichnen, SymboleUndTexteZeichnen};
    static const char *namen[] = {"grid", "lines", "circle lines", "arrows", "persons"};
    const Schritt schritt = schritte[state.range(0)];
    state.SetLabel(namen[state.range(0)]);
    for (auto _ : state)
        schritt(e, ziel, e.dbSkaleFak);
}
BENCHMARK(BM_Schritt)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// Saving and loading the genogram with 999, 2000 and 4000 persons (the other lists grow
// alike): the time should grow in step with the size of the file.
void BM_ProjektSpeichern(benchmark::State &state)
{
    Editor e;
    grossesGenogramm(e, int(state.range(0)));
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("gross.gpf"));
    for (auto _ : state) {
        IniDatei ini;
        ProjektInIniSchreiben(e, ini);
        if (!ini.speichern(pfad))
            state.SkipWithError("could not write the project file");
    }
    state.counters["bytes"] = double(QFileInfo(pfad).size());
}
BENCHMARK(BM_ProjektSpeichern)->Arg(999)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond);

void BM_ProjektLaden(benchmark::State &state)
{
    const int personen = int(state.range(0));
    Editor quelle;
    grossesGenogramm(quelle, personen);
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("gross.gpf"));
    IniDatei geschrieben;
    ProjektInIniSchreiben(quelle, geschrieben);
    geschrieben.speichern(pfad);
    for (auto _ : state) {
        Editor e;
        const IniDatei ini = IniDatei::laden(pfad);
        ProjektAusIniLesen(e, ini);
        benchmark::DoNotOptimize(e.doc.cboPersonen.size());
        if (e.doc != quelle.doc)
            state.SkipWithError("the project file did not load whole");
    }
    state.counters["bytes"] = double(QFileInfo(pfad).size());
}
BENCHMARK(BM_ProjektLaden)->Arg(999)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond);

// A damaged file whose one person record is nothing but quotes: each read takes off one
// pair, and the record is kept in the form a further load leaves as it is. The time
// should grow in step with the length of the record.
void BM_ProjektLadenAnfuehrungszeichen(benchmark::State &state)
{
    const IniDatei ini = IniDatei::ausBytes(
        "[DEFAULT]\r\norientation=2\r\npapersize=9\r\n[OBJECTS]\r\n0="
        + QByteArray(state.range(0), '"') + "\r\n");
    for (auto _ : state) {
        Editor e;
        ProjektAusIniLesen(e, ini);
        benchmark::DoNotOptimize(e.doc.cboPersonen.size());
    }
}
BENCHMARK(BM_ProjektLadenAnfuehrungszeichen)->Arg(100000)->Arg(400000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return benchHaupt(argc, argv);
}
