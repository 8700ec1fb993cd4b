/*
 * Holds the program's two caption tables and the margins button's tool tip texts. Each table is a
 * function-local static vector of Beschriftung records, built on the first call and kept for the
 * rest of the run. Callers receive a const reference to that same vector every time and pick the
 * German or English text through Beschriftung::text. The margins tool tip is built anew on each
 * call from the language flag and the printer's name.
 */
#include "beschriftungen.h"

namespace orv {

// Entries follow the menus' order. The main menus come first, then the context menus of persons,
// lines, arrows, text boxes, the palette's twins, the selection frame and the clipboard. Some
// captions keep extra blanks or a key hint inside the text ("Undo      ", " Edit", "Delete
// Del"). text() passes them on unchanged, so trimming a literal changes the caption it gives.
// Several items share one caption under different names (Cut, Copy and Delete in each context
// menu), so the name field, not the text, tells them apart.
const std::vector<Beschriftung> &MenueBeschriftungen()
{
    // C++ runs this initialisation once, on the first call, even when first calls come from
    // several threads. The string literals the records point to have static storage, so the const
    // char pointers never dangle. The German texts with umlauts are UTF-8 bytes that text()
    // decodes with QString::fromUtf8, so the source must keep that encoding.
    static const std::vector<Beschriftung> tabelle = {
        // File
        {"mnuDatei", "Datei", "File"},
        {"mnuNeu", "Neu", "New"},
        {"mnuOeffnen", "Öffnen...", "Open..."},
        {"mnuSpeichern", "Speichern", "Save"},
        {"mnuSichernUnter", "Speichern unter ...", "Save As ..."},
        {"mnuExportieren", "Als Bild exportieren", "Export as image"},
        {"mnuPDF_Export", "Als PDF exportieren", "Export as PDF"},
        {"mnuZuletztGeoeffnet", "Zuletzt geöffnete Dateien ...", "Last Open Files ..."},
        {"mnuDrucken", "Drucken", "Print"},
        {"mnuBeenden", "Beenden", "Exit"},
        // Edit
        {"mnuBearbeiten", "Bearbeiten", "Edit "},
        {"mnuRueckgaengig", "Rückgängig", "Undo      "},
        {"mnuWiederholen", "Wiederherstellen", "Redo"},
        {"mnuAusschneiden", "Ausschneiden", "Cut"},
        {"mnuKopieren", "Kopieren", "Copy"},
        {"mnuEinfuegen", "Einfügen", "Paste"},
        {"mnuLoeschen1", "Löschen", "Delete        Del"},
        // Insert
        {"mnuSymbolEinfuegen", "Einfügen", "Insert"},
        {"mnuEinfuegenMaennlich", "Männlich", "Male"},
        {"mnuEinfuegenWeiblich", "Weiblich", "Female"},
        {"mnuDivers", "Divers", "Divers"},
        {"mnuTransgender_mw", "Transgender", "Transgender"},
        {"mnuWeiblichZuMaennlich", "Weiblich zu Männlich", "Female > Male"},
        {"mnuMaennlichZuWeiblich", "Männlich zu Weiblich", "Male > Female"},
        {"mnuUngeboren", "Ungeboren", "Unborn"},
        {"mnuEinfuegenSchwanger", "Schwangerschaft", "Pregnancy"},
        {"mnuEinfuegenAbtreibung", "Abtreibung", "Abortion"},
        {"mnuEinfuegenFehlgeburt", "Fehlgeburt", "Miscarriage"},
        {"mnuEinfuegenTotgeburtMaennlich", "Totgeburt Männlich", "Stillbirth Male"},
        {"mnuEinfuegenTotgeburtWeiblich", "Totgeburt Weiblich", "Stillbirth Female"},
        {"mnuEinfuegenZwillinge", "Zwillinge", "Twins"},
        {"mnuMenue_ZweieiigeZwillinge", "Zweieiige Zwillinge", "Dizygotic Twins"},
        {"mnuEinfuegen_mw1", "Männlich - Weiblich", "Male - Female"},
        {"mnuEinfuegen_ww1", "Weiblich - Weiblich", "Female - Female"},
        {"mnuEinfuegen_mm1", "Männlich - Männlich", "Male - Male"},
        {"mnuMenue_EineiigeZwillinge", "Eineiige Zwillinge", "Monozygotic Twins"},
        {"mnuEinfuegen_ww2", "Weiblich - Weiblich", "Female - Female"},
        {"mnuEinfuegen_mm2", "Männlich - Männlich", "Male - Male"},
        {"mnuEinfuegenEltern", "Eltern", "Parents"},
        {"mnuPfeil", "Zeiger / Pfeil", "Pointer / Arrow"},
        {"mnuDoppelpfeil", "Doppelpfeil", "Double Arrow"},
        {"mnuEinfuegenTextfeld", "Textfeld", "Textbox"},
        {"mnuEinfuegenKreislinie", "Kreislinie", "Circular Line"},
        {"mnuEinfuegen8", "Einfügen", "Paste"},
        // View
        {"mnuAnsicht", "Ansicht", "View"},
        {"mnuWerkzeugleiste", "Werkzeugleiste ausblenden", "Hide Toolbar"},
        {"mnuRasterAnzeigen", "Raster anzeigen", "Show Grid"},
        {"mnuRastergroesse", "Rastergröße", "Grid Size"},
        {"mnuRasterKlein", "Standard (3 mm)", "Standard (3 mm)"},
        {"mnuRasterGross", "Groß (6 mm)", "Large (6 mm)"},
        {"mnuLegende", "Legende", "Legend"},
        {"mnuLegendeEinstellungen", "Legende bearbeiten", "Edit Legend"},
        {"mnuLegendeAktualisieren", "Legende aktualisieren", "Update Legend"},
        {"mnuLegendeAnzeigen", "Legende einblenden", "Show Legend"},
        {"mnuFarbschema", "Farbschema", "Color Scheme"},
        {"mnuSchwarzWeiss", "Schwarz / Weiß", "Black / White"},
        {"mnuGraustufen", "Graustufen", "Grayscale"},
        {"mnuFarbig", "Farbig", "Colored"},
        {"mnuSchriftart", "Standardeinstellungen für Schrift", "Default Font Settings"},
        {"mnuAltersangabe", "Darstellung der Altersangabe", "Age Display"},
        {"mnuSymbolGroesse", "Symbolgröße", "Icon Size"},
        {"mnuSymbolKleiner", "Kleiner", "Smaller"},
        {"mnuSymbolGroesser", "Größer", "Bigger"},
        // ?
        {"mnuHelp", "?", "?"},
        {"mnuHilfethemen", "Online Hilfe / Anleitung", "Online Help"},
        {"mnuInfo", "Über dieses Programm ...", "About ..."},
        {"mnuEinstellungen", "Sprache / Language", "Language ..."},
        // person
        {"mnuSymbolBearbeiten", "Bearbeiten ", "Edit  "},
        {"mnuBeziehungErstellen2", "Beziehungslinie", "Relationship Line"},
        {"mnuPartnerschaftsLinie", "Partnerschaftslinie", "Partnership Line"},
        {"mnuKindVon", "Als Kind verknüpfen", "Link as Child"},
        {"mnuSymbolVergroessern", "Symbol vergrößern", "Enlarge Symbol"},
        {"mnuSymbolVerkleinern", "Symbol verkleinern", "Decrease Symbol"},
        {"mnuAusschneiden2", "Ausschneiden", "Cut"},
        {"mnuKopieren2", "Kopieren", "Copy"},
        {"mnuSymbolLoeschen", "Löschen", "Delete "},
        // relationship line
        {"mnuBLinieBearbeiten", "Bearbeiten ", " Edit"},
        {"mnuBezLinieLoeschen", "Löschen", " Delete "},
        // arrow
        {"mnuPfeilLoeschen", "Löschen", "Delete "},
        // partnership line
        {"mnuPLiniebearbeiten", "Bearbeiten ", " Edit"},
        {"mnuPLineLoeschen", "Löschen", "Delete "},
        // child line
        {"mnuLeiblichesKind", "Leiblich", "Natural Child"},
        {"mnuAdoptiert", "Adoptiert", "Adopted Child"},
        {"mnuPflegekind", "Pflegekind", "Foster Child"},
        {"mnuKindLinieLoeschen", "Löschen", "Delete "},
        // circle line
        {"mnuKreisLinieLoeschen", "Löschen", "Delete "},
        // text box
        {"mnuTextbearbeiten", "Bearbeiten ", "Edit  "},
        {"mnuTextBoxAusschneiden", "Ausschneiden", "Cut"},
        {"mnuTextBoxKopieren", "Kopieren", "Copy"},
        {"mnuTextboxLoeschen", "Löschen", "Delete "},
        // twins of the palette
        {"mnuZweieiige_Zwillinge", "Zweieiige Zwillinge", "Dizygotic Twins"},
        {"mnuZwillinge_maennlich_weiblich", "Männlich - Weiblich", "Male - Female"},
        {"mnuZwillinge_weiblich_weiblich", "Weiblich - Weiblich", "Female - Female"},
        {"mnuZwilling_Maennlich_Maennlich", "Männlich - Männlich", "Male - Male"},
        {"mnuEineiigeZwillinge", "Eineiige Zwillinge", "Monozygotic Twins"},
        {"mnuZwillingeEineiig_weiblich_weiblich", "Weiblich - Weiblich", "Female - Female"},
        {"mnuZwillingeeineiig_maennlich_maennlich", "Männlich - Männlich", "Male - Male"},
        // selection frame
        {"mnuAusschneiden4", "Ausschneiden", "Cut"},
        {"mnuKopieren4", "Kopieren", "Copy"},
        {"mnuLoeschen4", "Löschen", "Delete "},
        {"mnuMakeTwins", "Als Zwillinge darstellen", "Represent As Twins"},
        {"mnuTwinszweiiig", "Zweieiige Zwillinge", "Dizygotic Twins"},
        {"mnuTwinsEineiig", "Eineiige Zwillinge", "Monozygotic Twins"},
        // clipboard
        {"mnuEinfuegen7", "Einfügen", "Paste"},
    };
    // A reference to the static itself: it stays valid after the call, and every caller sees the
    // same entries.
    return tabelle;
}

// Tool tips of the toolbar buttons by button name, followed by the three colour-scheme items under
// their key names. The margins button has no entry here; its text comes from DruckrandTooltip or
// DruckrandTooltipOhneDrucker.
const std::vector<Beschriftung> &WerkzeugBeschriftungen()
{
    // Built the same way as the menu table: once, on the first call, from static literals with
    // UTF-8 German texts. The colour-scheme records start with "key" rather than "btn", which
    // separates them from the button tool tips within this one list.
    static const std::vector<Beschriftung> tabelle = {
        {"btnNeuesProjekt", "Neu", "New"},
        {"btnOeffnen", "Öffnen ...", "Open..."},
        {"btnSpeichern", "Speichern", "Save"},
        {"btnDrucken", "Drucken...", "Print..."},
        {"btnUndo", "Rückgängig", "Undo"},
        {"btnRedo", "Wiederherstellen", "Redo"},
        {"btnHochformat", "Hochformat", "Portrait"},
        {"btnQuerformat", "Querformat", "Landscape"},
        {"btnGitterZeichnen", "Raster anzeigen", "Grid"},
        {"btnPapier", "Papierformat", "Paper Size"},
        {"btnBildGroesser", "Vergrößern", "Zoom In"},
        {"btnBildKleiner", "Verkleinern", "Zoom Out"},
        {"btnWerkzeugleiste", "Werkzeugleiste", "Toolbar"},
        {"btnLegende", "Legende", "Legend"},
        {"btnFarbschema", "Farbschema", "Color Scheme"},
        {"btnClipboard", "Auswahl als Bild in Zwischenablage kopieren",
         "Copy selection as image to clipboard"},
        {"btnAuswahlZuBild", "Auswahl als Bild speichern", "Save selection as image"},
        {"keySchwarzweiss", "Monochrom", "Monochrome"},
        {"keyGraustufen", "Graustufen", "Greyscale"},
        {"keyFarbig", "Farbig", "Colored"},
    };
    // Returned by const reference, as the menu table is.
    return tabelle;
}

// deutsch chooses the German text and false the English one. The printer name is appended right
// after the two blanks that end each literal. For a printer named P, English gives "Show Print
// Margins For The Default-Printer:  P". An empty name leaves a text ending in two blanks.
QString DruckrandTooltip(bool deutsch, const QString &druckername)
{
    return (deutsch ? QStringLiteral("Druckränder für den Default-Printer anzeigen:  ")
                    : QStringLiteral("Show Print Margins For The Default-Printer:  "))
           + druckername;
}

// Takes no language flag: the same German text comes back whatever language the program runs in.
QString DruckrandTooltipOhneDrucker()
{
    return QStringLiteral("Druckränder anzeigen");
}

} // namespace orv
