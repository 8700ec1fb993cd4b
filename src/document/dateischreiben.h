#pragma once
// Writing a file whole or not at all.
//
// The bytes go into a new file beside the target that no one but its owner can open: an
// unnamed file, or where the file system has none, a file with mode 0600 under a short
// name of the program's own (".orvenda-" and 16 hex digits of a hash of the target's
// name), which an unnamed file also takes just before the rename.
// Only when every write succeeded, the new file holds exactly the bytes given, has the
// target's owner, group and mode and the data reached the disk (fsync) does it replace
// the target, by a rename, so no one ever sees half a file. On any failure the target
// stays exactly as it was and the new file is removed again; a file of that name that a
// crash left behind is removed by the next write of the same target. Every file the
// program writes (project files, prog.ini, exported pictures and PDFs) goes through here.

#include <QByteArray>
#include <QString>

namespace orv {

// What a name stands for, links followed.
enum class Zielart {
    Frei,          // nothing yet (a new file is made), or the name cannot be looked at:
                   // the write then gives the reason
    Datei,         // a regular file, which a write replaces
    KeineDatei,    // a folder, device, pipe or socket: never written, never opened
    FremderVerweis // a link that another user owns in a folder where everyone may write
                   // and only owners may remove (as /tmp): not followed, as the system
                   // does not follow it either
};
Zielart ZielartPruefen(const QString &pfad);
// Why a name of that kind cannot be written, as a sentence ("It is ..."); "" for Frei
// and Datei.
QString ZielGrund(Zielart art, bool englisch);

// Writes bytes into the file pfad completely or not at all. A symbolic link is
// followed (its target is replaced) unless it is a link another user owns in a shared
// folder; a replaced file keeps its owner and group (where the system allows) and its
// permissions, a new one gets the usual ones (0666 less the umask). A name that stands
// for anything but a regular file is refused. On failure fehler gets the reason.
bool DateiSchreiben(const QString &pfad, const QByteArray &bytes, QString *fehler = nullptr);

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
SchreibSchritt SchreibSchrittSetzen(SchreibSchritt schritt);
SyncSchritt SyncSchrittSetzen(SyncSchritt schritt);
SchliessSchritt SchliessSchrittSetzen(SchliessSchritt schritt);
UmbenennSchritt UmbenennSchrittSetzen(UmbenennSchritt schritt);
// Makes the writer work as on a file system without unnamed files (true) or as usual;
// returns the former setting.
bool NurBenannteDateien(bool nurBenannte);

} // namespace orv
