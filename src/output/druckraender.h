#pragma once
// The printer's unprintable margins: found once at start-up and shown on the page
// canvas as a dotted frame while DruckrandAnzeigen is set.

#include "document/editor.h"

#include <QRectF>

class QPrinter;

namespace orv {

// True when a printer of the system can be named (the default one, else any).
bool DruckerVorhanden();

// The four margins in centimetres from the paper's and the printable area's rectangles
// in device pixels and the device's resolution. Left and top are the printable area's
// offsets; right and bottom what remains of the paper, counted in whole twips.
void DruckRaenderBerechnen(Editor &e, const QRectF &papierPx, const QRectF &druckbarPx,
                           double dpiX, double dpiY);

// The margins of a printer in the paper and orientation it has.
void DruckRaenderAusDrucker(Editor &e, QPrinter &drucker);

// The margins of the program's current printer; leaves them as they are when there is
// no printer.
void Druck_Raender(Editor &e);

// Start-up: StandardDruckerVorhanden from DruckerVorhanden, and the margins when a
// printer is there. Without a printer the margins stay 0.
void DruckRaenderErmitteln(Editor &e);

// The margins button: with printer information the frame is switched and the page
// redrawn; without, a message says why and nothing changes. Returns the button's
// pressed state: whether the frame is shown now, false after the message.
bool DruckrandUmschalten(Editor &e);

} // namespace orv
