#include "druckausgabe.h"

#include "render/seite.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace orv {

DruckModus::DruckModus(Editor &e)
    : m_e(e), m_druckAktiv(e.DruckAktiv), m_strichstaerke(e.Strichstaerke)
{
    // The person step raises the width to 6 for the rest of the job.
    e.DruckAktiv = true;
    e.Strichstaerke = 3;
}

DruckModus::~DruckModus()
{
    // The zoom step's line width comes back, not a fixed 1, so a page printed at a large
    // zoom keeps its screen lines.
    m_e.DruckAktiv = m_druckAktiv;
    m_e.Strichstaerke = m_strichstaerke;
}

Editor AusgabeStand(const Editor &e)
{
    Editor k = e;
    k.setHost(nullptr);
    k.AktModus = Aktionsmodus::Keine;
    k.lstMovedPers.clear();
    k.lstMovedPLines.clear();
    k.lstMovedText.clear();
    k.lstMovedKreisLinien.clear();
    k.lstMovedPfeile.clear();
    k.AktBezLinienIndex = -1;
    k.AktPLinienIndex = -1;
    k.AktKindlinienIndex = -1;
    k.Zielperson = 0;
    return k;
}

Seiteneinrichtung SeiteAusDokument(const Editor &e)
{
    Seiteneinrichtung s;
    s.papierformat = (e.AktPapierformat == 1 || e.AktPapierformat == 11) ? e.AktPapierformat : 9;
    s.ausrichtung = e.Ausrichtung == 1 ? 1 : 2;
    return s;
}

QPageSize::PageSizeId SeitengroesseId(int papierformat)
{
    switch (papierformat) {
    case 1: return QPageSize::Letter;
    case 11: return QPageSize::A5;
    default: return QPageSize::A4;
    }
}

QPageLayout::Orientation SeitenAusrichtung(int ausrichtung)
{
    return ausrichtung == 1 ? QPageLayout::Portrait : QPageLayout::Landscape;
}

bool GenogrammDrucken(Editor &e, QPrinter &drucker, const Seiteneinrichtung &seite)
{
    DruckModus modus(e);

    drucker.setPageSize(QPageSize(SeitengroesseId(seite.papierformat)));
    drucker.setPageOrientation(SeitenAusrichtung(seite.ausrichtung));
    // Page centimetres are counted from the paper's corner, so the margin frame on the
    // screen shows exactly what the printer leaves out.
    drucker.setFullPage(true);
    drucker.setColorMode(e.Farbschema == 2 ? QPrinter::Color : QPrinter::GrayScale);

    QPainter p;
    if (!p.begin(&drucker))
        return false;
    try {
        BlattgroesseSetzen(e);
        const double dpi = drucker.resolution() > 0 ? drucker.resolution() : 600;
        Zeichenzustand zustand;
        // Pen widths are those of a 600 dpi printer; text sizes are points on any device.
        SeiteZeichnen(e, p, zustand, dpi / 2.54, dpi / 600.0, 1.0);
    } catch (...) {
        drucker.abort();
        p.end();
        return false;
    }
    if (!p.end())
        return false;
    return drucker.printerState() != QPrinter::Error
        && drucker.printerState() != QPrinter::Aborted;
}

bool GenogrammDrucken(Editor &e, QPrinter &drucker)
{
    return GenogrammDrucken(e, drucker, SeiteAusDokument(e));
}

bool AufDruckerDrucken(Editor &e, const QString &druckerName, const Seiteneinrichtung &seite)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(druckerName);
    if (info.isNull())
        return false;
    QPrinter drucker(info, QPrinter::HighResolution);
    drucker.setDocName(QStringLiteral("Orvenda"));
    return GenogrammDrucken(e, drucker, seite);
}

QStringList SystemDrucker()
{
    return QPrinterInfo::availablePrinterNames();
}

QString StandardDruckerName()
{
    const QString name = QPrinterInfo::defaultPrinterName();
    if (!name.isEmpty())
        return name;
    return SystemDrucker().value(0);
}

QString AktuellerDruckerName(const Editor &e)
{
    return e.AktuellerDrucker.isEmpty() ? StandardDruckerName() : e.AktuellerDrucker;
}

} // namespace orv
