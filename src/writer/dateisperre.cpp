// The lock a save holds on the file it writes over or replaces, so that two saves of one
// file follow one another: a write lock of the open file description, which only someone
// who may write the file can take, and which local and network file systems honour. A
// write in place also takes an exclusive flock, which readers' flocks hold back.
#include "dateischreiben_intern.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <time.h>
#include <unistd.h>

namespace orv::schreiber {

struct ::flock ganzeDatei(short art)
{
    struct ::flock sperre {};
    sperre.l_type = art;
    sperre.l_whence = SEEK_SET;
    sperre.l_start = 0;
    sperre.l_len = 0; // to the end, however long the file grows
    return sperre;
}

bool keineSperren(int code)
{
    return code == ENOLCK || code == EOPNOTSUPP || code == EINVAL || code == ENOSYS;
}

bool nameGewechselt(int ordner, const QByteArray &name, const struct stat *gefunden)
{
    struct stat jetzt {};
    if (::fstatat(ordner, name.constData(), &jetzt, AT_SYMLINK_NOFOLLOW) != 0)
        return gefunden && errno == ENOENT; // cannot be looked at: nothing tells a change
    return !gefunden || jetzt.st_dev != gefunden->st_dev || jetzt.st_ino != gefunden->st_ino
        || (jetzt.st_mode & S_IFMT) != (gefunden->st_mode & S_IFMT);
}

Sperre::~Sperre()
{
    freigeben();
    if (m_angezeigt)
        warteAnzeige(false);
}

bool Sperre::nehmen(int ordner, const QByteArray &name, const struct stat &gefunden, Schreibfehler &fehler)
{
    m_ordner = ordner;
    m_name = name;
    m_gefunden = gefunden;
    m_frist = QDeadlineTimer(wartezeit());
    return aufmachen(fehler) && (m_datei.nr() < 0 || warten(false, fehler)) && nochDa(fehler);
}

bool Sperre::zumSchreiben(Schreibfehler &fehler)
{
    // A lease: the first open asked its holder to give it up, which it may do within the
    // bound.
    while (m_datei.nr() < 0 && m_offenFehler == EAGAIN) {
        if (m_frist.hasExpired())
            return abgelehnt(fehler, Schreibhindernis::Belegt);
        int ms = 50;
        pause(ms);
        if (!aufmachen(fehler))
            return false;
    }
    if (m_datei.nr() < 0) {
        fehler.code = m_offenFehler;
        return false;
    }
    return warten(true, fehler) && nochDa(fehler);
}

bool Sperre::nochDa(Schreibfehler &fehler) const
{
    return !nameGewechselt(m_ordner, m_name, &m_gefunden) || ersetzt(fehler);
}

bool Sperre::aufmachen(Schreibfehler &fehler)
{
    // Opened by its name in the folder the walk found, and checked on that number:
    // nothing but the file found is locked or written into (its number cannot have been
    // given to another file, as the caller holds it open), and what a link put there
    // meanwhile leads to is not even opened.
    m_datei = Nr(oeffnen(m_ordner, m_name.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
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
    m_offenFehler = 0;
    struct stat s {};
    if (::fstat(m_datei.nr(), &s) != 0) {
        fehler.code = errno;
        return false;
    }
    if (s.st_dev != m_gefunden.st_dev || s.st_ino != m_gefunden.st_ino)
        return ersetzt(fehler);
    return true;
}

Sperre::Lage Sperre::satzsperreVersuchen(int &code)
{
    struct ::flock sperre = ganzeDatei(F_WRLCK);
    if (sperren(m_datei.nr(), F_OFD_SETLK, &sperre) == 0) {
        m_gehalten = true;
        return Lage::Gehalten;
    }
    code = errno;
    if (keineSperren(code)) {
        m_ohneSperren = true;
        return Lage::Gehalten;
    }
    if (code != EAGAIN && code != EACCES)
        return Lage::Fehler;
    // Who is in the way: another save's write lock on any part of the file (a read lock
    // conflicts with nothing else), or only readers. Where that cannot be told, it is
    // waited for as another save.
    struct ::flock speichernd = ganzeDatei(F_RDLCK);
    if (sperren(m_datei.nr(), F_OFD_GETLK, &speichernd) != 0 || speichernd.l_type != F_UNLCK)
        return Lage::Speicherung;
    struct ::flock lesend = ganzeDatei(F_WRLCK);
    if (sperren(m_datei.nr(), F_OFD_GETLK, &lesend) != 0)
        return Lage::Speicherung;
    return lesend.l_type == F_UNLCK ? Lage::Frei : Lage::Leser;
}

Sperre::Lage Sperre::versuchen(int &code, bool zumSchreiben)
{
    if (!m_gehalten && !m_ohneSperren) {
        const Lage lage = satzsperreVersuchen(code);
        if (lage != Lage::Gehalten)
            return lage;
    }
    if (!zumSchreiben || m_flockGehalten)
        return Lage::Gehalten;
    // A reader may hold a flock instead, which a record lock does not see. It is taken
    // through the same open file as the record lock: where a network file system turns a
    // flock into a record lock of the open file, it is the save's own and does not stand in
    // its way. The program's saves never hold one without the record lock, so one in the
    // way is another program's.
    if (dateiSperren(m_datei.nr(), LOCK_EX | LOCK_NB) == 0) {
        m_flockGehalten = true;
        return Lage::Gehalten;
    }
    code = errno;
    if (code == EWOULDBLOCK) {
        freigeben(); // a save by a new file may go on meanwhile
        return Lage::Leser;
    }
    return keineSperren(code) ? Lage::Gehalten : Lage::Fehler;
}

bool Sperre::warten(bool zumSchreiben, Schreibfehler &fehler)
{
    int ms = 5;
    bool sofort = false;
    for (;;) {
        int code = 0;
        const Lage lage = versuchen(code, zumSchreiben);
        switch (lage) {
        case Lage::Gehalten:
            return true;
        case Lage::Fehler:
            fehler.code = code;
            return false;
        case Lage::Leser:
            // A new file takes the file's place in one step: a reader cannot keep it
            // from being saved that way.
            if (!zumSchreiben)
                return true;
            break;
        case Lage::Speicherung:
        case Lage::Frei:
            break;
        }
        if (m_frist.hasExpired())
            return abgelehnt(fehler, lage == Lage::Leser ? Schreibhindernis::Belegt : Schreibhindernis::Gesperrt);
        // Given up meanwhile: tried again at once, once.
        sofort = lage == Lage::Frei && !sofort;
        if (!sofort)
            pause(ms);
    }
}

void Sperre::pause(int &ms)
{
    if (!m_angezeigt) {
        m_angezeigt = true;
        warteAnzeige(true);
    }
    const int dauer = int(qMin<qint64>(ms, qMax<qint64>(m_frist.remainingTime(), 1)));
    const timespec t{dauer / 1000, long(dauer % 1000) * 1000000L};
    ::nanosleep(&t, nullptr);
    ms = qMin(ms * 2, 50);
}

void Sperre::freigeben()
{
    // The flock first: where a network file system made it a record lock of the same open
    // file, giving it up gives that up too, and the save's own lock goes last.
    if (std::exchange(m_flockGehalten, false))
        dateiSperren(m_datei.nr(), LOCK_UN);
    if (!std::exchange(m_gehalten, false))
        return;
    struct ::flock sperre = ganzeDatei(F_UNLCK);
    sperren(m_datei.nr(), F_OFD_SETLK, &sperre);
}

} // namespace orv::schreiber
