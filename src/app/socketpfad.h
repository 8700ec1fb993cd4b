#pragma once
// A socket file is bound and reached by its path, and a socket address holds at most 107
// bytes of it. A socket file in a folder with a longer path is reached through the
// folder's open number instead: "/proc/self/fd/<n>/<name>" is the same file for this
// process, whatever the length of the folder's path. Unlike a change of the working
// folder this changes nothing of the process, so other threads are not disturbed.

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

    // The longest path a socket address holds (the last byte is the closing zero).
    static constexpr qsizetype kHoechstePfadlaenge = qsizetype(sizeof(sockaddr_un::sun_path)) - 1;
    // The longest file name (in bytes) that is reached whatever the folder's path and its
    // number: the address holds "/proc/self/fd/", the ten digits of the largest number
    // and a '/' before it.
    static constexpr qsizetype kHoechsteNamenslaenge = kHoechstePfadlaenge - 14 - 10 - 1;

private:
    int m_ordner = -1;
    QString m_kurz;
    QString m_fehler;
    sockaddr_un m_adresse = {};
};

} // namespace orv
