#pragma once
// Edit commands on single objects: the kind of a relationship line, the status, distance
// and dates of a partnership line, the kind of a child line (each written back into the
// selected record), and the size of the marked persons' symbols. Each change is one undo
// step; a selection index that names no record changes nothing.

#include "editor.h"

#include <QString>

namespace orv {

// Relationship-line dialog OK: field 1 of the line at AktBezLinienIndex := status ("0".."7").
void Bez_LinieAnpassen(Editor &e, const QString &status);
// Partnership-line dialog OK: status, distant flag and the four dates ("#"-joined) of the
// line at AktPLinienIndex.
void P_LinieAnpassen(Editor &e, const QString &linienDrawModus, const QString &linienTyp,
                     const QString &linientext);
// Child-line popup: "A" adopted, "P" foster, anything else biological.
void KindschaftsartSetzen(Editor &e, const QString &art);
void mnuLeiblichesKind_Click(Editor &e);
void mnuAdoptiert_Click(Editor &e);
void mnuPflegekind_Click(Editor &e);
// Relationship-line dialog Cancel: a line that is still being drawn is removed again.
void BezLAbbrechen(Editor &e);
// Text-box popup: Cut and Copy act as the Edit menu's commands.
void mnuTextBoxAusschneiden_Click(Editor &e);
void mnuTextBoxKopieren_Click(Editor &e);

// Symbol sizes: steps of 0.3 cm, 0.3..1.2 for pregnancy, miscarriage, stillbirth and
// abortion (kinds 3 to 8), 0.9..1.8 for the other kinds.
void SymbolGroesseAendern(Editor &e, float schritt);
void mnuSymbolGroesser_Click(Editor &e);
void mnuSymbolKleiner_Click(Editor &e);
void mnuSymbolVergroessern_Click(Editor &e);
void mnuSymbolVerkleinern_Click(Editor &e);
// Enables the person popup's enlarge and reduce items for the person at AktuellePerson.
void GroessenMenueAktualisieren(Editor &e);
// The Symbol Size submenu is offered while persons are marked.
bool SymbolGroesseMenueAktiv(const Editor &e);

} // namespace orv
