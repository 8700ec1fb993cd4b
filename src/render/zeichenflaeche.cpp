#include "zeichenflaeche.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QtMath>

namespace orv {

QColor zuQColor(Farbe f)
{
    return QColor(int(f & 0xFF), int((f >> 8) & 0xFF), int((f >> 16) & 0xFF));
}

Zeichenflaeche::Zeichenflaeche(QPainter &painter, Zeichenzustand &zustand, double pxProCm,
                               double pixelFaktor, double seitenBreite, double seitenHoehe)
    : m_p(painter), m_z(zustand), m_pxProCm(pxProCm > 0 ? pxProCm : 1.0),
      m_pixelFaktor(pixelFaktor > 0 ? pixelFaktor : 1.0), m_breite(seitenBreite),
      m_hoehe(seitenHoehe)
{
    m_p.setRenderHint(QPainter::Antialiasing, true);
    m_p.setRenderHint(QPainter::TextAntialiasing, true);
}

void Zeichenflaeche::Cls()
{
    m_p.save();
    m_p.resetTransform();
    m_p.fillRect(QRectF(0, 0, m_breite * m_pxProCm, m_hoehe * m_pxProCm), Qt::white);
    m_p.restore();
    m_z.CurrentX = 0;
    m_z.CurrentY = 0;
}

QPen Zeichenflaeche::stift(Farbe farbe) const
{
    if (m_z.DrawStyle == 5)
        return QPen(Qt::NoPen);
    const int breite = qMax(1, m_z.DrawWidth);
    QPen pen(zuQColor(farbe));
    pen.setWidthF(breite * m_pixelFaktor);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    // Broken styles only show with a one-pixel pen; wider pens draw solid.
    if (breite == 1) {
        switch (m_z.DrawStyle) {
        case 1: pen.setStyle(Qt::DashLine); pen.setCapStyle(Qt::FlatCap); break;
        case 2: pen.setStyle(Qt::DotLine); pen.setCapStyle(Qt::FlatCap); break;
        case 3: pen.setStyle(Qt::DashDotLine); pen.setCapStyle(Qt::FlatCap); break;
        case 4: pen.setStyle(Qt::DashDotDotLine); pen.setCapStyle(Qt::FlatCap); break;
        default: break;
        }
    }
    return pen;
}

void Zeichenflaeche::Line(double x1, double y1, double x2, double y2, std::optional<Farbe> farbe)
{
    m_p.setPen(stift(farbe.value_or(m_z.ForeColor)));
    m_p.setBrush(Qt::NoBrush);
    m_p.drawLine(geraet(x1, y1), geraet(x2, y2));
    m_z.CurrentX = x2;
    m_z.CurrentY = y2;
}

void Zeichenflaeche::Box(double x1, double y1, double x2, double y2, std::optional<Farbe> farbe,
                         bool gefuellt)
{
    const Farbe f = farbe.value_or(m_z.ForeColor);
    m_p.setPen(stift(f));
    if (gefuellt)
        m_p.setBrush(zuQColor(f));
    else if (m_z.FillStyle == 0)
        m_p.setBrush(zuQColor(m_z.FillColor));
    else
        m_p.setBrush(Qt::NoBrush);
    m_p.drawRect(QRectF(geraet(qMin(x1, x2), qMin(y1, y2)), geraet(qMax(x1, x2), qMax(y1, y2))));
    m_z.CurrentX = x2;
    m_z.CurrentY = y2;
}

void Zeichenflaeche::Circle(double x, double y, double r, std::optional<Farbe> farbe,
                            std::optional<double> start, std::optional<double> ende, double aspect)
{
    if (!(r > 0) || !(aspect > 0))
        return;
    double rx = r;
    double ry = r;
    if (aspect < 1.0)
        ry = r * aspect;
    else if (aspect > 1.0)
        rx = r / aspect;
    const QRectF rahmen(geraet(x - rx, y - ry), geraet(x + rx, y + ry));
    m_p.setPen(stift(farbe.value_or(m_z.ForeColor)));
    m_p.setBrush(m_z.FillStyle == 0 ? QBrush(zuQColor(m_z.FillColor)) : QBrush(Qt::NoBrush));
    m_z.CurrentX = x;
    m_z.CurrentY = y;
    if (!start && !ende) {
        m_p.drawEllipse(rahmen);
        return;
    }
    const double a = start.value_or(0.0);
    const double e = ende.value_or(2 * M_PI);
    const bool radiusA = a < 0 || (a == 0 && std::signbit(a));
    const bool radiusE = e < 0 || (e == 0 && std::signbit(e));
    const double a1 = std::fabs(a);
    double e1 = std::fabs(e);
    double spanne = e1 - a1;
    while (spanne <= 0)
        spanne += 2 * M_PI;
    const int a16 = qRound(qRadiansToDegrees(a1) * 16.0);
    const int s16 = qRound(qRadiansToDegrees(spanne) * 16.0);
    if (radiusA && radiusE) {
        m_p.drawPie(rahmen, a16, s16);
        return;
    }
    m_p.setBrush(Qt::NoBrush);
    m_p.drawArc(rahmen, a16, s16);
    const QPointF mitte = geraet(x, y);
    auto randpunkt = [&](double w) {
        return geraet(x + rx * std::cos(w), y - ry * std::sin(w));
    };
    if (radiusA)
        m_p.drawLine(mitte, randpunkt(a1));
    if (radiusE)
        m_p.drawLine(mitte, randpunkt(e1));
}

void Zeichenflaeche::Polygon(const QVector<QPointF> &punkteCm)
{
    if (punkteCm.size() < 2)
        return;
    QVector<QPointF> punkte;
    punkte.reserve(punkteCm.size());
    for (const QPointF &p : punkteCm)
        punkte.append(geraet(p.x(), p.y()));
    m_p.setPen(stift(m_z.ForeColor));
    m_p.setBrush(m_z.FillStyle == 0 ? QBrush(zuQColor(m_z.FillColor)) : QBrush(Qt::NoBrush));
    m_p.drawPolygon(punkte.constData(), int(punkte.size()));
}

void Zeichenflaeche::GefuelltesPolygon(const QVector<QPointF> &punkteCm, Farbe farbe)
{
    if (punkteCm.size() < 2)
        return;
    QVector<QPointF> punkte;
    punkte.reserve(punkteCm.size());
    for (const QPointF &p : punkteCm)
        punkte.append(geraet(p.x(), p.y()));
    QPen pen = stift(farbe);
    if (pen.style() != Qt::NoPen)
        pen.setStyle(Qt::SolidLine);
    m_p.setPen(pen);
    m_p.setBrush(zuQColor(farbe));
    m_p.drawPolygon(punkte.constData(), int(punkte.size()));
}

QFont Zeichenflaeche::aktuelleSchrift() const
{
    QFont f(m_z.FontName);
    f.setPointSizeF(m_z.FontSize > 0.01 ? m_z.FontSize : 0.01);
    f.setBold(m_z.FontBold);
    f.setItalic(m_z.FontItalic);
    f.setUnderline(m_z.FontUnderline);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

namespace {
QStringList zeilen(const QString &text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(u'\r', u'\n');
    return t.split(u'\n');
}
} // namespace

void Zeichenflaeche::Print(const QString &text)
{
    const QFont f = aktuelleSchrift();
    m_p.setFont(f);
    m_p.setPen(zuQColor(m_z.ForeColor));
    const QFontMetricsF fm(f, m_p.device());
    for (const QString &zeile : zeilen(text)) {
        const QPointF oben = geraet(m_z.CurrentX, m_z.CurrentY);
        if (!m_z.FontTransparent) {
            m_p.fillRect(QRectF(oben, QSizeF(fm.horizontalAdvance(zeile), fm.height())), Qt::white);
        }
        m_p.drawText(QPointF(oben.x(), oben.y() + fm.ascent()), zeile);
        m_z.CurrentX = 0;
        m_z.CurrentY += fm.height() / m_pxProCm;
    }
}

double Zeichenflaeche::TextWidth(const QString &text)
{
    const QFontMetricsF fm(aktuelleSchrift(), m_p.device());
    double breite = 0;
    for (const QString &zeile : zeilen(text))
        breite = qMax(breite, fm.horizontalAdvance(zeile));
    return breite / m_pxProCm;
}

double Zeichenflaeche::TextHeight(const QString &text)
{
    const QFontMetricsF fm(aktuelleSchrift(), m_p.device());
    return fm.height() * zeilen(text).size() / m_pxProCm;
}

} // namespace orv
