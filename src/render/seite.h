#pragma once
// The page: its size from paper and orientation, the fit into the canvas, the line
// colours of the colour scheme, and the repaint that runs the six render steps. The
// same repaint draws on the screen image, the printer, into PDF and into image files.

#include "render/zeichenflaeche.h"

#include <QImage>
#include <QSize>
#include <QSizeF>

namespace orv {

// Screen pixels per canvas centimetre (567 twips per centimetre, 15 twips per pixel).
inline constexpr double BildschirmPixelProCm = 567.0 / 15.0;

// The page size in centimetres for a paper code (1 US Letter, 9 DIN A4, 11 DIN A5) and
// an orientation (1 portrait, anything else landscape); false for an unknown code.
bool PapierGroesse(int papierformat, int ausrichtung, double &breite, double &hoehe);

// Sets Blattbreite and Blatthoehe from AktPapierformat and Ausrichtung (1 portrait,
// anything else landscape). A paper code below 1 becomes DIN A4 (9) for good; an
// unknown code leaves the page size as it was.
void BlattgroesseSetzen(Editor &e);

// Fits the page into a canvas whose inner size is flaecheCm (canvas centimetres):
// sets the page size, takes the smaller of the two ratios as the page scale
// (dbSkaleFak, returned) and shrinks the other side of flaecheCm so that the canvas has
// the page's proportions. With equal ratios the height is the side reassigned.
double BlattEinpassen(Editor &e, QSizeF &flaecheCm);

// Fills Linienfarben from Farbschema; any other scheme value leaves them unchanged.
void FarbschemaFarbenSetzen(Editor &e);

// Runs the render steps in their order on a target that already addresses the page in
// centimetres: grid, lines, circle lines, arrows, persons with texts and text boxes,
// and the legend while it is shown.
void RenderSchritteAusfuehren(Editor &e, Zeichenflaeche &ziel, double skala);

// The one render path: clears the page on the painter's device and draws every layer.
// pxProCm: device pixels per page centimetre; pixelFaktor: device pixels per pen pixel;
// skala: the page scale handed to the steps (font sizes). zustand is the drawing state
// of this target, kept by the caller from one redraw to the next.
void SeiteZeichnen(Editor &e, QPainter &p, Zeichenzustand &zustand, double pxProCm,
                   double pixelFaktor, double skala);

// The start of the screen repaint at the page scale skala: bild (already of the fitted
// size) becomes the white page with the grid, and zustand is left as clearing the page
// and drawing the grid leave it. The grid page is kept in zustand and copied as long as
// nothing it depends on changes.
void VorschauSeiteVorbereiten(Editor &e, QImage &bild, Zeichenzustand &zustand, double skala);

// What the screen repaint draws on the page that VorschauSeiteVorbereiten made: every
// layer after the grid, at the page scale skala, in screen pixels. VorschauZeichnen draws
// it into its image; a measurement may record it on another device of the same size.
void VorschauInhaltZeichnen(Editor &e, QPainter &p, Zeichenzustand &zustand, double skala);

// The page fit of the screen repaint without drawing: fits the page into a canvas of
// flaechePx screen pixels (page size and scale set as BlattEinpassen sets them) and
// returns the size of the fitted canvas, the size the repaint gives its image.
QSize VorschauEinpassen(Editor &e, QSize flaechePx);

// The screen repaint (Vorschau) into an image: fits the page into a canvas of
// flaechePx screen pixels, makes bild the fitted size (one side shrinks) and draws the
// page. Returns the page scale.
double VorschauZeichnen(Editor &e, QImage &bild, Zeichenzustand &zustand, QSize flaechePx);

// Convenience for tests, image export and the benchmark: the page drawn into a new
// image of the given canvas size, with its own drawing state.
QImage SeitenBild(Editor &e, QSize flaechePx);

} // namespace orv
