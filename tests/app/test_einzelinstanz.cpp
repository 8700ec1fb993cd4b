// One running program per user: a second start asks the first to come to the front and
// ends; the channel ignores everything but that request, cannot be blocked by peers that
// stay silent, and is never handed to a listener of another user. All of it holds in a
// folder whose path is too long for a socket address as well.

#include "app/einzelinstanz.h"
#include "app/socketpfad.h"
#include "gebautesprogramm.h"
#include "grenze.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <memory>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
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
struct DateiGrenze : orvtest::Prozessgrenze {
    explicit DateiGrenze(rlim_t weich) : Prozessgrenze(RLIMIT_NOFILE, weich) {}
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

// A check interval that lets the tests of a waiting copy run in a moment.
constexpr int kKurzerAbstandMs = 20;

ino_t inodeVon(const QString &pfad)
{
    struct stat st;
    return ::lstat(QFile::encodeName(pfad).constData(), &st) == 0 ? st.st_ino : ino_t(0);
}

// Everything in a folder.
QStringList eintraege(const QString &ordner)
{
    return QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                  | QDir::NoDotAndDotDot);
}

// Connects the socket fd to the socket file at pfad, as ::connect does.
int verbinden(int fd, const SocketPfad &pfad)
{
    const sockaddr_un *adresse = pfad.adresse();
    return adresse ? ::connect(fd, reinterpret_cast<const sockaddr *>(adresse), sizeof *adresse)
                   : -1;
}

// A socket of the given type bound at pfad, or -1. Only system calls, so a forked child
// may use it.
int gebundenerSocket(const SocketPfad &pfad, int typ = SOCK_STREAM)
{
    const sockaddr_un *adresse = pfad.adresse();
    const int fd = adresse ? ::socket(AF_UNIX, typ | SOCK_CLOEXEC, 0) : -1;
    if (fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr *>(adresse), sizeof *adresse) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Listens at ziel as another copy of the program does: a socket bound at neben, the file
// at nebenPfad, and renamed to ziel. Only system calls, so a forked child may use it. The
// socket, or -1.
int rohLauschen(const SocketPfad &neben, const QByteArray &nebenPfad, const QByteArray &ziel,
                int warteschlange)
{
    const int fd = gebundenerSocket(neben);
    if (fd < 0 || ::listen(fd, warteschlange) != 0
        || ::rename(nebenPfad.constData(), ziel.constData()) != 0)
        return -1;
    return fd;
}

// Whether a socket file stands at pfad.
bool istSocket(const QString &pfad)
{
    struct stat st;
    return ::lstat(QFile::encodeName(pfad).constData(), &st) == 0 && S_ISSOCK(st.st_mode);
}

// The template of a QTemporaryDir below unter whose path is laenge bytes long; empty when
// unter's path leaves no room for it.
QString vorlageMitLaenge(const QString &unter, qsizetype laenge)
{
    const QString ende = QStringLiteral("XXXXXX");
    const qsizetype fuellung = laenge - QFile::encodeName(unter).size() - 1 - ende.size();
    return fuellung < 0 ? QString() : unter + u'/' + QString(fuellung, u'p') + ende;
}

// The warning of a start that runs without the channel, with the reason it names.
QRegularExpression ohneKanalWarnung(const QString &grund)
{
    return QRegularExpression(QStringLiteral("^Orvenda: later starts will open windows of "
                                             "their own: .*")
                              + QRegularExpression::escape(grund));
}

// Sockets that are closed when the test ends, however it ends.
struct Sockets {
    std::vector<int> fds;
    ~Sockets()
    {
        for (int fd : fds)
            ::close(fd);
    }
    int behalten(int fd)
    {
        if (fd >= 0)
            fds.push_back(fd);
        return fd;
    }
};

// A child process; killed and waited for when the test ends, however it ends.
struct Kind {
    pid_t pid = -1;
    ~Kind()
    {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }
};

// Sets an environment variable (or, with nullptr, unsets it) for one test and restores it
// after.
class Umgebung {
public:
    Umgebung(const char *name, const QString *wert)
        : m_name(name), m_gesetzt(qEnvironmentVariableIsSet(name)), m_alt(qgetenv(name))
    {
        if (wert)
            qputenv(name, QFile::encodeName(*wert));
        else
            qunsetenv(name);
    }
    ~Umgebung()
    {
        if (m_gesetzt)
            qputenv(m_name, m_alt);
        else
            qunsetenv(m_name);
    }
    Umgebung(const Umgebung &) = delete;
    Umgebung &operator=(const Umgebung &) = delete;

private:
    const char *m_name;
    bool m_gesetzt;
    QByteArray m_alt;
};

// Counts the attempts to open a channel in a folder: each makes a new socket there under
// the name "orvenda-neu-..." before renaming it, which the system reports as made.
class VersuchsZaehler {
public:
    explicit VersuchsZaehler(const QString &ordner)
        : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        m_ok = m_fd >= 0
               && ::inotify_add_watch(m_fd, QFile::encodeName(ordner).constData(), IN_CREATE) >= 0;
    }
    ~VersuchsZaehler()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    VersuchsZaehler(const VersuchsZaehler &) = delete;
    VersuchsZaehler &operator=(const VersuchsZaehler &) = delete;
    bool ok() const { return m_ok; }
    // The attempts made since the count began.
    int anzahl()
    {
        alignas(inotify_event) char puffer[4096];
        for (ssize_t n; (n = ::read(m_fd, puffer, sizeof puffer)) > 0;) {
            for (ssize_t i = 0; i < n;) {
                const auto *ereignis = reinterpret_cast<const inotify_event *>(puffer + i);
                if (ereignis->len > 0 && qstrncmp(ereignis->name, "orvenda-neu-", 12) == 0)
                    ++m_anzahl;
                i += ssize_t(sizeof(inotify_event) + ereignis->len);
            }
        }
        return m_anzahl;
    }

private:
    int m_fd = -1;
    bool m_ok = false;
    int m_anzahl = 0;
};

} // namespace

class TestEinzelInstanz : public QObject {
    Q_OBJECT
    QTemporaryDir m_tmp{QDir::tempPath() + QStringLiteral("/ei-XXXXXX")};
    // A folder below it whose path is 200 characters long, or longer where m_tmp's path
    // leaves no room.
    const QString m_lang = m_tmp.path() + u'/'
                           + QString(std::max<qsizetype>(199 - m_tmp.path().size(), 8), u'l');

    // The folder each test of a row makes its channels and folders in (see
    // initTestCase_data).
    static QString basis()
    {
        QFETCH_GLOBAL(QString, ordner);
        return ordner;
    }
    static QString kanal(const char *name) { return basis() + u'/' + QLatin1String(name); }

    // Sends raw bytes on the channel as another program could.
    static void senden(const QString &name, const QByteArray &bytes)
    {
        const SocketPfad pfad(name);
        QLocalSocket s;
        s.connectToServer(pfad.kurz());
        QVERIFY(s.waitForConnected(2000));
        if (!bytes.isEmpty()) {
            s.write(bytes);
            QVERIFY(s.waitForBytesWritten(2000));
        }
        s.disconnectFromServer();
    }

private slots:
    // Every test runs twice: in the test's temporary folder, whose sockets fit a socket
    // address where the build tree's path is short, and in a folder whose path is 200
    // characters long (more below a longer temporary folder), whose sockets do not.
    void initTestCase_data()
    {
        QTest::addColumn<QString>("ordner");
        QTest::newRow("kurzer Pfad") << m_tmp.path();
        QTest::newRow("Pfad von 200 Zeichen") << m_lang;
    }

    void initTestCase()
    {
        QVERIFY(m_tmp.isValid());
        // Private as the test's folder: the program takes it as its runtime folder.
        QVERIFY(::mkdir(QFile::encodeName(m_lang).constData(), 0700) == 0);
    }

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
        // The user's runtime folder and temporary folder are this test's own: the folder
        // made below the temporary one without a runtime folder goes with the test.
        QTemporaryDir laufzeit(basis() + QStringLiteral("/laufzeit-XXXXXX"));
        QTemporaryDir temp(basis() + QStringLiteral("/temp-XXXXXX"));
        QVERIFY(laufzeit.isValid() && temp.isValid());
        const QString laufzeitPfad = laufzeit.path();
        const QString tempPfad = temp.path();
        const Umgebung tmpdir("TMPDIR", &tempPfad);
        for (const QString *runtime : {&laufzeitPfad, static_cast<const QString *>(nullptr)}) {
            const Umgebung xdg("XDG_RUNTIME_DIR", runtime);
            const QString k = EinzelInstanz::StandardKanal();
            QVERIFY(k.contains(QStringLiteral("orvenda-instanz")));
            QVERIFY2(k.startsWith((runtime ? laufzeitPfad : tempPfad) + u'/'), qPrintable(k));
            QCOMPARE(EinzelInstanz().kanal(), k);
        }
    }

    // A peer that connects and sends nothing, or half a request, is let go once the time
    // a request is given runs out. Each waits for that whole time: a test function each.
    void stilleVerbindungOhneBytes() { stilleVerbindungWirdGeschlossen(QByteArray()); }
    void stilleVerbindungMitHalberAnfrage()
    {
        stilleVerbindungWirdGeschlossen(EinzelInstanz::NachVorneAnfrage().left(8));
    }

private:
    void stilleVerbindungWirdGeschlossen(const QByteArray &bytes)
    {
        EinzelInstanz erste(kanal("f"));
        QVERIFY(erste.kanalOeffnen());
        QSignalSpy vorne(&erste, &EinzelInstanz::nachVorneGewuenscht);
        const SocketPfad pfad(kanal("f"));
        QLocalSocket still;
        still.connectToServer(pfad.kurz());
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

private slots:
    void vieleStilleVerbindungenBlockierenNicht()
    {
        // With this few files allowed, the running instance could never hold a
        // connection for each of these peers.
        constexpr int kStille = 150;
        const QString name = kanal("g");
        EinzelInstanz erste(name);
        QVERIFY(erste.kanalOeffnen());
        QSignalSpy vorne(&erste, &EinzelInstanz::nachVorneGewuenscht);
        const SocketPfad pfad(name); // the peers connect through it: opened before the limit
        DateiGrenze grenze(rlim_t(naechsteDateinummer() + kStille + 40));
        QVERIFY(grenze.ok());
        std::vector<std::unique_ptr<QLocalSocket>> stille;
        for (int i = 0; i < kStille; ++i) {
            stille.push_back(std::make_unique<QLocalSocket>());
            stille.back()->connectToServer(pfad.kurz());
            QCoreApplication::processEvents();
        }
        QTest::qWait(200);
        QVERIFY(erste.offeneVerbindungen() <= EinzelInstanz::kHoechsteVerbindungen);
        EinzelInstanz spaeter(name);
        QVERIFY(spaeter.andereInstanzNachVorneHolen());
        QTRY_COMPARE(vorne.count(), 1);
    }

    // Where the server gave up accepting, or its socket file was removed, the channel's
    // check opens it again. Each waits for that check: a test function each.
    void kanalNachGescheiterterAnnahmeWiederGeoeffnet() { kanalWirdWiederGeoeffnet(true); }
    void kanalNachEntfernterSocketdateiWiederGeoeffnet() { kanalWirdWiederGeoeffnet(false); }

private:
    void kanalWirdWiederGeoeffnet(bool annahmeScheitert)
    {
        const QString name = kanal(annahmeScheitert ? "h1" : "h2");
        EinzelInstanz erste(name);
        // No check runs before the fault has happened.
        erste.setPruefAbstand(3600 * 1000);
        QVERIFY(erste.kanalOeffnen());
        QSignalSpy vorne(&erste, &EinzelInstanz::nachVorneGewuenscht);
        if (annahmeScheitert) {
            // No file may be opened when the connection comes in: taking it fails.
            const SocketPfad pfad(name);
            QLocalSocket s;
            s.connectToServer(pfad.kurz());
            QVERIFY(s.waitForConnected(2000));
            {
                DateiGrenze grenze{rlim_t(naechsteDateinummer())};
                QVERIFY(grenze.ok());
                // The server gives up: it no longer listens.
                QTRY_VERIFY(!erste.haeltKanal());
            }
        } else {
            QVERIFY(QFile::remove(name));
        }
        erste.setPruefAbstand(EinzelInstanz::kPruefAbstandMs);
        // Later starts reach the running instance again.
        QTRY_VERIFY_WITH_TIMEOUT(erste.haeltKanal(), EinzelInstanz::kPruefAbstandMs * 5);
        QVERIFY(QFileInfo::exists(name));
        EinzelInstanz spaeter(name);
        QVERIFY(spaeter.andereInstanzNachVorneHolen());
        QTRY_COMPARE(vorne.count(), 1);
    }

private slots:
    // Two copies started at the same moment both find no one and both listen; the
    // second one's socket file replaces the first one's. The channel then stays with the
    // second, and when that one ends, the first takes it over.
    void gleichzeitigeStartsWechselnNicht()
    {
        // Both check four times a second: each check could hand the channel back.
        constexpr int kAbstandMs = EinzelInstanz::kPruefAbstandMs / 4;
        const QString name = kanal("g");
        EinzelInstanz erste(name);
        erste.setPruefAbstand(kAbstandMs);
        QSignalSpy vorneErste(&erste, &EinzelInstanz::nachVorneGewuenscht);
        QVERIFY(erste.kanalOeffnen());
        auto zweite = std::make_unique<EinzelInstanz>(name);
        zweite->setPruefAbstand(kAbstandMs);
        QSignalSpy vorneZweite(zweite.get(), &EinzelInstanz::nachVorneGewuenscht);
        QVERIFY(zweite->kanalOeffnen());
        const auto inode = [&] {
            struct stat st;
            return ::lstat(QFile::encodeName(name).constData(), &st) == 0 ? st.st_ino : ino_t(0);
        };
        const ino_t anfangs = inode();
        QVERIFY(anfangs != 0);
        for (int i = 0; i < 4; ++i) {
            QTest::qWait(kAbstandMs);
            QCOMPARE(inode(), anfangs);
        }
        EinzelInstanz spaeter(name);
        QVERIFY(spaeter.andereInstanzNachVorneHolen());
        QTRY_COMPARE(vorneZweite.count(), 1);
        QCOMPARE(vorneErste.count(), 0);

        // The first one takes the channel over; its new socket may get the number the
        // second one's had, which the file system freed.
        zweite.reset();
        QVERIFY(!erste.haeltKanal());
        QTRY_VERIFY_WITH_TIMEOUT(erste.haeltKanal() && inode() != 0, EinzelInstanz::kPruefAbstandMs * 5);
        EinzelInstanz danach(name);
        QVERIFY(danach.andereInstanzNachVorneHolen());
        QTRY_COMPARE(vorneErste.count(), 1);
    }

    // The copy that leaves the channel to another one started at the same moment, and
    // ends, removes nothing of the other's: the socket file stays, and a later start
    // reaches the other at once.
    void verdraengteKopieLaesstDenKanalStehen_data()
    {
        QTest::addColumn<bool>("nachgegeben"); // whether it found the other at a check
        QTest::newRow("vor der ersten Pruefung") << false;
        QTest::newRow("nach einer Pruefung") << true;
    }

    void verdraengteKopieLaesstDenKanalStehen()
    {
        QFETCH(bool, nachgegeben);
        QTemporaryDir ordner(basis() + QStringLiteral("/verdraengt-XXXXXX"));
        QVERIFY(ordner.isValid());
        const QString name = ordner.filePath(QStringLiteral("kanal"));
        auto erste = std::make_unique<EinzelInstanz>(name);
        erste->setPruefAbstand(kKurzerAbstandMs);
        QVERIFY(erste->kanalOeffnen());
        QVERIFY(erste->haeltKanal());
        EinzelInstanz zweite(name);
        QVERIFY(zweite.kanalOeffnen()); // its socket file takes the place of the first's
        const ino_t inode = inodeVon(name);
        QVERIFY(inode != 0);
        QVERIFY(!erste->haeltKanal());
        if (nachgegeben)
            QTRY_VERIFY(erste->ueberlaesstKanal());
        erste.reset();
        QCOMPARE(inodeVon(name), inode);
        // Nothing else of the copies is left in the folder.
        QCOMPARE(eintraege(ordner.path()), QStringList{QStringLiteral("kanal")});
        QSignalSpy vorne(&zweite, &EinzelInstanz::nachVorneGewuenscht);
        EinzelInstanz spaeter(name);
        QVERIFY(!spaeter.ersteInstanz());
        QTRY_COMPARE(vorne.count(), 1);
        QVERIFY(zweite.haeltKanal());
    }

    // A copy killed between making its socket and renaming it to the channel's name
    // leaves that socket behind. The next copy that opens the channel removes such
    // sockets that no one listens on, and nothing else in the folder.
    void verwaisteNeueSocketsWerdenEntfernt()
    {
        QTemporaryDir ordner(basis() + QStringLiteral("/verwaist-XXXXXX"));
        QVERIFY(ordner.isValid());
        const auto pfad = [&](const QString &name) { return SocketPfad(ordner.filePath(name)); };
        Sockets sockets;
        // A socket that was bound there by a program that has ended since.
        const auto verlassen = [&](const QString &name) {
            const int fd = gebundenerSocket(pfad(name));
            return fd >= 0 && ::close(fd) == 0;
        };
        const QStringList weg{QStringLiteral("orvenda-neu-1f3a9c0d22e7b845"),
                              QStringLiteral("orvenda-neu-0")};
        for (const QString &name : weg)
            QVERIFY(verlassen(name));

        QStringList bleiben;
        // Sockets of other names, which no one listens on either.
        for (const char *name : {"orvenda-neu-7E", "orvenda-neu-07", "orvenda-neu-",
                                 "orvenda-neu-1f3a9c0d22e7b8450", "orvenda-neu-7e.alt",
                                 "orvenda-alt-7e", "x-orvenda-neu-7e", "ziel"}) {
            QVERIFY(verlassen(QLatin1String(name)));
            bleiben << QLatin1String(name);
        }
        // Another copy that listens there now, and one whose queue is full.
        const QString lauschend = QStringLiteral("orvenda-neu-5a");
        const int l = sockets.behalten(gebundenerSocket(pfad(lauschend)));
        QVERIFY(l >= 0 && ::listen(l, 50) == 0);
        const QString voll = QStringLiteral("orvenda-neu-5b");
        const int v = sockets.behalten(gebundenerSocket(pfad(voll)));
        QVERIFY(v >= 0 && ::listen(v, 0) == 0);
        bool ueberlastet = false;
        const SocketPfad vollPfad = pfad(voll);
        for (int i = 0; i < 16 && !ueberlastet; ++i) {
            const int fd = sockets.behalten(
                ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
            QVERIFY(fd >= 0);
            ueberlastet = verbinden(fd, vollPfad) != 0 && errno == EAGAIN;
        }
        QVERIFY(ueberlastet);
        bleiben << lauschend << voll;
        // A file, a folder, a link to a socket no one listens on and a datagram socket
        // under such a name.
        QFile datei(ordner.filePath(QStringLiteral("orvenda-neu-7c")));
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.close();
        QVERIFY(QDir(ordner.path()).mkdir(QStringLiteral("orvenda-neu-7d")));
        QVERIFY(QFile::link(QStringLiteral("ziel"),
                            ordner.filePath(QStringLiteral("orvenda-neu-7e"))));
        const int datagramm = sockets.behalten(
            gebundenerSocket(pfad(QStringLiteral("orvenda-neu-7f")), SOCK_DGRAM));
        QVERIFY(datagramm >= 0);
        bleiben << QStringLiteral("orvenda-neu-7c") << QStringLiteral("orvenda-neu-7d")
                << QStringLiteral("orvenda-neu-7e") << QStringLiteral("orvenda-neu-7f");
        // A socket of another user.
        if (::geteuid() == 0) {
            const QString fremd = QStringLiteral("orvenda-neu-8a");
            QVERIFY(verlassen(fremd));
            QVERIFY(::lchown(QFile::encodeName(ordner.filePath(fremd)).constData(),
                             kFremderBenutzer, kFremderBenutzer) == 0);
            bleiben << fremd;
        }

        EinzelInstanz kopie(ordner.filePath(QStringLiteral("kanal")));
        QVERIFY(kopie.kanalOeffnen());
        QStringList erwartet = bleiben;
        erwartet << QStringLiteral("kanal");
        erwartet.sort();
        QStringList da = eintraege(ordner.path());
        da.sort();
        QCOMPARE(da, erwartet);
    }

    // A copy that left the channel to another takes it over when that one no longer
    // answers but its socket file is still there; while the other is only busy, it waits.
    void kanalVonBeendeterKopieWirdUebernommen_data()
    {
        QTest::addColumn<QString>("ende"); // how the holder ends
        QTest::newRow("Prozess getoetet") << "getoetet";
        QTest::newRow("Socket geschlossen") << "geschlossen";
        QTest::newRow("erst ueberlastet, dann geschlossen") << "ueberlastet";
    }

    void kanalVonBeendeterKopieWirdUebernommen()
    {
        QFETCH(QString, ende);
        QTemporaryDir ordner(basis() + QStringLiteral("/halter-XXXXXX"));
        QVERIFY(ordner.isValid());
        const QString name = ordner.filePath(QStringLiteral("kanal"));
        const QByteArray ziel = QFile::encodeName(name);
        const QByteArray nebenPfad = QFile::encodeName(ordner.filePath(QStringLiteral("neben")));
        const SocketPfad neben(ordner.filePath(QStringLiteral("neben")));
        EinzelInstanz wartende(name);
        wartende.setPruefAbstand(kKurzerAbstandMs);
        QSignalSpy vorne(&wartende, &EinzelInstanz::nachVorneGewuenscht);
        QVERIFY(wartende.kanalOeffnen());

        // The other copy, which takes the channel: a process of its own, or a socket here
        // that never takes a connection and has room for one waiting.
        Kind kind;
        int halter = -1;
        if (ende == u"getoetet") {
            int rohr[2];
            QVERIFY(::pipe(rohr) == 0);
            kind.pid = ::fork();
            QVERIFY(kind.pid >= 0);
            if (kind.pid == 0) {
                ::close(rohr[0]);
                const char bereit = rohLauschen(neben, nebenPfad, ziel, 50) >= 0 ? 'b' : 'f';
                if (::write(rohr[1], &bereit, 1) != 1)
                    ::_exit(1);
                for (;;)
                    ::pause();
            }
            ::close(rohr[1]);
            pollfd p = {rohr[0], POLLIN, 0};
            char bereit = 0;
            const bool gelesen = ::poll(&p, 1, 5000) == 1 && ::read(rohr[0], &bereit, 1) == 1;
            ::close(rohr[0]);
            QVERIFY(gelesen);
            QCOMPARE(bereit, 'b');
        } else {
            halter = rohLauschen(neben, nebenPfad, ziel, ende == u"ueberlastet" ? 0 : 50);
            QVERIFY(halter >= 0);
        }
        const ino_t inode = inodeVon(name);
        QTRY_VERIFY(wartende.ueberlaesstKanal());

        std::vector<int> wartend;
        if (ende == u"ueberlastet") {
            // The holder's queue is full: no one can connect now, yet it is there.
            const SocketPfad zielPfad(name);
            for (int i = 0; i < 4; ++i) {
                const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
                QVERIFY(fd >= 0);
                wartend.push_back(fd);
                verbinden(fd, zielPfad);
            }
            QTest::qWait(kKurzerAbstandMs * 10);
            QVERIFY(wartende.ueberlaesstKanal());
            QCOMPARE(inodeVon(name), inode);
        }

        // The holder ends without removing its socket file.
        if (kind.pid > 0) {
            QVERIFY(::kill(kind.pid, SIGKILL) == 0);
            QVERIFY(::waitpid(kind.pid, nullptr, 0) == kind.pid);
            kind.pid = -1;
        } else {
            ::close(halter);
        }
        for (int fd : wartend)
            ::close(fd);
        QTRY_VERIFY(wartende.haeltKanal());
        QVERIFY(!wartende.ueberlaesstKanal());
        QVERIFY(inodeVon(name) != inode);
        EinzelInstanz spaeter(name);
        QVERIFY(!spaeter.ersteInstanz());
        QTRY_COMPARE(vorne.count(), 1);
        QCOMPARE(eintraege(ordner.path()), QStringList{QStringLiteral("kanal")});
    }

    // A folder at the channel's name cannot be replaced by a socket. A start tries once
    // and runs without the channel; a running copy whose channel was replaced so tries
    // once at each check and takes the channel again once the name is free.
    void blockierterKanalEinVersuch_data()
    {
        QTest::addColumn<bool>("laufend"); // the copy had the channel before
        QTest::newRow("beim Start") << false;
        QTest::newRow("bei der Pruefung") << true;
    }

    void blockierterKanalEinVersuch()
    {
        QFETCH(bool, laufend);
        QTemporaryDir ordner(basis() + QStringLiteral("/blockiert-XXXXXX"));
        QVERIFY(ordner.isValid());
        const QString name = ordner.filePath(QStringLiteral("kanal"));
        EinzelInstanz kopie(name);
        if (laufend) {
            kopie.setPruefAbstand(3600 * 1000);
            QVERIFY(kopie.kanalOeffnen());
            QVERIFY(QFile::remove(name));
        }
        QVERIFY(QDir().mkdir(name));
        QVERIFY(QFile(name + QStringLiteral("/darin")).open(QIODevice::WriteOnly));
        VersuchsZaehler versuche(ordner.path());
        QVERIFY(versuche.ok());
        if (laufend) {
            // The attempts of one check: the count is read long before the next one.
            kopie.setPruefAbstand(EinzelInstanz::kPruefAbstandMs);
            QTRY_VERIFY_WITH_TIMEOUT(versuche.anzahl() > 0, EinzelInstanz::kPruefAbstandMs * 5);
            kopie.setPruefAbstand(3600 * 1000);
        } else {
            QTest::ignoreMessage(QtWarningMsg, ohneKanalWarnung(qt_error_string(EISDIR)));
            QVERIFY(kopie.ersteInstanz()); // runs without the channel, and says why
        }
        QCOMPARE(versuche.anzahl(), 1);
        QVERIFY(!kopie.haeltKanal());
        // The folder stays, and nothing else is left beside it.
        QVERIFY(QFileInfo(name).isDir());
        QCOMPARE(eintraege(ordner.path()), QStringList{QStringLiteral("kanal")});
        QVERIFY(QDir(name).removeRecursively());
        if (laufend) {
            kopie.setPruefAbstand(kKurzerAbstandMs);
            QTRY_VERIFY(kopie.haeltKanal());
            QSignalSpy vorne(&kopie, &EinzelInstanz::nachVorneGewuenscht);
            EinzelInstanz spaeter(name);
            QVERIFY(!spaeter.ersteInstanz());
            QTRY_COMPARE(vorne.count(), 1);
        }
    }

    // Different displays never share a channel; every spelling of one display gives the
    // same one.
    void kanalJeAnzeige_data()
    {
        QTest::addColumn<QString>("displayA");
        QTest::addColumn<QString>("waylandA");
        QTest::addColumn<QString>("displayB");
        QTest::addColumn<QString>("waylandB");
        QTest::addColumn<bool>("gleich");
        const QString lang(120, u'h');
        const auto zeile = [](const char *name, const QString &da, const QString &wa,
                              const QString &db, const QString &wb, bool gleich) {
            QTest::newRow(name) << da << wa << db << wb << gleich;
        };
        zeile("Anzeige 17 Schirm 2 und Anzeige 172", ":17.2", "", ":172", "", false);
        zeile("ohne Schirm ist Schirm 0", ":172", "", ":172.0", "", true);
        zeile("anderer Schirm", ":1.1", "", ":1.0", "", false);
        zeile("fuehrende Nullen", ":01.00", "", ":1", "", true);
        zeile("unix ist die eigene Maschine", "unix:0", "", ":0", "", true);
        zeile("anderer Rechner", "host:1", "", ":1", "", false);
        zeile("localhost ist TCP", "localhost:10", "", ":10", "", false);
        zeile("Rechnername gross und klein", "Host:1", "", "host:1.0", "", true);
        zeile("zwei Rechner", "host-a:1", "", "host-b:1", "", false);
        zeile("DECnet", "host::1", "", "host:1", "", false);
        zeile("IPv6", "[::1]:1", "", "[::2]:1", "", false);
        zeile("Umlaut im Namen", "rechner-\u00e4:0", "", "rechner-a:0", "", false);
        zeile("Ersatzzeichen im Namen", "a:0", "", "a_3a0.0", "", false);
        zeile("keine Anzeige", "", "", "", "", true);
        zeile("keine Anzeige und Anzeige 0", "", "", ":0", "", false);
        zeile("ungewohnte Form bleibt fuer sich", "abc", "", "abc:0", "", false);
        zeile("Wayland und X mit gleichem Text", ":0", "", "", ":0", false);
        zeile("Wayland hat Vorrang", ":0", "wayland-0", ":1", "wayland-0", true);
        zeile("Wayland im Laufzeitordner", "", "wayland-0", "", "/run/user/1000/wayland-0",
              true);
        zeile("zwei Wayland-Sitzungen", "", "wayland-0", "", "wayland-1", false);
        zeile("langer Rechnername", lang + ":0", "", lang + "a:0", "", false);
        zeile("langer Rechnername gleich", lang + ":0", "", lang.toUpper() + ":0.0", "", true);
    }

    void kanalJeAnzeige()
    {
        QFETCH(QString, displayA);
        QFETCH(QString, waylandA);
        QFETCH(QString, displayB);
        QFETCH(QString, waylandB);
        QFETCH(bool, gleich);
        // The channel lies in the row's folder; a relative Wayland display lies in the
        // runtime folder the rows name.
        const QString laufzeit = QStringLiteral("/run/user/1000");
        const QString a = EinzelInstanz::KanalName(basis(), displayA, waylandA, laufzeit);
        const QString b = EinzelInstanz::KanalName(basis(), displayB, waylandB, laufzeit);
        QCOMPARE(a == b, gleich);
        // Each is a plain file name in the folder, the same in every folder, and a socket
        // there is reached whatever the length of the folder's path.
        const QRegularExpression form(QStringLiteral("^%1/orvenda-instanz(-[A-Za-z0-9._-]+)?$")
                                          .arg(QRegularExpression::escape(basis())));
        for (const QString &k : {a, b}) {
            QVERIFY2(form.match(k).hasMatch(), qPrintable(k));
            QVERIFY(QFile::encodeName(QFileInfo(k).fileName()).size()
                    <= SocketPfad::kHoechsteNamenslaenge);
            QVERIFY(SocketPfad(k).adresse());
        }
        QCOMPARE(QFileInfo(a).fileName(),
                 QFileInfo(EinzelInstanz::KanalName(laufzeit, displayA, waylandA, laufzeit))
                     .fileName());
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
        QTemporaryDir wurzel(basis() + QStringLiteral("/ko-XXXXXX"));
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
            // Without a channel every start runs as the first, and says why.
            EinzelInstanz ohne(kanalName);
            QTest::ignoreMessage(QtWarningMsg, ohneKanalWarnung(QStringLiteral(
                                                   "there is no folder for the channel")));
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

    // A start that cannot open the channel runs as the first and says why: later starts
    // will open windows of their own.
    void ohneKanalSagtDerStartWarum_data()
    {
        QTest::addColumn<QString>("name"); // below the row's folder
        QTest::addColumn<QString>("grund");
        QTest::newRow("Name zu lang fuer eine Socketadresse")
            << QString(100, u'n') << "is too long for a socket address";
        QTest::newRow("Ordner fehlt") << "fehlt/kanal" << qt_error_string(ENOENT);
    }

    void ohneKanalSagtDerStartWarum()
    {
        QFETCH(QString, name);
        QFETCH(QString, grund);
        EinzelInstanz start(basis() + u'/' + name);
        QTest::ignoreMessage(QtWarningMsg, ohneKanalWarnung(grund));
        QVERIFY(start.ersteInstanz());
        QVERIFY(!start.haeltKanal());
        QCOMPARE(eintraege(basis()).filter(QStringLiteral("orvenda")), QStringList());
    }

    // A channel whose path is as long as a socket address holds, or a few bytes shorter or
    // longer: the first start, a later start and the check of a copy that left the
    // channel to another all reach the socket the same way, by its path or through its
    // folder's number. The paths are built below the test's temporary folder in either
    // row: the long one's folder is longer than all of them.
    void kanalBeiJederPfadlaenge_data()
    {
        QTest::addColumn<int>("laenge"); // of the channel's path, in bytes
        const int adresse = int(sizeof(sockaddr_un::sun_path));
        for (int laenge = adresse - 8; laenge <= adresse + 7; ++laenge)
            QTest::addRow("%d Bytes", laenge) << laenge;
    }

    void kanalBeiJederPfadlaenge()
    {
        QFETCH(int, laenge);
        // A short name, in a folder whose path makes up the rest: the length of the whole
        // path is what counts (a user meets it where the runtime folder and the display's
        // name add up so). Where the test's temporary folder is too long for the shorter
        // paths (a long checkout), they lead through its open number, which is as short
        // as it gets: only the bytes count, whichever way the path goes.
        const QString name = QStringLiteral("kanal");
        QString vorlage = vorlageMitLaenge(m_tmp.path(), laenge - 1 - name.size());
        const int tmpNr = vorlage.isEmpty()
            ? ::open(QFile::encodeName(m_tmp.path()).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC)
            : -1;
        const auto tmpSchliessen = qScopeGuard([tmpNr] {
            if (tmpNr >= 0)
                ::close(tmpNr);
        });
        if (vorlage.isEmpty()) {
            QVERIFY(tmpNr >= 0);
            vorlage = vorlageMitLaenge(QStringLiteral("/proc/self/fd/%1").arg(tmpNr), laenge - 1 - name.size());
            QVERIFY(!vorlage.isEmpty());
        }
        QTemporaryDir ordner(vorlage);
        QVERIFY(ordner.isValid());
        const QString kanal = ordner.filePath(name);
        QCOMPARE(QFile::encodeName(kanal).size(), qsizetype(laenge));

        EinzelInstanz erste(kanal);
        erste.setPruefAbstand(kKurzerAbstandMs);
        QVERIFY(erste.ersteInstanz());
        QVERIFY(erste.haeltKanal());
        const ino_t inode = inodeVon(kanal);
        QSignalSpy vorne(&erste, &EinzelInstanz::nachVorneGewuenscht);
        {
            EinzelInstanz zweite(kanal);
            QVERIFY(!zweite.ersteInstanz()); // it reached the first and ends
            QVERIFY(!zweite.haeltKanal());
        }
        QTRY_COMPARE(vorne.count(), 1);
        // No second listener took the name: the first still holds it.
        QVERIFY(erste.haeltKanal());
        QCOMPARE(inodeVon(kanal), inode);

        // A copy started at the same moment puts its socket there; the first one's check
        // finds it answering and leaves the channel to it.
        EinzelInstanz dritte(kanal);
        QVERIFY(dritte.kanalOeffnen());
        QTRY_VERIFY(erste.ueberlaesstKanal());
        QSignalSpy vorneDritte(&dritte, &EinzelInstanz::nachVorneGewuenscht);
        EinzelInstanz spaeter(kanal);
        QVERIFY(!spaeter.ersteInstanz());
        QTRY_COMPARE(vorneDritte.count(), 1);
        QVERIFY(dritte.haeltKanal());
        QCOMPARE(vorne.count(), 1);
        QCOMPARE(eintraege(ordner.path()), QStringList{name});
    }

    // In a folder whose path is far too long for a socket address, a channel's name of up
    // to SocketPfad::kHoechsteNamenslaenge bytes opens and later starts reach it. A longer
    // one is refused: the start runs without the channel and says why, and it leaves no
    // socket that later starts could not reach.
    void kanalnameBisZurGrenze_data()
    {
        QTest::addColumn<int>("laenge"); // of the channel's file name, in bytes
        for (qsizetype laenge = SocketPfad::kHoechsteNamenslaenge - 4;
             laenge <= SocketPfad::kHoechsteNamenslaenge + 12; ++laenge)
            QTest::addRow("%d Bytes", int(laenge)) << int(laenge);
    }

    void kanalnameBisZurGrenze()
    {
        QFETCH(int, laenge);
        // A folder of 201 characters below the row's folder, a little more below the long
        // one.
        QTemporaryDir ordner(vorlageMitLaenge(
            basis(), std::max<qsizetype>(201, QFile::encodeName(basis()).size() + 8)));
        QVERIFY(ordner.isValid());
        const QString kanal = ordner.filePath(QString(laenge, u'n'));
        EinzelInstanz erste(kanal);
        if (laenge > SocketPfad::kHoechsteNamenslaenge) {
            QTest::ignoreMessage(QtWarningMsg, ohneKanalWarnung(QStringLiteral(
                                                   "is too long for a socket address")));
            QVERIFY(erste.ersteInstanz());
            QVERIFY(!erste.haeltKanal());
            QCOMPARE(eintraege(ordner.path()), QStringList());
            EinzelInstanz zweite(kanal);
            QVERIFY(!zweite.andereInstanzNachVorneHolen(100));
            return;
        }
        QVERIFY(erste.ersteInstanz());
        QVERIFY(erste.haeltKanal());
        QSignalSpy vorne(&erste, &EinzelInstanz::nachVorneGewuenscht);
        EinzelInstanz zweite(kanal);
        QVERIFY(!zweite.ersteInstanz());
        QTRY_COMPARE(vorne.count(), 1);
        QVERIFY(erste.haeltKanal());
        // The folder's number here has few digits. A name at the limit fits with any
        // number: a descriptor's number has no more digits than the largest int.
        if (laenge == SocketPfad::kHoechsteNamenslaenge)
            QVERIFY(qsizetype(std::strlen("/proc/self/fd/"))
                        + QByteArray::number(std::numeric_limits<int>::max()).size() + 1
                        + laenge
                    <= SocketPfad::kHoechstePfadlaenge);
    }

    // The built program, started twice with the row's folder as its runtime folder: the
    // second start hands over to the first and ends. Either the program runs first, or
    // this test's copy, which tells that the request to come to the front arrived.
    void gebautesProgrammHoltErstesNachVorne_data()
    {
        QTest::addColumn<bool>("programmZuerst");
        QTest::newRow("Programm zuerst") << true;
        QTest::newRow("Test zuerst") << false;
    }

    void gebautesProgrammHoltErstesNachVorne()
    {
        QFETCH(bool, programmZuerst);
        const QString laufzeit = basis();
        QTemporaryDir heim(m_tmp.filePath(QStringLiteral("heim-XXXXXX")));
        QVERIFY(heim.isValid());
        // The program's channel: in its runtime folder, without a display.
        const QString name = EinzelInstanz::KanalName(laufzeit, {}, {}, laufzeit);
        QCOMPARE(EinzelInstanz::KanalOrdner(laufzeit, m_tmp.path()), laufzeit);
        // A program start takes some seconds under the sanitizers.
        constexpr int kStartMs = 30000;
        QProcess erstes;
        EinzelInstanz test(name);
        QSignalSpy vorne(&test, &EinzelInstanz::nachVorneGewuenscht);
        if (programmZuerst) {
            orvtest::programmStarten(erstes, laufzeit, heim.path());
            QVERIFY(erstes.waitForStarted());
            QTRY_VERIFY_WITH_TIMEOUT(istSocket(name) || erstes.state() == QProcess::NotRunning,
                                     kStartMs);
            QVERIFY2(istSocket(name), "the program opened no channel");
        } else {
            QVERIFY(test.kanalOeffnen());
        }
        QProcess zweites;
        orvtest::programmStarten(zweites, laufzeit, heim.path());
        // A start that finds no one opens a window of its own and keeps running.
        QVERIFY2(zweites.waitForFinished(kStartMs), "the second start did not hand over");
        QCOMPARE(zweites.exitStatus(), QProcess::NormalExit);
        QCOMPARE(zweites.exitCode(), 0);
        if (programmZuerst) {
            QCOMPARE(erstes.state(), QProcess::Running);
            erstes.kill();
            QVERIFY(erstes.waitForFinished(kStartMs));
            QVERIFY(QFile::remove(name)); // the killed program's
        } else {
            QTRY_COMPARE(vorne.count(), 1);
        }
    }

    void fremderLauscherBekommtNichts()
    {
        if (::geteuid() != 0)
            QSKIP("a listener of another user needs root to start");
        // A folder everyone may write to, and a listener there that runs as another user.
        QTemporaryDir offen(basis() + QStringLiteral("/orvenda-test-XXXXXX"));
        QVERIFY(offen.isValid());
        QVERIFY(::chmod(QFile::encodeName(offen.path()).constData(), 0777) == 0);
        const QString name = offen.filePath(QStringLiteral("orvenda-instanz"));
        const QByteArray ordner = QFile::encodeName(offen.path());
        // The other user binds in the folder it is in: it need not be able to enter the
        // folders above (a build tree in a private home folder).
        const SocketPfad hier(QStringLiteral("orvenda-instanz"));
        int rohr[2];
        QVERIFY(::pipe(rohr) == 0);
        const pid_t kind = ::fork();
        QVERIFY(kind >= 0);
        if (kind == 0) {
            // The other user's program: listens, takes one connection and reports how many
            // bytes came on it.
            ::close(rohr[0]);
            if (::chdir(ordner.constData()) != 0 || ::setgid(kFremderBenutzer) != 0
                || ::setuid(kFremderBenutzer) != 0)
                ::_exit(1);
            const int fd = gebundenerSocket(hier);
            if (fd < 0 || ::listen(fd, 5) != 0)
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
