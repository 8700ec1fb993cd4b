/*
 * Decides where prog.ini lives, then reads and writes the program's keys in its "DEFAULT" section.
 * ProgIniPfadErmitteln gathers what exists and what can be read or written in both folders, and
 * lets ProgIniWaehlen choose. It copies the file across when the choice asks for that.
 * EinstellungenLaden fills the editor and the window settings from that file, with defaults for
 * missing or unusable values. The savers load the file again, change their keys and save it,
 * refusing to overwrite a file that exists but could not be read.
 */
#include "einstellungen.h"

#include "document/genogramm.h"
#include "document/inidatei.h"
#include "document/pfade.h"
#include "document/zahlen.h"
#include "document/zuletztgeoeffnet.h"
#include "writer/dateischreiben.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <limits>

namespace orv {

namespace {

const QString kDefault = QStringLiteral("DEFAULT");

// The whole number at the start of a text, halves to even; kept inside the int range.
int GanzeZahl(const QString &text)
{
    const double v = Val(text);
    // The comparisons are negated so that a NaN also lands here and gives the largest int. Values
    // at or beyond either end are clamped before the int cast, which would otherwise be undefined
    // for them.
    if (!(v < double(std::numeric_limits<int>::max())))
        return std::numeric_limits<int>::max();
    if (!(v > double(std::numeric_limits<int>::min())))
        return std::numeric_limits<int>::min();
    // Halves go to the even neighbour: 2.5 gives 2, and 3.5 gives 4.
    return int(GanzRunden(v));
}

} // namespace

// A writable place beside the program that holds no file, or a readable one, gives Neben; a file
// there that cannot be read never qualifies. Otherwise an existing configuration file wins.
// Failing that, a readable file beside the program is copied (KonfigAusNeben). With nothing
// anywhere, a new file in the configuration folder is used.
ProgIniWahl ProgIniWaehlen(const ProgIniLage &lage)
{
    // A file that cannot be read is never replaced: it counts as not writable.
    if (lage.nebenSchreibbar && (!lage.nebenVorhanden || lage.nebenLesbar))
        return ProgIniWahl::Neben;
    if (lage.konfigVorhanden)
        return ProgIniWahl::Konfig;
    if (lage.nebenVorhanden && lage.nebenLesbar)
        return ProgIniWahl::KonfigAusNeben;
    return ProgIniWahl::Konfig;
}

QString ProgIniPfadErmitteln(const QString &programmOrdner, const QString &konfigOrdner)
{
    const QString name = QStringLiteral("prog.ini");
    const QString neben = QDir(programmOrdner).filePath(name);
    const QString konfig = QDir(konfigOrdner).filePath(name);
    const QFileInfo ordnerInfo(programmOrdner);
    const QFileInfo dateiInfo(neben);
    ProgIniLage lage;
    lage.nebenVorhanden = dateiInfo.exists();
    lage.nebenLesbar = dateiInfo.isFile() && dateiInfo.isReadable();
    // The folder must accept a new file. When a file is already there, it must also be a regular,
    // writable file; a folder named prog.ini counts as not writable.
    lage.nebenSchreibbar = ordnerInfo.isDir() && ordnerInfo.isWritable()
                           && (!dateiInfo.exists() || (dateiInfo.isFile() && dateiInfo.isWritable()));
    lage.konfigVorhanden = QFileInfo::exists(konfig);
    switch (ProgIniWaehlen(lage)) {
    case ProgIniWahl::Neben:
        return neben;
    case ProgIniWahl::Konfig:
        return konfig;
    case ProgIniWahl::KonfigAusNeben:
        break;
    }
    QFile quelle(neben);
    if (!quelle.open(QIODevice::ReadOnly))
        return neben;
    const QByteArray inhalt = quelle.readAll();
    // A read error, a configuration folder that cannot be made, or a copy that cannot be written
    // each fall back to the file beside the program.
    if (quelle.error() != QFileDevice::NoError || !QDir().mkpath(konfigOrdner)
        || !DateiSchreiben(konfig, inhalt))
        return neben;
    return konfig;
}

QString ProgIniPfadErmitteln()
{
    return ProgIniPfadErmitteln(QCoreApplication::applicationDirPath(),
                                QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
}

QString ZahlMitVorzeichenstelle(long long n)
{
    // A sign column: 2 gives " 2", 0 gives " 0", and -1 gives "-1".
    return n < 0 ? QString::number(n) : u' ' + QString::number(n);
}

FensterEinstellungen EinstellungenLaden(Editor &e, const QString &progIni)
{
    FensterEinstellungen f;
    e.ProgLanguage = QStringLiteral("en");
    const IniDatei ini = IniDatei::laden(progIni);
    e.INI_Datei = progIni;
    auto lesen = [&ini](const char *schluessel) {
        return ini.lesen(kDefault, QLatin1String(schluessel));
    };

    const QString papier = lesen("papersize");
    e.LetzterOrdner = lesen("lastpath");
    // The default font goes into text-box records: no field separator, no line break.
    e.StdSchriftart = FeldBereinigen(lesen("stdfontname"));
    e.StdFontGr_Klein = FeldBereinigen(lesen("stdfont_s"));
    e.StdFontGr_Mittel = FeldBereinigen(lesen("stdfont_m"));
    e.StdFontGr_Gross = FeldBereinigen(lesen("stdfont_l"));
    e.Farbschema = GanzeZahl(lesen("clscheme"));
    e.AktAltersanzeige = GanzeZahl(lesen("agedisplay"));
    // A value that names no age form shows the current age.
    if (e.AktAltersanzeige < 0 || e.AktAltersanzeige > 2)
        e.AktAltersanzeige = 0;

    // Only the exact text "1" selects the 6 mm grid. Anything else, a missing key included, gives
    // 3 mm.
    f.rasterIndex = lesen("gridsize") == QLatin1String("1") ? 1 : 0;
    // The palette itself always starts shown; only its button keeps the stored state.
    f.werkzeugleisteGedrueckt = Val(lesen("toolbar")) != 1.0;

    // The font name is replaced only when empty, while the sizes are replaced also when they hold
    // only blanks.
    if (e.StdSchriftart.isEmpty())
        e.StdSchriftart = QStringLiteral("Arial");
    if (e.StdFontGr_Klein.trimmed().isEmpty())
        e.StdFontGr_Klein = QStringLiteral("8");
    if (e.StdFontGr_Mittel.trimmed().isEmpty())
        e.StdFontGr_Mittel = QStringLiteral("11");
    if (e.StdFontGr_Gross.trimmed().isEmpty())
        e.StdFontGr_Gross = QStringLiteral("14");

    // The template of a new text box: default font, medium size, everything else off.
    e.AktuellerTextBoxString = QStringLiteral("-5_-5_") + e.StdSchriftart + u'_'
                               + e.StdFontGr_Mittel + QStringLiteral("_0_0_0_0_0__0_0");

    // Every start shows the page in landscape at 100 %.
    e.Ausrichtung = 2;
    f.zoomIndex = 2;

    // Only "de", with blanks around it ignored, chooses German. Any other value, or a missing key,
    // gives English.
    e.ProgLanguage = lesen("language").trimmed() == QLatin1String("de") ? QStringLiteral("de")
                                                                        : QStringLiteral("en");

    // The keys lastpath_1 to lastpath_4 fill recent-file slots 0 to 3, and the recent menu is
    // built from them afterwards.
    for (int i = 0; i < 4; ++i)
        e.ZuletztGeoeffnet[i] = ini.lesen(kDefault, QStringLiteral("lastpath_") + QString::number(i + 1));
    RecentMenueAufbauen(e, true);

    // Paper code to size and toolbar item: empty or "9" gives DIN A4 (item 1), "11" gives DIN A5
    // (item 2), and "1" gives US Letter (item 3).
    if (papier.isEmpty() || papier == QLatin1String("9")) {
        e.AktPapierformat = 9;
        f.papierText = QStringLiteral("DIN A4");
        f.papierEintrag = 1;
    } else if (papier == QLatin1String("11")) {
        e.AktPapierformat = 11;
        f.papierText = QStringLiteral("DIN A5");
        f.papierEintrag = 2;
    } else if (papier == QLatin1String("1")) {
        e.AktPapierformat = 1;
        f.papierText = QStringLiteral("US Letter");
        f.papierEintrag = 3;
    } else {
        // An unknown code keeps the paper size the program had.
        f.papierText.clear();
        f.papierEintrag = 0;
    }
    return f;
}

bool EinstellungenSpeichern(const Editor &e, const FensterEinstellungen &f,
                            const QString &progIni, Schreibfehler *fehler)
{
    bool gelesen = false;
    IniDatei ini = IniDatei::laden(progIni, &gelesen);
    // Only a file that exists and was not read stops the save; a missing file goes on to be
    // written.
    if (!gelesen && QFileInfo::exists(progIni))
        return false; // never replace settings that could not be read
    auto schreiben = [&ini](const char *schluessel, const QString &wert) {
        ini.schreiben(kDefault, QLatin1String(schluessel), wert);
    };
    // The orientation the page is printed in.
    schreiben("orientation", e.Ausrichtung == 1 ? QStringLiteral("1") : QStringLiteral("2"));
    const QString ordner = Pfad(e.ProjektDatei);
    if (ordner.isEmpty())
        ini.schluesselEntfernen(kDefault, QStringLiteral("lastpath"));
    else
        schreiben("lastpath", ordner);
    // The zoom step is stored under "psize", but EinstellungenLaden never reads it back and always
    // starts at 100 %.
    schreiben("psize", ZahlMitVorzeichenstelle(f.zoomIndex));
    schreiben("stdfontname", e.StdSchriftart);
    schreiben("stdfont_s", e.StdFontGr_Klein);
    schreiben("stdfont_m", e.StdFontGr_Mittel);
    schreiben("stdfont_l", e.StdFontGr_Gross);
    // agedisplay and language are not among the keys written here, so a full save leaves their
    // stored values as they are. The age dialog writes agedisplay on its own.
    schreiben("clscheme", ZahlMitVorzeichenstelle(e.Farbschema));
    schreiben("papersize", ZahlMitVorzeichenstelle(e.AktPapierformat));
    schreiben("gridsize", ZahlMitVorzeichenstelle(f.rasterIndex));
    // Stored as the reverse of the button state: a pressed button writes "0". Loading reads any
    // value other than 1 as pressed.
    schreiben("toolbar", f.werkzeugleisteGedrueckt ? QStringLiteral("0") : QStringLiteral("1"));
    for (int i = 0; i < 4; ++i)
        ini.schreiben(kDefault, QStringLiteral("lastpath_") + QString::number(i + 1),
                      e.ZuletztGeoeffnet[i]);
    QDir().mkpath(QFileInfo(progIni).absolutePath());
    return ini.speichern(progIni, fehler);
}

namespace {
// A null wert removes the key; otherwise the key is set. Like the full save, an existing file that
// could not be read is left untouched.
bool einzelnAendern(const QString &progIni, const QString &schluessel, const QString *wert,
                    Schreibfehler *fehler)
{
    bool gelesen = false;
    IniDatei ini = IniDatei::laden(progIni, &gelesen);
    if (!gelesen && QFileInfo::exists(progIni))
        return false;
    if (wert)
        ini.schreiben(kDefault, schluessel, *wert);
    else
        ini.schluesselEntfernen(kDefault, schluessel);
    QDir().mkpath(QFileInfo(progIni).absolutePath());
    return ini.speichern(progIni, fehler);
}
} // namespace

bool EinstellungSchreiben(const QString &progIni, const QString &schluessel, const QString &wert,
                          Schreibfehler *fehler)
{
    return einzelnAendern(progIni, schluessel, &wert, fehler);
}

bool EinstellungEntfernen(const QString &progIni, const QString &schluessel, Schreibfehler *fehler)
{
    return einzelnAendern(progIni, schluessel, nullptr, fehler);
}

} // namespace orv
