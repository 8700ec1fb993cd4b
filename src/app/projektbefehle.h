#pragma once
// The file commands: New, Open, Save, Save As, the recent files, the close question and
// the file named on the command line. They work on the editor and reach dialogs and
// message boxes through its host, so they run headless.

#include "document/editor.h"

namespace orv {

// Asks whether to save a modified document (Yes saves, No drops the changes).
// False when the user cancelled or the save did not happen: the caller must stop.
bool SpeicherfrageStellen(Editor &e);

// New: save question, then an empty, untitled document. True when the document was
// renewed (false after Cancel or a save that did not happen).
bool NeuesProjekt(Editor &e);
// The New command of the menu and toolbar: NeuesProjekt, then the first snapshot with
// the legend off, not modified.
void mnuNeu_Click(Editor &e);
// Open: save question, Open dialog, load.
void mnuOeffnen_Click(Editor &e);
// Opens recent entry index (1 to 4); asks the save question first.
void mnuRecent_Click(Editor &e, int index);
// Save: into ProjektDatei (asking first when that file was read only in part), or Save As.
void GenogrammSpeichern(Editor &e);
// Save As: dialog, overwrite question, write; the caption becomes the path. A name
// typed without an extension is saved with ".gpf". A name that cannot be used (a
// folder, device, pipe or socket; a link of another user in a shared folder) is
// refused with a message, and the dialog opens again.
void GenogrammSpeichernUnter(Editor &e);
// The path with ".gpf" added when its file name has no extension.
QString MitProjektKennung(const QString &datei);
// The close question: true when the window may close.
bool SchliessenErlaubt(Editor &e);

// The command line as one file name: blanks around it removed, then one enclosing pair
// of double quotes.
QString KommandozeileAufbereiten(const QString &zeile);
// Opens the file named on the command line; a missing file is reported and the
// document stays new and untitled.
void KommandozeileOeffnen(Editor &e, const QString &datei);

} // namespace orv
