/*
 * Picks the target file of an export and reports write failures, both through the editor's host
 * with texts in the language set in ProgLanguage. ExportDateiWaehlen repeats the save dialog. It
 * refuses the open project's own file and any name NameAbgelehnt rejects, and it asks before
 * replacing an existing file. SchreibfehlerMelden adds the system's reason or a hint on what to
 * check.
 */
#include "ausgabedatei.h"

#include "document/pfade.h"

#include <QFileInfo>

namespace orv {

namespace {

// True when the path names the file that holds the open project (links and "."
// resolved).
bool istProjektDatei(const Editor &e, const QString &datei)
{
    if (e.ProjektDatei.isEmpty())
        return false;
    // canonicalFilePath gives an empty string for a file that does not exist, so only an existing
    // file can match; the empty check keeps two missing paths from comparing equal.
    const QString ziel = QFileInfo(datei).canonicalFilePath();
    return !ziel.isEmpty() && ziel == QFileInfo(e.ProjektDatei).canonicalFilePath();
}

} // namespace

QString StandardExportName(const Editor &e)
{
    // The project file's name without folder, then without extension.
    return NameOhneKennung(NameAusPfad(e.ProjektDatei));
}

QString ExportDateiWaehlen(Editor &e, const QString &titel, const QString &filter,
                           const QString &name, const QString &endung)
{
    // Only en gives English texts here; any other language gets German.
    const bool en = e.ProgLanguage == QLatin1String("en");
    // The folder of the open project, else the one the project dialogs last used.
    QString ordner = Pfad(e.ProjektDatei);
    if (ordner.isEmpty())
        ordner = e.LetzterOrdner;
    // Each pass reopens the dialog in the same folder with the same suggested name, whatever was
    // typed before.
    for (;;) {
        QString f = e.host().dateiSpeichernDialog(titel, filter, ordner, name);
        if (f.isEmpty())
            return {};
        if (!endung.isEmpty())
            f = MitKennung(f, endung);
        if (istProjektDatei(e, f)) {
            // An export never replaces the genogram itself.
            e.host().meldung(
                en ? QStringLiteral("The file ") + f
                         + QStringLiteral(" holds the open project and cannot be replaced by "
                                          "an export.\nPlease choose another name.")
                   : QStringLiteral("Die Datei ") + f
                         + QStringLiteral(" enthält das geöffnete Projekt und kann nicht durch "
                                          "einen Export ersetzt werden.\nBitte wählen Sie "
                                          "einen anderen Namen."),
                QStringLiteral("Orvenda"), Knoepfe::Ok, Symbol::Ausruf);
            continue;
        }
        // Only a target of kind Zielart::Datei gets the replace question; any other kind that
        // NameAbgelehnt lets through is returned at once.
        const Zielart art = ZielartPruefen(f);
        if (NameAbgelehnt(e, f, art))
            continue;
        if (art != Zielart::Datei)
            return f;
        const QString frage = en
            ? QStringLiteral("The file ") + f + QStringLiteral(" already exists. ") + u'\n'
                  + QStringLiteral("Do you want to replace it?")
            : QStringLiteral("Die Datei ") + f + QStringLiteral(" besteht bereits. ") + u'\n'
                  + QStringLiteral("Möchten Sie sie ersetzen ?");
        if (e.host().meldung(frage, QString(), Knoepfe::JaNein, Symbol::Ausruf) == Knopf::Ja)
            return f;
    }
}

void SchreibfehlerMelden(Editor &e, const QString &datei, const Schreibfehler &fehler)
{
    // Only de gives German here; any other language gets English, the reverse of the default in
    // ExportDateiWaehlen.
    const bool de = e.ProgLanguage == QLatin1String("de");
    const QString anfang = de
        ? QStringLiteral("Die Datei ") + datei + QStringLiteral(" konnte nicht geschrieben werden.")
        : QStringLiteral("The file ") + datei + QStringLiteral(" could not be written.");
    // The system's reason where there is one (a full disk), else what to check.
    const QString grund = SchreibGrund(fehler, !de);
    const QString rest = !grund.isEmpty() ? grund
        : de ? QStringLiteral("Bitte prüfen Sie, ob der Ordner besteht und Sie darin Dateien "
                              "anlegen dürfen.")
             : QStringLiteral("Please check that the folder exists and that you may create "
                              "files in it.");
    e.host().meldung(anfang + u'\n' + rest, QStringLiteral("Orvenda"), Knoepfe::Ok, Symbol::Ausruf);
}

} // namespace orv
