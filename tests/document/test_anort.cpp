// Saving where a new file cannot keep what the file has: in a folder that takes no new
// file, as a colleague in a shared group folder, with a group the saver is not in. The
// bytes go into the same file, which keeps its owner, group, mode and other names; every
// failure puts its former bytes back; nothing is written into a file put in its place.
// Another user is played by a child process switched to "nobody" (needs root).
#include "document/dateischreiben.h"
#include "document/editor.h"
#include "document/projektdatei.h"

#include "schreibhilfe.h"
#include "sonderdateien.h"
#include "testhilfe.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace orv;
using namespace orvtest;

namespace {

// A user the tests give files to who is not the one saving ("A" of a team); no account
// needs to exist for it.
constexpr uid_t kKollege = 4242;

const QByteArray &projektBytes()
{
    static const QByteArray b = bytes(fixture("projekt_vollstaendig.gpf"));
    return b;
}

// How the folder and the file stand, one case of a new file that cannot keep them.
enum class Lage {
    Ordner,   // the saver's own file in a folder of root's (0755) they may not write
    Kollege,  // a colleague's file (kKollege, group of the folder, 0660) in a setgid
              // group folder (2775) that the saver may write as a member
    Gruppe,   // the saver's own 0640 file of group root, which the saver is not in, in
              // their own folder
};

// Makes the folder and the file for the saver andererBenutzer(): false when not root.
bool lageAnlegen(Lage lage, const QString &ordner, const QString &datei, const QByteArray &inhalt)
{
    if (::geteuid() != 0 || !QDir().mkdir(ordner) || !dateiAnlegen(datei, inhalt))
        return false;
    const QByteArray o = QFile::encodeName(ordner);
    const QByteArray d = QFile::encodeName(datei);
    const uid_t saver = andererBenutzer();
    switch (lage) {
    case Lage::Ordner:
        return ::chmod(o.constData(), 0755) == 0 && ::chown(d.constData(), saver, saver) == 0
            && ::chmod(d.constData(), 0644) == 0;
    case Lage::Kollege:
        return ::chown(o.constData(), 0, saver) == 0 && ::chmod(o.constData(), 02775) == 0
            && ::chown(d.constData(), kKollege, saver) == 0 && ::chmod(d.constData(), 0660) == 0;
    case Lage::Gruppe:
        return ::chown(o.constData(), saver, saver) == 0 && ::chmod(o.constData(), 0755) == 0
            && ::chown(d.constData(), saver, 0) == 0 && ::chmod(d.constData(), 0640) == 0;
    }
    return false;
}

// A tmpfs of that size mounted at a folder for as long as the object lives (needs root).
class Kleinplatte {
public:
    Kleinplatte(const QString &wurzel, const char *groesse) : m_wurzel(QFile::encodeName(wurzel))
    {
        const QByteArray optionen = QByteArray("size=") + groesse + ",mode=0755";
        m_eingehaengt = ::geteuid() == 0 && QDir().mkdir(wurzel)
            && ::mount("orvenda-test", m_wurzel.constData(), "tmpfs", 0, optionen.constData()) == 0;
    }
    ~Kleinplatte()
    {
        if (m_eingehaengt && ::umount2(m_wurzel.constData(), 0) != 0)
            ::umount2(m_wurzel.constData(), MNT_DETACH);
    }
    Kleinplatte(const Kleinplatte &) = delete;
    Kleinplatte &operator=(const Kleinplatte &) = delete;
    bool eingehaengt() const { return m_eingehaengt; }

private:
    QByteArray m_wurzel;
    bool m_eingehaengt = false;
};

// Fills the file system of the folder up to its last byte with a file of that name.
bool auffuellen(const QString &pfad)
{
    const int nr = ::open(QFile::encodeName(pfad).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (nr < 0)
        return false;
    const QByteArray block(4096, 'f');
    while (::write(nr, block.constData(), size_t(block.size())) > 0) {
    }
    const bool voll = errno == ENOSPC;
    ::close(nr);
    return voll;
}

// The steps of the write in place, one failing at a time; the writes are counted.
enum class Schritt { Reservieren, Lesen, Schreiben, Kurz, Kuerzen, Sync };

struct Ortsschritte {
    static inline int schreibAufrufe = 0;
    static inline qint64 geschrieben = 0;
    static inline int code = 0;

    static int fehlschlag()
    {
        errno = code;
        return -1;
    }
    static int reservieren(int, qint64) { return fehlschlag(); }
    static qint64 lesen(int, char *, qint64, qint64) { return fehlschlag(); }
    static int kuerzen(int, qint64) { return fehlschlag(); }
    static int sync(int) { return fehlschlag(); }
    static qint64 zaehlen(int nr, const char *daten, qint64 laenge)
    {
        ++schreibAufrufe;
        return ::write(nr, daten, size_t(laenge));
    }
    // Takes the first 100 bytes, then fails.
    static qint64 schreiben(int nr, const char *daten, qint64 laenge)
    {
        ++schreibAufrufe;
        if (geschrieben > 0)
            return fehlschlag();
        const qint64 n = ::write(nr, daten, size_t(qMin<qint64>(laenge, 100)));
        geschrieben += qMax<qint64>(n, 0);
        return n;
    }
    // Says it took everything but keeps only half.
    static qint64 kurz(int nr, const char *daten, qint64 laenge)
    {
        ++schreibAufrufe;
        return ::write(nr, daten, size_t(laenge / 2)) < 0 ? -1 : laenge;
    }
    static void setzen(Schritt s, int fehler)
    {
        schreibAufrufe = 0;
        geschrieben = 0;
        code = fehler;
        SchreibSchrittSetzen(&zaehlen);
        switch (s) {
        case Schritt::Reservieren: ReservierSchrittSetzen(&reservieren); break;
        case Schritt::Lesen: LeseSchrittSetzen(&lesen); break;
        case Schritt::Schreiben: SchreibSchrittSetzen(&schreiben); break;
        case Schritt::Kurz: SchreibSchrittSetzen(&kurz); break;
        case Schritt::Kuerzen: KuerzSchrittSetzen(&kuerzen); break;
        case Schritt::Sync: SyncSchrittSetzen(&sync); break;
        }
    }
};

// Removes the file at the name and makes files until one gets its number, as a file
// system hands out a freed number again, or a thousand tries showed that it does not; the
// last one made takes the name. Files that got another number are kept aside meanwhile
// (ext4 hands out the lowest free one).
bool nummerNeuVergeben(int ordner, const char *name)
{
    struct stat alt {};
    if (::fstatat(ordner, name, &alt, AT_SYMLINK_NOFOLLOW) != 0 || ::unlinkat(ordner, name, 0) != 0)
        return false;
    std::vector<QByteArray> beiseite;
    bool wieder = false;
    for (int i = 0; i < 1000 && !wieder; ++i) {
        const QByteArray neu = QByteArray(name) + ".neu" + QByteArray::number(i);
        const int nr = ::openat(ordner, neu.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (nr < 0)
            break;
        struct stat s {};
        const bool ok = ::write(nr, "fremd", 5) == 5 && ::fstat(nr, &s) == 0;
        ::close(nr);
        beiseite.push_back(neu);
        wieder = ok && s.st_ino == alt.st_ino;
    }
    const bool ok = !beiseite.empty() && ::renameat(ordner, beiseite.back().constData(), ordner, name) == 0;
    beiseite.pop_back();
    for (const QByteArray &b : beiseite)
        ::unlinkat(ordner, b.constData(), 0);
    return ok;
}

// What the open step of the write in place puts at the name just before it opens it.
struct Tausch {
    static inline QString art;
    static inline QString ziel; // what a link leads to
    static int oeffnen(int ordner, const char *name, int flags)
    {
        if (art == u"number")
            return nummerNeuVergeben(ordner, name) ? ::openat(ordner, name, flags) : -1;
        const QByteArray neu = QByteArray(name) + ".tausch";
        bool ok = false;
        if (art == u"file") {
            const int nr = ::openat(ordner, neu.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            ok = nr >= 0 && ::write(nr, "fremd", 5) == 5 && ::close(nr) == 0;
        } else if (art == u"pipe") {
            ok = ::mkfifoat(ordner, neu.constData(), 0666) == 0;
        } else {
            ok = ::symlinkat(QFile::encodeName(ziel).constData(), ordner, neu.constData()) == 0;
        }
        if (!ok || ::renameat(ordner, neu.constData(), ordner, name) != 0)
            return -1;
        return ::openat(ordner, name, flags);
    }
};

} // namespace

class TestAnOrt : public QObject {
    Q_OBJECT
private slots:
    // Each case saves: the same file (its number, owner, group, mode and other names)
    // holds the new bytes, no message, nothing left beside it; the opened project and an
    // export over the file alike. The next save of the project goes the same way.
    void speichertWoNeueDateiNichtGeht_data()
    {
        QTest::addColumn<bool>("benannt");
        QTest::addColumn<int>("lage");
        QTest::addColumn<bool>("projekt"); // the opened project, else a write without a stand
        const std::pair<const char *, Lage> lagen[] = {{"own file, folder not writable", Lage::Ordner},
                                                       {"colleague's file in a group folder", Lage::Kollege},
                                                       {"group the saver is not in", Lage::Gruppe}};
        for (const auto &[name, lage] : lagen)
            for (const bool projekt : {true, false})
                beideArten(qPrintable(QString::fromLatin1(name) + QLatin1String(projekt ? ", project" : ", export")),
                           [&](QTestData &z) { z << int(lage) << projekt; });
    }
    void speichertWoNeueDateiNichtGeht()
    {
        QFETCH(bool, benannt);
        QFETCH(int, lage);
        QFETCH(bool, projekt);
        QTemporaryDir dir;
        QVERIFY(durchgaengig(dir));
        const QString ordner = dir.filePath(QStringLiteral("klient"));
        const QString p = ordner + QStringLiteral("/projekt.gpf");
        if (!lageAnlegen(Lage(lage), ordner, p, projektBytes()))
            QSKIP("needs root");
        // A second name of the same file, which a save in place keeps.
        const QString zweiter = ordner + QStringLiteral("/zweitname.gpf");
        QVERIFY(::link(QFile::encodeName(p).constData(), QFile::encodeName(zweiter).constData()) == 0);
        const struct stat vorher = statVon(p);
        const int ergebnis = alsAndererBenutzer([&] {
            const Schritte schritte(benannt);
            if (!projekt) {
                return DateiSchreiben(p, muster(30000)) ? 0 : 10;
            }
            MerkHost host;
            Editor e(&host);
            if (!ProjektLaden(e, p))
                return 20;
            for (int mal = 0; mal < 2; ++mal) {
                geaendertesProjekt(e, p);
                if (!ProjektSchreiben(e) || e.ProjektGeaendert)
                    return 21 + mal;
            }
            return host.meldungen.isEmpty() ? 0 : 23;
        });
        QCOMPARE(ergebnis, 0);
        const struct stat nachher = statVon(p);
        QCOMPARE(nachher.st_ino, vorher.st_ino);
        QCOMPARE(nachher.st_uid, vorher.st_uid);
        QCOMPARE(nachher.st_gid, vorher.st_gid);
        QCOMPARE(nachher.st_mode, vorher.st_mode);
        QCOMPARE(nachher.st_nlink, nlink_t(2));
        if (projekt) {
            MerkHost host;
            Editor geladen(&host);
            QVERIFY(ProjektLaden(geladen, p));
            QVERIFY(geladen.doc.cboPersonen.size() >= 40);
        } else {
            QCOMPARE(bytes(p), muster(30000));
        }
        QCOMPARE(bytes(zweiter), bytes(p));
        QCOMPARE(inhalt(ordner), (QStringList{"projekt.gpf", "zweitname.gpf"}));
    }

    // A full disk during a save in place: the file keeps its former bytes, the message
    // gives the reason in the user's language, the document stays modified; with room
    // again the save goes through.
    void vollePlatte_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("meldung"); // %1: the file
        QTest::newRow("English") << "en" << "The file %1 could not be saved.\nNo space left on device";
        QTest::newRow("German") << "de"
                                << "Die Datei %1 konnte nicht gespeichert werden.\nKein freier Speicherplatz "
                                   "auf dem Gerät vorhanden";
    }
    void vollePlatte()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, meldung);
        QTemporaryDir dir;
        QVERIFY(durchgaengig(dir));
        const QString wurzel = dir.filePath(QStringLiteral("platte"));
        const Kleinplatte platte(wurzel, "256k");
        if (!platte.eingehaengt())
            QSKIP("needs root to mount a small file system");
        const QString ordner = wurzel + QStringLiteral("/klient");
        const QString p = ordner + QStringLiteral("/projekt.gpf");
        QVERIFY(lageAnlegen(Lage::Ordner, ordner, p, projektBytes()));
        const QString fueller = wurzel + QStringLiteral("/fueller");
        QVERIFY(auffuellen(fueller));
        const QString erwartet = meldung.arg(p);
        const auto speichern = [&] {
            MerkHost host;
            Editor e(&host);
            if (!ProjektLaden(e, p))
                return 10;
            // Far more than the page the file takes.
            geaendertesProjekt(e, p);
            for (int i = 0; i < 200; ++i)
                e.doc.cboPersonen.append(
                    QStringLiteral("%1_1_%2_3_1.2_0__0_0_Vorname_Nachname_1970__").arg(i + 100).arg(i));
            e.ProgLanguage = sprache;
            if (ProjektSchreiben(e))
                return 1;
            return host.meldungen == QStringList{erwartet} && e.ProjektGeaendert ? 0 : 11;
        };
        QCOMPARE(alsAndererBenutzer(speichern), 0);
        QCOMPARE(bytes(p), projektBytes());
        QCOMPARE(inhalt(ordner), QStringList{"projekt.gpf"});
        QVERIFY(QFile::remove(fueller));
        QCOMPARE(alsAndererBenutzer(speichern), 1);
        QVERIFY(bytes(p).size() > projektBytes().size());
    }

    // Each step of the write in place failing in turn: the file keeps its former bytes
    // and length, byte for byte, and the reason is the step's. Where the space cannot be
    // reserved, not a byte is written.
    void fehlerLassenAlteBytes_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("alt"); // sizes of the former and the new bytes
        QTest::addColumn<int>("neu");
        const struct {
            const char *name;
            Schritt schritt;
            int code;
        } faelle[] = {{"full disk at the reservation", Schritt::Reservieren, ENOSPC},
                      {"quota at the reservation", Schritt::Reservieren, EDQUOT},
                      {"failed read of the former bytes", Schritt::Lesen, EIO},
                      {"full disk while writing", Schritt::Schreiben, ENOSPC},
                      {"file-size limit while writing", Schritt::Schreiben, EFBIG},
                      {"short write", Schritt::Kurz, EIO},
                      {"failed cut to the new length", Schritt::Kuerzen, EIO},
                      {"failed sync", Schritt::Sync, EIO}};
        for (const auto &f : faelle) {
            QTest::addRow("%s, longer", f.name) << int(f.schritt) << f.code << 5000 << 12000;
            QTest::addRow("%s, shorter", f.name) << int(f.schritt) << f.code << 12000 << 3000;
        }
    }
    void fehlerLassenAlteBytes()
    {
        QFETCH(int, schritt);
        QFETCH(int, code);
        QFETCH(int, alt);
        QFETCH(int, neu);
        QTemporaryDir dir;
        QVERIFY(durchgaengig(dir));
        const QString ordner = dir.filePath(QStringLiteral("klient"));
        const QString p = ordner + QStringLiteral("/projekt.gpf");
        const QByteArray vorher = muster(alt).toUpper();
        if (!lageAnlegen(Lage::Ordner, ordner, p, vorher))
            QSKIP("needs root");
        const int ergebnis = alsAndererBenutzer([&] {
            const Schritte schritte(false);
            Ortsschritte::setzen(Schritt(schritt), code);
            Schreibfehler grund;
            if (DateiSchreiben(p, muster(neu), &grund))
                return 1;
            if (grund.code != code)
                return 2;
            const bool nichtsGeschrieben = Ortsschritte::schreibAufrufe == 0;
            return Schritt(schritt) == Schritt::Reservieren && !nichtsGeschrieben ? 3 : 0;
        });
        QCOMPARE(ergebnis, 0);
        QCOMPARE(bytes(p), vorher);
        QCOMPARE(inhalt(ordner), QStringList{"projekt.gpf"});
    }

    // The opened project, put aside and another file put in its place before the save:
    // nothing is written into that file, and the save is refused with what to do.
    void getauschteDateiNichtBeschrieben()
    {
        QTemporaryDir dir;
        QVERIFY(durchgaengig(dir));
        const QString ordner = dir.filePath(QStringLiteral("team"));
        const QString p = ordner + QStringLiteral("/projekt.gpf");
        if (!lageAnlegen(Lage::Kollege, ordner, p, projektBytes()))
            QSKIP("needs root");
        const QString erwartet = QStringLiteral("The file ") + p
            + QStringLiteral(" could not be saved.\nThe file was replaced by another one while it was "
                             "being saved. Please try again.\nResource temporarily unavailable");
        const int ergebnis = alsAndererBenutzer([&] {
            MerkHost host;
            Editor e(&host);
            if (!ProjektLaden(e, p))
                return 10;
            // Another program puts a file of its own in the project's place.
            const QByteArray name = QFile::encodeName(p);
            if (!dateiAnlegen(p + QStringLiteral(".neu"), "fremd", 0666)
                || ::rename(QFile::encodeName(p + QStringLiteral(".neu")).constData(), name.constData()) != 0)
                return 11;
            geaendertesProjekt(e, p);
            if (ProjektSchreiben(e))
                return 12;
            return host.meldungen == QStringList{erwartet} && e.ProjektGeaendert ? 0 : 13;
        });
        QCOMPARE(ergebnis, 0);
        QCOMPARE(bytes(p), QByteArray("fremd"));
        QCOMPARE(inhalt(ordner), QStringList{"projekt.gpf"});
    }

    // The same where the file's owner put the new file there, of the same owner, group and
    // mode: only the marks that tell a file from a later one differ.
    void vomBesitzerGetauscht()
    {
        QTemporaryDir dir;
        QVERIFY(durchgaengig(dir));
        const QString ordner = dir.filePath(QStringLiteral("team"));
        const QString p = ordner + QStringLiteral("/projekt.gpf");
        if (!lageAnlegen(Lage::Kollege, ordner, p, projektBytes()))
            QSKIP("needs root");
        QFile geoeffnet(p);
        QVERIFY(geoeffnet.open(QIODevice::ReadOnly));
        Dateistand stand = DateistandLesen(geoeffnet.handle(), p);
        const QString neu = p + QStringLiteral(".neu");
        QVERIFY(dateiAnlegen(neu, "fremd", 0660));
        QVERIFY(::chown(QFile::encodeName(neu).constData(), kKollege, andererBenutzer()) == 0);
        QVERIFY(::rename(QFile::encodeName(neu).constData(), QFile::encodeName(p).constData()) == 0);
        const int ergebnis = alsAndererBenutzer([&] {
            Schreibfehler fehler;
            if (DateiSchreiben(p, "neu", &fehler, &stand))
                return 1;
            return fehler.hindernis == Schreibhindernis::Ersetzt ? 0 : 2;
        });
        QCOMPARE(ergebnis, 0);
        QCOMPARE(bytes(p), QByteArray("fremd"));
        QCOMPARE(statVon(p).st_uid, kKollege);
    }

    // The opened project was removed: it comes back as a new file of the saver. A group it
    // cannot keep gives its members no more than everyone else had.
    void entfernteDateiOhneGruppe()
    {
        QTemporaryDir dir;
        QVERIFY(durchgaengig(dir));
        const QString ordner = dir.filePath(QStringLiteral("eigen"));
        const QString p = ordner + QStringLiteral("/projekt.gpf");
        if (!lageAnlegen(Lage::Gruppe, ordner, p, projektBytes()))
            QSKIP("needs root");
        Dateistand stand;
        {
            QFile geoeffnet(p);
            QVERIFY(geoeffnet.open(QIODevice::ReadOnly));
            stand = DateistandLesen(geoeffnet.handle(), p);
        }
        QVERIFY(QFile::remove(p));
        const int ergebnis = alsAndererBenutzer([&] { return DateiSchreiben(p, "neu", nullptr, &stand) ? 0 : 1; });
        QCOMPARE(ergebnis, 0);
        QCOMPARE(bytes(p), QByteArray("neu"));
        const struct stat s = statVon(p);
        QCOMPARE(s.st_uid, uid_t(andererBenutzer()));
        QCOMPARE(s.st_gid, gid_t(andererBenutzer()));
        QCOMPARE(mode_t(s.st_mode & 07777), mode_t(0600));
    }

    // A name that a save refuses is refused where the file would be written in place
    // too: a pipe (nothing waits), and another user's link in a shared folder to the
    // saver's file in a folder they may not write.
    void keineDateiAmNamen_data()
    {
        QTest::addColumn<QString>("art");
        QTest::newRow("pipe") << "pipe";
        QTest::newRow("another user's link in a shared folder") << "foreign link";
    }
    void keineDateiAmNamen()
    {
        QFETCH(QString, art);
        const Wecker wecker;
        QTemporaryDir dir;
        QVERIFY(durchgaengig(dir));
        const QString ordner = dir.filePath(QStringLiteral("klient"));
        const QString ziel = ordner + QStringLiteral("/projekt.gpf");
        if (!lageAnlegen(Lage::Ordner, ordner, ziel, "alt"))
            QSKIP("needs root");
        QString p = ordner + QStringLiteral("/pipe.gpf");
        if (art == u"pipe") {
            QVERIFY(knotenAnlegen(art, p));
        } else {
            p = fremderVerweis(dir.path(), ziel, QStringLiteral("verweis.gpf"));
            QVERIFY(!p.isEmpty());
            QVERIFY(::lchown(QFile::encodeName(p).constData(), kKollege, kKollege) == 0);
        }
        const int ergebnis = alsAndererBenutzer([&] {
            ::alarm(20);
            Schreibfehler grund;
            if (DateiSchreiben(p, "neu", &grund))
                return 1;
            return grund.code == (art == u"pipe" ? EOPNOTSUPP : EACCES) ? 0 : 2;
        });
        QCOMPARE(ergebnis, 0);
        QCOMPARE(bytes(ziel), QByteArray("alt"));
        QCOMPARE(knotenArt(p), art == u"pipe" ? mode_t(S_IFIFO) : mode_t(S_IFLNK));
    }

    // What is put at the name between the look at the file and its opening for the write
    // in place is not written into: another file, a pipe (nothing waits), a link.
    void beimOeffnenGetauscht_data()
    {
        QTest::addColumn<QString>("art");
        QTest::newRow("another file") << "file";
        QTest::newRow("pipe") << "pipe";
        QTest::newRow("link to another file") << "link";
        // The file found stays open meanwhile, so its number cannot be given to another.
        QTest::newRow("another file under the freed number") << "number";
    }
    void beimOeffnenGetauscht()
    {
        QFETCH(QString, art);
        const Wecker wecker;
        QTemporaryDir dir;
        QVERIFY(durchgaengig(dir));
        const QString ordner = dir.filePath(QStringLiteral("eigen"));
        const QString p = ordner + QStringLiteral("/projekt.gpf");
        if (!lageAnlegen(Lage::Gruppe, ordner, p, "alt"))
            QSKIP("needs root");
        const QString opfer = dir.filePath(QStringLiteral("opfer.txt"));
        QVERIFY(dateiAnlegen(opfer, "opfer", 0666));
        Tausch::art = art;
        Tausch::ziel = opfer;
        // Not even opened through the link.
        const int beobachter = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        QVERIFY(beobachter >= 0);
        QVERIFY(::inotify_add_watch(beobachter, QFile::encodeName(opfer).constData(), IN_OPEN | IN_MODIFY) >= 0);
        const int ergebnis = alsAndererBenutzer([&] {
            ::alarm(20); // a pipe that made the child wait
            const Schritte schritte(false);
            OeffnenSchrittSetzen(&Tausch::oeffnen);
            Schreibfehler grund;
            if (DateiSchreiben(p, "neu", &grund))
                return 1;
            return grund.hindernis == Schreibhindernis::Ersetzt && grund.code == EAGAIN ? 0 : 2;
        });
        QCOMPARE(ergebnis, 0);
        char ereignis[4096];
        const ssize_t ereignisse = ::read(beobachter, ereignis, sizeof ereignis);
        ::close(beobachter);
        QCOMPARE(ereignisse, ssize_t(-1));
        QCOMPARE(bytes(opfer), QByteArray("opfer"));
        QCOMPARE(knotenArt(p), art == u"pipe" ? mode_t(S_IFIFO) : art == u"link" ? mode_t(S_IFLNK) : mode_t(S_IFREG));
        if (art == u"file" || art == u"number")
            QCOMPARE(bytes(p), QByteArray("fremd"));
        QCOMPARE(inhalt(ordner), QStringList{"projekt.gpf"});
    }
};

QTEST_GUILESS_MAIN(TestAnOrt)
#include "test_anort.moc"
