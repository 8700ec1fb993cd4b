#pragma once
// Names a save or an export cannot use, and what the user is told of them.

#include "dateischreiben.h"

#include <QString>

namespace orv {

class Editor;

// Why a name of that kind cannot be written, as a sentence ("It is ..."); "" for Frei
// and Datei.
QString ZielGrund(Zielart art, bool englisch);

// For a name that stands for a folder, device, pipe or socket, or whose path passes a
// link of another user in a shared folder, tells the user that it cannot be used and
// returns true; else false. Nothing is opened.
bool NameAbgelehnt(Editor &e, const QString &datei, Zielart art);

} // namespace orv
