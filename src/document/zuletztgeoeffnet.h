#pragma once
// The list of the four most recently used project files and its menu items.
// Entry 0 is the most recent. The procedures change only the list and the menu state
// in the editor; the host shows the menu (EditorHost::zuletztGeoeffnetAnzeigen).

#include "editor.h"

namespace orv {

// Puts ProjektDatei at the top when it is not in the list (every load runs this first).
void ChronikAktualisieren(Editor &e);
// Puts ProjektDatei at the top (after a save to a name new to the list).
void ZuletztGeoeffnetEintragen(Editor &e);
// Moves entry index (1 to 4) to the top (a recent file was chosen).
void ZuletztGeoeffnetVorziehen(Editor &e, int index);
// Captions "n  name" or "name" alone, visibility by the file name, menu and separator
// enabled when an item is visible (also used after reading the settings).
void RecentMenueAufbauen(Editor &e, bool mitNummern);
// True when an entry equals the path exactly.
bool InZuletztGeoeffnet(const Editor &e, const QString &pfad);

} // namespace orv
