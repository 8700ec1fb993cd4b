// Relationship lines, partnership lines with their dates and marks, child lines, the
// highlight of a selected line and the rubber line of a relationship line being drawn.
#include "render/rendersteps.h"

#include "document/zahlen.h"
#include "render/felder.h"

#include <cmath>
#include <initializer_list>
#include <unordered_map>

namespace orv {

namespace {

constexpr Farbe Schwarz = RGB(0, 0, 0);
constexpr Farbe Hervorhebung = RGB(255, 0, 0);
constexpr Farbe Zeichenrot = RGB(251, 59, 15);

struct Pt {
    float x = 0;
    float y = 0;
};

// Patterns are drawn piece by piece. Only a damaged record has coordinates beyond this
// (pages are under 30 cm): its line is drawn plain, so a redraw never runs through
// billions of pieces, nor forever where a float step no longer moves the position.
constexpr float kMusterbereich = 10000.0f;

bool imMusterbereich(std::initializer_list<float> werte)
{
    for (float w : werte)
        if (!(std::fabs(w) <= kMusterbereich))
            return false;
    return true;
}

// The pieces of one pattern line, drawn together with one pen.
using Strecken = QVector<QLineF>;

void linie(Strecken &s, Pt a, Pt b)
{
    s.append(QLineF(a.x, a.y, b.x, b.y));
}

enum class Muster { Keines, Einfach, Doppelt, Dreifach, Gestrichelt, Abgebrochen };

// Two lines 0.1 cm to either side of AB. The offset comes from slightly moved ends, so
// a line whose ends coincide still gets one.
void doppelt(Strecken &s, Pt a, Pt b)
{
    const float dy = float(a.y - b.y + 0.001);
    const float dx = float(b.x - a.x + 0.001);
    const float l = std::sqrt(dx * dx + dy * dy);
    const float ox = float(dy * 0.1 / l);
    const float oy = float(dx * 0.1 / l);
    linie(s, {a.x - ox, a.y - oy}, {b.x - ox, b.y - oy});
    linie(s, {a.x + ox, a.y + oy}, {b.x + ox, b.y + oy});
}

void gestrichelt(Strecken &s, Pt a, Pt b, float laenge)
{
    if (!imMusterbereich({a.x, a.y, b.x, b.y})) {
        linie(s, a, b);
        return;
    }
    const long long m = GanzRunden(laenge / 0.35);
    const long long n = m + 1;
    const float sx = (b.x - a.x) / float(n);
    const float sy = (b.y - a.y) / float(n);
    s.reserve(s.size() + qsizetype(m) + 1);
    for (long long j = 0; j <= m; ++j) {
        const Pt p{a.x + float(j) * sx, a.y + float(j) * sy};
        linie(s, p, {p.x + sx / 2, p.y + sy / 2});
    }
}

// Two pieces with a gap of 0.2 cm around the middle and a bar 0.4 cm long across the
// line at each edge of the gap.
void abgebrochen(Strecken &s, Pt a, Pt b, float laenge)
{
    if (a.y != b.y && laenge > 0) {
        const float h = float((laenge - 0.2) / 2);
        const float ux = (b.x - a.x) / laenge;
        const float uy = (b.y - a.y) / laenge;
        const Pt e1{a.x + h * ux, a.y + h * uy};
        const Pt e2{b.x - h * ux, b.y - h * uy};
        const float px = float((a.y - b.y) * 0.2 / laenge);
        const float py = float((b.x - a.x) * 0.2 / laenge);
        linie(s, a, e1);
        linie(s, e2, b);
        linie(s, {e1.x - px, e1.y - py}, {e1.x + px, e1.y + py});
        linie(s, {e2.x - px, e2.y - py}, {e2.x + px, e2.y + py});
        return;
    }
    const float y = a.y;
    const float h = b.x > a.x ? float((b.x - a.x - 0.2) / 2) : float((b.x - a.x + 0.2) / 2);
    linie(s, a, {a.x + h, y});
    linie(s, {b.x - h, y}, b);
    s.append(QLineF(a.x + h, y - 0.2, a.x + h, y + 0.2));
    s.append(QLineF(b.x - h, y - 0.2, b.x - h, y + 0.2));
}

// Whole teeth of 0.4 cm along the line, their points 0.2 cm to either side, starting at
// A on the left side of the direction A to B.
void zickzack(Strecken &s, Pt a, Pt b, float laenge)
{
    if (!(laenge > 0) || !imMusterbereich({a.x, a.y, b.x, b.y}))
        return;
    const float ux = (b.x - a.x) / laenge;
    const float uy = (b.y - a.y) / laenge;
    const float wx = 0.2f * uy;
    const float wy = -0.2f * ux;
    const double n = laenge / 0.4;
    for (long long k = 1; double(k) <= 2 * n - 1; k += 2) {
        const float s1 = float((k - 1) * 0.2);
        const float s2 = float(k * 0.2);
        const float s3 = float((k + 1) * 0.2);
        const Pt p1{a.x + s1 * ux + wx, a.y + s1 * uy + wy};
        const Pt p2{a.x + s2 * ux - wx, a.y + s2 * uy - wy};
        const Pt p3{a.x + s3 * ux + wx, a.y + s3 * uy + wy};
        linie(s, p1, p2);
        linie(s, p2, p3);
    }
}

// What a relationship line record gives: its ends and its kind (-1 for a kind the table
// does not know, which keeps the pattern of the line before it).
struct BezLinie {
    bool gueltig = false;
    Pt a;
    Pt b;
    int art = -1;

    qint64 textBytes() const { return 0; }
};

BezLinie bezLinieLesen(const QString &satz)
{
    const Felder d(satz);
    BezLinie l;
    if (d.anzahl() < 6)
        return l;
    l.gueltig = true;
    l.a = {float(d.wert(2)), float(d.wert(3))};
    l.b = {float(d.wert(4)), float(d.wert(5))};
    const QStringView art = d.feld(1);
    if (art.size() == 1 && art[0] >= u'0' && art[0] <= u'7')
        l.art = art[0].unicode() - u'0';
    return l;
}

void beziehungslinienZeichnen(Editor &e, Zeichenflaeche &ziel, GeleseneSaetze<BezLinie> &gelesen)
{
    Muster muster = Muster::Keines;
    bool mitZickzack = false;
    Strecken strecken;
    const QStringList &saetze = e.doc.cboBeziehungsLinien;
    for (qsizetype i = 0; i < saetze.size(); ++i) {
        const BezLinie &l = gelesen.satz(i, saetze[i], bezLinieLesen);
        if (!l.gueltig)
            continue;
        const Pt a = l.a;
        const Pt b = l.b;
        // An unknown kind keeps the pattern of the line before it.
        if (l.art >= 0) {
            static const Muster tabelle[8] = {Muster::Einfach, Muster::Doppelt, Muster::Dreifach,
                                              Muster::Gestrichelt, Muster::Abgebrochen,
                                              Muster::Keines, Muster::Doppelt, Muster::Dreifach};
            muster = tabelle[l.art];
            mitZickzack = l.art >= 5;
        }
        const float dx = b.x - a.x;
        const float dy = b.y - a.y;
        const float laenge = std::sqrt(dx * dx + dy * dy);
        strecken.clear();
        switch (muster) {
        case Muster::Keines: break;
        case Muster::Einfach: linie(strecken, a, b); break;
        case Muster::Doppelt: doppelt(strecken, a, b); break;
        case Muster::Dreifach:
            linie(strecken, a, b);
            doppelt(strecken, a, b);
            break;
        case Muster::Gestrichelt: gestrichelt(strecken, a, b, laenge); break;
        case Muster::Abgebrochen: abgebrochen(strecken, a, b, laenge); break;
        }
        ziel.Linien(strecken, muster == Muster::Abgebrochen ? e.Linienfarben[2] : e.Linienfarben[3]);
        if (mitZickzack) {
            strecken.clear();
            zickzack(strecken, a, b, laenge);
            ziel.Linien(strecken, e.Linienfarben[2]);
        }
    }
    gelesen.kuerzen(saetze.size());
}

// What a partnership line record gives: bar, ends, the status with its date and whether
// the partners live apart.
struct PLinie {
    bool gueltig = false;
    float f2 = 0, f4 = 0;  // bar ends x
    float y0 = 0, y5 = 0;  // bar y at either end
    float ya = 0, yb = 0;  // partner centres y
    float xa = 0, xb = 0;  // partner centres x
    double mitte = 0;      // middle of the bar, from the fields as written
    bool distanziert = false;
    int status = -1;       // 0 to 3; -1 for no status that shows
    QString datum;         // the date of the status

    qint64 textBytes() const { return TextBytes(datum); }
};

PLinie pLinieLesen(const QString &satz)
{
    const Felder d(satz);
    PLinie l;
    if (d.anzahl() < PLinieFeld::Anzahl)
        return l;
    l.gueltig = true;
    l.f2 = float(d.wert(2));
    l.f4 = float(d.wert(4));
    l.y0 = float(d.wert(3));
    l.y5 = float(d.wert(5));
    l.ya = float(d.wert(8));
    l.yb = float(d.wert(9));
    l.xa = float(d.wert(10));
    l.xb = float(d.wert(11));
    l.mitte = (d.wert(2) + d.wert(4)) / 2;
    l.distanziert = d.feld(12) == QLatin1String("1");
    const QStringView status = d.feld(1);
    if (status.size() == 1 && status[0] >= u'0' && status[0] <= u'3') {
        l.status = status[0].unicode() - u'0';
        l.datum = Teil(d.feld(13), u'#', l.status).toString();
    }
    return l;
}

void partnerschaftslinieZeichnen(Zeichenflaeche &ziel, const PLinie &d, double skala,
                                 Strecken &strecken)
{
    auto &z = ziel.z();
    const float f2 = d.f2;
    const float f4 = d.f4;
    const float xL = f4 > f2 ? f2 : f4;
    const float xR = f4 > f2 ? f4 : f2;
    const float y0 = d.y0;
    const float y5 = d.y5;
    const float ya = d.ya;
    const float yb = d.yb;
    const float xa = d.xa;
    const float xb = d.xb;

    Strecken &linien = strecken;
    linien.clear();
    if (!d.distanziert || !imMusterbereich({xL, xR, y0, ya, yb})) {
        linien.append(QLineF(xL, y0, xR, y5));
        linien.append(QLineF(xa, y0, xa, ya));
        linien.append(QLineF(xb, y0, xb, yb));
    } else {
        // Distant: dashes 0.2 cm long every 0.35 cm; the bar ends exactly at its right end.
        float s = xL;
        if (!(xR - 0.2 >= s + 0.2))
            linien.append(QLineF(xL, y0, xL + 0.2, y0));
        while (xR - 0.2 >= s + 0.2) {
            linien.append(QLineF(s, y0, s + 0.2, y0));
            s = float(s + 0.35);
        }
        linien.append(QLineF(s, y0, xR, y0));
        for (const auto &[x, y] : {std::pair{xa, ya}, std::pair{xb, yb}}) {
            float t = y0;
            if (y < y0) {
                while (t - 0.2 >= y) {
                    linien.append(QLineF(x, t, x, t - 0.2));
                    t = float(t - 0.35);
                }
            } else {
                while (t + 0.2 <= y) {
                    linien.append(QLineF(x, t, x, t + 0.2));
                    t = float(t + 0.35);
                }
            }
        }
    }
    ziel.Linien(linien);

    // Status dates and marks.
    const double m = d.mitte;
    z.FillStyle = 1;
    z.FontName = QStringLiteral("Arial");
    z.FontItalic = false;
    z.FontUnderline = false;
    z.FontBold = false;
    z.FontSize = 6 * skala;
    auto drucken = [&](const QString &text, double x, double y) {
        z.CurrentX = x;
        z.CurrentY = y;
        if (!text.isEmpty())
            ziel.Print(text);
    };
    const QString &text = d.datum;
    switch (d.status) {
    case 0:
        drucken(text, m - ziel.TextWidth(text) / 2, y0 - 0.3);
        break;
    case 2: {
        const double x = m - ziel.TextWidth(text) / 2 + 0.2;
        drucken(text, x, y0 - 0.3);
        z.FontSize = 8 * skala;
        z.FontBold = false;
        drucken(QStringLiteral("o"), x - 0.3, y0 - 0.36);
        drucken(QStringLiteral("o"), x - 0.38, y0 - 0.36);
        break;
    }
    case 1: {
        const double x = m - ziel.TextWidth(text) / 2 + 0.2;
        drucken(text, x, y0 - 0.3);
        ziel.Line(x - 0.1, y0 - 0.2, x - 0.3, y0 + 0.2);
        break;
    }
    case 3: {
        const double x = m - ziel.TextWidth(text) / 2 + 0.3;
        drucken(text, x, y0 - 0.3);
        ziel.Line(x - 0.1, y0 - 0.2, x - 0.3, y0 + 0.2);
        ziel.Line(x - 0.2, y0 - 0.2, x - 0.4, y0 + 0.2);
        break;
    }
    default:
        break;
    }
}

using Groessen = std::unordered_map<QStringView, float, KurzerTextHash>;

// Person number -> symbol size; the last person with a number wins. The numbers are
// views into the person records.
Groessen groessenNachNummer(const QStringList &personen)
{
    Groessen groessen;
    groessen.reserve(size_t(personen.size()));
    for (const QString &p : personen) {
        const Felder f(p);
        groessen[f.feld(PersonFeld::Nummer)] = float(f.wert(PersonFeld::Groesse));
    }
    return groessen;
}

// What a child line record gives: its kind, the child's centre x and y, where it hangs
// from the bar, and the child's number.
struct KindLinie {
    bool gueltig = false;
    long long art = 0;
    float xc = 0;
    float xh = 0;
    float yh = 0;
    float y = 0;  // the child's centre y
    QString kind; // the child's number

    qint64 textBytes() const { return TextBytes(kind); }
};

KindLinie kindLinieLesen(const QString &satz)
{
    const Felder d(satz);
    KindLinie l;
    if (d.anzahl() < KindLinieFeld::Anzahl)
        return l;
    l.gueltig = true;
    l.art = GanzRunden(d.wert(1));
    l.xc = float(d.wert(3));
    l.xh = float(d.wert(4));
    l.yh = float(d.wert(6));
    l.y = float(d.wert(5));
    l.kind = d.text(0);
    return l;
}

void kindlinieZeichnen(Zeichenflaeche &ziel, const KindLinie &d, float groesse, double skala,
                       Strecken &strecken)
{
    auto &z = ziel.z();
    const long long k = d.art;
    const float xc = d.xc;
    const float xh = d.xh;
    const float yh = d.yh;
    const float yc = d.y - groesse / 2;
    if (k < 1) {
        ziel.Line(xc, yc, xh, yh);
        return;
    }
    // Adopted and foster children: dashes of half a step, about 0.2 cm apart.
    const float dx = xh - xc;
    const float dy = yh - yc;
    const float laenge = std::sqrt(dx * dx + dy * dy);
    const bool imBereich = imMusterbereich({xc, yc, xh, yh});
    if (!imBereich)
        ziel.Line(xc, yc, xh, yh, Schwarz);
    const long long n = imBereich ? GanzRunden(laenge / 0.2) : 0;
    if (n >= 1) {
        const float sx = dx / float(n);
        const float sy = dy / float(n);
        strecken.clear();
        strecken.reserve(qsizetype(n));
        for (long long j = 0; j < n; ++j) {
            const float x = xc + float(j) * sx;
            const float y = yc + float(j) * sy;
            strecken.append(QLineF(x, y, x + sx / 2, y + sy / 2));
        }
        ziel.Linien(strecken, Schwarz);
    }
    z.FontBold = false;
    z.FontSize = 7 * skala;
    z.CurrentX = xc + 0.08;
    z.CurrentY = yc - 0.3;
    if (k == 1)
        ziel.Print(QStringLiteral("A"));
    else if (k == 2)
        ziel.Print(QStringLiteral("P"));
}

} // namespace

// The readings of the line records and the symbol sizes by person number.
struct Linienspeicher {
    GeleseneSaetze<BezLinie> beziehungslinien;
    GeleseneSaetze<PLinie> partnerschaftslinien;
    GeleseneSaetze<KindLinie> kindlinien;
    // The person list the sizes were read from: while this copy shares the document's
    // list, neither the list nor any of its records has changed. Kept for lists whose
    // sizes take no more than the readings of one list may (GeleseneSaetzeBytes).
    QStringList personen;
    Groessen groessen; // views into the records of that copy
};

namespace {

// What one person's size takes in the table: its entry with the hash node and bucket.
constexpr qint64 GroesseBytes = 64;

} // namespace

Satzbilanz BehalteneLinien(const Zeichenzustand &zustand)
{
    Satzbilanz b;
    if (const Linienspeicher *l = zustand.behaltenes.linien.get()) {
        b.saetze = l->beziehungslinien.anzahl() + l->partnerschaftslinien.anzahl()
                   + l->kindlinien.anzahl();
        b.bytes = l->beziehungslinien.bytes() + l->partnerschaftslinien.bytes()
                  + l->kindlinien.bytes() + qint64(l->groessen.size()) * GroesseBytes;
    }
    return b;
}

void LinienZeichnen(Editor &e, Zeichenflaeche &ziel, double skala)
{
    auto &z = ziel.z();
    if (!z.behaltenes.linien)
        z.behaltenes.linien = std::make_shared<Linienspeicher>();
    Linienspeicher &gelesen = *z.behaltenes.linien;
    const bool druck = e.DruckAktiv;
    z.DrawWidth = druck ? 6 : e.Strichstaerke;
    z.DrawStyle = 0;
    beziehungslinienZeichnen(e, ziel, gelesen.beziehungslinien);

    z.DrawStyle = 0;
    z.ForeColor = Schwarz;
    z.FontUnderline = false;
    const auto &plinien = e.doc.cboPartnerschaftsLinien;
    Strecken strecken;
    for (qsizetype i = 0; i < plinien.size(); ++i) {
        const PLinie &d = gelesen.partnerschaftslinien.satz(i, plinien[i], pLinieLesen);
        if (d.gueltig)
            partnerschaftslinieZeichnen(ziel, d, skala, strecken);
    }
    gelesen.partnerschaftslinien.kuerzen(plinien.size());

    // Nothing that marks the selection on the screen goes onto paper: the printed page
    // does not depend on what happens to be selected, and keeps the printing pen.
    if (!druck && e.AktModus == Aktionsmodus::BeziehungslinieMarkiert) {
        z.DrawWidth = 3;
        z.ForeColor = Hervorhebung;
        const auto &bl = e.doc.cboBeziehungsLinien;
        if (e.AktBezLinienIndex >= 0 && e.AktBezLinienIndex < bl.size()) {
            const QString &satz = bl.at(e.AktBezLinienIndex);
            if (!satz.trimmed().isEmpty()) {
                const Felder d(satz);
                ziel.Line(d.wert(2), d.wert(3), d.wert(4), d.wert(5));
            }
        }
        z.DrawWidth = e.Strichstaerke;
        z.ForeColor = Schwarz;
    }

    const auto &kinder = e.doc.cboKindlinien;
    const QStringList &personen = e.doc.cboPersonen;
    Groessen nurJetzt; // the sizes of a list too long to keep them
    if (gelesen.personen.constData() != personen.constData()
        || gelesen.personen.size() != personen.size()) {
        if (qint64(personen.size()) * GroesseBytes <= GeleseneSaetzeBytes) {
            gelesen.personen = personen;
            gelesen.groessen = groessenNachNummer(gelesen.personen);
        } else {
            gelesen.personen = QStringList();
            gelesen.groessen = Groessen();
            nurJetzt = groessenNachNummer(personen);
        }
    }
    const Groessen &groessen = gelesen.personen.isEmpty() ? nurJetzt : gelesen.groessen;
    // A child whose person is missing takes the size of the child line before it.
    float groesse = 0;
    auto kindGroesse = [&](QStringView kind) {
        const auto it = groessen.find(kind);
        if (it != groessen.end())
            groesse = it->second;
        return groesse;
    };
    for (qsizetype i = 0; i < kinder.size(); ++i) {
        const KindLinie &d = gelesen.kindlinien.satz(i, kinder[i], kindLinieLesen);
        if (d.gueltig)
            kindlinieZeichnen(ziel, d, kindGroesse(d.kind), skala, strecken);
    }
    gelesen.kindlinien.kuerzen(kinder.size());

    if (druck)
        return;
    if (e.AktModus == Aktionsmodus::KindlinieMarkiert && e.AktKindlinienIndex >= 0
        && e.AktKindlinienIndex < kinder.size()) {
        const Felder d(kinder.at(e.AktKindlinienIndex));
        if (d.anzahl() >= KindLinieFeld::Anzahl) {
            const float g = kindGroesse(d.feld(0));
            z.DrawWidth = 3;
            ziel.Line(d.wert(3), float(d.wert(5)) - g / 2, d.wert(4), d.wert(6), Hervorhebung);
        }
    }
    if (e.AktModus == Aktionsmodus::PartnerschaftslinieMarkiert && e.AktPLinienIndex >= 0
        && e.AktPLinienIndex < plinien.size()) {
        const Felder d(plinien.at(e.AktPLinienIndex));
        if (d.anzahl() >= 6) {
            z.DrawWidth = 3;
            ziel.Line(d.wert(2), d.wert(3), d.wert(4), d.wert(5), Hervorhebung);
        }
    }
    if (e.AktModus == Aktionsmodus::BeziehungslinieZiehen) {
        z.DrawWidth = 2;
        z.ForeColor = Zeichenrot;
        ziel.Line(e.LinienStartX, e.LinienStartY, e.MausX, e.MausY);
        z.DrawWidth = 1;
    }
}

} // namespace orv
