// Dragging the bar of a selected partnership line up or down to a grid line; the
// release writes the new height into the line and into its child lines.
#include "leinwand.h"

#include "document/befehlsdienste.h"
#include "leinwandhilfe.h"

namespace orv {

using A = Aktionsmodus;

void Leinwand::partnerschaftslinieMove(float Y)
{
    // The bar follows the pointer to the nearest grid line, keeping its ends at PLinieX1 and
    // PLinieX2.
    const float y = lw::fang(Y, raster());
    e.Line1.linie = QLineF(PLinieX1, y, PLinieX2, y);
    PartnerschaftslinieVerschoben = true;
}

void Leinwand::partnerschaftslinieRelease()
{
    // A press without a drag only enables delete and redraws, and keeps the mode.
    if (!PartnerschaftslinieVerschoben) {
        e.mnuLoeschen1Aktiv = true;
        e.Vorschau();
        return;
    }
    QStringList &plinien = e.doc.cboPartnerschaftsLinien;
    if (e.AktPLinienIndex >= 0 && e.AktPLinienIndex < plinien.size()) {
        Datensatz d(plinien[e.AktPLinienIndex]);
        // The record is padded to its field count; both bar heights get the same y.
        d.aufLaenge(PLinieFeld::Anzahl);
        const float x1 = lw::r(e.Line1.linie.x1(), 2);
        const float x2 = lw::r(e.Line1.linie.x2(), 2);
        const float y = lw::r(e.Line1.linie.y1(), 2);
        d.setzen(PLinieFeld::BalkenX1, lw::compact(x1));
        d.setzen(PLinieFeld::BalkenY, lw::compact(y));
        d.setzen(PLinieFeld::BalkenX2, lw::compact(x2));
        d.setzen(PLinieFeld::BalkenY2, lw::compact(y));
        plinien[e.AktPLinienIndex] = d.text();
        const QString nr = d.feld(PLinieFeld::Nummer);
        // Every child line that names this line's number gets the new bar height. A line index out
        // of range writes nothing but still ends the mode and stores an undo step.
        for (QString &kind : e.doc.cboKindlinien) {
            Datensatz k(kind);
            if (k.feld(KindLinieFeld::PLinie) != nr)
                continue;
            k.aufLaenge(KindLinieFeld::Anzahl);
            k.setzen(KindLinieFeld::BalkenY, lw::padded(y));
            kind = k.text();
        }
    }
    e.AktModus = A::Keine;
    Line1Verstecken(e);
    e.Vorschau();
    e.Sichern();
    e.mnuLoeschen1Aktiv = false;
    PartnerschaftslinieVerschoben = false;
}

} // namespace orv
