/*
 * Builds partnership-line records and adds them to the document. The two-argument
 * PartnerschaftslinieAnlegen checks the positions and skips a pair already joined. Otherwise it
 * draws a new number and appends the record from NeuePartnerschaftslinie. It then empties the
 * selection, takes an undo snapshot and redraws. The one-argument form first finds the twin
 * parents by their three-character numbers.
 */
#include "partnerschaftslinie.h"

#include "befehlsdienste.h"
#include "zahlen.h"

#include <algorithm>

namespace orv {

QString NeuePartnerschaftslinie(const QString &nr, const QString &a, const QString &b,
                                float abstand)
{
    const QString ax = Feld(a, PersonFeld::X), ay = Feld(a, PersonFeld::Y);
    const QString bx = Feld(b, PersonFeld::X), by = Feld(b, PersonFeld::Y);
    // The bar lies abstand below the larger Y: ay 100, by 140 and abstand 30 give 170.
    const float balken = std::max(static_cast<float>(Val(ay)), static_cast<float>(Val(by))) + abstand;
    QString balkenText = StrText(balken);
    QString start = ax;
    // Only when b is not above a are the bar text and start X trimmed; otherwise they keep the
    // form that StrText and the record give them.
    if (!(Val(by) < Val(ay))) {
        balkenText = balkenText.trimmed();
        start = start.trimmed();
    }
    // Fourteen fields joined by "_": number, empty, start X, bar Y, end X, bar Y, both person
    // numbers, both Ys, both Xs, two empty.
    return QStringList{nr,
                       QString(),
                       start,
                       balkenText,
                       bx,
                       balkenText,
                       Feld(a, PersonFeld::Nummer),
                       Feld(b, PersonFeld::Nummer),
                       ay,
                       by,
                       ax,
                       bx,
                       QString(),
                       QString()}
        .join(u'_');
}

void PartnerschaftslinieAnlegen(Editor &e, int a, int b)
{
    if (e.AktModus != Aktionsmodus::ZwillingsElternGewaehlt)
        e.AktModus = Aktionsmodus::Keine;
    const QStringList &personen = e.doc.cboPersonen;
    // Two out-of-range positions both become -1, compare equal and return without a redraw.
    if (a < 0 || a >= personen.size())
        a = -1;
    if (b < 0 || b >= personen.size())
        b = -1;
    if (a == b)
        return;
    e.MarkerEntfernen();
    if (a < 0 || b < 0 || personen[a].trimmed().isEmpty() || personen[b].trimmed().isEmpty()) {
        e.AktModus = Aktionsmodus::Keine;
        e.Vorschau();
        return;
    }
    const QString &pa = personen[a];
    const QString &pb = personen[b];
    const QString na = Feld(pa, PersonFeld::Nummer), nb = Feld(pb, PersonFeld::Nummer);

    // Pairs are matched by person number in both orders.
    bool vorhanden = false;
    for (const QString &l : std::as_const(e.doc.cboPartnerschaftsLinien)) {
        const QString la = Feld(l, PLinieFeld::PartnerA), lb = Feld(l, PLinieFeld::PartnerB);
        if ((la == na && lb == nb) || (la == nb && lb == na))
            vorhanden = true;
    }
    if (!vorhanden) {
        const QString nr = e.NeuePLinienNr();
        // The markers are already removed here, yet no snapshot or redraw follows.
        if (nr.isEmpty()) {
            NummernGrenzeMelden(e, false);
            e.AktModus = Aktionsmodus::Keine;
            return;
        }
        e.doc.cboPartnerschaftsLinien.append(NeuePartnerschaftslinie(nr, pa, pb, e.PartnerLinienAbstand));
    }
    e.MarkierungsListBoxenLoeschen();
    e.Sichern();
    e.Vorschau();
}

void PartnerschaftslinieAnlegen(Editor &e)
{
    // every person with the number counts; the last match wins
    int a = -1, b = -1;
    const QStringList &personen = e.doc.cboPersonen;
    for (int i = 0; i < personen.size(); ++i) {
        if (QStringView(personen[i]).left(3) == e.ZwillingElternteil1)
            a = i;
        if (QStringView(personen[i]).left(3) == e.ZwillingElternteil2)
            b = i;
    }
    PartnerschaftslinieAnlegen(e, a, b);
}

} // namespace orv
