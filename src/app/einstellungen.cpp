#include "einstellungen.h"

#include "document/inidatei.h"
#include "document/pfade.h"
#include "document/zuletztgeoeffnet.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace orv {

namespace {
const QString kDefault = QStringLiteral("DEFAULT");
}

QString ProgIniPfadErmitteln()
{
    const QString ordner = QCoreApplication::applicationDirPath();
    const QString neben = QDir(ordner).filePath(QStringLiteral("prog.ini"));
    const QFileInfo ordnerInfo(ordner);
    const QFileInfo dateiInfo(neben);
    if (ordnerInfo.isDir() && ordnerInfo.isWritable()
        && (!dateiInfo.exists() || dateiInfo.isWritable()))
        return neben;
    const QString konfig = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    return QDir(konfig).filePath(QStringLiteral("prog.ini"));
}

void EinstellungenLaden(Editor &e, const QString &progIni)
{
    const IniDatei ini = IniDatei::laden(progIni);
    e.INI_Datei = progIni;
    e.LetzterOrdner = ini.lesen(kDefault, QStringLiteral("lastpath"));
    e.ProgLanguage = ini.lesen(kDefault, QStringLiteral("language")) == QLatin1String("de")
                         ? QStringLiteral("de")
                         : QStringLiteral("en");
    for (int i = 0; i < 4; ++i)
        e.ZuletztGeoeffnet[i] = ini.lesen(kDefault, QStringLiteral("lastpath_") + QString::number(i + 1));
    RecentMenueAufbauen(e, true);
}

bool EinstellungenSpeichern(const Editor &e, const QString &progIni)
{
    bool gelesen = false;
    IniDatei ini = IniDatei::laden(progIni, &gelesen);
    if (!gelesen && QFileInfo::exists(progIni))
        return false; // never replace settings that could not be read
    const QString ordner = Pfad(e.ProjektDatei);
    if (ordner.isEmpty())
        ini.schluesselEntfernen(kDefault, QStringLiteral("lastpath"));
    else
        ini.schreiben(kDefault, QStringLiteral("lastpath"), ordner);
    for (int i = 0; i < 4; ++i)
        ini.schreiben(kDefault, QStringLiteral("lastpath_") + QString::number(i + 1),
                      e.ZuletztGeoeffnet[i]);
    QDir().mkpath(QFileInfo(progIni).absolutePath());
    return ini.speichern(progIni);
}

} // namespace orv
