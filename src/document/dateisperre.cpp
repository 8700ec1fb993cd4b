// The lock a save holds on the file it writes over or replaces, so that two saves of one
// file follow one another: a write lock of the open file description, which only someone
// who may write the file can take, and which local and network file systems honour.
#include "dateischreiben_intern.h"

#include <QDeadlineTimer>

#include <cerrno>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

namespace orv::schreiber {

namespace {

struct ::flock ganzeDatei(short art)
{
    struct ::flock sperre {};
    sperre.l_type = art;
    sperre.l_whence = SEEK_SET;
    sperre.l_start = 0;
    sperre.l_len = 0; // to the end, however long the file grows
    return sperre;
}

void warten(int ms)
{
    const timespec dauer{ms / 1000, long(ms % 1000) * 1000000L};
    ::nanosleep(&dauer, nullptr);
}

} // namespace

bool nameGewechselt(int ordner, const QByteArray &name, const struct stat *gefunden)
{
    struct stat jetzt {};
    if (::fstatat(ordner, name.constData(), &jetzt, AT_SYMLINK_NOFOLLOW) != 0)
        return gefunden && errno == ENOENT; // cannot be looked at: nothing tells a change
    return !gefunden || jetzt.st_dev != gefunden->st_dev || jetzt.st_ino != gefunden->st_ino
        || (jetzt.st_mode & S_IFMT) != (gefunden->st_mode & S_IFMT);
}

bool Sperre::nehmen(int ordner, const QByteArray &name, const struct stat &gefunden, Schreibfehler &fehler)
{
    // Opened once, by its name in the folder the walk found, and checked on that number:
    // nothing but the file found is locked or written into (its number cannot have been
    // given to another file, as the caller holds it open), and what a link put there
    // meanwhile leads to is not even opened.
    m_datei = Nr(oeffnen(ordner, name.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (m_datei.nr() < 0) {
        const int code = errno;
        switch (code) {
        case ELOOP:
            return ersetzt(fehler);
        // Not opened for the lock, though a new file may still take its place: a lease
        // that another program holds, a running program, a right the system withholds.
        case EAGAIN:
        case ETXTBSY:
        case EACCES:
        case EPERM:
            m_offenFehler = code;
            return true;
        default:
            fehler.code = code ? code : EIO;
            return false;
        }
    }
    struct stat s {};
    if (::fstat(m_datei.nr(), &s) != 0) {
        fehler.code = errno;
        return false;
    }
    if (s.st_dev != gefunden.st_dev || s.st_ino != gefunden.st_ino)
        return ersetzt(fehler);

    // Another save's lock is waited for, a bounded while; a reader's does not stop the
    // save (a reader must not be able to keep a file from being saved).
    const QDeadlineTimer frist(wartezeit());
    int pause = 5;
    for (;;) {
        struct ::flock sperre = ganzeDatei(F_WRLCK);
        if (sperren(m_datei.nr(), F_OFD_SETLK, &sperre) == 0) {
            m_gehalten = true;
            return true;
        }
        const int code = errno;
        // A file system without locks: written without, as always.
        if (code == ENOLCK || code == EOPNOTSUPP || code == EINVAL || code == ENOSYS)
            return true;
        if (code != EAGAIN && code != EACCES) {
            fehler.code = code;
            return false;
        }
        struct ::flock wer = ganzeDatei(F_WRLCK);
        const bool gesehen = sperren(m_datei.nr(), F_OFD_GETLK, &wer) == 0;
        if (gesehen && wer.l_type == F_RDLCK)
            return true;
        if (gesehen && wer.l_type == F_UNLCK && !frist.hasExpired())
            continue; // given up meanwhile
        if (frist.hasExpired()) {
            fehler.hindernis = Schreibhindernis::Gesperrt;
            fehler.code = EAGAIN;
            return false;
        }
        warten(int(qMin<qint64>(pause, qMax<qint64>(frist.remainingTime(), 1))));
        pause = qMin(pause * 2, 50);
    }
}

void Sperre::freigeben()
{
    if (!m_gehalten)
        return;
    m_gehalten = false;
    struct ::flock sperre = ganzeDatei(F_UNLCK);
    sperren(m_datei.nr(), F_OFD_SETLK, &sperre);
}

} // namespace orv::schreiber
