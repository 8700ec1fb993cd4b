#include "dateischreiben.h"

#include <QCryptographicHash>
#include <QFile>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orv {

namespace {

qint64 systemSchreiben(int dateiNr, const char *daten, qint64 laenge)
{
    return qint64(::write(dateiNr, daten, size_t(laenge)));
}

int systemUmbenennen(int ordnerNr, const char *von, const char *nach)
{
    return ::renameat(ordnerNr, von, ordnerNr, nach);
}

std::atomic<SchreibSchritt> g_schreiben{nullptr};
std::atomic<SyncSchritt> g_sync{nullptr};
std::atomic<SchliessSchritt> g_schliessen{nullptr};
std::atomic<UmbenennSchritt> g_umbenennen{nullptr};
std::atomic<bool> g_nurBenannte{false};

template <typename Schritt>
Schritt schritt(const std::atomic<Schritt> &gesetzt, Schritt system)
{
    const Schritt s = gesetzt.load();
    return s ? s : system;
}

bool fehlschlag(QString *fehler, int code)
{
    if (fehler)
        *fehler = qt_error_string(code);
    return false;
}

// The file a path names in the end, links followed as the system follows them.
struct Ziel {
    QByteArray ordner; // its folder
    QByteArray name;   // its name there
    Zielart art = Zielart::Frei;
    mode_t modus = 0;  // file type and permissions when it exists
    int fehler = 0;    // errno when the path could not be looked at
};

QByteArray verweisLesen(const QByteArray &pfad, qint64 laenge)
{
    QByteArray ziel(qMax<qint64>(laenge, 255) + 1, Qt::Uninitialized);
    for (;;) {
        const ssize_t n = ::readlink(pfad.constData(), ziel.data(), size_t(ziel.size()));
        if (n < 0)
            return {};
        if (n < ziel.size()) {
            ziel.truncate(n);
            return ziel;
        }
        ziel.resize(ziel.size() * 2);
    }
}

Ziel aufloesen(const QString &pfad)
{
    Ziel z;
    QByteArray p = QFile::encodeName(pfad);
    // The system gives up after 40 links; so does the writer.
    for (int tiefe = 0; tiefe <= 40; ++tiefe) {
        const qsizetype trenner = p.lastIndexOf('/');
        z.ordner = trenner < 0 ? QByteArray(".") : trenner == 0 ? QByteArray("/") : p.left(trenner);
        z.name = p.mid(trenner + 1);
        struct stat s {};
        if (::lstat(p.constData(), &s) != 0) {
            if (errno == ENOENT)
                z.art = Zielart::Frei;
            else
                z.fehler = errno;
            return z;
        }
        z.modus = s.st_mode;
        if (z.name.isEmpty() || !S_ISLNK(s.st_mode)) {
            // A path ending in "/" names a folder.
            z.art = S_ISREG(s.st_mode) && !z.name.isEmpty() ? Zielart::Datei : Zielart::KeineDatei;
            return z;
        }
        // A link that another user put into a shared folder of others' files (sticky and
        // world-writable, as /tmp) is not followed, unless the folder is that user's own:
        // it may lead anywhere the saver may write.
        struct stat o {};
        if (::stat(z.ordner.constData(), &o) == 0 && (o.st_mode & S_ISVTX) && (o.st_mode & S_IWOTH)
            && s.st_uid != ::geteuid() && s.st_uid != o.st_uid) {
            z.art = Zielart::FremderVerweis;
            return z;
        }
        const QByteArray verweis = verweisLesen(p, s.st_size);
        if (verweis.isEmpty()) {
            z.fehler = errno ? errno : ENOENT;
            return z;
        }
        // A relative link counts from the folder that holds it.
        p = verweis.startsWith('/') || trenner < 0 ? verweis : p.left(trenner + 1) + verweis;
    }
    z.fehler = ELOOP;
    return z;
}

// The name under which the new file waits for the rename: the same for every write of
// a target and of fixed length, so a name the file system just accepts still has one.
QByteArray eigenerName(const QByteArray &zielName)
{
    return ".orvenda-" + QCryptographicHash::hash(zielName, QCryptographicHash::Sha256).toHex().left(16);
}

// Removes what a crash left under that name: only a regular file (never what a link
// points to, never a folder) that the saver made, or that had been given the target's
// owner.
void altlastEntfernen(int ordner, const QByteArray &eigen, const struct stat *alt)
{
    struct stat s {};
    if (::fstatat(ordner, eigen.constData(), &s, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(s.st_mode))
        return;
    if (s.st_uid == ::geteuid() || (alt && s.st_uid == alt->st_uid))
        ::unlinkat(ordner, eigen.constData(), 0);
}

// The umask, read without changing it (another thread may create a file meanwhile).
mode_t umaske()
{
    if (FILE *f = std::fopen("/proc/self/status", "re")) {
        char zeile[256];
        unsigned maske = 0;
        bool gefunden = false;
        while (!gefunden && std::fgets(zeile, sizeof zeile, f))
            gefunden = std::sscanf(zeile, "Umask: %o", &maske) == 1;
        std::fclose(f);
        if (gefunden)
            return mode_t(maske & 0777);
    }
    const mode_t maske = ::umask(022);
    ::umask(maske);
    return maske;
}

// Gives the new file the owner and group of the old one where the system allows: root
// may give it to anyone, a user only to a group of their own; else it stays the saver's.
void besitzerUebernehmen(int nr, const struct stat &alt)
{
    struct stat jetzt {};
    if (::fstat(nr, &jetzt) != 0 || (jetzt.st_uid == alt.st_uid && jetzt.st_gid == alt.st_gid))
        return;
    if (::fchown(nr, alt.st_uid, alt.st_gid) != 0) {
        const int nurGruppe = ::fchown(nr, uid_t(-1), alt.st_gid);
        Q_UNUSED(nurGruppe) // not even that: the file stays the saver's
    }
}

// An unnamed file takes a name through its entry in /proc.
bool unbenannteMoeglich()
{
    static const bool moeglich = ::access("/proc/self/fd", X_OK) == 0;
    return moeglich && !g_nurBenannte.load();
}

// Writes every byte through the step; false with errno set when a write fails or the
// step takes nothing (a full disk).
bool allesSchreiben(int nr, const QByteArray &bytes)
{
    const SchreibSchritt schreiben = schritt(g_schreiben, &systemSchreiben);
    const char *daten = bytes.constData();
    qint64 rest = bytes.size();
    while (rest > 0) {
        const qint64 n = schreiben(nr, daten, rest);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0 || n > rest) {
            errno = n == 0 ? ENOSPC : EIO;
            return false;
        }
        daten += n;
        rest -= n;
    }
    return true;
}

// The new file in the target's folder until it takes the target's place: closed and
// removed again when that does not happen.
class NeueDatei {
public:
    NeueDatei(int ordner, QByteArray eigen) : m_ordner(ordner), m_eigen(std::move(eigen)) {}
    ~NeueDatei()
    {
        if (m_nr >= 0)
            ::close(m_nr);
        if (m_benannt)
            ::unlinkat(m_ordner, m_eigen.constData(), 0);
    }
    NeueDatei(const NeueDatei &) = delete;
    NeueDatei &operator=(const NeueDatei &) = delete;

    int nr() const { return m_nr; }

    // Only the owner can open it, from the start.
    bool anlegen()
    {
        if (unbenannteMoeglich()) {
            m_nr = ::openat(m_ordner, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
            if (m_nr >= 0)
                return true;
        }
        m_nr = ::openat(m_ordner, m_eigen.constData(),
                        O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        m_benannt = m_nr >= 0;
        return m_benannt;
    }

    // Gives an unnamed file its name of the program's own.
    bool benennen()
    {
        if (m_benannt)
            return true;
        const QByteArray eintrag = "/proc/self/fd/" + QByteArray::number(m_nr);
        if (::linkat(AT_FDCWD, eintrag.constData(), m_ordner, m_eigen.constData(), AT_SYMLINK_FOLLOW) != 0)
            return false;
        m_benannt = true;
        return true;
    }

    bool schliessen()
    {
        const int nr = m_nr;
        m_nr = -1; // released even when close reports an error
        return schritt(g_schliessen, &::close)(nr) == 0;
    }

    bool umbenennen(const QByteArray &ziel)
    {
        if (schritt(g_umbenennen, &systemUmbenennen)(m_ordner, m_eigen.constData(), ziel.constData()) != 0)
            return false;
        m_benannt = false;
        return true;
    }

private:
    int m_ordner;
    QByteArray m_eigen;
    int m_nr = -1;
    bool m_benannt = false;
};

// An open folder, closed at the end.
struct Ordner {
    int nr;
    ~Ordner()
    {
        if (nr >= 0)
            ::close(nr);
    }
};

int verweigert(mode_t modus)
{
    return S_ISDIR(modus) ? EISDIR : EOPNOTSUPP;
}

} // namespace

Zielart ZielartPruefen(const QString &pfad)
{
    if (pfad.isEmpty())
        return Zielart::Frei;
    return aufloesen(pfad).art;
}

QString ZielGrund(Zielart art, bool englisch)
{
    switch (art) {
    case Zielart::KeineDatei:
        return englisch ? QStringLiteral("It is not a regular file but a folder, a device, a pipe "
                                         "or a socket.")
                        : QStringLiteral("Sie ist keine gewöhnliche Datei, sondern ein Ordner, ein "
                                         "Gerät, eine Pipe oder ein Socket.");
    case Zielart::FremderVerweis:
        return englisch ? QStringLiteral("It is a link of another user in a folder that everyone "
                                         "may write to. Such a link is not followed.")
                        : QStringLiteral("Sie ist eine Verknüpfung eines anderen Benutzers in einem "
                                         "Ordner, in den alle schreiben dürfen. Einer solchen "
                                         "Verknüpfung wird nicht gefolgt.");
    case Zielart::Frei:
    case Zielart::Datei:
        break;
    }
    return {};
}

SchreibSchritt SchreibSchrittSetzen(SchreibSchritt s) { return g_schreiben.exchange(s); }
SyncSchritt SyncSchrittSetzen(SyncSchritt s) { return g_sync.exchange(s); }
SchliessSchritt SchliessSchrittSetzen(SchliessSchritt s) { return g_schliessen.exchange(s); }
UmbenennSchritt UmbenennSchrittSetzen(UmbenennSchritt s) { return g_umbenennen.exchange(s); }
bool NurBenannteDateien(bool nurBenannte) { return g_nurBenannte.exchange(nurBenannte); }

bool DateiSchreiben(const QString &pfad, const QByteArray &bytes, QString *fehler)
{
    if (pfad.isEmpty())
        return fehlschlag(fehler, ENOENT);
    const Ziel ziel = aufloesen(pfad);
    if (ziel.fehler)
        return fehlschlag(fehler, ziel.fehler);
    if (ziel.art == Zielart::FremderVerweis)
        return fehlschlag(fehler, EACCES);
    if (ziel.art == Zielart::KeineDatei)
        return fehlschlag(fehler, verweigert(ziel.modus));

    // Everything from here on works in the folder found now, whatever its path meanwhile
    // comes to name.
    const Ordner ordner{::open(ziel.ordner.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (ordner.nr < 0)
        return fehlschlag(fehler, errno);
    struct stat alt {};
    const bool vorhanden = ::fstatat(ordner.nr, ziel.name.constData(), &alt, AT_SYMLINK_NOFOLLOW) == 0;
    if (!vorhanden && errno != ENOENT)
        return fehlschlag(fehler, errno);
    if (vorhanden && !S_ISREG(alt.st_mode))
        return fehlschlag(fehler, verweigert(alt.st_mode));
    // A file the user may not write is not replaced either.
    if (vorhanden && ::faccessat(ordner.nr, ziel.name.constData(), W_OK, 0) != 0)
        return fehlschlag(fehler, errno);

    const QByteArray eigen = eigenerName(ziel.name);
    altlastEntfernen(ordner.nr, eigen, vorhanden ? &alt : nullptr);
    NeueDatei neu(ordner.nr, eigen);
    if (!neu.anlegen())
        return fehlschlag(fehler, errno);
    if (!allesSchreiben(neu.nr(), bytes))
        return fehlschlag(fehler, errno);
    // A replaced file keeps its owner, group and permissions; they are set before the
    // file takes the target's name (an unnamed file: before it has any), the owner
    // first, as a new owner clears set-id bits.
    if (vorhanden)
        besitzerUebernehmen(neu.nr(), alt);
    if (::fchmod(neu.nr(), vorhanden ? alt.st_mode & 07777 : 0666 & ~umaske()) != 0)
        return fehlschlag(fehler, errno);
    // The data must be on the disk before the file takes the target's place; a full or
    // failing disk may tell only here.
    if (schritt(g_sync, &::fsync)(neu.nr()) != 0)
        return fehlschlag(fehler, errno);
    struct stat neuStand {};
    if (::fstat(neu.nr(), &neuStand) != 0)
        return fehlschlag(fehler, errno);
    if (neuStand.st_size != off_t(bytes.size()))
        return fehlschlag(fehler, EIO);
    if (!neu.benennen() || !neu.schliessen() || !neu.umbenennen(ziel.name))
        return fehlschlag(fehler, errno);
    // The rename is made lasting too; a file system that cannot sync a folder is no error.
    ::fsync(ordner.nr);
    return true;
}

} // namespace orv
