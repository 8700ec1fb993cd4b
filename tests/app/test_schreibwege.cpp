// Every way the program writes a file tells a refusal the same way. A file replaced by
// another while it is written, kept locked by another save, held by a reader's lock or
// flock where it can be written only in place, or renamed away once its last byte was
// written in place: the message says so and what helps, in the user's language, with no
// reason of the system, which said nothing; the file put there, the locked one, or the
// one renamed away, stays as it was.
#include "app/altersanzeigedialog.h"
#include "app/einstellungen.h"
#include "app/hauptfenster.h"
#include "app/projektbefehle.h"
#include "app/sprachdialog.h"
#include "document/projektdatei.h"
#include "output/ausgabehilfe.h"
#include "output/bildexport.h"
#include "output/pdfexport.h"

#include "ersetzt.h"
#include "meldungen.h"
#include "testhilfe.h"
#include "writer/schreibhilfe.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <linux/fs.h>
#include <memory>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

using namespace orv;
using namespace orvtest;

namespace {

const QByteArray kAlt("[DEFAULT]\r\nalt=1\r\n");

// A folder that takes no new file, not even from root, for as long as the object lives
// (its immutable flag, which needs root): a file in it can be written only in place.
class OhneNeueDateien {
public:
    bool setzen(const QString &ordner)
    {
        m_nr = ::open(QFile::encodeName(ordner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        int merkmale = 0;
        m_gesetzt = m_nr >= 0 && ::ioctl(m_nr, FS_IOC_GETFLAGS, &merkmale) == 0
            && (merkmale |= FS_IMMUTABLE_FL, ::ioctl(m_nr, FS_IOC_SETFLAGS, &merkmale) == 0);
        return m_gesetzt;
    }
    // Lets the folder take new names again.
    void aufheben()
    {
        int merkmale = 0;
        if (m_gesetzt && ::ioctl(m_nr, FS_IOC_GETFLAGS, &merkmale) == 0) {
            merkmale &= ~FS_IMMUTABLE_FL;
            ::ioctl(m_nr, FS_IOC_SETFLAGS, &merkmale);
        }
    }
    ~OhneNeueDateien()
    {
        aufheben();
        if (m_nr >= 0)
            ::close(m_nr);
    }

private:
    int m_nr = -1;
    bool m_gesetzt = false;
};

// At the sync after the last byte of a write in place into the file, another program
// that takes no lock renames the file away as its backup (over an older one) and puts a
// new file at the name, in a folder that took no new file until then.
struct WegBenannt {
    static inline OhneNeueDateien *ordner = nullptr;
    static inline QByteArray pfad;
    static inline ino_t nummer = 0;
    static inline bool getan = false;
    static int sync(int nr)
    {
        const int r = ::fsync(nr);
        const int code = errno;
        struct stat s {};
        if (!getan && ::fstat(nr, &s) == 0 && s.st_ino == nummer) {
            ordner->aufheben();
            getan = ::rename(pfad.constData(), (pfad + '~').constData()) == 0
                && dateiHinlegen(QFile::decodeName(pfad), "fremd", 0644);
        }
        errno = code;
        return r;
    }
};

} // namespace

class TestSchreibwege : public QObject {
    Q_OBJECT
private slots:
    void abgelehntSagtWasZuTunIst_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::addColumn<bool>("deutsch");
        // "replaced", "locked" by another save, "in use": a reader's lock on a file that can
        // be written only in place, "in use by a flock": the same by a reader's shared flock,
        // "renamed away": such a file renamed away as another program's backup once its
        // last byte was written
        QTest::addColumn<QString>("art");
        for (const char *art : {"replaced", "locked", "in use", "in use by a flock", "renamed away"})
            for (const char *weg : {"Save", "Save As", "page as image", "selection as image", "PDF export",
                                    "settings at the window's close", "language dialog", "language dialog, none",
                                    "age display dialog"})
                for (const bool deutsch : {false, true})
                    QTest::addRow("%s, %s%s", art, weg, deutsch ? ", German" : "")
                        << QString::fromLatin1(weg) << deutsch << QString::fromLatin1(art);
    }
    void abgelehntSagtWasZuTunIst()
    {
        QFETCH(QString, weg);
        QFETCH(bool, deutsch);
        QFETCH(QString, art);
        const bool gesperrt = art == u"locked";
        const bool belegt = art.startsWith(u"in use");
        const bool flock = art.endsWith(u"flock");
        const bool wegbenannt = art == u"renamed away";
        QTemporaryDir dir;
        const QString p = dir.filePath(QStringLiteral("projekt.gpf"));
        const bool projekt = weg.startsWith(u"Save");
        const bool einstellung = weg.contains(u"settings") || weg.contains(u"dialog");
        const QString ziel = weg == u"Save"      ? p
            : weg == u"Save As"                  ? dir.filePath(QStringLiteral("neu.gpf"))
            : weg == u"PDF export"               ? dir.filePath(QStringLiteral("seite.pdf"))
            : einstellung                        ? dir.filePath(QStringLiteral("prog.ini"))
                                                 : dir.filePath(QStringLiteral("seite.bmp"));
        QVERIFY(QFile::copy(fixture("projekt_vollstaendig.gpf"), p));
        QVERIFY(QFile::setPermissions(p, QFile::ReadOwner | QFile::WriteOwner));
        if (ziel != p) {
            QFile f(ziel);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(kAlt) == kAlt.size());
        }
        const QString sprache = deutsch ? QStringLiteral("de") : QStringLiteral("en");
        QString meldung;
        bool geaendert = false;
        OhneNeueDateien ohneNeue;
        // Another save that keeps the file locked, or a reader: given up at the end.
        const Schritte schritte(false);
        SperrWartezeitSetzen(0);
        struct Andere {
            int nr = -1;
            ~Andere()
            {
                if (nr >= 0)
                    ::close(nr);
            }
        } andere;
        QByteArray vorher; // the locked file's bytes, or those of the file renamed away
        // Locks the file as the other program does, or arranges its rename at the last sync.
        const auto vorbereiten = [&](const QString &datei) {
            vorher = bytes(datei);
            if (wegbenannt) {
                WegBenannt::pfad = QFile::encodeName(datei);
                WegBenannt::nummer = statVon(datei).st_ino;
                WegBenannt::getan = false;
                WegBenannt::ordner = &ohneNeue;
                SyncSchrittSetzen(&WegBenannt::sync);
                return true;
            }
            andere.nr = ::open(QFile::encodeName(datei).constData(), (belegt ? O_RDONLY : O_RDWR) | O_CLOEXEC);
            if (flock)
                return andere.nr >= 0 && ::flock(andere.nr, LOCK_SH | LOCK_NB) == 0;
            return andere.nr >= 0 && ganzSperren(andere.nr, belegt ? F_RDLCK : F_WRLCK);
        };
        // Replaced as the writer looks at it, or locked before.
        const bool vorab = gesperrt || belegt || wegbenannt;
        const auto abhalten = [&] {
            return vorab ? std::unique_ptr<ErsetztBeimSpeichern>() : std::make_unique<ErsetztBeimSpeichern>();
        };
        const auto abgehalten = [&] {
            return wegbenannt ? WegBenannt::getan : vorab || ErsetztBeimSpeichern::getauscht();
        };
        if ((belegt || wegbenannt) && !ohneNeue.setzen(dir.path()))
            QSKIP("needs root and a file system that keeps a folder from taking new files");
        if (weg.startsWith(u"settings")) {
            // The window of the program, with its own message boxes.
            QFile ini(ziel);
            QVERIFY(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ini.write("[DEFAULT]\r\nlanguage=" + sprache.toLatin1() + "\r\n");
            ini.close();
            auto w = std::make_unique<Hauptfenster>(ziel);
            QCOMPARE(w->editor().ProgLanguage, sprache);
            w->show();
            MeldungenSchliessen schliessen;
            {
                if (vorab)
                    QVERIFY(vorbereiten(ziel));
                const auto ersetzt = abhalten();
                QVERIFY(w->close());
                QVERIFY(abgehalten());
            }
            meldung = schliessen.text;
        } else {
            AusgabeHost host;
            Editor e(&host);
            QVERIFY(ProjektLaden(e, p));
            e.ProgLanguage = sprache;
            e.ProjektGeaendert = true;
            host.dateien = {ziel};
            host.antworten = {Knopf::Ja}; // replace the former file
            QImage bereich(120, 80, QImage::Format_RGB32);
            bereich.fill(Qt::white);
            {
                if (vorab)
                    QVERIFY(vorbereiten(ziel));
                const auto ersetzt = abhalten();
                if (weg == u"Save") {
                    QVERIFY(!ProjektSchreiben(e));
                } else if (weg == u"Save As") {
                    GenogrammSpeichernUnter(e);
                    QCOMPARE(e.ProjektDatei, p);
                } else if (weg == u"page as image") {
                    QVERIFY(!mnuExportieren_Click(e, QSize(300, 200)));
                } else if (weg == u"selection as image") {
                    QVERIFY(!AuswahlAlsBildSpeichern(e, bereich));
                } else if (weg == u"PDF export") {
                    QVERIFY(!mnuPDF_Export_Click(e));
                } else if (weg.startsWith(u"language")) {
                    SprachDialog d(e, ziel);
                    d.Combo1->setCurrentIndex(weg.endsWith(u"none") ? -1 : 1);
                    d.cmdOK->click();
                } else {
                    AltersanzeigeDialog d(e, ziel);
                    d.optAltersanzeige[2]->setChecked(true);
                    d.Command1->click();
                }
                QVERIFY(abgehalten());
            }
            QVERIFY(!host.meldungen.isEmpty());
            meldung = host.meldungen.last().text;
            geaendert = e.ProjektGeaendert;
        }
        const Schreibhindernis hindernis = gesperrt ? Schreibhindernis::Gesperrt
            : belegt                             ? Schreibhindernis::Belegt
                                                 : Schreibhindernis::Ersetzt;
        QCOMPARE(meldung, abgelehntMeldung(ziel, deutsch, projekt, hindernis));
        if (!gesperrt && !belegt)
            QCOMPARE(bytes(ziel), QByteArray("fremd"));
        else
            QCOMPARE(bytes(ziel), vorher);
        if (wegbenannt) // the backup holds its bytes again
            QCOMPARE(bytes(ziel + u'~'), vorher);
        if (projekt)
            QVERIFY(geaendert);
    }

    // The settings file's own ways tell the caller what stopped them.
    void einstellungenSagenWasSieStoppte_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::newRow("all settings") << "all";
        QTest::newRow("one setting") << "one";
        QTest::newRow("one setting removed") << "removed";
    }
    void einstellungenSagenWasSieStoppte()
    {
        QFETCH(QString, weg);
        QTemporaryDir dir;
        const QString ini = dir.filePath(QStringLiteral("prog.ini"));
        QFile f(ini);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(kAlt) == kAlt.size());
        f.close();
        AusgabeHost host;
        Editor e(&host);
        Schreibfehler fehler;
        bool geschrieben = true;
        {
            const ErsetztBeimSpeichern ersetzt;
            if (weg == u"all")
                geschrieben = EinstellungenSpeichern(e, FensterEinstellungen{}, ini, &fehler);
            else if (weg == u"one")
                geschrieben = EinstellungSchreiben(ini, QStringLiteral("agedisplay"), QStringLiteral(" 1"), &fehler);
            else
                geschrieben = EinstellungEntfernen(ini, QStringLiteral("alt"), &fehler);
            QVERIFY(ersetzt.getauscht());
        }
        QVERIFY(!geschrieben);
        QCOMPARE(fehler.hindernis, Schreibhindernis::Ersetzt);
        QCOMPARE(fehler.code, EAGAIN);
        QCOMPARE(bytes(ini), QByteArray("fremd"));
    }
};

QTEST_MAIN(TestSchreibwege)
#include "test_schreibwege.moc"
