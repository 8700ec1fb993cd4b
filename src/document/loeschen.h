#pragma once
// Deleting what is selected: the Delete command, the group delete, the deletes of single
// objects and the cascades that remove or repair every record referring to a deleted
// person, partnership line or child line. Each delete is one undo step.

#include "editor.h"

namespace orv {

// The Delete command (Edit > Delete, the Delete key, the group popup, the arrow popup,
// Cut): runs the delete that fits the action mode, else the group delete.
void mnuLoeschen1_Click(Editor &e);
// Delete of the group-selection popup.
void mnuLoeschen4_Click(Editor &e);
// Delete of the person popup and of the person dialog.
void mnuSymbolLoeschen_Click(Editor &e);

// Removes the selected circle lines, text boxes, arrows and persons (with their
// cascades); one redraw at the end, and one undo snapshot when anything was removed.
void AuswahlLoeschen(Editor &e);

// Single-object deletes. A position that names no record changes nothing.
void BezLinieLoeschen(Editor &e);
void PfeilLoeschen(Editor &e);
void KreislinieLoeschen(Editor &e);
void TextboxLoeschen(Editor &e);

// Cascades.
// Deletes the object named by AktObjekttyp: the text box at AktuelleTextBox, or the
// person AktPersonNr with its relationship lines, its partnership lines (their child
// lines go, the children are unlinked), its own child line and its twin mark on the
// sibling. In the group-delete mode it neither redraws nor takes a snapshot.
void ObjektLoeschen(Editor &e);
// Deletes the partnership line at AktPLinienIndex with its child lines.
void PartnerschaftslinieLoeschen(Editor &e);
// Deletes the child line at AktKindlinienIndex and unlinks the child.
void KindLinieLoeschen(Editor &e);

} // namespace orv
