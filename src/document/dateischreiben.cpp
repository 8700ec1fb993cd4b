#include "dateischreiben.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orv {

namespace {

qint64 systemSchritt(int dateiNr, const char *daten, qint64 laenge)
{
    return qint64(::write(dateiNr, daten, size_t(laenge)));
}

std::atomic<SchreibSchritt> g_schritt{nullptr};

bool fehlschlag(QString *fehler, int code)
{
    if (fehler)
        *fehler = qt_error_string(code);
    return false;
}

// The file a path names in the end: a symbolic link is followed to its target, also
// when that does not exist yet.
QString zielDatei(const QString &pfad)
{
    QFileInfo info(pfad);
    for (int tiefe = 0; tiefe < 64 && info.isSymLink(); ++tiefe)
        info.setFile(info.symLinkTarget());
    return info.absoluteFilePath();
}

// A new, empty file beside the target, opened for writing; -1 when none can be made.
int neueDatei(const QString &ziel, QString &name)
{
    static const char zeichen[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int versuch = 0; versuch < 100; ++versuch) {
        QString endung;
        for (int i = 0; i < 6; ++i)
            endung += QLatin1Char(zeichen[QRandomGenerator::global()->bounded(62)]);
        name = ziel + u'.' + endung;
        // 0666 less the umask, as any new file gets.
        const int nr = ::open(QFile::encodeName(name).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (nr >= 0 || errno != EEXIST)
            return nr;
    }
    errno = EEXIST;
    return -1;
}

// Writes every byte through the step; false with errno set when a write fails or the
// step takes nothing (a full disk).
bool allesSchreiben(int nr, const QByteArray &bytes)
{
    const SchreibSchritt gesetzt = g_schritt.load();
    const SchreibSchritt schritt = gesetzt ? gesetzt : systemSchritt;
    const char *daten = bytes.constData();
    qint64 rest = bytes.size();
    while (rest > 0) {
        const qint64 n = schritt(nr, daten, rest);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0 || n > rest) {
            errno = n == 0 ? ENOSPC : EIO;
            return false;
        }
        daten += n;
        rest -= n;
    }
    return true;
}

// The rename is made lasting too; a file system that cannot sync a folder is no error.
void ordnerSichern(const QString &ordner)
{
    const int nr = ::open(QFile::encodeName(ordner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (nr < 0)
        return;
    ::fsync(nr);
    ::close(nr);
}

} // namespace

SchreibSchritt SchreibSchrittSetzen(SchreibSchritt schritt)
{
    return g_schritt.exchange(schritt);
}

bool DateiSchreiben(const QString &pfad, const QByteArray &bytes, QString *fehler)
{
    if (pfad.isEmpty())
        return fehlschlag(fehler, ENOENT);
    const QString ziel = zielDatei(pfad);
    const QByteArray zielName = QFile::encodeName(ziel);
    struct stat alt {};
    const bool vorhanden = ::stat(zielName.constData(), &alt) == 0;
    if (vorhanden && S_ISDIR(alt.st_mode))
        return fehlschlag(fehler, EISDIR);
    // A file the user may not write is not replaced either.
    if (vorhanden && ::access(zielName.constData(), W_OK) != 0)
        return fehlschlag(fehler, errno);

    QString neuName;
    const int nr = neueDatei(ziel, neuName);
    if (nr < 0)
        return fehlschlag(fehler, errno);
    const QByteArray neu = QFile::encodeName(neuName);
    auto abbrechen = [&](int code, bool offen) {
        if (offen)
            ::close(nr);
        ::unlink(neu.constData());
        return fehlschlag(fehler, code);
    };

    // A replaced file keeps its permissions.
    if (vorhanden && ::fchmod(nr, alt.st_mode & 07777) != 0)
        return abbrechen(errno, true);
    if (!allesSchreiben(nr, bytes))
        return abbrechen(errno, true);
    // The data must be on the disk before the file takes the target's place; a full or
    // failing disk may tell only here.
    if (::fsync(nr) != 0)
        return abbrechen(errno, true);
    struct stat neuStand {};
    if (::fstat(nr, &neuStand) != 0)
        return abbrechen(errno, true);
    if (neuStand.st_size != off_t(bytes.size()))
        return abbrechen(EIO, true);
    if (::close(nr) != 0)
        return abbrechen(errno, false);
    if (::rename(neu.constData(), zielName.constData()) != 0)
        return abbrechen(errno, false);
    ordnerSichern(QFileInfo(ziel).absolutePath());
    return true;
}

} // namespace orv
