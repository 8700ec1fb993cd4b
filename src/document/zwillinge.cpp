/*
 * Builds twins in the genogram's record lists in two ways. Inserting new twins: with exactly two
 * persons marked as parents, a partnership line is made between them, and two new person records
 * and their child lines are hung from its midpoint, joined by a relationship line when the kind is
 * "1E". Marking existing siblings: ZwillingeMenuePruefen offers the twins command when two marked
 * persons are children of the same partnership line and neither is a twin yet, keeping the pair in
 * Geschwisterpaar as "a_b_line"; the menu handlers read it back and ZwillingeVerbinden writes the
 * twin marks and moves both child lines to one hang point.
 */
#include "zwillinge.h"

#include "befehlsdienste.h"
#include "partnerschaftslinie.h"
#include "zahlen.h"

#include <algorithm>
#include <cmath>

namespace orv {

namespace {

struct Zwillingstyp {
    QString artA;
    QString artB;
    QString zeichen;
};

// Kinds 1 to 3 get the mark "2E", 4 to 6 the mark "1E"; 1 and 4 give A "2" and B "1", 2 and 5 both
// "2", 3 and 6 both "1". Any other value gives an empty mark, which ZwillingeAnlegen takes as no
// twin kind chosen.
Zwillingstyp zwillingstyp(int art)
{
    const QString m = QStringLiteral("1"), w = QStringLiteral("2");
    const QString zeichen = art >= 4 && art <= 6 ? QStringLiteral("1E") : QStringLiteral("2E");
    // persons A and B: A stands right and is numbered first
    switch (art) {
    case 1:
    case 4:
        return {w, m, zeichen};
    case 2:
    case 5:
        return {w, w, zeichen};
    case 3:
    case 6:
        return {m, m, zeichen};
    default:
        return {}; // no twin type chosen
    }
}

void zwillingsMenueVerbergen(Editor &e)
{
    e.mnuMakeTwinsSichtbar = false;
    e.host().befehleAktualisieren();
}

} // namespace

void mnuZwillinge_Click(Editor &e, Zwillingsart art)
{
    // The kind is kept in the editor, where ZwillingeAnlegen reads it back through zwillingstyp.
    e.NeueZwillingsart = int(art);
    ZwillingeEinfuegen(e);
}

void ZwillingeEinfuegen(Editor &e)
{
    if (e.lstMovedPers.size() != 2) {
        if (e.lstMovedPers.size() > 2)
            HinweisMelden(e, QStringLiteral("Zu viele Personen markiert!"),
                          QStringLiteral("To many people marked!"));
        else
            HinweisMelden(e,
                          QStringLiteral("Bitte markieren Sie zunächst die Eltern, indem Sie "
                                         "einen Auswahlrahmen umd diese ziehen!"),
                          QStringLiteral("Please first mark the parents by dragging a selection "
                                         "frame around them!"));
        AuswahlrahmenVerstecken(e);
        e.MarkierungsListBoxenLoeschen();
        e.AktModus = Aktionsmodus::Keine;
        e.Vorschau();
        return;
    }
    // Mode and parent numbers are set before the partnership line is made, because
    // ZwillingeAnlegen finds that line again by these two numbers.
    e.AktModus = Aktionsmodus::ZwillingsElternGewaehlt;
    e.ZwillingElternteil1 = e.lstMovedPers[0];
    e.ZwillingElternteil2 = e.lstMovedPers[1];
    PartnerschaftslinieAnlegen(e);
    ZwillingeAnlegen(e);
    // parents that could not be joined leave no twin mode behind
    if (e.AktModus == Aktionsmodus::ZwillingsElternGewaehlt)
        e.AktModus = Aktionsmodus::Keine;
}

void ZwillingeAnlegen(Editor &e)
{
    Genogramm &d = e.doc;
    int index = -1;
    // The first partnership line joining the two parents, in either order, is used; without one
    // nothing is inserted.
    for (int i = 0; i < d.cboPartnerschaftsLinien.size() && index < 0; ++i) {
        const QString &l = d.cboPartnerschaftsLinien[i];
        const QString a = Feld(l, PLinieFeld::PartnerA), b = Feld(l, PLinieFeld::PartnerB);
        if ((a == e.ZwillingElternteil1 && b == e.ZwillingElternteil2)
            || (a == e.ZwillingElternteil2 && b == e.ZwillingElternteil1))
            index = i;
    }
    if (index < 0)
        return;

    const QString linie = d.cboPartnerschaftsLinien[index];
    const float x1 = static_cast<float>(FeldWert(linie, PLinieFeld::BalkenX1));
    const float x2 = static_cast<float>(FeldWert(linie, PLinieFeld::BalkenX2));
    const float balkenY = static_cast<float>(FeldWert(linie, PLinieFeld::BalkenY));
    const float m = (x1 + x2) / 2.0f;
    const QString n = Feld(linie, PLinieFeld::Nummer);
    const Zwillingstyp typ = zwillingstyp(e.NeueZwillingsart);
    if (typ.zeichen.isEmpty()) {
        e.AktModus = Aktionsmodus::Keine;
        return;
    }
    const QString yText = Feld(linie, PLinieFeld::BalkenY2);

    // both numbers before anything is appended; nothing changes when none is left
    QStringList frei = e.lstGeloeschtePersNr;
    const QString nrA = NeueNummer(d.cboPersonen, frei);
    QString nrB;
    if (!nrA.isEmpty())
        nrB = NeueNummer(QStringList(d.cboPersonen) << nrA, frei);
    if (nrA.isEmpty() || nrB.isEmpty()) {
        NummernGrenzeMelden(e, true);
        e.AktModus = Aktionsmodus::Keine;
        return;
    }
    e.lstGeloeschtePersNr = frei;
    e.AktPLinienIndex = index;
    e.Marker_X = -1000.0f;

    const float g = e.GrosseSymbolStandardgroesse;
    const float xm = RasterFang(m, e.Rastergroesse);
    // Example: size g 1, grid 0.5, bar y 3.2 and midpoint m 5.1 give y 3.0 + 1.5 = 4.5, xm 5.0, A
    // at 6.0 and B at 4.0, so A stands right of B.
    const float y = static_cast<float>(double(RasterFang(balkenY, e.Rastergroesse)) + 1.5 * double(g));
    const float xA = xm + g;
    const float xB = xm - g;
    const QString yT = KurzText(y);

    // The twin field is the mark followed by the other twin's number, the same form
    // ZwillingeVerbinden writes, and the record carries the partnership line's number.
    auto person = [&](const QString &nr, const QString &art, float x, const QString &geschwister) {
        return QStringList{nr, art, KurzText(x), yT, KurzText(e.Symbolgroesse), "0", "0", "0", "0",
                           QString(), QString(), QString(), n, typ.zeichen + geschwister}
            .join(u'_');
    };
    // Both child lines carry m and the line's BalkenY2 text, so the two twins hang from one point
    // of the bar.
    auto kindlinie = [&](const QString &nr, float x) {
        return QStringList{nr, "0", n, KurzText(x), KurzText(m), yT, yText}.join(u'_');
    };
    d.cboPersonen.append(person(nrA, typ.artA, xA, nrB));
    d.cboKindlinien.append(kindlinie(nrA, xA));
    d.cboPersonen.append(person(nrB, typ.artB, xB, nrA));
    d.cboKindlinien.append(kindlinie(nrB, xB));
    // Only the "1E" kind gets a relationship line drawn between the two new persons.
    if (typ.zeichen == QLatin1String("1E"))
        d.cboBeziehungsLinien.append(
            QStringList{QString(), "0", KurzText(xA), yT, KurzText(xB), yT, nrA, nrB}.join(u'_'));

    AuswahlrahmenVerstecken(e);
    e.AktModus = Aktionsmodus::Keine;
    e.Vorschau();
    e.Sichern();
}

void ZwillingeMenuePruefen(Editor &e)
{
    // Hidden first, so every early return below leaves the command hidden.
    zwillingsMenueVerbergen(e);
    if (e.lstMovedPers.size() != 2)
        return;
    const QString a = e.lstMovedPers[0];
    const QString b = e.lstMovedPers[1];
    if (a == b)
        return;
    for (const QString &p : std::as_const(e.doc.cboPersonen)) {
        const QString nr = Feld(p, PersonFeld::Nummer);
        // A person that already has a twin field is not offered again.
        if ((nr == a || nr == b) && !Feld(p, PersonFeld::Zwilling).isEmpty())
            return;
    }
    QString pa, pb;
    for (const QString &k : std::as_const(e.doc.cboKindlinien)) {
        const QString kind = Feld(k, KindLinieFeld::Kind);
        if (kind == a)
            pa = Feld(k, KindLinieFeld::PLinie);
        if (kind == b)
            pb = Feld(k, KindLinieFeld::PLinie);
    }
    // Both siblings must hang from the same non-empty partnership line; where a child has several
    // child lines, the last one counts.
    if (pa == pb && !pa.isEmpty()) {
        e.mnuMakeTwinsSichtbar = true;
        e.Geschwisterpaar = a + u'_' + b + u'_' + pb;
        e.host().befehleAktualisieren();
    }
}

void ZwillingeVerbinden(Editor &e, const QString &a, const QString &b, const QString &p,
                        const QString &art)
{
    Genogramm &d = e.doc;
    // both siblings must exist: a mark never names a missing person
    if (a.isEmpty() || b.isEmpty() || a == b || NummerSuchen(d.cboPersonen, a) < 0
        || NummerSuchen(d.cboPersonen, b) < 0)
        return;

    float xA = 0.0f, xB = 0.0f;
    for (QString &s : d.cboPersonen) {
        const QString nr = Feld(s, PersonFeld::Nummer);
        if (nr != a && nr != b)
            continue;
        Datensatz r(s);
        // Short records are padded to the full field count before the twin field is set.
        r.aufLaenge(PersonFeld::Anzahl);
        r.setzen(PersonFeld::Zwilling, art + (nr == a ? b : a));
        s = r.text();
        (nr == a ? xA : xB) = static_cast<float>(r.wert(PersonFeld::X));
    }
    // Starts at the midpoint between the siblings, then clamps it into the bar of the matching
    // partnership line. Example: siblings at 2 and 8 give 5; a bar from 6 to 10 moves it to 6.
    float m = std::min(xA, xB) + std::fabs(xA - xB) / 2.0f;
    for (const QString &l : std::as_const(d.cboPartnerschaftsLinien)) {
        if (Feld(l, PLinieFeld::Nummer) != p)
            continue;
        const float s1 = static_cast<float>(FeldWert(l, PLinieFeld::BalkenX1));
        const float s2 = static_cast<float>(FeldWert(l, PLinieFeld::BalkenX2));
        const float lo = std::min(s1, s2), hi = std::max(s1, s2);
        if (m < lo)
            m = lo;
        if (m > hi)
            m = hi;
    }
    for (QString &k : d.cboKindlinien) {
        const QString kind = Feld(k, KindLinieFeld::Kind);
        if (kind != a && kind != b)
            continue;
        Datensatz r(k);
        r.aufLaenge(KindLinieFeld::Anzahl);
        // Written in the Str form (" 6"), while insertion writes the short form; readers take
        // both.
        r.setzen(KindLinieFeld::HaengeX, StrText(m));
        k = r.text();
    }

    zwillingsMenueVerbergen(e);
    AuswahlrahmenVerstecken(e);
    e.MarkierungsListBoxenLoeschen();
    e.AktModus = Aktionsmodus::Keine;
    e.Sichern();
    e.host().standardMauszeiger();
    e.Vorschau();
}

namespace {
void geschwisterVerbinden(Editor &e, const QString &art)
{
    // value() gives "" for a part that is missing, and an empty sibling number makes
    // ZwillingeVerbinden return without a change.
    const QStringList teile = e.Geschwisterpaar.split(u'_');
    ZwillingeVerbinden(e, teile.value(0), teile.value(1), teile.value(2), art);
}
} // namespace

void mnuTwinsEineiig_Click(Editor &e) { geschwisterVerbinden(e, QStringLiteral("1E")); }
void mnuTwinszweiiig_Click(Editor &e) { geschwisterVerbinden(e, QStringLiteral("2E")); }

} // namespace orv
