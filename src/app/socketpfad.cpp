#include "socketpfad.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace orv {

SocketPfad::SocketPfad(const QString &pfad)
{
    const qsizetype schraeg = pfad.lastIndexOf(u'/');
    const QString name = pfad.mid(schraeg + 1);
    QString kurz = pfad;
    if (QFile::encodeName(pfad).size() > kHoechstePfadlaenge) {
        if (schraeg < 0 || QFile::encodeName(name).size() > kHoechsteNamenslaenge) {
            m_fehler = QStringLiteral("the name %1 is too long for a socket address").arg(name);
            return;
        }
        // A number to reach the folder by and nothing more (O_PATH): the folder's own
        // rights still decide who may bind and connect in it, as on its path.
        const QString ordner = schraeg == 0 ? QStringLiteral("/") : pfad.left(schraeg);
        m_ordner = ::open(QFile::encodeName(ordner).constData(),
                          O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (m_ordner < 0) {
            m_fehler = QStringLiteral("the folder %1 cannot be opened: %2")
                           .arg(ordner, qt_error_string(errno));
            return;
        }
        kurz = QStringLiteral("/proc/self/fd/%1/").arg(m_ordner) + name;
    }
    const QByteArray k = QFile::encodeName(kurz);
    if (k.isEmpty()) {
        m_fehler = QStringLiteral("no path");
        return;
    }
    // The name's limit leaves room for any number; the address is never overrun.
    if (k.size() > kHoechstePfadlaenge) {
        m_fehler = QStringLiteral("the name %1 is too long for a socket address").arg(name);
        return;
    }
    m_adresse.sun_family = AF_UNIX;
    std::memcpy(m_adresse.sun_path, k.constData(), size_t(k.size()));
    m_kurz = kurz;
}

SocketPfad::~SocketPfad()
{
    if (m_ordner >= 0)
        ::close(m_ordner);
}

} // namespace orv
