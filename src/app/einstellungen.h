#pragma once
// The settings file prog.ini, section "DEFAULT": beside the program when that folder is
// writable (a copied program folder carries its settings), else in the user's
// configuration folder.

#include "document/editor.h"

namespace orv {

QString ProgIniPfadErmitteln();

// Reads the language, the last folder and the recent files, and builds the recent menu.
void EinstellungenLaden(Editor &e, const QString &progIni);
// Writes the last folder (the folder of the current project; removed for a project
// without a file) and the recent files. Other keys stay as they are.
bool EinstellungenSpeichern(const Editor &e, const QString &progIni);

} // namespace orv
