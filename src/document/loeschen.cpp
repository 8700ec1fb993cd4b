/*
 * Carries out the editor's delete commands on the document in e.doc. The menu handlers dispatch on
 * AktModus to one delete function per object kind. Each function checks its Akt* index, removes
 * the entry, resets AktModus and calls Sichern. Deleting a person cascades through its
 * relationship lines, its partnership lines with their child lines, its own child line and a
 * sibling's twin mark. A selection removes its circle lines, text boxes, arrows and persons with
 * one Sichern for the whole group, and only when the document changed.
 */
#include "loeschen.h"

#include "befehlsdienste.h"
#include "zahlen.h"

namespace orv {

namespace {

// Clears the menu flag and asks the host to refresh its commands, so the change takes effect at
// once.
void loeschenDeaktivieren(Editor &e)
{
    e.mnuLoeschen1Aktiv = false;
    e.host().befehleAktualisieren();
}

// Relationship lines between C and T, in either order (numbers compared as text).
void zwillingsLinieEntfernen(Editor &e, const QString &c, const QString &t)
{
    QStringList &bez = e.doc.cboBeziehungsLinien;
    // Counting down keeps the indexes still to visit valid when the entry at i is taken out; every
    // matching line goes, not only the first.
    for (int i = bez.size() - 1; i >= 0; --i) {
        const QString a = Feld(bez[i], BezLinieFeld::PersonA);
        const QString b = Feld(bez[i], BezLinieFeld::PersonB);
        if ((a == c && b == t) || (a == t && b == c))
            BezLinieEntfernen(e, i);
    }
}

// Unlinks the child at pos from its parents' line: fields 12 and 13 become empty, and a
// monozygotic twin loses the relationship line to its sibling.
void kindLoesen(Editor &e, int pos)
{
    // The old entry is kept because the twin field is read from it after the person's entry has
    // been rewritten.
    const QString alt = e.doc.cboPersonen[pos];
    e.doc.cboPersonen[pos] = PersonOhneZwilling(alt, true);
    const QString zwilling = Feld(alt, PersonFeld::Zwilling);
    // Only a twin field that starts with "1E" leads to a relationship line being removed. The
    // three characters after that prefix name the sibling: "1E007" gives "007".
    if (zwilling.startsWith(QLatin1String("1E")))
        zwillingsLinieEntfernen(e, Feld(alt, PersonFeld::Nummer), zwilling.mid(2, 3));
}

// The person cascade. Returns false when no person carries the number: a stale
// selection changes nothing.
bool personLoeschen(Editor &e, const QString &p)
{
    Genogramm &d = e.doc;
    if (p.isEmpty() || NummerSuchen(d.cboPersonen, p) < 0)
        return false;
    // Line fields are compared with this value through FeldWert, as numbers.
    const double pWert = Val(p);

    // relationship lines of the person (also the one to a monozygotic twin)
    for (int i = d.cboBeziehungsLinien.size() - 1; i >= 0; --i) {
        const QString &r = d.cboBeziehungsLinien[i];
        if (FeldWert(r, BezLinieFeld::PersonA) == pWert || FeldWert(r, BezLinieFeld::PersonB) == pWert)
            BezLinieEntfernen(e, i);
    }

    // partnership lines of the person, with their child lines; the children are unlinked
    for (int i = d.cboPartnerschaftsLinien.size() - 1; i >= 0; --i) {
        // linie and l are copies, because the entry at i is removed at the end of this pass.
        const QString linie = d.cboPartnerschaftsLinien[i];
        if (FeldWert(linie, PLinieFeld::PartnerA) != pWert && FeldWert(linie, PLinieFeld::PartnerB) != pWert)
            continue;
        const QString l = Feld(linie, PLinieFeld::Nummer);
        const double n = Val(l);
        // Child lines are matched to this partnership by number, while the children are matched by
        // the text of their parent-line field and then unlinked.
        for (int k = d.cboKindlinien.size() - 1; k >= 0; --k)
            if (FeldWert(d.cboKindlinien[k], KindLinieFeld::PLinie) == n)
                KindLinieEntfernen(e, k);
        for (int k = 0; k < d.cboPersonen.size(); ++k)
            if (Feld(d.cboPersonen[k], PersonFeld::ElternLinie) == l)
                kindLoesen(e, k);
        PLinieEntfernen(e, i);
        NummerFreigeben(d.cboPartnerschaftsLinien, e.lstGeloeschtePLinien, GanzRunden(n));
    }

    // the person's own child line
    for (int k = d.cboKindlinien.size() - 1; k >= 0; --k)
        if (FeldWert(d.cboKindlinien[k], KindLinieFeld::Kind) == pWert)
            KindLinieEntfernen(e, k);

    // the person, then its twin mark on the sibling
    const int pos = NummerSuchen(d.cboPersonen, p);
    QString t;
    if (pos >= 0) {
        const QString zwilling = Feld(d.cboPersonen[pos], PersonFeld::Zwilling);
        if (!zwilling.trimmed().isEmpty())
            t = zwilling.mid(2, 3);
        PersonEntfernen(e, pos);
        e.Marker_X = -1000.0f; // the marker shape leaves the page
        NummerFreigeben(d.cboPersonen, e.lstGeloeschtePersNr, GanzRunden(pWert));
    }
    // The sibling is looked up after PersonEntfernen, so the position used is current.
    if (!t.isEmpty()) {
        const int g = NummerSuchen(d.cboPersonen, t);
        if (g >= 0)
            d.cboPersonen[g] = PersonOhneZwilling(d.cboPersonen[g], false);
    }
    NummernAuswahlBereinigen(e);
    return true;
}

void objektLoeschen(Editor &e, bool gruppe)
{
    // A text box is removed even inside a group, and it always saves and refreshes at once.
    if (e.AktObjekttyp == QLatin1String("Textbox")) {
        if (e.AktuelleTextBox < 0 || e.AktuelleTextBox >= e.doc.cboTextboxen.size())
            return;
        TextboxEntfernen(e, e.AktuelleTextBox);
        e.Vorschau();
        e.Sichern();
        return;
    }
    // Any other object type only clears AktObjekttyp.
    if (e.AktObjekttyp != QLatin1String("Person")) {
        e.AktObjekttyp.clear();
        return;
    }
    if (!personLoeschen(e, e.AktPersonNr))
        return;
    // In a group the caller saves once for all persons, so no undo step is made here.
    if (!gruppe) {
        e.Vorschau();
        e.Sichern();
    }
}

} // namespace

void ObjektLoeschen(Editor &e)
{
    // A marked selection counts as a group, so a person delete made this way does not save on its
    // own.
    objektLoeschen(e, e.AktModus == Aktionsmodus::AuswahlMarkiert);
}

void mnuSymbolLoeschen_Click(Editor &e)
{
    e.host().personenleisteVerstecken();
    // A person deleted on its own is always one undo step, whatever the mode.
    objektLoeschen(e, false);
    e.MarkerEntfernen();
    e.Marker_X = -1000.0f;
    e.AktModus = Aktionsmodus::Keine;
}

void AuswahlLoeschen(Editor &e)
{
    Genogramm &d = e.doc;
    // A full copy of the document is kept so the end can tell whether anything was removed.
    const Genogramm vorher = d;
    // Positions are removed in the order PositionenAbsteigend gives for each list, and each
    // selection list is cleared afterwards.
    for (int p : PositionenAbsteigend(e.lstMovedKreisLinien, d.cboFreehandlines.size()))
        KreislinieEntfernen(e, p);
    e.lstMovedKreisLinien.clear();
    for (int p : PositionenAbsteigend(e.lstMovedText, d.cboTextboxen.size()))
        TextboxEntfernen(e, p);
    e.lstMovedText.clear();
    for (int p : PositionenAbsteigend(e.lstMovedPfeile, d.cboPfeile.size()))
        PfeilEntfernen(e, p);
    e.lstMovedPfeile.clear();

    // The loop runs over a copy, so a change to lstMovedPers during a person delete cannot disturb
    // it.
    const QStringList personen = e.lstMovedPers;
    for (int i = personen.size() - 1; i >= 0; --i) {
        // objektLoeschen dispatches on AktObjekttyp and reads AktPersonNr, so both are set for
        // each person.
        e.AktObjekttyp = QStringLiteral("Person");
        e.AktPersonNr = personen[i];
        objektLoeschen(e, true);
    }

    AuswahlrahmenVerstecken(e);
    // A delete that removed nothing is no undo step: the redo steps stay.
    if (d != vorher)
        e.Sichern();
    e.Vorschau();
    e.AktModus = Aktionsmodus::Keine;
}

void mnuLoeschen1_Click(Editor &e)
{
    e.host().personenleisteVerstecken();
    // There is one delete per marked object kind; any other mode is handled as deleting the
    // selection.
    switch (e.AktModus) {
    case Aktionsmodus::KindlinieMarkiert:
        KindLinieLoeschen(e);
        break;
    case Aktionsmodus::KreislinieMarkiert:
        KreislinieLoeschen(e);
        break;
    case Aktionsmodus::BeziehungslinieMarkiert:
        BezLinieLoeschen(e);
        break;
    case Aktionsmodus::PartnerschaftslinieMarkiert:
        PartnerschaftslinieLoeschen(e);
        break;
    case Aktionsmodus::TextboxGewaehlt:
        TextboxLoeschen(e);
        break;
    case Aktionsmodus::PfeilGewaehlt:
        PfeilLoeschen(e);
        break;
    default:
        // The mode is set so the group path applies, and AuswahlLoeschen sets it back to Keine
        // afterwards.
        e.AktModus = Aktionsmodus::AuswahlMarkiert;
        AuswahlLoeschen(e);
        e.MarkierungsListBoxenLoeschen();
        break;
    }
    // Whichever branch ran, the menu entry is disabled and the mode is reset.
    loeschenDeaktivieren(e);
    e.AktModus = Aktionsmodus::Keine;
}

void mnuLoeschen4_Click(Editor &e)
{
    // Runs the same delete as mnuLoeschen1_Click, and then the standard mouse cursor is restored.
    e.host().personenleisteVerstecken();
    mnuLoeschen1_Click(e);
    e.host().standardMauszeiger();
}

void BezLinieLoeschen(Editor &e)
{
    const int i = e.AktBezLinienIndex;
    // A stale or unset index returns before anything changes, so no undo step is recorded.
    if (i < 0 || i >= e.doc.cboBeziehungsLinien.size())
        return;
    BezLinieEntfernen(e, i);
    e.AktModus = Aktionsmodus::Keine;
    e.Sichern();
    loeschenDeaktivieren(e);
    e.Vorschau();
}

void PfeilLoeschen(Editor &e)
{
    const int i = e.AktPfeilIndex;
    if (i < 0 || i >= e.doc.cboPfeile.size())
        return;
    PfeilEntfernen(e, i);
    e.AktModus = Aktionsmodus::Keine;
    e.Sichern();
    loeschenDeaktivieren(e);
    e.Vorschau();
}

void KreislinieLoeschen(Editor &e)
{
    // AktKreislinienNr counts from 1, so 1 selects position 0, and 0 (none) fails the bounds
    // check.
    const int i = e.AktKreislinienNr - 1;
    if (i < 0 || i >= e.doc.cboFreehandlines.size())
        return;
    KreislinieEntfernen(e, i);
    e.AktKreislinienNr = 0;
    e.AktModus = Aktionsmodus::Keine;
    e.lstMovedKreisLinien.clear();
    e.Sichern();
    loeschenDeaktivieren(e);
    e.Vorschau();
}

void TextboxLoeschen(Editor &e)
{
    const int i = e.AktuelleTextBox;
    if (i < 0 || i >= e.doc.cboTextboxen.size())
        return;
    e.lstMovedText.clear();
    TextboxEntfernen(e, i);
    loeschenDeaktivieren(e);
    e.MarkerEntfernen();
    e.AktModus = Aktionsmodus::Keine;
    e.Sichern();
}

void PartnerschaftslinieLoeschen(Editor &e)
{
    Genogramm &d = e.doc;
    const int idx = e.AktPLinienIndex;
    if (idx < 0 || idx >= d.cboPartnerschaftsLinien.size())
        return;
    // Child lines are matched by this line's number as a value, and the children they name are
    // found by comparing person numbers as text.
    const double n = FeldWert(d.cboPartnerschaftsLinien[idx], PLinieFeld::Nummer);
    for (int k = d.cboKindlinien.size() - 1; k >= 0; --k) {
        if (FeldWert(d.cboKindlinien[k], KindLinieFeld::PLinie) != n)
            continue;
        const QString c = Feld(d.cboKindlinien[k], KindLinieFeld::Kind);
        for (int p = 0; p < d.cboPersonen.size(); ++p)
            if (Feld(d.cboPersonen[p], PersonFeld::Nummer) == c)
                kindLoesen(e, p);
        KindLinieEntfernen(e, k);
    }
    PLinieEntfernen(e, idx);
    NummerFreigeben(d.cboPartnerschaftsLinien, e.lstGeloeschtePLinien, GanzRunden(n));
    NummernAuswahlBereinigen(e);

    Line1Verstecken(e);
    e.AktModus = Aktionsmodus::Keine;
    e.Sichern();
    loeschenDeaktivieren(e);
    e.Vorschau();
}

void KindLinieLoeschen(Editor &e)
{
    Genogramm &d = e.doc;
    const int idx = e.AktKindlinienIndex;
    if (idx < 0 || idx >= d.cboKindlinien.size())
        return;
    // The first three characters of the child line are taken as the child's person number.
    const QString c = d.cboKindlinien[idx].left(3);
    QString t;
    const int pos = NummerSuchen(d.cboPersonen, c);
    if (pos >= 0) {
        const QString alt = d.cboPersonen[pos];
        const QString zwilling = Feld(alt, PersonFeld::Zwilling);
        // A non-blank twin field names a sibling, whose twin mark is cleared as well.
        if (!zwilling.trimmed().isEmpty())
            t = zwilling.mid(2, 3);
        d.cboPersonen[pos] = PersonOhneZwilling(alt, true);
    }
    if (!t.isEmpty()) {
        const int g = NummerSuchen(d.cboPersonen, t);
        if (g >= 0)
            d.cboPersonen[g] = PersonOhneZwilling(d.cboPersonen[g], false);
    }
    KindLinieEntfernen(e, idx);
    e.AktModus = Aktionsmodus::Keine;
    e.Sichern();
    e.Vorschau();
}

} // namespace orv
