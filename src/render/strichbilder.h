#pragma once
// Pictures of strokes: the screen image draws the outlines of pens wider than a pixel from
// pictures of their strokes, made once and kept from one repaint to the next as long as
// the repaints draw them, within bounds; and the scratch image that new pictures are
// drawn on.

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QVarLengthArray>
#include <memory>
#include <unordered_map>

namespace orv {

// Pictures larger than this (pixels) are not kept, nor more than this many bytes in all.
inline constexpr qint64 GroesstesStrichbild = 512 * 512;
inline constexpr qint64 StrichbilderBytes = 64ll << 20;

// What makes one stroke picture: the shape in the painter's coordinates, the pen, the
// painter's (whole-pixel) shift and whether it smooths edges.
struct Strichschluessel {
    double x1, y1, x2, y2;
    double breite;
    double dx, dy;
    int winkel, spanne;
    QRgb farbe;
    quint8 form, kappe, verbindung, glatt;
    bool operator==(const Strichschluessel &) const = default;
};

struct StrichschluesselHash {
    size_t operator()(const Strichschluessel &s) const
    {
        return qHashMulti(0, s.x1, s.y1, s.x2, s.y2, s.breite, s.dx, s.dy, s.winkel, s.spanne,
                          s.farbe, s.form, s.kappe, s.verbindung, s.glatt);
    }
};

// The coverage of one stroke in its colour, premultiplied, on transparent: drawn onto the
// page at its place it blends each pixel as the stroke itself does. Kept in up to four
// pieces around the empty middle of an outline (the inside of a circle), which drawn
// onto the page would leave it as it is.
struct Strichbild {
    struct Stueck {
        QImage bild;
        QPoint ort; // device pixel of its top-left corner
    };
    QVarLengthArray<Stueck, 4> stuecke;
    qint64 bytes = 0;
    quint64 zeichnung = 0; // the last drawing that used it
};

struct Strichspeicher {
    std::unordered_map<Strichschluessel, Strichbild, StrichschluesselHash> bilder;
    qint64 bytes = 0;

    // Drops the pictures that the drawing number zeichnung has not used.
    void nichtGenutzteLoslassen(quint64 zeichnung);
};

// The scratch image new stroke pictures are drawn on, transparent, with one painter on
// it: both are made at the first picture and cleared after each one, since an image and a
// painter for each stroke cost more than drawing the stroke.
class Strichflaeche {
public:
    Strichflaeche();
    ~Strichflaeche();
    Strichflaeche(const Strichflaeche &) = delete;
    Strichflaeche &operator=(const Strichflaeche &) = delete;

    // The picture of what zeichnen(painter) draws inside bereich (device pixels of the
    // page), as a painter begun on a picture of that size would draw it: with the render
    // hints given, shifted by verschiebung (the page painter's whole-pixel shift), and
    // nothing drawn beyond it. The picture is cut to what was drawn.
    template <typename Zeichnen>
    Strichbild bild(const QRect &bereich, const QPointF &verschiebung,
                    QPainter::RenderHints hinweise, Zeichnen &&zeichnen)
    {
        zeichnen(beginnen(bereich, verschiebung, hinweise));
        return abnehmen(bereich);
    }

    // The size of the scratch image now (empty before the first picture).
    QSize groesse() const { return m_bild.size(); }

private:
    QPainter &beginnen(const QRect &bereich, const QPointF &verschiebung,
                       QPainter::RenderHints hinweise);
    Strichbild abnehmen(const QRect &bereich);

    QImage m_bild;
    std::unique_ptr<QPainter> m_maler;
    QPainter::RenderHints m_hinweise; // what a new painter begins with
};

} // namespace orv
