// Capture of a page area: with a capture armed from the toolbar, the release on the
// page copies the pixels inside the selection frame, as shown at the current zoom, to
// the clipboard or into a BMP file.
#include "leinwand.h"

#include "document/befehlsdienste.h"
#include "render/seite.h"

#include <cmath>

namespace orv {

void Leinwand::bildausschnittRelease()
{
    const QRectF r = e.shpBox;
    // the frame is kept in single precision
    if (float(r.width()) > 1.2f && float(r.height()) > 1.2f) {
        const QImage seite = m_bildquelle ? m_bildquelle() : QImage();
        const double f = e.dbSkaleFak * BildschirmPixelProCm;
        const QRect px(int(std::lround(r.left() * f)), int(std::lround(r.top() * f)),
                       int(std::lround(r.width() * f)), int(std::lround(r.height() * f)));
        picScreenShot = QImage(px.size(), QImage::Format_RGB32);
        picScreenShot.fill(Qt::white);
        if (!seite.isNull()) {
            QPainter p(&picScreenShot);
            p.drawImage(QPoint(0, 0), seite, px);
        }
        if (!e.BildausschnittAlsDatei) {
            e.host().bildInZwischenablage(picScreenShot);
            e.host().meldung(e.ProgLanguage == QLatin1String("de")
                                 ? QStringLiteral("Der gewählte Bildausschnitt wurde in die Zwischnablage kopiert!")
                                 : QStringLiteral("The selected image section has been copied to the clipboard!"),
                             QStringLiteral("Info"), Knoepfe::Ok, Symbol::Information);
        } else {
            e.host().auswahlAlsBildSpeichern(picScreenShot);
        }
    }
    AuswahlrahmenVerstecken(e);
    e.AktModus = Aktionsmodus::Keine;
    picScreenShot = QImage();
    e.BildausschnittAktiv = false;
}

} // namespace orv
