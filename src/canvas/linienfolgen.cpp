// After a person has moved, every line drawn to it ends at its new centre again and the
// children of its partnership lines stay under their parents' bar.
#include "leinwand.h"

#include "leinwandhilfe.h"

#include <algorithm>
#include <cmath>

namespace orv {

namespace {

// After the person numbered e.AktPersonNr has moved to NeuerMittelpunkt, rewrites each record that
// refers to it. The steps run in order: relationship-line ends take the new centre rounded to two
// decimals. Partnership lines where the person is a partner take grid-snapped bar ends, and
// KindlinienAnpassen then re-hangs that line's children. Next, the person's own child lines hang
// under their parents' bar, and a twin pair is hung at the midpoint between them. Records are
// rebuilt as '_'-joined fields, most of them with all spaces removed, and the marker is removed at
// the end.
QString ohneLeerzeichen(QString t)
{
    t.remove(u' ');
    return t;
}

// Field 13 of a person: the twin's number is the three characters from the third on.
QString zwillingNr(const QString &feld13)
{
    // For example, "T:017" gives "017". A field shorter than five characters gives fewer
    // characters.
    return feld13.mid(2, 3);
}

int ersteMitNummer(const QStringList &liste, const QString &nr)
{
    // A record matches when its first three characters equal nr. Returns -1 when none matches.
    for (int i = 0; i < liste.size(); ++i)
        if (QStringView(liste[i]).left(3) == nr)
            return i;
    return -1;
}

int letzteMitAnfang(const QStringList &liste, const QString &nr)
{
    // Unlike ersteMitNummer, this searches from the end and accepts nr as a prefix of any length.
    for (int i = int(liste.size()) - 1; i >= 0; --i)
        if (liste[i].startsWith(nr))
            return i;
    return -1;
}

} // namespace

void Leinwand::LinienNachPersonAnpassen()
{
    const float nx = NeuerMittelpunktX, ny = NeuerMittelpunktY;
    const float R = raster();
    const QString &nr = e.AktPersonNr;

    // 1. relationship lines: the end at this person
    for (QString &satz : e.doc.cboBeziehungsLinien) {
        Datensatz d(satz);
        d.aufLaenge(BezLinieFeld::Anzahl);
        // A person at both ends updates only end A. Example: nx 3.456 is written as "3.46".
        if (d.feld(BezLinieFeld::PersonA) == nr) {
            d.setzen(BezLinieFeld::XA, lw::compactD(Runden(nx, 2)));
            d.setzen(BezLinieFeld::YA, lw::compactD(Runden(ny, 2)));
        } else if (d.feld(BezLinieFeld::PersonB) == nr) {
            d.setzen(BezLinieFeld::XB, lw::compactD(Runden(nx, 2)));
            d.setzen(BezLinieFeld::YB, lw::compactD(Runden(ny, 2)));
        } else {
            continue;
        }
        // Spaces are removed from the whole record, so padded number forms leave none behind.
        satz = ohneLeerzeichen(d.text());
    }

    // 2. partnership lines of which the person is a partner
    QStringList &plinien = e.doc.cboPartnerschaftsLinien;
    for (int i = 0; i < plinien.size(); ++i) {
        Datensatz d(plinien[i]);
        d.aufLaenge(PLinieFeld::Anzahl);
        QString ende1, ende2;
        if (d.feld(PLinieFeld::PartnerA) == nr) {
            // The two partner ends are written differently. End A is snapped, rounded to one
            // decimal and written in plain form, while end B is only snapped and written in
            // compact form.
            const QString gx = lw::plain(lw::fangEinDezimal(nx, R));
            const QString gy = lw::plain(lw::fangEinDezimal(ny, R));
            d.setzen(PLinieFeld::BalkenX1, gx);
            d.setzen(PLinieFeld::XA, gx);
            d.setzen(PLinieFeld::YA, gy);
            ende1 = gx;
            ende2 = d.feld(PLinieFeld::BalkenX2);
        } else if (d.feld(PLinieFeld::PartnerB) == nr) {
            const QString gx = lw::compact(lw::fang(nx, R));
            const QString gy = lw::compact(lw::fang(ny, R));
            d.setzen(PLinieFeld::BalkenX2, gx);
            d.setzen(PLinieFeld::XB, gx);
            d.setzen(PLinieFeld::YB, gy);
            ende1 = d.feld(PLinieFeld::BalkenX1);
            ende2 = gx;
        } else {
            continue;
        }
        QStringList felder = d.felder();
        const QString daten = felder.takeLast();
        // Only the fields before the last have their spaces removed. The last field is appended
        // exactly as read.
        plinien[i] = ohneLeerzeichen(felder.join(u'_') + u'_') + daten;
        // The children of this line are re-hung with the new bar ends and the stored bar height.
        KindlinienAnpassen(d.feld(PLinieFeld::Nummer), ende1, ende2, d.feld(PLinieFeld::BalkenY));
    }

    // 3. the person's own child line hangs under its parents' bar
    double lo = 0, hi = 0;
    // Set only when the person has a child line whose partnership line is found. lo and hi are
    // that bar's ends.
    bool balkenBekannt = false;
    QStringList &kinder = e.doc.cboKindlinien;
    for (QString &kind : kinder) {
        Datensatz k(kind);
        if (k.feld(KindLinieFeld::Kind) != nr)
            continue;
        for (const QString &pl : std::as_const(plinien)) {
            const Datensatz p(pl);
            if (p.feld(PLinieFeld::Nummer) != k.feld(KindLinieFeld::PLinie))
                continue;
            const double a = p.wert(PLinieFeld::BalkenX1), b = p.wert(PLinieFeld::BalkenX2);
            lo = std::min(a, b);
            hi = std::max(a, b);
            balkenBekannt = true;
            // The hang point is the new centre clamped to the bar. Example: bar 2 to 6 with nx 7.3
            // gives 6, and nx 4.123 gives 4.12.
            const double haenge = nx > hi ? Runden(hi, 2) : nx < lo ? Runden(lo, 2) : Runden(nx, 2);
            kind = ohneLeerzeichen(QStringList{k.feld(0), k.feld(1), k.feld(2),
                                               lw::compactD(Runden(nx, 2)), lw::compactD(haenge),
                                               lw::compactD(Runden(ny, 2)),
                                               p.feld(PLinieFeld::BalkenY)}
                                       .join(u'_'));
            // k is re-read from the rewritten text for the remaining partnership lines.
            k = Datensatz(kind);
        }
    }

    // 4. twins hang together at the midpoint between them
    const int pers = ersteMitNummer(e.doc.cboPersonen, nr);
    // The twin step runs only when a bar was found above, and uses that bar's ends.
    if (pers >= 0 && balkenBekannt) {
        const QString mark = Feld(e.doc.cboPersonen[pers], PersonFeld::Zwilling);
        if (!mark.trimmed().isEmpty()) {
            const QString twin = zwillingNr(mark);
            const int la = letzteMitAnfang(kinder, nr);
            const int lb = letzteMitAnfang(kinder, twin);
            if (la >= 0 && lb >= 0) {
                const double a = FeldWert(kinder[la], KindLinieFeld::KindX);
                const double b = FeldWert(kinder[lb], KindLinieFeld::KindX);
                // Example: the twins' children at 3 and 5 give a midpoint of 4, which is then
                // clamped to lo..hi.
                double m = std::min(a, b) + std::fabs(a - b) / 2;
                if (m > hi)
                    m = hi;
                if (m < lo)
                    m = lo;
                for (const int pos : {la, lb}) {
                    Datensatz d(kinder[pos]);
                    d.aufLaenge(KindLinieFeld::Anzahl);
                    d.setzen(KindLinieFeld::HaengeX, lw::plain(static_cast<float>(m)));
                    // These two records are written back without the space removal used above.
                    kinder[pos] = d.text();
                }
            }
        }
    }

    e.MarkerEntfernen();
}

void Leinwand::KindlinienAnpassen(const QString &linienNr, const QString &ende1,
                                  const QString &ende2, const QString &balkenY)
{
    // The bar ends may come in either order.
    const double a = Val(ende1), b = Val(ende2);
    const double lo = a < b ? a : b;
    const double hi = a < b ? b : a;
    const QStringList &personen = e.doc.cboPersonen;
    for (QString &kind : e.doc.cboKindlinien) {
        const Datensatz k(kind);
        if (k.feld(KindLinieFeld::PLinie) != linienNr)
            continue;
        // The hang point is the child's own KindX. A twin found among the persons replaces it with
        // the midpoint of the two persons' X; example: X 3 and 4 give 3.5.
        double h = k.wert(KindLinieFeld::KindX);
        const int p = ersteMitNummer(personen, k.feld(KindLinieFeld::Kind));
        if (p >= 0) {
            const QString mark = Feld(personen[p], PersonFeld::Zwilling);
            if (!mark.trimmed().isEmpty()) {
                const int t = ersteMitNummer(personen, zwillingNr(mark));
                if (t >= 0) {
                    const double c = FeldWert(personen[p], PersonFeld::X);
                    const double tx = FeldWert(personen[t], PersonFeld::X);
                    h = std::min(c, tx) + std::fabs(c - tx) / 2;
                }
            }
        }
        QString haenge;
        // Above the bar, hi is used, rounded to two decimals. Inside the bar, h is kept in plain
        // form. Below the bar, lo is used, rounded.
        if (h > hi)
            haenge = lw::compactD(Runden(hi, 2));
        else if (h >= lo)
            haenge = lw::plain(static_cast<float>(h));
        else
            haenge = lw::compactD(Runden(lo, 2));
        // Fields 0 to 3 and 5 are kept, field 4 becomes the hang point and field 6 the bar height.
        kind = ohneLeerzeichen(QStringList{k.feld(0), k.feld(1), k.feld(2), k.feld(3), haenge,
                                           k.feld(5), balkenY}
                                   .join(u'_'));
    }
}

} // namespace orv
