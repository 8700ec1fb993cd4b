/*
 * Writes dialog and popup choices into the selected line record and resizes the symbols of marked
 * persons. Each line command checks its selection index with imBereich and rewrites one record
 * through Datensatz by padding it, setting its fields and storing the text back. It then clears
 * AktModus and calls Vorschau and Sichern. The size commands clamp each new size into the range
 * that bereich gives the symbol's kind. They then set the enable flags of the enlarge and reduce
 * items and ask the host to refresh its commands.
 */
#include "bearbeiten.h"

#include "befehlsdienste.h"
#include "loeschen.h"
#include "zahlen.h"
#include "zwischenablage.h"

namespace orv {

namespace {

// Rejects both -1 for no selection and an index past the end, so a stale index leaves the list
// untouched.
bool imBereich(int index, const QStringList &liste)
{
    return index >= 0 && index < liste.size();
}

struct Groessenbereich {
    float kleinste;
    float groesste;
};

// Pregnancy, miscarriage, stillbirth and abortion are the small kinds.
Groessenbereich bereich(const QString &person)
{
    // The kind is rounded to a whole number first: a kind of 5 gives {0.3, 1.2}, while 2 or 9
    // gives {0.9, 1.8}.
    const long long art = GanzRunden(FeldWert(person, PersonFeld::Symboltyp));
    if (art >= 3 && art <= 8)
        return {0.3f, 1.2f};
    return {0.9f, 1.8f};
}

float groesse(const QString &person)
{
    return static_cast<float>(FeldWert(person, PersonFeld::Groesse));
}

} // namespace

void Bez_LinieAnpassen(Editor &e, const QString &status)
{
    QStringList &liste = e.doc.cboBeziehungsLinien;
    if (!imBereich(e.AktBezLinienIndex, liste))
        return;
    Datensatz d(liste[e.AktBezLinienIndex]);
    // The record is brought to the line record's field count before the field is set, so a short
    // record still gets that field written.
    d.aufLaenge(BezLinieFeld::Anzahl);
    d.setzen(BezLinieFeld::Art, FeldBereinigen(status));
    liste[e.AktBezLinienIndex] = d.text();
    // The line is finished: the mode is cleared and the rubber line parked before the preview is
    // redrawn and the change saved.
    e.AktModus = Aktionsmodus::Keine;
    Line1Verstecken(e);
    e.Vorschau();
    e.Sichern();
}

void P_LinieAnpassen(Editor &e, const QString &linienDrawModus, const QString &linienTyp,
                     const QString &linientext)
{
    QStringList &liste = e.doc.cboPartnerschaftsLinien;
    if (!imBereich(e.AktPLinienIndex, liste))
        return;
    Datensatz d(liste[e.AktPLinienIndex]);
    d.aufLaenge(PLinieFeld::Anzahl);
    d.setzen(PLinieFeld::Status, FeldBereinigen(linienTyp));
    d.setzen(PLinieFeld::Distanziert, FeldBereinigen(linienDrawModus));
    d.setzen(PLinieFeld::Daten, FeldBereinigen(linientext));
    liste[e.AktPLinienIndex] = d.text();
    e.AktModus = Aktionsmodus::Keine;
    Line1Verstecken(e);
    e.Vorschau();
    e.Sichern();
}

void KindschaftsartSetzen(Editor &e, const QString &art)
{
    QStringList &liste = e.doc.cboKindlinien;
    if (!imBereich(e.AktKindlinienIndex, liste))
        return;
    // Maps the popup letter to the stored code: "A" gives "1" and "P" gives "2". Any other text,
    // including the "0" that the biological-child item passes, gives "0".
    const QString k = art == QLatin1String("A") ? QStringLiteral("1")
                    : art == QLatin1String("P") ? QStringLiteral("2")
                                                : QStringLiteral("0");
    Datensatz d(liste[e.AktKindlinienIndex]);
    d.aufLaenge(KindLinieFeld::Anzahl);
    d.setzen(KindLinieFeld::Art, k);
    liste[e.AktKindlinienIndex] = d.text();
    e.AktModus = Aktionsmodus::Keine;
    e.Sichern();
    e.Vorschau();
}

void mnuLeiblichesKind_Click(Editor &e) { KindschaftsartSetzen(e, QStringLiteral("0")); }
void mnuAdoptiert_Click(Editor &e) { KindschaftsartSetzen(e, QStringLiteral("A")); }
void mnuPflegekind_Click(Editor &e) { KindschaftsartSetzen(e, QStringLiteral("P")); }

void BezLAbbrechen(Editor &e)
{
    // Only a line still being drawn is removed; in any other mode Cancel changes nothing.
    if (e.AktModus == Aktionsmodus::BeziehungslinieZiehen
        || e.AktModus == Aktionsmodus::PartnerschaftslinieZiehen)
        BezLinieLoeschen(e);
}

void mnuTextBoxAusschneiden_Click(Editor &e) { mnuAusschneiden_Click(e); }
void mnuTextBoxKopieren_Click(Editor &e) { mnuKopieren_Click(e); }

void SymbolGroesseAendern(Editor &e, float schritt)
{
    // lstMovedPers holds person numbers. Blank entries are skipped, and every person record whose
    // first three characters equal the number is resized, not only the first.
    for (const QString &eintrag : std::as_const(e.lstMovedPers)) {
        const QString n = eintrag.trimmed();
        if (n.isEmpty())
            continue;
        for (QString &p : e.doc.cboPersonen) {
            if (QStringView(p).left(3) != n)
                continue;
            const Groessenbereich b = bereich(p);
            // Clamped into the kind's range: 1.7 plus 0.3 gives 2.0 and is stored as 1.8, and a
            // small kind at 0.4 minus 0.3 gives 0.1 and is stored as 0.3.
            float neu = groesse(p) + schritt;
            if (neu < b.kleinste)
                neu = b.kleinste;
            if (neu > b.groesste)
                neu = b.groesste;
            Datensatz d(p);
            d.aufLaenge(PersonFeld::Anzahl);
            d.setzen(PersonFeld::Groesse, KurzText(neu));
            p = d.text();
        }
    }
    AuswahlrahmenVerstecken(e);
    e.Vorschau();
    if (e.ModusGezeichnet())
        e.VorschauNachholen();
    e.AktModus = Aktionsmodus::Keine;
    e.Sichern();
}

void mnuSymbolGroesser_Click(Editor &e) { SymbolGroesseAendern(e, 0.3f); }
void mnuSymbolKleiner_Click(Editor &e) { SymbolGroesseAendern(e, -0.3f); }

void mnuSymbolVergroessern_Click(Editor &e)
{
    SymbolGroesseAendern(e, 0.3f);
    // AktuellePerson counts from 1, so the list position is one less; when it names no record,
    // only the reduce flag is set.
    const int pos = e.AktuellePerson - 1;
    if (imBereich(pos, e.doc.cboPersonen)) {
        const QString &p = e.doc.cboPersonen[pos];
        // Enlarge stays enabled only while the new size is below the maximum: 1.5 grown to 1.8
        // disables it. Reduce is enabled unconditionally.
        e.mnuSymbolVergroessernAktiv = groesse(p) < bereich(p).groesste;
    }
    e.mnuSymbolVerkleinernAktiv = true;
    e.host().befehleAktualisieren();
}

void mnuSymbolVerkleinern_Click(Editor &e)
{
    SymbolGroesseAendern(e, -0.3f);
    const int pos = e.AktuellePerson - 1;
    if (imBereich(pos, e.doc.cboPersonen)) {
        const QString &p = e.doc.cboPersonen[pos];
        e.mnuSymbolVerkleinernAktiv = groesse(p) > bereich(p).kleinste;
    }
    e.mnuSymbolVergroessernAktiv = true;
    e.host().befehleAktualisieren();
}

void GroessenMenueAktualisieren(Editor &e)
{
    const int pos = e.AktuellePerson - 1;
    if (!imBereich(pos, e.doc.cboPersonen))
        return;
    const QString &p = e.doc.cboPersonen[pos];
    const Groessenbereich b = bereich(p);
    const float g = groesse(p);
    // Both flags come from one size: a person at 0.9 in range 0.9..1.8 gets enlarge on and reduce
    // off.
    e.mnuSymbolVergroessernAktiv = g < b.groesste;
    e.mnuSymbolVerkleinernAktiv = g > b.kleinste;
    e.host().befehleAktualisieren();
}

bool SymbolGroesseMenueAktiv(const Editor &e)
{
    return !e.lstMovedPers.isEmpty();
}

} // namespace orv
