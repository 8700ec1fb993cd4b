#include "zeichenflaeche.h"
#include "schriftspeicher.h"
#include "strichbilder.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QVarLengthArray>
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
    if (m_p.device())
        m_dpi = m_p.device()->logicalDpiY();
    Behaltenes &b = m_z.behaltenes;
    if (!b.schriften)
        b.schriften = std::make_shared<Schriftspeicher>();
    m_zeichnung = ++b.schriften->zeichnungen;
    // Glyphs are placed exactly as drawText places them only where the painter draws
    // device pixels into an image as they are.
    const QPaintEngine *engine = m_p.paintEngine();
    m_raster = engine && engine->type() == QPaintEngine::Raster && m_p.device()
               && m_p.device()->devicePixelRatio() == 1;
    if (m_raster && m_p.device()->devType() == QInternal::Image) {
        const auto *bild = static_cast<const QImage *>(m_p.device());
        m_bildGeraet = bild->format() == QImage::Format_RGB32
                       || bild->format() == QImage::Format_ARGB32_Premultiplied;
        m_geraetGroesse = bild->size();
    }
}

Zeichenflaeche::~Zeichenflaeche()
{
    // A repaint draws every text of the page: what it did not use is not on the page any
    // more (an edited name, another zoom, a new day's ages).
    if (m_gedruckt && m_z.behaltenes.schriften)
        m_z.behaltenes.schriften->nichtGenutzteLoslassen(m_zeichnung);
    // The same for the stroke pictures: a moved symbol or another zoom leaves its old
    // pictures unused.
    if (m_strichGenutzt)
        m_z.behaltenes.striche->nichtGenutzteLoslassen(m_zeichnung);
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

const QPen &Zeichenflaeche::stiftFuer(Farbe farbe, bool voll, bool schraeg)
{
    const int breite = m_z.DrawWidth;
    const int stil = m_z.DrawStyle;
    // On the screen image a slanted line of a round-capped pen wider than one pixel goes
    // through the general stroker, which is slow; up to two pixels a square cap drawn back
    // to the round cap's area (see strecke()) looks the same and is drawn directly. Lines
    // along the axes keep their round caps (the stroker is quick with them), and so do
    // the few wider pens (highlights), whose corners would show.
    const double pixel = qMax(1, breite) * m_pixelFaktor;
    const bool eckig = schraeg && m_bildschirm && pixel > 1 && pixel <= 2;
    for (const Stift &s : m_stifte)
        if (s.farbe == farbe && s.breite == breite && s.stil == stil && s.voll == voll
            && s.eckig == eckig)
            return s.pen;
    QPen pen = stift(farbe);
    if (voll && pen.style() != Qt::NoPen)
        pen.setStyle(Qt::SolidLine);
    if (eckig && pen.style() == Qt::SolidLine)
        pen.setCapStyle(Qt::SquareCap);
    m_stifte.push_back({farbe, breite, stil, voll, eckig, pen});
    return m_stifte.back().pen;
}

const QBrush &Zeichenflaeche::pinselFuer(Farbe farbe)
{
    for (const Pinsel &p : m_pinsel)
        if (p.farbe == farbe)
            return p.brush;
    m_pinsel.push_back({farbe, QBrush(zuQColor(farbe))});
    return m_pinsel.back().brush;
}

// The brush of FillStyle and FillColor.
const QBrush &Zeichenflaeche::fuellung()
{
    return m_z.FillStyle == 0 ? pinselFuer(m_z.FillColor) : m_keinPinsel;
}

void Zeichenflaeche::fuellungSetzen()
{
    m_p.setBrush(fuellung());
}

namespace {

bool schraeg(const QLineF &l)
{
    return l.x1() != l.x2() && l.y1() != l.y2();
}

// A point of a damaged record may lie at infinity or be no number at all: such a shape
// has no place on the page, and the rasteriser would take seconds over it.
bool endlich(double x, double y)
{
    return std::isfinite(x) && std::isfinite(y);
}

bool endlich(const QLineF &l)
{
    return endlich(l.x1(), l.y1()) && endlich(l.x2(), l.y2());
}

bool endlich(const QVector<QPointF> &punkte)
{
    for (const QPointF &p : punkte)
        if (!endlich(p.x(), p.y()))
            return false;
    return true;
}

} // namespace

// A line in device pixels for the pen. A square cap stands for a round cap: each end is
// drawn back so that the cap covers the round cap's area (w x w/2 for a half disc of
// diameter w).
QLineF Zeichenflaeche::strecke(const QLineF &cm, const QPen &pen) const
{
    const QPointF a = geraet(cm.x1(), cm.y1());
    const QPointF b = geraet(cm.x2(), cm.y2());
    if (pen.capStyle() != Qt::SquareCap)
        return {a, b};
    const double laenge = QLineF(a, b).length();
    if (!(laenge > 1.0))
        return {a, b};
    const QPointF zurueck = (b - a) * (pen.widthF() * (1.0 - M_PI / 4.0) / 2.0 / laenge);
    return {a + zurueck, b - zurueck};
}

void Zeichenflaeche::gestaltAufrufen(QPainter &p, const Gestalt &g)
{
    const QRectF rahmen(g.punkte[0], g.punkte[1]);
    switch (g.form) {
    case Form::Linie: p.drawLine(g.punkte[0], g.punkte[1]); break;
    case Form::Rechteck: p.drawRect(rahmen); break;
    case Form::Ellipse: p.drawEllipse(rahmen); break;
    case Form::Bogen: p.drawArc(rahmen, g.winkel, g.spanne); break;
    case Form::Torte: p.drawPie(rahmen, g.winkel, g.spanne); break;
    }
}

void Zeichenflaeche::gestaltZeichnen(const Gestalt &g, const QPen &pen, const QBrush &pinsel)
{
    if (const Strichbild *b = strichbild(g, pen)) {
        if (pinsel.style() != Qt::NoBrush) {
            m_p.setPen(m_keinStift);
            m_p.setBrush(pinsel);
            gestaltAufrufen(m_p, g);
        }
        const QTransform &t = m_p.transform();
        for (const Strichbild::Stueck &s : b->stuecke)
            m_p.drawImage(QPointF(s.ort.x() - t.dx(), s.ort.y() - t.dy()), s.bild);
        return;
    }
    m_p.setPen(pen);
    m_p.setBrush(pinsel);
    gestaltAufrufen(m_p, g);
}

// Qt strokes a pen wider than a pixel into an area and fills that with its coverage: a
// pixel covered by c of 255 becomes colour*c + page*(255-c), with the rounding of an
// opaque colour's span. A premultiplied picture of colour*c drawn over the page does
// the same sum, and the area, drawn shifted by whole pixels, covers the same. Only a
// stroke that lies wholly inside an image, on an unclipped painter shifted by whole
// pixels, with an opaque solid pen is drawn so; lines with square or flat caps go
// through Qt's own line filler, which is quick already.
const Strichbild *Zeichenflaeche::strichbild(const Gestalt &g, const QPen &pen)
{
    Behaltenes &behaltenes = m_z.behaltenes;
    if (!m_bildschirm || !m_bildGeraet || !behaltenes.strichbilderBehalten)
        return nullptr;
    const double breite = pen.widthF();
    if (pen.style() != Qt::SolidLine || !(breite > 1) || pen.isCosmetic()
        || pen.brush().style() != Qt::SolidPattern || pen.color().alpha() != 255
        || (g.form == Form::Linie && pen.capStyle() != Qt::RoundCap))
        return nullptr;
    const QTransform &t = m_p.transform();
    if (t.type() > QTransform::TxTranslate || t.dx() != std::floor(t.dx())
        || t.dy() != std::floor(t.dy()) || m_p.hasClipping()
        || m_p.compositionMode() != QPainter::CompositionMode_SourceOver || m_p.opacity() != 1.0)
        return nullptr;
    // The area reaches half the pen beyond the shape; the curves of arcs bulge out a
    // little, and a pixel of margin takes the rounding.
    QRectF r = QRectF(g.punkte[0], g.punkte[1]).normalized();
    const double rand = breite / 2 + 2 + 0.01 * qMax(r.width(), r.height());
    r.adjust(-rand, -rand, rand, rand);
    r.translate(t.dx(), t.dy());
    if (!(r.left() >= 0 && r.top() >= 0 && r.right() <= m_geraetGroesse.width()
          && r.bottom() <= m_geraetGroesse.height()))
        return nullptr;
    const QPoint ort(int(std::floor(r.left())), int(std::floor(r.top())));
    const QSize groesse(int(std::ceil(r.right())) - ort.x(), int(std::ceil(r.bottom())) - ort.y());
    if (qint64(groesse.width()) * groesse.height() > GroesstesStrichbild)
        return nullptr;
    if (!behaltenes.striche)
        behaltenes.striche = std::make_shared<Strichspeicher>();
    Strichspeicher &speicher = *behaltenes.striche;
    const QRgb farbe = pen.color().rgba();
    const Strichschluessel schluessel{g.punkte[0].x(), g.punkte[0].y(), g.punkte[1].x(),
                                      g.punkte[1].y(), breite, t.dx(), t.dy(), g.winkel,
                                      g.spanne, farbe, quint8(g.form), quint8(pen.capStyle() >> 4),
                                      quint8(pen.joinStyle() >> 6),
                                      quint8(m_p.testRenderHint(QPainter::Antialiasing))};
    auto it = speicher.bilder.find(schluessel);
    if (it == speicher.bilder.end()) {
        const qint64 bytes = qint64(groesse.width()) * groesse.height() * 4;
        if (speicher.bytes + bytes > StrichbilderBytes && !m_strichGeraeumt) {
            // Pictures this drawing has not used yet give way (the last drawing's, a
            // moment before they are dropped anyway).
            m_strichGeraeumt = true;
            speicher.nichtGenutzteLoslassen(m_zeichnung);
        }
        if (speicher.bytes + bytes > StrichbilderBytes)
            return nullptr;
        if (!m_strichflaeche)
            m_strichflaeche = std::make_unique<Strichflaeche>();
        Strichbild b = m_strichflaeche->bild(QRect(ort, groesse), QPointF(t.dx(), t.dy()),
                                             m_p.renderHints(), [&](QPainter &maler) {
                                                 maler.setPen(pen);
                                                 maler.setBrush(m_keinPinsel);
                                                 gestaltAufrufen(maler, g);
                                             });
        speicher.bytes += b.bytes;
        it = speicher.bilder.emplace(schluessel, std::move(b)).first;
    }
    it->second.zeichnung = m_zeichnung;
    m_strichGenutzt = true;
    return &it->second;
}

void Zeichenflaeche::Line(double x1, double y1, double x2, double y2, std::optional<Farbe> farbe)
{
    const QLineF cm(x1, y1, x2, y2);
    if (endlich(cm)) {
        const QPen &pen = stiftFuer(farbe.value_or(m_z.ForeColor), false, schraeg(cm));
        const QLineF l = strecke(cm, pen);
        const QPointF enden[2] = {l.p1(), l.p2()};
        gestaltZeichnen({Form::Linie, enden}, pen, m_keinPinsel);
    }
    m_z.CurrentX = x2;
    m_z.CurrentY = y2;
}

void Zeichenflaeche::Linien(const QVector<QLineF> &streckenCm, std::optional<Farbe> farbe)
{
    Linienfolge folge(*this, farbe);
    for (const QLineF &l : streckenCm)
        folge.anfuegen(l);
}

Zeichenflaeche::Linienfolge::Linienfolge(Zeichenflaeche &ziel, std::optional<Farbe> farbe)
    : m_ziel(ziel), m_farbe(farbe.value_or(ziel.m_z.ForeColor))
{
}

void Zeichenflaeche::Linienfolge::anfuegen(const QLineF &cm)
{
    QPainter &p = m_ziel.m_p;
    if (m_leer) {
        p.setBrush(m_ziel.m_keinPinsel);
        m_leer = false;
    }
    m_letzte = cm;
    if (!endlich(cm))
        return;
    const QPen &pen = m_ziel.stiftFuer(m_farbe, false, schraeg(cm));
    if (!m_ziel.m_bildschirm) {
        // Printer and PDF get every line as a path of its own, as they always did.
        p.setPen(pen);
        p.drawLine(m_ziel.strecke(cm, pen));
        return;
    }
    // One call for every run of lines that share their pen, in the order given. Qt
    // strokes the lines of one call in groups of 16: a run cut at a multiple of 16 is
    // drawn as the whole run in one call is.
    if ((m_pen && &pen != m_pen) || m_strecken.size() == 4096)
        zeichnen();
    m_pen = &pen;
    m_strecken.append(m_ziel.strecke(cm, pen));
}

void Zeichenflaeche::Linienfolge::zeichnen()
{
    if (m_strecken.isEmpty())
        return;
    QPainter &p = m_ziel.m_p;
    p.setPen(*m_pen);
    // The stroker would join the lines of one call into one area; lines that meet are
    // drawn one by one, as each line on its own would be drawn.
    if (m_pen->capStyle() == Qt::RoundCap && m_pen->widthF() > 1) {
        for (const QLineF &l : m_strecken) {
            const QPointF enden[2] = {l.p1(), l.p2()};
            m_ziel.gestaltZeichnen({Form::Linie, enden}, *m_pen, m_ziel.m_keinPinsel);
        }
    } else {
        p.drawLines(m_strecken.constData(), int(m_strecken.size()));
    }
    m_strecken.clear();
}

Zeichenflaeche::Linienfolge::~Linienfolge()
{
    if (m_leer)
        return;
    zeichnen();
    // the last end becomes the current position
    m_ziel.m_z.CurrentX = m_letzte.x2();
    m_ziel.m_z.CurrentY = m_letzte.y2();
}

void Zeichenflaeche::Box(double x1, double y1, double x2, double y2, std::optional<Farbe> farbe,
                         bool gefuellt)
{
    const Farbe f = farbe.value_or(m_z.ForeColor);
    m_z.CurrentX = x2;
    m_z.CurrentY = y2;
    if (!endlich(x1, y1) || !endlich(x2, y2))
        return;
    const QPointF ecken[2] = {geraet(qMin(x1, x2), qMin(y1, y2)), geraet(qMax(x1, x2), qMax(y1, y2))};
    gestaltZeichnen({Form::Rechteck, ecken}, stiftFuer(f), gefuellt ? pinselFuer(f) : fuellung());
}

void Zeichenflaeche::Circle(double x, double y, double r, std::optional<Farbe> farbe,
                            std::optional<double> start, std::optional<double> ende, double aspect)
{
    if (!(r > 0) || !(aspect > 0) || !std::isfinite(r) || !std::isfinite(aspect) || !endlich(x, y))
        return;
    double rx = r;
    double ry = r;
    if (aspect < 1.0)
        ry = r * aspect;
    else if (aspect > 1.0)
        rx = r / aspect;
    const QPointF rahmen[2] = {geraet(x - rx, y - ry), geraet(x + rx, y + ry)};
    const QPen &pen = stiftFuer(farbe.value_or(m_z.ForeColor));
    m_z.CurrentX = x;
    m_z.CurrentY = y;
    if (!start && !ende) {
        gestaltZeichnen({Form::Ellipse, rahmen}, pen, fuellung());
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
        gestaltZeichnen({Form::Torte, rahmen, a16, s16}, pen, fuellung());
        return;
    }
    gestaltZeichnen({Form::Bogen, rahmen, a16, s16}, pen, m_keinPinsel);
    auto radius = [&](double w) {
        const QPointF enden[2] = {geraet(x, y), geraet(x + rx * std::cos(w), y - ry * std::sin(w))};
        gestaltZeichnen({Form::Linie, enden}, pen, m_keinPinsel);
    };
    if (radiusA)
        radius(a1);
    if (radiusE)
        radius(e1);
}

void Zeichenflaeche::Polygon(const QVector<QPointF> &punkteCm)
{
    if (punkteCm.size() < 2 || !endlich(punkteCm))
        return;
    QVarLengthArray<QPointF, 16> punkte;
    punkte.reserve(punkteCm.size());
    for (const QPointF &p : punkteCm)
        punkte.append(geraet(p.x(), p.y()));
    m_p.setPen(stiftFuer(m_z.ForeColor));
    fuellungSetzen();
    m_p.drawPolygon(punkte.constData(), int(punkte.size()));
}

void Zeichenflaeche::GefuelltesPolygon(const QVector<QPointF> &punkteCm, Farbe farbe)
{
    if (punkteCm.size() < 2 || !endlich(punkteCm))
        return;
    QVarLengthArray<QPointF, 16> punkte;
    punkte.reserve(punkteCm.size());
    for (const QPointF &p : punkteCm)
        punkte.append(geraet(p.x(), p.y()));
    m_p.setPen(stiftFuer(farbe, true));
    m_p.setBrush(pinselFuer(farbe));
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

bool mehrzeilig(const QString &text)
{
    for (const QChar c : text)
        if (c == u'\n' || c == u'\r')
            return true;
    return false;
}

QStringList zeilen(const QString &text)
{
    if (!mehrzeilig(text))
        return {text};
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(u'\r', u'\n');
    return t.split(u'\n');
}

} // namespace

SchriftEintrag &Zeichenflaeche::schrift()
{
    const double groesse = m_z.FontSize > 0.01 ? m_z.FontSize : 0.01;
    auto passt = [&](const SchriftEintrag &s) {
        return s.groesse == groesse && s.fett == m_z.FontBold && s.kursiv == m_z.FontItalic
               && s.unterstrichen == m_z.FontUnderline && s.dpi == m_dpi && s.name == m_z.FontName;
    };
    Schriftspeicher &speicher = *m_z.behaltenes.schriften;
    if (m_generation != speicher.generation) {
        m_schrift = nullptr;
        m_gesetzteSchrift = nullptr;
        m_generation = speicher.generation;
    }
    if (m_schrift && passt(*m_schrift)) {
        m_schrift->zeichnung = m_zeichnung;
        return *m_schrift;
    }
    auto &eintraege = speicher.eintraege;
    for (const auto &s : eintraege)
        if (passt(*s)) {
            m_schrift = s.get();
            s->zeichnung = m_zeichnung;
            return *s;
        }
    SchriftEintrag &s = speicher.neuerEintrag();
    if (m_generation != speicher.generation) {
        // the store was full and dropped its fonts
        m_gesetzteSchrift = nullptr;
        m_generation = speicher.generation;
    }
    s.name = m_z.FontName;
    s.groesse = groesse;
    s.fett = m_z.FontBold;
    s.kursiv = m_z.FontItalic;
    s.unterstrichen = m_z.FontUnderline;
    s.dpi = m_dpi;
    s.font = aktuelleSchrift();
    s.fm = std::make_unique<QFontMetricsF>(s.font, m_p.device());
    s.aufstieg = s.fm->ascent();
    s.hoehe = s.fm->height();
    s.zeichnung = m_zeichnung;
    m_schrift = &s;
    return s;
}

void Zeichenflaeche::schriftSetzen(SchriftEintrag &s)
{
    if (m_gesetzteSchrift == &s)
        return;
    m_p.setFont(s.font);
    m_gesetzteSchrift = &s;
    // The painter completes the font from its device's default font: glyphs laid out in
    // a font it completed otherwise are laid out again.
    if (m_bildschirm && m_p.font() != s.gelegtIn) {
        s.gelegtIn = m_p.font();
        s.neuLegen();
    }
}

void Zeichenflaeche::zeileZeichnen(SchriftEintrag &s, const QString &z, const QPointF &oben)
{
    const QPointF grundlinie(oben.x(), oben.y() + s.aufstieg);
    if (!m_bildschirm || !m_z.behaltenes.texteBehalten) {
        // Printer and PDF (and the reference for the kept glyphs): every line as it
        // always was drawn.
        if (!m_z.FontTransparent)
            m_p.fillRect(QRectF(oben, QSizeF(s.breite(z, m_zeichnung), s.hoehe)), Qt::white);
        m_p.drawText(grundlinie, z);
        return;
    }
    TextEintrag &t = s.text(z, m_zeichnung);
    m_gedruckt = true;
    // A box of no width covers nothing.
    if (!m_z.FontTransparent && s.breite(t, z) > 0)
        m_p.fillRect(QRectF(oben, QSizeF(t.breite, s.hoehe)), Qt::white);
    if (z.isEmpty())
        return;
    if (t.art == TextEintrag::Offen)
        t.art = ZeileLegen(m_p, t, z, s.unterstrichen);
    if (t.art == TextEintrag::Nichts)
        return;
    // The glyphs go where drawText puts them: the baseline start cut to 64ths of a pixel
    // towards zero, each glyph at its whole 64ths from there.
    constexpr double Grenze = double(1 << 24);
    if (t.art == TextEintrag::Glyphen && m_raster && m_p.deviceTransform().isIdentity()
        && m_p.layoutDirection() != Qt::RightToLeft && std::fabs(grundlinie.x()) < Grenze
        && std::fabs(grundlinie.y()) < Grenze) {
        const QPointF start(double(int(grundlinie.x() * 64.0)) / 64.0,
                            double(int(grundlinie.y() * 64.0)) / 64.0);
        m_p.drawGlyphRun(start, t.glyphen);
        return;
    }
    m_p.drawText(grundlinie, z);
}

void Zeichenflaeche::Print(const QString &text)
{
    SchriftEintrag &s = schrift();
    schriftSetzen(s);
    const Farbe farbe = m_z.ForeColor;
    const QPen *textStift = nullptr;
    for (const Stift &t : m_textStifte)
        if (t.farbe == farbe)
            textStift = &t.pen;
    if (!textStift) {
        m_textStifte.push_back({farbe, 0, 0, true, false, QPen(zuQColor(farbe), 0, Qt::SolidLine)});
        textStift = &m_textStifte.back().pen;
    }
    m_p.setPen(*textStift);
    auto zeile = [&](const QString &z) {
        zeileZeichnen(s, z, geraet(m_z.CurrentX, m_z.CurrentY));
        m_z.CurrentX = 0;
        m_z.CurrentY += s.hoehe / m_pxProCm;
    };
    if (!mehrzeilig(text)) {
        zeile(text);
        return;
    }
    for (const QString &z : zeilen(text))
        zeile(z);
}

double Zeichenflaeche::TextWidth(const QString &text)
{
    SchriftEintrag &s = schrift();
    if (!mehrzeilig(text))
        return s.breite(text, m_zeichnung) / m_pxProCm;
    double breite = 0;
    for (const QString &zeile : zeilen(text))
        breite = qMax(breite, s.breite(zeile, m_zeichnung));
    return breite / m_pxProCm;
}

double Zeichenflaeche::TextHeight(const QString &text)
{
    SchriftEintrag &s = schrift();
    const qsizetype n = mehrzeilig(text) ? zeilen(text).size() : 1;
    return s.hoehe * n / m_pxProCm;
}

} // namespace orv
