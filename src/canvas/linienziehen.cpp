// Drawing a relationship or partnership line from the selected person: the rubber line,
// the person under the pointer with its red outline, and the second click that creates
// the line.
#include "leinwand.h"

#include "document/befehlsdienste.h"
#include "document/partnerschaftslinie.h"
#include "leinwandhilfe.h"

namespace orv {

using A = Aktionsmodus;

// Both line tools start the same way: the start point is taken from the selected person before the
// rubber line Line1 is shown. Only the mode differs from mnuPartnerschaftsLinie_Click.
void Leinwand::mnuBeziehungErstellen2_Click()
{
    // The Benutzeraktion object lives until the method returns, so every step below runs inside
    // its scope.
    Editor::Benutzeraktion aktion(e);
    personenleisteVerstecken();
    LinienStartSetzen();
    e.AktModus = A::BeziehungslinieZiehen;
    e.Line1.sichtbar = true;
    emit geaendert();
}

// This is the partnership variant of mnuBeziehungErstellen2_Click; the only difference is the mode
// it sets.
void Leinwand::mnuPartnerschaftsLinie_Click()
{
    Editor::Benutzeraktion aktion(e);
    personenleisteVerstecken();
    LinienStartSetzen();
    e.AktModus = A::PartnerschaftslinieZiehen;
    e.Line1.sichtbar = true;
    emit geaendert();
}

// The person is matched when the first three characters of its record equal AktPersonNr. The loop
// does not stop at a match, so the last matching record wins. When nothing matches, LinienStartX
// and LinienStartY keep their earlier values.
void Leinwand::LinienStartSetzen()
{
    const QString *gefunden = nullptr;
    for (const QString &p : std::as_const(e.doc.cboPersonen))
        if (QStringView(p).left(3) == e.AktPersonNr)
            gefunden = &p;
    if (!gefunden)
        return;
    e.LinienStartX = static_cast<float>(FeldWert(*gefunden, PersonFeld::X));
    e.LinienStartY = static_cast<float>(FeldWert(*gefunden, PersonFeld::Y));
}

// Zielperson is a 1-based list position, and 0 means no hit. Every record is tested, so where
// symbols overlap the later one wins. A hit on a symbol of type "9" ends the search at once and
// keeps whatever earlier hit was found, or 0.
void Leinwand::ZielpersonSuchen()
{
    e.Zielperson = 0;
    const QStringList &personen = e.doc.cboPersonen;
    for (int i = 0; i < personen.size(); ++i) {
        const Datensatz d(personen[i]);
        const float s = d.wert(PersonFeld::Groesse);
        const float x = d.wert(PersonFeld::X), y = d.wert(PersonFeld::Y);
        // The box is the symbol's square and the comparisons are strict. For size 1 at centre (5,
        // 5), a pointer at x 4.5 or 5.5 misses.
        if (x - s / 2 < e.MausX && e.MausX < x + s / 2 && y - s / 2 < e.MausY && e.MausY < y + s / 2) {
            if (d.feld(PersonFeld::Symboltyp) == QLatin1String("9"))
                return;
            e.Zielperson = i + 1;
        }
    }
}

void Leinwand::linieZiehenMove(float X, float Y)
{
    ZielpersonSuchen();
    // While the pointer is over the start person itself, the rubber line and the label stay where
    // they were.
    if (e.Zielperson == e.AktuellePerson)
        return;
    e.Line1.linie = QLineF(e.LinienStartX, e.LinienStartY, X, Y);
    lblPersAuswahlSetzen(QString::number(e.Zielperson));
}

// The text is the target's position. Because an unchanged text returns at once, the outline is
// rebuilt only when the pointer reaches a different person.
void Leinwand::lblPersAuswahlSetzen(const QString &text)
{
    if (text == m_lblPersAuswahl)
        return;
    m_lblPersAuswahl = text;
    lblPersAuswahl_Change();
}

// lstMovedPers is rebuilt to hold the target's number and, when it is valid, the current person's
// number. A target of 0 or past the list hides the outline and all mark lines.
void Leinwand::lblPersAuswahl_Change()
{
    e.lstMovedPers.clear();
    const QStringList &personen = e.doc.cboPersonen;
    if (e.Zielperson < 1 || e.Zielperson > personen.size()) {
        e.shpPerson.sichtbar = false;
        markLinesVerstecken();
        return;
    }
    const Datensatz d(personen[e.Zielperson - 1]);
    e.lstMovedPers.append(d.feld(PersonFeld::Nummer));
    if (e.AktuellePerson >= 1 && e.AktuellePerson <= personen.size())
        e.lstMovedPers.append(Feld(personen[e.AktuellePerson - 1], PersonFeld::Nummer));
    e.shpPerson.sichtbar = true;
    const int code = lw::symboltyp(d.feld(PersonFeld::Symboltyp));
    const float x = d.wert(PersonFeld::X), y = d.wert(PersonFeld::Y), s = d.wert(PersonFeld::Groesse);
    const float R = raster();
    // Form 3 draws as a circle and form 1 as a square (see SeitenAnsicht::rueckmeldungZeichnen).
    e.shpPerson.form = (code == 2 || code == 11) ? 3 : 1;
    // the corner lies on a tenth of a grid step
    const float L = static_cast<float>(Runden(double(x - s / 2) / R, 1) * R);
    // Example: x 5, s 1, grid 0.5 gives (5 - 0.5) / 0.5 = 9, rounded to one place and multiplied
    // back, so the left edge is 4.5.
    const float T = static_cast<float>(Runden(double(y - s / 2) / R, 1) * R);
    // The outline is 0.02 cm wider and taller than the symbol.
    e.shpPerson.rect = QRectF(L, T, s + 0.02f, s + 0.02f);
    if (code == 3) {
        e.shpPerson.sichtbar = false;
        e.MarkLine[0].linie = QLineF(L, T + s, L + s / 2, T);
        e.MarkLine[1].linie = QLineF(L + s / 2, T, L + s, T + s);
        e.MarkLine[2].linie = QLineF(L, T + s, L + s, T + s);
        for (int i = 0; i < 6; ++i)
            e.MarkLine[i].sichtbar = i < 3;
    } else if (code == 12) {
        e.shpPerson.sichtbar = false;
        EckmarkenSetzen(x, y, s);
    } else {
        markLinesVerstecken();
    }
}

// Draws a hexagon with flat top and bottom edges at half the size above and below the centre. t =
// 1.155·h puts the side corners so that all six sides come out nearly equal. Example: size 2 gives
// h 1, t 1.155 and u 0.5775.
void Leinwand::EckmarkenSetzen(float x, float y, float groesse)
{
    const float h = groesse / 2;
    const float t = 1.155f * h;
    const float u = t / 2;
    e.MarkLine[0].linie = QLineF(x - u, y - h, x + u, y - h);
    e.MarkLine[1].linie = QLineF(x + u, y - h, x + t, y);
    e.MarkLine[2].linie = QLineF(x + t, y, x + u, y + h);
    e.MarkLine[3].linie = QLineF(x - u, y + h, x + u, y + h);
    e.MarkLine[4].linie = QLineF(x - u, y + h, x - t, y);
    e.MarkLine[5].linie = QLineF(x - t, y, x - u, y - h);
    for (Editor::Hilfslinie &l : e.MarkLine)
        l.sichtbar = true;
}

// The line is created first, then the drawing state is cleared. The mode that
// BeziehungslinieAnlegen leaves is overwritten with Keine here, and tool button 12 is released.
void Leinwand::beziehungslinieKlick()
{
    BeziehungslinieAnlegen();
    Line1Verstecken(e);
    e.AktuellePerson = 0;
    e.AktModus = A::Keine;
    e.Vorschau();
    e.cmdSymbGedrueckt[12] = false;
}

void Leinwand::partnerschaftslinieKlick()
{
    // a is the smaller and b the larger of the two positions. Example: P 4 and Z 2 give a 2 and b
    // 4, passed on below as indices 1 and 3.
    const int P = e.AktuellePerson, Z = e.Zielperson;
    // partner A is the one at the lower position; 0 stands for a missing person
    const int a = P == Z ? P : std::min(P, Z);
    const int b = P == Z ? P : std::max(P, Z);
    // Without a second person nothing is drawn again: the page keeps the target person
    // marked as the hit test of this press drew it.
    const int n = int(e.doc.cboPersonen.size());
    // Out-of-range positions count as 0 before the comparison. Example: P = Z = 3 compares 3 with
    // 3, so the catch-up redraw runs if ModusGezeichnet holds. P 3 with Z 0 compares 0 with 3 and
    // skips it.
    if ((a < 1 || a > n ? 0 : a) == (b < 1 || b > n ? 0 : b) && e.ModusGezeichnet())
        e.VorschauNachholen();
    // The indices passed are 0-based, so a missing person becomes -1.
    PartnerschaftslinieAnlegen(e, a - 1, b - 1);
    Line1Verstecken(e);
    // The target outline moves to -5 cm, outside the widget; its visibility flag is left as it is.
    e.shpPerson.rect.moveTo(-5.0, -5.0);
    e.AktModus = A::Keine;
    e.cmdSymbGedrueckt[13] = false;
}

void Leinwand::BeziehungslinieAnlegen()
{
    const int P = e.AktuellePerson, Z = e.Zielperson;
    // Pointing at the start person again creates nothing and does not remove markers.
    if (P == Z)
        return;
    const int a = std::min(P, Z), b = std::max(P, Z);
    e.MarkerEntfernen();
    const QStringList &personen = e.doc.cboPersonen;
    // A missing person (position 0) returns after the markers are removed.
    if (a < 1 || b > personen.size())
        return;
    const QString &pa = personen[a - 1];
    const QString &pb = personen[b - 1];
    if (pa.trimmed().isEmpty() || pb.trimmed().isEmpty())
        return;
    const Datensatz da(pa), db(pb);
    const QString na = da.feld(PersonFeld::Nummer), nb = db.feld(PersonFeld::Nummer);
    // A line between the two already exists, whichever of them it names first.
    for (const QString &l : std::as_const(e.doc.cboBeziehungsLinien)) {
        const QString la = Feld(l, BezLinieFeld::PersonA), lb = Feld(l, BezLinieFeld::PersonB);
        if ((la == na && lb == nb) || (la == nb && lb == na)) {
            e.MarkierungsListBoxenLoeschen();
            e.shpPerson.sichtbar = false;
            return;
        }
    }
    // Fields are joined with '_': an empty first field, "0", A's X and Y, B's X and Y, then both
    // numbers. Example: A at (3, 4) and B at (7, 4) begin "_0_3_4_7_4_".
    const QString satz = QStringList{QString(), QStringLiteral("0"), da.feld(PersonFeld::X),
                                     da.feld(PersonFeld::Y), db.feld(PersonFeld::X),
                                     db.feld(PersonFeld::Y), na, nb}
                             .join(u'_');
    e.doc.cboBeziehungsLinien.append(satz);
    e.AktBezLinienIndex = int(e.doc.cboBeziehungsLinien.size()) - 1;
    e.MarkierungsListBoxenLoeschen();
    e.AktModus = A::BeziehungslinieMarkiert;
    e.Vorschau();
    // the dialog opens over the page with the new line shown as selected
    e.VorschauNachholen();
    // The marked mode lasts only for the redraw above; the drawing mode is set again before the
    // dialog.
    e.AktModus = A::BeziehungslinieZiehen;
    emit geaendert();
    e.host().bezLinienDialogZeigen(satz);
}

} // namespace orv
