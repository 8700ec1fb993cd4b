/*
 * Splits paths at the later of the last "/" and "\", and file names at the last "."; the folder
 * helper ignores its argument and falls back from the desktop to the home folder.
 */
#include "pfade.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace orv {

namespace {
qsizetype letzterTrenner(const QString &s)
{
    // lastIndexOf gives -1 when a separator is absent, so -1 means none; "a\b/c" gives 3.
    return qMax(s.lastIndexOf(u'/'), s.lastIndexOf(u'\\'));
}
} // namespace

bool DateiVorhanden(const QString &pfad)
{
    if (pfad.isEmpty())
        return false;
    const QFileInfo fi(pfad);
    return fi.exists() && fi.isFile();
}

QString Pfad(const QString &vollstaendig)
{
    const qsizetype p = letzterTrenner(vollstaendig);
    return p >= 0 ? vollstaendig.left(p + 1) : QString();
}

QString NameOhneKennung(const QString &dateiName)
{
    const qsizetype p = dateiName.lastIndexOf(u'.');
    return p >= 0 ? dateiName.left(p) : dateiName;
}

QString Kennung(const QString &dateiName)
{
    const qsizetype p = dateiName.lastIndexOf(u'.');
    return p >= 0 ? dateiName.mid(p + 1) : QString();
}

QString NameAusPfad(const QString &pfad)
{
    const qsizetype p = letzterTrenner(pfad);
    return p >= 0 ? pfad.mid(p + 1) : pfad;
}

QString MitKennung(const QString &pfad, const QString &endung)
{
    const QString name = NameAusPfad(pfad);
    // A path ending in a separator has an empty name and comes back unchanged.
    if (name.isEmpty() || !Kennung(name).isEmpty())
        return pfad;
    return pfad + (name.endsWith(u'.') ? endung : u'.' + endung);
}

QString SpezialOrdnerPfad(SpezialOrdner)
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!desktop.isEmpty() && QFileInfo(desktop).isDir())
        return desktop;
    return QDir::homePath();
}

} // namespace orv
