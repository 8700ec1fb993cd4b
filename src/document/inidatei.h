#pragma once
// Profile (INI) files: the settings file and the project files.
//
// Read and written here over plain file I/O. Unknown keys, sections, comments and their
// order survive a write; section and key names compare case-insensitively; values come
// back trimmed with one pair of enclosing quotes removed; of duplicate keys the first
// wins; LF, CRLF and a lone CR end a line when read, CRLF is written; values have no
// length limit. Text is Windows-1252 when every character fits, UTF-8 otherwise; on
// reading, bytes that are valid UTF-8 are taken as UTF-8, anything else as
// Windows-1252. Files are written whole or not at all (DateiSchreiben): a failed write
// leaves the old file as it was.

#include "writer/dateischreiben.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace orv {

class IniDatei {
public:
    IniDatei() = default;

    // Reads a file; a missing or unreadable file gives an empty profile (ok = false
    // tells that it could not be read).
    static IniDatei laden(const QString &pfad, bool *ok = nullptr);
    static IniDatei ausBytes(const QByteArray &bytes);

    QString lesen(const QString &abschnitt, const QString &schluessel) const;
    bool hatSchluessel(const QString &abschnitt, const QString &schluessel) const;
    // The key names of a section in file order (each name once).
    QStringList schluessel(const QString &abschnitt) const;
    // The keys of a section with their values, in file order (of a repeated key the
    // first occurrence).
    std::vector<std::pair<QString, QString>> eintraege(const QString &abschnitt) const;
    QStringList abschnitte() const;
    // Lines of a section that give no value: text that is no key line (blank lines and
    // ";" comments aside), repeated keys, and every line of a repeated section.
    int ungenutzteZeilen(const QString &abschnitt) const;
    // Lines before the first section header that are neither blank nor comments.
    int vorspannZeilen() const;
    // Removes what ungenutzteZeilen counts in a section (and every line of its repeated
    // sections) and the text lines before the first section; comments and blank lines
    // stay.
    void ungenutzteZeilenEntfernen(const QString &abschnitt);
    bool hatAbschnitt(const QString &abschnitt) const;

    // Replaces an existing key in place, appends a new key at the end of its section,
    // a new section at the end of the file. Names are trimmed.
    void schreiben(const QString &abschnitt, const QString &schluessel, const QString &wert);
    // Writes the values of a list under the keys "0", "1", ... as schreiben does, the
    // section looked up once.
    void nummeriertSchreiben(const QString &abschnitt, const QStringList &werte);
    // Removes a key, or a whole section (every section of that name).
    void schluesselEntfernen(const QString &abschnitt, const QString &schluessel);
    void abschnittEntfernen(const QString &abschnitt);

    QByteArray zuBytes() const;
    // Atomic write; false (and the old file untouched) when the file cannot be written.
    // stand: what was read or last written under that name; ersetzen: the user agreed to
    // replace the file now there (see DateiSchreiben).
    bool speichern(const QString &pfad, Schreibfehler *fehler = nullptr, Dateistand *stand = nullptr,
                   bool ersetzen = false) const;

private:
    // A section or key name as the index compares it: case-insensitively, without a
    // folded copy.
    struct Name {
        QString text;
        static bool namenGleich(const QString &a, const QString &b) noexcept;
        static size_t namensHash(const QString &name, size_t seed) noexcept;
        friend bool operator==(const Name &a, const Name &b) noexcept
        {
            return namenGleich(a.text, b.text);
        }
        friend size_t qHash(const Name &n, size_t seed) noexcept
        {
            return namensHash(n.text, seed);
        }
    };
    struct Zeile {
        QString text;    // the line as read or written, without line end
        QString schluessel; // trimmed key name for key lines, else empty
        bool istSchluessel = false;
    };
    struct Abschnitt {
        QString name;    // trimmed, as in the file
        QString kopf;    // the header line as it stands
        std::vector<Zeile> zeilen;
        // Key name -> the line of its first occurrence; kept in step with every change
        // of zeilen.
        QHash<Name, int> index;
    };
    int abschnittIndex(const QString &name) const;
    Abschnitt &abschnittZumSchreiben(const QString &name);
    static void schluesselSchreiben(Abschnitt &ab, const QString &schluessel, const QString &wert);
    static int zeilenIndex(const Abschnitt &a, const QString &schluessel);
    static void zeilenIndexAufbauen(Abschnitt &a);
    static qsizetype schluesselZeilen(const Abschnitt &a);
    // Whether a line is a key line whose key does not occur above it (ohneWiederholung:
    // the section repeats no key).
    static bool istErsterSchluessel(const Abschnitt &a, size_t zeile, bool ohneWiederholung);
    void abschnittIndexAufbauen();

    std::vector<Zeile> m_vorspann; // lines before the first section
    std::vector<Abschnitt> m_abschnitte;
    // Section name -> its first section; kept in step with m_abschnitte.
    QHash<Name, int> m_abschnittIndex;
};

// One read or write of a key in a file, as the program's procedures call them.
QString IniLesen(const QString &datei, const QString &abschnitt, const QString &schluessel);
// The key list of a section (what a read with no key name gives).
QStringList IniSchluesselLesen(const QString &datei, const QString &abschnitt);
bool IniSchreiben(const QString &datei, const QString &abschnitt, const QString &schluessel,
                  const QString &wert);
bool IniAbschnittEntfernen(const QString &datei, const QString &abschnitt);

// What a read makes of the text after "=": trimmed, then one pair of enclosing quotes
// (double or single) taken off; a view into roh.
QStringView ProfilWertAnsicht(QStringView roh);

// Text codec of the profile files.
QString ProfilTextDekodieren(const QByteArray &bytes);
QByteArray ProfilTextKodieren(const QString &text);

} // namespace orv
