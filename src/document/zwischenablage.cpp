/*
 * Keeps the editor's own clipboard as copies of record strings in the Editor's ZA_ lists.
 * AuswahlKopieren fills these lists from the lstMoved selection lists. It keeps a partnership line
 * only when both partners are selected and a child line only when its line is copied too, and it
 * drops parent and twin links that would point outside the clipboard; a Cut then deletes the
 * selection. AuswahlEinfuegen renumbers the records, rewrites every reference, shifts them after a
 * Copy, appends them to the document and selects them, and EinfuegeRahmenSetzen frames them. The
 * paste commands save an undo snapshot only after a paste succeeds.
 */
#include "zwischenablage.h"

#include "befehlsdienste.h"
#include "loeschen.h"
#include "zahlen.h"

#include <QSet>
#include <QVector>

namespace orv {

namespace {

// These are the two values of Zwischenablageaktion: Cut makes AuswahlKopieren delete the
// selection, and Copy makes AuswahlEinfuegen shift the pasted records.
const QString kKopieren = QStringLiteral("Kopieren");
const QString kAusschneiden = QStringLiteral("Ausschneiden");

// The paste offset after a Copy, in single precision as the canvas uses it.
constexpr float kVersatz = 0.3f;

// Rounds to two decimals before the single-precision text, so a frame edge of 3.14159 is stored as
// 3.14.
QString rahmenWert(double v)
{
    return KurzText(static_cast<float>(Runden(v, 2)));
}

// New numbers for `anzahl` pasted records: free numbers first (skipping any that a record
// carries or that this paste gave already), then counting on above both the highest
// number in use and every number this paste has given. False when 999 is exceeded.
bool neueNummern(const QStringList &liste, QStringList &frei, int anzahl, QStringList &neu)
{
    // Holds the numbers this call has handed out; frei may hold a number twice, and without this
    // set that number could be given to two records.
    QSet<long long> vergeben;
    long long hoechste = HoechsteNummer(liste);
    for (int k = 0; k < anzahl; ++k) {
        long long n = 0;
        // frei is consumed from the front, and an entry rejected here is dropped from it as well;
        // AuswahlEinfuegen passes a copy and writes it back only after both numberings succeeded.
        while (!frei.isEmpty()) {
            const long long v = GanzRunden(Val(frei.takeFirst()));
            if (v >= 1 && v <= 999 && NummerSuchen(liste, v) < 0 && !vergeben.contains(v)) {
                n = v;
                break;
            }
        }
        // No free number fits, so counting goes on. Example: highest number in use 12 and frei
        // holding 5 and 12: the first record takes 5 and hoechste stays 12; the second drops 12 as
        // in use and gets 13.
        if (n == 0) {
            n = hoechste + 1;
            if (n > 999)
                return false;
        }
        // hoechste also rises for numbers taken from frei, so a later counted number lands above
        // every number already given.
        hoechste = qMax(hoechste, n);
        vergeben.insert(n);
        neu.append(Dreistellig(n));
    }
    return true;
}

// Position of the record whose own number (field 0) has the value of `referenz`, -1 for none.
int altePosition(const QVector<double> &alt, const QString &referenz)
{
    // Compares numeric values rather than text; the first equal entry wins, and its index lines up
    // with the new numbers made for the same list.
    const double v = Val(referenz);
    for (int i = 0; i < alt.size(); ++i)
        if (alt[i] == v)
            return i;
    return -1;
}

// Field 0 of each record in list order, so position i matches position i of the numbers
// neueNummern gives for that list.
QVector<double> eigeneNummern(const QStringList &liste)
{
    QVector<double> v;
    for (const QString &s : liste)
        v.append(FeldWert(s, 0));
    return v;
}

// A copied twin that loses its parents or its sibling: fields 0 to 11 followed by "___",
// so fields 12 and 13 are empty and one empty field trails.
QString ohneElternUndZwilling(const QString &person)
{
    Datensatz d(person);
    d.aufLaenge(PersonFeld::ElternLinie);
    return d.text() + QStringLiteral("___");
}

// Adds kVersatz to one field and rounds to one decimal, which also drops the single-precision
// error of 0.3f, so 4.2 becomes 4.5.
void verschieben(Datensatz &d, int feld)
{
    d.setzen(feld, KurzTextD(Runden(d.wert(feld) + double(kVersatz), 1)));
}

} // namespace

// Parts are x^y pairs separated by underscores; each coordinate is shifted and written in single
// precision, and empty parts vanish, so the result has only single separators.
QString PunkteVerschieben(float offset, const QString &punkte)
{
    QStringList ergebnis;
    for (const QString &teil : punkte.split(u'_')) {
        if (teil.isEmpty())
            continue; // an empty part is no point
        const QStringList xy = teil.split(u'^');
        const float x = static_cast<float>(Val(xy.value(0)) + double(offset));
        const float y = static_cast<float>(Val(xy.value(1)) + double(offset));
        ergebnis.append(KurzText(x) + u'^' + KurzText(y));
    }
    return ergebnis.join(u'_');
}

// Replaces the whole previous clipboard. Persons and partnership lines are selected by
// three-character number, text boxes, circle lines and arrows by list position.
void AuswahlKopieren(Editor &e)
{
    const Genogramm &d = e.doc;
    e.ZA_Personen.clear();
    e.ZA_PLines.clear();
    e.ZA_KindLinien.clear();
    e.ZA_Textboxen.clear();
    e.ZA_Kreislinien.clear();
    e.ZA_Pfeile.clear();

    // The selection frame as left_top_width_height; EinfuegeRahmenSetzen falls back on it when
    // circle lines are pasted.
    e.ZwischenablageRahmen = QStringList{rahmenWert(e.shpBox.left()), rahmenWert(e.shpBox.top()),
                                         rahmenWert(e.shpBox.width()), rahmenWert(e.shpBox.height())}
                                 .join(u'_');

    // partnership lines whose two partners are both selected
    for (const QString &s : e.lstMovedPLines) {
        for (const QString &linie : d.cboPartnerschaftsLinien) {
            // Records are matched by their first three characters, their own number.
            if (QStringView(linie).left(3) != s)
                continue;
            const long long a = GanzRunden(FeldWert(linie, PLinieFeld::PartnerA));
            const long long b = GanzRunden(FeldWert(linie, PLinieFeld::PartnerB));
            // treffer reaches 2 only when both partners are among the selected persons; a line to
            // an unselected partner stays out of the clipboard.
            int treffer = 0;
            for (const QString &p : e.lstMovedPers) {
                const double v = Val(p);
                if (v == double(a))
                    ++treffer;
                if (v == double(b))
                    ++treffer;
            }
            if (treffer == 2)
                e.ZA_PLines.append(linie);
        }
    }

    for (const QString &s : e.lstMovedPers)
        for (const QString &p : d.cboPersonen)
            if (QStringView(p).left(3) == s)
                e.ZA_Personen.append(p);

    // child lines of selected persons that hang from a copied line
    for (const QString &s : e.lstMovedPers) {
        // A child line is picked by its first three characters, the selected person's number, and
        // kept only when its PLinie field names a copied line.
        for (const QString &k : d.cboKindlinien) {
            if (QStringView(k).left(3) != s)
                continue;
            const QString linie = Feld(k, KindLinieFeld::PLinie);
            for (const QString &l : std::as_const(e.ZA_PLines))
                if (QStringView(l).left(3) == linie)
                    e.ZA_KindLinien.append(k);
        }
    }

    // a copied person keeps its parents' link only when that line is copied too
    for (QString &p : e.ZA_Personen) {
        // startsWith compares the three-character link with the copied lines; an empty or
        // unmatched link is cleared, so no pasted person points at a line outside the clipboard.
        const QString eltern = Feld(p, PersonFeld::ElternLinie);
        bool vorhanden = false;
        if (!eltern.isEmpty())
            for (const QString &l : std::as_const(e.ZA_PLines))
                if (l.startsWith(eltern))
                    vorhanden = true;
        if (!vorhanden)
            FeldSetzen(p, PersonFeld::ElternLinie, QString());
    }

    // a twin keeps its mark only with its parents' line and its sibling
    for (int i = 0; i < e.ZA_Personen.size(); ++i) {
        const QString p = e.ZA_Personen[i];
        const QString zwilling = Feld(p, PersonFeld::Zwilling);
        if (zwilling.isEmpty())
            continue;
        // The twin field is a two-character kind followed by the sibling's number, read here as
        // the three characters after the kind.
        const QString geschwister = zwilling.mid(2, 3);
        bool vorhanden = false;
        if (!geschwister.isEmpty())
            for (const QString &q : std::as_const(e.ZA_Personen))
                if (q.startsWith(geschwister))
                    vorhanden = true;
        // This runs after the parent links were cleared, so a twin whose parents' line was not
        // copied loses its mark even when its sibling was copied.
        if (!Feld(p, PersonFeld::ElternLinie).isEmpty() && vorhanden)
            continue;
        // The cut record has no parent link, so the twin's child lines are removed too; otherwise
        // a child line would remain for a person without parents.
        e.ZA_Personen[i] = ohneElternUndZwilling(p);
        const QString nr = p.left(3);
        for (int k = e.ZA_KindLinien.size() - 1; k >= 0; --k)
            if (e.ZA_KindLinien[k].left(3) == nr)
                e.ZA_KindLinien.removeAt(k);
    }

    // Positions outside the document's list are skipped without a message.
    auto positionen = [](const QStringList &auswahl, const QStringList &liste, QStringList &ziel) {
        for (const QString &s : auswahl) {
            const long long p = GanzRunden(Val(s));
            if (p >= 0 && p < liste.size())
                ziel.append(liste[int(p)]);
        }
    };
    positionen(e.lstMovedText, d.cboTextboxen, e.ZA_Textboxen);
    positionen(e.lstMovedKreisLinien, d.cboFreehandlines, e.ZA_Kreislinien);
    positionen(e.lstMovedPfeile, d.cboPfeile, e.ZA_Pfeile);

    // Cut deletes only after the records were copied, so the clipboard holds them as they were.
    if (e.Zwischenablageaktion == kAusschneiden)
        mnuLoeschen1_Click(e);

    AuswahlrahmenVerstecken(e);
    e.MarkierungsListBoxenLoeschen();
    e.AktModus = Aktionsmodus::Keine;
    e.Vorschau();
}

bool AuswahlEinfuegen(Editor &e)
{
    Genogramm &d = e.doc;

    // new numbers; nothing changes when they do not suffice
    QStringList freiePers = e.lstGeloeschtePersNr;
    QStringList freieLinien = e.lstGeloeschtePLinien;
    QStringList neuePers, neueLinien;
    // Persons are numbered first; when they fail, the lines are not tried and the message concerns
    // persons.
    if (!neueNummern(d.cboPersonen, freiePers, e.ZA_Personen.size(), neuePers)) {
        NummernGrenzeMelden(e, true);
        return false;
    }
    if (!neueNummern(d.cboPartnerschaftsLinien, freieLinien, e.ZA_PLines.size(), neueLinien)) {
        NummernGrenzeMelden(e, false);
        return false;
    }
    e.lstGeloeschtePersNr = freiePers;
    e.lstGeloeschtePLinien = freieLinien;

    // every reference is rewritten once, from the old numbers to the new ones
    const QVector<double> altePers = eigeneNummern(e.ZA_Personen);
    const QVector<double> alteLinien = eigeneNummern(e.ZA_PLines);
    auto neuePerson = [&](const QString &ref) {
        const int i = altePosition(altePers, ref);
        return i < 0 ? QString() : neuePers[i];
    };
    auto neueLinie = [&](const QString &ref) {
        const int i = altePosition(alteLinien, ref);
        return i < 0 ? QString() : neueLinien[i];
    };
    for (int i = 0; i < e.ZA_Personen.size(); ++i) {
        Datensatz p(e.ZA_Personen[i]);
        p.setzen(PersonFeld::Nummer, neuePers[i]);
        const QString eltern = p.feld(PersonFeld::ElternLinie);
        if (!eltern.isEmpty())
            p.setzen(PersonFeld::ElternLinie, neueLinie(eltern));
        const QString zwilling = p.feld(PersonFeld::Zwilling);
        if (!zwilling.isEmpty()) {
            // mid(2) is the old sibling number; a sibling missing from the clipboard empties the
            // mark, otherwise the kind stays and only the number changes.
            const QString g = neuePerson(zwilling.mid(2));
            p.setzen(PersonFeld::Zwilling, g.isEmpty() ? QString() : zwilling.left(2) + g);
        }
        e.ZA_Personen[i] = p.text();
    }
    for (int i = 0; i < e.ZA_PLines.size(); ++i) {
        Datensatz l(e.ZA_PLines[i]);
        l.setzen(PLinieFeld::Nummer, neueLinien[i]);
        // A partner not found among the clipboard's persons keeps its old number.
        for (int f : {int(PLinieFeld::PartnerA), int(PLinieFeld::PartnerB)}) {
            const QString n = neuePerson(l.feld(f));
            if (!l.feld(f).isEmpty() && !n.isEmpty())
                l.setzen(f, n);
        }
        e.ZA_PLines[i] = l.text();
    }
    // Child lines get the new child and line numbers; an unmatched reference keeps its old value.
    for (QString &k : e.ZA_KindLinien) {
        Datensatz r(k);
        const QString kind = neuePerson(r.feld(KindLinieFeld::Kind));
        if (!r.feld(KindLinieFeld::Kind).isEmpty() && !kind.isEmpty())
            r.setzen(KindLinieFeld::Kind, kind);
        const QString linie = neueLinie(r.feld(KindLinieFeld::PLinie));
        if (!r.feld(KindLinieFeld::PLinie).isEmpty() && !linie.isEmpty())
            r.setzen(KindLinieFeld::PLinie, linie);
        k = r.text();
    }

    e.MarkierungsListBoxenLoeschen();

    // after a Copy the records move 0.3 cm right and down, and stay so in the clipboard
    if (e.Zwischenablageaktion == kKopieren) {
        auto alle = [](QStringList &liste, std::initializer_list<int> felder, int laenge) {
            for (QString &s : liste) {
                Datensatz r(s);
                for (int f : felder)
                    verschieben(r, f);
                if (laenge > 0)
                    r.aufLaenge(laenge);
                s = r.text();
            }
        };
        alle(e.ZA_Personen, {PersonFeld::X, PersonFeld::Y}, 0);
        // The listed field positions are shifted as numbers; text boxes are also brought to
        // TextboxFeld::Anzahl fields.
        alle(e.ZA_PLines, {2, 3, 4, 5, 8, 9, 10, 11}, 0);
        alle(e.ZA_KindLinien, {3, 4, 5, 6}, 0);
        alle(e.ZA_Pfeile, {1, 2, 3, 4}, 0);
        alle(e.ZA_Textboxen, {TextboxFeld::X, TextboxFeld::Y}, TextboxFeld::Anzahl);
        for (QString &k : e.ZA_Kreislinien)
            k = PunkteVerschieben(kVersatz, k);
    }

    // Persons and lines are selected by their new numbers, and the other kinds by the positions
    // they get at the end of their lists.
    for (const QString &p : std::as_const(e.ZA_Personen)) {
        d.cboPersonen.append(p);
        e.lstMovedPers.append(p.left(3));
    }
    for (const QString &l : std::as_const(e.ZA_PLines)) {
        d.cboPartnerschaftsLinien.append(l);
        e.lstMovedPLines.append(l.left(3));
    }
    d.cboKindlinien.append(e.ZA_KindLinien);
    for (const QString &t : std::as_const(e.ZA_Textboxen)) {
        d.cboTextboxen.append(t);
        e.lstMovedText.append(QString::number(d.cboTextboxen.size() - 1));
    }
    for (const QString &k : std::as_const(e.ZA_Kreislinien)) {
        d.cboFreehandlines.append(k);
        e.lstMovedKreisLinien.append(QString::number(d.cboFreehandlines.size() - 1));
    }
    for (const QString &p : std::as_const(e.ZA_Pfeile)) {
        d.cboPfeile.append(p);
        e.lstMovedPfeile.append(QString::number(d.cboPfeile.size() - 1));
    }

    EinfuegeRahmenSetzen(e);
    e.AktModus = Aktionsmodus::AuswahlMarkiert;

    // a single person, text box or circle line is selected on its own
    const int einzelne = int(e.ZA_Personen.size() + e.ZA_Textboxen.size() + e.ZA_Kreislinien.size());
    // Arrows do not count here: a paste of arrows only gives einzelne 0, so the frame is hidden
    // while the mode stays AuswahlMarkiert.
    if (einzelne < 2) {
        if (e.ZA_Personen.size() == 1) {
            e.AktuellePerson = int(d.cboPersonen.size());
            e.AktuellerPersonenString = d.cboPersonen.last();
            e.AktPersonNr = d.cboPersonen.last().left(3);
            e.AktObjekttyp = QStringLiteral("Person");
            e.AktModus = Aktionsmodus::PersonMarkiert;
        }
        if (e.ZA_Textboxen.size() == 1) {
            e.AktuelleTextBox = int(d.cboTextboxen.size()) - 1;
            e.AktuellerTextBoxString = d.cboTextboxen.last();
            e.AktObjekttyp = QStringLiteral("Textbox");
            e.AktModus = Aktionsmodus::TextboxGewaehlt;
        }
        if (e.ZA_Kreislinien.size() == 1) {
            e.AktKreislinienNr = int(d.cboFreehandlines.size());
            e.AktModus = Aktionsmodus::KreislinieMarkiert;
        }
        AuswahlrahmenVerstecken(e);
    }

    e.Vorschau();
    e.mnuLoeschen1Aktiv = true;
    e.host().befehleAktualisieren();
    return true;
}

void EinfuegeRahmenSetzen(Editor &e)
{
    // The minima start at 1000 and the maxima at 0, so the first point sets all four.
    double minX = 1000.0, minY = 1000.0, maxX = 0.0, maxY = 0.0;
    auto breiter = [&](double x, double y) {
        if (x < minX)
            minX = x;
        if (y < minY)
            minY = y;
        if (x > maxX)
            maxX = x;
        if (y > maxY)
            maxY = y;
    };
    // A person takes a square of side Groesse around its centre: x 5, y 4 and size 1 give 4.5 to
    // 5.5 and 3.5 to 4.5, and on its own the frame becomes 4.4, 3.4, 1.2, 1.2.
    for (const QString &p : std::as_const(e.ZA_Personen)) {
        const double x = FeldWert(p, PersonFeld::X), y = FeldWert(p, PersonFeld::Y);
        const double s = FeldWert(p, PersonFeld::Groesse);
        breiter(x - s / 2, y - s / 2);
        breiter(x + s / 2, y + s / 2);
    }
    for (const QString &t : std::as_const(e.ZA_Textboxen)) {
        const double x = FeldWert(t, TextboxFeld::X), y = FeldWert(t, TextboxFeld::Y);
        breiter(x, y);
        breiter(x + FeldWert(t, TextboxFeld::Breite), y + FeldWert(t, TextboxFeld::Hoehe));
    }
    for (const QString &a : std::as_const(e.ZA_Pfeile)) {
        breiter(FeldWert(a, PfeilFeld::X1), FeldWert(a, PfeilFeld::Y1));
        breiter(FeldWert(a, PfeilFeld::X2), FeldWert(a, PfeilFeld::Y2));
    }
    // Only the bar's height of a partnership line counts, and only when it lies below the rest.
    for (const QString &l : std::as_const(e.ZA_PLines)) {
        const double y = FeldWert(l, PLinieFeld::BalkenY);
        if (y > maxY)
            maxY = y;
    }
    // Circle-line points are not measured; with any circle line the frame saved at copy time is
    // used, unshifted even after a Copy.
    if (e.ZA_Kreislinien.isEmpty()) {
        e.shpBox = QRectF(minX - 0.1, minY - 0.1, maxX - minX + 0.2, maxY - minY + 0.2);
    } else {
        const QString &r = e.ZwischenablageRahmen;
        e.shpBox = QRectF(FeldWert(r, 0), FeldWert(r, 1), FeldWert(r, 2), FeldWert(r, 3));
    }
}

// Cut and Copy differ only in the action stored before the clipboard is filled.
void mnuAusschneiden_Click(Editor &e)
{
    e.host().personenleisteVerstecken();
    e.Zwischenablageaktion = kAusschneiden;
    AuswahlKopieren(e);
}

void mnuKopieren_Click(Editor &e)
{
    e.host().personenleisteVerstecken();
    e.Zwischenablageaktion = kKopieren;
    AuswahlKopieren(e);
}

void mnuEinfuegen_Click(Editor &e)
{
    e.host().personenleisteVerstecken();
    // Sichern runs only after a successful paste, so a refused paste takes no undo snapshot.
    if (AuswahlEinfuegen(e))
        e.Sichern();
}

void mnuEinfuegen7_Click(Editor &e)
{
    // Same as mnuEinfuegen_Click, but without hiding the person bar.
    if (AuswahlEinfuegen(e))
        e.Sichern();
}

void mnuEinfuegen8_Click(Editor &e)
{
    if (AuswahlEinfuegen(e))
        e.Sichern();
}

bool AusschneidenKopierenMoeglich(const Editor &e)
{
    // Partnership lines are not counted; they are copied only along with both partners.
    return !e.lstMovedPers.isEmpty() || !e.lstMovedText.isEmpty() || !e.lstMovedKreisLinien.isEmpty()
        || !e.lstMovedPfeile.isEmpty();
}

bool EinfuegenMoeglich(const Editor &e)
{
    // Child and partnership lines alone do not enable Paste.
    return !e.ZA_Personen.isEmpty() || !e.ZA_Textboxen.isEmpty() || !e.ZA_Kreislinien.isEmpty()
        || !e.ZA_Pfeile.isEmpty();
}

} // namespace orv
