#pragma once
// The drawing primitives of one screen repaint, recorded on a paint device that keeps
// every line, rectangle, ellipse, polygon, path and text the painter hands to it, with
// the pen, brush and font it was drawn with; and their replay with one plain QPainter
// call per primitive. The replay is the bare-QPainter measure the repaint is compared
// with: the same amount of geometry and text, without the document behind it.

#include "document/editor.h"
#include "render/seite.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QMap>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QTextItem>
#include <memory>
#include <vector>

namespace orv::bench {

struct Grundzug {
    enum Art : quint8 { Linie, Rechteck, Ellipse, Vieleck, Linienzug, Pfad, Punkt, Text };
    Art art = Linie;
    int stift = 0;       // index into Grundzeichnung::stifte
    int pinsel = 0;      // index into Grundzeichnung::pinsel
    int schrift = -1;    // index into Grundzeichnung::schriften (texts)
    bool kantenglaettung = true;
    bool ungeradeGerade = true; // fill rule of polygons
    QLineF linie;
    QRectF rechteck;
    QPolygonF punkte;
    QPainterPath pfad;
    QPointF ort;         // text: baseline start
    QString text;
};

struct Grundzeichnung {
    QSize groesse;
    std::vector<Grundzug> zuege;
    QList<QPen> stifte;
    QList<QBrush> pinsel;
    QList<QFont> schriften;
    // Calls the replay cannot repeat (pixmaps, images): a repaint that makes them is not
    // measured whole by the replay.
    int andere = 0;
};

class GrundzugEngine : public QPaintEngine {
public:
    explicit GrundzugEngine(Grundzeichnung &z) : QPaintEngine(AllFeatures), m_z(z) {}
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }
    void updateState(const QPaintEngineState &s) override
    {
        if (s.state() & DirtyPen)
            m_stift = index(m_z.stifte, s.pen());
        if (s.state() & DirtyBrush)
            m_pinsel = index(m_z.pinsel, s.brush());
        if (s.state() & DirtyHints)
            m_glatt = s.renderHints().testFlag(QPainter::Antialiasing);
        if (s.state() & DirtyFont)
            m_schrift = -1;
        if (s.state() & DirtyTransform && !s.transform().isIdentity())
            ++m_z.andere; // the render steps draw in device coordinates
    }
    void drawLines(const QLineF *l, int n) override
    {
        for (int i = 0; i < n; ++i) {
            Grundzug z = neu(Grundzug::Linie);
            z.linie = l[i];
            m_z.zuege.push_back(std::move(z));
        }
    }
    void drawRects(const QRectF *r, int n) override
    {
        for (int i = 0; i < n; ++i) {
            Grundzug z = neu(Grundzug::Rechteck);
            z.rechteck = r[i];
            m_z.zuege.push_back(std::move(z));
        }
    }
    void drawEllipse(const QRectF &r) override
    {
        Grundzug z = neu(Grundzug::Ellipse);
        z.rechteck = r;
        m_z.zuege.push_back(std::move(z));
    }
    void drawPolygon(const QPointF *p, int n, PolygonDrawMode modus) override
    {
        Grundzug z = neu(modus == PolylineMode ? Grundzug::Linienzug : Grundzug::Vieleck);
        z.punkte = QPolygonF(QList<QPointF>(p, p + n));
        z.ungeradeGerade = modus != WindingMode;
        m_z.zuege.push_back(std::move(z));
    }
    void drawPath(const QPainterPath &p) override
    {
        Grundzug z = neu(Grundzug::Pfad);
        z.pfad = p;
        m_z.zuege.push_back(std::move(z));
    }
    void drawPoints(const QPointF *p, int n) override
    {
        for (int i = 0; i < n; ++i) {
            Grundzug z = neu(Grundzug::Punkt);
            z.ort = p[i];
            m_z.zuege.push_back(std::move(z));
        }
    }
    void drawTextItem(const QPointF &p, const QTextItem &t) override
    {
        Grundzug z = neu(Grundzug::Text);
        z.ort = p;
        z.text = t.text();
        if (m_schrift < 0)
            m_schrift = index(m_z.schriften, t.font());
        z.schrift = m_schrift;
        m_z.zuege.push_back(std::move(z));
    }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { ++m_z.andere; }
    void drawTiledPixmap(const QRectF &, const QPixmap &, const QPointF &) override { ++m_z.andere; }
    void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override
    {
        ++m_z.andere;
    }

private:
    template <typename T>
    static int index(QList<T> &liste, const T &wert)
    {
        const qsizetype i = liste.indexOf(wert);
        if (i >= 0)
            return int(i);
        liste.append(wert);
        return int(liste.size() - 1);
    }
    Grundzug neu(Grundzug::Art art) const
    {
        Grundzug z;
        z.art = art;
        z.stift = m_stift;
        z.pinsel = m_pinsel;
        z.kantenglaettung = m_glatt;
        return z;
    }

    Grundzeichnung &m_z;
    int m_stift = 0;
    int m_pinsel = 0;
    int m_schrift = -1;
    bool m_glatt = false;
};

// A device of the screen image's size and resolution (96 dots per inch) that records.
class GrundzugGeraet : public QPaintDevice {
public:
    explicit GrundzugGeraet(Grundzeichnung &z)
        : m_b(z.groesse.width()), m_h(z.groesse.height()), m_engine(std::make_unique<GrundzugEngine>(z))
    {
        z.stifte = {QPen()};
        z.pinsel = {QBrush()};
    }
    QPaintEngine *paintEngine() const override { return m_engine.get(); }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return m_b;
        case PdmHeight: return m_h;
        case PdmWidthMM: return qRound(m_b * 25.4 / 96);
        case PdmHeightMM: return qRound(m_h * 25.4 / 96);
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
    std::unique_ptr<GrundzugEngine> m_engine;
};

// Records what the screen repaint of e into a canvas of flaechePx screen pixels draws on
// the page it starts from (the white page with the grid, copied from the grid page the
// drawing state keeps), exactly as VorschauZeichnen draws it into its image: the repaint
// after one into the image with the same drawing state zustand, as on the screen, where
// one repaint follows another.
inline Grundzeichnung Aufnehmen(Editor &e, QSize flaechePx, Zeichenzustand &zustand)
{
    // The image repaint fits the page and gives the image's size and scale.
    QImage bild;
    const double skala = VorschauZeichnen(e, bild, zustand, flaechePx);
    VorschauSeiteVorbereiten(e, bild, zustand, skala);
    Grundzeichnung z;
    z.groesse = bild.size();
    GrundzugGeraet geraet(z);
    {
        QPainter p(&geraet);
        VorschauInhaltZeichnen(e, p, zustand, skala);
    }
    return z;
}

// The pen of the bare replay: colour, width and line style of the recorded pen, with
// QPen's own caps and joins.
inline QPen SchlichterStift(const QPen &p)
{
    if (p.style() == Qt::NoPen)
        return QPen(Qt::NoPen);
    QPen s(p.brush(), p.widthF(), p.style());
    s.setCosmetic(p.isCosmetic());
    return s;
}

// Draws the recorded primitives with one QPainter call each. schlicht: every one
// antialiased, with the plain pens of SchlichterStift; otherwise with the recorded pens
// (caps, joins and all) and antialiasing, which repeats the repaint itself.
inline void Abspielen(const Grundzeichnung &z, QPainter &p, bool schlicht)
{
    QList<QPen> stifte = z.stifte;
    if (schlicht)
        for (QPen &s : stifte)
            s = SchlichterStift(s);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    int stift = -1, pinsel = -1, schrift = -1;
    bool glatt = true;
    for (const Grundzug &g : z.zuege) {
        if (!schlicht && g.kantenglaettung != glatt)
            p.setRenderHint(QPainter::Antialiasing, glatt = g.kantenglaettung);
        if (g.stift != stift)
            p.setPen(stifte.at(stift = g.stift));
        if (g.pinsel != pinsel)
            p.setBrush(z.pinsel.at(pinsel = g.pinsel));
        switch (g.art) {
        case Grundzug::Linie: p.drawLine(g.linie); break;
        case Grundzug::Rechteck: p.drawRect(g.rechteck); break;
        case Grundzug::Ellipse: p.drawEllipse(g.rechteck); break;
        case Grundzug::Vieleck:
            p.drawPolygon(g.punkte, g.ungeradeGerade ? Qt::OddEvenFill : Qt::WindingFill);
            break;
        case Grundzug::Linienzug: p.drawPolyline(g.punkte); break;
        case Grundzug::Pfad: p.drawPath(g.pfad); break;
        case Grundzug::Punkt: p.drawPoint(g.ort); break;
        case Grundzug::Text:
            if (g.schrift != schrift)
                p.setFont(z.schriften.at(schrift = g.schrift));
            p.drawText(g.ort, g.text);
            break;
        }
    }
}

// What a drawing consists of, by kind: primitives, points of polygons and paths, texts
// with their characters, and texts by font size; for comparing two drawings.
inline QMap<QString, qint64> Zaehlen(const Grundzeichnung &z)
{
    QMap<QString, qint64> n;
    static const char *namen[] = {"lines", "rectangles", "ellipses", "polygons",
                                  "polylines", "paths", "points", "texts"};
    for (const Grundzug &g : z.zuege) {
        ++n[QLatin1String(namen[g.art])];
        switch (g.art) {
        case Grundzug::Vieleck:
        case Grundzug::Linienzug: n[QStringLiteral("polygon points")] += g.punkte.size(); break;
        case Grundzug::Pfad: n[QStringLiteral("path elements")] += g.pfad.elementCount(); break;
        case Grundzug::Text: {
            n[QStringLiteral("text characters")] += g.text.size();
            const QFont &f = z.schriften.at(g.schrift);
            ++n[QStringLiteral("texts of %1 pt%2").arg(f.pointSizeF()).arg(f.bold() ? " bold" : "")];
            break;
        }
        default: break;
        }
        const QPen &s = z.stifte.at(g.stift);
        if (g.art != Grundzug::Text && s.style() != Qt::NoPen)
            ++n[QStringLiteral("outlined, pen width %1").arg(s.widthF())];
        if (z.pinsel.at(g.pinsel).style() != Qt::NoBrush && g.art != Grundzug::Text
            && g.art != Grundzug::Linie && g.art != Grundzug::Linienzug)
            ++n[QStringLiteral("filled")];
    }
    if (z.andere)
        n[QStringLiteral("other")] = z.andere;
    return n;
}

} // namespace orv::bench
