/*
 * Finds the printer's unprintable margins and stores them in the editor's four DruckRand fields in
 * centimetres. DruckRaenderErmitteln sets StandardDruckerVorhanden and, when a printer can be
 * named, Druck_Raender builds a QPrinter for the current printer and DruckRaenderAusDrucker passes
 * its paper and page rectangles to DruckRaenderBerechnen. DruckrandUmschalten checks only the flag
 * stored at start-up, not the printers present at the time of the click.
 */
#include "druckraender.h"

#include "document/zahlen.h"
#include "output/druckausgabe.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace orv {

bool DruckerVorhanden()
{
    return !StandardDruckerName().isEmpty();
}

void DruckRaenderBerechnen(Editor &e, const QRectF &papierPx, const QRectF &druckbarPx,
                           double dpiX, double dpiY)
{
    // The negated test also turns away NaN; a zero or missing resolution leaves all four margins
    // as they were.
    if (!(dpiX > 0) || !(dpiY > 0))
        return;
    constexpr double TwipsProZoll = 1440.0;
    constexpr double TwipsProCm = 567.0;
    const double offX = druckbarPx.left() - papierPx.left();
    const double offY = druckbarPx.top() - papierPx.top();

    // Right and bottom are rounded to whole twips before conversion, left and top are not: at 1200
    // dpi with an offset of 100 px and 100 px left below, offYTw is 120 and bottom is 120 − 0 =
    // 120 twips, 0.2116 cm, while top is 100 / 1200 × 2.54 = 0.2117 cm.
    const double offYTw = double(GanzRunden(offY * TwipsProZoll / dpiY));
    const double untenTw = double(GanzRunden(papierPx.height() * TwipsProZoll / dpiY - offYTw
                                             - druckbarPx.height() * TwipsProZoll / dpiY));
    e.UntererDruckRand = untenTw / TwipsProCm;

    const double offXTw = double(GanzRunden(offX * TwipsProZoll / dpiX));
    const double rechtsTw = double(GanzRunden(papierPx.width() * TwipsProZoll / dpiX - offXTw
                                              - druckbarPx.width() * TwipsProZoll / dpiX));
    e.RechterDruckRand = rechtsTw / TwipsProCm;

    e.LinkerDruckRand = offX / dpiX * 2.54;
    e.ObererDruckRand = offY / dpiY * 2.54;
}

void DruckRaenderAusDrucker(Editor &e, QPrinter &drucker)
{
    // The printable area is the page inside the printer's margins.
    drucker.setFullPage(false);
    // QPrinter gives one resolution, so the same value serves for both axes.
    const double dpi = drucker.resolution();
    DruckRaenderBerechnen(e, drucker.paperRect(QPrinter::DevicePixel),
                          drucker.pageRect(QPrinter::DevicePixel), dpi, dpi);
}

void Druck_Raender(Editor &e)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(AktuellerDruckerName(e));
    // An unknown printer name gives a null info; the margins then keep their former values.
    if (info.isNull())
        return;
    // Reading the printer's sizes starts no job.
    QPrinter drucker(info, QPrinter::HighResolution);
    DruckRaenderAusDrucker(e, drucker);
}

void DruckRaenderErmitteln(Editor &e)
{
    e.StandardDruckerVorhanden = DruckerVorhanden();
    if (e.StandardDruckerVorhanden)
        Druck_Raender(e);
}

bool DruckrandUmschalten(Editor &e)
{
    if (e.StandardDruckerVorhanden) {
        // Each click switches the frame and Vorschau redraws the page with or without it.
        e.DruckrandAnzeigen = !e.DruckrandAnzeigen;
        e.Vorschau();
        return e.DruckrandAnzeigen;
    }
    const QString text = e.ProgLanguage == QLatin1String("de")
        ? QStringLiteral("Der bedruckbare Bereich kann nicht angezeigt werden,\n"
                         "da keine Druckerinformationen vorliegen.\n"
                         "Stellen Sie sicher, dass der Drucker richtig installiert ist.\n"
                         "\n"
                         "Evtl. wurde noch gar kein Drucker installiert.")
        : QStringLiteral("The printable area cannot be displayed because there is no printer "
                         "information.\n"
                         "Make sure the printer is installed correctly. A printer may not have "
                         "been installed yet.");
    e.host().meldung(text, QStringLiteral("Orvenda"), Knoepfe::Ok, Symbol::Ausruf);
    return false;
}

} // namespace orv
