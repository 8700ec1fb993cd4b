// Choosing a tool of the palette (or of the Insert menu, which uses the same indexes):
// arms the action mode and, for the symbol tools, the symbol type and size.
#include "leinwand.h"

#include "document/befehlsdienste.h"
#include "document/zahlen.h"

namespace orv {

using A = Aktionsmodus;

void Leinwand::cmdSymb_Click(int index)
{
    Editor::Benutzeraktion aktion(e);
    e.MarkierungsListBoxenLoeschen();
    personenleisteVerstecken();
    e.Vorschau();
    // The page shows what the mode being left marks (a selected line stays red until the
    // next redraw); the text tool draws the page once more below, with the marker gone.
    if (index != 10)
        e.VorschauNachholen();
    e.AktModus = A::SymbolSetzen;
    AuswahlrahmenVerstecken(e);
    e.Mauszeiger = 1;

    const auto symbol = [&](int code, bool gross) {
        e.Symbolcode = code;
        e.Symbolgroesse = gross ? e.GrosseSymbolStandardgroesse : e.KleineSymbolStandardgroesse;
    };
    switch (index) {
    case 1: symbol(1, true); break;
    case 2: symbol(2, true); break;
    case 3: symbol(3, false); break;
    case 4: symbol(4, false); break;
    case 5: symbol(5, false); break;
    case 6: symbol(6, false); break;
    case 7: symbol(7, false); break;
    case 9:
        e.Mauszeiger = 0;
        e.AktModus = A::KreislinieZeichnen;
        e.AktKreislinienNr = 0;
        e.Freihandstriche.clear();
        NeueKreislinie.clear();
        e.cmdSymbGedrueckt[9] = true;
        break;
    case 10:
        e.Mauszeiger = 2;
        e.MarkerEntfernen();
        e.VorschauNachholen(); // a redraw ends the text tool's mode
        e.AktModus = A::TextboxSetzen;
        e.NeueTextbox = true;
        e.cmdSymbGedrueckt[10] = true;
        break;
    case 11:
        e.AktModus = A::ElternSetzen;
        e.Symbolgroesse = e.GrosseSymbolStandardgroesse;
        break;
    case 12:
        if (e.AktuellePerson > 0) {
            mnuBeziehungErstellen2_Click();
            e.cmdSymbGedrueckt[12] = true;
        }
        break;
    case 13:
        if (e.AktuellePerson > 0) {
            mnuPartnerschaftsLinie_Click();
            e.cmdSymbGedrueckt[13] = true;
        }
        break;
    case 14:
        if (Val(e.AktPersonNr) >= 1) {
            LinienStartSetzen();
            e.AktModus = A::KindVonZiehen;
        }
        break;
    case 15:
        e.Mauszeiger = 0;
        e.AktModus = A::PfeilZiehen;
        e.NeuePfeilart = 1;
        break;
    case 16:
        e.Mauszeiger = 0;
        e.AktModus = A::PfeilZiehen;
        e.NeuePfeilart = 2;
        break;
    case 17: symbol(9, true); break;
    case 18: symbol(10, true); break;
    case 19: symbol(11, true); break;
    case 20: symbol(12, true); break;
    default: break;
    }
    fertig();
}

void Leinwand::cmdSymb_MouseUp(int index)
{
    for (int i = 1; i <= 20; ++i)
        e.cmdSymbGedrueckt[i] = false;
    if (index >= 1 && index <= 20)
        e.cmdSymbGedrueckt[index] = true;
    emit geaendert();
}

void Leinwand::SymbolButtonsZuruecksetzen()
{
    for (int i = 1; i <= 20; ++i)
        e.cmdSymbGedrueckt[i] = false;
}

void Leinwand::cmdZwillinge_Click()
{
    Editor::Benutzeraktion aktion(e);
    e.AktModus = A::SymbolSetzen;
    e.Symbolgroesse = e.GrosseSymbolStandardgroesse;
    e.Symbolcode = 8;
    e.host().kontextmenueZeigen(QStringLiteral("mnuZwillinge"));
    // Dismissed without a choice: no person of type 8 (which nothing draws) may follow.
    if (e.AktModus == A::SymbolSetzen && e.Symbolcode == 8)
        e.AktModus = A::Keine;
    fertig();
}

} // namespace orv
