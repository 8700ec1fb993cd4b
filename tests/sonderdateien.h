#pragma once
// Names that stand for no regular file, for the tests of what a save refuses: pipes,
// sockets, folders, devices, and links another user owns in a shared folder.

#include <QDir>
#include <QFile>
#include <QString>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orvtest {

// The kind of what a name stands for, the name itself (a link stays a link): S_IFREG,
// S_IFLNK, S_IFIFO ...; 0 when there is nothing.
inline mode_t knotenArt(const QString &pfad)
{
    struct stat s {};
    if (::lstat(QFile::encodeName(pfad).constData(), &s) != 0)
        return 0;
    return s.st_mode & S_IFMT;
}

// Makes a node of that kind: "pipe", "socket", "folder", "device" (a null device);
// false when the system does not let the test make it (a device needs root).
inline bool knotenAnlegen(const QString &art, const QString &pfad)
{
    const QByteArray name = QFile::encodeName(pfad);
    if (art == u"pipe")
        return ::mkfifo(name.constData(), 0666) == 0;
    if (art == u"folder")
        return QDir().mkdir(pfad);
    if (art == u"device")
        return ::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    // The node a socket bound there and closed leaves, made without an address, which
    // would hold no more than 107 bytes of the path.
    if (art == u"socket")
        return ::mknod(name.constData(), S_IFSOCK | 0777, 0) == 0;
    return false;
}

// A user other than the one running the tests: "nobody", else the one before it.
inline uid_t andererBenutzer()
{
    return ::geteuid() == 65534 ? 65533 : 65534;
}

// Starts tun in a child process that has taken the identity of the user benutzer and the
// group gruppe (with no other groups), which needs root, without waiting for it: the
// child's number, or -1 when the test cannot switch.
template <typename Tun>
pid_t alsBenutzerStarten(uid_t benutzer, gid_t gruppe, Tun tun)
{
    if (::geteuid() != 0)
        return -1;
    const pid_t kind = ::fork();
    if (kind == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setresgid(gruppe, gruppe, gruppe) != 0
            || ::setresuid(benutzer, benutzer, benutzer) != 0)
            ::_exit(101);
        ::_exit(tun());
    }
    return kind;
}

// Waits for a child of alsBenutzerStarten, a minute at most: what its tun returned (0 to
// 100), or -1. A child still running then waits for good (a save that never ends): it is
// killed, and the test fails by its assertion instead of hanging until the run's timeout.
inline int kindErgebnis(pid_t kind)
{
    if (kind < 0)
        return -1;
    const int griff = int(::syscall(SYS_pidfd_open, kind, 0));
    if (griff >= 0) {
        pollfd p = {griff, POLLIN, 0};
        int n = 0;
        do
            n = ::poll(&p, 1, 60000);
        while (n < 0 && errno == EINTR);
        ::close(griff);
        if (n == 0)
            ::kill(kind, SIGKILL);
    }
    int status = 0;
    pid_t r = 0;
    do
        r = ::waitpid(kind, &status, 0);
    while (r < 0 && errno == EINTR);
    if (r != kind || !WIFEXITED(status) || WEXITSTATUS(status) > 100)
        return -1;
    return WEXITSTATUS(status);
}

// Runs tun in a child process that has taken the identity of andererBenutzer() (of its
// user and group, with no other groups), which needs root: what tun returns (0 to 100),
// or -1 when the test cannot switch.
template <typename Tun>
int alsAndererBenutzer(Tun tun)
{
    const uid_t u = andererBenutzer();
    return kindErgebnis(alsBenutzerStarten(u, u, tun));
}

// A word from one process to another, when it reached a point or may go on.
class Zeichen {
public:
    Zeichen()
    {
        if (::pipe2(m_rohr, O_CLOEXEC) != 0)
            m_rohr[0] = m_rohr[1] = -1;
    }
    ~Zeichen()
    {
        for (const int nr : m_rohr)
            if (nr >= 0)
                ::close(nr);
    }
    Zeichen(const Zeichen &) = delete;
    Zeichen &operator=(const Zeichen &) = delete;
    void geben() const
    {
        const int code = errno;
        [[maybe_unused]] const ssize_t n = ::write(m_rohr[1], "!", 1);
        errno = code;
    }
    // false when no word came within 20 seconds (the other process is stuck).
    bool abwarten() const
    {
        const int code = errno;
        pollfd p = {m_rohr[0], POLLIN, 0};
        char c = 0;
        const bool ok = ::poll(&p, 1, 20000) == 1 && ::read(m_rohr[0], &c, 1) == 1;
        errno = code;
        return ok;
    }

private:
    int m_rohr[2];
};

// Whether that user (with that group only) may open the file so (art: O_RDONLY, O_RDWR
// ...): 1 yes, 0 no (the system says EACCES), -1 when the test cannot tell (not root, or
// another error).
inline int darf(uid_t benutzer, gid_t gruppe, const QString &pfad, int art)
{
    const QByteArray name = QFile::encodeName(pfad);
    return kindErgebnis(alsBenutzerStarten(benutzer, gruppe, [&] {
        const int nr = ::open(name.constData(), art | O_NONBLOCK | O_CLOEXEC);
        return nr >= 0 ? 1 : errno == EACCES ? 0 : 102;
    }));
}

// Whether andererBenutzer() may open the file for reading.
inline int andererDarfLesen(const QString &pfad)
{
    return darf(andererBenutzer(), andererBenutzer(), pfad, O_RDONLY);
}

// A link named name to ziel in a new folder "geteilt" of ordner that everyone may write
// to and only owners remove from (as /tmp), owned by andererBenutzer(); "" when the
// test may not give it away (that needs root).
inline QString fremderVerweis(const QString &ordner, const QString &ziel, const QString &name)
{
    const QString geteilt = ordner + QStringLiteral("/geteilt");
    const QString verweis = geteilt + u'/' + name;
    if (!QDir().mkpath(geteilt) || ::chmod(QFile::encodeName(geteilt).constData(), 01777) != 0
        || !QFile::link(ziel, verweis)
        || ::lchown(QFile::encodeName(verweis).constData(), andererBenutzer(), andererBenutzer()) != 0)
        return {};
    return verweis;
}

// A name in ordner that a save refuses, ending in endung: art is a kind of knotenAnlegen
// ("pipe" ...), the same followed by " link" for a link to such a node, or "foreign
// link" for fremderVerweis to the name "ziel" (which does not exist). "" when the test
// may not make it.
inline QString abgelehnterName(const QString &ordner, const QString &art, const QString &endung)
{
    if (art == u"foreign link")
        return fremderVerweis(ordner, ordner + QStringLiteral("/ziel.") + endung,
                              QStringLiteral("verweis.") + endung);
    const QString knoten = ordner + QStringLiteral("/knoten.") + endung;
    if (!knotenAnlegen(art.section(u' ', 0, 0), knoten))
        return {};
    if (!art.endsWith(QLatin1String(" link")))
        return knoten;
    const QString verweis = ordner + QStringLiteral("/verweis.") + endung;
    return QFile::link(knoten, verweis) ? verweis : QString();
}

// Ends the test program when a step waits for good (a pipe opened for writing waits
// for a reader): a regression fails at once instead of hanging.
struct Wecker {
    Wecker() { ::alarm(20); }
    ~Wecker() { ::alarm(0); }
    Wecker(const Wecker &) = delete;
    Wecker &operator=(const Wecker &) = delete;
};

} // namespace orvtest
