// The walk along a path to the file it names: links followed as the system follows them,
// except those of another user in a shared folder.
#include "dateischreiben_intern.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace orv::schreiber {

namespace {

QByteArray verweisZiel(int ordner, const QByteArray &name, qint64 laenge)
{
    QByteArray ziel(qMax<qint64>(laenge, 255) + 1, Qt::Uninitialized);
    for (;;) {
        const qint64 n = verweisLesen(ordner, name.constData(), ziel.data(), ziel.size());
        if (n <= 0)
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

} // namespace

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
    const auto fehler = [&](int code) {
        z.fehler = code ? code : EIO;
        return std::move(z);
    };
    const auto ende = [&](Zielart art, QByteArray name, const struct stat *s) {
        struct stat o {};
        if (::fstat(ordner.nr(), &o) != 0)
            return fehler(errno);
        z.ort = {quint64(o.st_dev), quint64(o.st_ino), name};
        z.ordner = std::move(ordner);
        z.name = std::move(name);
        z.art = art;
        if (s) {
            z.modus = s->st_mode;
            z.geraet = s->st_dev;
            z.inode = s->st_ino;
        }
        return std::move(z);
    };
    // A step that failed on a part that is no longer what it was when it was looked at
    // met another program's change (a link replaced by a file, a folder removed).
    const auto gescheitert = [&](const QByteArray &teil, const struct stat &gesehen) {
        const int code = errno;
        if (nameGewechselt(ordner.nr(), teil, &gesehen)) {
            z.getauscht = true;
            return fehler(EAGAIN);
        }
        return fehler(code);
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
                return ende(Zielart::Frei, teil, nullptr);
            return fehler(errno);
        }
        if (S_ISLNK(s.st_mode)) {
            struct stat o {};
            if (::fstat(ordner.nr(), &o) != 0)
                return fehler(errno);
            if (fremderVerweis(o, s))
                return ende(Zielart::FremderVerweis, teil, &s);
            if (++verweise > 40)
                return fehler(ELOOP);
            errno = 0;
            const QByteArray verweis = verweisZiel(ordner.nr(), teil, s.st_size);
            if (verweis.isEmpty()) {
                if (!errno)
                    errno = ENOENT;
                return gescheitert(teil, s);
            }
            // A relative link counts from the folder that holds it.
            if (verweis.startsWith('/'))
                ordner = wurzel();
            voranstellen(verweis);
            continue;
        }
        if (letzter) {
            if (ordnerVerlangt && !S_ISDIR(s.st_mode))
                return fehler(ENOTDIR);
            return ende(S_ISREG(s.st_mode) ? Zielart::Datei : Zielart::KeineDatei, teil, &s);
        }
        if (!S_ISDIR(s.st_mode))
            return fehler(ENOTDIR);
        // Not followed should it have become a link since it was looked at.
        Nr naechster(::openat(ordner.nr(), teil.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (naechster.nr() < 0)
            return gescheitert(teil, s);
        ordner = std::move(naechster);
    }
    if (ordner.nr() < 0)
        return fehler(errno);
    // The path ends in a folder ("/", "a/..", a link to "/").
    struct stat ich {};
    ich.st_mode = S_IFDIR;
    return ende(Zielart::KeineDatei, ".", &ich);
}

} // namespace orv::schreiber

namespace orv {

Zielart ZielartPruefen(const QString &pfad)
{
    if (pfad.isEmpty())
        return Zielart::Frei;
    return schreiber::aufloesen(pfad).art;
}

int LesendOeffnen(const QString &pfad, Dateiort *ort)
{
    if (pfad.isEmpty()) {
        errno = ENOENT;
        return -1;
    }
    const schreiber::Ziel ziel = schreiber::aufloesen(pfad);
    if (ziel.fehler || ziel.art != Zielart::Datei) {
        errno = ziel.fehler          ? ziel.fehler
            : ziel.art == Zielart::Frei ? ENOENT
            : ziel.art == Zielart::FremderVerweis ? EACCES
                                              : EISDIR;
        return -1;
    }
    // At the place the walk found; a link put there meanwhile is not followed, a pipe
    // does not make it wait.
    const int nr = ::openat(ziel.ordner.nr(), ziel.name.constData(),
                            O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (nr >= 0 && ort)
        *ort = ziel.ort;
    return nr;
}

} // namespace orv
