// Speed of the program start: the main window made with the large genogram named on the
// command line (or with none), shown, and its events worked off until the file is open
// and the window is quiet; and of opening files of one huge record, with the memory that
// takes at its peak.
#include "app/hauptfenster.h"
#include "benchdokument.h"
#include "benchhaupt.h"
#include "document/projektdatei.h"
#include "speicherspitze.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace orv;
using namespace orvtest;

namespace {

QTemporaryDir &ordner()
{
    static QTemporaryDir d;
    return d;
}

QString benchDatei()
{
    static const QString pfad = [] {
        Editor e;
        bench::grossesGenogramm(e);
        e.ProjektDatei = ordner().filePath(QStringLiteral("gross.gpf"));
        ProjektSchreiben(e);
        return e.ProjektDatei;
    }();
    return pfad;
}

// The program start as main() makes it, up to a quiet window: the file is opened 200 ms
// after the window shows (waited for without using the processor). Returns the renders.
int starten(const QString &datei)
{
    Hauptfenster w(ordner().filePath(QStringLiteral("prog.ini")), datei);
    w.show();
    while (!datei.isEmpty() && w.editor().ProjektDatei != datei)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    w.editor().ProjektGeaendert = false;
    return w.vorschauAnzahl();
}

void start(benchmark::State &state, const QString &datei)
{
    int renders = 0;
    for (auto _ : state)
        renders = starten(datei);
    state.counters["renders"] = renders;
}

// 999 persons and all their lines (testsupport/benchdokument.h).
void BM_StartMitDatei(benchmark::State &state)
{
    start(state, benchDatei());
}
BENCHMARK(BM_StartMitDatei)->Unit(benchmark::kMillisecond);

void BM_StartOhneDatei(benchmark::State &state)
{
    start(state, QString());
}
BENCHMARK(BM_StartOhneDatei)->Unit(benchmark::kMillisecond);

// A file just below the size limit whose one record is made of one character again and
// again: a circle line of "_" only, a text box of "#" (empty lines) only.
const char *const kFormen[][3] = {
    {"LINED", "", "_"},
    {"TEXT", "1_1_Arial_10_0_0_0_0_0_", "#"},
};

void BM_GrosseDateiOeffnen(benchmark::State &state)
{
    const auto &form = kFormen[state.range(0)];
    const QString pfad = ordner().filePath(QStringLiteral("form%1.gpf").arg(state.range(0)));
    const qint64 groesse = 63LL * 1024 * 1024;
    {
        QFile f(pfad);
        f.open(QIODevice::WriteOnly);
        const QByteArray kopf = "[" + QByteArray(form[0]) + "]\r\n0=" + form[1];
        f.write(kopf + QByteArray(groesse - kopf.size() - 2, form[2][0]) + "\r\n");
    }
    starten(QString()); // the empty program, for the memory it takes anyway
    double spitze = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const bool gemessen = spitzeZuruecksetzen();
        const long vorher = speicherKB("VmRSS:");
        state.ResumeTiming();
        starten(pfad);
        if (gemessen)
            spitze = double(speicherKB("VmHWM:") - vorher) * 1024.0;
    }
    state.SetLabel(QByteArray("[" + QByteArray(form[0]) + "] of '" + form[2] + "'").toStdString());
    state.counters["MB"] = double(QFileInfo(pfad).size()) / 1e6;
    // the peak above the empty program, as a multiple of the file's size
    state.counters["peak_x"] = spitze / double(QFileInfo(pfad).size());
    QFile::remove(pfad);
}
BENCHMARK(BM_GrosseDateiOeffnen)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char **argv)
{
    return benchHaupt(argc, argv);
}
