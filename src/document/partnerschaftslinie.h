#pragma once
// Creating a partnership line between two persons: the line tool's second click and the
// twin insertion (which joins its two marked parents) both end here.

#include "editor.h"

#include <QString>

namespace orv {

// Joins the persons at the 0-based positions a and b of cboPersonen (-1 for a missing
// person; a is partner A). Outside the twin mode the action mode becomes Keine. Nothing
// happens for a == b; with one person missing the page is redrawn and nothing added.
// A line that joins the two already (in either order) is not added again; in every case
// with two persons the selection is emptied, an undo snapshot taken and the page redrawn.
// When no line number is left, a message says so and nothing changes.
void PartnerschaftslinieAnlegen(Editor &e, int a, int b);

// Twin mode (Aktionsmodus::ZwillingsElternGewaehlt): joins the persons numbered
// ZwillingElternteil1 (partner A) and ZwillingElternteil2 (partner B).
void PartnerschaftslinieAnlegen(Editor &e);

// The record of a new partnership line numbered nr between the person records a and b:
// the bar PartnerLinienAbstand below the lower partner's centre.
QString NeuePartnerschaftslinie(const QString &nr, const QString &a, const QString &b,
                                float abstand);

} // namespace orv
