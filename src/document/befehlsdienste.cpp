/*
 * Shared helpers for the edit commands: parking the selection frame and rubber line, bilingual
 * message boxes, returning freed numbers to a free list, and removing single records. Each removal
 * helper takes a 0-based position, removes that record and then adjusts the editor's selection
 * state. That state comes in three forms: a 0-based index with -1 for none, a position-plus-one
 * number with 0 for none, and string lists of positions.
 */
#include "befehlsdienste.h"

#include "zahlen.h"

#include <algorithm>

namespace orv {

void AuswahlrahmenVerstecken(Editor &e)
{
    // The stored rectangle is set to zero size at -1000,-1000 and the host's frame is hidden as
    // well.
    e.shpBox = QRectF(-1000.0, -1000.0, 0.0, 0.0);
    e.host().auswahlrahmenVerstecken();
}

void Line1Verstecken(Editor &e)
{
    e.Line1.linie = QLineF(-1000.0, -1000.0, -1000.0, -1000.0);
    e.host().line1Verstecken();
}

bool Englisch(const Editor &e)
{
    // The comparison is exact, so a code such as "EN" or "en_GB" gets the German texts.
    return e.ProgLanguage == QLatin1String("en");
}

void HinweisMelden(Editor &e, const QString &deutsch, const QString &englisch)
{
    e.host().meldung(Englisch(e) ? englisch : deutsch, QStringLiteral("Orvenda Information "),
                     Knoepfe::Ok, Symbol::Ausruf);
}

void NummernGrenzeMelden(Editor &e, bool personen)
{
    if (personen)
        HinweisMelden(e,
                      QStringLiteral("Alle 999 Personennummern sind vergeben. Es können keine "
                                     "weiteren Personen eingefügt werden."),
                      QStringLiteral("All 999 person numbers are in use. No further persons "
                                     "can be inserted."));
    else
        HinweisMelden(e,
                      QStringLiteral("Alle 999 Nummern für Partnerschaftslinien sind vergeben. "
                                     "Es können keine weiteren Partnerschaftslinien eingefügt "
                                     "werden."),
                      QStringLiteral("All 999 partnership line numbers are in use. No further "
                                     "partnership lines can be inserted."));
}

void NummerFreigeben(const QStringList &liste, QStringList &freieNummern, long long nummer)
{
    // Numbers outside 1..999, such as 0 or 1000, are never listed.
    if (nummer < 1 || nummer > 999)
        return;
    const QString t = Dreistellig(nummer);
    // A number still carried by a record, or already listed, is not added, so the free list holds
    // each number once.
    if (NummerSuchen(liste, t) >= 0 || freieNummern.contains(t))
        return;
    freieNummern.append(t);
}

QVector<int> PositionenAbsteigend(const QStringList &auswahl, int anzahl)
{
    QVector<int> pos;
    for (const QString &s : auswahl) {
        // Each entry is read with Val and rounded: {"2","5","2","9"} with anzahl 6 yields {5, 2},
        // because the repeated 2 and the out-of-range 9 are dropped.
        const long long p = GanzRunden(Val(s));
        if (p >= 0 && p < anzahl && !pos.contains(int(p)))
            pos.append(int(p));
    }
    std::sort(pos.begin(), pos.end(), std::greater<int>());
    return pos;
}

namespace {

// A 0-based single index after the record at pos was removed (-1 for none).
void indexNachEntfernen(int &index, int pos)
{
    // Removing position 2 turns index 2 into -1 and index 4 into 3; index 1 and -1 stay as they
    // are.
    if (index == pos)
        index = -1;
    else if (index > pos)
        --index;
}

// A position-plus-one index (0 for none) after the record at pos was removed.
void nummerNachEntfernen(int &nummer, int pos)
{
    // The removed record carries number pos+1: removing position 2 turns 3 into 0 and 5 into 4.
    if (nummer == pos + 1)
        nummer = 0;
    else if (nummer > pos + 1)
        --nummer;
}

void auswahlNachEntfernen(QStringList &auswahl, int pos)
{
    // Walked backwards so that removeAt does not shift entries still to be visited: {"1","3","4"}
    // after removing position 3 becomes {"1","3"}.
    for (int i = auswahl.size() - 1; i >= 0; --i) {
        const long long p = GanzRunden(Val(auswahl[i]));
        if (p == pos)
            auswahl.removeAt(i);
        else if (p > pos)
            auswahl[i] = QString::number(p - 1);
    }
}

} // namespace

void PersonEntfernen(Editor &e, int pos)
{
    // An out-of-range position changes nothing, neither the list nor the selection.
    if (pos < 0 || pos >= e.doc.cboPersonen.size())
        return;
    e.doc.cboPersonen.removeAt(pos);
    // Tested before nummerNachEntfernen, which would turn the match into 0.
    if (e.AktuellePerson == pos + 1)
        e.AktuellerPersonenString.clear();
    nummerNachEntfernen(e.AktuellePerson, pos);
}

void PLinieEntfernen(Editor &e, int pos)
{
    if (pos < 0 || pos >= e.doc.cboPartnerschaftsLinien.size())
        return;
    e.doc.cboPartnerschaftsLinien.removeAt(pos);
    indexNachEntfernen(e.AktPLinienIndex, pos);
}

void BezLinieEntfernen(Editor &e, int pos)
{
    if (pos < 0 || pos >= e.doc.cboBeziehungsLinien.size())
        return;
    e.doc.cboBeziehungsLinien.removeAt(pos);
    indexNachEntfernen(e.AktBezLinienIndex, pos);
}

void KindLinieEntfernen(Editor &e, int pos)
{
    if (pos < 0 || pos >= e.doc.cboKindlinien.size())
        return;
    e.doc.cboKindlinien.removeAt(pos);
    indexNachEntfernen(e.AktKindlinienIndex, pos);
}

void TextboxEntfernen(Editor &e, int pos)
{
    if (pos < 0 || pos >= e.doc.cboTextboxen.size())
        return;
    e.doc.cboTextboxen.removeAt(pos);
    // Tested before the index is adjusted, since afterwards a removed current text box reads -1.
    if (e.AktuelleTextBox == pos)
        e.AktuellerTextBoxString.clear();
    indexNachEntfernen(e.AktuelleTextBox, pos);
    auswahlNachEntfernen(e.lstMovedText, pos);
}

void KreislinieEntfernen(Editor &e, int pos)
{
    if (pos < 0 || pos >= e.doc.cboFreehandlines.size())
        return;
    e.doc.cboFreehandlines.removeAt(pos);
    // The current circle line is kept as a position-plus-one number, while its selection list
    // holds positions.
    nummerNachEntfernen(e.AktKreislinienNr, pos);
    auswahlNachEntfernen(e.lstMovedKreisLinien, pos);
}

void PfeilEntfernen(Editor &e, int pos)
{
    if (pos < 0 || pos >= e.doc.cboPfeile.size())
        return;
    e.doc.cboPfeile.removeAt(pos);
    indexNachEntfernen(e.AktPfeilIndex, pos);
    auswahlNachEntfernen(e.lstMovedPfeile, pos);
}

void NummernAuswahlBereinigen(Editor &e)
{
    // These lists hold record numbers, not positions, so entries that no record carries are
    // dropped and nothing is renumbered.
    for (int i = e.lstMovedPers.size() - 1; i >= 0; --i)
        if (NummerSuchen(e.doc.cboPersonen, e.lstMovedPers[i].trimmed()) < 0)
            e.lstMovedPers.removeAt(i);
    for (int i = e.lstMovedPLines.size() - 1; i >= 0; --i)
        if (NummerSuchen(e.doc.cboPartnerschaftsLinien, e.lstMovedPLines[i].trimmed()) < 0)
            e.lstMovedPLines.removeAt(i);
    // An empty AktPersonNr means no person and is left as it is.
    if (!e.AktPersonNr.isEmpty() && NummerSuchen(e.doc.cboPersonen, e.AktPersonNr) < 0) {
        e.AktPersonNr.clear();
        e.AktuellerPersonenString.clear();
    }
}

QString PersonOhneZwilling(const QString &person, bool auchElternLinie)
{
    Datensatz d(person);
    d.aufLaenge(14);
    if (auchElternLinie)
        d.setzen(PersonFeld::ElternLinie, QString());
    d.setzen(PersonFeld::Zwilling, QString());
    return d.text();
}

} // namespace orv
