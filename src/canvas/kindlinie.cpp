// Linking the selected person as a child: a rubber line from the top of its symbol to
// the pointer, the partnership bar under the pointer highlighted, and the press on the
// bar that writes the parents' line into the person and hangs it from the bar.
#include "leinwand.h"

#include "document/befehlsdienste.h"
#include "leinwandhilfe.h"

#include <algorithm>

namespace orv {

using A = Aktionsmodus;

void Leinwand::mnuKindVon_Click()
{
    Editor::Benutzeraktion aktion(e);
    LinienStartSetzen();
    e.AktModus = A::KindVonZiehen;
    fertig();
}

void Leinwand::kindVonMove(float X, float Y)
{
    e.Line2.linie = QLineF(e.LinienStartX, e.LinienStartY - e.Symbolgroesse / 2, X, Y);
    e.Line2.sichtbar = true;
    PartnerschaftslinieTrefferPruefen(X, Y);
}

void Leinwand::kindVonPress()
{
    QStringList &personen = e.doc.cboPersonen;
    const QStringList &plinien = e.doc.cboPartnerschaftsLinien;
    const int pos = e.AktuellePerson - 1;
    if (PartnerschaftslinieGefunden && e.AktPLinienIndex >= 0 && e.AktPLinienIndex < plinien.size()
        && pos >= 0 && pos < personen.size()) {
        const QString &linie = plinien[e.AktPLinienIndex];
        const QString n = linie.left(3);
        Datensatz person(personen[pos]);
        person.aufLaenge(PersonFeld::Anzahl);
        person.setzen(PersonFeld::ElternLinie, n);
        personen[pos] = person.text();

        const Datensatz l(linie);
        const float a = l.wert(PLinieFeld::BalkenX1), b = l.wert(PLinieFeld::BalkenX2);
        const float lo = std::min(a, b), hi = std::max(a, b);
        float cx = person.wert(PersonFeld::X);
        float h = cx < lo ? lo : cx > hi ? hi : cx;
        cx = lw::r(cx, 1);
        h = lw::r(h, 1);
        const float by = l.wert(PLinieFeld::BalkenY);
        const float cy = person.wert(PersonFeld::Y);
        e.doc.cboKindlinien.append(QStringList{person.feld(PersonFeld::Nummer), QStringLiteral("0"), n,
                                               lw::plain(cx), lw::plain(h), lw::plain(cy),
                                               lw::plain(by)}
                                       .join(u'_'));
    }
    PartnerschaftslinieGefunden = false;
    Line1Verstecken(e);
    e.Line2.linie = QLineF(-1000.0, -1000.0, -1000.0, -1000.0);
    e.MarkerEntfernen();
    e.Sichern();
    e.AktModus = A::Keine;
}

} // namespace orv
