#pragma once
// The editor's own clipboard for parts of the genogram: Copy and Cut put copies of the
// selected persons (with the partnership and child lines among them), text boxes, circle
// lines and arrows into the ZA_ lists; Paste appends them with fresh numbers, shifted
// 0.3 cm after a Copy, and leaves them selected.

#include "editor.h"

#include <QString>

namespace orv {

// Fills the clipboard from the selection; after a Cut ("Ausschneiden") it deletes the
// selection. Copy changes nothing in the document and takes no undo snapshot.
void AuswahlKopieren(Editor &e);

// Appends the clipboard's records with new numbers and selects them. Takes no undo
// snapshot: the paste commands take one right after it. Returns false, with a message
// and without any change, when the numbers up to 999 do not suffice.
bool AuswahlEinfuegen(Editor &e);

// A circle-line record with every point shifted by offset in x and in y.
QString PunkteVerschieben(float offset, const QString &punkte);

// Places the selection frame around the pasted objects.
void EinfuegeRahmenSetzen(Editor &e);

// The commands: Cut, Copy and the Paste items (Edit menu, Insert menu, clipboard popup).
void mnuAusschneiden_Click(Editor &e);
void mnuKopieren_Click(Editor &e);
void mnuEinfuegen_Click(Editor &e);
void mnuEinfuegen7_Click(Editor &e);
// The Insert menu's Paste item (the main window disables the item and hides its separator
// until the next press on the canvas).
void mnuEinfuegen8_Click(Editor &e);

// What the Edit menu offers: Cut and Copy while something is selected, Paste while the
// clipboard holds a person, a text box, a circle line or an arrow.
bool AusschneidenKopierenMoeglich(const Editor &e);
bool EinfuegenMoeglich(const Editor &e);

} // namespace orv
