#pragma once
// A file replaced while it is saved, for the tests of what a save says then: while an
// object of this class lives, the first file the program writes over is replaced by a
// new one (of the same user, with the bytes "fremd" and mode 0666) just after the writer
// looked at it, as another program or user replaces it in a folder both may write to.

#include "document/dateischreiben.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvtest {

// The whole message of a save or write refused because the file was replaced (gesperrt
// false) or kept locked by another save (true), for the file in that language: "saved"
// for a project, "written" for any other file.
inline QString abgelehntMeldung(const QString &datei, bool deutsch, bool projekt, bool gesperrt = false)
{
    if (deutsch)
        return QStringLiteral("Die Datei ") + datei
            + (projekt ? QStringLiteral(" konnte nicht gespeichert werden.")
                       : QStringLiteral(" konnte nicht geschrieben werden."))
            + (gesperrt ? QStringLiteral("\nDie Datei wird gerade von einem anderen Programm gespeichert.")
                        : QStringLiteral("\nDie Datei wurde während des Speicherns durch eine andere ersetzt."))
            + QStringLiteral(" Bitte versuchen Sie es noch einmal.\nDie Ressource ist vorübergehend nicht verfügbar");
    return QStringLiteral("The file ") + datei
        + (projekt ? QStringLiteral(" could not be saved.") : QStringLiteral(" could not be written."))
        + (gesperrt ? QStringLiteral("\nThe file is being saved by another program.")
                    : QStringLiteral("\nThe file was replaced by another one while it was being saved."))
        + QStringLiteral(" Please try again.\nResource temporarily unavailable");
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
