// The network share of the writer's tests (netzfreigabe.h): a folder shown as the Linux
// NFSv4 client shows a share, with the server's access list on every file, the owners,
// rights, locks and clock of a share, and the program's own save through it.
#include "writer/dateischreiben.h"

#include "netzfreigabe.h"
#include "schreibhilfe.h"
#include "sonderdateien.h"
#include "testhilfe.h"

#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace orv;
using namespace orvtest;

namespace {

constexpr char kNfs4[] = "system.nfs4_acl";
constexpr gid_t kTeam = 4270; // a group the other user is not in, unless the test puts him there

QByteArray standardliste()
{
    return QByteArray(netzfs::kStandardliste.data(), qsizetype(netzfs::kStandardliste.size()));
}

// A list of the server's other than the default: OWNER@ alone, allowed everything.
QByteArray eigeneListe()
{
    return QByteArray("\x00\x00\x00\x01"
                      "\x00\x00\x00\x00" "\x00\x00\x00\x00" "\x00\x1f\x01\xff" "\x00\x00\x00\x06" "OWNER@\0\0",
                      28);
}

// The names of a file's extended attributes (not of a link's target).
QList<QByteArray> attributNamen(const QString &pfad)
{
    const QByteArray p = QFile::encodeName(pfad);
    QByteArray namen(4096, '\0');
    const ssize_t n = ::llistxattr(p.constData(), namen.data(), size_t(namen.size()));
    if (n <= 0)
        return {};
    namen.truncate(n - 1);
    return namen.split('\0');
}

// errno of an attribute's step on the file ("get", "set", "create" or "remove"); 0 when it
// succeeds. Allocates nothing, for a child of alsBenutzerStarten.
int attributFehler(const char *was, const QByteArray &pfad, const char *name, const QByteArray &wert)
{
    char puffer[256];
    int r = 0;
    if (std::strcmp(was, "get") == 0)
        r = ::lgetxattr(pfad.constData(), name, puffer, sizeof puffer) < 0 ? -1 : 0;
    else if (std::strcmp(was, "remove") == 0)
        r = ::lremovexattr(pfad.constData(), name);
    else
        r = ::lsetxattr(pfad.constData(), name, wert.constData(), size_t(wert.size()),
                        std::strcmp(was, "create") == 0 ? XATTR_CREATE : 0);
    return r == 0 ? 0 : errno;
}

} // namespace

// A share in a temporary folder that other users may pass through, named netz; the test
// is skipped where none can be mounted.
#define FREIGABE(netz, ...)                                                                \
    QTemporaryDir ordner_##netz;                                                           \
    QVERIFY(ordner_##netz.isValid() && durchgaengig(ordner_##netz));                       \
    Netzfreigabe netz(ordner_##netz.path() __VA_OPT__(, ) __VA_ARGS__);                    \
    if (!netz.eingehaengt())                                                               \
        QSKIP(qPrintable(netz.grund()))

class TestNetzfreigabe : public QObject {
    Q_OBJECT
private slots:
    // A new file and folder list the server's list with its default value, and no POSIX
    // list; another value given by the owner is read back and kept by the server, and no
    // one else may give one, whatever the mode allows. Other attributes pass through.
    void serverliste()
    {
        FREIGABE(netz);
        const QString datei = netz.pfad() + QStringLiteral("/datei");
        const QString ordner = netz.pfad() + QStringLiteral("/ordner");
        QVERIFY(dateiAnlegen(datei, "bytes", 0666));
        QVERIFY(QDir().mkdir(ordner));
        for (const QString &pfad : {datei, ordner}) {
            QCOMPARE(attributNamen(pfad), QList<QByteArray>{kNfs4});
            QCOMPARE(attribut(pfad, kNfs4), standardliste());
        }

        const QByteArray d = QFile::encodeName(datei);
        const QByteArray liste = eigeneListe();
        const QByteArray standard = standardliste();
        QCOMPARE(alsAndererBenutzer([&] { return attributFehler("set", d, kNfs4, liste); }), EPERM);
        QVERIFY(attributSetzen(datei, kNfs4, eigeneListe()));
        QCOMPARE(attribut(datei, kNfs4), eigeneListe());
        QCOMPARE(attribut(netz.unten() + QStringLiteral("/datei"), netzfs::kAblage), eigeneListe());
        // Its owner may, not only root.
        QVERIFY(::chown(d.constData(), andererBenutzer(), 0) == 0);
        QCOMPARE(alsAndererBenutzer([&] { return attributFehler("set", d, kNfs4, standard); }), 0);
        QCOMPARE(attribut(datei, kNfs4), standardliste());

        QVERIFY(attributSetzen(datei, kNotiz, "notiz"));
        QCOMPARE(attribut(netz.unten() + QStringLiteral("/datei"), kNotiz), QByteArray("notiz"));
        QCOMPARE(attributNamen(datei), (QList<QByteArray>{kNotiz, kNfs4}));
    }

    // Where the lists follow the mode, as a Linux server makes them: a file's list is the one
    // its mode makes (0644's is the default list every file gets elsewhere), a change of the
    // mode changes it, and a list given changes the mode, set-id bits kept; one that names
    // anyone but OWNER@, GROUP@ and EVERYONE@, or is cut short, is refused and changes nothing.
    void listeNachModus()
    {
        FREIGABE(netz, 0, Netzfreigabe::Listen::NachModus);
        QCOMPARE(netzfs::listeNachModus(0644), std::string(netzfs::kStandardliste));
        const QString datei = netz.pfad() + QStringLiteral("/datei");
        QVERIFY(dateiAnlegen(datei, "bytes", 0644));
        const auto liste = [](mode_t m) {
            const std::string l = netzfs::listeNachModus(m);
            return QByteArray(l.data(), qsizetype(l.size()));
        };
        QCOMPARE(attribut(datei, kNfs4), liste(0644));
        const QByteArray d = QFile::encodeName(datei);
        QVERIFY(::chmod(d.constData(), 02604) == 0);
        QCOMPARE(attribut(datei, kNfs4), liste(02604));
        // 0604: the group is refused what everyone else may.
        QCOMPARE(netzfs::eintraege(liste(0604).toStdString())->size(), size_t(4));
        QVERIFY(attributSetzen(datei, kNfs4, liste(0750)));
        QCOMPARE(statVon(datei).st_mode & 07777, mode_t(02750));
        QCOMPARE(attribut(datei, kNfs4), liste(02750));
        const std::string kollege = netzfs::liste(
            {{netzfs::kErlauben, 0, netzfs::kBesitzerImmer, "OWNER@"}, {netzfs::kErlauben, 0, netzfs::kLesen, "4251"}});
        for (const QByteArray &falsch : {QByteArray(kollege.data(), qsizetype(kollege.size())), liste(0600).chopped(2)}) {
            QCOMPARE(::lsetxattr(d.constData(), kNfs4, falsch.constData(), size_t(falsch.size()), 0), -1);
            QCOMPARE(errno, EINVAL);
            QCOMPARE(statVon(datei).st_mode & 07777, mode_t(02750));
        }
    }

    // What the server does not let a client do with the lists, on a file that has a list of
    // its own (kept in an attribute below, which the share never shows).
    void attributVerweigert_data()
    {
        QTest::addColumn<QString>("was");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("ordner");
        QTest::addColumn<int>("fehler");
        QTest::newRow("POSIX list read") << "get" << QByteArray(kListe) << false << ENODATA;
        QTest::newRow("POSIX default list of a folder read") << "get" << QByteArray(kStandardliste) << true << ENODATA;
        QTest::newRow("POSIX list given") << "set" << QByteArray(kListe) << false << EOPNOTSUPP;
        QTest::newRow("POSIX default list given") << "set" << QByteArray(kStandardliste) << true << EOPNOTSUPP;
        QTest::newRow("server's list made anew") << "create" << QByteArray(kNfs4) << false << EEXIST;
        QTest::newRow("server's list removed") << "remove" << QByteArray(kNfs4) << false << EOPNOTSUPP;
        QTest::newRow("folder's list removed") << "remove" << QByteArray(kNfs4) << true << EOPNOTSUPP;
        QTest::newRow("kept list read") << "get" << QByteArray(netzfs::kAblage) << false << ENODATA;
        QTest::newRow("kept list given") << "set" << QByteArray(netzfs::kAblage) << false << EPERM;
        QTest::newRow("kept list removed") << "remove" << QByteArray(netzfs::kAblage) << false << ENODATA;
    }
    void attributVerweigert()
    {
        QFETCH(QString, was);
        QFETCH(QByteArray, name);
        QFETCH(bool, ordner);
        QFETCH(int, fehler);
        FREIGABE(netz);
        const QString pfad = netz.pfad() + (ordner ? QStringLiteral("/ordner") : QStringLiteral("/datei"));
        QVERIFY(ordner ? QDir().mkdir(pfad) : dateiAnlegen(pfad, "bytes"));
        QVERIFY(attributSetzen(pfad, kNfs4, eigeneListe()));
        const QByteArray wert = name.startsWith("system.posix")
            ? zugriffsliste({{kBesitzer, 6}, {kGruppe, 4}, {kAndere, 4}})
            : eigeneListe();
        QCOMPARE(attributFehler(qPrintable(was), QFile::encodeName(pfad), name.constData(), wert), fehler);
        QCOMPARE(attribut(pfad, kNfs4), eigeneListe());
        QCOMPARE(attributNamen(pfad), QList<QByteArray>{kNfs4});
    }

    // What another user makes belongs to him, with his group, or in a folder with the
    // setgid bit with the folder's group (a folder keeping the bit), as on a local disk;
    // so the server keeps it too.
    void besitzer_data()
    {
        QTest::addColumn<bool>("setgid");
        QTest::addColumn<QString>("art");
        for (const bool setgid : {true, false})
            for (const char *art : {"file", "folder", "link", "pipe"})
                QTest::addRow("%s in a folder %s the setgid bit", art, setgid ? "with" : "without")
                    << setgid << QString::fromLatin1(art);
    }
    void besitzer()
    {
        QFETCH(bool, setgid);
        QFETCH(QString, art);
        FREIGABE(netz);
        const QString gemeinsam = netz.pfad() + QStringLiteral("/gemeinsam");
        const QByteArray g = QFile::encodeName(gemeinsam);
        QVERIFY(QDir().mkdir(gemeinsam));
        QVERIFY(::chown(g.constData(), 0, kTeam) == 0);
        QVERIFY(::chmod(g.constData(), setgid ? 02777 : 0777) == 0);
        const QByteArray neu = QFile::encodeName(gemeinsam + QStringLiteral("/neu"));
        const int welche = art == u"file" ? 0 : art == u"folder" ? 1 : art == u"link" ? 2 : 3;
        const uid_t u = andererBenutzer();
        QCOMPARE(kindErgebnis(alsBenutzerStarten(u, u, [&] {
                     switch (welche) {
                     case 0: {
                         const int nr = ::open(neu.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
                         return nr >= 0 && ::close(nr) == 0 ? 0 : 1;
                     }
                     case 1: return ::mkdir(neu.constData(), 0755) == 0 ? 0 : 1;
                     case 2: return ::symlink("anderswo", neu.constData()) == 0 ? 0 : 1;
                     default: return ::mkfifo(neu.constData(), 0644) == 0 ? 0 : 1;
                     }
                 })),
                 0);
        const QString hier = gemeinsam + QStringLiteral("/neu");
        const QString unten = netz.unten() + QStringLiteral("/gemeinsam/neu");
        for (const QString &pfad : {hier, unten}) {
            struct stat s {};
            QVERIFY(::lstat(QFile::encodeName(pfad).constData(), &s) == 0);
            QCOMPARE(s.st_uid, u);
            QCOMPARE(s.st_gid, setgid ? kTeam : gid_t(u));
            if (art == u"folder")
                QCOMPARE(bool(s.st_mode & S_ISGID), setgid);
        }
    }

    // The mode bits hold for other users: a file of root's and the team's, opened by
    // another user who is in the team or not.
    void modusbits_data()
    {
        QTest::addColumn<int>("modus");
        QTest::addColumn<bool>("mitglied");
        QTest::addColumn<int>("art");
        QTest::addColumn<bool>("erlaubt");
        QTest::newRow("0600 read by another") << 0600 << false << int(O_RDONLY) << false;
        QTest::newRow("0600 read by a team member") << 0600 << true << int(O_RDONLY) << false;
        QTest::newRow("0660 read by a team member") << 0660 << true << int(O_RDONLY) << true;
        QTest::newRow("0660 written by a team member") << 0660 << true << int(O_WRONLY) << true;
        QTest::newRow("0660 read by another") << 0660 << false << int(O_RDONLY) << false;
        QTest::newRow("0644 read by another") << 0644 << false << int(O_RDONLY) << true;
        QTest::newRow("0644 written by another") << 0644 << false << int(O_WRONLY) << false;
        QTest::newRow("0640 written by a team member") << 0640 << true << int(O_WRONLY) << false;
    }
    void modusbits()
    {
        QFETCH(int, modus);
        QFETCH(bool, mitglied);
        QFETCH(int, art);
        QFETCH(bool, erlaubt);
        FREIGABE(netz);
        const QString datei = netz.pfad() + QStringLiteral("/datei");
        QVERIFY(dateiAnlegen(datei, "bytes", mode_t(modus)));
        QVERIFY(::chown(QFile::encodeName(datei).constData(), 0, kTeam) == 0);
        const uid_t u = andererBenutzer();
        QCOMPARE(darf(u, mitglied ? kTeam : gid_t(u), datei, art), erlaubt ? 1 : 0);
    }

    // A file put in the place of an open one, or an open file removed, leaves no name
    // behind in the folder; the open file still reads its own bytes.
    void offeneDateiErsetzt()
    {
        FREIGABE(netz);
        const QString ziel = netz.pfad() + QStringLiteral("/ziel");
        QVERIFY(dateiAnlegen(ziel, "alt"));
        const int offen = ::open(QFile::encodeName(ziel).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(offen >= 0);
        QVERIFY(dateiAnlegen(netz.pfad() + QStringLiteral("/neu"), "neu"));
        QVERIFY(::rename(QFile::encodeName(netz.pfad() + QStringLiteral("/neu")).constData(),
                         QFile::encodeName(ziel).constData())
                == 0);
        QCOMPARE(inhalt(netz.pfad()), QStringList{QStringLiteral("ziel")});
        QCOMPARE(inhalt(netz.unten()), QStringList{QStringLiteral("ziel")});
        char puffer[8] = {};
        QCOMPARE(::pread(offen, puffer, sizeof puffer, 0), ssize_t(3));
        QCOMPARE(QByteArray(puffer), QByteArray("alt"));
        QCOMPARE(bytes(ziel), QByteArray("neu"));

        const int zweite = ::open(QFile::encodeName(ziel).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(zweite >= 0);
        QVERIFY(QFile::remove(ziel));
        QCOMPARE(inhalt(netz.pfad()), QStringList());
        QCOMPARE(inhalt(netz.unten()), QStringList());
        QCOMPARE(::pread(zweite, puffer, sizeof puffer, 0), ssize_t(3));
        ::close(zweite);
        ::close(offen);
    }

    // Record locks of open file descriptions and flocks hold between two opens of a file,
    // as the kernel keeps them for the share.
    void sperren()
    {
        FREIGABE(netz);
        const QString pfad = netz.pfad() + QStringLiteral("/datei");
        QVERIFY(dateiAnlegen(pfad, "bytes"));
        const QByteArray p = QFile::encodeName(pfad);
        const int a = ::open(p.constData(), O_RDWR | O_CLOEXEC);
        const int b = ::open(p.constData(), O_RDWR | O_CLOEXEC);
        QVERIFY(a >= 0 && b >= 0);

        QVERIFY(ganzSperren(a, F_WRLCK));
        QCOMPARE(sperrArt(b), short(F_WRLCK));
        QVERIFY(!ganzSperren(b, F_RDLCK));
        QCOMPARE(errno, EAGAIN);
        QVERIFY(ganzSperren(a, F_UNLCK));
        QVERIFY(ganzSperren(b, F_RDLCK));
        QCOMPARE(sperrArt(a), short(F_RDLCK));
        QVERIFY(ganzSperren(b, F_UNLCK));

        QCOMPARE(::flock(a, LOCK_SH | LOCK_NB), 0);
        QCOMPARE(::flock(b, LOCK_EX | LOCK_NB), -1);
        QCOMPARE(errno, EWOULDBLOCK);
        QCOMPARE(::flock(a, LOCK_UN), 0);
        QCOMPARE(::flock(b, LOCK_EX | LOCK_NB), 0);
        ::close(a);
        ::close(b);
    }

    // A share whose clock runs 15 minutes behind: a file just written is 900 s old by
    // the share's times, and a time given through the share is what it reports again.
    void uhrNachgehend()
    {
        FREIGABE(netz, -900);
        const QString pfad = netz.pfad() + QStringLiteral("/datei");
        QVERIFY(dateiAnlegen(pfad, "bytes"));
        const qint64 jetzt = ::time(nullptr);
        const struct stat geteilt = statVon(pfad);
        for (const struct timespec &zeit : {geteilt.st_mtim, geteilt.st_ctim, geteilt.st_atim})
            QVERIFY2(jetzt - zeit.tv_sec >= 895 && jetzt - zeit.tv_sec <= 905,
                     qPrintable(QString::number(jetzt - zeit.tv_sec)));
        QVERIFY(qAbs(jetzt - statVon(netz.unten() + QStringLiteral("/datei")).st_mtim.tv_sec) <= 5);

        const struct timespec gegeben[2] = {{1000000000, 0}, {1000000000, 500}};
        QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(pfad).constData(), gegeben, 0) == 0);
        QCOMPARE(qint64(statVon(pfad).st_mtim.tv_sec), qint64(1000000000));
        QCOMPARE(qint64(statVon(pfad).st_mtim.tv_nsec), qint64(500));
        QCOMPARE(qint64(statVon(netz.unten() + QStringLiteral("/datei")).st_mtim.tv_sec), qint64(1000000900));
        const struct timespec sofort[2] = {{0, UTIME_OMIT}, {0, UTIME_NOW}};
        QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(pfad).constData(), sofort, 0) == 0);
        QVERIFY(qAbs(::time(nullptr) - 900 - statVon(pfad).st_mtim.tv_sec) <= 5);
        QCOMPARE(qint64(statVon(pfad).st_atim.tv_sec), qint64(1000000000));
    }

    // What the writer does to an open file: sync it, reserve its space, cut it short.
    void dateiSchritte()
    {
        FREIGABE(netz);
        const QString pfad = netz.pfad() + QStringLiteral("/datei");
        const int nr = ::open(QFile::encodeName(pfad).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        QVERIFY(nr >= 0);
        QCOMPARE(::write(nr, "abcdefghij", 10), ssize_t(10));
        QCOMPARE(::fsync(nr), 0);
        QCOMPARE(::fdatasync(nr), 0);
        struct stat s {};
        if (::fallocate(nr, FALLOC_FL_KEEP_SIZE, 0, 65536) == 0) {
            QVERIFY(::fstat(nr, &s) == 0);
            QCOMPARE(s.st_size, off_t(10));
            QCOMPARE(::fallocate(nr, 0, 0, 8192), 0);
            QVERIFY(::fstat(nr, &s) == 0);
            QCOMPARE(s.st_size, off_t(8192));
        } else {
            QCOMPARE(errno, EOPNOTSUPP);
        }
        QCOMPARE(::ftruncate(nr, 3), 0);
        QVERIFY(::fstat(nr, &s) == 0);
        QCOMPARE(s.st_size, off_t(3));
        QCOMPARE(::close(nr), 0);
        QCOMPARE(bytes(pfad), QByteArray("abc"));
        QCOMPARE(bytes(netz.unten() + QStringLiteral("/datei")), QByteArray("abc"));
    }

    // The program's save through the share: a new file replaces the project, which keeps
    // its group, mode and the server's list, and nothing else is left in the folder; a
    // second save knows the file as its own.
    void speichern()
    {
        FREIGABE(netz);
        const QString pfad = netz.pfad() + QStringLiteral("/projekt.gpf");
        QVERIFY(dateiAnlegen(pfad, "alt", 0640));
        QVERIFY(::chown(QFile::encodeName(pfad).constData(), 0, kTeam) == 0);
        QVERIFY(attributSetzen(pfad, kNfs4, eigeneListe()));
        const ino_t vorher = statVon(pfad).st_ino;

        Schreibfehler fehler;
        Dateistand stand;
        QVERIFY2(DateiSchreiben(pfad, muster(5000), &fehler, &stand), qPrintable(QString::number(fehler.code)));
        QCOMPARE(bytes(pfad), muster(5000));
        QVERIFY(statVon(pfad).st_ino != vorher);
        QCOMPARE(rechte(pfad), mode_t(0640));
        QCOMPARE(statVon(pfad).st_gid, kTeam);
        QCOMPARE(attribut(pfad, kNfs4), eigeneListe());
        QCOMPARE(inhalt(netz.pfad()), QStringList{QStringLiteral("projekt.gpf")});
        QCOMPARE(inhalt(netz.unten()), QStringList{QStringLiteral("projekt.gpf")});

        QVERIFY2(DateiSchreiben(pfad, "zweites Mal", &fehler, &stand), qPrintable(QString::number(fehler.code)));
        QCOMPARE(int(fehler.hindernis), int(Schreibhindernis::Keines));
        QCOMPARE(bytes(pfad), QByteArray("zweites Mal"));
        QCOMPARE(attribut(pfad, kNfs4), eigeneListe());
        QCOMPARE(inhalt(netz.pfad()), QStringList{QStringLiteral("projekt.gpf")});
    }
};

QTEST_GUILESS_MAIN(TestNetzfreigabe)
#include "test_netzfreigabe.moc"
