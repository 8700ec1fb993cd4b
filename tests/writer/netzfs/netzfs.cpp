// A file system for the tests that shows a folder as the Linux NFSv4 client shows a
// network share: every file and folder lists the server's access list "system.nfs4_acl"
// (opaque bytes, kept in the attribute netzfs::kAblage of the file below, else a fixed
// default), POSIX access lists are not there, no unnamed files can be made, and the
// server's clock may run ahead of this machine's or behind it. Everything else passes
// through to the folder below.
// With --liste-nach-modus the list is made from each file's mode, as a Linux NFS server
// makes it (netzfs::listeNachModus), and a list given sets the mode; one that names anyone
// but OWNER@, GROUP@ and EVERYONE@ is refused (EINVAL), as such a server without POSIX
// lists below refuses it.
//
//   orvenda_netzfs <backing-folder> <mountpoint> [--zeitversatz=<seconds>] [--liste-nach-modus]
//
// Runs as root, in the foreground on one thread, until the mountpoint is unmounted (or
// SIGTERM). Other users may use the mount; the kernel checks the mode bits and keeps the
// locks (record locks and flock) itself, so no lock operation is offered. What a user
// makes through the mount belongs to that user and to their group, or in a folder with
// the setgid bit to the folder's group, as on a local file system.
// A file removed or replaced while open is gone from the folder at once; its open
// numbers still read and write it.

#define FUSE_USE_VERSION 31
#include <fuse.h>

#include "nfs4liste.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace {

int g_unten = -1;          // the folder below, open
std::string g_untenPfad;   // and its full path, for the calls that take only a path
long long g_zeitversatz = 0; // seconds the share's clock runs ahead of this machine's
bool g_nachModus = false;    // lists are made from the mode and set it

constexpr char kListe[] = "system.nfs4_acl";
constexpr char kVerborgen[] = "trusted.orvenda.";
constexpr char kPosixListe[] = "system.posix_acl_";

bool beginntMit(const char *name, const char *anfang)
{
    return std::strncmp(name, anfang, std::strlen(anfang)) == 0;
}

// A path of the mount (always from its root, "/..."), as a name relative to the folder
// below.
const char *relativ(const char *pfad)
{
    return pfad[1] == '\0' ? "." : pfad + 1;
}

std::string voll(const char *pfad)
{
    return g_untenPfad + pfad;
}

// The folder that holds pfad, relative to the folder below.
std::string elternOrdner(const char *pfad)
{
    const char *schnitt = std::strrchr(pfad, '/');
    return schnitt == nullptr || schnitt == pfad ? std::string(".") : std::string(pfad + 1, schnitt);
}

int fehler()
{
    return -errno;
}

int ergebnis(int r)
{
    return r == 0 ? 0 : -errno;
}

int nr(const fuse_file_info *fi)
{
    return int(fi->fh);
}

void versetzen(struct timespec &zeit)
{
    zeit.tv_sec += time_t(g_zeitversatz);
}

void zeitenVersetzen(struct stat *st)
{
    versetzen(st->st_atim);
    versetzen(st->st_mtim);
    versetzen(st->st_ctim);
}

// Gives what the caller just made at pfad to the caller: its owner, and its group unless
// the folder has the setgid bit, where it keeps the folder's group (which the folder below
// gave it already, and its setgid bit to a new folder). A change of owner clears the
// set-id bits of a file, which the caller may have asked for: they are put back.
// datei: the new file open, or -1 to go by the name. false with errno.
bool demAufruferGeben(const char *pfad, int datei, mode_t modus)
{
    const fuse_context *k = fuse_get_context();
    gid_t gruppe = k->gid;
    struct stat ordner {};
    if (::fstatat(g_unten, elternOrdner(pfad).c_str(), &ordner, 0) != 0)
        return false;
    if (ordner.st_mode & S_ISGID)
        gruppe = gid_t(-1);
    const char *name = relativ(pfad);
    if ((datei >= 0 ? ::fchown(datei, k->uid, gruppe) : ::fchownat(g_unten, name, k->uid, gruppe, AT_SYMLINK_NOFOLLOW))
        != 0)
        return false;
    if ((modus & (S_ISUID | S_ISGID)) && !S_ISDIR(modus) && !S_ISLNK(modus))
        return (datei >= 0 ? ::fchmod(datei, modus & 07777) : ::fchmodat(g_unten, name, modus & 07777, 0)) == 0;
    return true;
}

// Removes again what was made for a caller it could not be given to, keeping errno.
int zuruecknehmen(const char *pfad, int art)
{
    const int code = errno;
    ::unlinkat(g_unten, relativ(pfad), art);
    return -code;
}

void *nz_init(fuse_conn_info *verbindung, fuse_config *einstellung)
{
    // Every name and every attribute is asked for anew: another program may change the
    // folder below, as another client changes a share.
    einstellung->entry_timeout = 0;
    einstellung->negative_timeout = 0;
    einstellung->attr_timeout = 0;
    einstellung->use_ino = 1;
    // A file keeps the number the kernel knows it by (and so its handle) for as long as
    // it lives, also when the kernel forgot it meanwhile, as a server's handle stays.
    einstellung->remember = -1;
    einstellung->hard_remove = 1;
    einstellung->nullpath_ok = 1;
    // The kernel clears the set-id bits of a file a user writes to or gives away, as it
    // does on a local file system; this program, as root, would keep them.
    verbindung->want &= ~unsigned(FUSE_CAP_HANDLE_KILLPRIV);
    return nullptr;
}

int nz_getattr(const char *pfad, struct stat *st, fuse_file_info *fi)
{
    const int r = fi ? ::fstat(nr(fi), st) : ::fstatat(g_unten, relativ(pfad), st, AT_SYMLINK_NOFOLLOW);
    if (r != 0)
        return fehler();
    zeitenVersetzen(st);
    return 0;
}

int nz_readlink(const char *pfad, char *puffer, size_t groesse)
{
    if (groesse == 0)
        return -EINVAL;
    const ssize_t n = ::readlinkat(g_unten, relativ(pfad), puffer, groesse - 1);
    if (n < 0)
        return fehler();
    puffer[n] = '\0';
    return 0;
}

int nz_mknod(const char *pfad, mode_t modus, dev_t geraet)
{
    const char *name = relativ(pfad);
    int r = 0;
    if (S_ISREG(modus)) {
        const int datei = ::openat(g_unten, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, modus & 07777);
        r = datei < 0 ? -1 : ::close(datei);
    } else if (S_ISFIFO(modus)) {
        r = ::mkfifoat(g_unten, name, modus & 07777);
    } else {
        r = ::mknodat(g_unten, name, modus, geraet);
    }
    if (r != 0)
        return fehler();
    return demAufruferGeben(pfad, -1, modus) ? 0 : zuruecknehmen(pfad, 0);
}

int nz_mkdir(const char *pfad, mode_t modus)
{
    if (::mkdirat(g_unten, relativ(pfad), modus & 07777) != 0)
        return fehler();
    return demAufruferGeben(pfad, -1, modus | S_IFDIR) ? 0 : zuruecknehmen(pfad, AT_REMOVEDIR);
}

int nz_unlink(const char *pfad)
{
    return ergebnis(::unlinkat(g_unten, relativ(pfad), 0));
}

int nz_rmdir(const char *pfad)
{
    return ergebnis(::unlinkat(g_unten, relativ(pfad), AT_REMOVEDIR));
}

int nz_symlink(const char *ziel, const char *pfad)
{
    if (::symlinkat(ziel, g_unten, relativ(pfad)) != 0)
        return fehler();
    return demAufruferGeben(pfad, -1, S_IFLNK | 0777) ? 0 : zuruecknehmen(pfad, 0);
}

int nz_rename(const char *von, const char *nach, unsigned int art)
{
    if (art & ~unsigned(RENAME_NOREPLACE | RENAME_EXCHANGE))
        return -EINVAL;
    return ergebnis(::renameat2(g_unten, relativ(von), g_unten, relativ(nach), art));
}

int nz_link(const char *von, const char *nach)
{
    return ergebnis(::linkat(g_unten, relativ(von), g_unten, relativ(nach), 0));
}

int nz_chmod(const char *pfad, mode_t modus, fuse_file_info *fi)
{
    // A link has no mode of its own (the system refuses it for a link).
    return ergebnis(fi ? ::fchmod(nr(fi), modus) : ::fchmodat(g_unten, relativ(pfad), modus, AT_SYMLINK_NOFOLLOW));
}

int nz_chown(const char *pfad, uid_t besitzer, gid_t gruppe, fuse_file_info *fi)
{
    return ergebnis(fi ? ::fchown(nr(fi), besitzer, gruppe)
                       : ::fchownat(g_unten, relativ(pfad), besitzer, gruppe, AT_SYMLINK_NOFOLLOW));
}

int nz_truncate(const char *pfad, off_t laenge, fuse_file_info *fi)
{
    if (fi)
        return ergebnis(::ftruncate(nr(fi), laenge));
    const int datei = ::openat(g_unten, relativ(pfad), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (datei < 0)
        return fehler();
    const int r = ergebnis(::ftruncate(datei, laenge));
    ::close(datei);
    return r;
}

int nz_open(const char *pfad, fuse_file_info *fi)
{
    const int datei = ::openat(g_unten, relativ(pfad),
                               (fi->flags & ~(O_CREAT | O_EXCL | O_NOCTTY)) | O_NOFOLLOW | O_CLOEXEC);
    if (datei < 0)
        return fehler();
    fi->fh = uint64_t(datei);
    return 0;
}

int nz_create(const char *pfad, mode_t modus, fuse_file_info *fi)
{
    // As on NFS, a file is never made without a name.
    if ((fi->flags & O_TMPFILE) == O_TMPFILE)
        return -EOPNOTSUPP;
    const char *name = relativ(pfad);
    const int art = (fi->flags & ~(O_CREAT | O_EXCL | O_NOCTTY)) | O_NOFOLLOW | O_CLOEXEC;
    int datei = ::openat(g_unten, name, art | O_CREAT | O_EXCL, modus & 07777);
    if (datei < 0 && errno == EEXIST && !(fi->flags & O_EXCL)) {
        // Made by someone else meanwhile: opened as it is, and not given away.
        datei = ::openat(g_unten, name, art);
        if (datei < 0)
            return fehler();
        fi->fh = uint64_t(datei);
        return 0;
    }
    if (datei < 0)
        return fehler();
    if (!demAufruferGeben(pfad, datei, modus)) {
        const int code = zuruecknehmen(pfad, 0);
        ::close(datei);
        return code;
    }
    fi->fh = uint64_t(datei);
    return 0;
}

int nz_read(const char *, char *puffer, size_t groesse, off_t stelle, fuse_file_info *fi)
{
    const ssize_t n = ::pread(nr(fi), puffer, groesse, stelle);
    return n < 0 ? fehler() : int(n);
}

int nz_write(const char *, const char *daten, size_t groesse, off_t stelle, fuse_file_info *fi)
{
    const ssize_t n = ::pwrite(nr(fi), daten, groesse, stelle);
    return n < 0 ? fehler() : int(n);
}

int nz_statfs(const char *, struct statvfs *st)
{
    return ergebnis(::fstatvfs(g_unten, st));
}

// A close of the caller's number: what the folder below reports on a close of its own.
int nz_flush(const char *, fuse_file_info *fi)
{
    const int kopie = ::dup(nr(fi));
    if (kopie < 0)
        return fehler();
    return ergebnis(::close(kopie));
}

int nz_release(const char *, fuse_file_info *fi)
{
    ::close(nr(fi));
    return 0;
}

int nz_fsync(const char *, int nurDaten, fuse_file_info *fi)
{
    return ergebnis(nurDaten ? ::fdatasync(nr(fi)) : ::fsync(nr(fi)));
}

int nz_fallocate(const char *, int art, off_t stelle, off_t laenge, fuse_file_info *fi)
{
    return ergebnis(::fallocate(nr(fi), art, stelle, laenge));
}

int nz_utimens(const char *pfad, const struct timespec zeiten[2], fuse_file_info *fi)
{
    struct timespec unten[2] = {zeiten[0], zeiten[1]};
    for (struct timespec &z : unten)
        if (z.tv_nsec != UTIME_NOW && z.tv_nsec != UTIME_OMIT)
            z.tv_sec -= time_t(g_zeitversatz);
    return ergebnis(fi ? ::futimens(nr(fi), unten)
                       : ::utimensat(g_unten, relativ(pfad), unten, AT_SYMLINK_NOFOLLOW));
}

DIR *ordnerVon(const fuse_file_info *fi)
{
    return reinterpret_cast<DIR *>(uintptr_t(fi->fh));
}

int nz_opendir(const char *pfad, fuse_file_info *fi)
{
    const int ordner = ::openat(g_unten, relativ(pfad), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (ordner < 0)
        return fehler();
    DIR *liste = ::fdopendir(ordner);
    if (!liste) {
        const int code = errno;
        ::close(ordner);
        return -code;
    }
    fi->fh = uint64_t(reinterpret_cast<uintptr_t>(liste));
    return 0;
}

// The whole folder at once (no offsets): the library keeps the entries and hands them out
// in parts, and reads the folder anew when it is read from its start again.
int nz_readdir(const char *, void *puffer, fuse_fill_dir_t eintragen, off_t, fuse_file_info *fi,
               fuse_readdir_flags)
{
    DIR *liste = ordnerVon(fi);
    ::rewinddir(liste);
    for (;;) {
        errno = 0;
        const dirent *e = ::readdir(liste);
        if (!e)
            return errno ? fehler() : 0;
        struct stat st {};
        st.st_ino = e->d_ino;
        st.st_mode = mode_t(DTTOIF(e->d_type));
        if (eintragen(puffer, e->d_name, &st, 0, fuse_fill_dir_flags(0)) != 0)
            return 0;
    }
}

int nz_releasedir(const char *, fuse_file_info *fi)
{
    ::closedir(ordnerVon(fi));
    return 0;
}

int nz_fsyncdir(const char *, int nurDaten, fuse_file_info *fi)
{
    const int ordner = ::dirfd(ordnerVon(fi));
    return ergebnis(nurDaten ? ::fdatasync(ordner) : ::fsync(ordner));
}

// Whether the caller may do what modus asks by the mode bits: the owner's, the group's
// (the caller's group or one of their others) or everyone else's. Root may read and
// write everything, and execute what anyone may execute and every folder.
int nz_access(const char *pfad, int modus)
{
    struct stat st {};
    if (::fstatat(g_unten, relativ(pfad), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return fehler();
    if (modus == F_OK)
        return 0;
    const fuse_context *k = fuse_get_context();
    if (k->uid == 0)
        return !(modus & X_OK) || S_ISDIR(st.st_mode) || (st.st_mode & 0111) ? 0 : -EACCES;
    mode_t rechte = st.st_mode & 07;
    if (k->uid == st.st_uid) {
        rechte = (st.st_mode >> 6) & 07;
    } else {
        bool mitglied = k->gid == st.st_gid;
        std::vector<gid_t> gruppen(64);
        int n = ::fuse_getgroups(int(gruppen.size()), gruppen.data());
        if (n > int(gruppen.size())) {
            gruppen.resize(size_t(n));
            n = ::fuse_getgroups(n, gruppen.data());
        }
        for (int i = 0; !mitglied && i < n && i < int(gruppen.size()); ++i)
            mitglied = gruppen[size_t(i)] == st.st_gid;
        if (mitglied)
            rechte = (st.st_mode >> 3) & 07;
    }
    const mode_t verlangt = ((modus & R_OK) ? 4 : 0) | ((modus & W_OK) ? 2 : 0) | ((modus & X_OK) ? 1 : 0);
    return (rechte & verlangt) == verlangt ? 0 : -EACCES;
}

// A value handed out as getxattr hands it out: its length when groesse is 0.
int wertAusgeben(const char *wert, size_t laenge, char *puffer, size_t groesse)
{
    if (groesse == 0)
        return int(laenge);
    if (groesse < laenge)
        return -ERANGE;
    std::memcpy(puffer, wert, laenge);
    return int(laenge);
}

int nz_setxattr(const char *pfad, const char *name, const char *wert, size_t laenge, int art)
{
    if (beginntMit(name, kVerborgen))
        return -EPERM;
    if (beginntMit(name, kPosixListe))
        return -EOPNOTSUPP;
    const std::string weg = voll(pfad);
    if (std::strcmp(name, kListe) != 0)
        return ergebnis(::lsetxattr(weg.c_str(), name, wert, laenge, art));
    // The server lets only the owner change the list; every file has one.
    struct stat st {};
    if (::fstatat(g_unten, relativ(pfad), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return fehler();
    const uid_t aufrufer = fuse_get_context()->uid;
    if (aufrufer != 0 && aufrufer != st.st_uid)
        return -EPERM;
    if (art & XATTR_CREATE)
        return -EEXIST;
    // A list of no entries at all is not one the server could decode.
    if (laenge == 0)
        return -EINVAL;
    if (g_nachModus) {
        const std::optional<mode_t> modus = netzfs::modusAusListe(std::string_view(wert, laenge));
        if (!modus || S_ISLNK(st.st_mode))
            return -EINVAL;
        return ergebnis(::fchmodat(g_unten, relativ(pfad), (st.st_mode & 07000) | *modus, 0));
    }
    return ergebnis(::lsetxattr(weg.c_str(), netzfs::kAblage, wert, laenge, 0));
}

int nz_getxattr(const char *pfad, const char *name, char *puffer, size_t groesse)
{
    if (beginntMit(name, kVerborgen) || beginntMit(name, kPosixListe))
        return -ENODATA;
    const std::string weg = voll(pfad);
    if (std::strcmp(name, kListe) != 0) {
        const ssize_t n = ::lgetxattr(weg.c_str(), name, puffer, groesse);
        return n < 0 ? fehler() : int(n);
    }
    if (g_nachModus) {
        struct stat st {};
        if (::fstatat(g_unten, relativ(pfad), &st, AT_SYMLINK_NOFOLLOW) != 0)
            return fehler();
        const std::string liste = netzfs::listeNachModus(st.st_mode);
        return wertAusgeben(liste.data(), liste.size(), puffer, groesse);
    }
    const ssize_t n = ::lgetxattr(weg.c_str(), netzfs::kAblage, puffer, groesse);
    if (n >= 0)
        return int(n);
    if (errno != ENODATA && errno != ENOTSUP)
        return fehler();
    // Still the list every file is given.
    struct stat st {};
    if (::fstatat(g_unten, relativ(pfad), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return fehler();
    return wertAusgeben(netzfs::kStandardliste.data(), netzfs::kStandardliste.size(), puffer, groesse);
}

int nz_listxattr(const char *pfad, char *puffer, size_t groesse)
{
    const std::string weg = voll(pfad);
    std::string namen;
    for (;;) {
        const ssize_t n = ::llistxattr(weg.c_str(), nullptr, 0);
        if (n < 0 && errno != ENOTSUP)
            return fehler();
        namen.resize(n > 0 ? size_t(n) : 0);
        if (namen.empty())
            break;
        const ssize_t m = ::llistxattr(weg.c_str(), namen.data(), namen.size());
        if (m >= 0) {
            namen.resize(size_t(m));
            break;
        }
        if (errno != ERANGE) // more since they were counted: count again
            return fehler();
    }
    std::string gezeigt;
    for (size_t anfang = 0; anfang < namen.size();) {
        const char *name = namen.c_str() + anfang;
        const size_t laenge = std::strlen(name);
        if (laenge > 0 && !beginntMit(name, kVerborgen) && !beginntMit(name, kPosixListe)
            && std::strcmp(name, kListe) != 0)
            gezeigt.append(name, laenge + 1);
        anfang += laenge + 1;
    }
    gezeigt.append(kListe, sizeof kListe);
    return wertAusgeben(gezeigt.data(), gezeigt.size(), puffer, groesse);
}

int nz_removexattr(const char *pfad, const char *name)
{
    if (std::strcmp(name, kListe) == 0 || beginntMit(name, kPosixListe))
        return -EOPNOTSUPP;
    if (beginntMit(name, kVerborgen))
        return -ENODATA;
    return ergebnis(::lremovexattr(voll(pfad).c_str(), name));
}

ssize_t nz_copy_file_range(const char *, fuse_file_info *von, off_t vonStelle, const char *, fuse_file_info *nach,
                           off_t nachStelle, size_t laenge, int art)
{
    loff_t a = vonStelle;
    loff_t b = nachStelle;
    const ssize_t n = ::copy_file_range(nr(von), &a, nr(nach), &b, laenge, unsigned(art));
    return n < 0 ? fehler() : n;
}

off_t nz_lseek(const char *, off_t stelle, int woher, fuse_file_info *fi)
{
    const off_t r = ::lseek(nr(fi), stelle, woher);
    return r < 0 ? fehler() : r;
}

fuse_operations operationen()
{
    fuse_operations o {};
    o.init = nz_init;
    o.getattr = nz_getattr;
    o.readlink = nz_readlink;
    o.mknod = nz_mknod;
    o.mkdir = nz_mkdir;
    o.unlink = nz_unlink;
    o.rmdir = nz_rmdir;
    o.symlink = nz_symlink;
    o.rename = nz_rename;
    o.link = nz_link;
    o.chmod = nz_chmod;
    o.chown = nz_chown;
    o.truncate = nz_truncate;
    o.open = nz_open;
    o.create = nz_create;
    o.read = nz_read;
    o.write = nz_write;
    o.statfs = nz_statfs;
    o.flush = nz_flush;
    o.release = nz_release;
    o.fsync = nz_fsync;
    o.fallocate = nz_fallocate;
    o.utimens = nz_utimens;
    o.opendir = nz_opendir;
    o.readdir = nz_readdir;
    o.releasedir = nz_releasedir;
    o.fsyncdir = nz_fsyncdir;
    o.access = nz_access;
    o.setxattr = nz_setxattr;
    o.getxattr = nz_getxattr;
    o.listxattr = nz_listxattr;
    o.removexattr = nz_removexattr;
    o.copy_file_range = nz_copy_file_range;
    o.lseek = nz_lseek;
    // No lock and no flock: the kernel keeps the locks of the mount itself.
    return o;
}

int gebrauch(const char *programm)
{
    std::fprintf(stderr, "usage: %s <backing-folder> <mountpoint> [--zeitversatz=<seconds>] [--liste-nach-modus]\n",
                 programm);
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    std::vector<const char *> ordner;
    constexpr char kVersatz[] = "--zeitversatz=";
    for (int i = 1; i < argc; ++i) {
        if (beginntMit(argv[i], kVersatz)) {
            const char *zahl = argv[i] + sizeof kVersatz - 1;
            char *ende = nullptr;
            errno = 0;
            g_zeitversatz = std::strtoll(zahl, &ende, 10);
            if (errno != 0 || ende == zahl || *ende != '\0')
                return gebrauch(argv[0]);
        } else if (std::strcmp(argv[i], "--liste-nach-modus") == 0) {
            g_nachModus = true;
        } else {
            ordner.push_back(argv[i]);
        }
    }
    if (ordner.size() != 2)
        return gebrauch(argv[0]);
    if (::geteuid() != 0) {
        std::fprintf(stderr, "%s: must run as root (it gives what users make to them)\n", argv[0]);
        return 1;
    }
    char *echt = ::realpath(ordner[0], nullptr);
    if (!echt) {
        std::perror(ordner[0]);
        return 1;
    }
    g_untenPfad = echt;
    std::free(echt);
    g_unten = ::open(g_untenPfad.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (g_unten < 0) {
        std::perror(g_untenPfad.c_str());
        return 1;
    }
    // The kernel has applied the caller's umask to every mode it hands over already.
    ::umask(0);

    std::vector<std::string> argumente = {argv[0], ordner[1], "-f", "-s", "-o",
                                          "allow_other,default_permissions,fsname=orvenda-netzfs,subtype=orvenda"};
    std::vector<char *> zeiger;
    for (std::string &a : argumente)
        zeiger.push_back(a.data());
    zeiger.push_back(nullptr);
    const fuse_operations o = operationen();
    const int r = fuse_main(int(argumente.size()), zeiger.data(), &o, nullptr);
    ::close(g_unten);
    return r;
}
