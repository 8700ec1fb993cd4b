// Speed of the program start: the main window made with the large genogram named on the
// command line (or with none), shown, and its events worked off until the file is open
// and the window is quiet; and of opening files of one huge record or of very many small
// ones, with the memory that takes at its peak.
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
#include <malloc.h>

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
// again: a circle line of "_" only, a text box of "#" (empty lines) only; or a file of
// small person records only, far more than the program makes.
const char *const kFormen[][3] = {
    {"LINED", "", "_"},
    {"TEXT", "1_1_Arial_10_0_0_0_0_0_", "#"},
};

QByteArray grosseDatei(int form, qint64 groesse, QByteArray &name)
{
    if (form == 2) {
        const QByteArray datei = bench::kleinePersonenDatei(groesse);
        name = "[OBJECTS] of " + QByteArray::number(datei.count('\n') - 1) + " small persons";
        return datei;
    }
    const auto &f = kFormen[form];
    name = "[" + QByteArray(f[0]) + "] of '" + f[2] + "'";
    const QByteArray kopf = "[" + QByteArray(f[0]) + "]\r\n0=" + f[1];
    return kopf + QByteArray(groesse - kopf.size() - 2, f[2][0]) + "\r\n";
}

void BM_GrosseDateiOeffnen(benchmark::State &state)
{
    const QString pfad = ordner().filePath(QStringLiteral("form%1.gpf").arg(state.range(0)));
    const qint64 groesse = 63LL * 1024 * 1024;
    QByteArray name;
    {
        QFile f(pfad);
        f.open(QIODevice::WriteOnly);
        f.write(grosseDatei(int(state.range(0)), groesse, name));
    }
    starten(QString()); // the empty program, for the memory it takes anyway
    double spitze = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // what the last open gave back goes back to the system, so that the peak counts
        // what this one takes
        malloc_trim(0);
        const bool gemessen = spitzeZuruecksetzen();
        const long vorher = speicherKB("VmRSS:");
        state.ResumeTiming();
        starten(pfad);
        if (gemessen)
            spitze = double(speicherKB("VmHWM:") - vorher) * 1024.0;
    }
    state.SetLabel(name.toStdString());
    state.counters["MB"] = double(QFileInfo(pfad).size()) / 1e6;
    // the peak above the empty program, as a multiple of the file's size
    state.counters["peak_x"] = spitze / double(QFileInfo(pfad).size());
    state.counters["peak_MB"] = spitze / 1e6;
    QFile::remove(pfad);
}
BENCHMARK(BM_GrosseDateiOeffnen)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char **argv)
{
    return benchHaupt(argc, argv);
}
