// Arrows on the canvas: drawing a new one with the arrow tools, selecting one by its
// shaft, moving it whole and dragging either end. Line5 is the only live feedback.
#include "leinwand.h"

#include "leinwandhilfe.h"
#include "segment.h"

namespace orv {

using A = Aktionsmodus;

void Leinwand::neuerPfeilPress(float X, float Y)
{
    // The start snaps to the grid, and Line5 begins as a line of zero length there.
    AnfangspunktX = lw::fang(X, raster());
    AnfangspunktY = lw::fang(Y, raster());
    e.Line5.linie = QLineF(AnfangspunktX, AnfangspunktY, AnfangspunktX, AnfangspunktY);
    e.Line5.sichtbar = true;
}

void Leinwand::neuerPfeilMove(float X, float Y)
{
    const float R = raster();
    e.Line5.linie = QLineF(lw::fang(AnfangspunktX, R), lw::fang(AnfangspunktY, R),
                           lw::fang(X, R), lw::fang(Y, R));
}

void Leinwand::neuerPfeilRelease(float X, float Y)
{
    e.AktModus = A::Keine;
    // A press and release less than 0.5 cm apart on both axes adds no arrow. The unsnapped release
    // point is compared with the snapped start.
    if (std::fabs(AnfangspunktX - X) < 0.5f && std::fabs(AnfangspunktY - Y) < 0.5f) {
        e.Line5.sichtbar = false;
        return;
    }
    const float endeX = lw::fang(X, raster()), endeY = lw::fang(Y, raster());
    AnfangspunktX = lw::r(AnfangspunktX, 1);
    AnfangspunktY = lw::r(AnfangspunktY, 1);
    // The record is the kind, start X and Y, then end X and Y, joined with '_'. Any decimal commas
    // become dots. The start is rounded to one place, while the end is only snapped.
    e.doc.cboPfeile.append(QStringList{QString::number(e.NeuePfeilart), lw::plain(AnfangspunktX),
                                       lw::plain(AnfangspunktY), lw::plain(endeX), lw::plain(endeY)}
                               .join(u'_')
                               .replace(u',', u'.'));
    e.Sichern();
    e.AktPfeilIndex = int(e.doc.cboPfeile.size()) - 1;
    e.lstMovedPfeile.append(QString::number(e.AktPfeilIndex));
    e.Line5.sichtbar = false;
    e.Vorschau();
    // The new arrow is left selected: AktPfeilIndex points at the appended record.
    e.AktModus = A::PfeilGewaehlt;
}

// The first arrow in list order whose shaft is hit, slanted shafts included, is marked. A miss
// leaves AktPfeilIndex and the mode unchanged.
void Leinwand::PfeilTrefferPruefen(float X, float Y)
{
    AnfangspunktX = X;
    AnfangspunktY = Y;
    const QStringList &pfeile = e.doc.cboPfeile;
    for (int i = 0; i < pfeile.size(); ++i) {
        const Datensatz d(pfeile[i]);
        if (!SegmentGetroffen(d.wert(PfeilFeld::X1), d.wert(PfeilFeld::Y1), d.wert(PfeilFeld::X2),
                              d.wert(PfeilFeld::Y2), X, Y, true))
            continue;
        e.AktPfeilIndex = i;
        PfeilMarkieren(AnfangspunktX, AnfangspunktY);
        return;
    }
}

// Reads the arrow AktPfeilIndex into AktPfeilart and the point variables, and lays Line5
// over it, so that a release without a drag of Line5 writes the arrow's own points.
bool Leinwand::pfeilLesen()
{
    if (e.AktPfeilIndex < 0 || e.AktPfeilIndex >= e.doc.cboPfeile.size())
        return false;
    const Datensatz d(e.doc.cboPfeile[e.AktPfeilIndex]);
    AktPfeilart = d.feld(PfeilFeld::Art);
    PfeilAnfangX = d.wert(PfeilFeld::X1);
    PfeilAnfangY = d.wert(PfeilFeld::Y1);
    PfeilEndeX = static_cast<float>(d.wert(PfeilFeld::X2));
    PfeilEndeY = static_cast<float>(d.wert(PfeilFeld::Y2));
    e.Line5.linie = QLineF(PfeilAnfangX, PfeilAnfangY, PfeilEndeX, PfeilEndeY);
    return true;
}

void Leinwand::PfeilMarkieren(float X, float Y)
{
    AnfangspunktX = X;
    AnfangspunktY = Y;
    e.MarkierungsListBoxenLoeschen();
    e.AktModus = A::PfeilMarkiert;
    e.lstMovedPfeile.append(QString::number(e.AktPfeilIndex));
    e.Line5.sichtbar = false;
    e.Vorschau();
    // Line5 is hidden before the redraw and then laid over the arrow by pfeilLesen, ready for
    // pfeilMove.
    pfeilLesen();
}

void Leinwand::PfeilendeTrefferPruefen(float X, float Y)
{
    if (!pfeilLesen())
        return;
    // Each end is hit within a 0.2 cm square. The end point is tested first, so when both ends are
    // that close the end is dragged. A miss on both keeps the mode.
    if (PfeilEndeX - 0.2 < X && X < PfeilEndeX + 0.2 && PfeilEndeY - 0.2 < Y && Y < PfeilEndeY + 0.2)
        e.AktModus = A::PfeilendeZiehen;
    else if (PfeilAnfangX - 0.2 < X && X < PfeilAnfangX + 0.2 && PfeilAnfangY - 0.2 < Y
             && Y < PfeilAnfangY + 0.2)
        e.AktModus = A::PfeilanfangZiehen;
}

void Leinwand::pfeilMove(float X, float Y)
{
    // The drag offset snaps to the grid. Example: grid 0.5 and a drag of 0.7 move the line by 0.5.
    const float ox = lw::fang(X - KlickpunktX, raster());
    const float oy = lw::fang(Y - KlickpunktY, raster());
    e.Line5.sichtbar = true;
    if (e.AktModus == A::PfeilMarkiert)
        e.Line5.linie = QLineF(PfeilAnfangX + ox, PfeilAnfangY + oy, PfeilEndeX + ox, PfeilEndeY + oy);
    else if (e.AktModus == A::PfeilendeZiehen)
        e.Line5.linie = QLineF(PfeilAnfangX, PfeilAnfangY, PfeilEndeX + ox, PfeilEndeY + oy);
    else
        e.Line5.linie = QLineF(PfeilAnfangX + ox, PfeilAnfangY + oy, PfeilEndeX, PfeilEndeY);
}

// Writes the arrow AktPfeilIndex from the point variables, every number in the padded
// form, when that changes the value of one of its four numbers; true then. An arrow whose
// points stay keeps its record as it is.
bool Leinwand::pfeilSchreiben()
{
    if (e.AktPfeilIndex < 0 || e.AktPfeilIndex >= e.doc.cboPfeile.size())
        return false;
    QString &satz = e.doc.cboPfeile[e.AktPfeilIndex];
    const QString neu = QStringList{AktPfeilart, lw::paddedD(PfeilAnfangX), lw::paddedD(PfeilAnfangY),
                                    lw::padded(PfeilEndeX), lw::padded(PfeilEndeY)}
                            .join(u'_')
                            .replace(u',', u'.');
    const Datensatz alt(satz), d(neu);
    // The numbers are compared as values, so a changed kind alone does not rewrite the record.
    for (int feld = PfeilFeld::X1; feld <= PfeilFeld::Y2; ++feld)
        if (alt.wert(feld) != d.wert(feld)) {
            satz = neu;
            return true;
        }
    return false;
}

void Leinwand::pfeilMarkiertRelease(int button, float X, float Y)
{
    e.mnuLoeschen1Aktiv = true;
    // The right button opens the arrow menu and writes nothing.
    if (button == 2) {
        e.host().befehleAktualisieren();
        emit geaendert();
        e.host().kontextmenueZeigen(QStringLiteral("mnuPfeil1"));
        return;
    }
    // A release exactly at the press point writes nothing and keeps the arrow marked.
    if (X == AnfangspunktX && Y == AnfangspunktY)
        return;
    const float R = raster();
    // All four points are read back from Line5, snapped and rounded to one place.
    PfeilAnfangX = Runden(lw::fang(float(e.Line5.linie.x1()), R), 1);
    PfeilAnfangY = Runden(lw::fang(float(e.Line5.linie.y1()), R), 1);
    PfeilEndeX = lw::r(lw::fang(float(e.Line5.linie.x2()), R), 1);
    PfeilEndeY = lw::r(lw::fang(float(e.Line5.linie.y2()), R), 1);
    const bool geaendert = pfeilSchreiben();
    e.AktModus = A::PfeilGewaehlt;
    e.Line5.sichtbar = false;
    // A changed point of either end is an undo step and shows at once.
    if (geaendert) {
        e.Sichern();
        e.Vorschau();
    }
}

void Leinwand::pfeilendeRelease()
{
    const float R = raster();
    // Only the dragged end is read from Line5; the start keeps the value pfeilLesen read.
    PfeilEndeX = lw::r(lw::fang(float(e.Line5.linie.x2()), R), 1);
    PfeilEndeY = lw::r(lw::fang(float(e.Line5.linie.y2()), R), 1);
    e.Line5.sichtbar = false;
    if (pfeilSchreiben()) {
        e.Sichern();
        e.Vorschau();
    }
}

void Leinwand::pfeilanfangRelease()
{
    const float R = raster();
    // Only the start is read from Line5; the end keeps the value pfeilLesen read.
    PfeilAnfangX = Runden(lw::fang(float(e.Line5.linie.x1()), R), 1);
    PfeilAnfangY = Runden(lw::fang(float(e.Line5.linie.y1()), R), 1);
    e.Line5.sichtbar = false;
    if (pfeilSchreiben()) {
        e.Sichern();
        e.Vorschau();
    }
}

} // namespace orv
