#pragma once
// A file replaced while it is saved, for the tests of what a save says then: while an
// object of this class lives, the first file the program writes over is replaced by a
// new one (of the same user, with the bytes "fremd" and mode 0666) just after the writer
// looked at it, as another program or user replaces it in a folder both may write to.

#include "writer/dateischreiben.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvtest {

// The sentence of a refusal of the writer's own, in that language, as the user reads it.
inline QString abgelehntGrund(orv::Schreibhindernis hindernis, bool deutsch)
{
    using H = orv::Schreibhindernis;
    switch (hindernis) {
    case H::Gesperrt:
        return deutsch ? QStringLiteral("Die Datei wird gerade von einem anderen Programm gespeichert. Bitte "
                                        "versuchen Sie es noch einmal.")
                       : QStringLiteral("The file is being saved by another program. Please try again.");
    case H::Belegt:
        return deutsch ? QStringLiteral("Ein anderes Programm hat die Datei geöffnet und verhindert, dass sie "
                                        "geändert wird. Bitte schließen Sie sie dort und versuchen Sie es noch "
                                        "einmal, oder speichern Sie unter einem anderen Namen.")
                       : QStringLiteral("Another program has the file open and keeps it from being changed. "
                                        "Please close it there and try again, or save under another name.");
    case H::AndererOrt:
        return deutsch ? QStringLiteral("Der Name führt jetzt an einen anderen Ort als den, an dem das Projekt "
                                        "geöffnet oder zuletzt gespeichert wurde: An den Namen wurde eine "
                                        "Verknüpfung gesetzt, oder der Ordner wurde ersetzt oder neu "
                                        "eingehängt. Es wurde nichts geschrieben. Bitte speichern Sie das "
                                        "Projekt mit \"Speichern unter ...\".")
                       : QStringLiteral("The name now leads to another place than the one where the project "
                                        "was opened or last saved: a link was put at the name, or the folder "
                                        "was replaced or mounted anew. Nothing was written. Please save the "
                                        "project with \"Save As ...\".");
    case H::Ausgetauscht:
        return deutsch ? QStringLiteral("Seit das Projekt geöffnet oder zuletzt gespeichert wurde, wurde eine "
                                        "andere Datei an ihre Stelle gesetzt. Es wurde nichts geschrieben. "
                                        "Bitte speichern Sie das Projekt mit \"Speichern unter ...\" unter "
                                        "einem anderen Namen.")
                       : QStringLiteral("Another file was put in the file's place since the project was "
                                        "opened or last saved. Nothing was written. Please save the project "
                                        "under another name with \"Save As ...\".");
    default:
        return deutsch ? QStringLiteral("Die Datei wurde während des Speicherns durch eine andere ersetzt. "
                                        "Bitte versuchen Sie es noch einmal.")
                       : QStringLiteral("The file was replaced by another one while it was being saved. "
                                        "Please try again.");
    }
}

// The whole message of a save or write refused that way (by default because the file
// was replaced while it was saved), for the file in that language: "saved" for a project,
// "written" for any other file. No reason of the system follows: none said anything.
inline QString abgelehntMeldung(const QString &datei, bool deutsch, bool projekt,
                                orv::Schreibhindernis hindernis = orv::Schreibhindernis::Ersetzt)
{
    if (deutsch)
        return QStringLiteral("Die Datei ") + datei
            + (projekt ? QStringLiteral(" konnte nicht gespeichert werden.\n")
                       : QStringLiteral(" konnte nicht geschrieben werden.\n"))
            + abgelehntGrund(hindernis, true);
    return QStringLiteral("The file ") + datei
        + (projekt ? QStringLiteral(" could not be saved.\n") : QStringLiteral(" could not be written.\n"))
        + abgelehntGrund(hindernis, false);
}
inline QString ersetztMeldung(const QString &datei, bool deutsch, bool projekt)
{
    return abgelehntMeldung(datei, deutsch, projekt);
}

// Puts a new file of those bytes and mode at the name in the folder, by a rename, as
// another program or user does; false when it cannot.
inline bool dateiHinlegen(int ordner, const char *name, const QByteArray &inhalt, mode_t modus = 0666)
{
    const QByteArray neu = QByteArray(name) + ".tausch";
    const int nr = ::openat(ordner, neu.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, modus);
    if (nr < 0)
        return false;
    const bool geschrieben = ::write(nr, inhalt.constData(), size_t(inhalt.size())) == inhalt.size()
        && ::fchmod(nr, modus) == 0;
    return ::close(nr) == 0 && geschrieben && ::renameat(ordner, neu.constData(), ordner, name) == 0;
}
inline bool dateiHinlegen(const QString &pfad, const QByteArray &inhalt, mode_t modus = 0666)
{
    return dateiHinlegen(AT_FDCWD, QFile::encodeName(pfad).constData(), inhalt, modus);
}

class ErsetztBeimSpeichern {
public:
    ErsetztBeimSpeichern()
    {
        s_getauscht = false;
        s_vorher = orv::ZugriffSchrittSetzen(&schritt);
    }
    ~ErsetztBeimSpeichern() { orv::ZugriffSchrittSetzen(s_vorher); }
    ErsetztBeimSpeichern(const ErsetztBeimSpeichern &) = delete;
    ErsetztBeimSpeichern &operator=(const ErsetztBeimSpeichern &) = delete;

    static bool getauscht() { return s_getauscht; }

private:
    static int schritt(int ordner, const char *name, int modus)
    {
        if (!s_getauscht)
            s_getauscht = dateiHinlegen(ordner, name, "fremd");
        return ::faccessat(ordner, name, modus, 0);
    }
    static inline bool s_getauscht = false;
    static inline orv::ZugriffSchritt s_vorher = nullptr;
};

} // namespace orvtest
