#include "ausgabedatei.h"

#include "document/pfade.h"


namespace orv {

QString StandardExportName(const Editor &e)
{
    return NameOhneKennung(NameAusPfad(e.ProjektDatei));
}

QString ExportDateiWaehlen(Editor &e, const QString &titel, const QString &filter,
                           const QString &name, const QString &endung)
{
    const bool en = e.ProgLanguage == QLatin1String("en");
    // The folder of the open project, else the one the project dialogs last used.
    QString ordner = Pfad(e.ProjektDatei);
    if (ordner.isEmpty())
        ordner = e.LetzterOrdner;
    for (;;) {
        QString f = e.host().dateiSpeichernDialog(titel, filter, ordner, name);
        if (f.isEmpty())
            return {};
        if (!endung.isEmpty() && Kennung(NameAusPfad(f)).isEmpty())
            f += u'.' + endung;
        if (!DateiVorhanden(f))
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

void SchreibfehlerMelden(Editor &e, const QString &datei)
{
    const bool de = e.ProgLanguage == QLatin1String("de");
    const QString text = de
        ? QStringLiteral("Die Datei ") + datei
              + QStringLiteral(" konnte nicht geschrieben werden.\nBitte prüfen Sie, ob der "
                               "Ordner besteht und Sie darin Dateien anlegen dürfen.")
        : QStringLiteral("The file ") + datei
              + QStringLiteral(" could not be written.\nPlease check that the folder exists "
                               "and that you may create files in it.");
    e.host().meldung(text, QStringLiteral("Orvenda"), Knoepfe::Ok, Symbol::Ausruf);
}

} // namespace orv
