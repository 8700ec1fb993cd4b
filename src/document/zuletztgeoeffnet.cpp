/*
 * Keeps the list of the four most recent project paths in the editor, entry 0 the newest, and
 * derives the menu captions and visibility from it. Each call that changes the list ends by
 * rebuilding the menu state, which also asks the host to show it.
 */
#include "zuletztgeoeffnet.h"

#include "pfade.h"

namespace orv {

namespace {

// Shifts entries 0 to 2 down one place, dropping the old entry 3; it does not look for the path
// elsewhere in the list.
void obenEinfuegen(Editor &e, const QString &pfad)
{
    for (int i = 3; i > 0; --i)
        e.ZuletztGeoeffnet[i] = e.ZuletztGeoeffnet[i - 1];
    e.ZuletztGeoeffnet[0] = pfad;
}

} // namespace

bool InZuletztGeoeffnet(const Editor &e, const QString &pfad)
{
    for (const QString &s : e.ZuletztGeoeffnet)
        if (s == pfad)
            return true;
    return false;
}

void RecentMenueAufbauen(Editor &e, bool mitNummern)
{
    bool eines = false;
    for (int i = 0; i < 4; ++i) {
        const QString name = NameAusPfad(e.ZuletztGeoeffnet[i]);
        e.mnuRecentText[i] = mitNummern ? QString::number(i + 1) + QLatin1String("  ") + name : name;
        // An entry whose file name is blank is hidden, so an empty slot never shows as a bare
        // number.
        e.mnuRecentSichtbar[i] = !name.trimmed().isEmpty();
        eines = eines || e.mnuRecentSichtbar[i];
    }
    // A visible item in a disabled submenu could not be chosen: the submenu and its
    // separator follow the items.
    e.mnuZuletztGeoeffnetAktiv = eines;
    e.mnuStr3Sichtbar = eines;
    e.host().zuletztGeoeffnetAnzeigen();
}

void ChronikAktualisieren(Editor &e)
{
    if (e.ProjektDatei.trimmed().isEmpty())
        return;
    if (InZuletztGeoeffnet(e, e.ProjektDatei))
        return; // order and captions stay as they are
    // Only a path not yet in the list is inserted, so loading a listed file keeps the order.
    obenEinfuegen(e, e.ProjektDatei);
    RecentMenueAufbauen(e, true);
}

void ZuletztGeoeffnetEintragen(Editor &e)
{
    obenEinfuegen(e, e.ProjektDatei);
    RecentMenueAufbauen(e, false);
}

// Example for index 3: the path at entry 2 goes to entry 0, entries 0 and 1 move to 1 and 2, entry
// 3 stays.
void ZuletztGeoeffnetVorziehen(Editor &e, int index)
{
    if (index < 1 || index > 4)
        return;
    const QString pfad = e.ZuletztGeoeffnet[index - 1];
    for (int i = index - 1; i > 0; --i)
        e.ZuletztGeoeffnet[i] = e.ZuletztGeoeffnet[i - 1];
    e.ZuletztGeoeffnet[0] = pfad;
    RecentMenueAufbauen(e, true);
}

} // namespace orv
