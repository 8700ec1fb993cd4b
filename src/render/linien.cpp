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

void beziehungslinienZeichnen(Editor &e, Zeichenflaeche &ziel)
{
    Muster muster = Muster::Keines;
    bool mitZickzack = false;
    Strecken strecken;
    for (const QString &satz : std::as_const(e.doc.cboBeziehungsLinien)) {
        const Felder d(satz);
        if (d.anzahl() < 6)
            continue;
        const Pt a{float(d.wert(2)), float(d.wert(3))};
        const Pt b{float(d.wert(4)), float(d.wert(5))};
        const QStringView art = d.feld(1);
        // An unknown kind keeps the pattern of the line before it.
        if (art.size() == 1 && art[0] >= u'0' && art[0] <= u'7') {
            static const Muster tabelle[8] = {Muster::Einfach, Muster::Doppelt, Muster::Dreifach,
                                              Muster::Gestrichelt, Muster::Abgebrochen,
                                              Muster::Keines, Muster::Doppelt, Muster::Dreifach};
            const int k = art[0].unicode() - u'0';
            muster = tabelle[k];
            mitZickzack = k >= 5;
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
}


void partnerschaftslinieZeichnen(Zeichenflaeche &ziel, const Felder &d, double skala,
                                 Strecken &strecken)
{
    auto &z = ziel.z();
    const float f2 = float(d.wert(2));
    const float f4 = float(d.wert(4));
    const float xL = f4 > f2 ? f2 : f4;
    const float xR = f4 > f2 ? f4 : f2;
    const float y0 = float(d.wert(3));
    const float y5 = float(d.wert(5));
    const float ya = float(d.wert(8));
    const float yb = float(d.wert(9));
    const float xa = float(d.wert(10));
    const float xb = float(d.wert(11));

    Strecken &linien = strecken;
    linien.clear();
    if (d.feld(12) != QLatin1String("1") || !imMusterbereich({xL, xR, y0, ya, yb})) {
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
    const QStringView daten = d.feld(13);
    const double m = (d.wert(2) + d.wert(4)) / 2;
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
    const QStringView status = d.feld(1);
    if (status == QLatin1String("0")) {
        const QString text = Teil(daten, u'#', 0).toString();
        drucken(text, m - ziel.TextWidth(text) / 2, y0 - 0.3);
    } else if (status == QLatin1String("2")) {
        const QString text = Teil(daten, u'#', 2).toString();
        const double x = m - ziel.TextWidth(text) / 2 + 0.2;
        drucken(text, x, y0 - 0.3);
        z.FontSize = 8 * skala;
        z.FontBold = false;
        drucken(QStringLiteral("o"), x - 0.3, y0 - 0.36);
        drucken(QStringLiteral("o"), x - 0.38, y0 - 0.36);
    } else if (status == QLatin1String("1")) {
        const QString text = Teil(daten, u'#', 1).toString();
        const double x = m - ziel.TextWidth(text) / 2 + 0.2;
        drucken(text, x, y0 - 0.3);
        ziel.Line(x - 0.1, y0 - 0.2, x - 0.3, y0 + 0.2);
    } else if (status == QLatin1String("3")) {
        const QString text = Teil(daten, u'#', 3).toString();
        const double x = m - ziel.TextWidth(text) / 2 + 0.3;
        drucken(text, x, y0 - 0.3);
        ziel.Line(x - 0.1, y0 - 0.2, x - 0.3, y0 + 0.2);
        ziel.Line(x - 0.2, y0 - 0.2, x - 0.4, y0 + 0.2);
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

void kindlinieZeichnen(Zeichenflaeche &ziel, const Felder &d, float groesse, double skala,
                       Strecken &strecken)
{
    auto &z = ziel.z();
    const long long k = GanzRunden(d.wert(1));
    const float xc = float(d.wert(3));
    const float xh = float(d.wert(4));
    const float yh = float(d.wert(6));
    const float yc = float(d.wert(5)) - groesse / 2;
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

void LinienZeichnen(Editor &e, Zeichenflaeche &ziel, double skala)
{
    auto &z = ziel.z();
    const bool druck = e.DruckAktiv;
    z.DrawWidth = druck ? 6 : e.Strichstaerke;
    z.DrawStyle = 0;
    beziehungslinienZeichnen(e, ziel);

    z.DrawStyle = 0;
    z.ForeColor = Schwarz;
    z.FontUnderline = false;
    const auto &plinien = e.doc.cboPartnerschaftsLinien;
    Strecken strecken;
    for (const QString &satz : plinien) {
        const Felder d(satz);
        if (d.anzahl() < PLinieFeld::Anzahl)
            continue;
        partnerschaftslinieZeichnen(ziel, d, skala, strecken);
    }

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
    const Groessen groessen = groessenNachNummer(e.doc.cboPersonen);
    // A child whose person is missing takes the size of the child line before it.
    float groesse = 0;
    auto kindGroesse = [&](const Felder &d) {
        const auto it = groessen.find(d.feld(0));
        if (it != groessen.end())
            groesse = it->second;
        return groesse;
    };
    for (const QString &satz : kinder) {
        const Felder d(satz);
        if (d.anzahl() < KindLinieFeld::Anzahl)
            continue;
        kindlinieZeichnen(ziel, d, kindGroesse(d), skala, strecken);
    }

    if (druck)
        return;
    if (e.AktModus == Aktionsmodus::KindlinieMarkiert && e.AktKindlinienIndex >= 0
        && e.AktKindlinienIndex < kinder.size()) {
        const Felder d(kinder.at(e.AktKindlinienIndex));
        if (d.anzahl() >= KindLinieFeld::Anzahl) {
            const float g = kindGroesse(d);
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
