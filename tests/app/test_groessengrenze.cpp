// A size limit for files (ulimit -f, or one the administrator set) ends no write with
// the program: a write past it fails with "File too large", is reported with the usual
// message, and the document stays modified.
#include "app/einstellungen.h"
#include "app/programmstart.h"
#include "app/projektbefehle.h"
#include "document/projektdatei.h"
#include "output/ausgabehilfe.h"
#include "output/bildexport.h"
#include "output/pdfexport.h"
#include "writer/dateischreiben.h"

#include "gebautesprogramm.h"
#include "grenze.h"
#include "testhilfe.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace orv;
using namespace orvtest;

namespace {

// No file may grow beyond so many bytes meanwhile; the signal this gives is left as the
// program's start-up leaves it.
constexpr rlim_t kGrenze = 64;
const QByteArray kAlt("[DEFAULT]\r\nalt=1\r\n");

// A loaded project with changes, far larger than the limit, that belongs to pfad.
bool geaendertesProjekt(Editor &e, const QString &pfad)
{
    if (!fixtureLaden(e, "projekt_vollstaendig.gpf"))
        return false;
    e.ProgLanguage = QStringLiteral("en");
    e.ProjektDatei = pfad;
    e.ProjektDateiStand = {};
    e.ProjektGeaendert = true;
    return true;
}

QString nichtGespeichert(const QString &pfad, bool deutsch = false)
{
    return deutsch ? QStringLiteral("Die Datei ") + pfad
            + QStringLiteral(" konnte nicht gespeichert werden.\nDie Datei ist zu groß")
                   : QStringLiteral("The file ") + pfad + QStringLiteral(" could not be saved.\nFile too large");
}

QString nichtGeschrieben(const QString &pfad, bool deutsch = false)
{
    return deutsch ? QStringLiteral("Die Datei ") + pfad
            + QStringLiteral(" konnte nicht geschrieben werden.\nDie Datei ist zu groß")
                   : QStringLiteral("The file ") + pfad + QStringLiteral(" could not be written.\nFile too large");
}

// The signals a process ignores, as the system tells them in /proc; 0 when not told.
quint64 ignorierteSignale(qint64 prozess)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(prozess));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &zeile : status.readAll().split('\n'))
        if (zeile.startsWith("SigIgn:"))
            return zeile.mid(7).trimmed().toULongLong(nullptr, 16);
    return 0;
}

} // namespace

class TestGroessengrenze : public QObject {
    Q_OBJECT
private slots:
    // The program's own start-up, in a child process that takes the signal as any new
    // program does: Save under the limit fails with the reason, the old file stays, and
    // the process lives on.
    void programmLebtWeiter()
    {
        QTemporaryDir dir;
        const QString p = dir.filePath(QStringLiteral("projekt.gpf"));
        QVERIFY(DateiSchreiben(p, kAlt));
        const pid_t kind = ::fork();
        if (kind == 0) {
            std::signal(SIGXFSZ, SIG_DFL);
            ProgrammstartVorbereiten();
            AusgabeHost host;
            Editor e(&host);
            if (!geaendertesProjekt(e, p))
                ::_exit(2);
            bool gespeichert = true;
            {
                const Prozessgrenze grenze(RLIMIT_FSIZE, kGrenze);
                if (!grenze.ok())
                    ::_exit(3);
                gespeichert = ProjektSchreiben(e);
            }
            const bool gemeldet = host.meldungen.size() == 1 && host.meldungen[0].text == nichtGespeichert(p);
            ::_exit(!gespeichert && gemeldet && e.ProjektGeaendert && bytes(p) == kAlt ? 0 : 1);
        }
        QVERIFY(kind > 0);
        int status = 0;
        QCOMPARE(::waitpid(kind, &status, 0), kind);
        QVERIFY2(!WIFSIGNALED(status), qPrintable(QStringLiteral("ended by signal %1").arg(WTERMSIG(status))));
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
    }

    // The built program, started as any new program is (the signal at its default,
    // under a size limit), ignores the signal once it runs: a write past the limit fails
    // there instead of ending it.
    void gebautesProgrammLebtWeiter()
    {
        QTemporaryDir laufzeit;
        QTemporaryDir heim;
        QVERIFY(::chmod(QFile::encodeName(laufzeit.path()).constData(), 0700) == 0);
        QProcess programm;
        programm.setChildProcessModifier([] {
            std::signal(SIGXFSZ, SIG_DFL);
            const rlimit grenze{kGrenze, kGrenze};
            ::setrlimit(RLIMIT_FSIZE, &grenze);
        });
        programmStarten(programm, laufzeit.path(), heim.path());
        QVERIFY(programm.waitForStarted());
        // Running once its channel for later starts is there.
        const auto laeuft = [&] {
            return !QDir(laufzeit.path()).entryList({QStringLiteral("orvenda-instanz*")}, QDir::System).isEmpty();
        };
        QTRY_VERIFY_WITH_TIMEOUT(laeuft() || programm.state() == QProcess::NotRunning, 30000);
        const quint64 ignoriert = ignorierteSignale(programm.processId());
        programm.kill();
        programm.waitForFinished();
        QVERIFY(laeuft());
        QVERIFY2(ignoriert & (quint64(1) << (SIGXFSZ - 1)), "SIGXFSZ is not ignored");
    }

    // Every way the program writes a file says so with the reason, in the user's language.
    void jederSchreibwegNenntGrund_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::addColumn<bool>("deutsch");
        for (const char *weg : {"Save", "Save As", "image export", "PDF export", "settings"})
            for (const bool deutsch : {false, true})
                QTest::addRow("%s%s", weg, deutsch ? ", German" : "") << QString::fromLatin1(weg) << deutsch;
    }
    void jederSchreibwegNenntGrund()
    {
        QFETCH(QString, weg);
        QFETCH(bool, deutsch);
        ProgrammstartVorbereiten();
        QTemporaryDir dir;
        const QString p = dir.filePath(QStringLiteral("projekt.gpf"));
        const QString ziel = dir.filePath(weg == u"image export" ? QStringLiteral("seite.bmp")
                                              : weg == u"PDF export" ? QStringLiteral("seite.pdf")
                                              : weg == u"settings"   ? QStringLiteral("prog.ini")
                                                                     : QStringLiteral("neu.gpf"));
        QVERIFY(DateiSchreiben(p, kAlt));
        QVERIFY(DateiSchreiben(ziel, kAlt));
        AusgabeHost host;
        Editor e(&host);
        QVERIFY(geaendertesProjekt(e, p));
        if (deutsch)
            e.ProgLanguage = QStringLiteral("de");
        host.dateien = {ziel};
        host.antworten = {Knopf::Ja}; // replace the former file
        bool geschrieben = true;
        Schreibfehler fehler;
        {
            const Prozessgrenze grenze(RLIMIT_FSIZE, kGrenze);
            QVERIFY(grenze.ok());
            if (weg == u"Save")
                geschrieben = ProjektSchreiben(e);
            else if (weg == u"Save As")
                geschrieben = (GenogrammSpeichernUnter(e), !e.SpeichernAbgebrochen);
            else if (weg == u"image export")
                geschrieben = mnuExportieren_Click(e, QSize(300, 200));
            else if (weg == u"PDF export")
                geschrieben = mnuPDF_Export_Click(e);
            else
                geschrieben = EinstellungenSpeichern(e, FensterEinstellungen{}, ziel, &fehler);
        }
        QVERIFY(!geschrieben);
        QCOMPARE(bytes(p), kAlt);
        QCOMPARE(bytes(ziel), kAlt);
        QVERIFY(e.ProjektGeaendert);
        if (weg == u"settings") {
            QCOMPARE(fehler.code, EFBIG);
            return;
        }
        const QString meldung = weg == u"Save" ? nichtGespeichert(p, deutsch)
            : weg == u"Save As"                 ? nichtGespeichert(ziel, deutsch)
                                                : nichtGeschrieben(ziel, deutsch);
        QVERIFY(!host.meldungen.isEmpty());
        QCOMPARE(host.meldungen.last().text, meldung);
        if (weg == u"Save As")
            QCOMPARE(e.ProjektDatei, p);
    }
};

QTEST_MAIN(TestGroessengrenze)
#include "test_groessengrenze.moc"
