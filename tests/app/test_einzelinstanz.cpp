// One running program per user: a second start asks the first to come to the front and
// ends; the channel ignores everything but that request, cannot be blocked by peers that
// stay silent, and is never handed to a listener of another user.

#include "app/einzelinstanz.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace orv;

namespace {

// Lowers the limit of open files for one test and restores it after.
class DateiGrenze {
public:
    explicit DateiGrenze(rlim_t weich)
    {
        ::getrlimit(RLIMIT_NOFILE, &m_alt);
        rlimit neu = m_alt;
        neu.rlim_cur = weich;
        m_ok = weich <= m_alt.rlim_max && ::setrlimit(RLIMIT_NOFILE, &neu) == 0;
    }
    ~DateiGrenze() { ::setrlimit(RLIMIT_NOFILE, &m_alt); }
    bool ok() const { return m_ok; }

private:
    rlimit m_alt = {};
    bool m_ok = false;
};

// The number the next file opened would get: every lower one is in use.
int naechsteDateinummer()
{
    const int fd = ::dup(0);
    ::close(fd);
    return fd;
}

// The user a listener of someone else runs as.
constexpr uid_t kFremderBenutzer = 65534;

} // namespace

class TestEinzelInstanz : public QObject {
    Q_OBJECT
    QTemporaryDir m_tmp;

    QString kanal(const char *name) const { return m_tmp.filePath(QLatin1String(name)); }

    // Sends raw bytes on the channel as another program could.
    static void senden(const QString &name, const QByteArray &bytes)
    {
        QLocalSocket s;
        s.connectToServer(name);
        QVERIFY(s.waitForConnected(2000));
        if (!bytes.isEmpty()) {
            s.write(bytes);
            QVERIFY(s.waitForBytesWritten(2000));
        }
        s.disconnectFromServer();
    }

private slots:
    void ersterStartOeffnetDenKanal()
    {
        EinzelInstanz erste(kanal("a"));
        QVERIFY(erste.ersteInstanz());
        EinzelInstanz zweite(kanal("a"));
        QSignalSpy vorne(&erste, &EinzelInstanz::nachVorneGewuenscht);
        QVERIFY(!zweite.ersteInstanz()); // a window runs already: this start ends
        QTRY_COMPARE(vorne.count(), 1);
    }

    void jederWeitereStartHoltNachVorne()
    {
        EinzelInstanz erste(kanal("b"));
        QVERIFY(erste.ersteInstanz());
        QSignalSpy vorne(&erste, &EinzelInstanz::nachVorneGewuenscht);
        for (int i = 0; i < 3; ++i) {
            EinzelInstanz weitere(kanal("b"));
            QVERIFY(weitere.andereInstanzNachVorneHolen());
        }
        QTRY_COMPARE(vorne.count(), 3);
    }

    void andereNachrichtenWerdenIgnoriert_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("Dateiname") << QByteArray("/etc/passwd\n");
        QTest::newRow("ohne Zeilenende") << EinzelInstanz::NachVorneAnfrage().chopped(1);
        QTest::newRow("klein geschrieben") << EinzelInstanz::NachVorneAnfrage().toLower();
        QTest::newRow("mit Anhang") << QByteArray("ORVENDA NACH VORNE /tmp/x.gpf\n");
        QTest::newRow("sehr lang") << QByteArray(5000, 'A');
        QTest::newRow("leer") << QByteArray();
    }

    void andereNachrichtenWerdenIgnoriert()
    {
        QFETCH(QByteArray, bytes);
        EinzelInstanz erste(kanal("c"));
        QVERIFY(erste.kanalOeffnen());
        QSignalSpy vorne(&erste, &EinzelInstanz::nachVorneGewuenscht);
        senden(kanal("c"), bytes);
        // The request that follows on a fresh connection still works, and it is the only
        // one that counts.
        EinzelInstanz zweite(kanal("c"));
        QVERIFY(zweite.andereInstanzNachVorneHolen());
        QTRY_COMPARE(vorne.count(), 1);
        QTest::qWait(50);
        QCOMPARE(vorne.count(), 1);
    }

    void ohneLaufendeInstanzKeinPartner()
    {
        EinzelInstanz allein(kanal("d"));
        QVERIFY(!allein.andereInstanzNachVorneHolen(200));
    }

    void verwaisterKanalWirdUebernommen()
    {
        // A program that ended without closing its channel leaves the socket file behind.
        const QString name = kanal("e");
        QFile platzhalter(name);
        QVERIFY(platzhalter.open(QIODevice::WriteOnly)); // a stale file of that name
        platzhalter.close();
        EinzelInstanz neu(name);
        QVERIFY(neu.ersteInstanz());
        QSignalSpy vorne(&neu, &EinzelInstanz::nachVorneGewuenscht);
        EinzelInstanz spaeter(name);
        QVERIFY(!spaeter.ersteInstanz());
        QTRY_COMPARE(vorne.count(), 1);
    }

    void kanalNamen()
    {
        const QString k = EinzelInstanz::StandardKanal();
        QVERIFY(k.contains(QStringLiteral("orvenda-instanz")));
        QCOMPARE(EinzelInstanz().kanal(), k);
    }

    void stilleVerbindungWirdGeschlossen_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("nichts") << QByteArray();
        QTest::newRow("halbe Anfrage") << EinzelInstanz::NachVorneAnfrage().left(8);
    }

    void stilleVerbindungWirdGeschlossen()
    {
        QFETCH(QByteArray, bytes);
        EinzelInstanz erste(kanal("f"));
        QVERIFY(erste.kanalOeffnen());
        QSignalSpy vorne(&erste, &EinzelInstanz::nachVorneGewuenscht);
        QLocalSocket still;
        still.connectToServer(kanal("f"));
        QVERIFY(still.waitForConnected(2000));
        if (!bytes.isEmpty()) {
            still.write(bytes);
            QVERIFY(still.waitForBytesWritten(2000));
        }
        QTRY_COMPARE_WITH_TIMEOUT(still.state(), QLocalSocket::UnconnectedState,
                                  EinzelInstanz::kAnfrageFristMs + 3000);
        QCOMPARE(erste.offeneVerbindungen(), 0);
        QCOMPARE(vorne.count(), 0);
    }

    void vieleStilleVerbindungenBlockierenNicht()
    {
        // With this few files allowed, the running instance could never hold a
        // connection for each of these peers.
        constexpr int kStille = 150;
        const QString name = kanal("g");
        EinzelInstanz erste(name);
        QVERIFY(erste.kanalOeffnen());
        QSignalSpy vorne(&erste, &EinzelInstanz::nachVorneGewuenscht);
        DateiGrenze grenze(rlim_t(naechsteDateinummer() + kStille + 40));
        QVERIFY(grenze.ok());
        std::vector<std::unique_ptr<QLocalSocket>> stille;
        for (int i = 0; i < kStille; ++i) {
            stille.push_back(std::make_unique<QLocalSocket>());
            stille.back()->connectToServer(name);
            QCoreApplication::processEvents();
        }
        QTest::qWait(200);
        QVERIFY(erste.offeneVerbindungen() <= EinzelInstanz::kHoechsteVerbindungen);
        EinzelInstanz spaeter(name);
        QVERIFY(spaeter.andereInstanzNachVorneHolen());
        QTRY_COMPARE(vorne.count(), 1);
    }

    void kanalWirdWiederGeoeffnet_data()
    {
        QTest::addColumn<bool>("annahmeScheitert");
        QTest::newRow("Annahme scheitert") << true;
        QTest::newRow("Socketdatei entfernt") << false;
    }

    void kanalWirdWiederGeoeffnet()
    {
        QFETCH(bool, annahmeScheitert);
        const QString name = kanal(annahmeScheitert ? "h1" : "h2");
        EinzelInstanz erste(name);
        QVERIFY(erste.kanalOeffnen());
        QSignalSpy vorne(&erste, &EinzelInstanz::nachVorneGewuenscht);
        if (annahmeScheitert) {
            // No file may be opened when the connection comes in: taking it fails.
            QLocalSocket s;
            s.connectToServer(name);
            QVERIFY(s.waitForConnected(2000));
            {
                DateiGrenze grenze{rlim_t(naechsteDateinummer())};
                QVERIFY(grenze.ok());
                // The server gives up and removes its socket file.
                QTRY_VERIFY(!QFileInfo::exists(name));
            }
        } else {
            QVERIFY(QFile::remove(name));
        }
        // Later starts reach the running instance again.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(name), EinzelInstanz::kPruefAbstandMs * 5);
        EinzelInstanz spaeter(name);
        QVERIFY(spaeter.andereInstanzNachVorneHolen());
        QTRY_COMPARE(vorne.count(), 1);
    }

    // Two copies started at the same moment both find no one and both listen; the
    // second one's socket file replaces the first one's. The channel then stays with the
    // second, and when that one ends, the first takes it over.
    void gleichzeitigeStartsWechselnNicht()
    {
        const QString name = kanal("g");
        EinzelInstanz erste(name);
        QSignalSpy vorneErste(&erste, &EinzelInstanz::nachVorneGewuenscht);
        QVERIFY(erste.kanalOeffnen());
        auto zweite = std::make_unique<EinzelInstanz>(name);
        QSignalSpy vorneZweite(zweite.get(), &EinzelInstanz::nachVorneGewuenscht);
        QVERIFY(zweite->kanalOeffnen());
        const auto inode = [&] {
            struct stat st;
            return ::lstat(QFile::encodeName(name).constData(), &st) == 0 ? st.st_ino : ino_t(0);
        };
        const ino_t anfangs = inode();
        QVERIFY(anfangs != 0);
        for (int i = 0; i < 4; ++i) {
            QTest::qWait(EinzelInstanz::kPruefAbstandMs);
            QCOMPARE(inode(), anfangs);
        }
        EinzelInstanz spaeter(name);
        QVERIFY(spaeter.andereInstanzNachVorneHolen());
        QTRY_COMPARE(vorneZweite.count(), 1);
        QCOMPARE(vorneErste.count(), 0);

        zweite.reset();
        QTRY_VERIFY_WITH_TIMEOUT(inode() != 0 && inode() != anfangs, EinzelInstanz::kPruefAbstandMs * 5);
        EinzelInstanz danach(name);
        QVERIFY(danach.andereInstanzNachVorneHolen());
        QTRY_COMPARE(vorneErste.count(), 1);
    }

    void kanalOrdner_data()
    {
        QTest::addColumn<QString>("laufzeit");     // how the runtime folder stands
        QTest::addColumn<QString>("ausweich");     // how the folder below temp stands
        QTest::addColumn<QString>("tempModus");    // the temp folder's mode (octal)
        QTest::addColumn<QString>("erwartet");     // "laufzeit", "ausweich" or ""
        QTest::newRow("Laufzeitordner privat") << "0700" << "fehlt" << "0700" << "laufzeit";
        QTest::newRow("Laufzeitordner ohne Schreibrecht anderer")
            << "0755" << "fehlt" << "0700" << "laufzeit";
        QTest::newRow("kein Laufzeitordner") << "" << "fehlt" << "0700" << "ausweich";
        QTest::newRow("Laufzeitordner relativ") << "relativ" << "fehlt" << "0700" << "ausweich";
        QTest::newRow("Laufzeitordner fehlt") << "fehlt" << "fehlt" << "0700" << "ausweich";
        QTest::newRow("Laufzeitordner fuer alle") << "0777" << "fehlt" << "0700" << "ausweich";
        QTest::newRow("Laufzeitordner fuer die Gruppe")
            << "0770" << "fehlt" << "0700" << "ausweich";
        QTest::newRow("Laufzeitordner Verweis") << "verweis" << "fehlt" << "0700" << "ausweich";
        QTest::newRow("Laufzeitordner fremd") << "fremd" << "fehlt" << "0700" << "ausweich";
        QTest::newRow("Ausweichordner vorhanden") << "" << "0700" << "0700" << "ausweich";
        QTest::newRow("Ausweichordner lesbar") << "" << "0755" << "0700" << "";
        QTest::newRow("Ausweichordner fuer alle") << "" << "0777" << "0700" << "";
        QTest::newRow("Ausweichordner Verweis") << "" << "verweis" << "0700" << "";
        QTest::newRow("Ausweichordner Datei") << "" << "datei" << "0700" << "";
        QTest::newRow("Ausweichordner fremd") << "" << "fremd" << "0700" << "";
        QTest::newRow("Temp mit Sticky-Bit") << "" << "fehlt" << "1777" << "ausweich";
        QTest::newRow("Temp fuer alle ohne Sticky-Bit") << "" << "fehlt" << "0777" << "";
    }

    void kanalOrdner()
    {
        QFETCH(QString, laufzeit);
        QFETCH(QString, ausweich);
        QFETCH(QString, tempModus);
        QFETCH(QString, erwartet);
        if ((laufzeit == u"fremd" || ausweich == u"fremd") && ::geteuid() != 0)
            QSKIP("a folder of another user needs root to make");
        QTemporaryDir wurzel;
        QVERIFY(wurzel.isValid());
        const QString privat = wurzel.filePath(QStringLiteral("privat"));
        QVERIFY(QDir().mkdir(privat));
        QVERIFY(::chmod(QFile::encodeName(privat).constData(), 0700) == 0);
        // Makes a folder of the given kind at pfad.
        const auto anlegen = [&](const QString &pfad, const QString &art) {
            const QByteArray p = QFile::encodeName(pfad);
            if (art == u"verweis")
                return QFile::link(privat, pfad);
            if (art == u"datei") {
                QFile f(pfad);
                return f.open(QIODevice::WriteOnly);
            }
            if (::mkdir(p.constData(), 0700) != 0)
                return false;
            if (art == u"fremd")
                return ::chown(p.constData(), kFremderBenutzer, kFremderBenutzer) == 0;
            return ::chmod(p.constData(), mode_t(art.toUInt(nullptr, 8))) == 0;
        };
        QString laufzeitPfad;
        if (laufzeit == u"relativ") {
            laufzeitPfad = QStringLiteral("run");
        } else if (laufzeit == u"fehlt") {
            laufzeitPfad = wurzel.filePath(QStringLiteral("gibtsnicht"));
        } else if (!laufzeit.isEmpty()) {
            laufzeitPfad = wurzel.filePath(QStringLiteral("laufzeit"));
            QVERIFY(anlegen(laufzeitPfad, laufzeit));
        }
        const QString temp = wurzel.filePath(QStringLiteral("temp"));
        QVERIFY(QDir().mkdir(temp));
        const mode_t modus = mode_t(tempModus.toUInt(nullptr, 8));
        QVERIFY(::chmod(QFile::encodeName(temp).constData(), modus) == 0);
        const QString ausweichPfad =
            temp + QStringLiteral("/orvenda-") + QString::number(::geteuid());
        if (ausweich != u"fehlt")
            QVERIFY(anlegen(ausweichPfad, ausweich));

        const QString ordner = EinzelInstanz::KanalOrdner(laufzeitPfad, temp);
        const QString kanalName = EinzelInstanz::StandardKanal(laufzeitPfad, temp);
        if (erwartet.isEmpty()) {
            QCOMPARE(ordner, QString());
            QCOMPARE(kanalName, QString());
            // Without a channel every start runs as the first.
            EinzelInstanz ohne(kanalName);
            QVERIFY(ohne.ersteInstanz());
            QVERIFY(!ohne.andereInstanzNachVorneHolen(100));
            return;
        }
        QCOMPARE(ordner, erwartet == u"laufzeit" ? laufzeitPfad : ausweichPfad);
        QVERIFY(kanalName.startsWith(ordner + QStringLiteral("/orvenda-instanz")));
        struct stat st;
        QCOMPARE(::lstat(QFile::encodeName(ordner).constData(), &st), 0);
        QVERIFY(S_ISDIR(st.st_mode));
        QCOMPARE(st.st_uid, ::geteuid());
        if (erwartet == u"ausweich")
            QCOMPARE(st.st_mode & 07777, mode_t(0700));
        // The channel works there.
        EinzelInstanz erste(kanalName);
        QVERIFY(erste.ersteInstanz());
        QSignalSpy vorne(&erste, &EinzelInstanz::nachVorneGewuenscht);
        EinzelInstanz zweite(kanalName);
        QVERIFY(!zweite.ersteInstanz());
        QTRY_COMPARE(vorne.count(), 1);
    }

    void fremderLauscherBekommtNichts()
    {
        if (::geteuid() != 0)
            QSKIP("a listener of another user needs root to start");
        // A folder everyone may write to, and a listener there that runs as another user.
        QTemporaryDir offen(QDir::tempPath() + QStringLiteral("/orvenda-test-XXXXXX"));
        QVERIFY(offen.isValid());
        QVERIFY(::chmod(QFile::encodeName(offen.path()).constData(), 0777) == 0);
        const QString name = offen.filePath(QStringLiteral("orvenda-instanz"));
        const QByteArray pfad = QFile::encodeName(name);
        sockaddr_un adresse = {};
        adresse.sun_family = AF_UNIX;
        QVERIFY(size_t(pfad.size()) < sizeof adresse.sun_path);
        memcpy(adresse.sun_path, pfad.constData(), size_t(pfad.size()));
        int rohr[2];
        QVERIFY(::pipe(rohr) == 0);
        const pid_t kind = ::fork();
        QVERIFY(kind >= 0);
        if (kind == 0) {
            // The other user's program: listens, takes one connection and reports how many
            // bytes came on it.
            ::close(rohr[0]);
            if (::setgid(kFremderBenutzer) != 0 || ::setuid(kFremderBenutzer) != 0)
                ::_exit(1);
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr *>(&adresse), sizeof adresse) != 0
                || ::listen(fd, 5) != 0)
                ::_exit(2);
            char bereit = 'b';
            if (::write(rohr[1], &bereit, 1) != 1)
                ::_exit(3);
            const int verbindung = ::accept(fd, nullptr, nullptr);
            int anzahl = 0;
            char puffer[256];
            for (ssize_t n; verbindung >= 0 && (n = ::read(verbindung, puffer, sizeof puffer)) > 0;)
                anzahl += int(n);
            if (::write(rohr[1], &anzahl, sizeof anzahl) != ssize_t(sizeof anzahl))
                ::_exit(4);
            ::_exit(0);
        }
        ::close(rohr[1]);
        const auto lesen = [&](void *ziel, size_t laenge) {
            pollfd p = {rohr[0], POLLIN, 0};
            return ::poll(&p, 1, 5000) == 1 && ::read(rohr[0], ziel, laenge) == ssize_t(laenge);
        };
        char bereit = 0;
        bool ok = lesen(&bereit, 1);
        EinzelInstanz start(name);
        bool erste = false;
        int angekommen = -1;
        if (ok) {
            erste = start.ersteInstanz();
            ok = lesen(&angekommen, sizeof angekommen);
        }
        ::kill(kind, SIGKILL);
        ::waitpid(kind, nullptr, 0);
        ::close(rohr[0]);
        QVERIFY(ok);
        QVERIFY(erste);          // no hand-over: this start runs as the first
        QCOMPARE(angekommen, 0); // and the other user's program learnt nothing
        // The channel is this start's now.
        QSignalSpy vorne(&start, &EinzelInstanz::nachVorneGewuenscht);
        EinzelInstanz spaeter(name);
        QVERIFY(spaeter.andereInstanzNachVorneHolen());
        QTRY_COMPARE(vorne.count(), 1);
    }
};

QTEST_GUILESS_MAIN(TestEinzelInstanz)
#include "test_einzelinstanz.moc"
