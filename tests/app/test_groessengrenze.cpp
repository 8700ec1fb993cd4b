// A size limit for files (ulimit -f, or one the administrator set) ends no write with
// the program: a write past it fails with "File too large", is reported with the usual
// message, and the document stays modified.
#include "app/einstellungen.h"
#include "app/programmstart.h"
#include "app/projektbefehle.h"
#include "document/dateischreiben.h"
#include "document/projektdatei.h"
#include "output/ausgabehilfe.h"
#include "output/bildexport.h"
#include "output/pdfexport.h"

#include "grenze.h"
#include "testhilfe.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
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

QString nichtGespeichert(const QString &pfad)
{
    return QStringLiteral("The file ") + pfad + QStringLiteral(" could not be saved.\n")
        + qt_error_string(EFBIG);
}

QString nichtGeschrieben(const QString &pfad)
{
    return QStringLiteral("The file ") + pfad + QStringLiteral(" could not be written.\n")
        + qt_error_string(EFBIG);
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

    // Every way the program writes a file says so with the reason.
    void jederSchreibwegNenntGrund_data()
    {
        QTest::addColumn<QString>("weg");
        for (const char *weg : {"Save", "Save As", "image export", "PDF export", "settings"})
            QTest::newRow(weg) << QString::fromLatin1(weg);
    }
    void jederSchreibwegNenntGrund()
    {
        QFETCH(QString, weg);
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
        const QString meldung = weg == u"Save" ? nichtGespeichert(p)
            : weg == u"Save As"                 ? nichtGespeichert(ziel)
                                                : nichtGeschrieben(ziel);
        QVERIFY(!host.meldungen.isEmpty());
        QCOMPARE(host.meldungen.last().text, meldung);
        if (weg == u"Save As")
            QCOMPARE(e.ProjektDatei, p);
    }
};

QTEST_MAIN(TestGroessengrenze)
#include "test_groessengrenze.moc"
