#pragma once
// What the parts of the writer share: the walk along the path (pfadweg.cpp), what a file
// keeps (dateimerkmale.cpp), and the two ways of writing, a new file renamed into place
// (neuedatei.cpp) and the write in place (anort.cpp). Nothing outside the writer uses it.

#include "dateischreiben.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>
#include <sys/stat.h>
#include <utility>

namespace orv::schreiber {

// An open file or folder, closed at the end.
class Nr {
public:
    explicit Nr(int nr = -1) : m_nr(nr) {}
    ~Nr();
    Nr(Nr &&o) noexcept : m_nr(std::exchange(o.m_nr, -1)) {}
    Nr &operator=(Nr &&o) noexcept
    {
        std::swap(m_nr, o.m_nr);
        return *this;
    }
    Nr(const Nr &) = delete;
    Nr &operator=(const Nr &) = delete;
    int nr() const { return m_nr; }

private:
    int m_nr;
};

// The entry in /proc through which the file behind an open number is reached, also
// when it was opened only as a place in the tree (O_PATH).
QByteArray eintrag(int nr);

// The steps a test may replace (see the setters in dateischreiben.h): each one calls the
// step set now, or the system's own.
qint64 schreiben(int nr, const char *daten, qint64 laenge);
int synchronisieren(int nr);
int schliessen(int nr);
int umbenennen(int ordner, const char *von, const char *nach);
int attributSetzen(int nr, const char *name, const void *wert, size_t laenge);
int zugriff(int ordner, const char *name, int modus);
int oeffnen(int ordner, const char *name, int flags);
int reservieren(int nr, qint64 laenge);
qint64 lesen(int nr, char *puffer, qint64 laenge, qint64 stelle);
int kuerzen(int nr, qint64 laenge);
bool nurBenannte();
unsigned merkmale();

// Writes every byte through the write step from where the file stands; false with errno
// set when a write fails or the step takes nothing (a full disk).
bool allesSchreiben(int nr, const QByteArray &bytes);

// --- the walk along the path (pfadweg.cpp)

// The file a path names in the end, links followed as the system follows them.
struct Ziel {
    Nr ordner;        // its folder, opened as a place in the tree only
    QByteArray name;  // its name there
    Zielart art = Zielart::Frei;
    mode_t modus = 0; // file type and permissions when it exists
    int fehler = 0;   // errno when the path could not be looked at
};
// Walks the path part by part from its start, each folder opened before the next part is
// looked up in it, so every link on the way is seen and the folder found in the end is the
// one the checks were made on, whatever its path comes to name meanwhile.
Ziel aufloesen(const QString &pfad);

// --- what a file keeps (dateimerkmale.cpp)

using Attribute = QList<QPair<QByteArray, QByteArray>>;

// Owner, group, permissions and attributes a new file is to have.
struct Vorlage {
    uid_t besitzer = 0;
    gid_t gruppe = 0;
    mode_t modus = 0;
    Attribute attribute;
};
Vorlage vorlageAus(const Dateistand &s);

// Reads the stand of the file open under nr (s: its fstat); false with errno when an
// attribute that limits access cannot be read.
bool standLesen(int nr, const struct stat &s, const QString &pfad, Dateistand &stand);
// Whether two stands are provably of one file (see DateiSchreiben).
bool dieselbeDatei(const Dateistand &a, const Dateistand &b);
// The most that a file grants anyone but its owner: the permissions that its group,
// everyone else and each entry of its access list all give.
mode_t hoechstensFremden(mode_t modus, const Attribute &attribute);
// Gives the file exactly the attributes soll; false with errno where one that limits
// access cannot be carried over or removed. A security label that the saver may not give
// sets hindernis.
bool attributeUebertragen(int nr, const Attribute &soll, Schreibhindernis &hindernis);
// The permissions any program's new file gets in the folder when it asks for 0666.
mode_t neueRechte(int ordner);

// --- the ways of writing

enum class Ausgang {
    Geschrieben,
    Gescheitert,   // fehler holds why; the target is as it was
    NichtBehaltbar // a new file cannot get the target's owner or group, or the folder takes
                   // no new file: nothing was changed, the target may be written in place
};

// Writes bytes into a new file beside the target (ordner, name) and renames it into its
// place, with vorlage's owner, group, attributes and permissions where given, else with a
// new file's usual ones. gefunden: the file at the name (its fstat), which could be
// written in place; without one, a group the new file cannot get gives its members no
// more than everyone else instead. neuerStand gets the new file's stand (may be nullptr).
Ausgang ueberNeueDatei(int ordner, const QByteArray &name, const QByteArray &bytes,
                       const std::optional<Vorlage> &vorlage, const struct stat *gefunden,
                       const QString &pfad, Dateistand *neuerStand, Schreibfehler &fehler);

// Writes bytes over the regular file at (ordner, name), which must be the file gefunden (its
// fstat, taken through a number that is still open): nothing else is written into, and
// on any failure its former bytes and length are put back.
bool anOrtSchreiben(int ordner, const QByteArray &name, const struct stat &gefunden,
                    const QByteArray &bytes, const QString &pfad, Dateistand *neuerStand,
                    Schreibfehler &fehler);

} // namespace orv::schreiber
