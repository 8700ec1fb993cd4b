#pragma once
// The project file (.gpf): a profile file with the page settings in "DEFAULT" and one
// record per numbered key in the sections "OBJECTS" (persons), "LINEA" (relationship
// lines), "LINEB" (partnership lines), "LINEC" (child lines), "LINED" (circle lines),
// "LINEE" (arrows) and "TEXT" (text boxes).
//
// The whole file is read into one IniDatei and written back from it in one atomic
// write, so keys and sections that the program does not know survive a save.

#include "editor.h"
#include "inidatei.h"

namespace orv {

// Symbol types 10, 11 and 12 are stored as "1.1", "2.1" and "1.2".
QString SymboltypDateiCode(const QString &symboltyp);
QString SymboltypAusDateiCode(const QString &dateiCode);

// The legend record "shown_x_y_landscape_withMaleFemale".
QString LegendenDatensatz(const Editor &e);

// Puts the document and the page settings into a profile: the record sections are
// removed and appended anew, "DEFAULT" keeps its place and its other keys.
void ProjektInIniSchreiben(const Editor &e, IniDatei &ini);

struct LeseBericht {
    int nichtGelesen = 0;     // records, keys and values that could not be read
    bool beschaedigt = false; // the file was read only in part
};

// Replaces the document lists and the page settings by a profile's contents. Every
// readable record is loaded; short persons, empty values, keys that are no record
// number, gaps in the numbering, stray lines and repeated keys or sections in a record
// section are counted as not read. A missing or short legend value hides the legend
// and leaves its position and flags as they were.
LeseBericht ProjektAusIniLesen(Editor &e, const IniDatei &ini);

// Whether the bytes of a file are a project file, with ini read from them: text (no NUL
// byte), either empty or holding at least one of the sections the program writes.
// Anything else (a picture, a document, another program's settings) is none.
bool ProjektBytes(const QByteArray &bytes, IniDatei &ini);

// Writes the document into ProjektDatei atomically; an existing file that is no project
// file is replaced as a whole, not merged into. On success the document counts as
// saved and the path enters the recent list; on failure a message says so and nothing
// changes (the document stays modified). Returns whether the file was written.
// ersetzen: the user agreed to replace the file now at ProjektDatei (Save As onto an
// existing name), which may then be another one than the project was read from (see
// DateiSchreiben).
bool ProjektSchreiben(Editor &e, bool ersetzen = false);

// Loads a project file: ring reset, lists and settings replaced, free numbers rebuilt,
// selection and action mode reset, page redrawn, first snapshot, not modified. A file
// that was read only in part is reported and marked (ProjektBeschaedigt). A file that
// cannot be opened at all, that is no project file (binary, foreign text) or that is
// far too large (over 64 MB) is reported as such and nothing changes; then the result
// is false.
bool ProjektLaden(Editor &e, const QString &pfad);
// The same for ProjektDatei.
bool ProjektLaden(Editor &e);

} // namespace orv
