#pragma once
// Export of the page as an image file (BMP or JPEG) and of a captured area as BMP.

#include "document/editor.h"
#include "writer/dateischreiben.h"

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

namespace orv {

// The canvas area at the largest zoom step (250 %): nine tenths of the primary
// screen's size times 2.5, in screen pixels, before the page fit narrows one side.
QSize GroessteZoomFlaeche();

// The page drawn for export into an image as the canvas of that area shows it at the
// largest zoom step (same size, scale and line width, grid and margin frame while they
// are shown), but without anything that marks the selection. The editor itself, its
// page scale (dbSkaleFak) included, is not changed.
QImage ExportSeitenBild(Editor &e, QSize flaechePx);

// The part of the export picture that lies inside bereichCm (page centimetres), for a
// canvas of flaechePx; an empty image for an area outside the page.
QImage ExportBereichsBild(Editor &e, const QRectF &bereichCm, QSize flaechePx);

// Writes an image completely or not at all: BMP when the extension is exactly "bmp",
// JPEG of quality 100 for any other extension or none. The name is used as given. On
// failure fehler gets why, where the system tells (see DateiSchreiben).
bool BildSchreiben(const QImage &bild, const QString &datei, bool alsBmp, Schreibfehler *fehler = nullptr);

// The File menu's image export: save dialog with overwrite question, then the page at
// the largest zoom step (flaechePx; empty for GroessteZoomFlaeche()). A file that cannot
// be written is reported. Returns whether a file was written.
bool mnuExportieren_Click(Editor &e, QSize flaechePx = {});

// The area export: save dialog, then the captured area as BMP whatever the extension.
// Returns whether a file was written; the caller then ends the capture's file mode.
bool AuswahlAlsBildSpeichern(Editor &e, const QImage &bereich);

} // namespace orv
