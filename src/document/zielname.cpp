#include "zielname.h"

#include "editor.h"

namespace orv {

QString ZielGrund(Zielart art, bool englisch)
{
    switch (art) {
    case Zielart::KeineDatei:
        return englisch ? QStringLiteral("It is not a regular file but a folder, a device, a pipe "
                                         "or a socket.")
                        : QStringLiteral("Sie ist keine gewöhnliche Datei, sondern ein Ordner, ein "
                                         "Gerät, eine Pipe oder ein Socket.");
    case Zielart::FremderVerweis:
        return englisch ? QStringLiteral("It is a link of another user in a folder that everyone "
                                         "may write to. Such a link is not followed.")
                        : QStringLiteral("Sie ist eine Verknüpfung eines anderen Benutzers in einem "
                                         "Ordner, in den alle schreiben dürfen. Einer solchen "
                                         "Verknüpfung wird nicht gefolgt.");
    case Zielart::Frei:
    case Zielart::Datei:
        break;
    }
    return {};
}

QString HindernisGrund(Schreibhindernis hindernis, bool englisch)
{
    switch (hindernis) {
    case Schreibhindernis::Ersetzt:
        return englisch ? QStringLiteral("The file was replaced by another one while it was being "
                                         "saved. Please try again.")
                        : QStringLiteral("Die Datei wurde während des Speicherns durch eine andere "
                                         "ersetzt. Bitte versuchen Sie es noch einmal.");
    case Schreibhindernis::Sicherheitskennzeichen:
        return englisch ? QStringLiteral("The file carries a security label that only the "
                                         "administrator can set. Please ask your administrator, "
                                         "or save under another name.")
                        : QStringLiteral("Die Datei trägt eine Sicherheitskennzeichnung, die nur "
                                         "der Administrator setzen kann. Bitte wenden Sie sich an "
                                         "Ihren Administrator, oder speichern Sie unter einem "
                                         "anderen Namen.");
    case Schreibhindernis::Keines:
        break;
    }
    return {};
}

QString SchreibGrund(const QString &systemGrund, Schreibhindernis hindernis, bool englisch)
{
    const QString satz = HindernisGrund(hindernis, englisch);
    if (satz.isEmpty() || systemGrund.isEmpty())
        return satz + systemGrund;
    return satz + u'\n' + systemGrund;
}

bool NameAbgelehnt(Editor &e, const QString &datei, Zielart art)
{
    const bool en = e.ProgLanguage == QLatin1String("en");
    const QString grund = ZielGrund(art, en);
    if (grund.isEmpty())
        return false;
    e.host().meldung(en ? QStringLiteral("The file ") + datei
                              + QStringLiteral(" cannot be used.\n") + grund
                              + QStringLiteral("\nPlease choose another name.")
                        : QStringLiteral("Die Datei ") + datei
                              + QStringLiteral(" kann nicht verwendet werden.\n") + grund
                              + QStringLiteral("\nBitte wählen Sie einen anderen Namen."),
                     QStringLiteral("Orvenda"), Knoepfe::Ok, Symbol::Ausruf);
    return true;
}

} // namespace orv
