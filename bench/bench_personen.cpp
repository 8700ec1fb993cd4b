// Speed of the person step: symbols with marks and twin bars, names and ages, text
// boxes; alone and as part of the whole page repaint.
#include "document/alter.h"
#include "document/zahlen.h"
#include "render/rendersteps.h"
#include "render/seite.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

using namespace orv;

namespace {

// A genogram of n persons in rows, every symbol type and mark, monozygotic twin pairs,
// names and birth dates, and a text box per ten persons.
Editor genogramm(int n)
{
    Editor e;
    static const char *codes[] = {"1", "2", "10", "11", "12", "9", "3", "4", "5", "6", "7"};
    for (int i = 0; i < n; ++i) {
        // Fourteen persons per row: for example, i = 30 lands in column 2 of row 2. The maximum of
        // 196 fills rows 0 to 13.
        const int spalte = i % 14, zeile = i / 14;
        const QString nr = Dreistellig(i + 1);
        // A pair starts at every seventh person and pairs with the next person. Its mark names the
        // partner's number, so i = 7 (number 8) names person 9, and i = 8 names person 8 back. The
        // last person never starts a pair.
        const bool zwilling = i % 7 == 0 && spalte < 13 && i + 1 < n;
        const bool zweiter = i % 7 == 1 && spalte > 0;
        QString mark;
        if (zwilling)
            mark = QStringLiteral("1E") + Dreistellig(i + 2);
        else if (zweiter)
            mark = QStringLiteral("1E") + Dreistellig(i);
        // Fields are joined with '_'. The position is in cm: column 13 gives x = 1 + 13·1.4 =
        // 19.2, and row 13 gives y = 1.5 + 13·1.9 = 26.2, still on an A4 page.
        e.doc.cboPersonen << QStringList{nr, QString::fromLatin1(codes[i % 11]),
                                         QString::number(1.0 + spalte * 1.4),
                                         QString::number(1.5 + zeile * 1.9), QStringLiteral("1.2"),
                                         QString::number(i % 2), i % 5 == 0 ? QStringLiteral("$70") : QStringLiteral("0"),
                                         QString::number((i / 2) % 2), QString::number((i / 3) % 2),
                                         QStringLiteral("Vorname"), QStringLiteral("Familienname"),
                                         QStringLiteral("12.03.1960"), QString(), mark}
                                 .join(u'_');
        // One text box for persons 0, 10, 20 and so on, placed near that person's row.
        if (i % 10 == 0)
            e.doc.cboTextboxen << QStringLiteral("%1_%2_Arial_10_255_1_0_0_%3_Ein Text#zweite Zeile_3_0.8")
                                      .arg(1 + spalte).arg(2 + zeile * 1.9).arg(i % 3);
    }
    e.AktAltersanzeige = 2;
    e.Farbschema = 2;
    return e;
}

void BM_PersonenSchritt(benchmark::State &state)
{
    Editor e = genogramm(int(state.range(0)));
    const double skala = 1.0;
    // 37.8 pixels per cm is 96 dpi, so the A4 image is int(793.8) × int(1122.66) = 793 × 1122
    // pixels.
    const double px = 37.8 * skala;
    QImage bild(int(21 * px), int(29.7 * px), QImage::Format_RGB32);
    // One drawing state serves every iteration, so only the first starts from an empty one.
    Zeichenzustand z;
    for (auto _ : state) {
        // The page is cleared each round so every repaint draws on a blank image.
        bild.fill(Qt::white);
        QPainter p(&bild);
        Zeichenflaeche ziel(p, z, px, 1.0, 21.0, 29.7);
        SymboleUndTexteZeichnen(e, ziel, skala);
    }
    // Throughput is reported in persons drawn.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PersonenSchritt)->Arg(20)->Arg(100)->Arg(196)->Unit(benchmark::kMillisecond);

void BM_SeiteMitPersonen(benchmark::State &state)
{
    Editor e = genogramm(int(state.range(0)));
    // Colours are set once, outside the timed loop.
    FarbschemaFarbenSetzen(e);
    Zeichenzustand z;
    QImage bild;
    for (auto _ : state)
        VorschauZeichnen(e, bild, z, QSize(794, 1123));
}
BENCHMARK(BM_SeiteMitPersonen)->Arg(100)->Arg(196)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The platform must be set before the application object is made.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // A fixed today keeps the shown ages the same on every run.
    Altersberechnung::setHeuteFuerTests(QDate(2024, 5, 15));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
