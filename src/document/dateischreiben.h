#pragma once
// Writing a file whole or not at all.
//
// The bytes go into a new file beside the target. Only when every write succeeded, the
// data reached the disk (fsync) and the new file holds exactly the bytes given does it
// replace the target, by a rename, so no one ever sees half a file. On any failure the
// target stays exactly as it was and the new file is removed again. Every file the
// program writes (project files, prog.ini, exported pictures and PDFs) goes through here.

#include <QByteArray>
#include <QString>

namespace orv {

// Writes bytes into the file pfad completely or not at all. A symbolic link is
// followed (its target is replaced); a replaced file keeps its permissions, a new one
// gets the usual ones (0666 less the umask). On failure fehler gets the reason.
bool DateiSchreiben(const QString &pfad, const QByteArray &bytes, QString *fehler = nullptr);

// The step that hands bytes to the system, as write(2) does: the number of bytes taken
// (possibly fewer than given), or -1 with errno set. Tests put a step here that fails
// part-way, as a full disk does.
using SchreibSchritt = qint64 (*)(int dateiNr, const char *daten, qint64 laenge);
// Sets the step of every later write (nullptr: the system's own); returns the former one.
SchreibSchritt SchreibSchrittSetzen(SchreibSchritt schritt);

} // namespace orv
