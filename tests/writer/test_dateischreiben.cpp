// Writing a file whole or not at all: a write that fails part-way or is killed leaves the
// old file and no stray file behind; no one else can read the new file; names that are
// no regular file are refused.
#include "document/editor.h"
#include "document/projektdatei.h"
#include "document/zielname.h"
#include "writer/dateischreiben.h"

#include "ersetzt.h"
#include "schreibhilfe.h"
#include "sonderdateien.h"
#include "testhilfe.h"
#include "volleplatte.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <optional>
#include <vector>

using namespace orv;
using namespace orvtest;

namespace {

// What the writer's steps saw of the new file.
struct Beobachtet {
    static inline bool erstesSchreiben = true;
    static inline mode_t beimSchreiben = 0;         // permissions at the first write
    static inline struct stat beimUmbenennen {};    // the file as it takes the target's place

    static void setzen()
    {
        erstesSchreiben = true;
        beimSchreiben = 07777;
        beimUmbenennen = {};
        SchreibSchrittSetzen(&schreiben);
        UmbenennSchrittSetzen(&umbenennen);
    }
    static qint64 schreiben(int nr, const char *daten, qint64 laenge)
    {
        if (erstesSchreiben) {
            erstesSchreiben = false;
            struct stat s {};
            ::fstat(nr, &s);
            beimSchreiben = s.st_mode & 07777;
        }
        return ::write(nr, daten, size_t(laenge));
    }
    static int umbenennen(int ordner, const char *von, const char *nach)
    {
        ::fstatat(ordner, von, &beimUmbenennen, AT_SYMLINK_NOFOLLOW);
        return ::renameat(ordner, von, ordner, nach);
    }
};

// The faults of a failing disk, one at a time; each gives a reason of its own.
enum class Fehler { Schreiben, Kurz, Sync, Schliessen, Umbenennen };

struct Fehlerschritte {
    static inline qint64 geschrieben = 0;
    // Takes the first bytes, then the disk is full.
    static qint64 schreiben(int nr, const char *daten, qint64 laenge)
    {
        if (geschrieben > 0) {
            errno = ENOSPC;
            return -1;
        }
        const qint64 n = ::write(nr, daten, size_t(qMin<qint64>(laenge, 100)));
        geschrieben += qMax<qint64>(n, 0);
        return n;
    }
    // Says it took everything but keeps only half (a file system that loses data).
    static qint64 kurz(int nr, const char *daten, qint64 laenge)
    {
        if (::write(nr, daten, size_t(laenge / 2)) < 0)
            return -1;
        return laenge;
    }
    static int sync(int)
    {
        errno = EDQUOT;
        return -1;
    }
    // As on network file systems, the error comes with the close; the file is closed
    // all the same.
    static int schliessen(int nr)
    {
        ::close(nr);
        errno = ESTALE;
        return -1;
    }
    static int umbenennen(int, const char *, const char *)
    {
        errno = EBUSY;
        return -1;
    }
    // Plants the fault; returns the error it gives.
    static int setzen(Fehler f)
    {
        geschrieben = 0;
        switch (f) {
        case Fehler::Schreiben: SchreibSchrittSetzen(&schreiben); return ENOSPC;
        case Fehler::Kurz: SchreibSchrittSetzen(&kurz); return EIO;
        case Fehler::Sync: SyncSchrittSetzen(&sync); return EDQUOT;
        case Fehler::Schliessen: SchliessSchrittSetzen(&schliessen); return ESTALE;
        case Fehler::Umbenennen: UmbenennSchrittSetzen(&umbenennen); return EBUSY;
        }
        return 0;
    }
};

// Steps that kill the program where they stand, as a crash or kill -9 does.
enum class Absturz { Schreiben, Sync, Schliessen, Umbenennen };

struct Absturzschritte {
    static qint64 schreiben(int nr, const char *daten, qint64 laenge)
    {
        if (::write(nr, daten, size_t(laenge / 2)) >= 0)
            ::raise(SIGKILL);
        return -1;
    }
    static int anhalten(int)
    {
        ::raise(SIGKILL);
        return -1;
    }
    static int umbenennen(int, const char *, const char *)
    {
        ::raise(SIGKILL);
        return -1;
    }
    static void setzen(Absturz a)
    {
        switch (a) {
        case Absturz::Schreiben: SchreibSchrittSetzen(&schreiben); break;
        case Absturz::Sync: SyncSchrittSetzen(&anhalten); break;
        case Absturz::Schliessen: SchliessSchrittSetzen(&anhalten); break;
        case Absturz::Umbenennen: UmbenennSchrittSetzen(&umbenennen); break;
        }
    }
};

// Writes in a child process that is killed at that step; true when it was.
bool abgebrochenSchreiben(const QString &pfad, const QByteArray &bytes, Absturz wo, bool benannt)
{
    const pid_t kind = ::fork();
    if (kind == 0) {
        Schritte schritte(benannt);
        Absturzschritte::setzen(wo);
        DateiSchreiben(pfad, bytes);
        ::_exit(1);
    }
    int status = 0;
    return kind > 0 && ::waitpid(kind, &status, 0) == kind && WIFSIGNALED(status)
        && WTERMSIG(status) == SIGKILL;
}

// Replaces the file at pfad by a new one of those bytes and that mode, as another user
// does in a folder all may write to (as root: as that user; else as the user). The file
// that stood there stays open meanwhile, so the new one cannot get its number.
bool dateiTauschen(const QString &pfad, const QByteArray &inhalt, mode_t modus)
{
    const QByteArray ziel = QFile::encodeName(pfad);
    const QByteArray neu = ziel + ".tausch";
    const auto tauschen = [&] {
        const int nr = ::open(neu.constData(), O_WRONLY | O_CREAT | O_EXCL, modus);
        const bool ok = nr >= 0 && ::write(nr, inhalt.constData(), size_t(inhalt.size())) == inhalt.size()
            && ::fchmod(nr, modus) == 0 && ::close(nr) == 0 && ::rename(neu.constData(), ziel.constData()) == 0;
        return ok ? 1 : 0;
    };
    const int alt = ::open(ziel.constData(), O_RDONLY | O_CLOEXEC);
    const int anders = alsAndererBenutzer(tauschen);
    const bool ok = anders >= 0 ? anders == 1 : tauschen() == 1;
    if (alt >= 0)
        ::close(alt);
    return ok;
}

// Removes the file at pfad and makes a new one of those bytes and that mode under its
// name, again and again, until the new one gets the removed file's number, as a file
// system hands a freed number out again: as root as the other user (in a folder both may
// write to), else as the user (as another program of theirs). 1 when the number came
// back, 0 when it did not in a thousand tries, -1 on an error.
int nummerWiederverwenden(const QString &pfad, const QByteArray &inhalt, mode_t modus, bool alsAnderer)
{
    const QByteArray name = QFile::encodeName(pfad);
    // Files that got another number are kept aside meanwhile, so the next one gets
    // another free number again (ext4 hands out the lowest free one of a group).
    const auto tauschen = [&] {
        struct stat alt {};
        if (::stat(name.constData(), &alt) != 0 || ::unlink(name.constData()) != 0)
            return 3;
        std::vector<QByteArray> beiseite;
        int ergebnis = 0;
        for (int versuch = 0; versuch < 1000 && ergebnis == 0; ++versuch) {
            const QByteArray neu = name + ".neu" + QByteArray::number(versuch);
            const int nr = ::open(neu.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, modus);
            if (nr < 0) {
                ergebnis = 3;
                break;
            }
            beiseite.push_back(neu);
            struct stat s {};
            const bool ok = ::write(nr, inhalt.constData(), size_t(inhalt.size())) == inhalt.size()
                && ::fchmod(nr, modus) == 0 && ::fstat(nr, &s) == 0;
            if (::close(nr) != 0 || !ok)
                ergebnis = 3;
            else if (s.st_ino == alt.st_ino)
                ergebnis = ::rename(neu.constData(), name.constData()) == 0 ? 1 : 3;
        }
        for (const QByteArray &b : beiseite)
            ::unlink(b.constData());
        return ergebnis;
    };
    const int anders = alsAnderer ? alsAndererBenutzer(tauschen) : -1;
    const int ergebnis = anders >= 0 ? anders : tauschen();
    return ergebnis == 3 ? -1 : ergebnis;
}

// An ext4 file system made with 128-byte inodes, which keep no birth time, in a file
// of the test's folder, mounted at a folder beside it for as long as the object lives.
// Needs root, mkfs.ext4 and a loop device.
class KleineInodes {
public:
    explicit KleineInodes(const QTemporaryDir &dir)
        : m_abbild(dir.filePath(QStringLiteral("ext4.img"))), m_wurzel(dir.filePath(QStringLiteral("mnt")))
    {
        QFile f(m_abbild);
        if (::geteuid() != 0 || !f.open(QIODevice::WriteOnly) || !f.resize(8 << 20) || !QDir().mkdir(m_wurzel))
            return;
        f.close();
        QProcess mkfs;
        mkfs.start(QStringLiteral("mkfs.ext4"), {QStringLiteral("-q"), QStringLiteral("-F"), QStringLiteral("-I"),
                                                 QStringLiteral("128"), m_abbild});
        if (!mkfs.waitForFinished() || mkfs.exitStatus() != QProcess::NormalExit || mkfs.exitCode() != 0)
            return;
        QProcess mount;
        mount.start(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("loop"), m_abbild, m_wurzel});
        m_eingehaengt = mount.waitForFinished() && mount.exitStatus() == QProcess::NormalExit
            && mount.exitCode() == 0;
    }
    ~KleineInodes()
    {
        const QByteArray wurzel = QFile::encodeName(m_wurzel);
        if (m_eingehaengt && ::umount2(wurzel.constData(), 0) != 0)
            ::umount2(wurzel.constData(), MNT_DETACH);
        QFile::remove(m_abbild);
    }
    KleineInodes(const KleineInodes &) = delete;
    KleineInodes &operator=(const KleineInodes &) = delete;

    bool eingehaengt() const { return m_eingehaengt; }
    QString wurzel() const { return m_wurzel; }

private:
    QString m_abbild;
    QString m_wurzel;
    bool m_eingehaengt = false;
};

// Whether the file system tells when the file was made.
bool entstehungBekannt(const QString &pfad)
{
    struct statx x {};
    return ::statx(AT_FDCWD, QFile::encodeName(pfad).constData(), 0, STATX_BTIME, &x) == 0
        && (x.stx_mask & STATX_BTIME);
}

// Whether the file system gives a handle by which it names the file.
bool kennungBekannt(const QString &pfad)
{
    alignas(file_handle) unsigned char puffer[sizeof(file_handle) + MAX_HANDLE_SZ] = {};
    auto *griff = reinterpret_cast<file_handle *>(puffer);
    griff->handle_bytes = MAX_HANDLE_SZ;
    int einhaengung = 0;
    return ::name_to_handle_at(AT_FDCWD, QFile::encodeName(pfad).constData(), griff, &einhaengung, 0) == 0
        && griff->handle_bytes > 0;
}

// Fails setting attributes whose names begin with one prefix, with "not permitted" or
// the code given (some security modules refuse with "access denied").
struct AttributFehler {
    static inline QByteArray praefix;
    static inline int code = EPERM;
    static int setzen(int nr, const char *name, const void *wert, size_t laenge)
    {
        if (QByteArray(name).startsWith(praefix)) {
            errno = code;
            return -1;
        }
        return ::fsetxattr(nr, name, wert, laenge, 0);
    }
};

} // namespace

class TestDateiSchreiben : public QObject {
    Q_OBJECT
private slots:
    // Sizes below and above the 16 KiB that buffered writers keep before they write.
    void vollePlatteLaesstAlteDatei_data()
    {
        QTest::addColumn<int>("groesse");
        QTest::addColumn<int>("frei");
        QTest::addColumn<bool>("vorhanden");
        QTest::newRow("12 KB, 8 KiB free") << 12000 << 8192 << true;
        QTest::newRow("12 KB, nothing free") << 12000 << 0 << true;
        QTest::newRow("40 KB, 20 KB free") << 40000 << 20000 << true;
        QTest::newRow("40 KB, one byte short") << 40000 << 39999 << true;
        QTest::newRow("new file, 12 KB, 8 KiB free") << 12000 << 8192 << false;
        QTest::newRow("new file, 40 KB, 20 KB free") << 40000 << 20000 << false;
    }
    void vollePlatteLaesstAlteDatei()
    {
        QFETCH(int, groesse);
        QFETCH(int, frei);
        QFETCH(bool, vorhanden);
        QTemporaryDir dir;
        const QString p = dir.filePath(QStringLiteral("x.gpf"));
        const QByteArray alt("[DEFAULT]\r\nold=1\r\n");
        if (vorhanden)
            QVERIFY(DateiSchreiben(p, alt));
        Schreibfehler fehler;
        {
            VollePlatte platte(frei);
            QVERIFY(!DateiSchreiben(p, muster(groesse), &fehler));
        }
        QVERIFY(fehler.code != 0);
        QCOMPARE(inhalt(dir.path()), vorhanden ? QStringList{"x.gpf"} : QStringList());
        if (vorhanden)
            QCOMPARE(bytes(p), alt);
        // With room again the same write goes through.
        QVERIFY(DateiSchreiben(p, muster(groesse), &fehler));
        QCOMPARE(bytes(p), muster(groesse));
        QCOMPARE(inhalt(dir.path()), QStringList{"x.gpf"});
    }

    void rechteUndVerweise()
    {
        QTemporaryDir dir;
        const QString p = dir.filePath(QStringLiteral("a.ini"));
        QVERIFY(DateiSchreiben(p, "1"));
        const mode_t maske = ::umask(0);
        ::umask(maske);
        QCOMPARE(rechte(p), mode_t(0666 & ~maske));

        QVERIFY(::chmod(QFile::encodeName(p).constData(), 0640) == 0);
        QVERIFY(DateiSchreiben(p, "22"));
        QCOMPARE(rechte(p), mode_t(0640));
        QCOMPARE(bytes(p), QByteArray("22"));

        // A link stays a link; its target gets the bytes.
        const QString verweis = dir.filePath(QStringLiteral("verweis.ini"));
        QVERIFY(QFile::link(p, verweis));
        QVERIFY(DateiSchreiben(verweis, "333"));
        QVERIFY(QFileInfo(verweis).isSymLink());
        QCOMPARE(bytes(p), QByteArray("333"));
    }

    void nichtSchreibbar()
    {
        QTemporaryDir dir;
        Schreibfehler fehler;
        QVERIFY(!DateiSchreiben(dir.filePath(QStringLiteral("fehlt/x.ini")), "1", &fehler));
        QVERIFY(fehler.code != 0);
        QVERIFY(!DateiSchreiben(dir.path(), "1", &fehler)); // a folder
        QVERIFY(QFileInfo(dir.path()).isDir());
        QVERIFY(!DateiSchreiben(QString(), "1"));
        QCOMPARE(inhalt(dir.path()), QStringList());
    }

    // No one but the owner can open the new file while it is written, whatever mode the
    // target has; before it takes the target's place it has its final mode.
    void nurDerBesitzerKannMitlesen_data()
    {
        QTest::addColumn<bool>("benannt");
        QTest::addColumn<int>("modus"); // -1: a new file
        beideArten("private target", [](QTestData &z) { z << 0600; });
        beideArten("group-readable target", [](QTestData &z) { z << 0640; });
        beideArten("new file", [](QTestData &z) { z << -1; });
    }
    void nurDerBesitzerKannMitlesen()
    {
        QFETCH(bool, benannt);
        QFETCH(int, modus);
        QTemporaryDir dir;
        const QString p = dir.filePath(QStringLiteral("privat.gpf"));
        if (modus >= 0)
            QVERIFY(dateiAnlegen(p, "alt", mode_t(modus)));
        const mode_t erwartet = modus >= 0 ? mode_t(modus) : 0644;
        const mode_t maske = ::umask(022);
        bool ok = false;
        {
            Schritte schritte(benannt);
            Beobachtet::setzen();
            ok = DateiSchreiben(p, muster(50000));
        }
        ::umask(maske);
        QVERIFY(ok);
        QCOMPARE(Beobachtet::beimSchreiben & 077, mode_t(0));
        QCOMPARE(mode_t(Beobachtet::beimUmbenennen.st_mode & 07777), erwartet);
        QCOMPARE(rechte(p), erwartet);
        QCOMPARE(bytes(p), muster(50000));
        QCOMPARE(inhalt(dir.path()), QStringList{"privat.gpf"});
    }

    // A file of another owner, or of another group, keeps them (as root: any owner;
    // else a group of the user's own), before it takes the target's place.
    void besitzerUndGruppeBleiben_data()
    {
        QTest::addColumn<bool>("benannt");
        QTest::addColumn<int>("modus");
        beideArten("another owner's file", [](QTestData &z) { z << 0664; });
        // A new owner clears set-id bits: the owner is given before the mode.
        beideArten("another owner's file with set-id bits", [](QTestData &z) { z << 06775; });
    }
    void besitzerUndGruppeBleiben()
    {
        QFETCH(bool, benannt);
        QFETCH(int, modus);
        QTemporaryDir dir;
        const QString p = dir.filePath(QStringLiteral("geteilt.gpf"));
        QVERIFY(dateiAnlegen(p, "alt", 0664));
        uid_t besitzer = ::geteuid();
        gid_t gruppe = andererBenutzer();
        if (::geteuid() == 0) {
            besitzer = andererBenutzer();
        } else {
            gid_t gruppen[256];
            const int n = ::getgroups(256, gruppen);
            gruppe = ::getegid();
            for (int i = 0; i < n && gruppe == ::getegid(); ++i)
                gruppe = gruppen[i];
            if (gruppe == ::getegid())
                QSKIP("needs root or a second group");
        }
        const QByteArray name = QFile::encodeName(p);
        QVERIFY(::chown(name.constData(), besitzer, gruppe) == 0);
        QVERIFY(::chmod(name.constData(), mode_t(modus)) == 0);
        {
            Schritte schritte(benannt);
            Beobachtet::setzen();
            QVERIFY(DateiSchreiben(p, "neu"));
        }
        const struct stat s = statVon(p);
        QCOMPARE(s.st_uid, besitzer);
        QCOMPARE(s.st_gid, gruppe);
        QCOMPARE(mode_t(s.st_mode & 07777), mode_t(modus));
        QCOMPARE(mode_t(Beobachtet::beimUmbenennen.st_mode & 07777), mode_t(modus));
        QCOMPARE(Beobachtet::beimUmbenennen.st_uid, besitzer);
        QCOMPARE(Beobachtet::beimUmbenennen.st_gid, gruppe);
        QCOMPARE(bytes(p), QByteArray("neu"));
        QCOMPARE(inhalt(dir.path()), QStringList{"geteilt.gpf"});
    }

    // A name that stands for a pipe, socket, folder or device, directly or through a
    // link, is neither opened nor replaced: the writer refuses it, Save says why, Open
    // does not read it. Nothing waits (Wecker ends a test that would).
    void keineGewoehnlicheDatei_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<bool>("verweis");
        for (const char *art : {"pipe", "socket", "folder", "device"})
            for (const bool verweis : {false, true})
                QTest::addRow("%s%s", verweis ? "link to " : "", art) << QString::fromLatin1(art) << verweis;
    }
    void keineGewoehnlicheDatei()
    {
        QFETCH(QString, art);
        QFETCH(bool, verweis);
        const Wecker wecker;
        QTemporaryDir dir;
        const QString knoten = dir.filePath(QStringLiteral("knoten.gpf"));
        if (!knotenAnlegen(art, knoten))
            QSKIP("this user may not make such a node (a device needs root)");
        const QString p = verweis ? dir.filePath(QStringLiteral("verweis.gpf")) : knoten;
        if (verweis)
            QVERIFY(QFile::link(knoten, p));
        const mode_t vorher = knotenArt(knoten);
        const QStringList liste = inhalt(dir.path());
        QVERIFY(ZielartPruefen(p) == Zielart::KeineDatei);
        Schreibfehler fehler;
        QVERIFY(!DateiSchreiben(p, "neu", &fehler));
        QVERIFY(fehler.code != 0);

        MerkHost host;
        Editor e(&host);
        geaendertesProjekt(e, p);
        QVERIFY(!ProjektSchreiben(e));
        QCOMPARE(host.meldungen,
                 QStringList{QStringLiteral("The file ") + p
                             + QStringLiteral(" could not be saved.\nIt is not a regular file but a "
                                              "folder, a device, a pipe or a socket.")});
        QVERIFY(e.ProjektGeaendert);
        // Nor is it read when it is opened.
        MerkHost host2;
        Editor geladen(&host2);
        geladen.ProgLanguage = QStringLiteral("en");
        QVERIFY(!ProjektLaden(geladen, p));
        QCOMPARE(host2.meldungen, QStringList{QStringLiteral("The file ") + p
                                              + QStringLiteral(" could not be read.\nIt is not a regular file but "
                                                               "a folder, a device, a pipe or a socket.")});
        QCOMPARE(knotenArt(knoten), vorher);
        QCOMPARE(knotenArt(p), verweis ? mode_t(S_IFLNK) : vorher);
        QCOMPARE(inhalt(dir.path()), liste);
    }

    // A name that the file system just accepts saves: the new file's name does not grow
    // with the target's.
    void langeNamen_data()
    {
        QTest::addColumn<bool>("benannt");
        QTest::addColumn<QString>("name");
        beideArten("249 bytes", [](QTestData &z) { z << QString(245, u'a') + QStringLiteral(".gpf"); });
        beideArten("255 bytes", [](QTestData &z) { z << QString(251, u'b') + QStringLiteral(".gpf"); });
        beideArten("255 bytes with umlauts",
                   [](QTestData &z) { z << QString(125, u'ä') + QStringLiteral("c.gpf"); });
    }
    void langeNamen()
    {
        QFETCH(bool, benannt);
        QFETCH(QString, name);
        QCOMPARE(QFile::encodeName(name).size() >= 249, true);
        QTemporaryDir dir;
        const QString p = dir.filePath(name);
        const Schritte schritte(benannt);
        Schreibfehler fehler;
        QVERIFY2(DateiSchreiben(p, "1", &fehler), qPrintable(SchreibGrund(fehler, true)));
        QVERIFY2(DateiSchreiben(p, "22", &fehler), qPrintable(SchreibGrund(fehler, true)));
        QCOMPARE(bytes(p), QByteArray("22"));
        MerkHost host;
        Editor e(&host);
        geaendertesProjekt(e, p);
        QVERIFY(ProjektSchreiben(e));
        QCOMPARE(host.meldungen, QStringList());
        QVERIFY(!e.ProjektGeaendert);
        QCOMPARE(inhalt(dir.path()), QStringList{name});
    }

    // Killed at any step of a save, the target stays whole, and after the next save of
    // the same file nothing but that file is left in the folder.
    void absturzHinterlaesstNichts_data()
    {
        QTest::addColumn<bool>("benannt");
        QTest::addColumn<int>("wo");
        beideArten("killed while writing", [](QTestData &z) { z << int(Absturz::Schreiben); });
        beideArten("killed at the sync", [](QTestData &z) { z << int(Absturz::Sync); });
        beideArten("killed at the close", [](QTestData &z) { z << int(Absturz::Schliessen); });
        beideArten("killed at the rename", [](QTestData &z) { z << int(Absturz::Umbenennen); });
    }
    void absturzHinterlaesstNichts()
    {
        QFETCH(bool, benannt);
        QFETCH(int, wo);
        QTemporaryDir dir;
        const QString p = dir.filePath(QStringLiteral("x.gpf"));
        QVERIFY(DateiSchreiben(p, "alt"));
        QVERIFY(abgebrochenSchreiben(p, muster(40000), Absturz(wo), benannt));
        QCOMPARE(bytes(p), QByteArray("alt"));
        // An unnamed file leaves nothing until it is given a name after the sync.
        if (!benannt && (Absturz(wo) == Absturz::Schreiben || Absturz(wo) == Absturz::Sync))
            QCOMPARE(inhalt(dir.path()), QStringList{"x.gpf"});
        QVERIFY(inhalt(dir.path()).size() <= 2);
        {
            const Schritte schritte(benannt);
            QVERIFY(DateiSchreiben(p, "neu"));
        }
        QCOMPARE(inhalt(dir.path()), QStringList{"x.gpf"});
        QCOMPARE(bytes(p), QByteArray("neu"));
    }

    // What stands under the writer's own name but is not a file it made is left alone:
    // no link there is followed, nothing there opened, removed or changed, also for
    // root. The write waits under a fresh name instead, and what a crash leaves under
    // such a name is removed by the next save.
    void fremdesUnterEigenemNamenBleibt_data()
    {
        QTest::addColumn<QString>("art");
        QTest::newRow("link to another file") << "link";
        QTest::newRow("folder") << "folder";
        QTest::newRow("pipe") << "pipe";
        QTest::newRow("another user's file") << "foreign";
    }
    void fremdesUnterEigenemNamenBleibt()
    {
        QFETCH(QString, art);
        const Wecker wecker;
        QTemporaryDir dir;
        const QString p = dir.filePath(QStringLiteral("x.gpf"));
        QVERIFY(DateiSchreiben(p, "alt"));
        // The writer's own name for this file, as a crash while writing leaves it.
        QVERIFY(abgebrochenSchreiben(p, "neu", Absturz::Schreiben, true));
        QStringList liste = inhalt(dir.path());
        liste.removeOne(QStringLiteral("x.gpf"));
        QCOMPARE(liste.size(), 1);
        const QString eigen = dir.filePath(liste[0]);
        QVERIFY(QFile::remove(eigen));
        const QString opfer = dir.filePath(QStringLiteral("opfer.txt"));
        QVERIFY(dateiAnlegen(opfer, "opfer"));
        mode_t artErwartet = S_IFREG;
        if (art == u"link") {
            QVERIFY(QFile::link(opfer, eigen));
            artErwartet = S_IFLNK;
        } else if (art == u"folder") {
            QVERIFY(QDir().mkdir(eigen));
            artErwartet = S_IFDIR;
        } else if (art == u"pipe") {
            QVERIFY(knotenAnlegen(art, eigen));
            artErwartet = S_IFIFO;
        } else {
            QVERIFY(dateiAnlegen(eigen, "fremd"));
            if (::chown(QFile::encodeName(eigen).constData(), andererBenutzer(), andererBenutzer()) != 0)
                QSKIP("needs root");
        }
        const QStringList bleibt = inhalt(dir.path());
        QCOMPARE(bleibt.size(), 3);
        for (const bool benannt : {false, true}) {
            const Schritte schritte(benannt);
            Schreibfehler fehler;
            QVERIFY2(DateiSchreiben(p, benannt ? "benannt" : "unbenannt", &fehler),
                     qPrintable(SchreibGrund(fehler, true)));
            QCOMPARE(bytes(p), QByteArray(benannt ? "benannt" : "unbenannt"));
            QCOMPARE(inhalt(dir.path()), bleibt);
        }
        // Killed while it waits under a fresh name; the next save removes what is left.
        QVERIFY(abgebrochenSchreiben(p, "abgebrochen", Absturz::Schreiben, true));
        QCOMPARE(inhalt(dir.path()).size(), 4);
        QVERIFY(DateiSchreiben(p, "zuletzt"));
        QCOMPARE(inhalt(dir.path()), bleibt);
        QCOMPARE(bytes(p), QByteArray("zuletzt"));
        QCOMPARE(bytes(opfer), QByteArray("opfer"));
        QCOMPARE(knotenArt(eigen), artErwartet);
        if (art == u"foreign")
            QCOMPARE(bytes(eigen), QByteArray("fremd"));
        if (art == u"link")
            QCOMPARE(QFile::symLinkTarget(eigen), opfer);
    }

    // A failing disk at any step of a save: the old file stays byte for byte, no file is
    // left beside it, the document stays modified and the message gives the reason.
    void fehlerLassenAltesProjekt_data()
    {
        QTest::addColumn<bool>("benannt");
        QTest::addColumn<int>("fehler");
        beideArten("failed write", [](QTestData &z) { z << int(Fehler::Schreiben); });
        beideArten("short write", [](QTestData &z) { z << int(Fehler::Kurz); });
        beideArten("failed sync", [](QTestData &z) { z << int(Fehler::Sync); });
        beideArten("failed close", [](QTestData &z) { z << int(Fehler::Schliessen); });
        beideArten("failed rename", [](QTestData &z) { z << int(Fehler::Umbenennen); });
    }
    void fehlerLassenAltesProjekt()
    {
        QFETCH(bool, benannt);
        QFETCH(int, fehler);
        QTemporaryDir dir;
        const QString p = dir.filePath(QStringLiteral("projekt.gpf"));
        QVERIFY(QFile::copy(fixture("projekt_vollstaendig.gpf"), p));
        QFile::setPermissions(p, QFile::ReadOwner | QFile::WriteOwner);
        const QByteArray vorher = bytes(p);
        MerkHost host;
        Editor e(&host);
        QVERIFY(ProjektLaden(e, p));
        geaendertesProjekt(e, p);
        int code = 0;
        {
            const Schritte schritte(benannt);
            code = Fehlerschritte::setzen(Fehler(fehler));
            QVERIFY(!ProjektSchreiben(e));
        }
        QCOMPARE(bytes(p), vorher);
        QCOMPARE(inhalt(dir.path()), QStringList{"projekt.gpf"});
        QVERIFY(e.ProjektGeaendert);
        QCOMPARE(host.meldungen, QStringList{QStringLiteral("The file ") + p
                                             + QStringLiteral(" could not be saved.\n")
                                             + qt_error_string(code)});
        // The disk works again: the next save goes through.
        QVERIFY(ProjektSchreiben(e));
        QVERIFY(!e.ProjektGeaendert);
        QCOMPARE(inhalt(dir.path()), QStringList{"projekt.gpf"});
    }

    // In a folder where everyone may write and only owners may remove (as /tmp), a link
    // that another user owns is not followed, unless that user owns the folder; a save
    // through it is refused with the reason. Links of another user need root.
    void geteilterOrdner_data()
    {
        QTest::addColumn<int>("ordnerModus");
        QTest::addColumn<bool>("fremderOrdner");  // the folder is the other user's
        QTest::addColumn<bool>("fremderVerweis"); // the links are the other user's
        QTest::addColumn<bool>("abgelehnt");
        QTest::newRow("another user's link in a shared folder") << 01777 << false << true << true;
        QTest::newRow("own link in a shared folder") << 01777 << false << false << false;
        QTest::newRow("link of the folder's owner") << 01777 << true << true << false;
        QTest::newRow("folder not sticky") << 0777 << false << true << false;
        QTest::newRow("folder not writable by all") << 01775 << false << true << false;
    }
    void geteilterOrdner()
    {
        QFETCH(int, ordnerModus);
        QFETCH(bool, fremderOrdner);
        QFETCH(bool, fremderVerweis);
        QFETCH(bool, abgelehnt);
        QTemporaryDir dir;
        const QString geteilt = dir.filePath(QStringLiteral("geteilt"));
        const QString aussen = dir.filePath(QStringLiteral("aussen"));
        QVERIFY(QDir().mkdir(geteilt));
        QVERIFY(QDir().mkdir(aussen));
        const QString ziel = aussen + QStringLiteral("/ziel.gpf");
        QVERIFY(dateiAnlegen(ziel, "alt"));
        // One link to a file, one to a name that does not exist yet.
        const QString verweis = geteilt + QStringLiteral("/verweis.gpf");
        const QString verweisNeu = geteilt + QStringLiteral("/neu.gpf");
        const QString zielNeu = aussen + QStringLiteral("/neu.gpf");
        QVERIFY(QFile::link(ziel, verweis));
        QVERIFY(QFile::link(zielNeu, verweisNeu));
        for (const QString &v : {verweis, verweisNeu})
            if (fremderVerweis
                && ::lchown(QFile::encodeName(v).constData(), andererBenutzer(), andererBenutzer()) != 0)
                QSKIP("needs root");
        if (fremderOrdner
            && ::chown(QFile::encodeName(geteilt).constData(), andererBenutzer(), andererBenutzer()) != 0)
            QSKIP("needs root");
        QVERIFY(::chmod(QFile::encodeName(geteilt).constData(), mode_t(ordnerModus)) == 0);

        QCOMPARE(ZielartPruefen(verweis) == Zielart::FremderVerweis, abgelehnt);
        Schreibfehler fehler;
        QCOMPARE(DateiSchreiben(verweis, "neu", &fehler), !abgelehnt);
        QCOMPARE(DateiSchreiben(verweisNeu, "neu", &fehler), !abgelehnt);
        QCOMPARE(bytes(ziel), abgelehnt ? QByteArray("alt") : QByteArray("neu"));
        QCOMPARE(QFile::exists(zielNeu), !abgelehnt);
        QCOMPARE(knotenArt(verweis), mode_t(S_IFLNK));
        QCOMPARE(knotenArt(verweisNeu), mode_t(S_IFLNK));
        QCOMPARE(inhalt(geteilt), (QStringList{"neu.gpf", "verweis.gpf"}));
        if (!abgelehnt)
            return;
        QCOMPARE(fehler.code, EACCES);
        QCOMPARE(inhalt(aussen), QStringList{"ziel.gpf"});

        MerkHost host;
        Editor e(&host);
        geaendertesProjekt(e, verweis);
        QVERIFY(!ProjektSchreiben(e));
        QCOMPARE(host.meldungen,
                 QStringList{QStringLiteral("The file ") + verweis
                             + QStringLiteral(" could not be saved.\nIt is a link of another user in "
                                              "a folder that everyone may write to. Such a link is "
                                              "not followed.")});
        QVERIFY(e.ProjektGeaendert);
        QCOMPARE(bytes(ziel), QByteArray("alt"));
    }

    // A save keeps the file's access list and its other extended attributes: a member of
    // the file's group whom the list shuts out still cannot read it, also where the new
    // file took another list from its folder's default list that opens to them.
    void zugriffslisteBleibt_data()
    {
        QTest::addColumn<bool>("benannt");
        QTest::addColumn<bool>("standardliste");
        beideArten("access list and a note", [](QTestData &z) { z << false; });
        beideArten("access list and a note, folder's default list opens to the user",
                   [](QTestData &z) { z << true; });
    }
    void zugriffslisteBleibt()
    {
        QFETCH(bool, benannt);
        QFETCH(bool, standardliste);
        QTemporaryDir dir;
        QVERIFY(durchgaengig(dir));
        const QString p = dir.filePath(QStringLiteral("privat.gpf"));
        QVERIFY(dateiAnlegen(p, "alt", 0640));
        const gid_t gruppe = ::geteuid() == 0 ? gid_t(andererBenutzer()) : ::getegid();
        QVERIFY(::chown(QFile::encodeName(p).constData(), ::geteuid(), gruppe) == 0);
        const QByteArray liste = ohneAnderen();
        // As root, the other user is a member of the file's group: the list alone shuts
        // them out.
        const int anderer = ::geteuid() == 0 ? 0 : -1;
        QCOMPARE(andererDarfLesen(p), anderer < 0 ? -1 : 1);
        if (!attributSetzen(p, kListe, liste) || !attributSetzen(p, kNotiz, "Notiz")
            || (standardliste
                && !attributSetzen(dir.path(), kStandardliste,
                                   zugriffsliste({{kBesitzer, 7}, {kBenutzer, 7, andererBenutzer()},
                                                  {kGruppe, 5}, {kMaske, 7}, {kAndere, 0}}))))
            QSKIP("this file system keeps no access lists or attributes");
        QCOMPARE(andererDarfLesen(p), anderer);
        {
            const Schritte schritte(benannt);
            Schreibfehler fehler;
            QVERIFY2(DateiSchreiben(p, "neu", &fehler), qPrintable(SchreibGrund(fehler, true)));
        }
        QCOMPARE(bytes(p), QByteArray("neu"));
        QCOMPARE(attribut(p, kListe), std::optional<QByteArray>(liste));
        QCOMPARE(attribut(p, kNotiz), std::optional<QByteArray>("Notiz"));
        QCOMPARE(rechte(p), mode_t(0640));
        QCOMPARE(statVon(p).st_gid, gruppe);
        QCOMPARE(andererDarfLesen(p), anderer);
        QCOMPARE(inhalt(dir.path()), QStringList{"privat.gpf"});
    }

    // A new file takes the entries of its folder's default access list; a replaced one
    // that had no access list must not keep them.
    void geerbteListeFaellt_data()
    {
        QTest::addColumn<bool>("benannt");
        beideArten("folder with a default list", [](QTestData &) {});
    }
    void geerbteListeFaellt()
    {
        QFETCH(bool, benannt);
        QTemporaryDir dir;
        QVERIFY(durchgaengig(dir));
        const QString p = dir.filePath(QStringLiteral("projekt.gpf"));
        QVERIFY(dateiAnlegen(p, "alt", 0640));
        if (!attributSetzen(dir.path(), kStandardliste,
                            zugriffsliste({{kBesitzer, 7}, {kBenutzer, 7, andererBenutzer()},
                                           {kGruppe, 5}, {kMaske, 7}, {kAndere, 0}})))
            QSKIP("this file system keeps no access lists");
        QVERIFY(andererDarfLesen(p) != 1);
        {
            const Schritte schritte(benannt);
            QVERIFY(DateiSchreiben(p, "neu"));
        }
        QCOMPARE(attribut(p, kListe), std::nullopt);
        QCOMPARE(rechte(p), mode_t(0640));
        QVERIFY(andererDarfLesen(p) != 1);
    }

    // A new file gets the permissions and access list any program's new file gets in that
    // folder: 0666 less the umask, or what the folder's default access list gives.
    void neueDateiWieUeblich_data()
    {
        QTest::addColumn<bool>("benannt");
        QTest::addColumn<QByteArray>("standard");
        beideArten("no default list", [](QTestData &z) { z << QByteArray(); });
        beideArten("default list closed to others", [](QTestData &z) {
            z << zugriffsliste({{kBesitzer, 7}, {kGruppe, 7}, {kAndere, 0}});
        });
        beideArten("default list with a user and a mask", [](QTestData &z) {
            z << zugriffsliste({{kBesitzer, 7}, {kBenutzer, 4, andererBenutzer()}, {kGruppe, 5},
                                {kMaske, 5}, {kAndere, 4}});
        });
        // The mask, not the group's entry, limits the group: 0640 with mask r--.
        beideArten("default list whose mask is below the group's entry", [](QTestData &z) {
            z << zugriffsliste({{kBesitzer, 7}, {kBenutzer, 4, andererBenutzer()}, {kGruppe, 7},
                                {kMaske, 5}, {kAndere, 0}});
        });
    }
    void neueDateiWieUeblich()
    {
        QFETCH(bool, benannt);
        QFETCH(QByteArray, standard);
        QTemporaryDir dir;
        if (!standard.isEmpty() && !attributSetzen(dir.path(), kStandardliste, standard))
            QSKIP("this file system keeps no access lists");
        const QString p = dir.filePath(QStringLiteral("neu.gpf"));
        const QString vergleich = dir.filePath(QStringLiteral("vergleich"));
        const mode_t maske = ::umask(022);
        const int nr = ::open(QFile::encodeName(vergleich).constData(), O_WRONLY | O_CREAT | O_EXCL, 0666);
        bool ok = false;
        {
            const Schritte schritte(benannt);
            ok = DateiSchreiben(p, "neu");
        }
        ::umask(maske);
        QVERIFY(nr >= 0);
        ::close(nr);
        QVERIFY(ok);
        QCOMPARE(rechte(p), rechte(vergleich));
        QCOMPARE(attribut(p, kListe), attribut(vergleich, kListe));
    }

    // An attribute that limits who may open the file and cannot be carried over fails the
    // save with the reason, and the old file stays; a user's note that cannot be carried
    // does not.
    void zugriffslisteNichtUebertragbar_data()
    {
        QTest::addColumn<bool>("benannt");
        QTest::addColumn<QByteArray>("praefix");
        QTest::addColumn<bool>("gespeichert");
        beideArten("access list", [](QTestData &z) { z << QByteArray("system.") << false; });
        beideArten("user's note", [](QTestData &z) { z << QByteArray("user.") << true; });
    }
    void zugriffslisteNichtUebertragbar()
    {
        QFETCH(bool, benannt);
        QFETCH(QByteArray, praefix);
        QFETCH(bool, gespeichert);
        QTemporaryDir dir;
        const QString p = dir.filePath(QStringLiteral("privat.gpf"));
        QVERIFY(dateiAnlegen(p, "alt", 0640));
        const QByteArray liste = ohneAnderen();
        if (!attributSetzen(p, kListe, liste) || !attributSetzen(p, kNotiz, "Notiz"))
            QSKIP("this file system keeps no access lists or attributes");
        Schreibfehler fehler;
        bool ok = false;
        {
            const Schritte schritte(benannt);
            AttributFehler::praefix = praefix;
            AttributFehler::code = EPERM;
            AttributSchrittSetzen(&AttributFehler::setzen);
            ok = DateiSchreiben(p, "neu", &fehler);
        }
        QCOMPARE(ok, gespeichert);
        // An access list that cannot be given is no security label the administrator set.
        QCOMPARE(fehler.hindernis, Schreibhindernis::Keines);
        QCOMPARE(inhalt(dir.path()), QStringList{"privat.gpf"});
        QCOMPARE(attribut(p, kListe), std::optional<QByteArray>(liste));
        if (gespeichert) {
            QCOMPARE(bytes(p), QByteArray("neu"));
            QCOMPARE(attribut(p, kNotiz), std::nullopt);
        } else {
            QCOMPARE(fehler.code, EPERM);
            QCOMPARE(bytes(p), QByteArray("alt"));
            QCOMPARE(attribut(p, kNotiz), std::optional<QByteArray>("Notiz"));
        }
    }

    // When the name no longer holds the file the program read or last wrote, the new
    // file gets no permission that either of the two lacks for the same class (owner,
    // group class, others); the same file, whose owner changed its permissions
    // meanwhile, keeps them as they are now.
    void getauschteDateiWeitetNichts_data()
    {
        QTest::addColumn<bool>("benannt");
        QTest::addColumn<int>("bekannt");  // the mode the program wrote
        QTest::addColumn<QString>("was");  // what happened at the name since
        QTest::addColumn<int>("jetzt");    // the mode found then
        QTest::addColumn<int>("erwartet");
        beideArten("private file swapped for one all may read",
                   [](QTestData &z) { z << 0600 << "swapped" << 0666 << 0600; });
        beideArten("readable file swapped for a private one",
                   [](QTestData &z) { z << 0644 << "swapped" << 0600 << 0600; });
        beideArten("group file swapped for one others may read",
                   [](QTestData &z) { z << 0640 << "swapped" << 0604 << 0600; });
        // Open to the group of the file found, which is another group: the known file's
        // group keeps what both files give a group.
        beideArten("private file swapped for a group file",
                   [](QTestData &z) { z << 0600 << "swapped" << 0640 << 0600; });
        beideArten("group file swapped for a group file",
                   [](QTestData &z) { z << 0640 << "swapped" << 0640 << 0640; });
        beideArten("team file swapped for one all may write",
                   [](QTestData &z) { z << 0660 << "swapped" << 0666 << 0660; });
        // Others get no more than the file found gives others, whatever it gives its group.
        beideArten("readable file swapped for a group file",
                   [](QTestData &z) { z << 0644 << "swapped" << 0640 << 0640; });
        // The file found shuts one user out by an entry of its access list, which limits
        // its group class only: everyone else may read both files, and still may.
        beideArten("readable file swapped for one that shuts a user out",
                   [](QTestData &z) { z << 0644 << "swapped, list" << 0644 << 0644; });
        beideArten("file removed", [](QTestData &z) { z << 0640 << "removed" << 0 << 0640; });
        beideArten("same file opened to all by its owner",
                   [](QTestData &z) { z << 0600 << "chmod" << 0644 << 0644; });
    }
    void getauschteDateiWeitetNichts()
    {
        QFETCH(bool, benannt);
        QFETCH(int, bekannt);
        QFETCH(QString, was);
        QFETCH(int, jetzt);
        QFETCH(int, erwartet);
        QTemporaryDir dir;
        QVERIFY(durchgaengig(dir));
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0777) == 0);
        const QString p = dir.filePath(QStringLiteral("projekt.gpf"));
        QVERIFY(dateiAnlegen(p, "alt", mode_t(bekannt)));
        const Schritte schritte(benannt);
        Dateistand stand;
        QVERIFY(DateiSchreiben(p, "eins", nullptr, &stand));
        QCOMPARE(stand.pfad, p);
        if (was.startsWith(u"swapped"))
            QVERIFY(dateiTauschen(p, "fremd", mode_t(jetzt)));
        if (was == u"swapped, list"
            && !attributSetzen(p, kListe,
                               zugriffsliste({{kBesitzer, 6}, {kBenutzer, 0, andererBenutzer()},
                                              {kGruppe, 4}, {kMaske, 4}, {kAndere, 4}})))
            QSKIP("this file system keeps no access lists");
        if (was == u"removed")
            QVERIFY(QFile::remove(p));
        if (was == u"chmod")
            QVERIFY(::chmod(QFile::encodeName(p).constData(), mode_t(jetzt)) == 0);
        Schreibfehler fehler;
        QVERIFY2(DateiSchreiben(p, "zwei", &fehler, &stand), qPrintable(SchreibGrund(fehler, true)));
        QCOMPARE(bytes(p), QByteArray("zwei"));
        QCOMPARE(rechte(p), mode_t(erwartet));
        QCOMPARE(statVon(p).st_uid, ::geteuid());
        if (!(erwartet & 04))
            QVERIFY(andererDarfLesen(p) != 1);
        QCOMPARE(inhalt(dir.path()), QStringList{"projekt.gpf"});
        // The stand is the new file's: the next save keeps its permissions.
        QCOMPARE(mode_t(stand.modus), mode_t(erwartet));
        QVERIFY(DateiSchreiben(p, "drei", nullptr, &stand));
        QCOMPARE(rechte(p), mode_t(erwartet));
    }

    // The same through the program: a project opened as the user's private file, put
    // aside by another member of a folder they share, is saved privately again.
    void getauschtesProjektBleibtPrivat()
    {
        QTemporaryDir dir;
        QVERIFY(durchgaengig(dir));
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0777) == 0);
        const QString p = dir.filePath(QStringLiteral("projekt.gpf"));
        QVERIFY(QFile::copy(fixture("projekt_vollstaendig.gpf"), p));
        QVERIFY(::chmod(QFile::encodeName(p).constData(), 0600) == 0);
        MerkHost host;
        Editor e(&host);
        QVERIFY(ProjektLaden(e, p));
        QVERIFY(dateiTauschen(p, bytes(fixture("projekt_vollstaendig.gpf")), 0666));
        const uid_t tauscher = statVon(p).st_uid;
        geaendertesProjekt(e, p);
        QVERIFY(ProjektSchreiben(e));
        QCOMPARE(host.meldungen, QStringList());
        QCOMPARE(rechte(p), mode_t(0600));
        QCOMPARE(statVon(p).st_uid, ::geteuid());
        if (tauscher != ::geteuid())
            QCOMPARE(andererDarfLesen(p), 0);
        // A new project forgets the file: Save As to that name takes the file found there.
        QVERIFY(::chmod(QFile::encodeName(p).constData(), 0644) == 0);
        e.ProjektDateiStand = {};
        QVERIFY(ProjektSchreiben(e));
        QCOMPARE(rechte(p), mode_t(0644));
    }

    // A link of another user in a shared folder is not followed wherever it stands on
    // the path: as a folder on the way, also when another link leads there.
    void fremderVerweisAufDemWeg_data()
    {
        QTest::addColumn<QString>("weg");  // below the test folder
        QTest::addColumn<bool>("fremd");   // the link in the shared folder is another user's
        QTest::addColumn<bool>("abgelehnt");
        QTest::newRow("folder link") << "geteilt/x/name.gpf" << true << true;
        QTest::newRow("folder link, new file") << "geteilt/x/neu.gpf" << true << true;
        QTest::newRow("folder link, then up and down again") << "geteilt/x/../aussen/name.gpf" << true << true;
        QTest::newRow("own link leading through it") << "eigen/name.gpf" << true << true;
        QTest::newRow("own folder link") << "geteilt/x/name.gpf" << false << false;
    }
    void fremderVerweisAufDemWeg()
    {
        QFETCH(QString, weg);
        QFETCH(bool, fremd);
        QFETCH(bool, abgelehnt);
        QTemporaryDir dir;
        const QString geteilt = dir.filePath(QStringLiteral("geteilt"));
        const QString aussen = dir.filePath(QStringLiteral("aussen"));
        QVERIFY(QDir().mkdir(geteilt));
        QVERIFY(QDir().mkdir(aussen));
        QVERIFY(dateiAnlegen(aussen + QStringLiteral("/name.gpf"), "alt"));
        const QString x = geteilt + QStringLiteral("/x");
        QVERIFY(QFile::link(aussen, x));
        QVERIFY(QFile::link(QStringLiteral("geteilt/x"), dir.filePath(QStringLiteral("eigen"))));
        if (fremd && ::lchown(QFile::encodeName(x).constData(), andererBenutzer(), andererBenutzer()) != 0)
            QSKIP("needs root");
        QVERIFY(::chmod(QFile::encodeName(geteilt).constData(), 01777) == 0);
        const QString p = dir.filePath(weg);
        QCOMPARE(ZielartPruefen(p) == Zielart::FremderVerweis, abgelehnt);
        Schreibfehler fehler;
        QCOMPARE(DateiSchreiben(p, "neu", &fehler), !abgelehnt);
        if (!abgelehnt) {
            QCOMPARE(bytes(aussen + u'/' + QFileInfo(p).fileName()), QByteArray("neu"));
            return;
        }
        QCOMPARE(fehler.code, EACCES);
        QCOMPARE(inhalt(aussen), QStringList{"name.gpf"});
        QCOMPARE(bytes(aussen + QStringLiteral("/name.gpf")), QByteArray("alt"));
        // Save As says so with the same words as for a link at the end of the path.
        MerkHost host;
        Editor e(&host);
        e.ProgLanguage = QStringLiteral("en");
        QVERIFY(NameAbgelehnt(e, p, ZielartPruefen(p)));
        QCOMPARE(host.meldungen,
                 QStringList{QStringLiteral("The file ") + p
                             + QStringLiteral(" cannot be used.\nIt is a link of another user in "
                                              "a folder that everyone may write to. Such a link is "
                                              "not followed.\nPlease choose another name.")});
    }

    // A file made under the number of the removed project is never taken for it, also
    // where the file system tells no birth time (ext4 with small inodes, NFS): its owner
    // and the file's handle, which holds the number's generation, must match. Where no
    // mark is told, a file found counts as put in the project's place; the owner's chmod
    // of the same file counts wherever a mark shows it is.
    void wiederverwendeteNummer_data()
    {
        QTest::addColumn<uint>("merkmale"); // what the writer may read
        QTest::addColumn<QString>("was");   // what happened at the name since the save
        QTest::addColumn<int>("erwartet");
        const uint ohneEntstehung = MerkmalKennung;
        QTest::newRow("no birth time, number reused by another user")
            << ohneEntstehung << "reused by another user" << 0600;
        QTest::newRow("no birth time, number reused by the user's own program")
            << ohneEntstehung << "reused" << 0600;
        QTest::newRow("birth time only, number reused") << uint(MerkmalEntstehung) << "reused" << 0600;
        QTest::newRow("no mark, number reused") << 0u << "reused" << 0600;
        QTest::newRow("no birth time, owner's chmod") << ohneEntstehung << "chmod" << 0644;
        QTest::newRow("birth time only, owner's chmod") << uint(MerkmalEntstehung) << "chmod" << 0644;
        QTest::newRow("no mark, owner's chmod") << 0u << "chmod" << 0600;
        QTest::newRow("same file given to another user") << uint(AlleMerkmale) << "chown" << 0600;
    }
    void wiederverwendeteNummer()
    {
        QFETCH(uint, merkmale);
        QFETCH(QString, was);
        QFETCH(int, erwartet);
        QTemporaryDir dir;
        QVERIFY(durchgaengig(dir));
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0777) == 0);
        const QString p = dir.filePath(QStringLiteral("projekt.gpf"));
        const QByteArray name = QFile::encodeName(p);
        // What the file system tells, asked of a file of the test's own: a writer that
        // stops reading a mark fails here instead of skipping.
        const QString probe = dir.filePath(QStringLiteral("probe"));
        QVERIFY(dateiAnlegen(probe, "probe"));
        const bool entstehung = entstehungBekannt(probe);
        const bool kennung = kennungBekannt(probe);
        QVERIFY(QFile::remove(probe));
        if ((merkmale & MerkmalKennung) && !kennung)
            QSKIP("this file system gives no file handles");
        if ((merkmale & MerkmalEntstehung) && !entstehung)
            QSKIP("this file system tells no birth time");
        QVERIFY(dateiAnlegen(p, "alt", 0600));
        const Schritte schritte(false);
        DateimerkmaleSetzen(merkmale);
        Dateistand stand;
        QVERIFY(DateiSchreiben(p, "eins", nullptr, &stand));
        // The marks asked for are read, and only those.
        QCOMPARE(stand.entstanden != 0, bool(merkmale & MerkmalEntstehung));
        QCOMPARE(!stand.kennung.isEmpty(), bool(merkmale & MerkmalKennung));
        if (was.startsWith(u"reused")) {
            const int wieder = nummerWiederverwenden(p, "fremd", 0666, was.endsWith(u"another user"));
            if (wieder == 0)
                QSKIP("this file system does not give a freed number out again soon");
            QCOMPARE(wieder, 1);
        } else if (was == u"chmod") {
            QVERIFY(::chmod(name.constData(), 0644) == 0);
        } else {
            if (::chown(name.constData(), andererBenutzer(), andererBenutzer()) != 0)
                QSKIP("needs root");
            QVERIFY(::chmod(name.constData(), 0644) == 0);
        }
        Schreibfehler fehler;
        QVERIFY2(DateiSchreiben(p, "zwei", &fehler, &stand), qPrintable(SchreibGrund(fehler, true)));
        QCOMPARE(bytes(p), QByteArray("zwei"));
        QCOMPARE(rechte(p), mode_t(erwartet));
        QCOMPARE(statVon(p).st_uid, ::geteuid());
        if (!(erwartet & 04))
            QVERIFY(andererDarfLesen(p) != 1);
        QCOMPARE(inhalt(dir.path()), QStringList{"projekt.gpf"});
    }

    // The same on a real file system without birth times: a private project, removed by
    // another user of a shared folder who makes a file all may read under its name and
    // its freed number, is saved privately again; the owner's own chmod still counts.
    void kleineInodesOhneEntstehung()
    {
        QTemporaryDir dir;
        QVERIFY(durchgaengig(dir));
        const KleineInodes platte(dir);
        if (!platte.eingehaengt())
            QSKIP("needs root, mkfs.ext4 and a loop device");
        QVERIFY(::chmod(QFile::encodeName(platte.wurzel()).constData(), 0777) == 0);
        const QString p = platte.wurzel() + QStringLiteral("/projekt.gpf");
        QVERIFY(QFile::copy(fixture("projekt_vollstaendig.gpf"), p));
        QVERIFY(::chmod(QFile::encodeName(p).constData(), 0600) == 0);
        QVERIFY(!entstehungBekannt(p));
        MerkHost host;
        Editor e(&host);
        QVERIFY(ProjektLaden(e, p));
        QCOMPARE(nummerWiederverwenden(p, "B", 0666, true), 1);
        geaendertesProjekt(e, p);
        QVERIFY(ProjektSchreiben(e));
        QCOMPARE(host.meldungen, QStringList());
        QCOMPARE(rechte(p), mode_t(0600));
        QCOMPARE(statVon(p).st_uid, ::geteuid());
        QCOMPARE(andererDarfLesen(p), 0);
        QVERIFY(::chmod(QFile::encodeName(p).constData(), 0640) == 0);
        geaendertesProjekt(e, p);
        QVERIFY(ProjektSchreiben(e));
        QCOMPARE(rechte(p), mode_t(0640));
    }

    // Links that lead in a circle end the save at once with the system's reason;
    // nothing changes.
    void verweisKreis()
    {
        const Wecker wecker;
        QTemporaryDir dir;
        const QString a = dir.filePath(QStringLiteral("a.gpf"));
        const QString b = dir.filePath(QStringLiteral("b.gpf"));
        QVERIFY(::symlink("b.gpf", QFile::encodeName(a).constData()) == 0);
        QVERIFY(::symlink("a.gpf", QFile::encodeName(b).constData()) == 0);
        QCOMPARE(ZielartPruefen(a), Zielart::Frei);
        Schreibfehler fehler;
        QVERIFY(!DateiSchreiben(a, "neu", &fehler));
        QCOMPARE(fehler.code, ELOOP);
        MerkHost host;
        Editor e(&host);
        geaendertesProjekt(e, a);
        QVERIFY(!ProjektSchreiben(e));
        QCOMPARE(host.meldungen, QStringList{QStringLiteral("The file ") + a
                                             + QStringLiteral(" could not be saved.\n")
                                             + qt_error_string(ELOOP)});
        QVERIFY(e.ProjektGeaendert);
        QCOMPARE(inhalt(dir.path()), (QStringList{"a.gpf", "b.gpf"}));
        QCOMPARE(QFile::symLinkTarget(a), b);
        QCOMPARE(QFile::symLinkTarget(b), a);
    }

    // A link to a folder whose target ends in "/" leads into that folder.
    void verweisMitSchraegstrich_data()
    {
        QTest::addColumn<QString>("ziel"); // %1: the folder's full path
        QTest::newRow("full path") << "%1/";
        QTest::newRow("relative path") << "Dokumente/";
        QTest::newRow("two slashes and a dot") << "./Dokumente//";
    }
    void verweisMitSchraegstrich()
    {
        QFETCH(QString, ziel);
        QTemporaryDir dir;
        const QString dokumente = dir.filePath(QStringLiteral("Dokumente"));
        QVERIFY(QDir().mkdir(dokumente));
        QVERIFY(dateiAnlegen(dokumente + QStringLiteral("/alt.gpf"), "alt"));
        const QString docs = dir.filePath(QStringLiteral("docs"));
        const QByteArray verweis = QFile::encodeName(QString(ziel).replace(QStringLiteral("%1"), dokumente));
        QVERIFY(::symlink(verweis.constData(), QFile::encodeName(docs).constData()) == 0);
        for (const QString &name : {QStringLiteral("neu.gpf"), QStringLiteral("alt.gpf")}) {
            QCOMPARE(ZielartPruefen(docs + u'/' + name), name == u"alt.gpf" ? Zielart::Datei : Zielart::Frei);
            Schreibfehler fehler;
            QVERIFY2(DateiSchreiben(docs + u'/' + name, name.toUtf8(), &fehler),
                     qPrintable(name + u' ' + SchreibGrund(fehler, true)));
            QCOMPARE(bytes(dokumente + u'/' + name), name.toUtf8());
        }
        QCOMPARE(inhalt(dokumente), (QStringList{"alt.gpf", "neu.gpf"}));
        QCOMPARE(knotenArt(docs), mode_t(S_IFLNK));
    }

    // Save As onto another existing file: it keeps its own mode, owner, group and access
    // list; what was read of the open project belongs to that project's name only.
    void speichernUnterBehaeltRechteDesZiels()
    {
        QTemporaryDir dir;
        const QString a = dir.filePath(QStringLiteral("a.gpf"));
        const QString b = dir.filePath(QStringLiteral("b.gpf"));
        QVERIFY(dateiAnlegen(a, bytes(fixture("projekt_vollstaendig.gpf")), 0600));
        QVERIFY(dateiAnlegen(b, bytes(fixture("projekt_ohne_legende.gpf")), 0644));
        const QByteArray nameB = QFile::encodeName(b);
        if (::geteuid() == 0)
            QVERIFY(::chown(nameB.constData(), andererBenutzer(), andererBenutzer()) == 0);
        const QByteArray liste = zugriffsliste({{kBesitzer, 6}, {kBenutzer, 0, andererBenutzer()}, {kGruppe, 4},
                                               {kMaske, 4}, {kAndere, 4}});
        const bool mitListe = attributSetzen(b, kListe, liste);
        const struct stat vorher = statVon(b);
        MerkHost host;
        Editor e(&host);
        QVERIFY(ProjektLaden(e, a));
        // Save As names the other file and saves.
        geaendertesProjekt(e, b);
        QVERIFY(ProjektSchreiben(e));
        QCOMPARE(host.meldungen, QStringList());
        const struct stat nachher = statVon(b);
        QVERIFY(nachher.st_ino != vorher.st_ino);
        QCOMPARE(mode_t(nachher.st_mode & 07777), mode_t(0644));
        QCOMPARE(nachher.st_uid, vorher.st_uid);
        QCOMPARE(nachher.st_gid, vorher.st_gid);
        if (mitListe)
            QCOMPARE(attribut(b, kListe), std::optional<QByteArray>(liste));
        QCOMPARE(rechte(a), mode_t(0600));
        QCOMPARE(e.ProjektDateiStand.pfad, b);
        QCOMPARE(e.ProjektDateiStand.inode, quint64(nachher.st_ino));
    }

    // Root saving another owner's file: what a crash left under the waiting name, which
    // had been given that owner, is removed by the next save.
    void altlastDesBesitzersEntfernt_data()
    {
        QTest::addColumn<bool>("benannt");
        beideArten("killed at the rename", [](QTestData &) {});
    }
    void altlastDesBesitzersEntfernt()
    {
        QFETCH(bool, benannt);
        QTemporaryDir dir;
        const QString p = dir.filePath(QStringLiteral("x.gpf"));
        QVERIFY(dateiAnlegen(p, "alt", 0644));
        if (::chown(QFile::encodeName(p).constData(), andererBenutzer(), andererBenutzer()) != 0)
            QSKIP("needs root");
        QVERIFY(abgebrochenSchreiben(p, "neu", Absturz::Umbenennen, benannt));
        QStringList liste = inhalt(dir.path());
        QVERIFY(liste.removeOne(QStringLiteral("x.gpf")));
        QCOMPARE(liste.size(), 1);
        QCOMPARE(statVon(dir.filePath(liste[0])).st_uid, uid_t(andererBenutzer()));
        {
            const Schritte schritte(benannt);
            QVERIFY(DateiSchreiben(p, "zuletzt"));
        }
        QCOMPARE(inhalt(dir.path()), QStringList{"x.gpf"});
        QCOMPARE(bytes(p), QByteArray("zuletzt"));
        QCOMPARE(statVon(p).st_uid, uid_t(andererBenutzer()));
    }

    // A file replaced by another while it is saved: the save is refused with what to do,
    // without a reason of the system, which said nothing; the next one goes through and
    // widens nothing.
    void ersetztBeimSpeichern_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("meldung"); // %1: the file
        QTest::newRow("English") << "en"
                                 << "The file %1 could not be saved.\nThe file was replaced by another one "
                                    "while it was being saved. Please try again.";
        QTest::newRow("German") << "de"
                                << "Die Datei %1 konnte nicht gespeichert werden.\nDie Datei wurde während "
                                   "des Speicherns durch eine andere ersetzt. Bitte versuchen Sie es noch "
                                   "einmal.";
    }
    void ersetztBeimSpeichern()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, meldung);
        QTemporaryDir dir;
        const QString p = dir.filePath(QStringLiteral("projekt.gpf"));
        QVERIFY(dateiAnlegen(p, bytes(fixture("projekt_vollstaendig.gpf")), 0600));
        MerkHost host;
        Editor e(&host);
        QVERIFY(ProjektLaden(e, p));
        geaendertesProjekt(e, p);
        e.ProgLanguage = sprache;
        {
            const ErsetztBeimSpeichern ersetzt;
            QVERIFY(!ProjektSchreiben(e));
            QVERIFY(ersetzt.getauscht());
        }
        QCOMPARE(host.meldungen, QStringList{meldung.arg(p)});
        QVERIFY(e.ProjektGeaendert);
        QCOMPARE(bytes(p), QByteArray("fremd"));
        QCOMPARE(inhalt(dir.path()), QStringList{"projekt.gpf"});
        // Tried again, as the message says.
        QVERIFY(ProjektSchreiben(e));
        QVERIFY(!e.ProjektGeaendert);
        QCOMPARE(rechte(p), mode_t(0600));
        QCOMPARE(inhalt(dir.path()), QStringList{"projekt.gpf"});
    }

    // A security label that only the administrator may give a file stops the save of a
    // user who is not, with what to do; an attribute that describes the old bytes (the
    // kernel's integrity hash and signature) is not carried over and stops nothing.
    void sicherheitskennzeichen_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("wert");
        QTest::addColumn<QString>("quelle"); // "file": saved over the file; "removed": the
                                             // file was removed after it was opened
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<int>("code"); // how setting it is refused
        QTest::addColumn<bool>("gespeichert");
        const QByteArray etikett("system_u:object_r:user_home_t:s0");
        const QByteArray hash = QByteArray("\x03\x04", 2) + QByteArray(32, '\0');
        QTest::newRow("label of the file") << QByteArray("security.selinux") << etikett << "file" << "en" << EPERM
                                           << false;
        // Some security modules refuse with "access denied".
        QTest::newRow("label of the file, access denied")
            << QByteArray("security.selinux") << etikett << "file" << "en" << EACCES << false;
        QTest::newRow("label of a removed file") << QByteArray("security.selinux") << etikett << "removed" << "en"
                                                 << EPERM << false;
        QTest::newRow("label of a removed file, German")
            << QByteArray("security.SMACK64") << QByteArray("Orvenda") << "removed" << "de" << EPERM << false;
        QTest::newRow("integrity hash of the file") << QByteArray("security.ima") << hash << "file" << "en" << EPERM
                                                    << true;
        QTest::newRow("integrity hash of a removed file") << QByteArray("security.ima") << hash << "removed" << "en"
                                                          << EPERM << true;
        QTest::newRow("integrity signature of the file")
            << QByteArray("security.evm") << QByteArray("\x03\x01", 2) << "file" << "en" << EPERM << true;
    }
    void sicherheitskennzeichen()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, wert);
        QFETCH(QString, quelle);
        QFETCH(QString, sprache);
        QFETCH(int, code);
        QFETCH(bool, gespeichert);
        QTemporaryDir dir;
        const QString p = dir.filePath(QStringLiteral("projekt.gpf"));
        QVERIFY(dateiAnlegen(p, bytes(fixture("projekt_vollstaendig.gpf")), 0600));
        if (!attributSetzen(p, name.constData(), wert))
            QSKIP("needs root to give a file a security attribute");
        const QByteArray vorher = bytes(p);
        MerkHost host;
        Editor e(&host);
        QVERIFY(ProjektLaden(e, p));
        if (quelle == u"removed")
            QVERIFY(QFile::remove(p));
        geaendertesProjekt(e, p);
        e.ProgLanguage = sprache;
        bool ok = false;
        {
            // As for every user but the administrator, security attributes cannot be set.
            const Schritte schritte(false);
            AttributFehler::praefix = "security.";
            AttributFehler::code = code;
            AttributSchrittSetzen(&AttributFehler::setzen);
            ok = ProjektSchreiben(e);
        }
        QCOMPARE(ok, gespeichert);
        if (gespeichert) {
            QCOMPARE(host.meldungen, QStringList());
            QCOMPARE(attribut(p, name.constData()), std::nullopt);
            QCOMPARE(inhalt(dir.path()), QStringList{"projekt.gpf"});
            return;
        }
        QCOMPARE(host.meldungen,
                 QStringList{sprache == u"de"
                                 ? QStringLiteral("Die Datei ") + p
                                     + QStringLiteral(" konnte nicht gespeichert werden.\nDie Datei trägt eine "
                                                      "Sicherheitskennzeichnung, die nur der Administrator "
                                                      "setzen kann. Bitte wenden Sie sich an Ihren "
                                                      "Administrator, oder speichern Sie unter einem anderen "
                                                      "Namen.\nDer Vorgang ist nicht erlaubt")
                                 : QStringLiteral("The file ") + p
                                     + QStringLiteral(" could not be saved.\nThe file carries a security label "
                                                      "that only the administrator can set. Please ask your "
                                                      "administrator, or save under another name.\n")
                                     + qt_error_string(code)});
        QVERIFY(e.ProjektGeaendert);
        QCOMPARE(inhalt(dir.path()), quelle == u"file" ? QStringList{"projekt.gpf"} : QStringList());
        if (quelle == u"file") {
            QCOMPARE(bytes(p), vorher);
            QCOMPARE(attribut(p, name.constData()), std::optional<QByteArray>(wert));
        }
    }

    // The same as another user would meet it, with no step of the test in between: the
    // label the administrator gave their file stops the save, the integrity hash does not.
    void sicherheitskennzeichenAlsBenutzer()
    {
        if (::geteuid() != 0)
            QSKIP("needs root to give a file a security attribute");
        QTemporaryDir dir;
        QVERIFY(durchgaengig(dir));
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0777) == 0);
        const QString etikett = dir.filePath(QStringLiteral("etikett.gpf"));
        const QString hash = dir.filePath(QStringLiteral("hash.gpf"));
        for (const QString &p : {etikett, hash}) {
            QVERIFY(dateiAnlegen(p, "alt", 0644));
            QVERIFY(::chown(QFile::encodeName(p).constData(), andererBenutzer(), andererBenutzer()) == 0);
        }
        if (!attributSetzen(etikett, "security.SMACK64", "Orvenda")
            || !attributSetzen(hash, "security.ima", QByteArray("\x03\x04", 2) + QByteArray(32, '\0')))
            QSKIP("this file system keeps no security attributes");
        const int ergebnis = alsAndererBenutzer([&] {
            Schreibfehler fehler;
            const bool abgelehnt = !DateiSchreiben(etikett, "neu", &fehler)
                && fehler.hindernis == Schreibhindernis::Sicherheitskennzeichen && fehler.code == EPERM;
            fehler.hindernis = Schreibhindernis::Ersetzt;
            const bool gespeichert =
                DateiSchreiben(hash, "neu", &fehler) && fehler.hindernis == Schreibhindernis::Keines;
            return (abgelehnt ? 1 : 0) | (gespeichert ? 2 : 0);
        });
        QCOMPARE(ergebnis, 3);
        QCOMPARE(bytes(etikett), QByteArray("alt"));
        QCOMPARE(bytes(hash), QByteArray("neu"));
        QCOMPARE(attribut(hash, "security.ima"), std::nullopt);
        QCOMPARE(inhalt(dir.path()), (QStringList{"etikett.gpf", "hash.gpf"}));
    }
};

QTEST_GUILESS_MAIN(TestDateiSchreiben)
#include "test_dateischreiben.moc"
