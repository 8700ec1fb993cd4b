#pragma once
// Choosing and writing the file of an export: the save dialog with the program's own
// overwrite question, and the message when a file cannot be written.

#include "document/zielname.h"
#include "document/editor.h"

#include <QString>

namespace orv {

// The default name of an export: the project file's name without folder and
// extension; "" for a project that was never saved.
QString StandardExportName(const Editor &e);

// Shows the save dialog (through the host) until the user cancels, names a new file or
// agrees to replace an existing one. Refusing to replace opens the dialog again with the
// default name. endung (e.g. "pdf") is added when the typed name has no extension at
// all; "" adds nothing. The file that holds the open project is never taken, nor a name
// that NameAbgelehnt refuses: the user is told so and the dialog opens again. Returns
// the chosen path, "" after a cancel.
QString ExportDateiWaehlen(Editor &e, const QString &titel, const QString &filter,
                           const QString &name, const QString &endung = {});

// Tells the user that the file could not be written, with the reason in the user's
// language when there is one (what the user can do about it first, where the writer
// tells), else with what to check.
void SchreibfehlerMelden(Editor &e, const QString &datei, const Schreibfehler &fehler = {});

} // namespace orv
