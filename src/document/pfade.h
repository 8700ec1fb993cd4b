#pragma once
// File names and folders. Paths use "/" here; a path stored with "\" by the Windows
// program is split the same way.

#include <QString>

namespace orv {

// True for an existing regular file (hidden files included), false for folders.
bool DateiVorhanden(const QString &pfad);
// The folder part up to and including the last separator; "" when there is none.
QString Pfad(const QString &vollstaendig);
// The text before the last "."; the whole text when there is no ".".
QString NameOhneKennung(const QString &dateiName);
// The text after the last "."; "" when there is no "." (the point may lie in a folder name).
QString Kennung(const QString &dateiName);
// The text after the last separator; the whole text when there is none.
QString NameAusPfad(const QString &pfad);
// The path with the extension endung when its file name has none ("Berg" and "Berg."
// give "Berg.endung"); else the path as it is.
QString MitKennung(const QString &pfad, const QString &endung);

enum class SpezialOrdner { Desktop = 16 };
// The desktop folder, else the home folder.
QString SpezialOrdnerPfad(SpezialOrdner ordner = SpezialOrdner::Desktop);

} // namespace orv
