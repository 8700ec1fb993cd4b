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

// Puts the former bytes and length back, through the system's own calls (the blocks they
// take are the file's already), while the file is still locked: it never goes over
// another save.
void zurueckschreiben(int nr, const QByteArray &vorher)
{
    qint64 stelle = 0;
    while (stelle < vorher.size()) {
        const qint64 n = zurueckSchreiben(nr, vorher.constData() + stelle, vorher.size() - stelle, stelle);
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

bool anOrtSchreiben(int nr, const struct stat &gefunden, int ordner, const QByteArray &name,
                    const QByteArray &bytes, const QString &pfad, Dateistand *neuerStand,
                    Schreibfehler &fehler)
{
    const auto scheitern = [&fehler](int code) {
        fehler.code = code ? code : EIO;
        return false;
    };
    // The space for the new bytes first, so a full disk or a quota refuses the save before
    // a byte changes. A file system without the call writes without it.
    if (!bytes.isEmpty() && reservieren(nr, bytes.size()) != 0 && errno != EOPNOTSUPP && errno != ENOSYS)
        return scheitern(errno);
    QByteArray vorher;
    if (!allesLesen(nr, vorher, qint64(gefunden.st_size)))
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
    // Saved only where the name still holds the file: a program that takes no lock (a
    // rename by another editor) may have put another file there meanwhile, and these
    // bytes went into one that no one opens by that name any more.
    const bool weg = ok && nameGewechselt(ordner, name, &gefunden);
    if (!ok || weg) {
        const int code = errno;
        zurueckschreiben(nr, vorher);
        return weg ? ersetzt(fehler) : scheitern(code);
    }
    if (neuerStand)
        *neuerStand = std::move(geschrieben);
    return true;
}

} // namespace orv::schreiber
