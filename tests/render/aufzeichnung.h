/*
 * Collects in an Aufzeichnung everything a painter draws, converted to page centimetres.
 * AufzeichnungsGeraet owns an AufzeichnungsEngine that writes into the device's own aufzeichnung
 * member. The engine caches the pen and brush from each state update, then stamps them onto every
 * primitive it records. aufzeichnen wires a QPainter and a Zeichenflaeche to a fresh device, runs
 * the caller's drawing, and returns the record. gleicheStrecke and enthaelt then match recorded
 * lines against expected ones.
 */
#pragma once
// A paint device that records what a painter draws on it (lines, polygons, rectangles,
// ellipses, texts), with pen colour and width, so tests can check the geometry of what
// the render steps draw. The target addresses it at 100 pixels per centimetre, so a
// recorded coordinate divided by 100 is a page centimetre.

#include "document/editor.h"
#include "render/zeichenflaeche.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTextItem>
#include <QVector>
#include <memory>

namespace orvtest {

// The device reports 254 dpi, and 254 / 2.54 gives exactly 100 pixels per centimetre, the divisor
// every draw override applies.
inline constexpr double PxProCm = 100.0;

struct Strich {
    QLineF linie;   // page centimetres
    QColor farbe;
    double breite;  // device pixels
};

struct Vieleck {
    QPolygonF punkte; // page centimetres
    QColor stift;
    QColor fuellung;  // invalid when not filled
};

struct Rechteck {
    QRectF rahmen;    // page centimetres
    QColor stift;
    bool gefuellt;
};

struct Textstueck {
    QString text;
    QPointF basis;    // baseline start, page centimetres
    QFont schrift;
    QColor farbe;
};

struct Aufzeichnung {
    QVector<Strich> striche;
    QVector<Vieleck> vielecke;
    QVector<Rechteck> rechtecke;
    QVector<Textstueck> texte;
    int ellipsen = 0;
    int pfade = 0;
};

class AufzeichnungsEngine : public QPaintEngine {
public:
    explicit AufzeichnungsEngine(Aufzeichnung &a) : QPaintEngine(AllFeatures), m_a(a) {}
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }
    // Only flagged parts are replaced, so each recorded colour is the pen or brush most recently
    // set on the painter.
    void updateState(const QPaintEngineState &s) override
    {
        if (s.state() & DirtyPen)
            m_pen = s.pen();
        if (s.state() & DirtyBrush)
            m_brush = s.brush();
        if (s.state() & DirtyFont)
            m_font = s.font();
    }
    void drawLines(const QLineF *linien, int anzahl) override
    {
        for (int i = 0; i < anzahl; ++i) {
            const QLineF l = linien[i];
            // Both endpoints are divided, so a device line from (250,100) to (250,400) is stored
            // as (2.5,1) to (2.5,4). The width stays in pixels.
            m_a.striche.append({QLineF(l.p1() / PxProCm, l.p2() / PxProCm), m_pen.color(),
                                m_pen.widthF()});
        }
    }
    void drawPolygon(const QPointF *punkte, int anzahl, PolygonDrawMode) override
    {
        QPolygonF p;
        for (int i = 0; i < anzahl; ++i)
            p.append(punkte[i] / PxProCm);
        // An invalid QColor marks a missing outline or fill, so tests can tell a fill-only shape
        // from an outlined one.
        m_a.vielecke.append({p, m_pen.style() == Qt::NoPen ? QColor() : m_pen.color(),
                             m_brush.style() == Qt::NoBrush ? QColor() : m_brush.color()});
    }
    void drawRects(const QRectF *rechtecke, int anzahl) override
    {
        for (int i = 0; i < anzahl; ++i) {
            const QRectF r = rechtecke[i];
            m_a.rechtecke.append({QRectF(r.topLeft() / PxProCm, r.bottomRight() / PxProCm),
                                  m_pen.color(), m_brush.style() != Qt::NoBrush});
        }
    }
    // Ellipses and paths are only counted; their geometry is not kept.
    void drawEllipse(const QRectF &) override { ++m_a.ellipsen; }
    void drawPath(const QPainterPath &) override { ++m_a.pfade; }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawTextItem(const QPointF &p, const QTextItem &t) override
    {
        // Text colour comes from the pen, and the baseline point is divided like the other
        // coordinates.
        m_a.texte.append({t.text(), p / PxProCm, t.font(), m_pen.color()});
    }

private:
    Aufzeichnung &m_a;
    QPen m_pen;
    QBrush m_brush;
    QFont m_font;
};

class AufzeichnungsGeraet : public QPaintDevice {
public:
    // The engine keeps a reference to aufzeichnung. That member is declared before m_engine, so it
    // is already constructed when the engine binds to it.
    AufzeichnungsGeraet() : m_engine(std::make_unique<AufzeichnungsEngine>(aufzeichnung)) {}
    ~AufzeichnungsGeraet() override = default;
    QPaintEngine *paintEngine() const override { return m_engine.get(); }
    Aufzeichnung aufzeichnung;

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        // 3000 pixels at 100 per centimetre is 30 cm, which agrees with the 300 mm physical size.
        case PdmWidth: return 3000;
        case PdmHeight: return 3000;
        case PdmWidthMM: return 300;
        case PdmHeightMM: return 300;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 254; // 100 pixels per centimetre
        case PdmDepth: return 32;
        case PdmNumColors: return INT_MAX;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    std::unique_ptr<AufzeichnungsEngine> m_engine;
};

// Runs a drawing function on a fresh recording target and returns what it drew.
template <typename F>
Aufzeichnung aufzeichnen(orv::Editor &e, F &&zeichnen, orv::Zeichenzustand *zustand = nullptr)
{
    AufzeichnungsGeraet geraet;
    orv::Zeichenzustand eigener;
    {
        QPainter p(&geraet);
        // A caller-supplied Zeichenzustand lets state carry across several recordings; otherwise a
        // local one is used and discarded.
        orv::Zeichenflaeche ziel(p, zustand ? *zustand : eigener, PxProCm, 1.0, e.Blattbreite,
                                 e.Blatthoehe);
        zeichnen(ziel);
    }
    return geraet.aufzeichnung;
}

// Segments equal within a tolerance, in either direction.
inline bool gleicheStrecke(const QLineF &a, const QLineF &b, double tol = 1e-3)
{
    auto nah = [tol](QPointF p, QPointF q) {
        return std::abs(p.x() - q.x()) <= tol && std::abs(p.y() - q.y()) <= tol;
    };
    // Direction is ignored, so (0,0)-(1,0) matches (1,0)-(0,0). Each coordinate must be within tol
    // on its own.
    return (nah(a.p1(), b.p1()) && nah(a.p2(), b.p2())) || (nah(a.p1(), b.p2()) && nah(a.p2(), b.p1()));
}

inline bool enthaelt(const QVector<Strich> &striche, const QLineF &l, double tol = 1e-3)
{
    // Linear scan that stops at the first stroke matching the segment.
    for (const Strich &s : striche)
        if (gleicheStrecke(s.linie, l, tol))
            return true;
    return false;
}

} // namespace orvtest
