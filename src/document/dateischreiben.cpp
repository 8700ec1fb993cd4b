#include "dateischreiben.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRandomGenerator>
#include <QtEndian>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <utility>
#include <vector>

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

int systemAttributSetzen(int dateiNr, const char *name, const void *wert, size_t laenge)
{
    return ::fsetxattr(dateiNr, name, wert, laenge, 0);
}

int systemZugriff(int ordnerNr, const char *name, int modus)
{
    return ::faccessat(ordnerNr, name, modus, 0);
}

std::atomic<SchreibSchritt> g_schreiben{nullptr};
std::atomic<SyncSchritt> g_sync{nullptr};
std::atomic<SchliessSchritt> g_schliessen{nullptr};
std::atomic<UmbenennSchritt> g_umbenennen{nullptr};
std::atomic<AttributSchritt> g_attribut{nullptr};
std::atomic<ZugriffSchritt> g_zugriff{nullptr};
std::atomic<bool> g_nurBenannte{false};
std::atomic<unsigned> g_merkmale{AlleMerkmale};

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

// An open file or folder, closed at the end.
class Nr {
public:
    explicit Nr(int nr = -1) : m_nr(nr) {}
    ~Nr()
    {
        if (m_nr >= 0)
            ::close(m_nr);
    }
    Nr(Nr &&o) noexcept : m_nr(std::exchange(o.m_nr, -1)) {}
    Nr &operator=(Nr &&o) noexcept
    {
        std::swap(m_nr, o.m_nr);
        return *this;
    }
    Nr(const Nr &) = delete;
    Nr &operator=(const Nr &) = delete;
    int nr() const { return m_nr; }

private:
    int m_nr;
};

// The entry in /proc through which the file behind an open number is reached, also
// when it was opened only as a place in the tree (O_PATH).
QByteArray eintrag(int nr)
{
    return "/proc/self/fd/" + QByteArray::number(nr);
}

// The file a path names in the end, links followed as the system follows them.
struct Ziel {
    Nr ordner;        // its folder, opened as a place in the tree only
    QByteArray name;  // its name there
    Zielart art = Zielart::Frei;
    mode_t modus = 0; // file type and permissions when it exists
    int fehler = 0;   // errno when the path could not be looked at
};

QByteArray verweisLesen(int ordner, const QByteArray &name, qint64 laenge)
{
    QByteArray ziel(qMax<qint64>(laenge, 255) + 1, Qt::Uninitialized);
    for (;;) {
        const ssize_t n = ::readlinkat(ordner, name.constData(), ziel.data(), size_t(ziel.size()));
        if (n < 0)
            return {};
        if (n < ziel.size()) {
            ziel.truncate(n);
            return ziel;
        }
        ziel.resize(ziel.size() * 2);
    }
}

// A link that another user put into a shared folder of others' files (sticky and
// world-writable, as /tmp) is not followed, unless the folder is that user's own: it may
// lead anywhere the saver may write.
bool fremderVerweis(const struct stat &ordner, const struct stat &verweis)
{
    return (ordner.st_mode & S_ISVTX) && (ordner.st_mode & S_IWOTH) && verweis.st_uid != ::geteuid()
        && verweis.st_uid != ordner.st_uid;
}

// Walks the path part by part from its start, each folder opened before the next part
// is looked up in it, so every link on the way is seen and the folder found in the end
// is the one the checks were made on, whatever its path comes to name meanwhile.
Ziel aufloesen(const QString &pfad)
{
    Ziel z;
    const QByteArray p = QFile::encodeName(pfad);
    std::vector<QByteArray> rest; // the parts still to go, the next one last
    bool ordnerVerlangt = false;  // the path ends in "/", "." or "..": it names a folder
    const auto voranstellen = [&](const QByteArray &teilpfad) {
        const QList<QByteArray> teile = teilpfad.split('/');
        if (rest.empty() && (teile.back().isEmpty() || teile.back() == "." || teile.back() == ".."))
            ordnerVerlangt = true;
        for (auto t = teile.crbegin(); t != teile.crend(); ++t)
            if (!t->isEmpty() && *t != ".")
                rest.push_back(*t);
    };
    const auto wurzel = [] { return Nr(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC)); };
    Nr ordner = p.startsWith('/') ? wurzel() : Nr(::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    voranstellen(p);
    const auto ende = [&](Zielart art, QByteArray name, mode_t modus) {
        z.ordner = std::move(ordner);
        z.name = std::move(name);
        z.art = art;
        z.modus = modus;
        return std::move(z);
    };
    const auto fehler = [&](int code) {
        z.fehler = code ? code : EIO;
        return std::move(z);
    };
    // The system gives up after 40 links; so does the writer.
    int verweise = 0;
    while (ordner.nr() >= 0 && !rest.empty()) {
        const QByteArray teil = std::move(rest.back());
        rest.pop_back();
        const bool letzter = rest.empty();
        if (teil == "..") {
            ordner = Nr(::openat(ordner.nr(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
            continue;
        }
        struct stat s {};
        if (::fstatat(ordner.nr(), teil.constData(), &s, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT && letzter && !ordnerVerlangt)
                return ende(Zielart::Frei, teil, 0);
            return fehler(errno);
        }
        if (S_ISLNK(s.st_mode)) {
            struct stat o {};
            if (::fstat(ordner.nr(), &o) != 0)
                return fehler(errno);
            if (fremderVerweis(o, s))
                return ende(Zielart::FremderVerweis, teil, s.st_mode);
            if (++verweise > 40)
                return fehler(ELOOP);
            const QByteArray verweis = verweisLesen(ordner.nr(), teil, s.st_size);
            if (verweis.isEmpty())
                return fehler(errno ? errno : ENOENT);
            // A relative link counts from the folder that holds it.
            if (verweis.startsWith('/'))
                ordner = wurzel();
            voranstellen(verweis);
            continue;
        }
        if (letzter) {
            if (ordnerVerlangt && !S_ISDIR(s.st_mode))
                return fehler(ENOTDIR);
            return ende(S_ISREG(s.st_mode) ? Zielart::Datei : Zielart::KeineDatei, teil, s.st_mode);
        }
        if (!S_ISDIR(s.st_mode))
            return fehler(ENOTDIR);
        // Not followed should it have become a link since it was looked at.
        ordner = Nr(::openat(ordner.nr(), teil.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    }
    if (ordner.nr() < 0)
        return fehler(errno);
    // The path ends in a folder ("/", "a/..", a link to "/").
    return ende(Zielart::KeineDatei, ".", S_IFDIR);
}

using Attribute = QList<QPair<QByteArray, QByteArray>>;

// Extended attributes that decide who may open a file: access control lists (of every
// kind) and the labels of security modules.
bool begrenztZugriff(const QByteArray &name)
{
    return name.startsWith("system.") || name.startsWith("security.");
}

constexpr char kZugriffsliste[] = "system.posix_acl_access";
constexpr char kStandardliste[] = "system.posix_acl_default";

// Attributes that describe the file's bytes themselves (measured hashes and signatures of
// the kernel's integrity modules): the system writes its own for the new bytes. They are
// never read, so they are neither carried over nor removed from the new file.
bool beschreibtInhalt(const QByteArray &name)
{
    return name == "security.ima" || name == "security.evm";
}

// Reads the names and values of a file's extended attributes, through its number or,
// for a number that stands only for a place in the tree, through its entry in /proc.
// false with errno when one that limits access cannot be read; one that does not (a
// user's note the saver may not read) is left out, and so are those that describe the
// bytes.
bool attributeLesen(int nr, Attribute &aus)
{
    aus.clear();
    const QByteArray weg = eintrag(nr);
    bool ueberWeg = false;
    const auto liste = [&](char *puffer, size_t groesse) {
        return ueberWeg ? ::listxattr(weg.constData(), puffer, groesse) : ::flistxattr(nr, puffer, groesse);
    };
    const auto wert = [&](const char *name, void *puffer, size_t groesse) {
        return ueberWeg ? ::getxattr(weg.constData(), name, puffer, groesse)
                        : ::fgetxattr(nr, name, puffer, groesse);
    };
    QByteArray namen;
    for (;;) {
        ssize_t n = liste(nullptr, 0);
        if (n < 0 && errno == EBADF && !ueberWeg) {
            ueberWeg = true;
            n = liste(nullptr, 0);
        }
        if (n < 0)
            return errno == ENOTSUP; // a file system without attributes: the file has none
        namen.resize(n);
        const ssize_t m = n > 0 ? liste(namen.data(), size_t(n)) : 0;
        if (m >= 0) {
            namen.resize(m);
            break;
        }
        if (errno != ERANGE) // more names since they were counted: count again
            return false;
    }
    for (const QByteArray &name : namen.split('\0')) {
        if (name.isEmpty() || beschreibtInhalt(name))
            continue;
        QByteArray w;
        for (;;) {
            const ssize_t n = wert(name.constData(), nullptr, 0);
            if (n >= 0) {
                w.resize(n);
                const ssize_t m = n > 0 ? wert(name.constData(), w.data(), size_t(n)) : 0;
                if (m >= 0) {
                    w.resize(m);
                    aus.append({name, w});
                    break;
                }
            }
            if (errno == ERANGE) // the value grew since it was measured
                continue;
            if (errno != ENODATA && begrenztZugriff(name))
                return false;
            break; // removed meanwhile, or not the saver's to read
        }
    }
    return true;
}

const QByteArray *attribut(const Attribute &liste, const QByteArray &name)
{
    for (const auto &[n, w] : liste)
        if (n == name)
            return &w;
    return nullptr;
}

// Gives the new file exactly the attributes soll: each one is set, and those it has but
// soll lacks are removed (such as an access list it took from its folder's default).
// false with errno where one that limits access cannot be carried over or removed; one
// that does not is carried where the system lets it. A security label that cannot be
// given to the new file sets hindernis: only the administrator may give it.
bool attributeUebertragen(int nr, const Attribute &soll, Schreibhindernis &hindernis)
{
    Attribute ist;
    if (!attributeLesen(nr, ist))
        return false;
    for (const auto &[name, wert] : std::as_const(ist))
        if (!attribut(soll, name) && ::fremovexattr(nr, name.constData()) != 0
            && errno != ENODATA && begrenztZugriff(name))
            return false;
    const AttributSchritt setzen = schritt(g_attribut, &systemAttributSetzen);
    for (const auto &[name, wert] : soll) {
        const QByteArray *schon = attribut(ist, name);
        if (schon && *schon == wert)
            continue;
        if (setzen(nr, name.constData(), wert.constData(), size_t(wert.size())) != 0
            && begrenztZugriff(name)) {
            if (name.startsWith("security.") && (errno == EPERM || errno == EACCES))
                hindernis = Schreibhindernis::Sicherheitskennzeichen;
            return false;
        }
    }
    return true;
}

// The entries of a POSIX access list as the system keeps it in its attribute: a version
// (4 bytes), then per entry a kind (2), permissions (2) and a user or group (4), all
// little-endian.
enum AclArt : quint16 { kAclBesitzer = 0x01, kAclGruppe = 0x04, kAclMaske = 0x10, kAclAndere = 0x20 };

template <typename Tun>
bool aclEintraege(const QByteArray &wert, Tun tun)
{
    if (wert.size() < 4 || (wert.size() - 4) % 8 != 0)
        return false;
    for (qsizetype i = 4; i < wert.size(); i += 8)
        tun(qFromLittleEndian<quint16>(wert.constData() + i),
            mode_t(qFromLittleEndian<quint16>(wert.constData() + i + 2) & 7));
    return true;
}

// The most that a file grants anyone but its owner: the permissions that its group,
// everyone else and each entry of its access list all give.
mode_t hoechstensFremden(mode_t modus, const Attribute &attribute)
{
    mode_t grenze = (modus >> 3) & modus & 7;
    for (const auto &[name, wert] : attribute) {
        if (name == kZugriffsliste) {
            const bool gelesen = aclEintraege(wert, [&](quint16 art, mode_t recht) {
                if (art != kAclBesitzer)
                    grenze &= recht;
            });
            if (!gelesen)
                return 0;
        } else if (name.startsWith("system.")) {
            return 0; // an access list of another kind: to be sure, no one
        }
    }
    return grenze;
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

// The permissions any program's new file gets in the folder when it asks for 0666: those
// of the folder's default access list, where it has one (the new file has then taken its
// entries already), else 0666 less the umask.
mode_t neueRechte(int ordner)
{
    const QByteArray weg = eintrag(ordner);
    QByteArray wert(4 + 8 * 64, Qt::Uninitialized);
    ssize_t n = ::getxattr(weg.constData(), kStandardliste, wert.data(), size_t(wert.size()));
    if (n < 0 && errno == ERANGE) {
        n = ::getxattr(weg.constData(), kStandardliste, nullptr, 0);
        wert.resize(qMax<ssize_t>(n, 0));
        n = n > 0 ? ::getxattr(weg.constData(), kStandardliste, wert.data(), size_t(wert.size())) : -1;
    }
    if (n > 0) {
        wert.truncate(n);
        mode_t besitzer = 0, gruppe = 0, maske = 0, andere = 0;
        bool mitMaske = false;
        const bool gelesen = aclEintraege(wert, [&](quint16 art, mode_t recht) {
            switch (art) {
            case kAclBesitzer: besitzer = recht; break;
            case kAclGruppe: gruppe = recht; break;
            case kAclMaske: maske = recht; mitMaske = true; break;
            case kAclAndere: andere = recht; break;
            default: break;
            }
        });
        if (gelesen)
            return ((besitzer & 6) << 6) | (((mitMaske ? maske : gruppe) & 6) << 3) | (andere & 6);
    }
    return 0666 & ~umaske();
}

// The name under which the new file waits for the rename: the same for every write of
// a target and of fixed length, so a name the file system just accepts still has one.
QByteArray eigenerName(const QByteArray &zielName)
{
    return ".orvenda-" + QCryptographicHash::hash(zielName, QCryptographicHash::Sha256).toHex().left(16);
}

// The name to wait under when something else holds the program's own: that name, "-"
// and 16 hex digits no one can guess in advance.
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

// Removes what a crash left under the program's own name or a fresh name made from it:
// only a regular file (never what a link points to, never a folder) that the saver made,
// or that had been given the target's owner. Anything else there is left as it is.
void altlastEntfernen(int ordner, const QByteArray &eigen, const struct stat *alt)
{
    const auto entfernen = [&](const char *name) {
        struct stat s {};
        if (::fstatat(ordner, name, &s, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(s.st_mode))
            return;
        if (s.st_uid == ::geteuid() || (alt && s.st_uid == alt->st_uid))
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

// Gives the new file the owner and group of the old one where the system allows: root
// may give it to anyone, a user only to a group of their own; else it stays the saver's.
void besitzerUebernehmen(int nr, uid_t besitzer, gid_t gruppe)
{
    struct stat jetzt {};
    if (::fstat(nr, &jetzt) != 0 || (jetzt.st_uid == besitzer && jetzt.st_gid == gruppe))
        return;
    if (::fchown(nr, besitzer, gruppe) != 0) {
        const int nurGruppe = ::fchown(nr, uid_t(-1), gruppe);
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
        if (!m_name.isEmpty())
            ::unlinkat(m_ordner, m_name.constData(), 0);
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
        return mitName([this](const QByteArray &name) {
            m_nr = ::openat(m_ordner, name.constData(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            return m_nr >= 0;
        });
    }

    // Gives an unnamed file its name to wait under.
    bool benennen()
    {
        if (!m_name.isEmpty())
            return true;
        const QByteArray weg = eintrag(m_nr);
        return mitName([&](const QByteArray &name) {
            return ::linkat(AT_FDCWD, weg.constData(), m_ordner, name.constData(), AT_SYMLINK_FOLLOW) == 0;
        });
    }

    bool schliessen()
    {
        const int nr = m_nr;
        m_nr = -1; // released even when close reports an error
        return schritt(g_schliessen, &::close)(nr) == 0;
    }

    bool umbenennen(const QByteArray &ziel)
    {
        if (schritt(g_umbenennen, &systemUmbenennen)(m_ordner, m_name.constData(), ziel.constData()) != 0)
            return false;
        m_name.clear();
        return true;
    }

private:
    // Makes the file's name by anlegen, which neither follows nor replaces what stands
    // there: the program's own name, or where something holds it, fresh ones.
    template <typename Anlegen>
    bool mitName(Anlegen anlegen)
    {
        QByteArray name = m_eigen;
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
};

int verweigert(mode_t modus)
{
    return S_ISDIR(modus) ? EISDIR : EOPNOTSUPP;
}

// Owner, group, permissions and attributes the new file is to have.
struct Vorlage {
    uid_t besitzer = 0;
    gid_t gruppe = 0;
    mode_t modus = 0;
    Attribute attribute;
};

// Whether two stands are provably of one file: the same number on the same device and
// the same owner, and at least one mark that a new file given the freed number would not
// share (birth time, handle), every mark that both tell being equal. Where the file
// system tells neither, that the number came back cannot be ruled out, and the file
// counts as another one.
bool dieselbeDatei(const Dateistand &a, const Dateistand &b)
{
    if (a.geraet != b.geraet || a.inode != b.inode || a.besitzer != b.besitzer)
        return false;
    const bool entstehung = a.entstanden && b.entstanden;
    const bool kennung = !a.kennung.isEmpty() && !b.kennung.isEmpty();
    return (entstehung || kennung) && (!entstehung || a.entstanden == b.entstanden)
        && (!kennung || a.kennung == b.kennung);
}

Vorlage vorlageAus(const Dateistand &s)
{
    return {uid_t(s.besitzer), gid_t(s.gruppe), mode_t(s.modus & 07777), s.attribute};
}

// The handle by which the file system names the file (its type, then its bytes); empty
// where it gives none. It needs no more than a place in the tree (O_PATH): another
// user's file is never opened for it.
QByteArray kennungLesen(int nr)
{
    alignas(file_handle) unsigned char puffer[sizeof(file_handle) + MAX_HANDLE_SZ] = {};
    auto *griff = reinterpret_cast<file_handle *>(puffer);
    griff->handle_bytes = MAX_HANDLE_SZ;
    int einhaengung = 0;
    if (::name_to_handle_at(nr, "", griff, &einhaengung, AT_EMPTY_PATH) != 0 || griff->handle_bytes == 0
        || griff->handle_bytes > MAX_HANDLE_SZ)
        return {};
    QByteArray kennung(reinterpret_cast<const char *>(&griff->handle_type), sizeof griff->handle_type);
    kennung.append(reinterpret_cast<const char *>(griff->f_handle), griff->handle_bytes);
    return kennung;
}

bool standLesen(int nr, const struct stat &s, const QString &pfad, Dateistand &stand)
{
    stand.pfad = pfad;
    stand.geraet = quint64(s.st_dev);
    stand.inode = quint64(s.st_ino);
    const unsigned merkmale = g_merkmale.load();
    struct statx x {};
    stand.entstanden = (merkmale & MerkmalEntstehung)
            && ::statx(nr, "", AT_EMPTY_PATH, STATX_BTIME, &x) == 0 && (x.stx_mask & STATX_BTIME)
        ? qint64(x.stx_btime.tv_sec) * 1000000000 + x.stx_btime.tv_nsec
        : 0;
    stand.kennung = (merkmale & MerkmalKennung) ? kennungLesen(nr) : QByteArray();
    stand.besitzer = quint32(s.st_uid);
    stand.gruppe = quint32(s.st_gid);
    stand.modus = quint32(s.st_mode & 07777);
    return attributeLesen(nr, stand.attribute);
}

} // namespace

Zielart ZielartPruefen(const QString &pfad)
{
    if (pfad.isEmpty())
        return Zielart::Frei;
    return aufloesen(pfad).art;
}

Dateistand DateistandLesen(int dateiNr, const QString &pfad)
{
    Dateistand stand;
    struct stat s {};
    if (::fstat(dateiNr, &s) != 0 || !standLesen(dateiNr, s, pfad, stand))
        return {};
    return stand;
}

SchreibSchritt SchreibSchrittSetzen(SchreibSchritt s) { return g_schreiben.exchange(s); }
SyncSchritt SyncSchrittSetzen(SyncSchritt s) { return g_sync.exchange(s); }
SchliessSchritt SchliessSchrittSetzen(SchliessSchritt s) { return g_schliessen.exchange(s); }
UmbenennSchritt UmbenennSchrittSetzen(UmbenennSchritt s) { return g_umbenennen.exchange(s); }
AttributSchritt AttributSchrittSetzen(AttributSchritt s) { return g_attribut.exchange(s); }
ZugriffSchritt ZugriffSchrittSetzen(ZugriffSchritt s) { return g_zugriff.exchange(s); }
bool NurBenannteDateien(bool nurBenannte) { return g_nurBenannte.exchange(nurBenannte); }
unsigned DateimerkmaleSetzen(unsigned merkmale) { return g_merkmale.exchange(merkmale); }

bool DateiSchreiben(const QString &pfad, const QByteArray &bytes, QString *fehler, Dateistand *stand,
                    Schreibhindernis *hindernis)
{
    Schreibhindernis stattHindernis = Schreibhindernis::Keines;
    Schreibhindernis &warum = hindernis ? *hindernis : stattHindernis;
    warum = Schreibhindernis::Keines;
    if (pfad.isEmpty())
        return fehlschlag(fehler, ENOENT);
    const Ziel ziel = aufloesen(pfad);
    if (ziel.fehler)
        return fehlschlag(fehler, ziel.fehler);
    if (ziel.art == Zielart::FremderVerweis)
        return fehlschlag(fehler, EACCES);
    if (ziel.art == Zielart::KeineDatei)
        return fehlschlag(fehler, verweigert(ziel.modus));

    // Everything from here on works in the folder found now.
    const int ordner = ziel.ordner.nr();
    struct stat alt {};
    const bool vorhanden = ::fstatat(ordner, ziel.name.constData(), &alt, AT_SYMLINK_NOFOLLOW) == 0;
    if (!vorhanden && errno != ENOENT)
        return fehlschlag(fehler, errno);
    if (vorhanden && !S_ISREG(alt.st_mode))
        return fehlschlag(fehler, verweigert(alt.st_mode));
    // A file the user may not write is not replaced either.
    if (vorhanden && schritt(g_zugriff, &systemZugriff)(ordner, ziel.name.constData(), W_OK) != 0)
        return fehlschlag(fehler, errno);

    // Who may read the new file: as the file found now (owner, group, attributes and
    // permissions), or, where the name no longer holds the file the program read or last
    // wrote, as that file, with no permission that the file found now lacks either.
    const bool bekannt = stand && !stand->pfad.isEmpty() && stand->pfad == pfad && stand->inode != 0;
    std::optional<Vorlage> vorlage;
    if (vorhanden) {
        const Nr gefunden(::openat(ordner, ziel.name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        struct stat s {};
        Dateistand jetzt;
        if (gefunden.nr() < 0 || ::fstat(gefunden.nr(), &s) != 0)
            return fehlschlag(fehler, errno);
        if (s.st_dev != alt.st_dev || s.st_ino != alt.st_ino || !S_ISREG(s.st_mode)) {
            warum = Schreibhindernis::Ersetzt; // replaced while it was looked at
            return fehlschlag(fehler, EAGAIN);
        }
        if (!standLesen(gefunden.nr(), s, pfad, jetzt))
            return fehlschlag(fehler, errno);
        if (bekannt && !dieselbeDatei(jetzt, *stand)) {
            vorlage = vorlageAus(*stand);
            const mode_t grenze = hoechstensFremden(s.st_mode, jetzt.attribute);
            vorlage->modus &= 07700 | (grenze << 3) | grenze;
            vorlage->modus &= (s.st_mode & 07000) | 0777;
        } else {
            vorlage = vorlageAus(jetzt);
        }
    } else if (bekannt) {
        vorlage = vorlageAus(*stand); // removed meanwhile: it comes back as it was
    }

    const QByteArray eigen = eigenerName(ziel.name);
    altlastEntfernen(ordner, eigen, vorhanden ? &alt : nullptr);
    NeueDatei neu(ordner, eigen);
    if (!neu.anlegen())
        return fehlschlag(fehler, errno);
    if (!allesSchreiben(neu.nr(), bytes))
        return fehlschlag(fehler, errno);
    // Owner, group, attributes and permissions are set before the file takes the
    // target's name (an unnamed file: before it has any): the owner first, as a new
    // owner clears set-id bits, the permissions last, as they also set the access list's
    // mask.
    mode_t modus = 0;
    if (vorlage) {
        besitzerUebernehmen(neu.nr(), vorlage->besitzer, vorlage->gruppe);
        if (!attributeUebertragen(neu.nr(), vorlage->attribute, warum))
            return fehlschlag(fehler, errno);
        modus = vorlage->modus;
        // Members of a group the file could not keep were no more than everyone else to
        // the old file.
        struct stat s {};
        if (::fstat(neu.nr(), &s) != 0)
            return fehlschlag(fehler, errno);
        if (s.st_gid != vorlage->gruppe)
            modus &= ~(070 & ~((modus & 07) << 3));
    } else {
        modus = neueRechte(ordner);
    }
    if (::fchmod(neu.nr(), modus) != 0)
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
    Dateistand geschrieben;
    if (stand && !standLesen(neu.nr(), neuStand, pfad, geschrieben))
        return fehlschlag(fehler, errno);
    if (!neu.benennen() || !neu.schliessen() || !neu.umbenennen(ziel.name))
        return fehlschlag(fehler, errno);
    // The rename is made lasting too; a file system that cannot sync a folder is no error.
    const Nr lesbar(::openat(ordner, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (lesbar.nr() >= 0)
        ::fsync(lesbar.nr());
    if (stand)
        *stand = std::move(geschrieben);
    return true;
}

} // namespace orv
