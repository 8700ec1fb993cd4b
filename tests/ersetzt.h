#pragma once
// A file replaced while it is saved, for the tests of what a save says then: while an
// object of this class lives, the first file the program writes over is replaced by a
// new one (of the same user, with the bytes "fremd" and mode 0666) just after the writer
// looked at it, as another program or user replaces it in a folder both may write to.

#include "document/dateischreiben.h"

#include <QByteArray>
#include <QString>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvtest {

// The whole message of a save or write refused as replaced, for the file in that language:
// "saved" for a project, "written" for any other file.
inline QString ersetztMeldung(const QString &datei, bool deutsch, bool projekt)
{
    if (deutsch)
        return QStringLiteral("Die Datei ") + datei
            + (projekt ? QStringLiteral(" konnte nicht gespeichert werden.")
                       : QStringLiteral(" konnte nicht geschrieben werden."))
            + QStringLiteral("\nDie Datei wurde während des Speicherns durch eine andere ersetzt. Bitte "
                             "versuchen Sie es noch einmal.\nDie Ressource ist vorübergehend nicht verfügbar");
    return QStringLiteral("The file ") + datei
        + (projekt ? QStringLiteral(" could not be saved.") : QStringLiteral(" could not be written."))
        + QStringLiteral("\nThe file was replaced by another one while it was being saved. Please try "
                         "again.\nResource temporarily unavailable");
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
        if (!s_getauscht) {
            const QByteArray neu = QByteArray(name) + ".tausch";
            const int nr = ::openat(ordner, neu.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (nr >= 0) {
                const bool geschrieben = ::write(nr, "fremd", 5) == 5 && ::fchmod(nr, 0666) == 0;
                s_getauscht = ::close(nr) == 0 && geschrieben
                    && ::renameat(ordner, neu.constData(), ordner, name) == 0;
            }
        }
        return ::faccessat(ordner, name, modus, 0);
    }
    static inline bool s_getauscht = false;
    static inline orv::ZugriffSchritt s_vorher = nullptr;
};

} // namespace orvtest
