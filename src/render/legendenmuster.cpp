// The samples at the head of the legend rows: small drawings of their own, not the
// page's person symbols and lines, each ending at the position of the row's label.
#include "render/legende.h"

#include <QVector>

namespace orv {

namespace {

constexpr Farbe Schwarz = RGB(0, 0, 0);
constexpr Farbe Markengrau = RGB(145, 145, 145);
constexpr Farbe Kinderweiss = RGB(249, 249, 249);

// Draws in offsets from the row's left edge and top.
class Muster {
public:
    // The row's corner is held as float, and each offset is added to it in double, giving page
    // centimetres for every drawing call.
    Muster(Zeichenflaeche &ziel, float x, float y) : m_ziel(ziel), m_x(x), m_y(y) {}

    Zeichenzustand &z() { return m_ziel.z(); }
    void linie(double x1, double y1, double x2, double y2, std::optional<Farbe> f = {})
    {
        m_ziel.Line(m_x + x1, m_y + y1, m_x + x2, m_y + y2, f);
    }
    void box(double x1, double y1, double x2, double y2, std::optional<Farbe> f = {})
    {
        m_ziel.Box(m_x + x1, m_y + y1, m_x + x2, m_y + y2, f);
    }
    void kreis(double cx, double cy, double r, std::optional<Farbe> f = {})
    {
        m_ziel.Circle(m_x + cx, m_y + cy, r, f);
    }
    // Each polygon uses FillStyle 0, the setting LegendeZeichnen uses for its filled box, with the
    // ForeColor and FillColor the caller set.
    void polygon(std::initializer_list<QPointF> punkte)
    {
        QVector<QPointF> cm;
        for (const QPointF &p : punkte)
            cm.append(QPointF(m_x + p.x(), m_y + p.y()));
        z().FillStyle = 0;
        m_ziel.Polygon(cm);
    }
    void text(const QString &t, double dx, double dy)
    {
        z().CurrentX = m_x + dx;
        z().CurrentY = m_y + dy;
        m_ziel.Print(t);
    }
    // Only moves the text position; LegendeZeichnen prints the row's label from there after the
    // sample returns.
    void textposition(double dx, double dy)
    {
        z().CurrentX = m_x + dx;
        z().CurrentY = m_y + dy;
    }

private:
    Zeichenflaeche &m_ziel;
    float m_x;
    float m_y;
};

// The apex sits at the top middle of the 0.4 cm cell, filled with whatever FillColor the row was
// given.
void Dreieck(Muster &m)
{
    m.z().ForeColor = Schwarz;
    m.polygon({{0, 0.4}, {0.4, 0.4}, {0.2, 0}});
}

// Two 0.2 cm squares 0.2 cm apart, with lines from their tops that cross at (0.3, 0.02), just
// under the top edge.
void Zwillinge(Muster &m)
{
    m.box(0, 0.2, 0.2, 0.4);
    m.box(0.4, 0.2, 0.6, 0.4);
    m.linie(0.12, 0.2, 0.32, 0);
    m.linie(0.48, 0.2, 0.28, 0);
}

void Parallelen(Muster &m, std::initializer_list<double> hoehen, Farbe f)
{
    for (double dy : hoehen)
        m.linie(0, dy, 1.0, dy, f);
}

// Five teeth 0.2 cm wide cover the 1 cm line. Tooth k runs down to 0.2·k + 0.1 and back up at
// 0.2·k + 0.2, so k = 4 ends at 1.0.
void Zickzack(Muster &m, double oben, double unten, Farbe f)
{
    for (int k = 0; k <= 4; ++k) {
        m.linie(0.2 * k, oben, 0.2 * k + 0.1, unten, f);
        m.linie(0.2 * k + 0.1, unten, 0.2 * k + 0.2, oben, f);
    }
}

// The partnership bar with its two legs.
void U(Muster &m)
{
    m.linie(0, 0.24, 1.0, 0.24);
    m.linie(0, 0.08, 0, 0.24);
    m.linie(1.0, 0.08, 1.0, 0.24);
}

void Kindmuster(Muster &m, const QString &buchstabe, double skala)
{
    m.box(0, 0.25, 0.4, 0.4);
    // The near-white strip covers the box's lower edge and runs 0.02 cm below it. FillColor stays
    // Kinderweiss until LegendeZeichnen sets it again for the next row.
    m.z().FillColor = Kinderweiss;
    m.box(0, 0.35, 0.4, 0.42, Kinderweiss);
    m.linie(0.2, 0, 0.2, 0.22);
    m.z().FontSize = 6 * skala;
    m.text(buchstabe, 0.25, 0);
    // Back to the size LegendeZeichnen sets for the labels, which the row's Print uses next.
    m.z().FontSize = 7.5 * skala;
}

// grauBisX and grauAbY bound the grey part: code 25 passes 0.4 and 0.2 (lower half grey), and code
// 27 passes 0.2 and 0.0 (left half grey).
void Suchtmuster(Muster &m, double grauBisX, double grauAbY)
{
    m.box(0, 0, 0.4, 0.4, Schwarz);
    m.z().ForeColor = Markengrau;
    m.z().FillColor = Markengrau;
    m.box(0, grauAbY, grauBisX, 0.4);
    // The frame is drawn again with FillStyle 1 after the grey box. FillStyle and ForeColor then
    // go back to 0 and black for the drawing that follows.
    m.z().FillStyle = 1;
    m.box(0, 0, 0.4, 0.4, Schwarz);
    m.z().FillStyle = 0;
    m.z().ForeColor = Schwarz;
}

// Chooses where the label starts: 0.6 cm after a 0.4 cm symbol, 0.8 cm after the 0.6 cm twin pair,
// and 1.2 cm after a 1 cm line.
enum class Familie { Person, Zwillinge, Linie };

} // namespace

bool LegendeMusterZeichnen(const Editor &e, Zeichenflaeche &ziel, double skala,
                           const QString &code, float x, float y)
{
    // A code missing from the label table draws nothing and returns false, so LegendeZeichnen
    // prints no label for it. Each code in that table has a branch below.
    if (!LegendeCodeBekannt(code))
        return false;
    Muster m(ziel, x, y);
    const Farbe fuellung = LegendePersonFuellfarbe(e);
    // These are the colours linien.cpp uses for plain relationship lines ([3]) and for their
    // zigzag and cutoff marks ([2]).
    const Farbe linienfarbe = e.Linienfarben[3];
    const Farbe markenfarbe = e.Linienfarben[2];
    Familie familie = Familie::Person;

    // Person symbols in a 0.4 cm cell.
    if (code == u"01") {
        m.box(0, 0, 0.4, 0.4, Schwarz);
    } else if (code == u"02") {
        m.kreis(0.2, 0.2, 0.2, Schwarz);
    } else if (code == u"021") {
        m.box(0, 0, 0.4, 0.4, Schwarz);
        m.kreis(0.2, 0.2, 0.15, Schwarz);
    } else if (code == u"022") {
        m.kreis(0.2, 0.2, 0.2, Schwarz);
        m.box(0.076, 0.076, 0.324, 0.324);
    } else if (code == u"023") {
        m.z().ForeColor = Schwarz;
        m.z().FillColor = fuellung;
        // The hexagon reaches from -0.01 to 0.44 cm, just past both sides of the cell.
        m.polygon({{-0.01, 0.2}, {0.08, 0}, {0.34, 0}, {0.44, 0.2}, {0.34, 0.4}, {0.08, 0.4}});
    } else if (code == u"03") {
        Dreieck(m);
    } else if (code == u"04") {
        // Grey fill for any Farbschema above 0, black otherwise.
        m.z().FillColor = e.Farbschema > 0 ? RGB(128, 128, 128) : Schwarz;
        m.kreis(0.2, 0.2, 0.15, Schwarz);
    } else if (code == u"05") {
        m.box(0.07, 0.07, 0.33, 0.33, Schwarz);
        m.linie(0.07, 0.07, 0.33, 0.33);
        m.linie(0.07, 0.33, 0.33, 0.07);
    } else if (code == u"06") {
        m.kreis(0.2, 0.2, 0.15, Schwarz);
        m.linie(0.09, 0.09, 0.3, 0.3);
        m.linie(0.3, 0.09, 0.09, 0.3);
    } else if (code == u"07") {
        Dreieck(m);
        m.linie(0, 0.4, 0.4, 0);
        m.linie(0, 0, 0.4, 0.4);
    } else if (code == u"09") {
        m.z().ForeColor = Markengrau;
        m.z().FillColor = Markengrau;
        m.polygon({{0, 0.4}, {0, 0.2}, {0.2, 0}, {0.4, 0.2}, {0.4, 0.4}});
        m.z().ForeColor = Schwarz;
    }
    // Person marks on the male square.
    else if (code == u"20") {
        m.box(0, 0, 0.4, 0.4, Schwarz);
        m.box(0.05, 0.05, 0.35, 0.35, Schwarz);
    } else if (code == u"29") {
        m.box(0, 0, 0.4, 0.4, Schwarz);
        m.z().ForeColor = Schwarz;
        m.linie(0, 0, 0.4, 0.4);
        m.linie(0, 0.4, 0.4, 0);
    } else if (code == u"25") {
        Suchtmuster(m, 0.4, 0.2);
    } else if (code == u"27") {
        Suchtmuster(m, 0.2, 0.0);
    }
    // Twins.
    else if (code == u"35" || code == u"36") {
        familie = Familie::Zwillinge;
        Zwillinge(m);
        // The bar from 0.2 to 0.4 cm at height 0.3 joins the inner sides of the two squares.
        if (code == u"36")
            m.linie(0.2, 0.3, 0.4, 0.3);
    }
    // Relationship lines, 1 cm long.
    else if (code.startsWith(u'4')) {
        familie = Familie::Linie;
        if (code == u"40") {
            Parallelen(m, {0.18}, linienfarbe);
        } else if (code == u"41") {
            Parallelen(m, {0.13, 0.24}, linienfarbe);
        } else if (code == u"42") {
            Parallelen(m, {0.08, 0.18, 0.28}, linienfarbe);
        } else if (code == u"43") {
            // Four dashes 0.16 cm long every 0.28 cm, starting at 0, 0.28, 0.56 and 0.84, so the
            // last one ends at 1.0.
            for (int k = 0; k <= 3; ++k)
                m.linie(0.28 * k, 0.16, 0.28 * k + 0.16, 0.16, Schwarz);
        } else if (code == u"44") {
            // A gap from 0.44 to 0.56 cm, with a bar across the line at each edge of the gap.
            m.linie(0, 0.16, 0.44, 0.16, markenfarbe);
            m.linie(0.56, 0.16, 1.0, 0.16, markenfarbe);
            m.linie(0.44, 0.04, 0.44, 0.3, markenfarbe);
            m.linie(0.56, 0.04, 0.56, 0.3, markenfarbe);
        } else if (code == u"45") {
            Zickzack(m, 0.06, 0.26, markenfarbe);
        } else if (code == u"46") {
            Parallelen(m, {0.12, 0.22}, linienfarbe);
            Zickzack(m, 0.08, 0.28, markenfarbe);
        } else if (code == u"47") {
            Parallelen(m, {0.1, 0.18, 0.26}, linienfarbe);
            Zickzack(m, 0.08, 0.28, markenfarbe);
        }
    }
    // Partnership lines.
    else if (code.startsWith(u'5')) {
        familie = Familie::Linie;
        // Code 50 is the bar alone; 51 adds one slash and 53 adds two. Code 52 adds two small O
        // marks printed at font size 6, which is then set back to 7.5.
        U(m);
        if (code == u"51") {
            m.linie(0.56, 0.12, 0.44, 0.36);
        } else if (code == u"52") {
            m.z().FontSize = 6 * skala;
            m.z().FontName = QStringLiteral("Arial");
            m.text(QStringLiteral("O"), 0.41, 0);
            m.text(QStringLiteral("O"), 0.49, 0);
            m.z().FontSize = 7.5 * skala;
        } else if (code == u"53") {
            m.linie(0.52, 0.12, 0.41, 0.36);
            m.linie(0.6, 0.12, 0.48, 0.36);
        }
    }
    // Adopted and foster children.
    else if (code == u"60") {
        Kindmuster(m, QStringLiteral("A"), skala);
    } else if (code == u"61") {
        Kindmuster(m, QStringLiteral("P"), skala);
    }

    switch (familie) {
    case Familie::Person: m.textposition(0.6, 0.05); break;
    case Familie::Zwillinge: m.textposition(0.8, 0.05); break;
    case Familie::Linie: m.textposition(1.2, 0); break;
    }
    return true;
}

} // namespace orv
