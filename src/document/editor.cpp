/*
 * Keeps the editor's document, its selection and a ring of document snapshots for undo, and asks
 * its host to redraw the page and update commands. Sichern copies doc into the next slot of the
 * ring after each change. Undo and redo move UndoPosition through slots 1 to UndoKapazitaet and
 * reload the slot they reach, clearing the selection and page first and rebuilding free numbers
 * after. Redraws go through Vorschau, which defers them while actions run and the host collects
 * them; VorschauNachholen and TextboxGroessenNachholen flush a deferred one.
 */
#include "editor.h"

namespace orv {

// Without a host the editor's own m_stille stands in, so m_host is never null and calls on it need
// no check.
Editor::Editor(EditorHost *host) : m_host(host ? host : &m_stille) {}

void Editor::Sichern()
{
    // The snapshot holds the document as drawn: a box measured by a due redraw is
    // measured before it is copied.
    TextboxGroessenNachholen();
    // The first snapshot after clearing is the baseline, not an undo step: from all counters zero,
    // Sichern leaves UndoAnzahl at 0 and fills slot 1; the second snapshot makes UndoAnzahl 1 and
    // fills slot 2.
    if (UndoBelegt > 0)
        ++UndoAnzahl;
    ++UndoPosition;
    RedoAnzahl = 0;
    UndoBelegt = qMin(UndoAnzahl + 1, UndoKapazitaet);
    // Slots run from 1 to UndoKapazitaet; past the last the ring starts again at 1, overwriting
    // the oldest snapshot.
    if (UndoPosition > UndoKapazitaet)
        UndoPosition = 1;
    // One slot holds the present state, so at most UndoKapazitaet - 1 steps can be undone.
    if (UndoAnzahl > UndoKapazitaet - 1)
        UndoAnzahl = UndoKapazitaet - 1;
    undoSlots[UndoPosition] = doc;
    ProjektGeaendert = true;
    RueckgaengigStatusSetzen();
}

void Editor::RueckgaengigAusfuehren()
{
    // With nothing to undo nothing happens: no slot is restored.
    if (UndoAnzahl <= 0)
        return;
    --UndoAnzahl;
    ++RedoAnzahl;
    --UndoPosition;
    // The page now differs from what was last saved or loaded.
    ProjektGeaendert = true;
    MarkierungsListBoxenLoeschen();
    // Wraps backwards through the ring: with UndoKapazitaet 10, position 1 becomes 0 and then 10.
    if (UndoPosition < 1)
        UndoPosition += UndoKapazitaet;
    RueckgaengigStatusSetzen();
    UndoSpeicherLaden();
    // The restored document may use other person and line numbers, so the free numbers are rebuilt
    // from it.
    FreieNummernErmitteln();
}

void Editor::WiederholenAusfuehren()
{
    if (RedoAnzahl <= 0)
        return;
    --RedoAnzahl;
    ++UndoAnzahl;
    ++UndoPosition;
    ProjektGeaendert = true;
    MarkierungsListBoxenLoeschen();
    if (UndoPosition > UndoKapazitaet)
        UndoPosition -= UndoKapazitaet;
    RueckgaengigStatusSetzen();
    UndoSpeicherLaden();
    FreieNummernErmitteln();
}

void Editor::UndoSpeicherLaden()
{
    // A position outside 1 to UndoKapazitaet, such as 0 after clearing, loads nothing and leaves
    // doc as it is.
    if (UndoPosition < 1 || UndoPosition > UndoKapazitaet)
        return;
    doc.leeren();
    // The lists of freed numbers belong to the replaced document; undo and redo rebuild them
    // afterwards through FreieNummernErmitteln.
    lstGeloeschtePersNr.clear();
    lstGeloeschtePLinien.clear();
    AuswahlZuruecksetzen();
    Marker_X = Marker_Y = -1000.0f;
    MarkierungBreite = MarkierungHoehe = 0.01f;
    m_host->auswahlrahmenVerstecken();
    shpBox = QRectF(-1000.0, -1000.0, 0.0, 0.0);
    m_host->seiteLeeren();
    doc = undoSlots[UndoPosition];
    Vorschau();
}

void Editor::RueckgaengigStatusSetzen()
{
    m_host->befehleAktualisieren();
}

void Editor::UndoSpeicherLeeren()
{
    // Only the counters and slots are cleared; doc, the page and the command state stay as they
    // are.
    UndoPosition = UndoAnzahl = RedoAnzahl = UndoBelegt = 0;
    for (Genogramm &g : undoSlots)
        g.leeren();
}

void Editor::DokumentLeeren()
{
    UndoPosition = UndoAnzahl = RedoAnzahl = 0;
    RueckgaengigStatusSetzen();
    UndoBelegt = 0;
    for (Genogramm &g : undoSlots)
        g.leeren();
    doc.leeren();
    lstGeloeschtePersNr.clear();
    lstGeloeschtePLinien.clear();
    AuswahlZuruecksetzen();
    Marker_X = Marker_Y = -1000.0f;
    MarkierungBreite = MarkierungHoehe = 0.01f;
    m_host->auswahlrahmenVerstecken();
    shpBox = QRectF(-1000.0, -1000.0, 0.0, 0.0);
    m_host->seiteLeeren();
    Vorschau();
}

void Editor::FreiePersNrErmitteln()
{
    FreieNummernNeuAufbauen(doc.cboPersonen, lstGeloeschtePersNr);
}

void Editor::FreiePLinienNrErmitteln()
{
    FreieNummernNeuAufbauen(doc.cboPartnerschaftsLinien, lstGeloeschtePLinien);
}

void Editor::FreieNummernErmitteln()
{
    FreiePersNrErmitteln();
    FreiePLinienNrErmitteln();
}

QString Editor::NeuePersonNr()
{
    return NeueNummer(doc.cboPersonen, lstGeloeschtePersNr);
}

QString Editor::NeuePLinienNr()
{
    return NeueNummer(doc.cboPartnerschaftsLinien, lstGeloeschtePLinien);
}

void Editor::MarkierungsListBoxenLoeschen()
{
    lstMovedPers.clear();
    lstMovedPLines.clear();
    lstMovedText.clear();
    lstMovedKreisLinien.clear();
    lstMovedPfeile.clear();
}

void Editor::MarkerEntfernen()
{
    Marker_X = Marker_Y = -1000.0f;
    MarkierungBreite = MarkierungHoehe = 0.01f;
    shpMask.rect = QRectF(-1000.0, -1000.0, 20.0, 20.0);
    Vorschau();
}

void Editor::KeineAktion()
{
    MarkerEntfernen();
    // In modes that draw a line being marked or pulled, a deferred redraw is done now rather than
    // left pending.
    if (ModusGezeichnet())
        VorschauNachholen();
    AktModus = Aktionsmodus::Keine;
}

void Editor::Vorschau()
{
    const bool textwerkzeug = AktModus == Aktionsmodus::TextboxSetzen
                              || AktModus == Aktionsmodus::TextboxBearbeiten;
    // While actions are counted and the host collects redraws, the redraw is only marked due; the
    // text tools always redraw at once.
    if (m_aktionen > 0 && !textwerkzeug && m_host->vorschauSammeln()) {
        m_vorschauFaellig = true;
        return;
    }
    m_vorschauFaellig = false;
    m_host->vorschau();
}

void Editor::VorschauNachholen()
{
    if (!m_vorschauFaellig)
        return;
    m_vorschauFaellig = false;
    m_host->vorschau();
}

void Editor::TextboxGroessenNachholen()
{
    // Only done when some text box has no size yet; otherwise a deferred redraw stays pending.
    if (m_vorschauFaellig && TextboxOhneGroesse())
        VorschauNachholen();
}

bool Editor::TextboxOhneGroesse() const
{
    for (const QString &box : doc.cboTextboxen)
        if (TextboxUngemessen(box))
            return true;
    return false;
}

bool Editor::ModusGezeichnet() const
{
    switch (AktModus) {
    case Aktionsmodus::BeziehungslinieMarkiert:
    case Aktionsmodus::PartnerschaftslinieMarkiert:
    case Aktionsmodus::KindlinieMarkiert:
    case Aktionsmodus::BeziehungslinieZiehen:
    case Aktionsmodus::PartnerschaftslinieZiehen:
        return true;
    default:
        return false;
    }
}

int Editor::gezogeneKreisliniePosition() const
{
    const int pos = AktKreislinienNr - 1;
    // Gives -1 unless a freehand line is being dragged in KreislinieMarkiert mode and the entry at
    // AktKreislinienNr, counted from 1, still equals it; number 3, for example, checks
    // cboFreehandlines[2].
    if (GezogeneKreislinie.isEmpty() || AktModus != Aktionsmodus::KreislinieMarkiert || pos < 0
        || pos >= doc.cboFreehandlines.size() || doc.cboFreehandlines[pos] != GezogeneKreislinie)
        return -1;
    return pos;
}

void Editor::AuswahlZuruecksetzen()
{
    MarkierungsListBoxenLoeschen();
    AktModus = Aktionsmodus::Keine;
    AktuellePerson = 0;
    AktuelleTextBox = 0;
    AktuellerPersonenString.clear();
    AktuellerTextBoxString.clear();
    AktObjekttyp.clear();
    AktPersonNr.clear();
    // -1 marks no line or arrow chosen, while numbers counted from 1 use 0.
    AktBezLinienIndex = AktPLinienIndex = AktKindlinienIndex = AktPfeilIndex = -1;
    AktKreislinienNr = 0;
    PfeilGewaehltFlag = false;
    // the person bar belongs to a selected person
    PersonenleisteSichtbar = false;
    m_host->personenleisteVerstecken();
}

} // namespace orv
