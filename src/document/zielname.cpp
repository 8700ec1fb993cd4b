/*
 * Turns the reasons a save or an export cannot go ahead into sentences for the user, in English or
 * German. ZielGrund and HindernisGrund map each kind of refused target or stopped write to a fixed
 * sentence and give an empty string for the kinds that need none. Systemgrund turns an errno code
 * into words, and SchreibGrund joins these parts for one Schreibfehler, one to a line, with the
 * empty ones dropped. NameAbgelehnt uses ZielGrund's empty or non-empty answer to decide whether a
 * name is refused and a message box is shown.
 */
#include "zielname.h"

#include "editor.h"

#include <cerrno>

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
    // Frei and Datei are names that can be written: no sentence, and the empty string returned
    // below is what lets NameAbgelehnt pass the name.
    case Zielart::Frei:
    case Zielart::Datei:
        break;
    }
    // Any value the switch does not return for also ends here with the empty string.
    return {};
}

QString HindernisGrund(Schreibhindernis hindernis, bool englisch)
{
    switch (hindernis) {
    // Each sentence below tells the user what to do next, so it is shown first in SchreibGrund,
    // before the system's reason.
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
    case Schreibhindernis::Gesperrt:
        return englisch ? QStringLiteral("The file is being saved by another program. Please try "
                                         "again.")
                        : QStringLiteral("Die Datei wird gerade von einem anderen Programm "
                                         "gespeichert. Bitte versuchen Sie es noch einmal.");
    case Schreibhindernis::Belegt:
        return englisch ? QStringLiteral("Another program has the file open and keeps it from being "
                                         "changed. Please close it there and try again, or save "
                                         "under another name.")
                        : QStringLiteral("Ein anderes Programm hat die Datei geöffnet und verhindert, "
                                         "dass sie geändert wird. Bitte schließen Sie sie dort und "
                                         "versuchen Sie es noch einmal, oder speichern Sie unter "
                                         "einem anderen Namen.");
    // AndererOrt and Ausgetauscht both say that nothing was written and point to Save As; only
    // Ausgetauscht asks for another name, since the file at the name itself was exchanged.
    case Schreibhindernis::AndererOrt:
        return englisch ? QStringLiteral("The name now leads to another place than the one where the "
                                         "project was opened or last saved: a link was put at the "
                                         "name, or the folder was replaced or mounted anew. Nothing "
                                         "was written. Please save the project with \"Save As ...\".")
                        : QStringLiteral("Der Name führt jetzt an einen anderen Ort als den, an dem "
                                         "das Projekt geöffnet oder zuletzt gespeichert wurde: An "
                                         "den Namen wurde eine Verknüpfung gesetzt, oder der Ordner "
                                         "wurde ersetzt oder neu eingehängt. Es wurde nichts "
                                         "geschrieben. Bitte speichern Sie das Projekt mit "
                                         "\"Speichern unter ...\".");
    case Schreibhindernis::Ausgetauscht:
        return englisch ? QStringLiteral("Another file was put in the file's place since the project "
                                         "was opened or last saved. Nothing was written. Please "
                                         "save the project under another name with \"Save As ...\".")
                        : QStringLiteral("Seit das Projekt geöffnet oder zuletzt gespeichert wurde, "
                                         "wurde eine andere Datei an ihre Stelle gesetzt. Es wurde "
                                         "nichts geschrieben. Bitte speichern Sie das Projekt mit "
                                         "\"Speichern unter ...\" unter einem anderen Namen.");
    // No hindernis gives no sentence; SchreibGrund removes the empty line before joining.
    case Schreibhindernis::Keines:
        break;
    }
    return {};
}

// Looks the code up in a fixed table by a linear search, the first matching entry winning; a code
// not in the table falls back to the system's own text.
QString Systemgrund(int code, bool englisch)
{
    // English as the system says it, whatever language its C library speaks; German as
    // Qt's own German says the four reasons it translates, and in the same manner for the
    // others.
    struct Grund {
        int code;
        const char *englisch;
        const char *deutsch;
    };
    // Built once on the first call. The English texts are plain ASCII; the German ones hold
    // umlauts, which is why they are read differently below.
    static const Grund gruende[] = {
        {EPERM, "Operation not permitted", "Der Vorgang ist nicht erlaubt"},
        {ENOENT, "No such file or directory", "Die Datei oder das Verzeichnis konnte nicht gefunden werden"},
        {EIO, "Input/output error", "Fehler beim Lesen oder Schreiben des Datenträgers"},
        {EAGAIN, "Resource temporarily unavailable", "Die Ressource ist vorübergehend nicht verfügbar"},
        {ENOMEM, "Cannot allocate memory", "Es ist nicht genug Arbeitsspeicher frei"},
        {EACCES, "Permission denied", "Zugriff verweigert"},
        {EBUSY, "Device or resource busy", "Das Gerät oder die Ressource ist belegt"},
        {EXDEV, "Invalid cross-device link", "Eine Verknüpfung über Laufwerksgrenzen ist nicht möglich"},
        {ENOTDIR, "Not a directory", "Ein Teil des Pfades ist kein Ordner"},
        {EISDIR, "Is a directory", "Es ist ein Ordner"},
        {ENFILE, "Too many open files in system", "Im System sind zu viele Dateien geöffnet"},
        {EMFILE, "Too many open files", "Zu viele Dateien geöffnet"},
        {ETXTBSY, "Text file busy", "Die Datei wird gerade als Programm ausgeführt"},
        {EFBIG, "File too large", "Die Datei ist zu groß"},
        {ENOSPC, "No space left on device", "Kein freier Speicherplatz auf dem Gerät vorhanden"},
        {EROFS, "Read-only file system", "Das Dateisystem ist schreibgeschützt"},
        {ENAMETOOLONG, "File name too long", "Der Dateiname ist zu lang"},
        {ENOSYS, "Function not implemented", "Die Funktion ist nicht vorhanden"},
        {ELOOP, "Too many levels of symbolic links", "Zu viele Ebenen symbolischer Verknüpfungen"},
        {EOPNOTSUPP, "Operation not supported", "Der Vorgang wird nicht unterstützt"},
        {ESTALE, "Stale file handle", "Die Datei ist auf dem Server nicht mehr vorhanden"},
        {EDQUOT, "Disk quota exceeded", "Das Speicherkontingent ist überschritten"},
    };
    // fromLatin1 suffices for the ASCII English texts; the German ones are taken as UTF-8 because
    // their umlauts are stored in the source that way.
    for (const Grund &g : gruende)
        if (g.code == code)
            return englisch ? QString::fromLatin1(g.englisch) : QString::fromUtf8(g.deutsch);
    // qt_error_string gives the system's description of the code, in whatever language the C
    // library speaks, so this line is not translated by the table.
    return qt_error_string(code);
}

QString SchreibGrund(const Schreibfehler &fehler, bool englisch)
{
    // Order of the lines: what the user can do, then the writer's own sentence, then the system's
    // reason.
    QStringList zeilen{HindernisGrund(fehler.hindernis, englisch), fehler.satz};
    // The code of a refusal of the writer's own is its mark, which no system call said.
    const bool eigeneAblehnung = fehler.hindernis != Schreibhindernis::Keines
        && fehler.hindernis != Schreibhindernis::Sicherheitskennzeichen;
    // A zero code means no system reason, so nothing is appended for it.
    if (fehler.code && !eigeneAblehnung)
        zeilen.append(Systemgrund(fehler.code, englisch));
    // Drops the empty sentence of Keines and an empty satz, so a Schreibfehler with nothing to say
    // joins to "" rather than to blank lines.
    zeilen.removeAll(QString());
    return zeilen.join(u'\n');
}

bool NameAbgelehnt(Editor &e, const QString &datei, Zielart art)
{
    // Only the exact value "en" selects English; any other language setting gets German.
    const bool en = e.ProgLanguage == QLatin1String("en");
    const QString grund = ZielGrund(art, en);
    // A name ZielGrund has no sentence for is usable: no message is shown and the caller goes on.
    if (grund.isEmpty())
        return false;
    // Shows one message box with the file name, the reason and a request for another name, under
    // the program's title with an OK button and an exclamation icon; the true result tells the
    // caller to stop.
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
