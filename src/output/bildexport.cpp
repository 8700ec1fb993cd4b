#include "bildexport.h"

#include "document/pfade.h"
#include "output/ausgabedatei.h"
#include "output/druckausgabe.h"
#include "render/seite.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSaveFile>
#include <QScreen>
#include <cmath>

namespace orv {

namespace {

const QString BmpFilter = QStringLiteral("Bitmap  (*.bmp)|*.bmp");

// Fits the page into the area as the canvas does, without touching dbSkaleFak.
double einpassen(Editor &e, QSize flaechePx, QSize &bildPx)
{
    BlattgroesseSetzen(e);
    QSizeF cm(flaechePx.width() / BildschirmPixelProCm, flaechePx.height() / BildschirmPixelProCm);
    double skala = 1.0;
    if (e.Blattbreite > 0 && e.Blatthoehe > 0 && cm.width() > 0 && cm.height() > 0) {
        const double rh = cm.height() / e.Blatthoehe;
        const double rw = cm.width() / e.Blattbreite;
        if (rh < rw) {
            skala = rh;
            cm.setWidth(float(e.Blattbreite * rh));
        } else {
            skala = rw;
            cm.setHeight(float(e.Blatthoehe * rw));
        }
    }
    bildPx = QSize(qMax(1, int(std::lround(cm.width() * BildschirmPixelProCm))),
                   qMax(1, int(std::lround(cm.height() * BildschirmPixelProCm))));
    return skala;
}

} // namespace

QSize GroessteZoomFlaeche()
{
    QSize bildschirm(1920, 1080);
    if (const QScreen *s = QGuiApplication::primaryScreen())
        bildschirm = s->size();
    constexpr double Zoom = 2.5;
    const double w = (bildschirm.width() - bildschirm.width() / 10.0) * Zoom;
    const double h = (bildschirm.height() - bildschirm.height() / 10.0) * Zoom;
    return QSize(qMax(1, int(std::lround(w))), qMax(1, int(std::lround(h))));
}

QImage ExportSeitenBild(Editor &e, QSize flaechePx)
{
    QSize groesse;
    const double skala = einpassen(e, flaechePx, groesse);
    QImage bild(groesse, QImage::Format_RGB32);
    // 96 dots per inch as the screen canvas, so texts keep their size on the page.
    bild.setDotsPerMeterX(3780);
    bild.setDotsPerMeterY(3780);
    bild.fill(Qt::white);
    DruckModus modus(e);
    QPainter p(&bild);
    Zeichenzustand zustand;
    const double pxProCm = skala * BildschirmPixelProCm;
    // Pens as wide, relative to the page, as on a 600 dpi printer, but the lines of the
    // persons and lines (6 printer pixels) never thinner than the screen's 2 pixels.
    const double pixelFaktor = qMax(pxProCm * 2.54 / 600.0, 1.0 / 3.0);
    SeiteZeichnen(e, p, zustand, pxProCm, pixelFaktor, skala);
    return bild;
}

QImage ExportBereichsBild(Editor &e, const QRectF &bereichCm, QSize flaechePx)
{
    const QImage seite = ExportSeitenBild(e, flaechePx);
    const double pxProCm = e.Blattbreite > 0 ? seite.width() / e.Blattbreite : 0.0;
    const QRect bereich = QRectF(bereichCm.left() * pxProCm, bereichCm.top() * pxProCm,
                                 bereichCm.width() * pxProCm, bereichCm.height() * pxProCm)
                              .toAlignedRect()
                              .intersected(seite.rect());
    if (bereich.isEmpty())
        return {};
    return seite.copy(bereich);
}

bool BildSchreiben(const QImage &bild, const QString &datei, bool alsBmp)
{
    if (bild.isNull() || datei.isEmpty())
        return false;
    QSaveFile f(datei);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const bool ok = alsBmp ? bild.save(&f, "BMP") : bild.save(&f, "JPEG", 100);
    if (!ok) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

bool mnuExportieren_Click(Editor &e, QSize flaechePx)
{
    const bool en = e.ProgLanguage == QLatin1String("en");
    const QString titel = en ? QStringLiteral("Export genogram as image file as ...")
                             : QStringLiteral("Genogramm als Bilddatei speichern unter ...");
    const QString datei = ExportDateiWaehlen(e, titel, BmpFilter, StandardExportName(e));
    if (datei.isEmpty())
        return false;
    // Only "bmp" in lower case makes a BMP; anything else, also no extension, JPEG.
    const bool alsBmp = Kennung(NameAusPfad(datei)) == QLatin1String("bmp");
    const QImage bild = ExportSeitenBild(e, flaechePx.isEmpty() ? GroessteZoomFlaeche() : flaechePx);
    if (!BildSchreiben(bild, datei, alsBmp)) {
        SchreibfehlerMelden(e, datei);
        return false;
    }
    return true;
}

bool AuswahlAlsBildSpeichern(Editor &e, const QImage &bereich)
{
    const bool en = e.ProgLanguage == QLatin1String("en");
    const QString titel = en ? QStringLiteral("Export selection as image file")
                             : QStringLiteral("Auswahl als Bilddatei speichern");
    const QString datei = ExportDateiWaehlen(e, titel, BmpFilter, StandardExportName(e));
    if (datei.isEmpty())
        return false;
    if (!BildSchreiben(bereich, datei, true)) {
        SchreibfehlerMelden(e, datei);
        return false;
    }
    return true;
}

} // namespace orv
