#pragma once
// What the parts of the writer share: the walk along the path (pfadweg.cpp), what a file
// keeps (dateimerkmale.cpp), and the two ways of writing, a new file renamed into place
// (neuedatei.cpp) and the write in place (anort.cpp), and the lock on the file written
// (dateisperre.cpp). Nothing outside the writer uses it, but for the writer's tests.

#include "dateischreiben.h"

#include <QByteArray>
#include <QDeadlineTimer>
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
qint64 zurueckSchreiben(int nr, const char *daten, qint64 laenge, qint64 stelle);
int sperren(int nr, int befehl, struct ::flock *sperre);
qint64 verweisLesen(int ordner, const char *name, char *puffer, qint64 groesse);
int dateiSperren(int nr, int art);
int wartezeit();
bool nurBenannte();
unsigned merkmale();
void warteAnzeige(bool wartet);

// Marks a write as refused for that hindernis, with the writer's own code; always false.
bool abgelehnt(Schreibfehler &fehler, Schreibhindernis hindernis);
// The same because another file took the target's place (or a step met such a change).
bool ersetzt(Schreibfehler &fehler);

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
    dev_t geraet = 0; // the device and number of what the name held when it was looked at
    ino_t inode = 0;
    Dateiort ort;     // the folder's device and number, and the name
    int fehler = 0;   // errno when the path could not be looked at
    bool getauscht = false; // a part of the path changed while it was walked (fehler EAGAIN)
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
// What a file grants its group class (its group, or with a POSIX access list every
// entry of it, which the mask limits) and others: those bits of its mode (077). An access
// list of another kind that is the same as the project's own list of that kind (eigene:
// the attributes of the file the program read or last wrote) grants the same, so the mode
// tells. A network share's list (system.nfs4_acl) that differs limits each class further
// to what its entries allow: the group class to what they allow anyone but the owner,
// others to what they allow the names for everyone. 0 where another kind of list differs,
// or a list cannot be read, as it may grant more.
mode_t fremdeKlassen(mode_t modus, const Attribute &attribute, const Attribute &eigene);
// Whether the file found (its stand, and how many names it has) lets in no one whom the
// file the program read or last wrote (eigen) keeps out, asked in both directions: the
// same owner and group; no permission in any class, set-id and sticky bits among them,
// that eigen lacks; both naming the same users and groups in their POSIX access lists
// (or neither having one), no entry granting more than eigen's; each share's list
// (system.nfs4_acl) the same as eigen's, or granting no one any right (changing the list
// or the owner among them) that eigen's list and mode don't give him; every other list
// and every label the same on both sides, or on neither; and no other name that would
// carry what is written into it elsewhere.
bool laesstNiemandenHinein(const Dateistand &gefunden, nlink_t namen, const Dateistand &eigen);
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

// Writes bytes over the regular file open for reading and writing under nr (its fstat
// gefunden), which the caller holds locked and found at (ordner, name): on any failure its
// former bytes and length are put back, before the lock is given up. Where the name no
// longer holds the file once its last byte is on the disk, that is a failure too (Ersetzt).
bool anOrtSchreiben(int nr, const struct stat &gefunden, int ordner, const QByteArray &name,
                    const QByteArray &bytes, const QString &pfad, Dateistand *neuerStand,
                    Schreibfehler &fehler);

// --- the locks (dateisperre.cpp)

// Whether the name (ordner, name) no longer holds the file gefunden (nullptr: nothing).
bool nameGewechselt(int ordner, const QByteArray &name, const struct stat *gefunden);

// A lock of that kind (F_WRLCK, F_RDLCK, F_UNLCK) on the whole file, however long it grows.
struct ::flock ganzeDatei(short art);
// Whether a lock refused with that code tells a file system that keeps no locks.
bool keineSperren(int code);

// The file at (ordner, name) opened for writing and locked for one save, the lock given
// up at the end.
class Sperre {
public:
    Sperre() = default;
    ~Sperre();
    Sperre(const Sperre &) = delete;
    Sperre &operator=(const Sperre &) = delete;

    // Opens the file at the name, which must be the file gefunden (its fstat, taken
    // through a number that is still open), by its name in that folder: a link put there
    // meanwhile is not followed, a pipe does not make it wait. Then takes the lock,
    // waiting for another save's for wartezeit() at most. false where the save must stop,
    // with fehler set: another file is at the name (Ersetzt), the lock stayed taken
    // (Gesperrt), or the open failed. true where a new file may take its place: locked,
    // or without a lock where the file system keeps none or only readers hold locks; and
    // where the file cannot be opened for a reason that does not stop a save by a new
    // file (a lease of another program, a right the system withholds), unopened. Either
    // way the name still held the file found once the lock was had.
    bool nehmen(int ordner, const QByteArray &name, const struct stat &gefunden, Schreibfehler &fehler);
    // For a write in place, which never writes without the lock: the lock held, or where
    // a reader's lock or a lease kept it from nehmen, waited for until the same bound
    // (counted from nehmen); and with it an exclusive flock on the same open file, which
    // waits for another program's flock (a reader's shared one too) the same way. false
    // with fehler set where they were not had: Belegt where a reader's lock, a flock or a
    // lease stayed, Gesperrt where another save's lock did, Ersetzt where another file is
    // at the name once they were had, else the open's or the lock's reason.
    bool zumSchreiben(Schreibfehler &fehler);
    // Gives the locks up; the file stays open until the end.
    void freigeben();
    int nr() const { return m_datei.nr(); }

private:
    enum class Lage { Gehalten, Leser, Speicherung, Frei, Fehler };
    bool aufmachen(Schreibfehler &fehler);
    // The record lock alone; Gehalten also where the file system keeps none.
    Lage satzsperreVersuchen(int &code);
    // That, and for a write in place the flock with it.
    Lage versuchen(int &code, bool zumSchreiben);
    bool warten(bool zumSchreiben, Schreibfehler &fehler);
    // Whether the name still holds the file found; else refused as replaced.
    bool nochDa(Schreibfehler &fehler) const;
    void pause(int &ms);

    int m_ordner = -1;
    QByteArray m_name;
    struct stat m_gefunden {};
    QDeadlineTimer m_frist; // when the wait ends
    Nr m_datei;
    int m_offenFehler = 0;
    bool m_gehalten = false;
    bool m_ohneSperren = false; // the file system keeps none: written without
    bool m_flockGehalten = false;
    bool m_angezeigt = false;   // the wait was shown
};

} // namespace orv::schreiber
