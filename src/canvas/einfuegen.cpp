// Inserting a person of the armed symbol, or a father, a mother and their partnership
// line, at the grid point nearest to the last mouse position.
#include "leinwand.h"

#include "document/befehlsdienste.h"
#include "leinwandhilfe.h"

namespace orv {

using A = Aktionsmodus;

namespace {

QString personSatz(const QString &nr, int code, float x, float y, float groesse)
{
    // Number, symbol code, x, y and size joined by "_", followed by a fixed tail of default
    // fields.
    return QStringList{nr, QString::number(code), lw::plain(x), lw::plain(y), lw::plain(groesse)}
               .join(u'_')
        + QStringLiteral("_0__0_0______");
}

} // namespace

void Leinwand::PersonEinfuegen()
{
    // Moving the mask to x −1000 puts it off the page; this happens even when the mode check below
    // returns.
    e.shpMask.rect.moveLeft(-1000.0);
    const float x = lw::fangEinDezimal(e.MausX, raster());
    const float y = lw::fangEinDezimal(e.MausY, raster());
    if (e.AktModus != A::SymbolSetzen)
        return;
    const QString nr = e.NeuePersonNr();
    // An empty number means none is free: the limit is reported and nothing is added.
    if (nr.isEmpty()) {
        NummernGrenzeMelden(e, true);
        return;
    }
    e.doc.cboPersonen.append(personSatz(nr, e.Symbolcode, x, y, e.Symbolgroesse));
    e.MarkierungsListBoxenLoeschen();
    e.Vorschau();
}

void Leinwand::ElternEinfuegen()
{
    const float R = raster();
    float y = lw::fang(e.MausY, R);
    float yBalken = y + e.PartnerLinienAbstand;
    y = lw::r(y, 1);
    yBalken = lw::r(yBalken, 1);
    // The father stays at least 5 from the right sheet edge: with MausX 18 and Blattbreite 21 he
    // snaps from 16. The mother goes 3.6 to his right, snapped.
    float xV = e.MausX > e.Blattbreite - 5.0 ? lw::fang(e.Blattbreite - 5.0, R) : lw::fang(e.MausX, R);
    xV = lw::r(xV, 1);
    const float xM = lw::r(lw::fang(double(xV) + 3.6, R), 1);

    // All three numbers must be free before anything is added.
    const QStringList freiP = e.lstGeloeschtePersNr, freiL = e.lstGeloeschtePLinien;
    const QString nrV = e.NeuePersonNr();
    if (!nrV.isEmpty())
        e.doc.cboPersonen.append(personSatz(nrV, 1, xV, y, e.Symbolgroesse));
    const QString nrM = nrV.isEmpty() ? QString() : e.NeuePersonNr();
    const QString nrL = nrM.isEmpty() ? QString() : e.NeuePLinienNr();
    // If any of the three numbers failed, the father is removed and both free-number lists are
    // restored from their copies. The report flag is true when a person number ran out and false
    // when only the line number did.
    if (nrL.isEmpty()) {
        if (!nrV.isEmpty())
            e.doc.cboPersonen.removeLast();
        e.lstGeloeschtePersNr = freiP;
        e.lstGeloeschtePLinien = freiL;
        NummernGrenzeMelden(e, nrM.isEmpty());
        e.AktModus = A::Keine;
        return;
    }
    e.Symbolcode = 2;
    e.doc.cboPersonen.append(personSatz(nrM, 2, xM, y, e.Symbolgroesse));
    const QString ty = lw::plain(y), tb = lw::plain(yBalken);
    const QString tv = lw::plain(xV), tm = lw::plain(xM);
    // The bar runs at the lowered height yBalken from the father's x to the mother's, with both
    // person numbers and their shared y.
    e.doc.cboPartnerschaftsLinien.append(
        QStringList{nrL, QString(), tv, tb, tm, tb, nrV, nrM, ty, ty, tv, tm, QString(), QString()}
            .join(u'_'));
    e.AktModus = A::Keine;
    e.Vorschau();
    e.Sichern();
}

} // namespace orv
