#pragma once
// Twins: inserting a new pair below two marked parents, and marking two existing
// siblings as twins.

#include "editor.h"

#include <QString>

namespace orv {

// The twin type of an insertion: the kinds of person A (right, numbered first) and
// person B (left), and the mark ("2E" dizygotic for 1 to 3, "1E" monozygotic for 4 to 6).
enum class Zwillingsart : int {
    MaennlichWeiblich = 1,
    WeiblichWeiblich = 2,
    MaennlichMaennlich = 3,
    EineiigMaennlichWeiblich = 4,
    EineiigWeiblichWeiblich = 5,
    EineiigMaennlichMaennlich = 6,
};

// The items of the twin menus: set NeueZwillingsart and run ZwillingeEinfuegen.
void mnuZwillinge_Click(Editor &e, Zwillingsart art);

// Checks that exactly the two parents are marked (else a message), joins them by a
// partnership line unless one joins them already, and adds the twins.
void ZwillingeEinfuegen(Editor &e);
// Adds the twins of NeueZwillingsart below the line of ZwillingElternteil1 and
// ZwillingElternteil2: two persons, their child lines and, for monozygotic twins, a
// relationship line between them. One undo snapshot.
void ZwillingeAnlegen(Editor &e);

// After a rubber-band selection: offers "Represent As Twins" when exactly two children of
// the same partnership line are marked and neither is a twin yet (Geschwisterpaar A_B_P).
void ZwillingeMenuePruefen(Editor &e);
// Marks the siblings A and B as twins of the kind art ("1E" or "2E") and hangs both child
// lines at one point on the bar of line P. One undo snapshot.
void ZwillingeVerbinden(Editor &e, const QString &a, const QString &b, const QString &p,
                        const QString &art);
void mnuTwinsEineiig_Click(Editor &e);
void mnuTwinszweiiig_Click(Editor &e);

} // namespace orv
