#pragma once
// A socket file is bound and reached by its path, and a socket address holds only a short
// one. A socket file whose path is longer than kHoechstePfadlaenge is reached through its
// folder's open number instead: "/proc/self/fd/<n>/<name>" is the same file for this
// process, whatever the length of the folder's path. Unlike a change of the working
// folder this changes nothing of the process, so other threads are not disturbed.
//
// Every step that binds or connects (the listener, the check whether someone answers, and
// QLocalSocket for a later start) takes its path from here, so all of them reach a file
// the same way: by its path, or all through the folder's number.

#include <QString>

#include <sys/un.h>

namespace orv {

class SocketPfad {
public:
    // The socket file at pfad, an absolute path. A path that fits an address is used as
    // it is (no /proc needed); for a longer one the folder is opened here.
    explicit SocketPfad(const QString &pfad);
    ~SocketPfad();
    SocketPfad(const SocketPfad &) = delete;
    SocketPfad &operator=(const SocketPfad &) = delete;

    // The path to put in a socket address, valid while this object holds the folder
    // open. Empty when the file cannot be reached so: its name alone is too long, or the
    // folder cannot be opened (fehler() tells why).
    const QString &kurz() const { return m_kurz; }
    // The address for bind() and connect(), nullptr when there is none. Made here, so
    // a forked child may use it with system calls alone.
    const sockaddr_un *adresse() const { return m_kurz.isEmpty() ? nullptr : &m_adresse; }
    // Why there is no path; empty when there is one.
    const QString &fehler() const { return m_fehler; }

    // The longest path used as it is. An address holds one byte more with the closing
    // zero, but QLocalSocket::connectToServer keeps room for a leading zero as well (for
    // Linux's abstract names) and refuses a path of that length: a later start would not
    // reach a socket there, and would open a channel of its own. So a path that long is
    // reached through the folder's number too, by every step. Connecting with a socket
    // of our own and handing it to QLocalSocket would spare the byte, but would give up
    // QLocalSocket's waiting for room in a full queue and rest on how each Qt takes a
    // descriptor over; this length Qt accepts with or without abstract names, and so does
    // the system.
    static constexpr qsizetype kHoechstePfadlaenge = qsizetype(sizeof(sockaddr_un::sun_path)) - 2;
    // The longest file name (in bytes) that is reached whatever the folder's path and its
    // number: the path of kHoechstePfadlaenge bytes holds "/proc/self/fd/", the ten
    // digits of the largest number and a '/' before it.
    static constexpr qsizetype kHoechsteNamenslaenge = kHoechstePfadlaenge - 14 - 10 - 1;

private:
    int m_ordner = -1;
    QString m_kurz;
    QString m_fehler;
    sockaddr_un m_adresse = {};
};

} // namespace orv
