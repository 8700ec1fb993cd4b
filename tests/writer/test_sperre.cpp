// Two saves of one file follow one another: a save holds the file's write lock from
// before its first change until it is done, waits a bounded while for another save's, is
// not kept back by a reader, and writes only where the name still holds the file it
// locked. The open project is written only at the place it was read from or last written
// to, and a save that lost a race with another program says the file was replaced.
#include "document/editor.h"
#include "document/projektdatei.h"
#include "document/zielname.h"
#include "writer/dateischreiben.h"

#include "ersetzt.h"
#include "netzfreigabe.h"
#include "schreibhilfe.h"
#include "sonderdateien.h"
#include "testhilfe.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <future>
#include <optional>
#include <semaphore>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

using namespace orv;
using namespace orvtest;
using namespace std::chrono_literals;

namespace {

constexpr uid_t kKollege = 4242;

const QString kErsetzt =
    QStringLiteral("The file was replaced by another one while it was being saved. Please try again.");

// The file to save, in a folder where the save goes one way or the other: by a new file
// renamed into place (the test user's own folder), or in place (a colleague's file in a
// setgid group folder that the saver andererBenutzer() may write, which needs root).
struct Ablage {
    QTemporaryDir dir;
    QString ordner;
    QString datei;
    bool anOrt = false;

    bool anlegen(bool inPlace, const QByteArray &inhalt)
    {
        anOrt = inPlace;
        ordner = dir.filePath(QStringLiteral("team"));
        datei = ordner + QStringLiteral("/projekt.gpf");
        if (!durchgaengig(dir) || !QDir().mkdir(ordner) || !dateiAnlegen(datei, inhalt, 0644))
            return false;
        if (!anOrt)
            return true;
        const QByteArray o = QFile::encodeName(ordner);
        const QByteArray d = QFile::encodeName(datei);
        const uid_t saver = andererBenutzer();
        return ::geteuid() == 0 && ::chown(o.constData(), 0, saver) == 0 && ::chmod(o.constData(), 02775) == 0
            && ::chown(d.constData(), kKollege, saver) == 0 && ::chmod(d.constData(), 0660) == 0;
    }
    // Runs tun as the saver: the other user for a save in place, else the test itself.
    template <typename Tun>
    int alsSpeicherer(Tun tun) const
    {
        return anOrt ? alsAndererBenutzer(tun) : tun();
    }
    // A file of another program put at the name, as the saver may put it there.
    bool fremdeHinlegen() const { return dateiHinlegen(datei, "fremd", 0660); }
};

// The stand of the file as the program reads it when it opens a project.
Dateistand geoeffnet(const QString &pfad)
{
    Dateiort ort;
    const int nr = LesendOeffnen(pfad, &ort);
    if (nr < 0)
        return {};
    Dateistand stand = DateistandLesen(nr, pfad, ort);
    ::close(nr);
    return stand;
}

// Steps that look whether the file is locked while the save writes, syncs and renames.
struct Geschaut {
    static qint64 schreiben(int nr, const char *daten, qint64 laenge)
    {
        Sperrprobe::schauen();
        return ::write(nr, daten, size_t(laenge));
    }
    static int sync(int nr)
    {
        Sperrprobe::schauen();
        return ::fsync(nr);
    }
    static int umbenennen(int ordner, const char *von, const char *nach)
    {
        Sperrprobe::schauen();
        return ::renameat(ordner, von, ordner, nach);
    }
};

// One save held in the middle of its write while a second one runs, in threads of one
// process: their locks are of two open file descriptions as those of two programs are.
struct Zwei {
    static inline std::atomic<std::thread::id> erster;
    static inline std::atomic<bool> gehalten{false};
    static inline std::atomic<bool> gemeldet{false};
    static inline std::binary_semaphore inDerMitte{0};
    static inline std::binary_semaphore weiter{0};
    static inline std::binary_semaphore gewartet{0};

    static void anfangen()
    {
        gehalten = false;
        gemeldet = false;
        while (inDerMitte.try_acquire()) {
        }
        while (weiter.try_acquire()) {
        }
        while (gewartet.try_acquire()) {
        }
    }
    // The first save stops after its first bytes until the test lets it go on.
    static qint64 schreiben(int nr, const char *daten, qint64 laenge)
    {
        if (std::this_thread::get_id() == erster.load() && !gehalten.exchange(true)) {
            const qint64 n = ::write(nr, daten, size_t(qMin<qint64>(laenge, 7)));
            inDerMitte.release();
            (void)weiter.try_acquire_for(20s);
            return n;
        }
        return ::write(nr, daten, size_t(laenge));
    }
    // The second save tells when it met the first one's lock.
    static int sperren(int nr, int befehl, struct flock *sperre)
    {
        const int r = ::fcntl(nr, befehl, sperre);
        const int code = errno;
        if (r != 0 && befehl == F_OFD_SETLK && std::this_thread::get_id() != erster.load()
            && !gemeldet.exchange(true))
            gewartet.release();
        errno = code;
        return r;
    }
};

// A reader's flock (on the file the test holds open under nr, shared with a child process
// of the test) given up in the moment a save first meets it.
struct LeserGibtAuf {
    static inline int nr = -1;
    static inline bool getroffen = false;
    static int sperren(int datei, int art)
    {
        const int r = ::flock(datei, art);
        const int code = errno;
        if (r != 0 && code == EWOULDBLOCK && nr >= 0 && !getroffen) {
            getroffen = true;
            ::flock(nr, LOCK_UN);
        }
        errno = code;
        return r;
    }
};

// Another save that held the lock put another file at the name, and gave the lock up
// once the save met it.
struct Vorgaenger {
    static inline int nr = -1;                // the test's lock on the former file
    static inline const Ablage *ablage = nullptr;
    static inline bool getauscht = false;
    static int sperren(int datei, int befehl, struct flock *sperre)
    {
        const int r = ::fcntl(datei, befehl, sperre);
        const int code = errno;
        if (r != 0 && befehl == F_OFD_SETLK && !getauscht) {
            getauscht = ablage->fremdeHinlegen();
            ganzSperren(nr, F_UNLCK);
        }
        errno = code;
        return r;
    }
};

// While the save waits for the lock, the file's owner makes it private, then the other
// save gives its lock up.
struct PrivatBeimWarten {
    static inline int nr = -1;
    static inline QByteArray pfad;
    static inline bool getan = false;
    static int sperren(int datei, int befehl, struct flock *sperre)
    {
        const int r = ::fcntl(datei, befehl, sperre);
        const int code = errno;
        if (r != 0 && befehl == F_OFD_SETLK && !getan) {
            getan = ::chmod(pfad.constData(), 0600) == 0;
            ganzSperren(nr, F_UNLCK);
        }
        errno = code;
        return r;
    }
};

// The file system answers a lock with that error.
struct OhneSperren {
    static inline int code = 0;
    static int sperren(int, int, struct flock *)
    {
        errno = code;
        return -1;
    }
    static int oeffnen(int ordner, const char *name, int flags)
    {
        if (flags & (O_WRONLY | O_RDWR)) {
            errno = code;
            return -1;
        }
        return ::openat(ordner, name, flags);
    }
};

// A save that begins to wait for another program's lock tells the test, and waits there
// until the test lets it go on.
struct WartetAufLeser {
    static inline const Zeichen *wartet = nullptr;
    static inline const Zeichen *weiter = nullptr;
    static inline bool einmal = false;
    static void anzeigen(bool beginnt)
    {
        if (beginnt && !std::exchange(einmal, true)) {
            wartet->geben();
            weiter->abwarten();
        }
    }
};

// The file system answers a flock with that error (one without a lock service for them).
struct OhneDateisperren {
    static inline int code = 0;
    static int sperren(int, int)
    {
        errno = code;
        return -1;
    }
};

// What another program does at the name in the moment a step of the save looks at it.
struct Wettlauf {
    static inline QString was;
    static inline int code = 0; // what the step itself answers; 0: as the system does
    static inline bool einmal = false;

    static void tun(int ordner, const char *name)
    {
        if (einmal)
            return;
        einmal = true;
        if (was == u"remove") {
            ::unlinkat(ordner, name, 0);
        } else if (was == u"folder") {
            ::unlinkat(ordner, name, 0);
            ::mkdirat(ordner, name, 0755);
        } else if (was == u"file") {
            dateiHinlegen(ordner, name, "fremd", 0644);
        }
    }
    static int antwort(int r)
    {
        if (code) {
            errno = code;
            return -1;
        }
        return r;
    }
    static qint64 verweis(int ordner, const char *name, char *puffer, qint64 groesse)
    {
        tun(ordner, name);
        return qint64(::readlinkat(ordner, name, puffer, size_t(groesse)));
    }
    static int zugriff(int ordner, const char *name, int modus)
    {
        tun(ordner, name);
        return antwort(::faccessat(ordner, name, modus, 0));
    }
    static int oeffnen(int ordner, const char *name, int flags)
    {
        tun(ordner, name);
        return ::openat(ordner, name, flags);
    }
    static int umbenennen(int ordner, const char *von, const char *nach)
    {
        tun(ordner, nach);
        if (code) {
            errno = code;
            return -1;
        }
        return ::renameat(ordner, von, ordner, nach);
    }
};

// A lock that a reader of the file open under nr (read only) holds: "whole" an open file
// description's read lock on the whole file, "byte" on its first byte only, "byte 100"
// on its 101st byte only, "process" and "process byte" the same as locks of the process,
// "flock" a shared flock, "lease" a read lease (whose holder is told by a signal when
// another program wants to write: ignored here).
bool leserSperren(int nr, const QString &art)
{
    if (art == u"lease") {
        ::signal(SIGIO, SIG_IGN);
        return ::fcntl(nr, F_SETLEASE, F_RDLCK) == 0;
    }
    if (art == u"flock")
        return ::flock(nr, LOCK_SH | LOCK_NB) == 0;
    struct flock sperre {};
    sperre.l_type = F_RDLCK;
    sperre.l_whence = SEEK_SET;
    sperre.l_start = art.endsWith(u"100") ? 100 : 0;
    sperre.l_len = art.contains(u"byte") ? 1 : 0;
    return ::fcntl(nr, art.startsWith(u"process") ? F_SETLK : F_OFD_SETLK, &sperre) == 0;
}

// A lease holder that gives its lease up when the system tells it another program wants
// to write, as a well-behaved reader does.
struct LeaseAufBitte {
    static inline int nr = -1;
    static inline volatile sig_atomic_t gebeten = 0;
    static void gebetenWorden(int)
    {
        gebeten = 1;
        ::fcntl(nr, F_SETLEASE, F_UNLCK);
    }
};

// A network file system that turns a flock into a record lock of the open file on the
// server (as NFS does): a flock and a record lock of the same open file are one owner's,
// and giving up the one gives up the other.
struct FlockAlsSatzsperre {
    static int sperren(int nr, int art)
    {
        struct flock sperre {};
        sperre.l_whence = SEEK_SET;
        sperre.l_type = (art & LOCK_UN) ? F_UNLCK : (art & LOCK_EX) ? F_WRLCK : F_RDLCK;
        if (::fcntl(nr, (art & LOCK_NB) ? F_OFD_SETLK : F_OFD_SETLKW, &sperre) == 0)
            return 0;
        if (errno == EAGAIN)
            errno = EWOULDBLOCK;
        return -1;
    }
};

// Another save's write lock on part of the file, from one byte to another.
bool teilSperren(int nr, short art, off_t von, off_t bis)
{
    struct flock sperre {};
    sperre.l_type = art;
    sperre.l_whence = SEEK_SET;
    sperre.l_start = von;
    sperre.l_len = bis - von + 1;
    return ::fcntl(nr, F_OFD_SETLK, &sperre) == 0;
}

// Events of a file as another program sees them, counted from now.
class Beobachter {
public:
    Beobachter(const QString &pfad, uint32_t was) : m_nr(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        m_ok = m_nr >= 0 && ::inotify_add_watch(m_nr, QFile::encodeName(pfad).constData(), was) >= 0;
    }
    ~Beobachter()
    {
        if (m_nr >= 0)
            ::close(m_nr);
    }
    Beobachter(const Beobachter &) = delete;
    Beobachter &operator=(const Beobachter &) = delete;
    bool ok() const { return m_ok; }
    // Whether anything happened since.
    bool gesehen() const
    {
        char ereignis[4096];
        return ::read(m_nr, ereignis, sizeof ereignis) > 0;
    }

private:
    int m_nr;
    bool m_ok = false;
};

// At the sync after the last byte of a write in place, another program that takes no
// lock puts another file at the name ("file") or removes the file ("remove").
struct AmEnde {
    static inline QString was;
    static inline QByteArray pfad;
    static inline bool getan = false;
    static int sync(int nr)
    {
        const int r = ::fsync(nr);
        if (!std::exchange(getan, true)) {
            if (was == u"file")
                dateiHinlegen(QFile::decodeName(pfad), "fremd", 0660);
            else
                ::unlink(pfad.constData());
        }
        return r;
    }
};

// The first of two saves, in a thread of its own, holds at one step until the test lets
// it go on: the first write ("write"), the rename ("rename"), or its first write lock,
// which for a new file is the lock on its own new file ("lock").
struct Anhalten {
    static inline QString wo;
    static inline std::atomic<std::thread::id> erster;
    static inline std::atomic<bool> gehalten{false};
    static inline std::binary_semaphore erreicht{0};
    static inline std::binary_semaphore weiter{0};
    static void anfangen(const QString &schritt)
    {
        wo = schritt;
        gehalten = false;
        while (erreicht.try_acquire()) {
        }
        while (weiter.try_acquire()) {
        }
    }
    static void halten(const char *schritt)
    {
        if (std::this_thread::get_id() == erster.load() && wo == QLatin1String(schritt) && !gehalten.exchange(true)) {
            erreicht.release();
            (void)weiter.try_acquire_for(20s);
        }
    }
    static qint64 schreiben(int nr, const char *daten, qint64 laenge)
    {
        halten("write");
        return ::write(nr, daten, size_t(laenge));
    }
    static int umbenennen(int ordner, const char *von, const char *nach)
    {
        halten("rename");
        return ::renameat(ordner, von, ordner, nach);
    }
    // As a file system that keeps no locks, where ohneSperren is set.
    static inline bool ohneSperren = false;
    static int sperren(int nr, int befehl, struct flock *sperre)
    {
        if (befehl == F_OFD_SETLK && sperre->l_type == F_WRLCK)
            halten("lock");
        if (ohneSperren) {
            errno = ENOLCK;
            return -1;
        }
        return ::fcntl(nr, befehl, sperre);
    }
};

// The name under which a save's new file waits for the rename (see dateischreiben.h),
// and a fresh one made from it.
QString wartename(const QString &ziel, bool frisch)
{
    const QByteArray eigen = ".orvenda-"
        + QCryptographicHash::hash(QFile::encodeName(QFileInfo(ziel).fileName()), QCryptographicHash::Sha256)
              .toHex()
              .left(16);
    return QFileInfo(ziel).absolutePath() + u'/' + QFile::decodeName(frisch ? eigen + "-00000000deadbeef" : eigen);
}

// The names in ordner under which new files wait for their rename.
QStringList wartendeDateien(const QString &ordner)
{
    return QDir(ordner).entryList({QStringLiteral(".orvenda-*")}, QDir::Files | QDir::Hidden | QDir::System);
}

// Sets the times of the file at pfad to so many minutes ago, as when no one has written
// to it since: by the clock of its file system, which runs versatz seconds ahead of this
// machine's (behind where negative).
bool zurueckdatieren(const QString &pfad, int minuten, int versatz = 0)
{
    struct timespec zeiten[2] {};
    if (::clock_gettime(CLOCK_REALTIME, &zeiten[1]) != 0)
        return false;
    zeiten[1].tv_sec += versatz - minuten * 60;
    zeiten[0] = zeiten[1];
    return ::utimensat(AT_FDCWD, QFile::encodeName(pfad).constData(), zeiten, 0) == 0;
}

// Saves in threads of the test that stall after their first bytes until the test lets
// them go on, as on a laptop suspended in the middle of a save or on a hung share: each
// thread named in a Stockung stops at its first write. Where umbenennenHalten is set, the
// first one stops at its sync instead, after its last byte, and again at its rename; a
// thread whose Stockung has imUmbenennen set stops only in its rename, once it looked at
// its waiting name. As a file system that keeps no locks, where ohneSperren is set.
struct Stockung {
    std::atomic<std::thread::id> faden;
    std::atomic<bool> imUmbenennen{false};
    std::atomic<bool> gehalten{false};
    std::binary_semaphore erreicht{0};
    std::binary_semaphore weiter{0};
};
struct Liegen {
    static inline Stockung halt[2];
    static inline Stockung amUmbenennen;
    static inline std::atomic<bool> umbenennenHalten{false};
    static inline std::atomic<bool> ohneSperren{false};
    static inline std::atomic<bool> syncFehlt{false}; // the first one's sync fails (a full disk)
    static void anfangen(bool ohne)
    {
        ohneSperren = ohne;
        syncFehlt = false;
        umbenennenHalten = false;
        for (Stockung *h : {&halt[0], &halt[1], &amUmbenennen}) {
            h->faden = std::thread::id();
            h->imUmbenennen = false;
            h->gehalten = false;
            while (h->erreicht.try_acquire()) {
            }
            while (h->weiter.try_acquire()) {
            }
        }
    }
    static void stocken(Stockung &h)
    {
        h.erreicht.release();
        (void)h.weiter.try_acquire_for(20s);
    }
    static qint64 schreiben(int nr, const char *daten, qint64 laenge)
    {
        for (Stockung &h : halt)
            if (std::this_thread::get_id() == h.faden.load() && !(&h == halt && umbenennenHalten) && !h.imUmbenennen
                && !h.gehalten.exchange(true)) {
                const qint64 n = ::write(nr, daten, size_t(qMin<qint64>(laenge, 7)));
                stocken(h);
                return n;
            }
        return ::write(nr, daten, size_t(laenge));
    }
    static int sperren(int nr, int befehl, struct flock *sperre)
    {
        if (ohneSperren) {
            errno = ENOLCK;
            return -1;
        }
        return ::fcntl(nr, befehl, sperre);
    }
    static int umbenennen(int ordner, const char *von, const char *nach)
    {
        if (umbenennenHalten && std::this_thread::get_id() == halt[0].faden.load()
            && !amUmbenennen.gehalten.exchange(true))
            stocken(amUmbenennen);
        for (Stockung &h : halt)
            if (h.imUmbenennen && std::this_thread::get_id() == h.faden.load() && !h.gehalten.exchange(true))
                stocken(h);
        return ::renameat(ordner, von, ordner, nach);
    }
    static int sync(int nr)
    {
        if (umbenennenHalten && std::this_thread::get_id() == halt[0].faden.load()
            && !halt[0].gehalten.exchange(true))
            stocken(halt[0]);
        if (syncFehlt && std::this_thread::get_id() == halt[0].faden.load()) {
            errno = ENOSPC;
            return -1;
        }
        return ::fsync(nr);
    }
};

// The lock call says another save holds the file while the query says no one does, for
// as long as the test lets it (a lock given up and taken again between the two, each time).
struct ImmerBesetzt {
    static inline std::atomic<bool> aufhoeren{false};
    static int sperren(int nr, int befehl, struct flock *sperre)
    {
        if (aufhoeren.load())
            return ::fcntl(nr, befehl, sperre);
        if (befehl == F_OFD_GETLK) {
            sperre->l_type = F_UNLCK;
            return 0;
        }
        if (sperre->l_type == F_WRLCK) {
            errno = EAGAIN;
            return -1;
        }
        return ::fcntl(nr, befehl, sperre);
    }
};

} // namespace

class TestSperre : public QObject {
    Q_OBJECT
private slots:
    // From its first change until it is done a save holds the file's write lock, in
    // place and by a new file renamed into place (to the rename itself); then it is
    // given up.
    void sperreWaehrendDesSpeicherns_data()
    {
        QTest::addColumn<bool>("anOrt");
        QTest::addColumn<bool>("benannt");
        QTest::newRow("in place") << true << false;
        QTest::newRow("new file, unnamed") << false << false;
        QTest::newRow("new file, named") << false << true;
    }
    void sperreWaehrendDesSpeicherns()
    {
        QFETCH(bool, anOrt);
        QFETCH(bool, benannt);
        Ablage a;
        if (!a.anlegen(anOrt, "alt"))
            QSKIP("needs root");
        const int probe = ::open(QFile::encodeName(a.datei).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(probe >= 0);
        Sperrprobe::anfangen(probe);
        const int ergebnis = a.alsSpeicherer([&] {
            const Schritte schritte(benannt);
            SchreibSchrittSetzen(&Geschaut::schreiben);
            SyncSchrittSetzen(&Geschaut::sync);
            UmbenennSchrittSetzen(&Geschaut::umbenennen);
            if (!DateiSchreiben(a.datei, muster(20000)))
                return 1;
            return Sperrprobe::immer() ? 0 : 2;
        });
        QCOMPARE(ergebnis, 0);
        QCOMPARE(sperrArt(probe), short(F_UNLCK));
        ::close(probe);
        QCOMPARE(bytes(a.datei), muster(20000));
        QCOMPARE(inhalt(a.ordner), QStringList{"projekt.gpf"});
    }

    // A second save while the first one is half written: it waits, and where the first
    // one takes longer than its bound it is refused, the file whole as the first one
    // left it. Where it waited long enough it goes on after the first one: in place both
    // saves go through, the file whole as the second one; after a new file took the
    // name, the second one is refused as replaced, the file whole as the first one.
    // In place beside a reader's flock that the reader gives up once the first save met
    // it, with the program's own bound: the first one writes once the reader is gone, and
    // the second one still after it.
    void zweiSpeicherungen_data()
    {
        QTest::addColumn<bool>("anOrt");
        QTest::addColumn<bool>("wartet"); // the second save waits long enough
        QTest::addColumn<bool>("leser");
        QTest::newRow("in place, second one refused") << true << false << false;
        QTest::newRow("in place, second one after the first") << true << true << false;
        QTest::newRow("in place beside a reader's flock, second one after the first") << true << true << true;
        QTest::newRow("new file, second one refused") << false << false << false;
        QTest::newRow("new file, second one after the first") << false << true << false;
    }
    void zweiSpeicherungen()
    {
        QFETCH(bool, anOrt);
        QFETCH(bool, wartet);
        QFETCH(bool, leser);
        Ablage a;
        if (!a.anlegen(anOrt, muster(3000)))
            QSKIP("needs root");
        const QByteArray erste = muster(9000).toUpper();
        const QByteArray zweite = muster(5000);
        LeserGibtAuf::nr = leser ? ::open(QFile::encodeName(a.datei).constData(), O_RDONLY | O_CLOEXEC) : -1;
        LeserGibtAuf::getroffen = false;
        QVERIFY(!leser || (LeserGibtAuf::nr >= 0 && ::flock(LeserGibtAuf::nr, LOCK_SH) == 0));
        const int ergebnis = a.alsSpeicherer([&] {
            const Schritte schritte(false);
            Zwei::anfangen();
            SchreibSchrittSetzen(&Zwei::schreiben);
            SperrSchrittSetzen(&Zwei::sperren);
            DateisperrSchrittSetzen(&LeserGibtAuf::sperren);
            if (!leser)
                SperrWartezeitSetzen(wartet ? 60000 : 200);
            auto eins = std::async(std::launch::async, [&] {
                Zwei::erster = std::this_thread::get_id();
                return DateiSchreiben(a.datei, erste);
            });
            // The first one never got to its bytes (it gave up at once).
            if (!Zwei::inDerMitte.try_acquire_for(20s))
                return binnen(eins) ? 12 : 13;
            Schreibfehler grund;
            auto zwei = std::async(std::launch::async, [&] { return DateiSchreiben(a.datei, zweite, &grund); });
            // The first one goes on once the second one gave up, or met its lock; or
            // after 20 seconds, when the second one waits for good.
            const bool halt = wartet ? Zwei::gewartet.try_acquire_for(20s)
                                     : zwei.wait_for(20s) == std::future_status::ready;
            Zwei::weiter.release();
            const bool zweiteOk = binnen(zwei);
            const bool ersteOk = binnen(eins);
            if (!halt)
                return 10;
            if (!ersteOk)
                return 1;
            if (leser != LeserGibtAuf::getroffen)
                return 11;
            if (wartet && anOrt)
                return zweiteOk ? 0 : 2;
            if (zweiteOk)
                return 3;
            const Schreibhindernis soll = wartet ? Schreibhindernis::Ersetzt : Schreibhindernis::Gesperrt;
            return grund.hindernis == soll && grund.code == EAGAIN ? 0 : 4;
        });
        if (LeserGibtAuf::nr >= 0)
            ::close(LeserGibtAuf::nr);
        QCOMPARE(ergebnis, 0);
        QCOMPARE(bytes(a.datei), wartet && anOrt ? zweite : erste);
        QCOMPARE(inhalt(a.ordner), QStringList{"projekt.gpf"});
    }

    // The lock is taken on the file the name held; where another save put another file
    // there meanwhile, nothing is written, neither into the file locked, which no name
    // holds any more, nor over the other one. The opened project and an export alike.
    void nameNachDerSperre_data()
    {
        QTest::addColumn<bool>("anOrt");
        QTest::addColumn<bool>("projekt");
        QTest::newRow("in place, project") << true << true;
        QTest::newRow("in place, export") << true << false;
        QTest::newRow("new file, project") << false << true;
        QTest::newRow("new file, export") << false << false;
    }
    void nameNachDerSperre()
    {
        QFETCH(bool, anOrt);
        QFETCH(bool, projekt);
        Ablage a;
        if (!a.anlegen(anOrt, "alt"))
            QSKIP("needs root");
        const int frueher = ::open(QFile::encodeName(a.datei).constData(), O_RDWR | O_CLOEXEC);
        QVERIFY(frueher >= 0);
        QVERIFY(ganzSperren(frueher, F_WRLCK));
        Vorgaenger::nr = frueher;
        Vorgaenger::ablage = &a;
        Vorgaenger::getauscht = false;
        const int ergebnis = a.alsSpeicherer([&] {
            const Schritte schritte(false);
            SperrSchrittSetzen(&Vorgaenger::sperren);
            Dateistand stand = projekt ? geoeffnet(a.datei) : Dateistand{};
            if (projekt && stand.inode == 0)
                return 10;
            Schreibfehler grund;
            if (DateiSchreiben(a.datei, "neu", &grund, projekt ? &stand : nullptr))
                return 1;
            if (!Vorgaenger::getauscht)
                return 11;
            return grund.hindernis == Schreibhindernis::Ersetzt ? 0 : 2;
        });
        QCOMPARE(ergebnis, 0);
        QCOMPARE(bytes(a.datei), QByteArray("fremd"));
        QByteArray alt(16, '\0');
        QCOMPARE(::pread(frueher, alt.data(), size_t(alt.size()), 0), ssize_t(3));
        QCOMPARE(alt.left(3), QByteArray("alt"));
        ::close(frueher);
        QCOMPARE(inhalt(a.ordner), QStringList{"projekt.gpf"});
    }

    // Who may read the new file is decided once the lock is held: a file its owner made
    // private while the save waited for another one stays private.
    void rechteNachDemWarten()
    {
        Ablage a;
        QVERIFY(a.anlegen(false, "alt"));
        const int andere = ::open(QFile::encodeName(a.datei).constData(), O_RDWR | O_CLOEXEC);
        QVERIFY(andere >= 0 && ganzSperren(andere, F_WRLCK));
        PrivatBeimWarten::nr = andere;
        PrivatBeimWarten::pfad = QFile::encodeName(a.datei);
        PrivatBeimWarten::getan = false;
        const Schritte schritte(false);
        SperrSchrittSetzen(&PrivatBeimWarten::sperren);
        Schreibfehler grund;
        const bool ok = DateiSchreiben(a.datei, "neu", &grund);
        ::close(andere);
        QVERIFY2(ok, qPrintable(SchreibGrund(grund, true)));
        QVERIFY(PrivatBeimWarten::getan);
        QCOMPARE(bytes(a.datei), QByteArray("neu"));
        QCOMPARE(rechte(a.datei), mode_t(0600));
        if (::geteuid() == 0)
            QCOMPARE(andererDarfLesen(a.datei), 0);
    }

    // A lock that stays taken ends the wait after its bound: the save is refused with a
    // sentence of its own in the user's language, the file is as it was, the document
    // stays modified.
    void warteZeitBegrenzt_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("meldung"); // %1: the file
        QTest::newRow("English") << "en"
                                 << "The file %1 could not be saved.\nThe file is being saved by another "
                                    "program. Please try again.";
        QTest::newRow("German") << "de"
                                << "Die Datei %1 konnte nicht gespeichert werden.\nDie Datei wird gerade von "
                                   "einem anderen Programm gespeichert. Bitte versuchen Sie es noch einmal.";
    }
    void warteZeitBegrenzt()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, meldung);
        Ablage a;
        QVERIFY(a.anlegen(false, bytes(fixture("projekt_vollstaendig.gpf"))));
        const QByteArray vorher = bytes(a.datei);
        const int andere = ::open(QFile::encodeName(a.datei).constData(), O_RDWR | O_CLOEXEC);
        QVERIFY(andere >= 0);
        QVERIFY(ganzSperren(andere, F_WRLCK));
        const Schritte schritte(false);
        SperrWartezeitSetzen(300);
        MerkHost host;
        Editor e(&host);
        QVERIFY(ProjektLaden(e, a.datei));
        geaendertesProjekt(e, a.datei);
        e.ProgLanguage = sprache;
        auto speichern = std::async(std::launch::async, [&] { return ProjektSchreiben(e); });
        const bool beendet = speichern.wait_for(20s) == std::future_status::ready;
        ::close(andere); // lets a save go on that would wait for good
        const bool ok = binnen(speichern);
        QVERIFY2(beendet, "the save waited without a bound");
        QVERIFY(!ok);
        QCOMPARE(host.meldungen, QStringList{meldung.arg(a.datei)});
        QVERIFY(e.ProjektGeaendert);
        QCOMPARE(bytes(a.datei), vorher);
        // Once the lock is given up, the save goes through.
        host.meldungen.clear();
        QVERIFY(ProjektSchreiben(e));
        QCOMPARE(host.meldungen, QStringList());
    }

    // Only another save's lock is waited for: a reader's lock, or a lock of another kind,
    // does not keep a file from being saved. A flock, which conflicts with no record lock,
    // does not cost the save its own lock either: it holds it while it writes, syncs and
    // renames, so another save still waits for it.
    void leserHaeltNichtAuf_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<bool>("gesperrt"); // the save holds its lock throughout
        QTest::newRow("reader's lock") << "read" << false;
        QTest::newRow("reader's lock on one byte") << "byte" << false;
        QTest::newRow("reader's lock on byte 100") << "byte 100" << false;
        QTest::newRow("reader's lock of its process") << "process" << false;
        QTest::newRow("whole-file lock of another kind") << "flock" << true;
        QTest::newRow("reader's shared flock") << "shared flock" << true;
    }
    void leserHaeltNichtAuf()
    {
        QFETCH(QString, art);
        QFETCH(bool, gesperrt);
        Ablage a;
        QVERIFY(a.anlegen(false, "alt"));
        const int leser = ::open(QFile::encodeName(a.datei).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(leser >= 0);
        if (art == u"read") {
            QVERIFY(ganzSperren(leser, F_RDLCK));
        } else if (art == u"byte") {
            QVERIFY(teilSperren(leser, F_RDLCK, 0, 0));
        } else if (art == u"byte 100") {
            QVERIFY(teilSperren(leser, F_RDLCK, 100, 100));
        } else if (art == u"shared flock") {
            QVERIFY(::flock(leser, LOCK_SH) == 0);
        } else if (art == u"process") {
            struct flock sperre {};
            sperre.l_type = F_RDLCK;
            sperre.l_whence = SEEK_SET;
            QVERIFY(::fcntl(leser, F_SETLK, &sperre) == 0);
        } else {
            QVERIFY(::flock(leser, LOCK_EX) == 0);
        }
        const int probe = ::open(QFile::encodeName(a.datei).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(probe >= 0);
        Sperrprobe::anfangen(probe);
        const Schritte schritte(false);
        SperrWartezeitSetzen(300);
        SchreibSchrittSetzen(&Geschaut::schreiben);
        SyncSchrittSetzen(&Geschaut::sync);
        UmbenennSchrittSetzen(&Geschaut::umbenennen);
        Schreibfehler grund;
        const bool ok = DateiSchreiben(a.datei, "neu", &grund);
        ::close(leser);
        ::close(probe);
        QVERIFY2(ok, qPrintable(SchreibGrund(grund, true)));
        QCOMPARE(bytes(a.datei), QByteArray("neu"));
        if (gesperrt)
            QVERIFY(Sperrprobe::immer());
    }

    // Where the file system keeps no locks, or the file cannot be opened for one for a
    // reason that does not keep a new file from taking its place (a lease another program
    // holds, a right the system withholds), the save by a new file goes on without the lock.
    void ohneSperre_data()
    {
        QTest::addColumn<bool>("beimOeffnen"); // the open for the lock fails, else the lock
        QTest::addColumn<int>("code");
        QTest::newRow("no locks") << false << ENOLCK;
        QTest::newRow("locks not supported") << false << EOPNOTSUPP;
        QTest::newRow("locks refused as invalid") << false << EINVAL;
        QTest::newRow("locks not implemented") << false << ENOSYS;
        QTest::newRow("lease of another program") << true << EAGAIN;
        QTest::newRow("program running") << true << ETXTBSY;
        QTest::newRow("access denied at the open") << true << EACCES;
        QTest::newRow("not permitted at the open") << true << EPERM;
    }
    void ohneSperre()
    {
        QFETCH(bool, beimOeffnen);
        QFETCH(int, code);
        Ablage a;
        QVERIFY(a.anlegen(false, "alt"));
        const Schritte schritte(false);
        OhneSperren::code = code;
        if (beimOeffnen)
            OeffnenSchrittSetzen(&OhneSperren::oeffnen);
        else
            SperrSchrittSetzen(&OhneSperren::sperren);
        Schreibfehler grund;
        QVERIFY2(DateiSchreiben(a.datei, "neu", &grund), qPrintable(SchreibGrund(grund, true)));
        QCOMPARE(bytes(a.datei), QByteArray("neu"));
    }

    // The opened project is saved only where it was read or last saved. Where its path
    // leads elsewhere now, nothing there is written or made, the save is refused with
    // what helps (Save As), and the document stays modified; opened through a link that
    // still leads there it saves as always, and Save As onto a link follows it.
    void projektNurAmOrt_data()
    {
        QTest::addColumn<QString>("was");
        QTest::addColumn<bool>("gespeichert");
        QTest::newRow("link to another file put at the name") << "link at name" << false;
        QTest::newRow("link to no file put at the name") << "link at name to nothing" << false;
        QTest::newRow("link put at the name after a first save") << "link at name after a save" << false;
        QTest::newRow("folder on the way replaced by a link") << "link on the way" << false;
        QTest::newRow("same, no such file there") << "link on the way to nothing" << false;
        QTest::newRow("link on the way turned elsewhere") << "link turned" << false;
        QTest::newRow("opened through a link that still leads there") << "opened through link" << true;
        QTest::newRow("Save As onto a link") << "save as onto link" << true;
    }
    void projektNurAmOrt()
    {
        QFETCH(QString, was);
        QFETCH(bool, gespeichert);
        QTemporaryDir dir;
        const QString team = dir.filePath(QStringLiteral("team"));
        const QString privat = dir.filePath(QStringLiteral("privat"));
        QVERIFY(QDir().mkdir(team) && QDir().mkdir(privat));
        const QString p = team + QStringLiteral("/projekt.gpf");
        const QString notizen = privat + QStringLiteral("/notizen.txt");
        const QString andereProjekt = privat + QStringLiteral("/projekt.gpf");
        QVERIFY(QFile::copy(fixture("projekt_vollstaendig.gpf"), p));
        QVERIFY(dateiAnlegen(notizen, "Notizen", 0600));
        const QByteArray projektVorher = bytes(p);
        const QString weg = dir.filePath(QStringLiteral("weg"));
        QString geoeffnetUnter = p;
        if (was == u"opened through link" || was == u"link turned") {
            QVERIFY(QFile::link(team, weg));
            geoeffnetUnter = weg + QStringLiteral("/projekt.gpf");
        }
        if (was == u"link on the way")
            QVERIFY(dateiAnlegen(andereProjekt, "anderes", 0600));
        MerkHost host;
        Editor e(&host);
        QVERIFY(ProjektLaden(e, geoeffnetUnter));

        const auto umlenken = [](const QString &verweis, const QString &ziel) {
            return QFile::remove(verweis) && QFile::link(ziel, verweis);
        };
        QString gespeichertUnter = geoeffnetUnter;
        if (was == u"link at name after a save") {
            // The place holds after a save too.
            geaendertesProjekt(e, p);
            QVERIFY(ProjektSchreiben(e));
        }
        if (was == u"link at name to nothing") {
            QVERIFY(umlenken(p, privat + QStringLiteral("/neu.gpf")));
        } else if (was.startsWith(u"link at name")) {
            QVERIFY(umlenken(p, notizen));
        } else if (was.startsWith(u"link on the way")) {
            QVERIFY(QFile::rename(team, team + QStringLiteral(".alt")));
            QVERIFY(QFile::link(privat, team));
        } else if (was == u"link turned") {
            QVERIFY(umlenken(weg, privat));
        } else if (was == u"save as onto link") {
            gespeichertUnter = dir.filePath(QStringLiteral("verweis.gpf"));
            QVERIFY(QFile::link(p, gespeichertUnter));
        }
        geaendertesProjekt(e, gespeichertUnter);
        const QStringList privatVorher = inhalt(privat);
        const bool ok = ProjektSchreiben(e);
        if (gespeichert) {
            QVERIFY(ok);
            QCOMPARE(host.meldungen, QStringList());
            QCOMPARE(knotenArt(gespeichertUnter), was == u"save as onto link" ? mode_t(S_IFLNK) : mode_t(S_IFREG));
            MerkHost leser;
            Editor geladen(&leser);
            QVERIFY(ProjektLaden(geladen, p));
            QVERIFY(geladen.doc.cboPersonen.size() >= 40);
            QCOMPARE(inhalt(team), QStringList{"projekt.gpf"});
            return;
        }
        QVERIFY(!ok);
        QCOMPARE(host.meldungen,
                 QStringList{abgelehntMeldung(gespeichertUnter, false, true, Schreibhindernis::AndererOrt)});
        QVERIFY(e.ProjektGeaendert);
        QCOMPARE(bytes(notizen), QByteArray("Notizen"));
        QCOMPARE(inhalt(privat), privatVorher);
        if (was == u"link on the way")
            QCOMPARE(bytes(andereProjekt), QByteArray("anderes"));
        const QString altesTeam = was.startsWith(u"link on the way") ? team + QStringLiteral(".alt") : team;
        if (!was.startsWith(u"link at name"))
            QCOMPARE(bytes(altesTeam + QStringLiteral("/projekt.gpf")), projektVorher);
    }

    // A project behind another user's link in a folder that everyone may write to is not
    // opened, as the system does not follow such a link: its target is not even opened.
    void fremderVerweisWirdNichtGeoeffnet()
    {
        QTemporaryDir dir;
        QVERIFY(durchgaengig(dir));
        const QString ziel = dir.filePath(QStringLiteral("projekt.gpf"));
        QVERIFY(QFile::copy(fixture("projekt_vollstaendig.gpf"), ziel));
        const QString verweis = fremderVerweis(dir.path(), ziel, QStringLiteral("verweis.gpf"));
        if (verweis.isEmpty())
            QSKIP("needs root");
        const int beobachter = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        QVERIFY(beobachter >= 0);
        QVERIFY(::inotify_add_watch(beobachter, QFile::encodeName(ziel).constData(), IN_OPEN) >= 0);
        MerkHost host;
        Editor e(&host);
        e.ProgLanguage = QStringLiteral("en");
        QVERIFY(!ProjektLaden(e, verweis));
        char ereignis[4096];
        const ssize_t ereignisse = ::read(beobachter, ereignis, sizeof ereignis);
        ::close(beobachter);
        QCOMPARE(ereignisse, ssize_t(-1));
        QCOMPARE(host.meldungen, QStringList{QStringLiteral("The file ") + verweis
                                             + QStringLiteral(" could not be read.\nIt is a link of another user in "
                                                              "a folder that everyone may write to. Such a link is "
                                                              "not followed.")});
        QVERIFY(e.ProjektDatei.isEmpty());
    }

    // A step that met another program's change of the name tells that the file was
    // replaced, not what the step met; a cause of its own is told as it is.
    void wettlaufVerloren_data()
    {
        QTest::addColumn<QString>("schritt");
        QTest::addColumn<QString>("was");   // what another program does at the name then
        QTest::addColumn<int>("code");      // what the step answers itself; 0: the system
        QTest::addColumn<bool>("vorhanden"); // a file is at the name before the save
        QTest::addColumn<int>("erwartet");  // the code of the refusal; EAGAIN: replaced
        QTest::newRow("link replaced by a file as it is read") << "link" << "file" << 0 << true << EAGAIN;
        QTest::newRow("link removed as it is read") << "link" << "remove" << 0 << true << EAGAIN;
        QTest::newRow("file removed at the look at the rights") << "access" << "remove" << 0 << true << EAGAIN;
        QTest::newRow("file removed as it is opened") << "open" << "remove" << 0 << true << EAGAIN;
        QTest::newRow("folder put at the name as it is opened") << "open" << "folder" << 0 << true << EAGAIN;
        QTest::newRow("folder put at the name at the rename") << "rename" << "folder" << 0 << true << EAGAIN;
        QTest::newRow("folder put at a new file's name") << "rename" << "folder" << 0 << false << EAGAIN;
        QTest::newRow("no right, name unchanged") << "access" << "" << EACCES << true << EACCES;
        const std::pair<const char *, int> eigene[] = {
            {"full disk", ENOSPC}, {"quota", EDQUOT},      {"file too large", EFBIG},
            {"failing disk", EIO}, {"no memory", ENOMEM},  {"read-only file system", EROFS},
            {"too many open files", EMFILE}, {"too many open files in the system", ENFILE}};
        for (const auto &[name, eigen] : eigene)
            QTest::addRow("%s as the name changed", name) << "rename" << "file" << eigen << true << eigen;
        QTest::newRow("full disk, new file") << "rename" << "" << ENOSPC << false << ENOSPC;
    }
    void wettlaufVerloren()
    {
        QFETCH(QString, schritt);
        QFETCH(QString, was);
        QFETCH(int, code);
        QFETCH(bool, vorhanden);
        QFETCH(int, erwartet);
        QTemporaryDir dir;
        const QString ziel = dir.filePath(QStringLiteral("ziel.gpf"));
        QString p = ziel;
        if (vorhanden)
            QVERIFY(dateiAnlegen(ziel, "alt", 0644));
        if (schritt == u"link") {
            p = dir.filePath(QStringLiteral("verweis.gpf"));
            QVERIFY(QFile::link(ziel, p));
        }
        const Schritte schritte(false);
        Wettlauf::was = was;
        Wettlauf::code = code;
        Wettlauf::einmal = false;
        if (schritt == u"link")
            VerweisSchrittSetzen(&Wettlauf::verweis);
        else if (schritt == u"access")
            ZugriffSchrittSetzen(&Wettlauf::zugriff);
        else if (schritt == u"open")
            OeffnenSchrittSetzen(&Wettlauf::oeffnen);
        else
            UmbenennSchrittSetzen(&Wettlauf::umbenennen);
        Schreibfehler grund;
        QVERIFY(!DateiSchreiben(p, "neu", &grund));
        QVERIFY(Wettlauf::einmal);
        QCOMPARE(grund.code, erwartet);
        if (erwartet == EAGAIN) {
            QCOMPARE(grund.hindernis, Schreibhindernis::Ersetzt);
            QCOMPARE(SchreibGrund(grund, true), kErsetzt);
        } else {
            QCOMPARE(grund.hindernis, Schreibhindernis::Keines);
        }
        if (was == u"file")
            QCOMPARE(bytes(p), QByteArray("fremd"));
        else if (was.isEmpty() && vorhanden)
            QCOMPARE(bytes(ziel), QByteArray("alt"));
    }

    // A write in place never writes without the lock: where a reader's lock (of any kind,
    // on the whole file or one byte) or another program's lease keeps it from the lock,
    // it waits the same bounded while as for another save, then is refused with what
    // helps, in the user's language; nothing is written, the document stays modified.
    // Once the reader lets go, the save goes through.
    void leserHaeltOrtAuf_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<bool>("deutsch");
        QTest::addColumn<bool>("satzsperren"); // the file system keeps record locks
        QTest::newRow("reader's lock") << "whole" << false << true;
        QTest::newRow("reader's lock on one byte") << "byte" << true << true;
        QTest::newRow("reader's lock of its process") << "process" << false << true;
        QTest::newRow("same, on one byte") << "process byte" << true << true;
        QTest::newRow("reader's lock on byte 100") << "byte 100" << false << true;
        QTest::newRow("reader's shared flock") << "flock" << true << true;
        QTest::newRow("reader's shared flock where no record locks are kept") << "flock" << false << false;
        QTest::newRow("lease of another program") << "lease" << false << true;
    }
    void leserHaeltOrtAuf()
    {
        QFETCH(QString, art);
        QFETCH(bool, deutsch);
        QFETCH(bool, satzsperren);
        Ablage a;
        if (!a.anlegen(true, muster(3000)))
            QSKIP("needs root");
        const QByteArray vorher = bytes(a.datei);
        const int leser = ::open(QFile::encodeName(a.datei).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(leser >= 0);
        QVERIFY(leserSperren(leser, art));
        const Beobachter beobachter(a.datei, IN_MODIFY);
        QVERIFY(beobachter.ok());
        const QString erwartet = abgelehntMeldung(a.datei, deutsch, true, Schreibhindernis::Belegt);
        const int ergebnis = a.alsSpeicherer([&] {
            const Schritte schritte(false);
            SperrWartezeitSetzen(200);
            OhneSperren::code = ENOLCK;
            if (!satzsperren)
                SperrSchrittSetzen(&OhneSperren::sperren);
            MerkHost host;
            Editor e(&host);
            geaendertesProjekt(e, a.datei);
            e.ProgLanguage = deutsch ? QStringLiteral("de") : QStringLiteral("en");
            if (ProjektSchreiben(e))
                return 1;
            return host.meldungen == QStringList{erwartet} && e.ProjektGeaendert ? 0 : 2;
        });
        const bool veraendert = beobachter.gesehen();
        ::close(leser);
        ::signal(SIGIO, SIG_DFL);
        QCOMPARE(ergebnis, 0);
        QVERIFY(!veraendert);
        QCOMPARE(bytes(a.datei), vorher);
        QCOMPARE(inhalt(a.ordner), QStringList{"projekt.gpf"});
        QCOMPARE(a.alsSpeicherer([&] { return DateiSchreiben(a.datei, "neu") ? 0 : 1; }), 0);
        QCOMPARE(bytes(a.datei), QByteArray("neu"));
    }

    // While a write in place waits for a reader's flock it holds no lock of its own: the
    // file's owner saves by a new file meanwhile and does not wait for it. The write in
    // place then finds another file at the name and is refused as replaced. Beside it,
    // with no reader: the write in place goes through at once, and the owner's save after it.
    void ortWartetOhneSatzsperre_data()
    {
        QTest::addColumn<bool>("leser");
        QTest::newRow("a reader's shared flock holds the colleague's save") << true;
        QTest::newRow("no reader") << false;
    }
    void ortWartetOhneSatzsperre()
    {
        QFETCH(bool, leser);
        Ablage a;
        if (!a.anlegen(true, muster(3000)))
            QSKIP("needs root");
        const int lesend = leser ? ::open(QFile::encodeName(a.datei).constData(), O_RDONLY | O_CLOEXEC) : -1;
        QVERIFY(!leser || (lesend >= 0 && ::flock(lesend, LOCK_SH | LOCK_NB) == 0));
        const Zeichen wartet, weiter;
        WartetAufLeser::wartet = &wartet;
        WartetAufLeser::weiter = &weiter;
        WartetAufLeser::einmal = false;
        const uid_t kollege = andererBenutzer();
        // Both saves with the program's own bound.
        const pid_t inPlace = alsBenutzerStarten(kollege, kollege, [&] {
            if (lesend >= 0)
                ::close(lesend); // the reader's flock is the test's alone
            const Schritte schritte(false);
            WarteAnzeigeSetzen(&WartetAufLeser::anzeigen);
            Schreibfehler grund;
            if (DateiSchreiben(a.datei, "vom Kollegen", &grund))
                return 0;
            return grund.hindernis == Schreibhindernis::Ersetzt ? 10 : 11;
        });
        QVERIFY(inPlace > 0);
        int kollegenErgebnis = -2;
        const bool gewartet = leser ? wartet.abwarten() : (kollegenErgebnis = kindErgebnis(inPlace)) >= 0;
        // The owner (the test) saves by a new file.
        const Schritte schritte(false);
        Schreibfehler grund;
        const bool ok = DateiSchreiben(a.datei, "vom Besitzer", &grund);
        if (leser) {
            weiter.geben();
            ::close(lesend);
            kollegenErgebnis = kindErgebnis(inPlace);
        }
        QVERIFY(gewartet);
        QVERIFY2(ok, qPrintable(SchreibGrund(grund, true)));
        QCOMPARE(kollegenErgebnis, leser ? 10 : 0);
        QCOMPARE(bytes(a.datei), QByteArray("vom Besitzer"));
        const struct stat s = statVon(a.datei);
        QCOMPARE(s.st_uid, kKollege);
        QCOMPARE(s.st_gid, gid_t(kollege));
        QCOMPARE(mode_t(s.st_mode & 07777), mode_t(0660));
        QCOMPARE(inhalt(a.ordner), QStringList{"projekt.gpf"});
    }

    // Where the file system keeps no flocks (a share without a lock service for them), the
    // record lock decides alone: a write in place goes through and holds it throughout.
    // Where it keeps no record locks, the flock still keeps readers' flocks out (see
    // leserHaeltOrtAuf), and with no reader the write goes through; so it does where the
    // file system keeps neither.
    void ortOhneSperrenGeschrieben_data()
    {
        QTest::addColumn<int>("satzsperre");  // what the record lock answers; 0: as the system does
        QTest::addColumn<int>("dateisperre"); // the same for the flock
        QTest::newRow("no flocks kept") << 0 << ENOLCK;
        QTest::newRow("flocks not supported") << 0 << EOPNOTSUPP;
        QTest::newRow("no record locks kept") << ENOLCK << 0;
        QTest::newRow("neither kept") << ENOLCK << EOPNOTSUPP;
    }
    void ortOhneSperrenGeschrieben()
    {
        QFETCH(int, satzsperre);
        QFETCH(int, dateisperre);
        Ablage a;
        if (!a.anlegen(true, muster(3000)))
            QSKIP("needs root");
        const int probe = ::open(QFile::encodeName(a.datei).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(probe >= 0);
        Sperrprobe::anfangen(probe);
        const int ergebnis = a.alsSpeicherer([&] {
            const Schritte schritte(false);
            SperrWartezeitSetzen(200);
            OhneSperren::code = satzsperre;
            OhneDateisperren::code = dateisperre;
            if (satzsperre)
                SperrSchrittSetzen(&OhneSperren::sperren);
            if (dateisperre)
                DateisperrSchrittSetzen(&OhneDateisperren::sperren);
            SchreibSchrittSetzen(&Geschaut::schreiben);
            SyncSchrittSetzen(&Geschaut::sync);
            const ino_t vorher = statVon(a.datei).st_ino;
            Schreibfehler grund;
            if (!DateiSchreiben(a.datei, muster(20000), &grund))
                return grund.hindernis == Schreibhindernis::Belegt ? 2 : 1;
            if (statVon(a.datei).st_ino != vorher)
                return 3; // not written in place
            return satzsperre || Sperrprobe::immer() ? 0 : 4;
        });
        ::close(probe);
        QCOMPARE(ergebnis, 0);
        QCOMPARE(bytes(a.datei), muster(20000));
        QCOMPARE(inhalt(a.ordner), QStringList{"projekt.gpf"});
    }

    // A write in place reports success only where the name still holds the file once its
    // last byte is on the disk: a program that takes no lock may have put another file
    // there or removed it meanwhile. Then the save is refused as replaced, the former
    // bytes go back into the file written, and the other file stays as it is.
    void ortNachDemLetztenByte_data()
    {
        QTest::addColumn<QString>("was");
        QTest::newRow("another file put at the name") << "file";
        QTest::newRow("file removed") << "remove";
    }
    void ortNachDemLetztenByte()
    {
        QFETCH(QString, was);
        Ablage a;
        if (!a.anlegen(true, muster(3000)))
            QSKIP("needs root");
        const QByteArray vorher = bytes(a.datei);
        const int frueher = ::open(QFile::encodeName(a.datei).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(frueher >= 0);
        AmEnde::was = was;
        AmEnde::pfad = QFile::encodeName(a.datei);
        AmEnde::getan = false;
        const int ergebnis = a.alsSpeicherer([&] {
            const Schritte schritte(false);
            SyncSchrittSetzen(&AmEnde::sync);
            MerkHost host;
            Editor e(&host);
            geaendertesProjekt(e, a.datei);
            if (ProjektSchreiben(e))
                return 1;
            if (!AmEnde::getan)
                return 10;
            return host.meldungen == QStringList{ersetztMeldung(a.datei, false, true)} && e.ProjektGeaendert ? 0 : 2;
        });
        QByteArray alt(8192, '\0');
        alt.truncate(::pread(frueher, alt.data(), size_t(alt.size()), 0));
        ::close(frueher);
        QCOMPARE(ergebnis, 0);
        QCOMPARE(alt, vorher);
        if (was == u"file")
            QCOMPARE(bytes(a.datei), QByteArray("fremd"));
        else
            QCOMPARE(knotenArt(a.datei), mode_t(0));
    }

    // Two saves by a new file renamed into place at once, where neither holds the file's
    // lock (a reader's lock is in the way, there is no file yet, or the file system keeps
    // no locks): the second one's clean-up never takes the first one's new file for a
    // leftover, whether it waits unnamed or named, even in the moment between its making
    // and its lock. Both saves go through, one after the other, and nothing is left
    // beside the file.
    void neueDateiKeineAltlast_data()
    {
        QTest::addColumn<bool>("benannt");
        QTest::addColumn<QString>("wo");
        QTest::addColumn<bool>("vorhanden");
        QTest::addColumn<bool>("ohneSperren");
        QTest::newRow("unnamed, held at the rename, beside a reader's lock") << false << "rename" << true << false;
        QTest::newRow("named, held while writing, beside a reader's lock") << true << "write" << true << false;
        QTest::newRow("named, held while writing, a new file") << true << "write" << false << false;
        QTest::newRow("named, held before its lock, a new file") << true << "lock" << false << false;
        QTest::newRow("unnamed, held at the rename, no locks kept") << false << "rename" << true << true;
        QTest::newRow("named, held at the rename, no locks kept") << true << "rename" << true << true;
        QTest::newRow("named, held while writing, no locks kept") << true << "write" << true << true;
        QTest::newRow("named, held before its lock, a new file, no locks kept") << true << "lock" << false << true;
    }
    void neueDateiKeineAltlast()
    {
        QFETCH(bool, benannt);
        QFETCH(QString, wo);
        QFETCH(bool, vorhanden);
        QFETCH(bool, ohneSperren);
        QTemporaryDir dir;
        const QString p = dir.filePath(QStringLiteral("ziel.gpf"));
        int leser = -1;
        if (vorhanden) {
            QVERIFY(dateiAnlegen(p, "alt", 0644));
            leser = ::open(QFile::encodeName(p).constData(), O_RDONLY | O_CLOEXEC);
            QVERIFY(leser >= 0 && ganzSperren(leser, F_RDLCK));
        }
        const QByteArray erste = muster(9000).toUpper();
        const QByteArray zweite = muster(5000);
        const Schritte schritte(benannt);
        Anhalten::anfangen(wo);
        Anhalten::ohneSperren = ohneSperren;
        SchreibSchrittSetzen(&Anhalten::schreiben);
        UmbenennSchrittSetzen(&Anhalten::umbenennen);
        SperrSchrittSetzen(&Anhalten::sperren);
        Schreibfehler ersterGrund;
        auto eins = std::async(std::launch::async, [&] {
            Anhalten::erster = std::this_thread::get_id();
            return DateiSchreiben(p, erste, &ersterGrund);
        });
        const bool angehalten = Anhalten::erreicht.try_acquire_for(20s);
        Schreibfehler zweiterGrund;
        const bool zweiteOk = angehalten && DateiSchreiben(p, zweite, &zweiterGrund);
        Anhalten::weiter.release();
        const bool ersteOk = binnen(eins);
        if (leser >= 0)
            ::close(leser);
        QVERIFY(angehalten);
        QVERIFY2(zweiteOk, qPrintable(SchreibGrund(zweiterGrund, true)));
        QVERIFY2(ersteOk, qPrintable(SchreibGrund(ersterGrund, true)));
        QCOMPARE(bytes(p), erste);
        QCOMPARE(inhalt(dir.path()), QStringList{"ziel.gpf"});
    }

    // A file left under a waiting name is removed by the next save only where it is not
    // another save's: where the file system keeps locks, only where no save holds its lock,
    // however long no one wrote to it (a save on a slow share); where it keeps none, only
    // once no one has written to it for ten minutes, as a younger one may be another
    // save's, still being written. Its age is told by the file system's clock, also on a
    // share whose clock runs a quarter of an hour behind this machine's. The save goes
    // through either way.
    void altlastEntfernt_data()
    {
        QTest::addColumn<bool>("freigabe"); // on a share whose clock is 15 minutes behind
        QTest::addColumn<bool>("benannt");
        QTest::addColumn<bool>("frisch"); // under a fresh waiting name, else the program's own
        QTest::addColumn<int>("minuten"); // since it was last written to
        QTest::addColumn<QString>("sperren"); // "none" kept, "held" by another save, "free"
        QTest::addColumn<bool>("entfernt");
        for (const bool benannt : {false, true}) {
            const char *art = benannt ? "named" : "unnamed";
            QTest::addRow("%s, no locks kept, own name, eleven minutes", art)
                << false << benannt << false << 11 << "none" << true;
            QTest::addRow("%s, no locks kept, fresh name, eleven minutes", art)
                << false << benannt << true << 11 << "none" << true;
            QTest::addRow("%s, no locks kept, own name, just now", art)
                << false << benannt << false << 0 << "none" << false;
            QTest::addRow("%s, no locks kept, fresh name, nine minutes", art)
                << false << benannt << true << 9 << "none" << false;
            QTest::addRow("%s, another save's lock, own name, eleven minutes", art)
                << false << benannt << false << 11 << "held" << false;
            QTest::addRow("%s, another save's lock, fresh name, eleven minutes", art)
                << false << benannt << true << 11 << "held" << false;
            QTest::addRow("%s, no one's lock, own name, just now", art)
                << false << benannt << false << 0 << "free" << true;
        }
        // A share has no unnamed files.
        QTest::newRow("share's clock behind, no locks kept, own name, just now")
            << true << false << false << 0 << "none" << false;
        QTest::newRow("share's clock behind, no locks kept, fresh name, nine minutes")
            << true << false << true << 9 << "none" << false;
        QTest::newRow("share's clock behind, no locks kept, own name, eleven minutes")
            << true << false << false << 11 << "none" << true;
    }
    void altlastEntfernt()
    {
        QFETCH(bool, freigabe);
        QFETCH(bool, benannt);
        QFETCH(bool, frisch);
        QFETCH(int, minuten);
        QFETCH(QString, sperren);
        QFETCH(bool, entfernt);
        QTemporaryDir dir;
        constexpr int versatz = -15 * 60;
        std::optional<Netzfreigabe> netz;
        if (freigabe) {
            netz.emplace(dir.path(), versatz);
            if (!netz->eingehaengt())
                QSKIP(qPrintable(netz->grund()));
        }
        const QString ordner = netz ? netz->pfad() : dir.path();
        const QString p = ordner + QStringLiteral("/ziel.gpf");
        QVERIFY(dateiAnlegen(p, "alt", 0644));
        const QString rest = wartename(p, frisch);
        QVERIFY(dateiAnlegen(rest, "halb", 0600));
        const int andere = ::open(QFile::encodeName(rest).constData(), O_RDWR | O_CLOEXEC);
        QVERIFY(andere >= 0);
        QVERIFY(sperren != u"held" || ganzSperren(andere, F_WRLCK));
        QVERIFY(zurueckdatieren(rest, minuten, freigabe ? versatz : 0));
        const Schritte schritte(benannt);
        OhneSperren::code = ENOLCK;
        if (sperren == u"none")
            SperrSchrittSetzen(&OhneSperren::sperren);
        Schreibfehler grund;
        const bool ok = DateiSchreiben(p, "neu", &grund);
        ::close(andere);
        QVERIFY2(ok, qPrintable(SchreibGrund(grund, true)));
        QCOMPARE(bytes(p), QByteArray("neu"));
        QStringList soll{QStringLiteral("ziel.gpf")};
        if (!entfernt)
            soll.prepend(QFileInfo(rest).fileName());
        QCOMPARE(inhalt(ordner), soll);
        if (!entfernt)
            QCOMPARE(bytes(rest), QByteArray("halb"));
    }

    // A save renames only its own new file. Where the file system keeps no locks, a save
    // that stalls (a laptop suspended in the middle, a hung share) while writing its new
    // file, or in its rename once it looked at its waiting name, loses that file, once it
    // stood unwritten for ten minutes, to the clean-up of a second save, while a third save
    // makes its own new file beside it (and may stall in its rename too). When the stalled
    // save goes on, it renames nothing: it is refused as replaced, in the user's words, and
    // the document stays modified; the third save goes through and the file holds its
    // bytes whole. A stalled save that then fails (a full disk) removes nothing of the
    // third one's either, and one whose new file was only removed leaves the file as it
    // was. Beside it: the stalled save whose new file no one took goes through, and so does
    // an unnamed one stalled while writing, which has no name to lose then. The same on a
    // network share, where new files are always named. A save that stalled after its last
    // byte (in its sync) and went on holds its new file once it looked at its name: a
    // second save's clean-up while it is about to rename does not take it for old, and both
    // go through, the later one last; also on a share whose clock runs ahead of this
    // machine's, as its time is set by the share's clock.
    void nurEigeneNeueDateiUmbenannt_data()
    {
        QTest::addColumn<bool>("freigabe");
        QTest::addColumn<int>("versatz"); // seconds the share's clock runs ahead
        QTest::addColumn<bool>("benannt");
        QTest::addColumn<QString>("wo"); // where the first save stalls: "write", "sync", "rename"
        // meanwhile: "saves" a second and a third save run while it stalls, the third
        // stalling at its first write, or "saves, third in its rename"; "removed" its new
        // file is removed, as a clean-up does; "" nothing
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<bool>("syncFehlt");
        QTest::addColumn<bool>("ersteOk");
        const QString saves = QStringLiteral("saves");
        QTest::newRow("named, stalled while writing, a clean-up took its new file, a third save meanwhile")
            << false << 0 << true << "write" << saves << false << false;
        QTest::newRow("same, and the stalled save then fails") << false << 0 << true << "write" << saves << true << false;
        QTest::newRow("named, stalled while writing, no one else") << false << 0 << true << "write" << "" << false << true;
        QTest::newRow("named, stalled in its sync, a second save while it is about to rename")
            << false << 0 << true << "sync" << "" << false << true;
        QTest::newRow("unnamed, stalled while writing, a second and a third save meanwhile")
            << false << 0 << false << "write" << saves << false << true;
        QTest::newRow("named, stalled in its rename, a clean-up took its new file, a third save meanwhile")
            << false << 0 << true << "rename" << saves << false << false;
        QTest::newRow("unnamed, stalled in its rename, a clean-up took its new file, a third save meanwhile")
            << false << 0 << false << "rename" << saves << false << false;
        QTest::newRow("unnamed, stalled in its rename, a clean-up took its new file, a third save in its rename")
            << false << 0 << false << "rename" << "saves, third in its rename" << false << false;
        QTest::newRow("named, stalled in its rename, its new file removed meanwhile")
            << false << 0 << true << "rename" << "removed" << false << false;
        QTest::newRow("named, stalled in its rename, no one else") << false << 0 << true << "rename" << "" << false << true;
        QTest::newRow("on a share, stalled while writing, a clean-up took its new file, a third save meanwhile")
            << true << 0 << true << "write" << saves << false << false;
        QTest::newRow("on a share, stalled while writing, no one else") << true << 0 << true << "write" << "" << false
                                                                         << true;
        QTest::newRow("on a share, stalled in its rename, a clean-up took its new file, a third save meanwhile")
            << true << 0 << true << "rename" << saves << false << false;
        QTest::newRow("on a share whose clock runs ahead, stalled in its sync, a second save while it is about "
                      "to rename")
            << true << 15 * 60 << true << "sync" << "" << false << true;
    }
    void nurEigeneNeueDateiUmbenannt()
    {
        QFETCH(bool, freigabe);
        QFETCH(int, versatz);
        QFETCH(bool, benannt);
        QFETCH(QString, wo);
        QFETCH(QString, meanwhile);
        QFETCH(bool, syncFehlt);
        QFETCH(bool, ersteOk);
        QTemporaryDir dir;
        std::optional<Netzfreigabe> netz;
        if (freigabe) {
            netz.emplace(dir.path(), versatz);
            if (!netz->eingehaengt())
                QSKIP(qPrintable(netz->grund()));
        }
        const QString ordner = netz ? netz->pfad() : dir.path();
        const QString p = ordner + QStringLiteral("/ziel.gpf");
        QVERIFY(dateiAnlegen(p, "alt", 0644));
        const QByteArray zweite = muster(5000);
        const QByteArray dritte = muster(7000).toUpper();
        const bool andere = meanwhile.startsWith(u"saves");
        const bool amUmbenennen = wo == u"sync";
        const Schritte schritte(benannt);
        Liegen::anfangen(true);
        Liegen::syncFehlt = syncFehlt;
        Liegen::umbenennenHalten = amUmbenennen;
        Liegen::halt[0].imUmbenennen = wo == u"rename";
        Liegen::halt[1].imUmbenennen = meanwhile.endsWith(u"in its rename");
        SchreibSchrittSetzen(&Liegen::schreiben);
        SperrSchrittSetzen(&Liegen::sperren);
        SyncSchrittSetzen(&Liegen::sync);
        UmbenennSchrittSetzen(&Liegen::umbenennen);
        MerkHost host;
        Editor e(&host);
        geaendertesProjekt(e, p);
        auto eins = std::async(std::launch::async, [&] {
            Liegen::halt[0].faden = std::this_thread::get_id();
            return ProjektSchreiben(e);
        });
        const bool gestockt = Liegen::halt[0].erreicht.try_acquire_for(20s);
        // Its new file has a name while it stalls, but for an unnamed one still being written.
        const bool mitName = benannt || wo != u"write";
        const QStringList wartend = gestockt && mitName ? wartendeDateien(ordner) : QStringList();
        const QString warte = wartend.size() == 1 ? ordner + u'/' + wartend.first() : QString();
        bool zweiteOk = true, dritteOk = true, gehalten = true;
        Schreibfehler zweiterGrund, dritterGrund;
        std::future<bool> drei;
        // Checked once every save is done: the saves use what the test holds.
        const bool datiert = !(gestockt && mitName) || (!warte.isEmpty() && zurueckdatieren(warte, 11, versatz));
        const bool entfernt = meanwhile != u"removed" || (!warte.isEmpty() && QFile::remove(warte));
        if (gestockt && andere) {
            zweiteOk = DateiSchreiben(p, zweite, &zweiterGrund);
            drei = std::async(std::launch::async, [&] {
                Liegen::halt[1].faden = std::this_thread::get_id();
                return DateiSchreiben(p, dritte, &dritterGrund);
            });
            gehalten = Liegen::halt[1].erreicht.try_acquire_for(20s);
        }
        Liegen::halt[0].weiter.release();
        if (amUmbenennen) {
            gehalten = Liegen::amUmbenennen.erreicht.try_acquire_for(20s);
            zweiteOk = gehalten && DateiSchreiben(p, zweite, &zweiterGrund);
            Liegen::amUmbenennen.weiter.release();
        }
        const bool ersterErfolg = binnen(eins);
        Liegen::halt[1].weiter.release();
        if (drei.valid())
            dritteOk = binnen(drei);
        QVERIFY(gestockt && gehalten && entfernt);
        QVERIFY2(datiert, qPrintable(wartend.join(u' ')));
        QCOMPARE(ersterErfolg, ersteOk);
        QVERIFY2(zweiteOk, qPrintable(SchreibGrund(zweiterGrund, true)));
        QVERIFY2(dritteOk, qPrintable(SchreibGrund(dritterGrund, true)));
        if (ersteOk) {
            QCOMPARE(host.meldungen, QStringList());
            if (andere)
                QCOMPARE(bytes(p), dritte);
            else
                QVERIFY(bytes(p).startsWith("[DEFAULT]"));
        } else {
            if (!syncFehlt)
                QCOMPARE(host.meldungen, QStringList{ersetztMeldung(p, false, true)});
            QCOMPARE(host.meldungen.size(), 1);
            QVERIFY(e.ProjektGeaendert);
            QCOMPARE(bytes(p), andere ? dritte : QByteArray("alt"));
        }
        QCOMPARE(inhalt(ordner), QStringList{"ziel.gpf"});
    }

    // A lease holder that gives its lease up when asked lets a write in place go on: the
    // save opens the file again within its bound and writes.
    void leaseAufBitteAufgegeben()
    {
        Ablage a;
        if (!a.anlegen(true, muster(3000)))
            QSKIP("needs root");
        const int leser = ::open(QFile::encodeName(a.datei).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(leser >= 0);
        LeaseAufBitte::nr = leser;
        LeaseAufBitte::gebeten = 0;
        struct sigaction aufBitte {};
        aufBitte.sa_handler = &LeaseAufBitte::gebetenWorden;
        aufBitte.sa_flags = SA_RESTART;
        struct sigaction vorher {};
        QVERIFY(::sigaction(SIGIO, &aufBitte, &vorher) == 0);
        QVERIFY(::fcntl(leser, F_SETLEASE, F_RDLCK) == 0);
        const int ergebnis = a.alsSpeicherer([&] {
            const Schritte schritte(false);
            Schreibfehler grund;
            return DateiSchreiben(a.datei, "neu", &grund) ? 0 : grund.hindernis == Schreibhindernis::Belegt ? 1 : 2;
        });
        ::close(leser);
        ::sigaction(SIGIO, &vorher, nullptr);
        QVERIFY(LeaseAufBitte::gebeten);
        QCOMPARE(ergebnis, 0);
        QCOMPARE(bytes(a.datei), QByteArray("neu"));
        QCOMPARE(inhalt(a.ordner), QStringList{"projekt.gpf"});
    }

    // Where a network file system turns a flock into a record lock of the open file, the
    // save's own flock is one with its record lock: it does not keep its own write in
    // place back, and the record lock holds until the write is done. A reader's flock,
    // which such a file system turns into a read lock, holds the write in place back.
    void flockAlsSatzsperre_data()
    {
        QTest::addColumn<bool>("leser");
        QTest::newRow("the save alone") << false;
        QTest::newRow("beside a reader's flock") << true;
    }
    void flockAlsSatzsperre()
    {
        QFETCH(bool, leser);
        Ablage a;
        if (!a.anlegen(true, muster(3000)))
            QSKIP("needs root");
        const QByteArray vorher = bytes(a.datei);
        const int probe = ::open(QFile::encodeName(a.datei).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(probe >= 0);
        if (leser)
            QCOMPARE(FlockAlsSatzsperre::sperren(probe, LOCK_SH | LOCK_NB), 0);
        Sperrprobe::anfangen(probe);
        const int ergebnis = a.alsSpeicherer([&] {
            const Schritte schritte(false);
            SperrWartezeitSetzen(200);
            DateisperrSchrittSetzen(&FlockAlsSatzsperre::sperren);
            SchreibSchrittSetzen(&Geschaut::schreiben);
            SyncSchrittSetzen(&Geschaut::sync);
            Schreibfehler grund;
            if (!DateiSchreiben(a.datei, muster(20000), &grund))
                return grund.hindernis == Schreibhindernis::Belegt ? 3 : 1;
            return Sperrprobe::immer() ? 0 : 2;
        });
        const short danach = sperrArt(probe);
        ::close(probe);
        if (leser) {
            QCOMPARE(ergebnis, 3);
            QCOMPARE(bytes(a.datei), vorher);
        } else {
            QCOMPARE(ergebnis, 0);
            QCOMPARE(danach, short(F_UNLCK));
            QCOMPARE(bytes(a.datei), muster(20000));
        }
    }

    // Another save's write lock on part of the file is waited for, also where a reader's
    // lock is in the way before it.
    void teilSperreWirdAbgewartet_data()
    {
        QTest::addColumn<bool>("leser");
        QTest::newRow("another save's lock on bytes 10 to 19") << false;
        QTest::newRow("same, and a reader's lock on the first byte") << true;
    }
    void teilSperreWirdAbgewartet()
    {
        QFETCH(bool, leser);
        Ablage a;
        QVERIFY(a.anlegen(false, muster(100)));
        const QByteArray pfad = QFile::encodeName(a.datei);
        const int lesend = ::open(pfad.constData(), O_RDONLY | O_CLOEXEC);
        const int schreibend = ::open(pfad.constData(), O_RDWR | O_CLOEXEC);
        QVERIFY(lesend >= 0 && schreibend >= 0);
        QVERIFY(!leser || teilSperren(lesend, F_RDLCK, 0, 0));
        QVERIFY(teilSperren(schreibend, F_WRLCK, 10, 19));
        const Schritte schritte(false);
        SperrWartezeitSetzen(200);
        Schreibfehler grund;
        const bool ok = DateiSchreiben(a.datei, "neu", &grund);
        ::close(lesend);
        ::close(schreibend);
        QVERIFY(!ok);
        QCOMPARE(grund.hindernis, Schreibhindernis::Gesperrt);
        QCOMPARE(bytes(a.datei), muster(100));
    }

    // A lock call that says the file is taken while the query after it says it is free
    // (a lock given up and taken again between the two, each time) still ends the wait at
    // its bound.
    void freiGemeldetEndetAuch()
    {
        Ablage a;
        QVERIFY(a.anlegen(false, "alt"));
        const Schritte schritte(false);
        SperrWartezeitSetzen(200);
        ImmerBesetzt::aufhoeren = false;
        SperrSchrittSetzen(&ImmerBesetzt::sperren);
        Schreibfehler grund;
        auto speichern = std::async(std::launch::async, [&] { return DateiSchreiben(a.datei, "neu", &grund); });
        const bool beendet = speichern.wait_for(20s) == std::future_status::ready;
        ImmerBesetzt::aufhoeren = true; // lets a save go on that would wait for good
        const bool ok = binnen(speichern);
        QVERIFY2(beendet, "the save waited without a bound");
        QVERIFY(!ok);
        QCOMPARE(grund.hindernis, Schreibhindernis::Gesperrt);
        QCOMPARE(bytes(a.datei), QByteArray("alt"));
    }

    // Where the open for the lock is refused, a save in place, which needs the open file,
    // is refused with the system's reason; a lease another program holds is waited for
    // and then refused with what helps.
    void ortOhneOeffnen_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("program running") << ETXTBSY;
        QTest::newRow("access denied") << EACCES;
        QTest::newRow("not permitted") << EPERM;
        QTest::newRow("lease of another program") << EAGAIN;
    }
    void ortOhneOeffnen()
    {
        QFETCH(int, code);
        Ablage a;
        if (!a.anlegen(true, "alt"))
            QSKIP("needs root");
        const int ergebnis = a.alsSpeicherer([&] {
            const Schritte schritte(false);
            SperrWartezeitSetzen(200);
            OhneSperren::code = code;
            OeffnenSchrittSetzen(&OhneSperren::oeffnen);
            Schreibfehler grund;
            if (DateiSchreiben(a.datei, "neu", &grund))
                return 1;
            if (code == EAGAIN)
                return grund.hindernis == Schreibhindernis::Belegt ? 0 : 2;
            return grund.hindernis == Schreibhindernis::Keines && grund.code == code ? 0 : 3;
        });
        QCOMPARE(ergebnis, 0);
        QCOMPARE(bytes(a.datei), QByteArray("alt"));
    }

    // The user's own file that only they may write (0200): not opened for the lock, which
    // needs reading too, for a user other than root, whom the system lets open anything.
    // A new file still takes its place, with its rights.
    void eigeneNurSchreibbareDatei()
    {
        QTemporaryDir dir;
        QVERIFY(durchgaengig(dir));
        const QString ordner = dir.filePath(QStringLiteral("eigen"));
        const QString p = ordner + QStringLiteral("/projekt.gpf");
        QVERIFY(QDir().mkdir(ordner) && dateiAnlegen(p, "alt", 0200));
        const uid_t u = andererBenutzer();
        if (::chown(QFile::encodeName(ordner).constData(), u, u) != 0
            || ::chown(QFile::encodeName(p).constData(), u, u) != 0)
            QSKIP("needs root");
        const int ergebnis = alsAndererBenutzer([&] {
            const Schritte schritte(false);
            Schreibfehler grund;
            return DateiSchreiben(p, "neu", &grund) ? 0 : 1;
        });
        QCOMPARE(ergebnis, 0);
        QCOMPARE(bytes(p), QByteArray("neu"));
        QCOMPARE(rechte(p), mode_t(0200));
        QCOMPARE(statVon(p).st_uid, u);
    }

    // The place of the opened project is its folder's device and number: another file
    // system mounted over the folder, whose root folder has the same number, is another
    // place. Nothing is written there, nor into the file under it.
    void ortMitGeraet()
    {
        QTemporaryDir dir;
        const QString wurzel = dir.filePath(QStringLiteral("platte"));
        const Kleinplatte unten(wurzel, "1m");
        if (!unten.eingehaengt())
            QSKIP("needs root to mount a file system");
        const QString p = wurzel + QStringLiteral("/projekt.gpf");
        QVERIFY(QFile::copy(fixture("projekt_vollstaendig.gpf"), p));
        const QByteArray vorher = bytes(p);
        MerkHost host;
        Editor e(&host);
        QVERIFY(ProjektLaden(e, p));
        const struct stat untenStand = statVon(wurzel);
        {
            const Kleinplatte oben(wurzel, "1m");
            QVERIFY(oben.eingehaengt());
            const struct stat obenStand = statVon(wurzel);
            QVERIFY(obenStand.st_dev != untenStand.st_dev);
            if (obenStand.st_ino != untenStand.st_ino)
                QSKIP("this system gives the root folders of two such file systems different numbers");
            QVERIFY(dateiAnlegen(p, "anderes", 0600));
            geaendertesProjekt(e, p);
            QVERIFY(!ProjektSchreiben(e));
            QCOMPARE(host.meldungen, QStringList{abgelehntMeldung(p, false, true, Schreibhindernis::AndererOrt)});
            QVERIFY(e.ProjektGeaendert);
            QCOMPARE(bytes(p), QByteArray("anderes"));
            QCOMPARE(inhalt(wurzel), QStringList{"projekt.gpf"});
        }
        QCOMPARE(bytes(p), vorher);
    }
};

QTEST_GUILESS_MAIN(TestSperre)
#include "test_sperre.moc"
