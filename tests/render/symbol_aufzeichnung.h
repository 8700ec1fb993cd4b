#pragma once
// Test helpers for the person step: a paint device that records what is drawn (lines,
// rectangles, ellipses, paths, polygons and texts with pen, brush and font), and a page
// image to look at pixels.

#include "render/rendersteps.h"

#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTextItem>
#include <memory>
#include <vector>

namespace orvtest {

struct Zug {
    enum Art { Linie, Rechteck, Ellipse, Pfad, Vieleck, Text } art;
    QPen pen;
    QBrush brush;
    QLineF linie;           // Linie
    QRectF rechteck;        // Rechteck, Ellipse, bounding box of Pfad and Vieleck
    QPolygonF punkte;       // Vieleck
    QString text;           // Text
    QPointF grundlinie;     // Text: baseline start in device pixels
    QFont schrift;          // Text
};

class AufzeichnungsEngine : public QPaintEngine {
public:
    AufzeichnungsEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    std::vector<Zug> zuege;
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState &s) override
    {
        if (s.state() & QPaintEngine::DirtyPen)
            m_pen = s.pen();
        if (s.state() & QPaintEngine::DirtyBrush)
            m_brush = s.brush();
    }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawLines(const QLineF *l, int n) override
    {
        for (int i = 0; i < n; ++i) {
            Zug z{Zug::Linie, m_pen, m_brush, l[i], {}, {}, {}, {}, {}};
            zuege.push_back(z);
        }
    }
    void drawRects(const QRectF *r, int n) override
    {
        for (int i = 0; i < n; ++i)
            zuege.push_back(Zug{Zug::Rechteck, m_pen, m_brush, {}, r[i], {}, {}, {}, {}});
    }
    void drawEllipse(const QRectF &r) override
    {
        zuege.push_back(Zug{Zug::Ellipse, m_pen, m_brush, {}, r, {}, {}, {}, {}});
    }
    void drawPath(const QPainterPath &p) override
    {
        zuege.push_back(Zug{Zug::Pfad, m_pen, m_brush, {}, p.boundingRect(), p.toFillPolygon(), {}, {}, {}});
    }
    void drawPolygon(const QPointF *p, int n, PolygonDrawMode modus) override
    {
        QPolygonF poly;
        for (int i = 0; i < n; ++i)
            poly << p[i];
        if (modus == PolylineMode && n == 2) {
            zuege.push_back(Zug{Zug::Linie, m_pen, m_brush, QLineF(p[0], p[1]), {}, {}, {}, {}, {}});
            return;
        }
        zuege.push_back(Zug{Zug::Vieleck, m_pen, m_brush, {}, poly.boundingRect(), poly, {}, {}, {}});
    }
    void drawTextItem(const QPointF &p, const QTextItem &ti) override
    {
        zuege.push_back(Zug{Zug::Text, m_pen, m_brush, {}, {}, {}, ti.text(), p, ti.font()});
    }

private:
    QPen m_pen;
    QBrush m_brush;
};

class Aufzeichnung : public QPaintDevice {
public:
    Aufzeichnung(int breite, int hoehe) : m_b(breite), m_h(hoehe) {}
    QPaintEngine *paintEngine() const override { return &m_engine; }
    std::vector<Zug> &zuege() { return m_engine.zuege; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return m_b;
        case PdmHeight: return m_h;
        case PdmWidthMM: return int(m_b * 25.4 / 96);
        case PdmHeightMM: return int(m_h * 25.4 / 96);
        case PdmNumColors: return 0x7fffffff;
        case PdmDepth: return 32;
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    int m_b, m_h;
    mutable AufzeichnungsEngine m_engine;
};

inline constexpr double SeiteB = 21.0;
inline constexpr double SeiteH = 29.7;

// Runs the person step on a recording device at the given scale (37.8 x scale pixels
// per centimetre, 96 dpi) and returns what was drawn.
inline std::vector<Zug> aufzeichnen(orv::Editor &e, double skala)
{
    const double px = 37.8 * skala;
    Aufzeichnung geraet(int(SeiteB * px) + 1, int(SeiteH * px) + 1);
    {
        QPainter p(&geraet);
        orv::Zeichenzustand z;
        orv::Zeichenflaeche ziel(p, z, px, 1.0, SeiteB, SeiteH);
        orv::SymboleUndTexteZeichnen(e, ziel, skala);
    }
    return geraet.zuege();
}

// Runs the person step on a white page image.
inline QImage seitenBild(orv::Editor &e, double skala, bool mitAllenSchritten = false)
{
    const double px = 37.8 * skala;
    QImage bild(int(SeiteB * px) + 1, int(SeiteH * px) + 1, QImage::Format_RGB32);
    bild.setDotsPerMeterX(3780);
    bild.setDotsPerMeterY(3780);
    bild.fill(Qt::white);
    QPainter p(&bild);
    orv::Zeichenzustand z;
    orv::Zeichenflaeche ziel(p, z, px, 1.0, SeiteB, SeiteH);
    if (mitAllenSchritten) {
        orv::RasterZeichnen(e, ziel, skala);
        orv::LinienZeichnen(e, ziel, skala);
        orv::KreislinienZeichnen(e, ziel, skala);
        orv::PfeileZeichnen(e, ziel, skala);
    }
    orv::SymboleUndTexteZeichnen(e, ziel, skala);
    if (mitAllenSchritten && e.LegendeAnzeigen)
        orv::LegendeZeichnen(e, ziel, skala);
    p.end();
    return bild;
}

// The colour at a page point (centimetres) of an image drawn at the given scale.
inline QRgb farbeBei(const QImage &bild, double skala, double xCm, double yCm)
{
    const double px = 37.8 * skala;
    return bild.pixel(int(xCm * px), int(yCm * px)) & 0xFFFFFF;
}

inline QRgb qrgb(orv::Farbe f)
{
    return qRgb(int(f & 0xFF), int((f >> 8) & 0xFF), int((f >> 16) & 0xFF)) & 0xFFFFFF;
}

} // namespace orvtest
