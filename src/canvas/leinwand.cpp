// The three frames of the canvas events: each runs its common steps and then the first
// matching row of its ordered table. The rows' bodies live in the feature files.
#include "leinwand.h"

#include "document/befehlsdienste.h"
#include "leinwandhilfe.h"

namespace orv {

using A = Aktionsmodus;

// Turns the canvas's mouse events into changes of the editor's action mode and of the feedback
// state the page widget paints. Each frame opens an Editor::Benutzeraktion for the whole event,
// resets the feedback it owns, and then hands the event to the first row that matches the current
// mode. Press sets up the mode and the kept points that the following moves and the release act
// on. Press, release and double click end in fertig(). Move and viewportRelease only emit
// geaendert(), so they do not bring the main window's commands up to date.
Leinwand::Leinwand(Editor &editor, QObject *parent) : QObject(parent), e(editor) {}

// Each listed type maps to one outline kind. For example, type 4 gives 3 (circle) and type 11
// gives 2 (oval). Any unlisted value, such as 0, 8, 10 or 12, falls to 0 (rectangle).
int Leinwand::MarkerFormErmitteln(int symboltyp)
{
    switch (symboltyp) {
    case 1: case 3: case 5: case 7: return 1; // square
    case 2: case 4: case 6: return 3;         // circle
    case 11: return 2;                        // oval
    default: return 0;                        // rectangle
    }
}

// Clears the editor flag and asks the host to hide the bar, so the flag and the window stay in
// step.
void Leinwand::personenleisteVerstecken()
{
    e.PersonenleisteSichtbar = false;
    e.host().personenleisteVerstecken();
}

// Each helper line is hidden but stays in MarkLine, so later code can show it again.
void Leinwand::markLinesVerstecken()
{
    for (Editor::Hilfslinie &l : e.MarkLine)
        l.sichtbar = false;
}

// End of a press, release, double click or palette command: the page is drawn if a
// repaint was asked for, the main window brings its commands up to date, the widget and
// the palette show the new state.
void Leinwand::fertig()
{
    e.VorschauNachholen();
    e.host().befehleAktualisieren();
    emit geaendert();
}

void Leinwand::press(int button, QPointF pos)
{
    // The action lasts the whole press, fertig() included.
    Editor::Benutzeraktion aktion(e);
    const float X = static_cast<float>(pos.x());
    const float Y = static_cast<float>(pos.y());
    // Every press starts from no drawn circle line, hidden Line5 and mask, a disabled delete
    // command and a hidden person bar. A row that needs any of these sets it again.
    e.GezogeneKreislinie.clear();
    e.Line5.sichtbar = false;
    e.mnuLoeschen1Aktiv = false;
    e.shpMask.sichtbar = false;
    personenleisteVerstecken();
    e.mnustr14Sichtbar = false;

    // The rows run inside a lambda so each row can end with return and still reach fertig() below.
    // The numbers on the right give each row's place in the order.
    [&] {
        if (e.AktModus == A::PfeilZiehen) { neuerPfeilPress(X, Y); return; }           // 1
        if (e.AktModus == A::TextboxSetzen) { neueTextboxPress(X, Y); return; }        // 2
        // Rows 1 and 2 return before this point, so a new arrow or text box uses the raw position
        // and leaves the kept points unchanged. Here, for example, X 3.14159 is kept as 3.14.
        DruckpunktX = lw::r(X, 2);                                                     // 3
        DruckpunktY = lw::r(Y, 2);
        KlickpunktX = DruckpunktX;
        KlickpunktY = DruckpunktY;
        if (e.AktModus == A::KreislinieZeichnen) { kreislinieStartPress(); return; }   // 4
        // The legend is tested before circle lines, so a press on the legend never selects a
        // circle line under it.
        if (legendeGetroffen()) { legendePress(button, X, Y); return; }                // 5
        // This test may switch the mode to KreislinieMarkiert, which the next line reads, so the
        // two must stay in this order.
        KreislinieTrefferPruefen(X, Y);                                                // 6
        if (e.AktModus == A::KreislinieMarkiert) { kreislinieMarkiertPress(button); return; }
        if (e.AktModus == A::AuswahlMarkiert) { gruppePress(button, X, Y); return; }  // 7
        // Row 8 does not return. The rows after it still run, with whatever mode
        // textboxMarkiertPress left.
        if (e.AktModus == A::TextboxMarkiert)                                          // 8
            textboxMarkiertPress();
        // A press while a context menu is open only closes that state. Line1 is hidden and nothing
        // under the pointer is hit.
        if (e.AktModus == A::Kontextmenue) {                                           // 9
            Line1Verstecken(e);
            e.AktModus = A::Keine;
            return;
        }
        if (e.AktModus == A::KindVonZiehen) { kindVonPress(); return; }                // 10
        if (e.AktModus == A::Keine)                                                    // 11
            Line1Verstecken(e);
        // The exact press point is kept only from row 12 on.
        MausDownX = X;
        MausDownY = Y;
        if (e.AktModus == A::BeziehungslinieZiehen) { beziehungslinieKlick(); return; }       // 12
        if (e.AktModus == A::PartnerschaftslinieZiehen) { partnerschaftslinieKlick(); return; } // 13
        // In the two insert modes, rows 15 to 18 are skipped, so a press on a person, line or text
        // box still inserts at that position.
        const bool einfuegen = e.AktModus == A::SymbolSetzen || e.AktModus == A::ElternSetzen; // 14
        if (!einfuegen) {
            if (personTest(button))                                                    // 15
                return;
            if (e.AktModus == A::BeziehungslinieMarkiert                               // 16
                || e.AktModus == A::PartnerschaftslinieMarkiert
                || e.AktModus == A::KindlinieMarkiert) {
                linieMarkiertPress(button);
                return;
            }
            // trefferkette sets the mode to Keine first. On a miss, rows 19 and 20 cannot match,
            // and the press ends in textboxTreffer or row 21.
            if (trefferkette(X, Y))                                                    // 17
                return;
            if (textboxTreffer())                                                      // 18
                return;
        }
        if (e.AktModus == A::ElternSetzen) { ElternEinfuegen(); return; }              // 19
        if (e.AktModus == A::SymbolSetzen) { PersonEinfuegen(); return; }              // 20
        leereSeitePress(button, X, Y);                                                 // 21
    }();
    fertig();
}

void Leinwand::move(int buttons, QPointF pos)
{
    // Hiding the tool tip and storing MausX/MausY happen on every move, before any row. Hit tests
    // such as textboxUnterMaus read the stored position.
    Editor::Benutzeraktion aktion(e);
    const float X = static_cast<float>(pos.x());
    const float Y = static_cast<float>(pos.y());
    emit toolTippVerstecken();
    e.MausX = X;
    e.MausY = Y;
    // Only the left button held alone counts as a left drag. Left plus right gives 3 and is not
    // one.
    const bool links = buttons == 1;
    // The mode is read once, so a row that changes it does not pass the move to another row. Line
    // drawing, child linking and text-box modes follow the pointer with no button held.
    const A m = e.AktModus;
    if (m == A::PfeilZiehen && links)
        neuerPfeilMove(X, Y);
    else if (links && m == A::PfeilMarkiert)
        pfeilMove(X, Y);
    else if (e.PfeilGewaehltFlag && links && m == A::PfeilendeZiehen)
        pfeilMove(X, Y);
    else if (links && m == A::PfeilanfangZiehen)
        pfeilMove(X, Y);
    else if (links && m == A::KreislinieMarkiert)
        kreislinieZiehenMove(X, Y);
    else if (m == A::KreislinieZeichnen)
        freihandMove(buttons, X, Y);
    else if (links && m == A::LegendeVerschieben)
        legendeMove(X, Y);
    else if (links && m == A::AuswahlMarkiert)
        gruppeMove(X, Y);
    else if (m == A::BeziehungslinieZiehen || m == A::PartnerschaftslinieZiehen)
        linieZiehenMove(X, Y);
    else if (m == A::KindVonZiehen)
        kindVonMove(X, Y);
    else if (m == A::TextboxMarkiert)
        textboxMove(X, Y);
    else if (m == A::TextboxSetzen)
        e.Mauszeiger = 2;
    else if (links && m == A::PersonMarkiert)
        personMove(X, Y);
    else if (links && m == A::PartnerschaftslinieMarkiert)
        partnerschaftslinieMove(Y);
    else if (links && m == A::AuswahlrahmenZiehen)
        auswahlrahmenMove(X, Y);
    // Emitted after every move, even when no row matched.
    emit geaendert();
}

void Leinwand::release(int button, QPointF pos)
{
    Editor::Benutzeraktion aktion(e);
    const float X = static_cast<float>(pos.x());
    const float Y = static_cast<float>(pos.y());
    // The helper lines hide before anything else, including on the capture path.
    markLinesVerstecken();
    // Ending a capture is the whole release: no mode row runs, and Line1, Line5 and the pointer
    // keep their state.
    if (e.BildausschnittAktiv) {
        bildausschnittRelease();
        fertig();
        return;
    }
    e.Line1.sichtbar = false;
    e.Line5.sichtbar = false;
    e.Mauszeiger = 0;
    // Line2 collapses to a single point at (-1000, -1000) instead of being flagged invisible.
    e.Line2.linie = QLineF(-1000.0, -1000.0, -1000.0, -1000.0);
    SymbolButtonsZuruecksetzen();

    // Modes not listed, such as the line-drawing modes and KindVonZiehen, get only the resets
    // above.
    switch (e.AktModus) {
    case A::PfeilMarkiert: pfeilMarkiertRelease(button, X, Y); break;
    case A::PfeilendeZiehen: pfeilendeRelease(); break;
    case A::PfeilanfangZiehen: pfeilanfangRelease(); break;
    case A::PfeilZiehen: neuerPfeilRelease(X, Y); break;
    case A::KreislinieZeichnen: freihandRelease(); break;
    case A::KreislinieMarkiert: kreislinieMarkiertRelease(); break;
    case A::LegendeVerschieben: legendeRelease(); break;
    case A::AuswahlMarkiert: gruppeRelease(); break;
    case A::AuswahlrahmenZiehen: auswahlrahmenRelease(); break;
    case A::BeziehungslinieMarkiert: beziehungslinieMarkiertRelease(button); break;
    case A::PartnerschaftslinieMarkiert: partnerschaftslinieRelease(); break;
    case A::SymbolSetzen:
        // Placing a symbol ends at release: Sichern runs and the placing mode closes.
        e.Sichern();
        e.AktModus = A::Keine;
        break;
    case A::PersonMarkiert: personRelease(X, Y); break;
    case A::TextboxMarkiert: textboxRelease(button, X, Y); break;
    default: break;
    }
    // Reset again because a row may have set its own pointer shape.
    e.Mauszeiger = 0;
    fertig();
}

// A release beside the page only resets the palette buttons and signals the change. No pending
// repaint is drawn here and the commands are not updated.
void Leinwand::viewportRelease()
{
    Editor::Benutzeraktion aktion(e);
    SymbolButtonsZuruecksetzen();
    emit geaendert();
}

} // namespace orv
