// The write in place, for a file that a new file could not replace without changing who
// owns it or who may read it: the same file takes the new bytes, and keeps its owner,
// group, permissions, attributes and other names. Nothing is lost on a failure: the space
// is reserved before a byte changes, and the former bytes are kept to be written back.
#include "dateischreiben_intern.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace orv::schreiber {

namespace {

// The whole file from its start, read through the step; false with errno.
bool allesLesen(int nr, QByteArray &aus, qint64 erwartet)
{
    aus = QByteArray(qMax<qint64>(erwartet, 0) + 1, Qt::Uninitialized);
    qint64 gelesen = 0;
    for (;;) {
        if (gelesen == aus.size())
            aus.resize(aus.size() * 2);
        const qint64 n = lesen(nr, aus.data() + gelesen, aus.size() - gelesen, gelesen);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0)
            break;
        gelesen += n;
    }
    aus.truncate(gelesen);
    return true;
}

// Puts the former bytes and length back, through the system's own calls: the blocks they
// take are the file's already.
void zurueckschreiben(int nr, const QByteArray &vorher)
{
    qint64 stelle = 0;
    while (stelle < vorher.size()) {
        const ssize_t n = ::pwrite(nr, vorher.constData() + stelle, size_t(vorher.size() - stelle), off_t(stelle));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        stelle += n;
    }
    const int gekuerzt = ::ftruncate(nr, off_t(vorher.size()));
    const int synchron = ::fsync(nr);
    Q_UNUSED(gekuerzt)
    Q_UNUSED(synchron)
}

} // namespace

bool anOrtSchreiben(int ordner, const QByteArray &name, const struct stat &gefunden,
                    const QByteArray &bytes, const QString &pfad, Dateistand *neuerStand,
                    Schreibfehler &fehler)
{
    const auto scheitern = [&fehler](int code) {
        fehler.code = code ? code : EIO;
        return false;
    };
    const auto ersetzt = [&] {
        fehler.hindernis = Schreibhindernis::Ersetzt;
        return scheitern(EAGAIN);
    };
    // Opened once, by its name in the folder the walk found, and checked on that number:
    // nothing but the file found is written into (its number cannot have been given to
    // another file, as the caller holds it open), and what a link put there meanwhile
    // leads to is not even opened. A pipe put there does not make it wait.
    const Nr datei(oeffnen(ordner, name.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    const int nr = datei.nr();
    if (nr < 0)
        return errno == ELOOP ? ersetzt() : scheitern(errno);
    struct stat s {};
    if (::fstat(nr, &s) != 0)
        return scheitern(errno);
    if (s.st_dev != gefunden.st_dev || s.st_ino != gefunden.st_ino)
        return ersetzt();

    // The space for the new bytes first, so a full disk or a quota refuses the save before
    // a byte changes. A file system without the call writes without it.
    if (!bytes.isEmpty() && reservieren(nr, bytes.size()) != 0 && errno != EOPNOTSUPP && errno != ENOSYS)
        return scheitern(errno);
    QByteArray vorher;
    if (!allesLesen(nr, vorher, qint64(s.st_size)))
        return scheitern(errno);

    // The new bytes from the start, the new length, on the disk. A step that took fewer
    // bytes than it said leaves the file's position short.
    bool ok = ::lseek(nr, 0, SEEK_SET) == 0 && allesSchreiben(nr, bytes);
    if (ok && ::lseek(nr, 0, SEEK_CUR) != off_t(bytes.size())) {
        errno = EIO;
        ok = false;
    }
    ok = ok && kuerzen(nr, bytes.size()) == 0 && synchronisieren(nr) == 0;
    Dateistand geschrieben;
    if (ok) {
        struct stat nachher {};
        ok = ::fstat(nr, &nachher) == 0;
        if (ok && nachher.st_size != off_t(bytes.size())) {
            errno = EIO;
            ok = false;
        }
        ok = ok && (!neuerStand || standLesen(nr, nachher, pfad, geschrieben));
    }
    if (!ok) {
        const int code = errno;
        zurueckschreiben(nr, vorher);
        return scheitern(code);
    }
    if (neuerStand)
        *neuerStand = std::move(geschrieben);
    return true;
}

} // namespace orv::schreiber
