#pragma once
// The editor's state outside the document lists: selection, action mode, free numbers,
// clipboard, undo ring, view and page settings, file state. The main window owns one
// Editor for the run; commands, render steps, canvas and dialogs read and change it.
// Everything that needs a window (redraw, messages, enabling commands) goes through
// EditorHost, so the commands run headless in tests.

#include "genogramm.h"
#include "writer/dateischreiben.h"

#include <QLineF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

class QImage;

namespace orv {

enum class Aktionsmodus : int {
    Keine = 0,
    SymbolSetzen = 1,
    PersonMarkiert = 3,
    BeziehungslinieMarkiert = 4,
    PartnerschaftslinieMarkiert = 5,
    KindlinieMarkiert = 6,
    PartnerschaftslinieBearbeitet = 8,
    TextboxSetzen = 9,
    TextboxMarkiert = 10,
    TextboxBearbeiten = 11,
    BeziehungslinieZiehen = 12,
    PartnerschaftslinieZiehen = 13,
    Kontextmenue = 14,
    KindVonZiehen = 15,
    AuswahlrahmenZiehen = 16,
    AuswahlMarkiert = 17,
    KreislinieZeichnen = 18,
    KreislinieMarkiert = 19,
    TextboxGewaehlt = 20,
    ZwillingsElternGewaehlt = 23,
    ElternSetzen = 24,
    PfeilZiehen = 25,
    PfeilMarkiert = 26,
    PfeilendeZiehen = 27,
    PfeilanfangZiehen = 28,
    PfeilGewaehlt = 29,
    LegendeVerschieben = 30,
};

// Windows RGB value: red in the low byte.
using Farbe = quint32;
constexpr Farbe RGB(int r, int g, int b) { return Farbe(r) | (Farbe(g) << 8) | (Farbe(b) << 16); }

enum class Knopf { Ok, Ja, Nein, Abbrechen };
enum class Symbol { Keines, Information, Ausruf, Frage, Kritisch };
enum class Knoepfe { Ok, JaNein, JaNeinAbbrechen, OkAbbrechen };

// What the document layer needs of the windows.
class EditorHost {
public:
    virtual ~EditorHost() = default;
    // Redraws the whole page (side effects of the render steps happen before it returns).
    virtual void vorschau() {}
    // True for a host that keeps a picture of the page which is shown only when the
    // program waits for input again: the repaint requests of one user action are then
    // collected into one redraw (Editor::Vorschau). False draws at every request.
    virtual bool vorschauSammeln() const { return false; }
    // Clears the page canvas.
    virtual void seiteLeeren() {}
    // Enables and disables undo, redo and the other commands from the editor state.
    virtual void befehleAktualisieren() {}
    // Parks the selection frame off the page.
    virtual void auswahlrahmenVerstecken() {}
    // Hides the person bar.
    virtual void personenleisteVerstecken() {}
    // Parks the rubber line of the line tools off the page.
    virtual void line1Verstecken() {}
    // Gives the page canvas the standard arrow pointer.
    virtual void standardMauszeiger() {}
    // A message box; headless hosts answer with the default button.
    virtual Knopf meldung(const QString &text, const QString &titel, Knoepfe knoepfe,
                          Symbol symbol)
    {
        Q_UNUSED(text) Q_UNUSED(titel) Q_UNUSED(symbol)
        return knoepfe == Knoepfe::Ok ? Knopf::Ok : knoepfe == Knoepfe::OkAbbrechen ? Knopf::Ok : Knopf::Ja;
    }
    // File dialogs for project files. The filter is "description|pattern" pairs joined by
    // "|"; the result is the chosen path, "" when the user cancelled.
    virtual QString dateiOeffnenDialog(const QString &titel, const QString &filter,
                                       const QString &ordner, const QString &name)
    {
        Q_UNUSED(titel) Q_UNUSED(filter) Q_UNUSED(ordner) Q_UNUSED(name)
        return {};
    }
    virtual QString dateiSpeichernDialog(const QString &titel, const QString &filter,
                                         const QString &ordner, const QString &name)
    {
        Q_UNUSED(titel) Q_UNUSED(filter) Q_UNUSED(ordner) Q_UNUSED(name)
        return {};
    }
    // Shows Editor::Fenstertitel as the window caption.
    virtual void titelAktualisieren() {}
    // Rebuilds the recent-files menu from Editor::mnuRecentText and its flags.
    virtual void zuletztGeoeffnetAnzeigen() {}
    // Legend on or off by Editor::LegendeAnzeigen (legend codes rebuilt when on).
    virtual void legendeUmschalten() {}
    // Width of the page canvas in page centimetres (the start position of a new legend).
    virtual double seitenflaecheBreite() const { return 29.7; }

    // ---- requests of the page canvas (mouse handling, palette) ----
    // Shows the popup menu of that name at the mouse pointer and returns when it has
    // closed (the chosen item has run): "mnuPerson", "mnuBezLinie", "mnuPLinie",
    // "mnuKindLinie", "mnuKreislinie", "mnuTextBox", "mnuPfeil1", "mnuLegende",
    // "mnuSymbolEinfuegen", "mnuAuswahlBox"; "mnuZwillinge" at the twins button.
    // Item visibility is in the Editor (mnuPersonLinienSichtbar, mnuKindVonAktiv,
    // mnuEinfuegen8Sichtbar/Aktiv, mnuMakeTwinsSichtbar, ...).
    virtual void kontextmenueZeigen(const QString &name) { Q_UNUSED(name) }
    // The text-box editor (frmKommentar), modal: neu adds a box at Marker_X, Marker_Y,
    // otherwise it edits item AktuelleTextBox (record in AktuellerTextBoxString).
    virtual void textboxEditorZeigen(bool neu) { Q_UNUSED(neu) }
    // The relationship-line and partnership-line dialogs, modal, for the given record
    // (frmBezLinien.strAktLinie, frmPLinien.strAktLinie).
    virtual void bezLinienDialogZeigen(const QString &strAktLinie) { Q_UNUSED(strAktLinie) }
    virtual void pLinienDialogZeigen(const QString &strAktLinie) { Q_UNUSED(strAktLinie) }
    // The person dialog (frmSymbol) for AktuellerPersonenString / AktuellePerson, modal.
    // The canvas calls it 100 ms after the event that asked for it.
    virtual void personDialogZeigen() {}
    // The legend settings dialog (frmLegende), modal.
    virtual void legendeDialogZeigen() {}
    // Area capture: put the picture on the clipboard / save it as BMP (file dialog).
    virtual void bildInZwischenablage(const QImage &bild) { Q_UNUSED(bild) }
    virtual void auswahlAlsBildSpeichern(const QImage &bild) { Q_UNUSED(bild) }

    // ---- requests of the property dialogs ----
    // The default font dialog (frmSchrift) opened from the text-box dialog (its Tag
    // "Textbox"), modal, with its top-left corner at the given screen position; true
    // when it closed with OK (StdSchriftart and the default sizes then hold the new values).
    virtual bool standardSchriftDialogZeigen(int links, int oben)
    {
        Q_UNUSED(links) Q_UNUSED(oben)
        return false;
    }
    // The palette and person bar show the pressed looks of cmdSymbGedrueckt and
    // PersonenleisteSichtbar again (a dialog changed them).
    virtual void paletteAktualisieren() {}
};

class Editor {
public:
    explicit Editor(EditorHost *host = nullptr);
    void setHost(EditorHost *host) { m_host = host ? host : &m_stille; }
    EditorHost &host() const { return *m_host; }

    // ---- the document ----
    Genogramm doc;
    QStringList lstGeloeschtePersNr;
    QStringList lstGeloeschtePLinien;
    bool ProjektGeaendert = false;

    // ---- selection and action mode ----
    Aktionsmodus AktModus = Aktionsmodus::Keine;
    QStringList lstMovedPers;        // person numbers
    QStringList lstMovedPLines;      // partnership-line numbers
    QStringList lstMovedText;        // 0-based positions
    QStringList lstMovedKreisLinien; // 0-based positions
    QStringList lstMovedPfeile;      // 0-based positions
    int AktuellePerson = 0;          // 1-based position in cboPersonen, 0 for none
    int AktuelleTextBox = 0;         // 0-based position in cboTextboxen
    QString AktuellerPersonenString;
    QString AktuellerTextBoxString;
    QString AktObjekttyp;            // "Person" or "Textbox"
    QString AktPersonNr;
    int AktBezLinienIndex = -1;
    int AktPLinienIndex = -1;
    int AktKindlinienIndex = -1;
    int AktPfeilIndex = -1;
    int AktKreislinienNr = 0;        // position plus one, 0 for none
    bool PfeilGewaehltFlag = false;
    float Marker_X = -1000.0f;
    float Marker_Y = -1000.0f;
    float MarkierungBreite = 0.01f;
    float MarkierungHoehe = 0.01f;
    QRectF shpBox{-1000.0, -1000.0, 0.0, 0.0}; // selection frame, page centimetres
    float TextboxMarkierungHoehe = 0.0f; // frame height of the last framed text box
    QStringList lstZWPartner;        // twin bars drawn in the current redraw (scratch)
    float LinienStartX = 0.0f;
    float LinienStartY = 0.0f;
    float MausX = 0.0f;
    float MausY = 0.0f;
    float Symbolgroesse = 1.2f;
    QString ZwillingElternteil1;
    QString ZwillingElternteil2;
    int NeueZwillingsart = 0;
    QString Geschwisterpaar;         // A_B_P of two siblings that can be marked as twins
    float PartnerLinienAbstand = 1.8f; // from the lower partner's centre down to the bar

    // ---- canvas: armed tool, feedback shapes and lines (page centimetres) ----
    // The page widget paints these over the kept page image; moving them needs no redraw.
    // Parked means moved to -1000 cm.
    struct Formmarke {       // shape: 0 rectangle, 1 square, 2 oval, 3 circle
        QRectF rect{-1000.0, -1000.0, 20.0, 20.0};
        int form = 0;
        bool sichtbar = false;
    };
    struct Hilfslinie {
        QLineF linie{-1000.0, -1000.0, -1000.0, -1000.0};
        bool sichtbar = false;
    };
    int Symbolcode = 1;              // symbol type of the next insertion
    int NeuePfeilart = 1;            // 1 one head, 2 heads at both ends
    bool NeueTextbox = false;        // the text-box editor adds a new box
    int Zielperson = 0;              // 1-based position of the person under the pointer
    Formmarke shpMask;               // selection marker and drag outline
    Formmarke shpPerson;             // person under the pointer while a line is drawn
    Hilfslinie Line1;                // rubber line / overlay of a partnership bar
    Hilfslinie Line2;                // rubber line of the link-as-child tool
    Hilfslinie Line5;                // rubber line / outline of an arrow
    std::array<Hilfslinie, 6> MarkLine; // corner marks around the person under the pointer
    QVector<QLineF> Freihandstriche; // the stroke of a circle line being drawn
    // The record of a selected circle line while it is dragged, drawn over the kept page
    // as the redraw draws a selected one; "" when none. While the drag lasts the page is
    // drawn without that circle line (once, at the first move that takes it along), so
    // its old place shows empty under the curve. The release redraws the page.
    QString GezogeneKreislinie;
    // Position (from 0) in the circle line list of the one being dragged: the selected
    // one while its record is GezogeneKreislinie; -1 when none is.
    int gezogeneKreisliniePosition() const;
    int Mauszeiger = 0;              // 0 arrow, 1 cross, 2 text tool, 3 move
    // Palette and person bar looks.
    std::array<bool, 21> cmdSymbGedrueckt{};    // palette buttons 1..20: pressed look
    bool PersonenleisteSichtbar = false;         // Frame1(0)
    bool cmdSymb14Sichtbar = true;               // link-as-child tool in the person bar
    std::array<bool, 5> cmdEigenschaftenGedrueckt{}; // flag buttons 1..4: pressed look
    // Area capture armed from the toolbar (buttons 23 and 24).
    bool BildausschnittAktiv = false;
    bool BildausschnittAlsDatei = false;
    bool btnClipboardAktiv = false;  // toolbar button 23 enabled by a rubber-band release

    // ---- command states the main window shows (set by the editing commands) ----
    bool mnuLoeschen1Aktiv = false;         // Edit > Delete
    bool mnuMakeTwinsSichtbar = false;      // "Represent As Twins" of the selection popup
    bool mnuSymbolVergroessernAktiv = true; // person popup: enlarge symbol
    bool mnuSymbolVerkleinernAktiv = true;  // person popup: decrease symbol
    bool mnuAusschneidenAktiv = false;      // Edit > Cut (set by the canvas)
    bool mnuPersonLinienSichtbar = true;    // person popup: the line items and mnuStr2
    bool mnuKindVonAktiv = true;            // person popup: link as child
    bool mnuEinfuegen8Sichtbar = false;     // Insert menu: Paste item and separator mnustr15
    bool mnuEinfuegen8Aktiv = false;
    bool mnustr14Sichtbar = true;           // Insert menu separator; the person dialog hides it

    // ---- clipboard ----
    QStringList ZA_Personen, ZA_PLines, ZA_KindLinien, ZA_Textboxen, ZA_Kreislinien, ZA_Pfeile;
    QString Zwischenablageaktion;  // "Kopieren" or "Ausschneiden"
    QString ZwischenablageRahmen;  // left_top_width_height

    // ---- page, view and settings ----
    QString ProgLanguage = QStringLiteral("en");
    int Farbschema = 0;              // 0 black and white, 1 grey, 2 colour
    int AktAltersanzeige = 0;        // 0 current age, 1 year of birth, 2 both
    bool DruckrandAnzeigen = false;
    int Ausrichtung = 1;             // 1 portrait, 2 landscape
    int AktPapierformat = 9;         // 1 US Letter, 9 DIN A4, 11 DIN A5
    bool RasterSichtbar = true;
    float Rastergroesse = 0.3f;
    int Strichstaerke = 1;
    bool DruckAktiv = false;
    float GrosseSymbolStandardgroesse = 1.2f;
    float KleineSymbolStandardgroesse = 0.6f;
    QString StdSchriftart = QStringLiteral("Arial");
    // Default text sizes in points, kept as text as the settings file holds them.
    QString StdFontGr_Klein = QStringLiteral("8");
    QString StdFontGr_Mittel = QStringLiteral("11");
    QString StdFontGr_Gross = QStringLiteral("14");
    int Glaettungsgrad = 10;
    std::array<Farbe, 4> Linienfarben{0, 0, 0, 0};
    double Blattbreite = 21.0;
    double Blatthoehe = 29.7;
    double dbSkaleFak = 1.0;
    // Unprintable printer margins in centimetres.
    double ObererDruckRand = 0.0, LinkerDruckRand = 0.0, RechterDruckRand = 0.0;
    double UntererDruckRand = 0.0;
    bool StandardDruckerVorhanden = false;
    // The printer chosen in the print dialog; "" until one was chosen (the system's
    // default printer is then the current one).
    QString AktuellerDrucker;

    // ---- legend ----
    bool LegendeAnzeigen = false;
    double LegendeX = 25.0;
    double LegendeY = 2.0;
    double LegendeBreite = 4.5;
    double LegendeHoehe = 0.0;
    bool LegendeHoeheLeer = true;    // the height is empty until the legend is drawn
    bool LegendeQuerformat = false;
    bool LegendeOhneMW = false;
    QStringList lstLegende;
    // Caption of the View menu's show/hide legend item, set whenever the legend is
    // switched on or off; "Legende einblenden" until then.
    QString mnuLegendeAnzeigenText = QStringLiteral("Legende einblenden");

    // ---- files ----
    QString ProjektDatei;
    // The project file as it was opened or last saved: a save compares the file its name
    // holds then with it, so a file put in its place cannot widen who may read the next save.
    Dateistand ProjektDateiStand;
    QString INI_Datei;
    std::array<QString, 4> ZuletztGeoeffnet;
    QString LetzterOrdner;
    // Set when a save did not happen (dialog cancelled, overwrite refused or the write
    // failed): New, Open, a recent file and closing stop and keep the document.
    bool SpeichernAbgebrochen = false;
    // The current project file was read only in part: a plain Save asks before it
    // overwrites the file.
    bool ProjektBeschaedigt = false;
    QString Fenstertitel = QStringLiteral("Orvenda");
    // Recent-files menu: item captions and visibility, the submenu and its separator.
    std::array<QString, 4> mnuRecentText;
    std::array<bool, 4> mnuRecentSichtbar{false, false, false, false};
    bool mnuZuletztGeoeffnetAktiv = false;
    bool mnuStr3Sichtbar = false;
    // The Open dialog keeps its texts and last file name between uses.
    QString OeffnenDialogTitel;
    QString OeffnenDialogFilter;
    QString OeffnenDialogName;

    // ---- undo ring ----
    static constexpr int UndoKapazitaet = 6;
    int UndoPosition = 0;
    int UndoAnzahl = 0;
    int RedoAnzahl = 0;
    int UndoBelegt = 0;
    std::array<Genogramm, UndoKapazitaet + 1> undoSlots; // slots 1..6; 0 unused
    bool undoMoeglich() const { return UndoAnzahl >= 1; }
    bool redoMoeglich() const { return RedoAnzahl >= 1; }

    void Sichern();
    void RueckgaengigAusfuehren();
    void WiederholenAusfuehren();
    void UndoSpeicherLaden();
    void RueckgaengigStatusSetzen();
    void UndoSpeicherLeeren();
    void DokumentLeeren();

    // ---- free numbers ----
    void FreiePersNrErmitteln();
    void FreiePLinienNrErmitteln();
    void FreieNummernErmitteln();
    // New numbers for insertions ("" when all 999 are in use).
    QString NeuePersonNr();
    QString NeuePLinienNr();

    // ---- canvas services the commands use ----
    void MarkierungsListBoxenLoeschen();
    void MarkerEntfernen();          // parks the marker and redraws
    void KeineAktion();              // MarkerEntfernen and mode Keine
    void Aktion_Nichts() { AktModus = Aktionsmodus::Keine; }
    // Brings selection and single indexes back to a valid state after the document
    // lists were replaced: nothing may name a record that is gone, and the person bar
    // hides with the selected person.
    void AuswahlZuruecksetzen();

    // ---- repaint ----
    // Asks for a redraw of the page. Inside a user action (a Benutzeraktion is alive) and
    // with a host that collects, the request only marks the page as due and the redraw
    // runs once, when the outermost action ends, or earlier through VorschauNachholen().
    // Otherwise, and while a text tool mode is set (the redraw ends those modes, and the
    // code reads the mode right after asking), it redraws at once.
    void Vorschau();
    // Runs a due redraw now. Called wherever code is about to read what a redraw writes
    // (measured text-box sizes, the legend's place and size, the arrow selection, the
    // text tool modes, the page picture), to change a mode the page shows, or before a
    // window opens over the page.
    void VorschauNachholen();
    bool vorschauFaellig() const { return m_vorschauFaellig; }
    // Some text box has no measured size yet: a redraw would write one into the document.
    bool TextboxOhneGroesse() const;
    // Runs a due redraw when it would measure a text box: before text-box sizes are read.
    void TextboxGroessenNachholen();
    // The page draws something of the current mode: the highlight of a selected
    // relationship, partnership or child line, or the line being drawn to a person.
    // Code that leaves such a mode right after asking for a redraw runs the redraw first,
    // so the page shows what it showed when every request drew at once.
    bool ModusGezeichnet() const;

    // One user action (a mouse press, move or release, a command): repaint requests made
    // while one is alive are collected; the outermost one draws the page once at its end.
    class Benutzeraktion {
    public:
        explicit Benutzeraktion(Editor &e) : m_e(e) { ++m_e.m_aktionen; }
        ~Benutzeraktion()
        {
            if (--m_e.m_aktionen == 0 && !m_aufschieben)
                m_e.VorschauNachholen();
        }
        Benutzeraktion(const Benutzeraktion &) = delete;
        Benutzeraktion &operator=(const Benutzeraktion &) = delete;
        // The page stays due at the end: the next action's end, or whatever reads what a
        // redraw writes, draws it (the start-up leaves it to opening the start file).
        void vorschauAufschieben() { m_aufschieben = true; }

    private:
        Editor &m_e;
        bool m_aufschieben = false;
    };

private:
    EditorHost m_stille;
    EditorHost *m_host;
    int m_aktionen = 0;
    bool m_vorschauFaellig = false;
};

} // namespace orv
