#pragma once
// A network share as the Linux NFSv4 client shows it, for the writer's tests: the program
// orvenda_netzfs (tests/writer/netzfs) shows the folder "unten" at the folder "freigabe", both made
// in the folder given, for as long as the object lives. Every file there lists the access
// list "system.nfs4_acl" (netzfs::kStandardliste until it is given another, or where the
// lists follow the mode, the one a Linux NFS server makes of each file's mode, which a list
// given sets), POSIX access lists are not there, no unnamed files can be made, and the
// share's clock may differ from this machine's by a number of seconds. The kernel checks the mode bits and keeps the
// locks. Other users may use the share where they may pass through the folder given (a
// QTemporaryDir made durchgaengig).
// Mounting needs root and the program, which is built where libfuse3 is there; without
// them eingehaengt() is false and the test skips, saying grund().
//
// The program runs as a process of its own, not as a thread of the test: a child that
// the test forks to act as another user never meets a lock the file system held.

#include "netzfs/nfs4liste.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QString>

#include <csignal>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orvtest {

class Netzfreigabe {
public:
    enum class Listen { Gespeichert, NachModus };
    // zeitversatz: seconds the share's clock runs ahead of this machine's (negative:
    // behind); every time the share reports is off by that much.
    explicit Netzfreigabe(const QString &ordner, int zeitversatz = 0, Listen listen = Listen::Gespeichert)
        : m_unten(ordner + QStringLiteral("/unten")), m_freigabe(ordner + QStringLiteral("/freigabe"))
    {
#ifndef ORVENDA_NETZFS
        Q_UNUSED(zeitversatz);
        Q_UNUSED(listen);
        m_grund = QStringLiteral("orvenda_netzfs was not built (libfuse3 is missing)");
#else
        if (::geteuid() != 0) {
            m_grund = QStringLiteral("mounting the share needs root");
            return;
        }
        QByteArray programm(ORVENDA_NETZFS);
        if (::access(programm.constData(), X_OK) != 0) {
            m_grund = QStringLiteral("orvenda_netzfs is missing: ") + QLatin1String(programm);
            return;
        }
        QByteArray unten = QFile::encodeName(m_unten);
        QByteArray freigabe = QFile::encodeName(m_freigabe);
        if (!QDir().mkpath(m_unten) || !QDir().mkpath(m_freigabe) || ::chmod(unten.constData(), 0755) != 0) {
            m_grund = QStringLiteral("cannot make the folders in ") + ordner;
            return;
        }
        QByteArray versatz = "--zeitversatz=" + QByteArray::number(zeitversatz);
        QByteArray nachModus = "--liste-nach-modus";
        char *argumente[] = {programm.data(), unten.data(), freigabe.data(), versatz.data(),
                             listen == Listen::NachModus ? nachModus.data() : nullptr, nullptr};
        const pid_t test = ::getpid();
        m_programm = ::fork();
        if (m_programm == 0) {
            // It ends with the test, should the test end before it (killed at a timeout).
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (::getppid() != test)
                ::_exit(127);
            ::execv(argumente[0], argumente);
            ::_exit(127);
        }
        if (m_programm < 0) {
            m_grund = QStringLiteral("cannot start orvenda_netzfs");
            return;
        }
        const QDeadlineTimer frist(10000);
        while (!frist.hasExpired()) {
            int status = 0;
            if (::waitpid(m_programm, &status, WNOHANG) == m_programm) {
                m_programm = -1;
                m_grund = QStringLiteral("orvenda_netzfs ended without a mount (status %1)").arg(status);
                return;
            }
            struct stat s {};
            if (istFuse() && ::stat(freigabe.constData(), &s) == 0) {
                m_eingehaengt = true;
                return;
            }
            ::usleep(5000);
        }
        m_grund = QStringLiteral("the share was not mounted within 10 s");
#endif
    }

    // Unmounts the share, waits for the program (where something of the share is still
    // open, the program is asked to end, which detaches the share and leaves what is open
    // of it unserved), and removes both folders.
    ~Netzfreigabe()
    {
        if (m_programm > 0) {
            // Unmounted, the program ends by itself. Where something of the share is still
            // open, it is asked to end, and detaches the share as it does.
            const QByteArray freigabe = QFile::encodeName(m_freigabe);
            if (::umount2(freigabe.constData(), 0) != 0)
                ::kill(m_programm, SIGTERM);
            const QDeadlineTimer frist(5000);
            int status = 0;
            while (::waitpid(m_programm, &status, WNOHANG) == 0) {
                if (frist.hasExpired()) {
                    ::kill(m_programm, SIGKILL);
                    ::waitpid(m_programm, &status, 0);
                    break;
                }
                ::usleep(5000);
            }
            // What a program that did not get that far left (a folder that holds no mount
            // refuses it).
            ::umount2(freigabe.constData(), MNT_DETACH);
        }
        QDir(m_unten).removeRecursively();
        QDir().rmdir(m_freigabe);
    }

    Netzfreigabe(const Netzfreigabe &) = delete;
    Netzfreigabe &operator=(const Netzfreigabe &) = delete;

    bool eingehaengt() const { return m_eingehaengt; }
    // Why it is not, for the skip.
    QString grund() const { return m_grund; }
    // The share's folder, and the folder it shows (what the server keeps).
    QString pfad() const { return m_freigabe; }
    QString unten() const { return m_unten; }

private:
    // Whether the share's folder holds a FUSE mount.
    bool istFuse() const
    {
        struct statfs f {};
        return ::statfs(QFile::encodeName(m_freigabe).constData(), &f) == 0 && f.f_type == 0x65735546;
    }

    QString m_unten;
    QString m_freigabe;
    QString m_grund;
    pid_t m_programm = -1;
    bool m_eingehaengt = false;
};

} // namespace orvtest
