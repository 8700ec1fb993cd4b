#pragma once
// The drawing target of the render steps: a painter on any device (screen image,
// printer, PDF, image file) addressed in page centimetres, with the drawing state the
// steps set and leave for each other (fore and fill colour, fill style, pen width and
// style, font, current text position).

#include "document/editor.h"

#include <QFont>
#include <QLineF>
#include <QPainter>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>
#include <QVector>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace orv {

// Colours that stand for system colours on the page: fixed, so a dark desktop theme
// cannot make lines vanish on the white page.
inline constexpr Farbe FensterTextFarbe = RGB(0, 0, 0);
inline constexpr Farbe Hell3DFarbe = RGB(227, 227, 227);

QColor zuQColor(Farbe f);

struct Schriftspeicher;
struct SchriftEintrag;
struct Rasterseite;
struct Personenspeicher;
struct Linienspeicher;
struct Strichspeicher;
struct Strichbild;
class Strichflaeche;

// What a drawing state keeps from one redraw to the next, so that a repaint of an
// unchanged page does not do again what the last one did. Each part is made by the
// drawing that first needs it and keeps within bounds of its own, so that what is kept
// never grows with the document beyond them; copies of the state share them.
struct Behaltenes {
    // The fonts this target has drawn with, their metrics and the texts measured and
    // laid out in them (schriftspeicher.h).
    std::shared_ptr<Schriftspeicher> schriften;
    // The screen image draws texts from the glyphs laid out once and kept; false draws
    // every line with drawText, blanks too (what the kept glyphs must look like).
    bool texteBehalten = true;
    // The white page with its grid that the screen repaint last started from (seite.cpp).
    std::shared_ptr<Rasterseite> rasterseite;
    // What the person step read from each person record (values, names, ages), kept
    // while the record's text and today's date stay the same (symbole.cpp), for the
    // records whose readings take up to GeleseneSaetzeBytes (felder.h).
    std::shared_ptr<Personenspeicher> personen;
    // The same for the line records (linien.cpp).
    std::shared_ptr<Linienspeicher> linien;
    // The screen image draws the outlines of pens wider than a pixel from pictures of
    // their strokes made once and kept (strichbilder.h); false strokes every outline (what
    // the kept pictures must look like).
    bool strichbilderBehalten = true;
    std::shared_ptr<Strichspeicher> striche;
};

// The state that one step leaves for the next (and for the next redraw).
struct Zeichenzustand {
    Farbe ForeColor = FensterTextFarbe;
    Farbe FillColor = RGB(0, 0, 0);
    int FillStyle = 1;   // 0 solid, 1 transparent
    int DrawWidth = 1;   // pixels
    int DrawStyle = 0;   // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 none
    QString FontName = QStringLiteral("Arial");
    double FontSize = 8.0; // points
    bool FontBold = false;
    bool FontItalic = false;
    bool FontUnderline = false;
    bool FontTransparent = true;
    double CurrentX = 0.0;
    double CurrentY = 0.0;
    Behaltenes behaltenes;
};

// The lines of text whose glyphs the state keeps for the screen image (those the last
// drawing printed).
QStringList BehalteneTexte(const Zeichenzustand &zustand);

// How many stroke pictures the state keeps for the screen image, and their bytes.
struct Strichbilanz {
    qsizetype bilder = 0;
    qint64 bytes = 0;
};
Strichbilanz BehalteneStriche(const Zeichenzustand &zustand);

class Zeichenflaeche {
public:
    // pxProCm: device pixels per page centimetre. pixelFaktor: device pixels per pen
    // pixel (1 on the screen image; the printer's resolution over 600 dpi on paper, so a
    // pen of 6 pixels has the width it has on a 600 dpi printer). The device's logical
    // resolution gives font sizes in points their size.
    Zeichenflaeche(QPainter &painter, Zeichenzustand &zustand, double pxProCm,
                   double pixelFaktor, double seitenBreite, double seitenHoehe);
    // Drops the laid-out texts and stroke pictures this drawing did not use (when it used
    // any).
    ~Zeichenflaeche();
    Zeichenflaeche(const Zeichenflaeche &) = delete;
    Zeichenflaeche &operator=(const Zeichenflaeche &) = delete;

    // Drawing for the screen image (and the image export, which shows the screen's
    // page): wide slanted lines get the look of round caps by a quicker form; texts are
    // drawn from glyphs laid out once and kept with the fonts, and texts of blanks that
    // draw nothing are left out; outlines of pens wider than a pixel are drawn from
    // pictures of their strokes kept from the last drawing. Printer and PDF draw every
    // text and outline as they always did.
    void setBildschirm(bool ja) { m_bildschirm = ja; }

    Zeichenzustand &z() { return m_z; }
    QPainter &painter() { return m_p; }
    double pxProCm() const { return m_pxProCm; }
    double ScaleWidth() const { return m_breite; }
    double ScaleHeight() const { return m_hoehe; }

    // Clears the page to white.
    void Cls();
    // A line in the given colour or ForeColor, with DrawWidth and DrawStyle.
    void Line(double x1, double y1, double x2, double y2, std::optional<Farbe> farbe = {});
    // Several lines (page centimetres) in one colour, pen width and style, drawn as the
    // same Line calls one after the other draw them (on the screen image in one call);
    // the last end becomes the current position.
    void Linien(const QVector<QLineF> &streckenCm, std::optional<Farbe> farbe = {});
    // Lines handed over one at a time and drawn as one Linien call with all of them draws
    // them, holding no more than a few thousand at once (a curve of millions of pieces);
    // the rest is drawn when it ends.
    class Linienfolge {
    public:
        explicit Linienfolge(Zeichenflaeche &ziel, std::optional<Farbe> farbe = {});
        ~Linienfolge();
        Linienfolge(const Linienfolge &) = delete;
        Linienfolge &operator=(const Linienfolge &) = delete;
        void anfuegen(const QLineF &cm);

    private:
        void zeichnen();
        Zeichenflaeche &m_ziel;
        Farbe m_farbe;
        const QPen *m_pen = nullptr;
        QVarLengthArray<QLineF, 64> m_strecken;
        QLineF m_letzte;
        bool m_leer = true;
    };
    // A rectangle outline, its interior by FillStyle and FillColor; gefuellt fills it
    // with the line colour instead (the "BF" form).
    void Box(double x1, double y1, double x2, double y2, std::optional<Farbe> farbe = {},
             bool gefuellt = false);
    // A circle, arc or pie sector. Angles in radians counter-clockwise from the positive
    // x direction; a negative angle stands for its absolute value and also draws the
    // radius to that end, so two negative angles give a closed pie sector filled like a
    // circle. aspect = height / width for an ellipse (the radius is the larger half axis).
    void Circle(double x, double y, double r, std::optional<Farbe> farbe = {},
                std::optional<double> start = {}, std::optional<double> ende = {},
                double aspect = 1.0);
    // A filled polygon in page centimetres: filled with FillColor by FillStyle and
    // outlined with the current pen.
    void Polygon(const QVector<QPointF> &punkteCm);
    // A polygon in page centimetres filled and outlined in one colour with the current
    // pen width; leaves the drawing state as it is.
    void GefuelltesPolygon(const QVector<QPointF> &punkteCm, Farbe farbe);
    // Prints text with its top-left corner at CurrentX, CurrentY; afterwards CurrentX is
    // 0 and CurrentY is below the text. Line breaks start new lines.
    void Print(const QString &text);
    // Size of a text in page centimetres with the current font.
    double TextWidth(const QString &text);
    double TextHeight(const QString &text);

    QFont aktuelleSchrift() const;
    QPen stift(Farbe farbe) const;
    QPointF geraet(double x, double y) const { return {x * m_pxProCm, y * m_pxProCm}; }

private:
    struct Stift {
        Farbe farbe;
        int breite;
        int stil;
        bool voll;
        bool eckig;
        QPen pen;
    };
    struct Pinsel {
        Farbe farbe;
        QBrush brush;
    };
    // The shapes the steps draw, each with one QPainter call.
    enum class Form : quint8 { Linie, Rechteck, Ellipse, Bogen, Torte };
    struct Gestalt {
        Form form;
        const QPointF *punkte; // line: both ends; the others: two corners of their frame
        int winkel = 0;        // arc and pie, 16ths of a degree
        int spanne = 0;
    };
    // The painter call that draws the shape with the painter's pen and brush.
    static void gestaltAufrufen(QPainter &p, const Gestalt &g);
    // Draws the shape with the pen and brush: the fill as the painter fills it, the
    // outline from its kept picture where there is one.
    void gestaltZeichnen(const Gestalt &g, const QPen &pen, const QBrush &pinsel);
    // The picture of the shape's outline drawn by the pen, made now if it is not kept yet;
    // null where the outline is drawn directly.
    const Strichbild *strichbild(const Gestalt &g, const QPen &pen);
    // The pen for farbe with the current DrawWidth and DrawStyle (voll: always solid;
    // schraeg: for a line along neither axis), made once per redraw.
    const QPen &stiftFuer(Farbe farbe, bool voll = false, bool schraeg = false);
    const QBrush &pinselFuer(Farbe farbe);
    QLineF strecke(const QLineF &cm, const QPen &pen) const;
    const QBrush &fuellung();
    void fuellungSetzen();
    // The font of the current font state, with its metrics.
    SchriftEintrag &schrift();
    void schriftSetzen(SchriftEintrag &s);
    // One line of text with its top-left corner at oben (device pixels) in font s, which
    // is set on the painter.
    void zeileZeichnen(SchriftEintrag &s, const QString &zeile, const QPointF &oben);

    QPainter &m_p;
    Zeichenzustand &m_z;
    double m_pxProCm;
    double m_pixelFaktor;
    double m_breite;
    double m_hoehe;
    // deques: a pen handed out stays where it is while more are made
    std::deque<Stift> m_stifte;
    std::deque<Pinsel> m_pinsel;
    std::deque<Stift> m_textStifte;
    const QBrush m_keinPinsel{Qt::NoBrush};
    const QPen m_keinStift{Qt::NoPen};
    SchriftEintrag *m_schrift = nullptr; // the font state last looked up
    const SchriftEintrag *m_gesetzteSchrift = nullptr; // the font set on the painter
    quint64 m_generation = 0; // of the font entries the two pointers above point into
    quint64 m_zeichnung = 0;  // this drawing's number, marks the texts it uses
    int m_dpi = 96;
    bool m_bildschirm = false;
    bool m_raster = false;    // the painter draws into an image through Qt's raster engine
    bool m_gedruckt = false;  // a text went through the kept layouts
    bool m_bildGeraet = false; // the device is an image of this size
    QSize m_geraetGroesse;
    bool m_strichGenutzt = false;   // a stroke picture was drawn or made (striche is set)
    bool m_strichGeraeumt = false;  // the pictures not used yet gave way to new ones
    // What new stroke pictures are drawn on, made at the first new picture of a drawing.
    std::unique_ptr<Strichflaeche> m_strichflaeche;
};

} // namespace orv
