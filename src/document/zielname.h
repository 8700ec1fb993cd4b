#pragma once
// Names a save or an export cannot use, and what the user is told of them.

#include "writer/dateischreiben.h"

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

// What the user can do about a write that was stopped that way, as a sentence; "" for
// Keines.
QString HindernisGrund(Schreibhindernis hindernis, bool englisch);

// The system's reason for an error code (errno) in the user's language: the program's own
// words for the codes a write can meet, the system's text for any other.
QString Systemgrund(int code, bool englisch);

// The reason a failed write is given with: the sentence for the hindernis where there is
// one, the program's own reason where there is one, and the system's reason after them,
// one to a line; "" where there is none of them.
QString SchreibGrund(const Schreibfehler &fehler, bool englisch);

} // namespace orv
