// Saving where a new file cannot keep what the file has: in a folder that takes no new
// file, as a colleague in a shared group folder, with a group the saver is not in. The
// bytes go into the same file, which keeps its owner, group, mode and other names; every
// failure puts its former bytes back; nothing is written into a file put in its place.
// Another user is played by a child process switched to "nobody" (needs root).
#include "document/editor.h"
#include "document/projektdatei.h"
#include "writer/dateischreiben.h"

#include "ersetzt.h"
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
#include <utility>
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
        if (art == u"back") {
            // Another file only for the moment of the open: the file found is put back
            // at once.
            const QByteArray beiseite = QByteArray(name) + ".beiseite";
            if (::linkat(ordner, name, ordner, beiseite.constData(), 0) != 0 || !dateiHinlegen(ordner, name, "fremd"))
                return -1;
            const int geoeffnet = ::openat(ordner, name, flags);
            const int code = errno;
            ::renameat(ordner, beiseite.constData(), ordner, name);
            errno = code;
            return geoeffnet;
        }
        if (art == u"file")
            return dateiHinlegen(ordner, name, "fremd") ? ::openat(ordner, name, flags) : -1;
        const QByteArray neu = QByteArray(name) + ".tausch";
        bool ok = false;
        if (art == u"pipe") {
            ok = ::mkfifoat(ordner, neu.constData(), 0666) == 0;
        } else {
            ok = ::symlinkat(QFile::encodeName(ziel).constData(), ordner, neu.constData()) == 0;
        }
        if (!ok || ::renameat(ordner, neu.constData(), ordner, name) != 0)
            return -1;
        return ::openat(ordner, name, flags);
    }
};

// Steps that look, as the former bytes are put back, whether the file is still locked.
struct Zurueck {
    static qint64 schreiben(int nr, const char *daten, qint64 laenge, qint64 stelle)
    {
        Sperrprobe::schauen();
        return qint64(::pwrite(nr, daten, size_t(laenge), off_t(stelle)));
    }
};

// Where one of two colleagues' saves stops until the other process gives the word: after
// the first bytes written in place, or just before the new file is renamed into place;
// and where the other one tells that it met the first one's lock.
struct Halt {
    static inline const Zeichen *erreicht = nullptr;
    static inline const Zeichen *weiter = nullptr;
    static inline const Zeichen *gesperrt = nullptr;
    static inline bool einmal = false;
    static bool halten()
    {
        if (std::exchange(einmal, true))
            return true;
        erreicht->geben();
        return weiter->abwarten();
    }
    static qint64 schreiben(int nr, const char *daten, qint64 laenge)
    {
        const qint64 n = ::write(nr, daten, size_t(qMin<qint64>(laenge, 7)));
        if (!halten()) {
            errno = EIO;
            return -1;
        }
        return n;
    }
    static int umbenennen(int ordner, const char *von, const char *nach)
    {
        if (!halten()) {
            errno = EIO;
            return -1;
        }
        return ::renameat(ordner, von, ordner, nach);
    }
    static int sperren(int nr, int befehl, struct flock *sperre)
    {
        const int r = ::fcntl(nr, befehl, sperre);
        if (r != 0 && befehl == F_OFD_SETLK && !std::exchange(einmal, true))
            gesperrt->geben();
        return r;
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
        // Not a byte of the file changes on the way, not even for a moment: the space is
        // reserved for the new bytes before the first one is written.
        const int beobachter = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        QVERIFY(beobachter >= 0);
        QVERIFY(::inotify_add_watch(beobachter, QFile::encodeName(p).constData(), IN_MODIFY) >= 0);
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
        char ereignis[4096];
        const ssize_t ereignisse = ::read(beobachter, ereignis, sizeof ereignis);
        ::close(beobachter);
        QCOMPARE(ereignisse, ssize_t(-1));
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
    // nothing is written into that file, and the save is refused with what helps, which
    // trying again does not.
    void getauschteDateiNichtBeschrieben()
    {
        QTemporaryDir dir;
        QVERIFY(durchgaengig(dir));
        const QString ordner = dir.filePath(QStringLiteral("team"));
        const QString p = ordner + QStringLiteral("/projekt.gpf");
        if (!lageAnlegen(Lage::Kollege, ordner, p, projektBytes()))
            QSKIP("needs root");
        const QString erwartet = abgelehntMeldung(p, false, true, Schreibhindernis::Ausgetauscht);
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
            if (ProjektSchreiben(e) || ProjektSchreiben(e))
                return 12;
            return host.meldungen == QStringList{erwartet, erwartet} && e.ProjektGeaendert ? 0 : 13;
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
            return fehler.hindernis == Schreibhindernis::Ausgetauscht ? 0 : 2;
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
        // Opened while another file was at the name, which is gone again: the file opened
        // is not the one found, though the name holds that one again.
        QTest::newRow("another file for the moment of the open") << "back";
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
        if (art == u"back")
            QCOMPARE(bytes(p), QByteArray("alt"));
        QCOMPARE(inhalt(ordner), QStringList{"projekt.gpf"});
    }

    // A failed step's former bytes go back while the save still holds the file's lock,
    // so they never go over another save that waited for it.
    void zurueckNurMitSperre_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<int>("code");
        QTest::newRow("full disk while writing") << int(Schritt::Schreiben) << ENOSPC;
        QTest::newRow("failed cut") << int(Schritt::Kuerzen) << EIO;
        QTest::newRow("failed sync") << int(Schritt::Sync) << EIO;
    }
    void zurueckNurMitSperre()
    {
        QFETCH(int, schritt);
        QFETCH(int, code);
        QTemporaryDir dir;
        QVERIFY(durchgaengig(dir));
        const QString ordner = dir.filePath(QStringLiteral("klient"));
        const QString p = ordner + QStringLiteral("/projekt.gpf");
        const QByteArray vorher = muster(9000).toUpper();
        if (!lageAnlegen(Lage::Ordner, ordner, p, vorher))
            QSKIP("needs root");
        const int probe = ::open(QFile::encodeName(p).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(probe >= 0);
        Sperrprobe::anfangen(probe);
        const int ergebnis = alsAndererBenutzer([&] {
            const Schritte schritte(false);
            Ortsschritte::setzen(Schritt(schritt), code);
            ZurueckSchrittSetzen(&Zurueck::schreiben);
            Schreibfehler grund;
            if (DateiSchreiben(p, muster(4000), &grund))
                return 1;
            if (grund.code != code)
                return 2;
            return Sperrprobe::immer() ? 0 : 3;
        });
        ::close(probe);
        QCOMPARE(ergebnis, 0);
        QCOMPARE(bytes(p), vorher);
    }

    // Two colleagues save one team file at once, each process as its own user: the
    // colleague in place, the file's owner by a new file renamed into place. One waits
    // for the other: where the wait outlasts its bound, or the name holds the owner's
    // new file after it, the later save is refused, and the file is whole as the earlier
    // one; else both go through one after the other. Never mixed bytes, never a success
    // whose bytes no name holds.
    void kollegenZugleich_data()
    {
        QTest::addColumn<bool>("kollegeZuerst"); // the colleague's save in place holds first
        QTest::addColumn<int>("wartezeit");      // of the later one, ms
        QTest::addColumn<QString>("ergebnis");   // "first", "second": whose bytes the file holds
        QTest::newRow("colleague first, owner refused") << true << 200 << "first";
        QTest::newRow("colleague first, owner after") << true << 60000 << "second";
        QTest::newRow("owner first, colleague refused as replaced") << false << 60000 << "first";
    }
    void kollegenZugleich()
    {
        QFETCH(bool, kollegeZuerst);
        QFETCH(int, wartezeit);
        QFETCH(QString, ergebnis);
        QTemporaryDir dir;
        QVERIFY(durchgaengig(dir));
        const QString ordner = dir.filePath(QStringLiteral("team"));
        const QString p = ordner + QStringLiteral("/projekt.gpf");
        if (!lageAnlegen(Lage::Kollege, ordner, p, muster(3000)))
            QSKIP("needs root");
        const ino_t vorher = statVon(p).st_ino;
        const QByteArray vomKollegen = muster(20000).toUpper();
        const QByteArray vomBesitzer = muster(12000);
        const QByteArray erste = kollegeZuerst ? vomKollegen : vomBesitzer;
        const QByteArray zweite = kollegeZuerst ? vomBesitzer : vomKollegen;
        const Zeichen erreicht, weiter, gesperrt;
        Halt::erreicht = &erreicht;
        Halt::weiter = &weiter;
        Halt::gesperrt = &gesperrt;
        Halt::einmal = false;
        const uid_t kollege = andererBenutzer();
        const auto speichern = [&](bool haelt, const QByteArray &inhalt, int ms) {
            return [&, haelt, ms, inhalt] {
                const Schritte schritte(false);
                SperrWartezeitSetzen(ms);
                if (haelt && inhalt == vomKollegen)
                    SchreibSchrittSetzen(&Halt::schreiben);
                else if (haelt)
                    UmbenennSchrittSetzen(&Halt::umbenennen);
                else
                    SperrSchrittSetzen(&Halt::sperren);
                Schreibfehler grund;
                if (DateiSchreiben(p, inhalt, &grund))
                    return 0;
                return grund.hindernis == Schreibhindernis::Gesperrt ? 10
                    : grund.hindernis == Schreibhindernis::Ersetzt   ? 11
                                                                     : 12;
            };
        };
        const auto starten = [&](bool haelt, const QByteArray &inhalt, int ms) {
            return inhalt == vomKollegen
                ? alsBenutzerStarten(kollege, kollege, speichern(haelt, inhalt, ms))
                : alsBenutzerStarten(kKollege, kollege, speichern(haelt, inhalt, ms));
        };
        const pid_t erster = starten(true, erste, 60000);
        QVERIFY(erster > 0);
        const bool halbGeschrieben = erreicht.abwarten();
        const pid_t zweiter = starten(false, zweite, wartezeit);
        // The later one runs into the lock (and where its bound is short, gives up)
        // before the first one goes on.
        const bool gewartet = zweiter > 0 && (wartezeit < 1000 || gesperrt.abwarten());
        const int zweitesErgebnis = wartezeit < 1000 ? kindErgebnis(zweiter) : -2;
        weiter.geben();
        const int erstesErgebnis = kindErgebnis(erster);
        QVERIFY(halbGeschrieben);
        QVERIFY(gewartet);
        QCOMPARE(erstesErgebnis, 0);
        const int soll = ergebnis == u"second" ? 0 : wartezeit < 1000 ? 10 : 11;
        QCOMPARE(wartezeit < 1000 ? zweitesErgebnis : kindErgebnis(zweiter), soll);
        QCOMPARE(bytes(p), ergebnis == u"second" ? zweite : erste);
        const struct stat nachher = statVon(p);
        QCOMPARE(nachher.st_uid, kKollege);
        QCOMPARE(nachher.st_gid, gid_t(kollege));
        QCOMPARE(mode_t(nachher.st_mode & 07777), mode_t(0660));
        // The owner's save renamed a new file into place; the colleague's alone kept it.
        QCOMPARE(nachher.st_ino == vorher, kollegeZuerst && ergebnis == u"first");
        QCOMPARE(inhalt(ordner), QStringList{"projekt.gpf"});
    }

    // Save As onto a colleague's file in a team folder, saved in place: the project's stand
    // is that file, at that place. When the colleague then puts another file at the
    // name, the next Save is refused, and the colleague's new file stays as it is.
    void speichernUnterKollegenDatei()
    {
        QTemporaryDir dir;
        QVERIFY(durchgaengig(dir));
        const QString ordner = dir.filePath(QStringLiteral("team"));
        const QString p = ordner + QStringLiteral("/projekt.gpf");
        if (!lageAnlegen(Lage::Kollege, ordner, p, "vom Kollegen"))
            QSKIP("needs root");
        const ino_t vorher = statVon(p).st_ino;
        const QString erwartet = abgelehntMeldung(p, false, true, Schreibhindernis::Ausgetauscht);
        const Zeichen gespeichert, weiter;
        const pid_t saver = alsBenutzerStarten(andererBenutzer(), andererBenutzer(), [&] {
            MerkHost host;
            Editor e(&host);
            geaendertesProjekt(e, p); // Save As: the project takes the new name
            if (!ProjektSchreiben(e) || !host.meldungen.isEmpty())
                return 10;
            gespeichert.geben();
            if (!weiter.abwarten())
                return 11;
            geaendertesProjekt(e, p);
            if (ProjektSchreiben(e))
                return 12;
            return host.meldungen == QStringList{erwartet} && e.ProjektGeaendert ? 0 : 13;
        });
        QVERIFY(saver > 0);
        const bool inPlace = gespeichert.abwarten();
        const struct stat zwischen = statVon(p);
        // The colleague puts a new file of theirs at the name.
        const bool hingelegt = dateiHinlegen(p, "neu vom Kollegen", 0660)
            && ::chown(QFile::encodeName(p).constData(), kKollege, andererBenutzer()) == 0;
        weiter.geben();
        QCOMPARE(kindErgebnis(saver), 0);
        QVERIFY(inPlace && hingelegt);
        QCOMPARE(zwischen.st_ino, vorher);
        QCOMPARE(zwischen.st_uid, kKollege);
        QCOMPARE(bytes(p), QByteArray("neu vom Kollegen"));
        QCOMPARE(statVon(p).st_uid, kKollege);
        QCOMPARE(inhalt(ordner), QStringList{"projekt.gpf"});
    }

    // A new file in a folder its user may not write: the reason is that the folder
    // refused it, in the user's language; nothing is made there. (Run as a user who is not
    // root, for whom the system checks the folder's rights.)
    void neueDateiInFremdemOrdner_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("meldung"); // %1: the file
        QTest::newRow("English") << "en" << "The file %1 could not be saved.\nPermission denied";
        QTest::newRow("German") << "de" << "Die Datei %1 konnte nicht gespeichert werden.\nZugriff verweigert";
    }
    void neueDateiInFremdemOrdner()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, meldung);
        QTemporaryDir dir;
        QVERIFY(durchgaengig(dir));
        const QString ordner = dir.filePath(QStringLiteral("klient"));
        const QString p = ordner + QStringLiteral("/projekt.gpf");
        if (!lageAnlegen(Lage::Ordner, ordner, ordner + QStringLiteral("/anderes.gpf"), "alt"))
            QSKIP("needs root");
        const int ergebnis = alsAndererBenutzer([&] {
            MerkHost host;
            Editor e(&host);
            geaendertesProjekt(e, p);
            e.ProgLanguage = sprache;
            if (ProjektSchreiben(e))
                return 1;
            return host.meldungen == QStringList{meldung.arg(p)} && e.ProjektGeaendert ? 0 : 2;
        });
        QCOMPARE(ergebnis, 0);
        QCOMPARE(inhalt(ordner), QStringList{"anderes.gpf"});
    }
};

QTEST_GUILESS_MAIN(TestAnOrt)
#include "test_anort.moc"
