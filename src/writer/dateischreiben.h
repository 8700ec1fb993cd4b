#pragma once
// Writing a file whole or not at all.
//
// The bytes go into a new file beside the target that no one but its owner can open: an
// unnamed file, or where the file system has none, a file with mode 0600 under a short
// name of the program's own (".orvenda-" and 16 hex digits of a hash of the target's
// name), which an unnamed file also takes just before the rename. Where something holds
// that name when the new file is made (what the saver may not remove, another save's new
// file, a leftover), and always where the file system keeps no locks, the new file waits
// under that name followed by "-" and 16 random hex digits instead, which no one can take
// in advance.
// Only when every write succeeded, the new file holds exactly the bytes given, has the
// target's owner, group, extended attributes (its access control list among them) and
// mode, and the data reached the disk (fsync) does it replace the target, by a rename,
// so no one ever sees half a file and no one may read the new file whom the old one did
// not let. On any failure the target stays exactly as it was and the new file is removed
// again; a file under either waiting name that a crash left behind is removed by the
// next write of the same target, once that write's own new file is made.
// Where a new file cannot get what the target has, the bytes go over the target in place
// (see DateiSchreiben). Every file the program writes (project files, prog.ini, exported
// pictures and PDFs) goes through here.
// Two saves of one file follow one another: a save that writes over or replaces a file
// holds a write lock on it (an open file description's lock, which only someone who may
// write the file can take) from before its first change until it is done, and then checks
// that the name still holds the file it locked. A write in place never writes without that
// lock, nor while another program holds a whole-file lock of the other kind (flock) on
// the file, as readers take it. Each save also holds a lock on its own new file until it
// is renamed, so another save never takes it for a leftover; where the file system keeps
// no locks, only a file under a waiting name that no one has written to for ten minutes
// counts as left over, and as each save waits under a fresh name there, a save that
// stalled until its new file was taken for a leftover renames nothing and is refused
// (hindernis Ersetzt), and never puts another save's half-written file in the target's
// place.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

struct flock;

namespace orv {

// What a name stands for, links followed.
enum class Zielart {
    Frei,          // nothing yet (a new file is made), or the name cannot be looked at:
                   // the write then gives the reason
    Datei,         // a regular file, which a write replaces
    KeineDatei,    // a folder, device, pipe or socket: never written, never opened
    FremderVerweis // the path passes a link that another user owns in a folder where
                   // everyone may write and only owners may remove (as /tmp), which
                   // that folder's owner did not make: not followed, wherever on the path
                   // it stands, as the system's own protection of such links does
};
Zielart ZielartPruefen(const QString &pfad);

// Where a file was read or written: the folder that the walk along its path ended in
// (device and number) and its name there.
struct Dateiort {
    quint64 geraet = 0;
    quint64 inode = 0; // 0: not known
    QByteArray name;
    bool operator==(const Dateiort &) const = default;
};

// A file as the program read or last wrote it: which file it was, where, and who could
// read it. A later write of the same name compares it with what the name holds then.
struct Dateistand {
    QString pfad; // the name it was read or written under; "" when none is known
    Dateiort ort;  // where pfad led then, where known
    quint64 geraet = 0;
    quint64 inode = 0;
    // A number freed by a removed file may be given to the next new one. What tells them
    // apart, where the file system keeps it: when the file was made (ns; 0 where not
    // told), and the handle by which the file system names the file to NFS (type and
    // bytes; empty where not told), which holds the number's generation, new for
    // each file (ext2/3/4, XFS, btrfs, tmpfs; on NFS the server's handle).
    qint64 entstanden = 0;
    QByteArray kennung;
    quint32 besitzer = 0;
    quint32 gruppe = 0;
    quint32 modus = 0; // permissions with the set-id and sticky bits
    // Its extended attributes, names and values (the access control list is one).
    QList<QPair<QByteArray, QByteArray>> attribute;
};
// The stand of an open file, read or written at ort; an empty stand when the file cannot
// be looked at.
Dateistand DateistandLesen(int dateiNr, const QString &pfad, const Dateiort &ort = {});

// Opens the regular file that pfad names for reading, by the same walk along the path
// that a save takes (links followed, but not another user's link in a shared folder), so
// ort gets the place a save of it is to go to. Nothing but a regular file is opened, and
// nothing waits. The open number, or -1 with errno.
int LesendOeffnen(const QString &pfad, Dateiort *ort);

// Writes bytes into the file pfad completely or not at all. A symbolic link is
// followed (its target is written) unless the path passes a link another user owns in a
// shared folder; a name that stands for anything but a regular file is refused. A new
// file gets the usual permissions (0666 less the umask, or what the folder's default
// access control list gives).
// An existing file keeps its owner, group, extended attributes and permissions. Where a
// new file can be given exactly those, it replaces the file by a rename. Where it cannot
// (the folder takes no new file, or the saver may not give the file's owner or group),
// the bytes are written over the file in place, which keeps all of that and the file's
// other names (hard links): the space is reserved first, and on any failure the former
// bytes and length are written back. Only a kill in the middle of that leaves a
// part-written file.
// stand: what the program read or last wrote under pfad (ignored when its pfad differs).
// It is written only at the place of the stand: where pfad now leads elsewhere (a link put
// at the name or on the way, or changed to point elsewhere), nothing there is written,
// made or replaced (hindernis Ersetzt).
// When the name no longer holds provably that file (another file was put in its place, or
// it was removed), the new file gets that file's owner, group, attributes and permissions,
// class by class no more than the file found now gives: the owner's stay as they were, the
// group class (the group and every entry of an access list, whose mask the group bits are)
// gets no more than the file found gives its group class, and others no more than it gives
// others. A network share's access list on the file found (the system.nfs4_acl that an
// NFSv4 client shows) counts as no list where it is the same as the program's file had,
// so the mode found limits as above; one that differs (a Linux server makes each file's
// list from its mode) limits each class further to what its entries allow, as a POSIX
// list's mask does: the group class to what they allow anyone but OWNER@, others to what
// they allow EVERYONE@ and the other names for everyone. A list that cannot be read, and
// any other kind of list, gives no one but the owner anything. Nothing is written into
// the file found (hindernis Ersetzt). The file found counts as that file only with the
// same device, number and owner, and with at least one of the marks above that both tell,
// all of them equal; where the file system tells none, it counts as put in its place. After a
// successful write stand holds the file written and its place.
// ersetzen: the user agreed to replace the file now at pfad (Save As onto the name of the
// file stand holds, answered Yes). A file put in the place of the stand's is then taken as
// that file, where it lets in no one whom the stand's file did not: the same owner and
// group, no permission in any class that the stand's file lacks, no access list or label
// that it lacks (a network share's list that names no one and follows a mode no wider
// aside), and no other name. It keeps its owner, group, attributes and permissions, and is
// written in place where a new file could not keep them. Any other file found is treated
// as without ersetzen.
// A file locked by another save is waited for a few seconds at most (see
// SperrWartezeitSetzen), then the write is refused (hindernis Gesperrt). Where the file
// system keeps no locks it is written without. A reader's lock does not keep a new file
// from taking the file's place, which happens in one step; a write in place waits for it
// as for another save's, and so for a lease of another program and for another program's
// flock, and is then refused (hindernis Belegt). After the lock the name must still hold
// the file locked; where another file took its place meanwhile, the write is refused
// (hindernis Ersetzt), and so is any write whose step met a change of the name, unless the
// step failed for a cause of its own (a full disk), and a write in place whose file no
// name holds once its last byte is on the disk (its former bytes are put back).
// The opened project: where pfad leads elsewhere than the stand's place, the write is
// refused as AndererOrt; where another file took its place since and it could be written
// only in place, as Ausgetauscht. Trying again helps with neither.
// On failure fehler gets the system's error code and, where the user can do something
// about it that the code does not tell, what stopped the write (zielname.h makes the
// user's sentence of it).
enum class Schreibhindernis {
    Keines,
    Ersetzt,               // the file was replaced by another while it was being saved
    Sicherheitskennzeichen, // it carries a security label that the saver may not give to a
                            // new file (only the administrator may)
    Gesperrt,               // another program kept it locked for its own save
    Belegt,                 // another program has it open and keeps a write in place from
                            // it (a reader's lock, a lease)
    AndererOrt,             // its name leads elsewhere than where it was read or last
                            // written (a link put at it, a folder replaced or mounted anew)
    Ausgetauscht            // another file took its place since it was read or last written,
                            // and that file could be written only in place
};
struct Schreibfehler {
    int code = 0; // errno; 0 where the failure has none. With a hindernis other than
                  // Sicherheitskennzeichen it is EAGAIN, the writer's own mark, which
                  // no system call said
    Schreibhindernis hindernis = Schreibhindernis::Keines;
    // A reason of the program's own, in the user's language, where a write outside the
    // writer failed without a code (a printer that did not finish); "" else.
    QString satz;
};
bool DateiSchreiben(const QString &pfad, const QByteArray &bytes, Schreibfehler *fehler = nullptr,
                    Dateistand *stand = nullptr, bool ersetzen = false);

// The steps that hand the bytes to the system. Tests put steps here that fail as a
// full or failing disk does; each setter takes nullptr for the system's own step and
// returns the former one.
// As write(2): the number of bytes taken (possibly fewer than given), or -1 with errno.
using SchreibSchritt = qint64 (*)(int dateiNr, const char *daten, qint64 laenge);
// As fsync(2) of the file written and close(2) of the new file: 0, or -1 with errno.
using SyncSchritt = int (*)(int dateiNr);
using SchliessSchritt = int (*)(int dateiNr);
// As renameat(2) within the target's folder: 0, or -1 with errno.
using UmbenennSchritt = int (*)(int ordnerNr, const char *von, const char *nach);
// As fsetxattr(2) on the new file: 0, or -1 with errno.
using AttributSchritt = int (*)(int dateiNr, const char *name, const void *wert, size_t laenge);
// As faccessat(2) of the target in its folder, asking whether the saver may write it
// (the moment a file put in the target's place meanwhile is noticed): 0, or -1 with errno.
using ZugriffSchritt = int (*)(int ordnerNr, const char *name, int modus);
// As openat(2) of the target in its folder, for its lock and the write in place: the
// number, or -1 with errno.
using OeffnenSchritt = int (*)(int ordnerNr, const char *name, int flags);
// The steps of the write in place. As fallocate(2) of the first laenge bytes that keeps
// the file's length: 0, or -1 with errno.
using ReservierSchritt = int (*)(int dateiNr, qint64 laenge);
// As pread(2): the number of bytes read, or -1 with errno.
using LeseSchritt = qint64 (*)(int dateiNr, char *puffer, qint64 laenge, qint64 stelle);
// As ftruncate(2): 0, or -1 with errno.
using KuerzSchritt = int (*)(int dateiNr, qint64 laenge);
// As pwrite(2), for putting the former bytes back after a failed write in place.
using ZurueckSchritt = qint64 (*)(int dateiNr, const char *daten, qint64 laenge, qint64 stelle);
// As fcntl(2) with F_OFD_SETLK or F_OFD_GETLK, on the file written and on new files (the
// save's own, and leftovers): 0, or -1 with errno.
using SperrSchritt = int (*)(int dateiNr, int befehl, struct ::flock *sperre);
// As readlinkat(2), for the links on the way along a path.
using VerweisSchritt = qint64 (*)(int ordnerNr, const char *name, char *puffer, qint64 groesse);
// As flock(2) on the file written in place, through the number that holds its record
// lock: 0, or -1 with errno.
using DateisperrSchritt = int (*)(int dateiNr, int art);
SchreibSchritt SchreibSchrittSetzen(SchreibSchritt schritt);
SyncSchritt SyncSchrittSetzen(SyncSchritt schritt);
SchliessSchritt SchliessSchrittSetzen(SchliessSchritt schritt);
UmbenennSchritt UmbenennSchrittSetzen(UmbenennSchritt schritt);
AttributSchritt AttributSchrittSetzen(AttributSchritt schritt);
ZugriffSchritt ZugriffSchrittSetzen(ZugriffSchritt schritt);
OeffnenSchritt OeffnenSchrittSetzen(OeffnenSchritt schritt);
ReservierSchritt ReservierSchrittSetzen(ReservierSchritt schritt);
LeseSchritt LeseSchrittSetzen(LeseSchritt schritt);
KuerzSchritt KuerzSchrittSetzen(KuerzSchritt schritt);
ZurueckSchritt ZurueckSchrittSetzen(ZurueckSchritt schritt);
SperrSchritt SperrSchrittSetzen(SperrSchritt schritt);
VerweisSchritt VerweisSchrittSetzen(VerweisSchritt schritt);
DateisperrSchritt DateisperrSchrittSetzen(DateisperrSchritt schritt);
// How long a save waits at most for another save's lock on the file (ms); returns the
// former bound.
int SperrWartezeitSetzen(int ms);
constexpr int kSperrWartezeit = 3000;
// Told on the saving thread when a save begins to wait for another program's lock (true)
// and when the save that waited is done (false), so a window can show that it is busy;
// returns the former one.
using WarteAnzeige = void (*)(bool wartet);
WarteAnzeige WarteAnzeigeSetzen(WarteAnzeige anzeige);
// Makes the writer work as on a file system without unnamed files (true) or as usual;
// returns the former setting.
bool NurBenannteDateien(bool nurBenannte);
// The marks the writer reads to tell a file from a later one under the same number; a
// test leaves some out to make it work as on file systems that keep fewer of them
// (ext4 with small inodes and NFS tell no birth time). Returns the former set.
enum Dateimerkmal : unsigned { MerkmalEntstehung = 1, MerkmalKennung = 2, AlleMerkmale = 3 };
unsigned DateimerkmaleSetzen(unsigned merkmale);

} // namespace orv
