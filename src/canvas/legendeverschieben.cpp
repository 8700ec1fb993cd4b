// Dragging the legend box: the marker outline follows the pointer in grid steps and the
// release places the legend there (the render step keeps it inside the page).
#include "leinwand.h"

#include "leinwandhilfe.h"
#include "render/rendersteps.h"

namespace orv {

using A = Aktionsmodus;

bool Leinwand::legendeUnterMaus()
{
    // the legend's place and size as the last redraw set them: a due one runs first
    e.VorschauNachholen();
    return e.LegendeX < e.MausX && e.MausX < e.LegendeX + e.LegendeBreite && e.LegendeY < e.MausY
           && e.MausY < e.LegendeY + e.LegendeHoehe;
}

bool Leinwand::legendeGetroffen()
{
    return legendeUnterMaus() && e.LegendeAnzeigen;
}

void Leinwand::legendePress(int button, float X, float Y)
{
    e.AktModus = A::LegendeVerschieben;
    e.shpMask.form = 0;
    e.shpMask.rect = QRectF(float(e.LegendeX), float(e.LegendeY), float(e.LegendeBreite),
                            float(e.LegendeHoehe));
    GreifversatzX = X - static_cast<float>(e.shpMask.rect.left());
    GreifversatzY = Y - static_cast<float>(e.shpMask.rect.top());
    e.shpMask.sichtbar = true;
    if (button == 2) {
        e.shpMask.sichtbar = false;
        e.host().befehleAktualisieren();
        emit geaendert();
        e.host().kontextmenueZeigen(QStringLiteral("mnuLegende"));
    }
}

void Leinwand::legendeMove(float X, float Y)
{
    e.shpMask.rect.moveTo(lw::fang(X - GreifversatzX, raster()), lw::fang(Y - GreifversatzY, raster()));
}

void Leinwand::legendeRelease()
{
    const double altX = Runden(e.LegendeX, 1), altY = Runden(e.LegendeY, 1);
    const float neuX = lw::fang(float(e.shpMask.rect.left()), raster());
    const float neuY = lw::fang(float(e.shpMask.rect.top()), raster());
    e.LegendeX = neuX;
    e.LegendeY = neuY;
    LegendeListeAufbauen(e);
    e.Vorschau();
    e.AktModus = A::Keine;
    e.shpMask.rect.moveLeft(-1000.0);
    if (Runden(neuX, 1) != altX || Runden(neuY, 1) != altY)
        e.ProjektGeaendert = true;
}

} // namespace orv
