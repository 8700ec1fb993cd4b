#include "bildexport.h"

#include "document/pfade.h"
#include "output/ausgabedatei.h"
#include "output/druckausgabe.h"
#include "render/seite.h"
#include "writer/dateischreiben.h"

#include <QGuiApplication>
#include <QPainter>
#include <QBuffer>
#include <QScreen>
#include <cmath>

namespace orv {

namespace {

const QString BmpFilter = QStringLiteral("Bitmap  (*.bmp)|*.bmp");

// The line width of the zoom steps above 150 %.
constexpr int GrossZoomStrichstaerke = 2;

// The canvas as it looks at the largest zoom step, grid and margin frame included while
// they are shown, but without the selection. Drawn from a copy, so the canvas's scale
// and the document stay untouched.
Editor exportStand(const Editor &e)
{
    Editor blatt = AusgabeStand(e);
    blatt.DruckAktiv = false;
    blatt.Strichstaerke = GrossZoomStrichstaerke;
    return blatt;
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
    Editor blatt = exportStand(e);
    return SeitenBild(blatt, flaechePx);
}

QImage ExportBereichsBild(Editor &e, const QRectF &bereichCm, QSize flaechePx)
{
    Editor blatt = exportStand(e);
    const QImage seite = SeitenBild(blatt, flaechePx);
    const double pxProCm = blatt.Blattbreite > 0 ? seite.width() / blatt.Blattbreite : 0.0;
    const QRect bereich = QRectF(bereichCm.left() * pxProCm, bereichCm.top() * pxProCm,
                                 bereichCm.width() * pxProCm, bereichCm.height() * pxProCm)
                              .toAlignedRect()
                              .intersected(seite.rect());
    if (bereich.isEmpty())
        return {};
    return seite.copy(bereich);
}

bool BildSchreiben(const QImage &bild, const QString &datei, bool alsBmp, Schreibfehler *fehler)
{
    if (bild.isNull() || datei.isEmpty())
        return false;
    // Encoded in memory first: the file is replaced only by the whole picture.
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    const bool ok = alsBmp ? bild.save(&puffer, "BMP") : bild.save(&puffer, "JPEG", 100);
    if (!ok || bytes.isEmpty())
        return false;
    return DateiSchreiben(datei, bytes, fehler);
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
    Schreibfehler fehler;
    if (!BildSchreiben(bild, datei, alsBmp, &fehler)) {
        SchreibfehlerMelden(e, datei, fehler);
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
    Schreibfehler fehler;
    if (!BildSchreiben(bereich, datei, true, &fehler)) {
        SchreibfehlerMelden(e, datei, fehler);
        return false;
    }
    return true;
}

} // namespace orv
