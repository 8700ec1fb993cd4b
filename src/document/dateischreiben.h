#pragma once
// Writing a file whole or not at all.
//
// The bytes go into a new file beside the target that no one but its owner can open: an
// unnamed file, or where the file system has none, a file with mode 0600 under a short
// name of the program's own (".orvenda-" and 16 hex digits of a hash of the target's
// name), which an unnamed file also takes just before the rename. Where something that
// the saver may not remove holds that name, the new file waits under that name followed
// by "-" and 16 random hex digits instead, which no one can take in advance.
// Only when every write succeeded, the new file holds exactly the bytes given, has the
// target's owner, group, extended attributes (its access control list among them) and
// mode, and the data reached the disk (fsync) does it replace the target, by a rename,
// so no one ever sees half a file and no one may read the new file whom the old one did
// not let. On any failure the target stays exactly as it was and the new file is removed
// again; a file under either waiting name that a crash left behind is removed by the
// next write of the same target. Every file the program writes (project files, prog.ini,
// exported pictures and PDFs) goes through here.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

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

// A file as the program read or last wrote it: which file it was, and who could read it.
// A later write of the same name compares it with what the name holds then.
struct Dateistand {
    QString pfad; // the name it was read or written under; "" when none is known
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
// The stand of an open file; an empty stand when the file cannot be looked at.
Dateistand DateistandLesen(int dateiNr, const QString &pfad);

// Writes bytes into the file pfad completely or not at all. A symbolic link is
// followed (its target is replaced) unless the path passes a link another user owns in a
// shared folder; a replaced file keeps its owner and group (where the system allows; a
// group that cannot be kept gives its members no more than everyone else), its extended
// attributes and its permissions; a new one gets the usual ones (0666 less the umask, or
// what the folder's default access control list gives). A name that stands for anything
// but a regular file is refused. On failure fehler gets the reason.
// stand: what the program read or last wrote under pfad (ignored when its pfad differs).
// When the name no longer holds provably that file (another file was put in its place,
// or it was removed), the new file gets that file's owner, group and attributes, and no
// permission that it or the file found now lacks. The file found counts as that file
// only with the same device, number and owner, and with at least one of the marks above
// that both tell, all of them equal; where the file system tells none, it counts as put
// in its place. After a successful write stand holds the new file.
// hindernis: where the user can do something about a refusal that the system's reason
// does not tell, what stopped the write; else Keines.
enum class Schreibhindernis {
    Keines,
    Ersetzt,               // the file was replaced by another while it was being saved
    Sicherheitskennzeichen // it carries a security label that the saver may not give to a
                           // new file (only the administrator may)
};
bool DateiSchreiben(const QString &pfad, const QByteArray &bytes, QString *fehler = nullptr,
                    Dateistand *stand = nullptr, Schreibhindernis *hindernis = nullptr);

// The steps that hand the new file to the system. Tests put steps here that fail as a
// full or failing disk does; each setter takes nullptr for the system's own step and
// returns the former one.
// As write(2): the number of bytes taken (possibly fewer than given), or -1 with errno.
using SchreibSchritt = qint64 (*)(int dateiNr, const char *daten, qint64 laenge);
// As fsync(2) and close(2) of the new file: 0, or -1 with errno.
using SyncSchritt = int (*)(int dateiNr);
using SchliessSchritt = int (*)(int dateiNr);
// As renameat(2) within the target's folder: 0, or -1 with errno.
using UmbenennSchritt = int (*)(int ordnerNr, const char *von, const char *nach);
// As fsetxattr(2) on the new file: 0, or -1 with errno.
using AttributSchritt = int (*)(int dateiNr, const char *name, const void *wert, size_t laenge);
// As faccessat(2) of the target in its folder, asking whether the saver may write it
// (the moment a file put in the target's place meanwhile is noticed): 0, or -1 with errno.
using ZugriffSchritt = int (*)(int ordnerNr, const char *name, int modus);
SchreibSchritt SchreibSchrittSetzen(SchreibSchritt schritt);
SyncSchritt SyncSchrittSetzen(SyncSchritt schritt);
SchliessSchritt SchliessSchrittSetzen(SchliessSchritt schritt);
UmbenennSchritt UmbenennSchrittSetzen(UmbenennSchritt schritt);
AttributSchritt AttributSchrittSetzen(AttributSchritt schritt);
ZugriffSchritt ZugriffSchrittSetzen(ZugriffSchritt schritt);
// Makes the writer work as on a file system without unnamed files (true) or as usual;
// returns the former setting.
bool NurBenannteDateien(bool nurBenannte);
// The marks the writer reads to tell a file from a later one under the same number; a
// test leaves some out to make it work as on file systems that keep fewer of them
// (ext4 with small inodes and NFS tell no birth time). Returns the former set.
enum Dateimerkmal : unsigned { MerkmalEntstehung = 1, MerkmalKennung = 2, AlleMerkmale = 3 };
unsigned DateimerkmaleSetzen(unsigned merkmale);

} // namespace orv
