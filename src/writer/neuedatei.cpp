// The usual way of writing: a new file beside the target that no one but its owner can
// open, given the target's owner, group, attributes and permissions, synced and renamed
// into its place.
#include "dateischreiben_intern.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

#include <cctype>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace orv::schreiber {

namespace {

// The name under which the new file waits for the rename where the file system keeps
// locks: the same for every write of a target and of fixed length, so a name the file
// system just accepts still has one.
QByteArray eigenerName(const QByteArray &zielName)
{
    return ".orvenda-" + QCryptographicHash::hash(zielName, QCryptographicHash::Sha256).toHex().left(16);
}

// The name to wait under when something else holds the program's own, and always where
// the file system keeps no locks: that name, "-" and 16 hex digits no one can guess in
// advance, which no other save takes.
QByteArray frischerName(const QByteArray &eigen)
{
    return eigen + '-'
        + QByteArray::number(QRandomGenerator::system()->generate64(), 16).rightJustified(16, '0');
}

bool istFrischerName(const char *name, const QByteArray &eigen)
{
    const qsizetype laenge = qsizetype(qstrlen(name));
    if (laenge != eigen.size() + 17 || qstrncmp(name, eigen.constData(), size_t(eigen.size())) != 0
        || name[eigen.size()] != '-')
        return false;
    for (qsizetype i = eigen.size() + 1; i < laenge; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(name[i])))
            return false;
    return true;
}

// How long a file under a waiting name stays unwritten at least before it counts as left
// over where the file system keeps no locks: a save writes its new file without a pause
// of that length, from its making to its rename.
constexpr qint64 kAltlastMinuten = 10;

// Whether the file under name in the folder (its fstatat s) is left over: no save holds
// its lock, as the save that writes it does until it is renamed. Tried with a read lock
// where the file may be read (a crash may have left it with the target's permissions
// already), else with a write lock; a file that can be opened neither way is not known
// to be left over. Where the file system keeps no locks, nothing tells whether another
// save is still writing it: then only a file that no one has written to for a while
// counts as left over, measured by the file system's clock against the time jetzt of the
// save's own new file. Held until the file is removed.
Nr uebrigGeblieben(int ordner, const char *name, const struct stat &s, const struct timespec &jetzt)
{
    for (const int art : {O_RDONLY, O_WRONLY}) {
        Nr datei(::openat(ordner, name, art | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (datei.nr() < 0) {
            if (errno == EACCES)
                continue;
            return Nr();
        }
        struct stat o {};
        if (::fstat(datei.nr(), &o) != 0 || o.st_dev != s.st_dev || o.st_ino != s.st_ino)
            return Nr();
        struct ::flock sperre = ganzeDatei(art == O_RDONLY ? F_RDLCK : F_WRLCK);
        if (sperren(datei.nr(), F_OFD_SETLK, &sperre) == 0)
            return datei;
        if (keineSperren(errno) && jetzt.tv_sec - o.st_mtim.tv_sec > kAltlastMinuten * 60)
            return datei;
        return Nr();
    }
    return Nr();
}

// Removes what a crash left under the program's own name or a fresh name made from it:
// only a regular file (never what a link points to, never a folder) that the saver made,
// or that had been given the target's owner, and that no other save is still writing.
// Anything else there is left as it is. The save's own new file, made already (its time
// jetzt), is held by its lock, or where no locks are kept, just made.
void altlastEntfernen(int ordner, const QByteArray &eigen, const struct stat *alt, const struct timespec &jetzt)
{
    const auto entfernen = [&](const char *name) {
        struct stat s {};
        if (::fstatat(ordner, name, &s, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(s.st_mode))
            return;
        if (s.st_uid != ::geteuid() && !(alt && s.st_uid == alt->st_uid))
            return;
        const Nr gehalten = uebrigGeblieben(ordner, name, s, jetzt);
        if (gehalten.nr() >= 0 && !nameGewechselt(ordner, name, &s))
            ::unlinkat(ordner, name, 0);
    };
    entfernen(eigen.constData());
    // The fresh names are found by reading the folder (where the saver may).
    const int lesbar = ::openat(ordner, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lesbar < 0)
        return;
    DIR *liste = ::fdopendir(lesbar);
    if (!liste) {
        ::close(lesbar);
        return;
    }
    std::vector<QByteArray> gefunden;
    while (const dirent *e = ::readdir(liste))
        if (istFrischerName(e->d_name, eigen))
            gefunden.emplace_back(e->d_name);
    ::closedir(liste);
    for (const QByteArray &name : gefunden)
        entfernen(name.constData());
}

// An unnamed file takes a name through its entry in /proc.
bool unbenannteMoeglich()
{
    static const bool moeglich = ::access("/proc/self/fd", X_OK) == 0;
    return moeglich && !nurBenannte();
}

// The new file in the target's folder until it takes the target's place: closed and
// removed again when that does not happen.
class NeueDatei {
public:
    NeueDatei(int ordner, QByteArray eigen) : m_ordner(ordner), m_eigen(std::move(eigen)) {}
    ~NeueDatei() { verwerfen(); }
    NeueDatei(const NeueDatei &) = delete;
    NeueDatei &operator=(const NeueDatei &) = delete;

    int nr() const { return m_nr; }

    // Closes and removes it at once: its name only where that still holds it, never
    // another save's new file that took the name after a clean-up removed this one.
    void verwerfen()
    {
        const QByteArray name = std::exchange(m_name, {});
        if (!name.isEmpty() && !nameGewechselt(m_ordner, name, &m_stand))
            ::unlinkat(m_ordner, name.constData(), 0);
        if (m_nr >= 0)
            ::close(std::exchange(m_nr, -1));
        m_halter = Nr();
    }

    // Only the owner can open it, from the start, and it is locked before it has a name
    // another save could find.
    bool anlegen()
    {
        if (unbenannteMoeglich()) {
            m_nr = ::openat(m_ordner, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
            if (m_nr >= 0) {
                if (::fstat(m_nr, &m_stand) == 0 && sperren() == Sperrung::Gehalten)
                    return true;
                const int code = errno;
                ::close(std::exchange(m_nr, -1));
                errno = code;
                return false;
            }
        }
        return mitName([this](const QByteArray &name) {
            m_nr = ::openat(m_ordner, name.constData(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (m_nr < 0)
                return false;
            // Between its making and its lock another save may have taken it for a leftover
            // and removed it: then it waits under another name. Where the file system keeps
            // no locks, nothing would keep a third save from making its new file under the
            // program's own name once a clean-up took this one for old: it gives that
            // name up at once and waits under a fresh one.
            struct stat s {};
            const bool gesehen = ::fstat(m_nr, &s) == 0;
            const Sperrung sperrung = gesehen ? sperren() : Sperrung::Fehler;
            const int code = errno;
            const bool eigenerName = name == m_eigen && m_ohneSperren;
            if (sperrung == Sperrung::Gehalten && !eigenerName && !nameGewechselt(m_ordner, name, &s)) {
                m_stand = s;
                return true;
            }
            if ((sperrung == Sperrung::Fehler || eigenerName) && gesehen && !nameGewechselt(m_ordner, name, &s))
                ::unlinkat(m_ordner, name.constData(), 0);
            ::close(std::exchange(m_nr, -1));
            errno = sperrung == Sperrung::Fehler ? code : EEXIST;
            return false;
        });
    }

    // Gives it the owner and group where the system allows (root may give it to anyone, a
    // user only to a group of their own); true when it has both then.
    bool besitzerGeben(uid_t besitzer, gid_t gruppe)
    {
        struct stat jetzt {};
        if (::fstat(m_nr, &jetzt) != 0)
            return false;
        if (jetzt.st_uid == besitzer && jetzt.st_gid == gruppe)
            return true;
        if (::fchown(m_nr, besitzer, gruppe) != 0 && ::fchown(m_nr, uid_t(-1), gruppe) != 0)
            return false;
        return ::fstat(m_nr, &jetzt) == 0 && jetzt.st_uid == besitzer && jetzt.st_gid == gruppe;
    }

    // Gives an unnamed file its name to wait under (a fresh one where the file system keeps
    // no locks).
    bool benennen()
    {
        if (!m_name.isEmpty())
            return true;
        const QByteArray weg = eintrag(m_nr);
        return mitName([&](const QByteArray &name) {
            return ::linkat(AT_FDCWD, weg.constData(), m_ordner, name.constData(), AT_SYMLINK_FOLLOW) == 0;
        });
    }

    // Closed, which may tell a failed write; its lock stays until it is renamed, through
    // a second number of the same open file.
    bool zumachen()
    {
        m_halter = Nr(::fcntl(m_nr, F_DUPFD_CLOEXEC, 0));
        const int nr = m_nr;
        m_nr = -1; // released even when close reports an error
        return schliessen(nr) == 0;
    }

    // Whether its name still holds it, right before the rename. Where the file system
    // keeps no locks, a save that stalled long enough (a laptop suspended in the middle,
    // a hung share) may have lost it to another save's clean-up; as it waits under a name
    // no other save takes, the rename then finds nothing to move, whenever it happens. Its
    // time is set to now first there, by the file system's own clock, so no clean-up that
    // looks at it from then on takes it for left over.
    bool nochDa()
    {
        if (m_ohneSperren)
            ::futimens(m_halter.nr(), nullptr);
        return !nameGewechselt(m_ordner, m_name, &m_stand);
    }

    bool umbenennen(const QByteArray &ziel)
    {
        if (schreiber::umbenennen(m_ordner, m_name.constData(), ziel.constData()) != 0)
            return false;
        m_name.clear();
        return true;
    }

private:
    enum class Sperrung { Gehalten, Vergeben, Fehler };
    // Its lock (none where the file system keeps none); Vergeben where another save's
    // clean-up holds it, which removes it.
    Sperrung sperren()
    {
        struct ::flock sperre = ganzeDatei(F_WRLCK);
        if (schreiber::sperren(m_nr, F_OFD_SETLK, &sperre) == 0)
            return Sperrung::Gehalten;
        if (keineSperren(errno)) {
            m_ohneSperren = true;
            return Sperrung::Gehalten;
        }
        return errno == EAGAIN || errno == EACCES ? Sperrung::Vergeben : Sperrung::Fehler;
    }

    // Makes the file's name by anlegen, which neither follows nor replaces what stands
    // there: the program's own name, or where something holds it or the file system keeps
    // no locks, fresh ones.
    template <typename Anlegen>
    bool mitName(Anlegen anlegen)
    {
        QByteArray name = m_ohneSperren ? frischerName(m_eigen) : m_eigen;
        for (int versuch = 0; versuch < 8; ++versuch, name = frischerName(m_eigen)) {
            if (anlegen(name)) {
                m_name = name;
                return true;
            }
            if (errno != EEXIST)
                return false;
        }
        return false;
    }

    int m_ordner;
    QByteArray m_eigen;
    QByteArray m_name; // the name it has while it waits; "" for none
    int m_nr = -1;
    struct stat m_stand {}; // which file it is (device and number)
    bool m_ohneSperren = false; // the file system keeps no locks
    Nr m_halter; // holds its lock from its close to the rename
};

} // namespace

Ausgang ueberNeueDatei(int ordner, const QByteArray &name, const QByteArray &bytes,
                       const std::optional<Vorlage> &vorlage, const struct stat *gefunden,
                       const QString &pfad, Dateistand *neuerStand, Schreibfehler &fehler)
{
    const auto scheitern = [&fehler](int code) {
        fehler.code = code ? code : EIO;
        return Ausgang::Gescheitert;
    };
    const QByteArray eigen = eigenerName(name);
    NeueDatei neu(ordner, eigen);
    if (!neu.anlegen()) {
        // A folder that takes no new file, where the file itself may be written.
        if (gefunden && (errno == EACCES || errno == EPERM))
            return Ausgang::NichtBehaltbar;
        return scheitern(errno);
    }
    // What earlier saves left, once the new file is there: its time is the file system's
    // own, to tell a leftover's age by where no lock can tell.
    struct stat angelegt {};
    if (::fstat(neu.nr(), &angelegt) != 0)
        return scheitern(errno);
    altlastEntfernen(ordner, eigen, gefunden, angelegt.st_mtim);
    // The owner first, before any byte, as a new owner clears set-id bits; the permissions
    // last, as they also set the access list's mask. An owner or group the new file cannot
    // get would change who may change the file and who may read it: the file is written in
    // place instead.
    mode_t modus = 0;
    if (vorlage) {
        if (!neu.besitzerGeben(vorlage->besitzer, vorlage->gruppe) && gefunden)
            return Ausgang::NichtBehaltbar;
        if (!attributeUebertragen(neu.nr(), vorlage->attribute, fehler.hindernis))
            return scheitern(errno);
        modus = vorlage->modus;
        // The file was removed meanwhile and comes back as the saver's: members of a group
        // it cannot keep were no more than everyone else to the old file.
        struct stat s {};
        if (::fstat(neu.nr(), &s) != 0)
            return scheitern(errno);
        if (s.st_gid != vorlage->gruppe)
            modus &= ~(070 & ~((modus & 07) << 3));
    } else {
        modus = neueRechte(ordner);
    }
    if (!allesSchreiben(neu.nr(), bytes))
        return scheitern(errno);
    if (::fchmod(neu.nr(), modus) != 0)
        return scheitern(errno);
    // The data must be on the disk before the file takes the target's place; a full or
    // failing disk may tell only here.
    if (synchronisieren(neu.nr()) != 0)
        return scheitern(errno);
    struct stat neuStand {};
    if (::fstat(neu.nr(), &neuStand) != 0)
        return scheitern(errno);
    if (neuStand.st_size != off_t(bytes.size()))
        return scheitern(EIO);
    Dateistand geschrieben;
    if (neuerStand && !standLesen(neu.nr(), neuStand, pfad, geschrieben))
        return scheitern(errno);
    if (!neu.benennen() || !neu.zumachen())
        return scheitern(errno);
    // Only its own new file takes the target's place; where it is gone from its name, or
    // another file is there, nothing is renamed and what is there is left alone.
    if (!neu.nochDa()) {
        ersetzt(fehler);
        return Ausgang::Gescheitert;
    }
    if (!neu.umbenennen(name)) {
        if (errno != ENOENT)
            return scheitern(errno);
        ersetzt(fehler); // a clean-up took it between the look and the rename
        return Ausgang::Gescheitert;
    }
    // The rename is made lasting too; a file system that cannot sync a folder is no error.
    const Nr lesbar(::openat(ordner, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (lesbar.nr() >= 0)
        ::fsync(lesbar.nr());
    if (neuerStand)
        *neuerStand = std::move(geschrieben);
    return Ausgang::Geschrieben;
}

} // namespace orv::schreiber
