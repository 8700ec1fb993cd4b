/*
 * Sizes the page from its paper code and orientation, fits it into a canvas, sets the scheme's
 * line colours and draws the page. SeiteZeichnen clears any painter's device and runs every step
 * in order. The screen path VorschauZeichnen first fits the page and sizes the image.
 * VorschauSeiteVorbereiten then copies a white grid page kept in the drawing state, restores the
 * text position the grid leaves, and VorschauInhaltZeichnen draws the remaining layers on top. The
 * two screen calls must run in that order and on the same drawing state, so that together they
 * match clearing the page and running every step.
 */
#include "seite.h"

#include "render/rendersteps.h"

#include "document/alter.h"

#include <QPainter>
#include <cmath>
#include <cstring>

namespace orv {

bool PapierGroesse(int papierformat, int ausrichtung, double &breite, double &hoehe)
{
    // The short and long sides of the paper in centimetres; the orientation decides which one is
    // the width.
    double kurz = 0;
    double lang = 0;
    switch (papierformat) {
    case 1: kurz = 21.59; lang = 27.94; break;
    case 9: kurz = 21.0; lang = 29.7; break;
    case 11: kurz = 14.8; lang = 21.0; break;
    default: return false;
    }
    // Example: code 9 with orientation 2 gives a width of 29.7 and a height of 21.0; with
    // orientation 1 it gives 21.0 by 29.7.
    breite = ausrichtung == 1 ? kurz : lang;
    hoehe = ausrichtung == 1 ? lang : kurz;
    return true;
}

void BlattgroesseSetzen(Editor &e)
{
    // The default is written back into the editor, so a later call sees 9 and not the old value.
    if (e.AktPapierformat < 1)
        e.AktPapierformat = 9;
    // The result is ignored: an unknown code such as 5 leaves Blattbreite and Blatthoehe as they
    // were.
    PapierGroesse(e.AktPapierformat, e.Ausrichtung, e.Blattbreite, e.Blatthoehe);
}

double BlattEinpassen(Editor &e, QSizeF &flaecheCm)
{
    BlattgroesseSetzen(e);
    // The negated comparisons also reject NaN. The scale and flaecheCm then stay as they were,
    // though the page size has already been set.
    if (!(e.Blattbreite > 0) || !(e.Blatthoehe > 0) || !(flaecheCm.width() > 0)
        || !(flaecheCm.height() > 0))
        return e.dbSkaleFak;
    // Example: A4 portrait (21 x 29.7) in a 30 x 30 canvas gives rh ≈ 1.0101 and rw ≈ 1.4286. rh
    // wins, and the width shrinks to about 21.21 while the height stays 30.
    const double rh = flaecheCm.height() / e.Blatthoehe;
    const double rw = flaecheCm.width() / e.Blattbreite;
    if (rh < rw) {
        e.dbSkaleFak = rh;
        flaecheCm.setWidth(float(e.Blattbreite * rh));
    } else {
        e.dbSkaleFak = rw;
        flaecheCm.setHeight(float(e.Blatthoehe * rw));
    }
    return e.dbSkaleFak;
}

void FarbschemaFarbenSetzen(Editor &e)
{
    const Farbe grau = RGB(192, 192, 192);
    switch (e.Farbschema) {
    case 0:
        e.Linienfarben = {FensterTextFarbe, FensterTextFarbe, FensterTextFarbe, FensterTextFarbe};
        break;
    case 1:
        e.Linienfarben = {FensterTextFarbe, grau, grau, grau};
        break;
    case 2:
        e.Linienfarben = {RGB(0, 192, 0), grau, RGB(255, 0, 0), RGB(0, 192, 0)};
        break;
    default:
        break;
    }
}

namespace {

// The layers after the grid.
void SchritteNachDemRaster(Editor &e, Zeichenflaeche &ziel, double skala)
{
    // Every age on the page counts from the same day, read once.
    const HeuteFesthalten heute;
    // Later steps paint over earlier ones, so lines lie under the symbols and the legend lies on
    // top of everything.
    LinienZeichnen(e, ziel, skala);
    KreislinienZeichnen(e, ziel, skala);
    PfeileZeichnen(e, ziel, skala);
    SymboleUndTexteZeichnen(e, ziel, skala);
    if (e.LegendeAnzeigen)
        LegendeZeichnen(e, ziel, skala);
}

} // namespace

// The white page with the grid for one picture size, scale, grid step and grid pen, and
// the text position that drawing the grid leaves. The page size is the picture size at
// the scale.
struct Rasterseite {
    QImage bild;
    double skala = 0;
    float rastergroesse = 0;
    int drawWidth = 0;
    int drawStyle = 0;
    // The current position in the drawing state after the grid was drawn; the screen path restores
    // it on reuse, so later steps start from the same place as after drawing the grid afresh.
    double currentX = 0;
    double currentY = 0;
};

void RenderSchritteAusfuehren(Editor &e, Zeichenflaeche &ziel, double skala)
{
    // The screen path splits this same sequence: VorschauSeiteVorbereiten supplies the grid, and
    // VorschauInhaltZeichnen runs the rest.
    RasterZeichnen(e, ziel, skala);
    SchritteNachDemRaster(e, ziel, skala);
}

void SeiteZeichnen(Editor &e, QPainter &p, Zeichenzustand &zustand, double pxProCm,
                   double pixelFaktor, double skala)
{
    Zeichenflaeche ziel(p, zustand, pxProCm, pixelFaktor, e.Blattbreite, e.Blatthoehe);
    // The device may still hold the previous page, so it is cleared before any step draws.
    ziel.Cls();
    RenderSchritteAusfuehren(e, ziel, skala);
}

void VorschauSeiteVorbereiten(Editor &e, QImage &bild, Zeichenzustand &zustand, double skala)
{
    // What clearing the page leaves.
    zustand.CurrentX = 0;
    zustand.CurrentY = 0;
    // No grid is drawn while printing, while it is hidden, or for a grid step that is zero,
    // negative or NaN. The kept page is dropped, so the next grid page is built anew.
    if (e.DruckAktiv || !e.RasterSichtbar || !(e.Rastergroesse > 0)) {
        zustand.behaltenes.rasterseite.reset();
        bild.fill(Qt::white);
        return;
    }
    std::shared_ptr<Rasterseite> &r = zustand.behaltenes.rasterseite;
    // The kept page is reused when image size, format, scale, grid step, pen width and pen style
    // all match.
    const bool gleich = r && r->bild.size() == bild.size() && r->bild.format() == bild.format()
                        && r->skala == skala && r->rastergroesse == e.Rastergroesse
                        && r->drawWidth == zustand.DrawWidth && r->drawStyle == zustand.DrawStyle;
    if (!gleich) {
        if (!r)
            r = std::make_shared<Rasterseite>();
        r->bild = QImage(bild.size(), bild.format());
        // The new page takes the target's resolution, so anything on it that depends on the
        // device's dots per inch comes out as on the target.
        r->bild.setDotsPerMeterX(bild.dotsPerMeterX());
        r->bild.setDotsPerMeterY(bild.dotsPerMeterY());
        r->bild.fill(Qt::white);
        r->skala = skala;
        r->rastergroesse = e.Rastergroesse;
        r->drawWidth = zustand.DrawWidth;
        r->drawStyle = zustand.DrawStyle;
        {
            // The painter ends at the closing brace, before the position is recorded and the page
            // is copied out.
            QPainter p(&r->bild);
            // The same pixels per centimetre and pen factor that VorschauInhaltZeichnen uses, so
            // the grid and the later layers line up.
            Zeichenflaeche ziel(p, zustand, skala * BildschirmPixelProCm, 1.0, e.Blattbreite,
                                e.Blatthoehe);
            ziel.setBildschirm(true);
            RasterZeichnen(e, ziel, skala);
        }
        // Drawing the grid moved the current position; it is recorded here so that each reuse can
        // restore it.
        r->currentX = zustand.CurrentX;
        r->currentY = zustand.CurrentY;
    }
    // With the same row layout, the kept pixels are copied into bild's existing buffer; otherwise
    // bild becomes a copy of the kept page.
    if (bild.bytesPerLine() == r->bild.bytesPerLine() && bild.sizeInBytes() == r->bild.sizeInBytes())
        std::memcpy(bild.bits(), r->bild.constBits(), size_t(bild.sizeInBytes()));
    else
        bild = r->bild.copy();
    zustand.CurrentX = r->currentX;
    zustand.CurrentY = r->currentY;
}

void VorschauInhaltZeichnen(Editor &e, QPainter &p, Zeichenzustand &zustand, double skala)
{
    Zeichenflaeche ziel(p, zustand, skala * BildschirmPixelProCm, 1.0, e.Blattbreite,
                        e.Blatthoehe);
    ziel.setBildschirm(true);
    SchritteNachDemRaster(e, ziel, skala);
}

QSize VorschauEinpassen(Editor &e, QSize flaechePx)
{
    // Pixels to canvas centimetres: 756 px / 37.8 gives 20 cm.
    QSizeF flaecheCm(flaechePx.width() / BildschirmPixelProCm,
                     flaechePx.height() / BildschirmPixelProCm);
    BlattEinpassen(e, flaecheCm);
    // Example: 800 x 800 px with A4 portrait gives 21.164 cm square and a scale of about 0.7126.
    // The width becomes about 14.964 cm, which is 566 px, and the height stays 800 px. qMax keeps
    // each side at least one pixel.
    return QSize(qMax(1, int(std::lround(flaecheCm.width() * BildschirmPixelProCm))),
                 qMax(1, int(std::lround(flaecheCm.height() * BildschirmPixelProCm))));
}

double VorschauZeichnen(Editor &e, QImage &bild, Zeichenzustand &zustand, QSize flaechePx)
{
    const QSize groesse = VorschauEinpassen(e, flaechePx);
    // VorschauEinpassen has just set dbSkaleFak; if the fit bailed out, this is the scale of the
    // previous fit.
    const double skala = e.dbSkaleFak;
    // The image is only reallocated when its size or format changes, so repeated repaints reuse
    // it.
    if (bild.size() != groesse || bild.format() != QImage::Format_RGB32)
        bild = QImage(groesse, QImage::Format_RGB32);
    // 96 dots per inch, so font sizes in points come out as on the screen.
    bild.setDotsPerMeterX(3780);
    bild.setDotsPerMeterY(3780);
    // This runs before the painter opens, since it may replace bild with a copy of the kept page.
    VorschauSeiteVorbereiten(e, bild, zustand, skala);
    QPainter p(&bild);
    VorschauInhaltZeichnen(e, p, zustand, skala);
    return skala;
}

QImage SeitenBild(Editor &e, QSize flaechePx)
{
    // A fresh drawing state holds no kept grid page, so each call draws the grid anew.
    Zeichenzustand zustand;
    QImage bild;
    VorschauZeichnen(e, bild, zustand, flaechePx);
    return bild;
}

} // namespace orv
