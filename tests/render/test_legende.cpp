/*
 * Tests the legend: building its code list from the document's records, switching it on and off
 * with its menu text, sizing the box and placing it on the page, row positions, labels, and the
 * drawn samples checked pixel by pixel. Helpers build records by joining fields with underscores,
 * draw the legend alone on a white image, and probe an image at centimetre offsets from each row
 * against a table of expected colours per code. The calls share state on the Editor: the list in
 * lstLegende, the box in LegendeX, LegendeY, LegendeBreite and LegendeHoehe. Drawing checks size
 * their image from the box, so LegendePlatzieren runs before them.
 */
#include "document/editor.h"
#include "document/inidatei.h"
#include "document/projektdatei.h"
#include "render/legende.h"
#include "render/rendersteps.h"
#include "render/seite.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <cmath>
#include <map>
#include <vector>

using namespace orv;

namespace {

// The project file read by codeListeAllerCodes, jedeZeileZeigtMusterUndText and ganzeSeite; loaded
// and rebuilt, it gives exactly the 31 codes of alleCodes.
const QString fixture = QStringLiteral(ORVENDA_FIXTURES "/legende.gpf");

// Every code the build can produce, in the order of the list.
const QStringList alleCodes{"01", "02", "021", "022", "023", "03", "04", "05", "06", "07", "09",
                            "20", "25", "27", "29", "35", "36", "40", "41", "42", "43", "44",
                            "45", "46", "47", "50", "51", "52", "53", "60", "61"};

// Only the number, the type and fields 6 to 9 and 14 vary; fields 3 to 5 are fixed and 10 to 13
// empty. With the defaults, person("001", "1") gives "001_1_2_3_1.2_0_0_0_0_____", five trailing
// underscores for the four empty fields and the empty twin field.
QString person(const QString &nr, const QString &typ, const QString &index = "0",
               const QString &tod = "0", const QString &sucht = "0",
               const QString &krank = "0", const QString &zwilling = "")
{
    return QStringList{nr, typ, "2", "3", "1.2", index, tod, sucht, krank, "", "", "", "",
                       zwilling}
        .join(u'_');
}

// Fourteen fields: the number, the partnership status second, the distance flag thirteenth and
// "###" last; every other field is fixed, so rows differ only in status and distance.
QString plinie(const QString &nr, const QString &status, const QString &distanziert = "0")
{
    return QStringList{nr, status, "2", "5", "6", "5", "001", "002", "3", "3", "2", "6",
                       distanziert, "###"}
        .join(u'_');
}

// The kind goes into the second field after an empty first field, so bezLinie("7") gives
// "_7_2_3_6_3_001_002". kindLinie likewise puts its kind second, after "003".
QString bezLinie(const QString &art) { return "_" + art + "_2_3_6_3_001_002"; }
QString kindLinie(const QString &art) { return "003_" + art + "_001_4_4_8_5"; }

// Counts preview requests and lets legendeUmschalten reach the editor; e must be set before
// anything calls legendeUmschalten, since that method dereferences it.
class ZaehlHost : public EditorHost {
public:
    Editor *e = nullptr;
    // Each Legende call in schaltenUndMenuetext is expected to add exactly one here.
    int vorschauen = 0;
    void vorschau() override { ++vorschauen; }
    void legendeUmschalten() override { Legende(*e, e->LegendeAnzeigen); }
};

// Cycles through alleCodes, so n above 31 repeats codes; mitCodes(3) gives "01", "02", "021", the
// three rows behind the 4.7 x 1.75 box of klammerUndFang.
Editor mitCodes(int n)
{
    Editor e;
    for (int i = 0; i < n; ++i)
        e.lstLegende << alleCodes[i % alleCodes.size()];
    return e;
}

// A pixel is dark when its channels sum below 720, an average below 240. The near-white K of the
// child samples (249 each, sum 747) therefore counts as not dark, and so does the white page.
bool dunkel(QRgb c) { return qRed(c) + qGreen(c) + qBlue(c) < 720; }

// Whether any pixel of a page rectangle (centimetres) is darker than near-white.
bool zeigtEtwas(const QImage &bild, double pxProCm, double x1, double y1, double x2, double y2)
{
    // Centimetres become pixels by truncation and the rectangle is clamped into the image with
    // inclusive bounds, so a rectangle reaching past the edge only checks fewer pixels. At 37.8
    // px/cm, 1 to 2 cm covers columns 37 to 75.
    const int l = qMax(0, int(x1 * pxProCm));
    const int o = qMax(0, int(y1 * pxProCm));
    const int r = qMin(bild.width() - 1, int(x2 * pxProCm));
    const int u = qMin(bild.height() - 1, int(y2 * pxProCm));
    for (int y = o; y <= u; ++y)
        for (int x = l; x <= r; ++x)
            if (dunkel(bild.pixel(x, y)))
                return true;
    return false;
}

// The scale travels with the image so probes can turn centimetres into pixels the same way the
// drawing did.
struct Bild {
    QImage bild;
    double pxProCm;
};

// The legend alone, drawn on a white page the size of the clamp page.
Bild LegendeMalen(Editor &e, double skala)
{
    // The page size comes from LegendeSeitengroesse; for an empty list the page can be large, yet
    // nothing may be drawn on it.
    double w = 0, h = 0;
    LegendeSeitengroesse(e, w, h);
    // 37.8 px/cm is about 96 dots per inch; skala multiplies it, and the same skala is passed to
    // LegendeZeichnen.
    const double pxProCm = 37.8 * skala;
    QImage bild(int(w * pxProCm), int(h * pxProCm), QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    Zeichenzustand zustand;
    Zeichenflaeche ziel(p, zustand, pxProCm, 1.0, w, h);
    ziel.Cls();
    LegendeZeichnen(e, ziel, skala);
    // The painter is ended before the image is returned, so all drawing has reached it.
    p.end();
    return {bild, pxProCm};
}


// ---- the samples, from their figures ----

// What a probe expects at an offset (cm) from the row's left edge and top. Letters name
// the colours of the samples:
//   S black, F person fill, G mark grey, M miscarriage fill, K near-white of the child
//   samples, L line colour (index 3), R mark colour (index 2), W page white.
// Upper case: the surface at the point has that colour. Lower case: a line or outline of
// that colour passes within two pixels. D / E: a rectangle (x1, y1)-(x2, y2) holds some
// dark pixel / no dark pixel.
struct Probe {
    // For point probes x1 equals x2 and y1 equals y2; only the D and E letters use a real
    // rectangle.
    double x1, y1, x2, y2;
    char art;
};
// P makes a point probe, Feld a rectangle; offsets are centimetres from the row position returned
// by LegendeZeilenPosition.
Probe P(double dx, double dy, char art) { return {dx, dy, dx, dy, art}; }
Probe Feld(double x1, double y1, double x2, double y2, char art) { return {x1, y1, x2, y2, art}; }

const std::map<QString, std::vector<Probe>> &musterTabelle()
{
    // Built once on first use; every code of alleCodes needs an entry, as
    // jedeZeileZeigtMusterUndText fails a row with no figures. The letters follow the key above
    // musterTabelle's probes; negative offsets probe left of the row.
    static const std::map<QString, std::vector<Probe>> t = {
        // person symbols in the cell (0, 0)-(0.4, 0.4)
        {"01", {P(0, 0.2, 's'), P(0.4, 0.2, 's'), P(0.2, 0, 's'), P(0.2, 0.4, 's'), P(0.2, 0.2, 'F'),
                P(0.47, 0.2, 'W'), P(-0.05, 0.2, 'W')}},
        {"02", {P(0.2, 0, 's'), P(0.2, 0.4, 's'), P(0, 0.2, 's'), P(0.4, 0.2, 's'), P(0.2, 0.2, 'F'),
                P(0.03, 0.03, 'W'), P(0.37, 0.37, 'W')}},
        {"021", {P(0, 0.2, 's'), P(0.05, 0.2, 's'), P(0.2, 0.35, 's'), P(0.2, 0.2, 'F'),
                 P(0.025, 0.2, 'F'), P(0.03, 0.03, 'F')}},
        {"022", {P(0.2, 0, 's'), P(0.076, 0.2, 's'), P(0.2, 0.324, 's'), P(0.2, 0.2, 'F'),
                 P(0.035, 0.2, 'F'), P(0.02, 0.02, 'W')}},
        {"023", {P(-0.01, 0.2, 's'), P(0.44, 0.2, 's'), P(0.2, 0, 's'), P(0.2, 0.4, 's'),
                 P(0.2, 0.2, 'F'), P(0.01, 0.03, 'W'), P(0.43, 0.03, 'W'), P(-0.045, 0.2, 'W')}},
        {"03", {P(0.2, 0.4, 's'), P(0.1, 0.2, 's'), P(0.3, 0.2, 's'), P(0.2, 0.3, 'F'),
                P(0.05, 0.05, 'W'), P(0.35, 0.05, 'W')}},
        {"04", {P(0.05, 0.2, 's'), P(0.2, 0.05, 's'), P(0.2, 0.2, 'M'), P(0.015, 0.2, 'W'),
                P(0.03, 0.03, 'W')}},
        {"05", {P(0.07, 0.2, 's'), P(0.2, 0.2, 's'), P(0.12, 0.12, 's'), P(0.28, 0.12, 's'),
                P(0.2, 0.11, 'F'), P(0.03, 0.2, 'W'), P(0.37, 0.37, 'W')}},
        {"06", {P(0.05, 0.2, 's'), P(0.2, 0.2, 's'), P(0.12, 0.12, 's'), P(0.27, 0.12, 's'),
                P(0.2, 0.1, 'F'), P(0.03, 0.03, 'W')}},
        {"07", {P(0.05, 0.05, 's'), P(0.35, 0.05, 's'), P(0.2, 0.4, 's'), P(0.2, 0.33, 'F'),
                P(0.03, 0.2, 'W'), P(0.37, 0.2, 'W')}},
        {"09", {P(0.2, 0.3, 'G'), P(0, 0.3, 'g'), P(0.1, 0.1, 'g'), P(0.4, 0.3, 'g'),
                P(0.03, 0.05, 'W'), P(0.37, 0.05, 'W')}},
        // person marks on the male square
        {"20", {P(0, 0.2, 's'), P(0.05, 0.2, 's'), P(0.35, 0.2, 's'), P(0.025, 0.2, 'F'),
                P(0.2, 0.2, 'F'), P(0.45, 0.2, 'W')}},
        {"29", {P(0, 0.2, 's'), P(0.2, 0.2, 's'), P(0.1, 0.1, 's'), P(0.3, 0.1, 's'), P(0.2, 0.08, 'F')}},
        {"25", {P(0.2, 0.3, 'G'), P(0.2, 0.12, 'F'), P(0, 0.3, 's'), P(0.2, 0.4, 's'),
                P(0.4, 0.3, 's'), P(0.2, 0, 's'), P(0.1, 0.2, 'g')}},
        {"27", {P(0.1, 0.2, 'G'), P(0.3, 0.2, 'F'), P(0, 0.2, 's'), P(0.4, 0.2, 's'), P(0.2, 0.3, 'g')}},
        // twins: two squares under a caret
        {"35", {P(0.1, 0.3, 'F'), P(0.5, 0.3, 'F'), P(0, 0.3, 's'), P(0.6, 0.3, 's'), P(0.2, 0.3, 's'),
                P(0.22, 0.1, 's'), P(0.38, 0.1, 's'), P(0.3, 0.3, 'W'), P(0.3, 0.15, 'W'),
                P(0.66, 0.3, 'W')}},
        {"36", {P(0.1, 0.3, 'F'), P(0.5, 0.3, 'F'), P(0, 0.3, 's'), P(0.6, 0.3, 's'),
                P(0.22, 0.1, 's'), P(0.38, 0.1, 's'), P(0.3, 0.3, 's'), P(0.3, 0.15, 'W'),
                P(0.3, 0.36, 'W')}},
        // relationship lines, 1.0 long
        {"40", {P(0.5, 0.18, 'l'), P(0.03, 0.18, 'l'), P(0.97, 0.18, 'l'), P(0.5, 0.1, 'W'),
                P(0.5, 0.26, 'W'), P(1.05, 0.18, 'W')}},
        {"41", {P(0.5, 0.13, 'l'), P(0.5, 0.24, 'l'), P(0.5, 0.185, 'W'), P(0.5, 0.06, 'W'),
                P(0.5, 0.31, 'W')}},
        {"42", {P(0.5, 0.08, 'l'), P(0.5, 0.18, 'l'), P(0.5, 0.28, 'l'), P(0.5, 0.13, 'W'),
                P(0.5, 0.23, 'W')}},
        {"43", {P(0.08, 0.16, 's'), P(0.36, 0.16, 's'), P(0.64, 0.16, 's'), P(0.92, 0.16, 's'),
                P(0.22, 0.16, 'W'), P(0.5, 0.16, 'W'), P(0.78, 0.16, 'W')}},
        {"44", {P(0.2, 0.16, 'r'), P(0.8, 0.16, 'r'), P(0.44, 0.06, 'r'), P(0.44, 0.28, 'r'),
                P(0.56, 0.06, 'r'), P(0.56, 0.28, 'r'), P(0.5, 0.16, 'W'), P(0.5, 0.06, 'W'),
                P(0.44, 0.36, 'W'), P(0.2, 0.08, 'W')}},
        {"45", {P(0.05, 0.16, 'r'), P(0.1, 0.26, 'r'), P(0.2, 0.06, 'r'), P(0.95, 0.16, 'r'),
                P(0.1, 0.1, 'W'), P(0.5, 0.33, 'W')}},
        {"46", {P(0.1, 0.12, 'l'), P(0.1, 0.22, 'l'), P(0.1, 0.28, 'r'), P(0.05, 0.18, 'r'),
                P(0.2, 0.08, 'r'), P(0.1, 0.17, 'W'), P(0.1, 0.34, 'W')}},
        {"47", {P(0.1, 0.1, 'l'), P(0.2, 0.18, 'l'), P(0.2, 0.26, 'l'), P(0.1, 0.28, 'r'),
                P(0.05, 0.18, 'r'), P(0.1, 0.14, 'W'), P(0.2, 0.22, 'W')}},
        // partnership lines: the U, then slashes or rings
        {"50", {P(0.5, 0.24, 's'), P(0, 0.15, 's'), P(1.0, 0.15, 's'), P(0.5, 0.15, 'W'),
                P(0.5, 0.32, 'W'), P(0.5, 0.04, 'W')}},
        {"51", {P(0.5, 0.24, 's'), P(0.53, 0.18, 's'), P(0.47, 0.3, 's'), P(0.47, 0.15, 'W'),
                P(0.6, 0.3, 'W')}},
        {"52", {P(0.5, 0.24, 's'), Feld(0.41, 0, 0.62, 0.2, 'D'), Feld(0.66, 0, 0.95, 0.2, 'E'),
                Feld(0.04, 0, 0.37, 0.2, 'E')}},
        {"53", {P(0.5, 0.24, 's'), P(0.4925, 0.18, 's'), P(0.57, 0.18, 's'), P(0.531, 0.18, 'W'),
                P(0.36, 0.3, 'W')}},
        // child lines: a line from the top, the letter beside it, the square fading out
        {"60", {P(0.1, 0.3, 'F'), P(0.1, 0.385, 'K'), P(0.2, 0.4, 'K'), P(0, 0.3, 's'),
                P(0.2, 0.1, 's'), P(0.2, 0.25, 's'), Feld(0.25, 0, 0.45, 0.22, 'D'),
                Feld(0.03, 0, 0.17, 0.2, 'E')}},
        {"61", {P(0.1, 0.3, 'F'), P(0.1, 0.385, 'K'), P(0.2, 0.4, 'K'), P(0, 0.3, 's'),
                P(0.2, 0.1, 's'), P(0.2, 0.25, 's'), Feld(0.25, 0, 0.45, 0.22, 'D'),
                Feld(0.03, 0, 0.17, 0.2, 'E')}},
    };
    // Returns the one static table, so find and end in the test compare iterators of the same map.
    return t;
}

// The colours of the letters for a colour scheme, as the samples are specified.
QRgb musterFarbe(char art, int schema)
{
    // Upper-casing lets a lower-case line letter share the colour of its surface letter, so 'l'
    // and 'L' both mean the line colour.
    switch (QChar::toUpper(char16_t(art))) {
    case 'S': return qRgb(0, 0, 0);
    case 'F':
        // Scheme 2 fills persons with (192, 209, 226), scheme 1 with (227, 227, 227), scheme 0
        // with white.
        return schema == 2 ? qRgb(192, 209, 226) : schema == 1 ? qRgb(227, 227, 227)
                                                               : qRgb(255, 255, 255);
    case 'G': return qRgb(145, 145, 145);
    case 'M': return schema > 0 ? qRgb(128, 128, 128) : qRgb(0, 0, 0);
    case 'K': return qRgb(249, 249, 249);
    // These match the line colour tables jedeZeileZeigtMusterUndText sets: index 3 for L and index
    // 2 for R, for each scheme.
    case 'L': return schema == 2 ? qRgb(0, 192, 0) : schema == 1 ? qRgb(192, 192, 192) : qRgb(0, 0, 0);
    case 'R': return schema == 2 ? qRgb(255, 0, 0) : schema == 1 ? qRgb(192, 192, 192) : qRgb(0, 0, 0);
    // W and any unlisted letter mean white; D and E never reach this value.
    default: return qRgb(255, 255, 255);
    }
}

// The tolerance is per channel and inclusive: with 4, (192, 209, 226) matches (196, 205, 230) but
// not (197, 209, 226).
bool aehnlich(QRgb a, QRgb b, int toleranz)
{
    return qAbs(qRed(a) - qRed(b)) <= toleranz && qAbs(qGreen(a) - qGreen(b)) <= toleranz
           && qAbs(qBlue(a) - qBlue(b)) <= toleranz;
}

// Checks one probe at the row (x, y); "" when it holds, else what was found.
QString probePruefen(const QImage &bild, double pxProCm, double x, double y, const Probe &p,
                     int schema)
{
    // Flooring maps a centimetre offset to the pixel that contains it. At skala 4 (151.2 px/cm), a
    // probe 0.2 cm right of a row at 1.4 cm lands on floor(241.92) = column 241.
    const auto px = [pxProCm](double cm) { return int(std::floor(cm * pxProCm)); };
    const int l = px(x + p.x1), o = px(y + p.y1), r = px(x + p.x2), u = px(y + p.y2);
    // Points off the image read as white, so a probe past the edge passes W and E and fails every
    // coloured letter.
    const auto pixel = [&bild](int i, int j) {
        return bild.valid(i, j) ? bild.pixel(i, j) : qRgb(255, 255, 255);
    };
    // D needs at least one dark pixel in the rectangle, E none; the search stops at the first dark
    // pixel found.
    if (p.art == 'D' || p.art == 'E') {
        bool gefunden = false;
        for (int j = o; j <= u && !gefunden; ++j)
            for (int i = l; i <= r && !gefunden; ++i)
                gefunden = dunkel(pixel(i, j));
        return gefunden == (p.art == 'D') ? QString()
                                          : QString(p.art == 'D' ? "nothing drawn" : "something drawn");
    }
    const QRgb soll = musterFarbe(p.art, schema);
    // A W probe passes only when the 5 x 5 square around the point has no dark pixel; the first
    // dark one found is reported in hex.
    if (p.art == 'W') {
        for (int j = o - 2; j <= o + 2; ++j)
            for (int i = l - 2; i <= l + 2; ++i)
                if (dunkel(pixel(i, j)))
                    return QStringLiteral("drawn: %1").arg(pixel(i, j), 6, 16);
        return {};
    }
    // Upper-case letters test the single pixel at the point, with a tolerance of 4 per channel.
    if (QChar(char16_t(p.art)).isUpper())
        return aehnlich(pixel(l, o), soll, 4) ? QString()
                                              : QStringLiteral("surface %1").arg(pixel(l, o), 6, 16);
    // Lower-case letters pass when any pixel of the 5 x 5 square is within 6 of the colour, which
    // tolerates a line that misses the point by up to two pixels.
    for (int j = o - 2; j <= o + 2; ++j)
        for (int i = l - 2; i <= l + 2; ++i)
            if (aehnlich(pixel(i, j), soll, 6))
                return {};
    return QStringLiteral("no line, centre %1").arg(pixel(l, o), 6, 16);
}

// The first column (cm from the row's left edge) and row (cm from the row top) with a
// dark pixel in the band right of the sample, where the label is printed.
QPointF beschriftungsAnfang(const QImage &bild, double pxProCm, double x, double y, double ab)
{
    // The band starts ab cm right of the row's left edge, past the sample's end, and is 2.5 cm
    // wide; vertically it runs from 0.1 cm above the row top to 0.45 cm below it.
    const int l = int((x + ab) * pxProCm), r = int((x + ab + 2.5) * pxProCm);
    const int o = int((y - 0.1) * pxProCm), u = int((y + 0.45) * pxProCm);
    int spalte = -1, zeile = -1;
    // Scanning column by column makes the first hit the leftmost dark column, while zeile takes
    // the smallest row over every dark pixel in the band.
    for (int i = l; i <= r; ++i)
        for (int j = o; j <= u; ++j)
            if (bild.valid(i, j) && dunkel(bild.pixel(i, j))) {
                if (spalte < 0)
                    spalte = i;
                if (zeile < 0 || j < zeile)
                    zeile = j;
            }
    // With nothing dark both stay -1, which lands left of and above the row, outside the ranges
    // the caller accepts.
    return {spalte / pxProCm - x, zeile / pxProCm - y};
}
} // namespace

// Qt Test runs each private slot as a test; a slot with a matching _data slot runs once per row of
// its table.
class TestLegende : public QObject {
    Q_OBJECT
private slots:
    void codeListe_data()
    {
        QTest::addColumn<QStringList>("personen");
        QTest::addColumn<QStringList>("bezLinien");
        QTest::addColumn<QStringList>("pLinien");
        QTest::addColumn<QStringList>("kindLinien");
        QTest::addColumn<bool>("ohneMW");
        QTest::addColumn<QStringList>("erwartet");

        const QStringList beispielPersonen{person("001", "1", "1", "$72"), person("002", "2"),
                                           person("003", "1")};
        const QStringList beispielBez{bezLinie("1")};
        const QStringList beispielPL{plinie("001", "2"), plinie("002", "1", "1")};
        const QStringList beispielKind{kindLinie("1")};
        // The expected lists keep the order of alleCodes, not the order of the records.
        QTest::newRow("worked example")
            << beispielPersonen << beispielBez << beispielPL << beispielKind << false
            << QStringList{"01", "02", "20", "29", "41", "43", "51", "52", "60"};
        // The same records with LegendeOhneMW lose 01 and 02 and keep every other code.
        QTest::newRow("worked example without male and female")
            << beispielPersonen << beispielBez << beispielPL << beispielKind << true
            << QStringList{"20", "29", "41", "43", "51", "52", "60"};

        // No records give an empty list; codeListe starts from {"99", "01"}, so the old list is
        // replaced even here.
        QTest::newRow("empty") << QStringList{} << QStringList{} << QStringList{}
                               << QStringList{} << false << QStringList{};
        QTest::newRow("empty without male and female")
            << QStringList{} << QStringList{} << QStringList{} << QStringList{} << true
            << QStringList{};
        const QStringList mannFrau{person("001", "2"), person("002", "1"), person("003", "1")};
        QTest::newRow("men and women") << mannFrau << QStringList{} << QStringList{}
                                       << QStringList{} << false << QStringList{"01", "02"};
        QTest::newRow("men and women without them")
            << mannFrau << QStringList{} << QStringList{} << QStringList{} << true
            << QStringList{};
        // LegendeOhneMW drops the male and female codes, and the type-3 person still gives 03.
        QTest::newRow("without male and female keeps the rest")
            << QStringList{person("001", "2"), person("002", "3")} << QStringList{}
            << QStringList{} << QStringList{} << true << QStringList{"03"};

        QTest::newRow("death mark alone")
            << QStringList{person("001", "1", "0", "$"), person("002", "1", "0", "0"),
                           person("003", "2", "0", "")}
            << QStringList{} << QStringList{} << QStringList{} << false
            << QStringList{"01", "02", "29"};
        QTest::newRow("marks only on men and women")
            << QStringList{person("001", "10", "1", "$5", "1", "1"),
                           person("002", "3", "1", "$", "1", "1"),
                           person("003", "2", "0", "0", "1", "1")}
            << QStringList{} << QStringList{} << QStringList{} << false
            << QStringList{"02", "021", "03", "25", "27"};
        QTest::newRow("transgender file codes")
            << QStringList{person("001", "1.2"), person("002", "2.1"), person("003", "1.1"),
                           person("004", "12")}
            << QStringList{} << QStringList{} << QStringList{} << false
            << QStringList{"021", "022", "023"};
        QTest::newRow("twins of every kind of person")
            << QStringList{person("001", "1", "0", "0", "0", "0", "1E002"),
                           person("002", "1", "0", "0", "0", "0", "1E001"),
                           person("003", "7", "0", "0", "0", "0", "2E004"),
                           person("004", "9", "0", "0", "0", "0", "2e003")}
            << QStringList{} << QStringList{} << QStringList{} << true
            << QStringList{"07", "09", "35", "36"};
        // Type 8 gives code 08, although LegendeCodeBekannt rejects 08;
        // unbekannterCodeLaesstZeileLeer shows that row drawn empty.
        QTest::newRow("unknown symbol type keeps its code")
            << QStringList{person("001", "8"), person("002", "9")} << QStringList{}
            << QStringList{} << QStringList{} << false << QStringList{"08", "09"};

        // Kinds "7" and "0" give 47 and 40, the repeated "0" only once; " 1", "01" and "8" add no
        // code, so 41 is missing.
        QTest::newRow("relationship kinds compared as text")
            << QStringList{} << QStringList{bezLinie("7"), bezLinie("0"), bezLinie(" 1"),
                                            bezLinie("8"), bezLinie("01"), bezLinie("0")}
            << QStringList{} << QStringList{} << false << QStringList{"40", "47"};
        // A distanced relationship and two distanced partnerships together give 43 only once.
        QTest::newRow("distance once from both sources")
            << QStringList{} << QStringList{bezLinie("3")}
            << QStringList{plinie("001", "0", "1"), plinie("002", "0", "1")} << QStringList{}
            << false << QStringList{"43", "50"};
        // Seven statuses, some blank, padded, fractional or negative, give each resulting code
        // once, in list order, with 43 from the distanced partnership.
        QTest::newRow("partnership status read as a number")
            << QStringList{} << QStringList{}
            << QStringList{plinie("001", ""), plinie("002", "3", "1"), plinie("003", "2.5"),
                           plinie("004", " 1"), plinie("005", "4"), plinie("006", "-1"),
                           plinie("007", "3.6")}
            << QStringList{} << false << QStringList{"43", "50", "51", "52", "53"};
        // Five child lines with a repeated kind give only two codes.
        QTest::newRow("child kinds")
            << QStringList{} << QStringList{} << QStringList{}
            << QStringList{kindLinie("0"), kindLinie("2"), kindLinie("1"), kindLinie("2"),
                           kindLinie("3")}
            << false << QStringList{"60", "61"};
        // Codes that differ only in case stand together in the order they came, each
        // exact repetition of its neighbour once.
        QTest::newRow("codes differing in case")
            << QStringList{person("001", "b"), person("002", "a"), person("003", "A"),
                           person("004", "a"), person("005", "a"), person("006", "B"),
                           person("007", "1")}
            << QStringList{} << QStringList{} << QStringList{} << false
            << QStringList{"01", "0a", "0A", "0a", "0b", "0B"};
        // Empty, one-field and two-field records do not fail; besides 02, the list gains a bare
        // code "0".
        QTest::newRow("short and empty records")
            << QStringList{"", "001_2", "002"} << QStringList{"", "_"} << QStringList{""}
            << QStringList{"", "004"} << false << QStringList{"0", "02"};
    }

    void codeListe()
    {
        QFETCH(QStringList, personen);
        QFETCH(QStringList, bezLinien);
        QFETCH(QStringList, pLinien);
        QFETCH(QStringList, kindLinien);
        QFETCH(bool, ohneMW);
        QFETCH(QStringList, erwartet);
        Editor e;
        e.doc.cboPersonen = personen;
        e.doc.cboBeziehungsLinien = bezLinien;
        e.doc.cboPartnerschaftsLinien = pLinien;
        e.doc.cboKindlinien = kindLinien;
        e.LegendeOhneMW = ohneMW;
        // Any stale code must disappear after the rebuild.
        e.lstLegende = QStringList{"99", "01"}; // an old list is replaced
        LegendeListeAufbauen(e);
        QCOMPARE(e.lstLegende, erwartet);
    }

    // A project file with every code, read and switched on as the loader does.
    void codeListeAllerCodes()
    {
        ZaehlHost host;
        Editor e(&host);
        // host.e must point at the editor before loading, since legendeUmschalten uses it.
        host.e = &e;
        QVERIFY(ProjektLaden(e, fixture));
        QVERIFY(e.LegendeAnzeigen);
        QCOMPARE(e.lstLegende, alleCodes);
        QCOMPARE(e.mnuLegendeAnzeigenText, QString("Hide Legend"));

        e.LegendeOhneMW = true;
        LegendeListeAufbauen(e);
        // mid(2) drops the first two codes, 01 and 02, and keeps the order of the rest.
        QCOMPARE(e.lstLegende, alleCodes.mid(2));
    }

    void schaltenUndMenuetext_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("an");
        QTest::addColumn<QString>("aus");
        QTest::newRow("en") << "en" << "Hide Legend" << "Show Legend";
        QTest::newRow("de") << "de" << "Legende ausblenden" << "Legende anzeigen";
        // Only the exact text "en" selects English; "EN" and an empty language fall back to
        // German.
        QTest::newRow("EN") << "EN" << "Legende ausblenden" << "Legende anzeigen";
        QTest::newRow("empty") << "" << "Legende ausblenden" << "Legende anzeigen";
    }

    void schaltenUndMenuetext()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, an);
        QFETCH(QString, aus);
        ZaehlHost host;
        Editor e(&host);
        e.ProgLanguage = sprache;
        e.doc.cboPersonen << person("001", "1");

        // Legende returns the new menu text and stores the same text in mnuLegendeAnzeigenText.
        QCOMPARE(Legende(e, true), an);
        QVERIFY(e.LegendeAnzeigen);
        QCOMPARE(e.mnuLegendeAnzeigenText, an);
        QCOMPARE(e.lstLegende, QStringList{"01"});
        // Showing rebuilt the list from the one person and asked the host for one preview.
        QCOMPARE(host.vorschauen, 1);

        // Hiding keeps the codes of the last rebuild, even when the document changed.
        e.doc.cboPersonen << person("002", "2");
        QCOMPARE(Legende(e, false), aus);
        QVERIFY(!e.LegendeAnzeigen);
        QCOMPARE(e.mnuLegendeAnzeigenText, aus);
        QCOMPARE(e.lstLegende, QStringList{"01"});
        QCOMPARE(host.vorschauen, 2);

        // Showing again rebuilds from the document, now with both persons.
        Legende(e, true);
        QCOMPARE(e.lstLegende, (QStringList{"01", "02"}));
    }

    void boxGroesse_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("quer");
        QTest::addColumn<double>("breite");
        QTest::addColumn<double>("hoehe");
        // Portrait height is 0.75 + 0.5 per further row: 12 rows give 0.75 + 11 x 0.5 = 6.25, 31
        // rows give 15.75.
        QTest::newRow("portrait 1") << 1 << false << 4.7 << 0.75;
        QTest::newRow("portrait 12") << 12 << false << 4.7 << 6.25;
        QTest::newRow("portrait 31") << 31 << false << 4.7 << 15.75;
        // Landscape stacks five rows per column, each column 4.7 wide: 6 codes need two columns
        // (9.4), 25 need five (23.5), 31 need seven (32.9), all 2.75 high.
        QTest::newRow("landscape 3") << 3 << true << 4.7 << 2.75;
        QTest::newRow("landscape 5") << 5 << true << 4.7 << 2.75;
        QTest::newRow("landscape 6") << 6 << true << 9.4 << 2.75;
        QTest::newRow("landscape 25") << 25 << true << 23.5 << 2.75;
        QTest::newRow("landscape 31") << 31 << true << 32.9 << 2.75;
    }

    void boxGroesse()
    {
        QFETCH(int, n);
        QFETCH(bool, quer);
        QFETCH(double, breite);
        QFETCH(double, hoehe);
        Editor e = mitCodes(n);
        e.LegendeQuerformat = quer;
        e.LegendeX = 5.1;
        e.LegendeY = 2.1;
        // LegendePlatzieren reports true when the list has codes.
        QVERIFY(LegendePlatzieren(e));
        QVERIFY(qAbs(e.LegendeBreite - breite) < 1e-12);
        QVERIFY(qAbs(e.LegendeHoehe - hoehe) < 1e-12);
        // LegendeHoeheLeer marks a box without rows; any code clears it.
        QVERIFY(!e.LegendeHoeheLeer);
    }

    void leereListeAendertNichts()
    {
        Editor e;
        e.LegendeX = -3.0;
        e.LegendeY = 50.0;
        // An empty list is not placed: the call reports false and leaves even an off-page position
        // unchanged.
        QVERIFY(!LegendePlatzieren(e));
        const Bild b = LegendeMalen(e, 1.0);
        QCOMPARE(e.LegendeX, -3.0);
        QCOMPARE(e.LegendeY, 50.0);
        // The empty box keeps a width of 4.5, not the 4.7 of a box with rows.
        QCOMPARE(e.LegendeBreite, 4.5);
        QVERIFY(e.LegendeHoeheLeer);
        // Nothing dark anywhere in a 29.7 cm square, clamped to the image.
        QVERIFY(!zeigtEtwas(b.bild, b.pxProCm, 0, 0, 29.7, 29.7));
    }

    // Three portrait rows: a box of 4.7 x 1.75 cm. The expected corner is given in grid
    // steps of the single-precision step.
    void klammerUndFang_data()
    {
        // Paper 9, 11 and 1 name the A4, A5 and Letter rows below; orientation 1 is portrait, 2
        // landscape.
        QTest::addColumn<int>("papier");
        QTest::addColumn<int>("ausrichtung");
        QTest::addColumn<float>("raster");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<int>("schritteX");
        QTest::addColumn<int>("schritteY");

        struct Seite {
            const char *name;
            int papier, ausrichtung;
            int rechts, unten; // steps of 0.3 at the right and bottom edges
        };
        // Right edge: W - 4.7 - 0.6; bottom edge: H - 1.75 - 0.6, both snapped.
        const Seite seiten[] = {
            {"A4 portrait", 9, 1, 52, 91},    {"A4 landscape", 9, 2, 81, 62},
            {"A5 portrait", 11, 1, 32, 62},   {"A5 landscape", 11, 2, 52, 41},
            {"Letter portrait", 1, 1, 54, 85}, {"Letter landscape", 1, 2, 75, 64},
        };
        for (const Seite &s : seiten) {
            const QByteArray n(s.name);
            QTest::newRow(n + " top left") << s.papier << s.ausrichtung << 0.3f << -5.0 << -5.0
                                           << 2 << 2;
            QTest::newRow(n + " bottom right")
                << s.papier << s.ausrichtung << 0.3f << 100.0 << 100.0 << s.rechts << s.unten;
            QTest::newRow(n + " top right")
                << s.papier << s.ausrichtung << 0.3f << 40.0 << 0.0 << s.rechts << 2;
            QTest::newRow(n + " bottom left")
                << s.papier << s.ausrichtung << 0.3f << 0.1 << 35.0 << 2 << s.unten;
        }
        // Inside the page only snapping acts: 5.05 / 0.3 = 16.8 gives 17 and 7.0 / 0.3 = 23.3
        // gives 23.
        QTest::newRow("inside, snap only") << 9 << 1 << 0.3f << 5.05 << 7.0 << 17 << 23;
        // With a 0.6 grid the 0.6 margin is one step; with 0.9, 0.6 / 0.9 = 0.67 rounds to one
        // step of 0.9.
        QTest::newRow("empty position, grid 0.6") << 9 << 1 << 0.6f << 0.0 << 0.0 << 1 << 1;
        QTest::newRow("empty position, grid 0.9") << 9 << 1 << 0.9f << 0.0 << 0.0 << 1 << 1;
        // Rounding to the nearest step can pass the edge: 27.35 / 0.6 = 45.6 gives 46 steps, 27.6
        // cm.
        QTest::newRow("A4 portrait bottom right, grid 0.6")
            << 9 << 1 << 0.6f << 100.0 << 100.0 << 26 << 46;
        QTest::newRow("A5 landscape bottom right, grid 0.6")
            << 11 << 2 << 0.6f << 100.0 << 100.0 << 26 << 21;
        QTest::newRow("Letter portrait bottom right, grid 0.9")
            << 1 << 1 << 0.9f << 100.0 << 100.0 << 18 << 28;
        // The start position on A4 landscape: 25 clamps to 24.4, 81 steps, and 2.0 / 0.3 = 6.7
        // gives 7.
        QTest::newRow("A4 landscape start position") << 9 << 2 << 0.3f << 25.0 << 2.0 << 81 << 7;
        // Orientations other than portrait show the page landscape; the legend stays on it.
        QTest::newRow("A4 orientation 3 as landscape")
            << 9 << 3 << 0.3f << 100.0 << 100.0 << 81 << 62;
    }

    void klammerUndFang()
    {
        QFETCH(int, papier);
        QFETCH(int, ausrichtung);
        QFETCH(float, raster);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(int, schritteX);
        QFETCH(int, schritteY);
        Editor e = mitCodes(3);
        e.AktPapierformat = papier;
        e.Ausrichtung = ausrichtung;
        // The grid is single precision; the expected values multiply the widened float step, as
        // the placement does.
        e.Rastergroesse = raster;
        // The page fit's size must not matter to the clamp.
        e.Blattbreite = 50.0;
        e.Blatthoehe = 50.0;
        e.LegendeX = x;
        e.LegendeY = y;
        QVERIFY(LegendePlatzieren(e));
        QCOMPARE(e.LegendeX, schritteX * double(raster));
        QCOMPARE(e.LegendeY, schritteY * double(raster));
    }

    void startpositionImDoppeltenFormat()
    {
        // No position is set, so the start position for landscape is taken.
        Editor e = mitCodes(1);
        e.Ausrichtung = 2;
        QVERIFY(LegendePlatzieren(e));
        // The step is the float 0.3f, 0.300000011920929 as a double, so 81 steps give
        // 24.3000009655952 rather than 24.3, and 7 steps give 2.1000000834465.
        QVERIFY(qAbs(e.LegendeX - 24.30000097) < 1e-8);
        QVERIFY(e.LegendeX > 24.3);
        // The record carries the unrounded doubles at full precision.
        QCOMPARE(LegendenDatensatz(e), QString("0_24.3000009655952_2.1000000834465_0_1"));
    }

    void breiterAlsDieSeite()
    {
        // Seven landscape columns make the box 32.9 wide, wider than the page.
        Editor e = mitCodes(31);
        e.LegendeQuerformat = true;
        e.Ausrichtung = 2;
        e.LegendeX = 10.0;
        e.LegendeY = 30.0;
        QVERIFY(LegendePlatzieren(e));
        // When the box is wider than the page the left margin wins: two steps, not a position
        // right of the page.
        QCOMPARE(e.LegendeX, 2 * double(0.3f));
        QCOMPARE(e.LegendeY, 59 * double(0.3f)); // 21 - 2.75 - 0.6 = 17.65
    }

    void zeilenPositionen_data()
    {
        QTest::addColumn<bool>("quer");
        QTest::addColumn<int>("i");
        QTest::addColumn<double>("dx");
        QTest::addColumn<double>("dy");
        // Portrait rows start 0.2 right and 0.2 below the box corner and lie 0.5 apart: row 7 at
        // 0.2 + 7 x 0.5 = 3.7.
        QTest::newRow("portrait 0") << false << 0 << 0.2 << 0.2;
        QTest::newRow("portrait 7") << false << 7 << 0.2 << 3.7;
        QTest::newRow("portrait 30") << false << 30 << 0.2 << 15.2;
        // Landscape puts five rows in a column, so row 4 is the column's last at 2.2 and row 5
        // starts the next column at 0.2.
        QTest::newRow("landscape 4") << true << 4 << 0.2 << 2.2;
        QTest::newRow("landscape 5") << true << 5 << 4.9 << 0.2;
        QTest::newRow("landscape 9") << true << 9 << 4.9 << 2.2;
        QTest::newRow("landscape 10") << true << 10 << 9.4 << 0.2;
        QTest::newRow("landscape 16") << true << 16 << 14.1 << 0.7;
        QTest::newRow("landscape 24") << true << 24 << 18.8 << 2.2;
        // Rows 25 and 30 open a sixth and seventh column, again at the top.
        QTest::newRow("landscape 25, a further column") << true << 25 << 23.5 << 0.2;
        QTest::newRow("landscape 30, a further column") << true << 30 << 28.2 << 0.2;
    }

    void zeilenPositionen()
    {
        QFETCH(bool, quer);
        QFETCH(int, i);
        QFETCH(double, dx);
        QFETCH(double, dy);
        Editor e;
        e.LegendeQuerformat = quer;
        e.LegendeX = 0.6;
        e.LegendeY = 0.9;
        // The position is absolute: the box corner (0.6, 0.9) plus the row offset.
        const QPointF p = LegendeZeilenPosition(e, i);
        QVERIFY2(qAbs(p.x() - (0.6 + dx)) < 1e-5, qPrintable(QString::number(p.x())));
        QVERIFY2(qAbs(p.y() - (0.9 + dy)) < 1e-5, qPrintable(QString::number(p.y())));
    }

    void beschriftungen_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("text");
        QTest::newRow("01 de") << "01" << "de" << "Männlich";
        QTest::newRow("01 en") << "01" << "en" << "Male";
        QTest::newRow("021 de") << "021" << "de" << "Transgender - weibl. zu männl.";
        QTest::newRow("022 en") << "022" << "en" << "Transgender - Male to Female";
        QTest::newRow("023 en") << "023" << "en" << "Gender Nonconforming";
        QTest::newRow("09 de") << "09" << "de" << "Institution, Einrichtung etc.";
        QTest::newRow("25 en") << "25" << "en" << "Alcohol- or Drug Addiction";
        QTest::newRow("27 de") << "27" << "de" << "Körperl. / psych. Erkrankung";
        QTest::newRow("36 en") << "36" << "en" << "Monozygotic Twins";
        QTest::newRow("43 de") << "43" << "de" << "Distanziert";
        QTest::newRow("47 de") << "47" << "de" << "Konfl. Verschmolzen";
        QTest::newRow("50 de") << "50" << "de" << "Eheähnlich";
        QTest::newRow("51 en") << "51" << "en" << "Disconnected";
        QTest::newRow("61 en") << "61" << "en" << "Foster Child";
        // Labels are German unless the language is exactly "en".
        QTest::newRow("EN is German") << "44" << "EN" << "Beziehungsabbruch";
        QTest::newRow("empty is German") << "45" << "" << "Konflikthaft";
        // An unknown code and a text that merely begins like a code both give an empty label.
        QTest::newRow("unknown code") << "08" << "en" << "";
        QTest::newRow("codes are whole texts") << "1" << "en" << "";
    }

    void beschriftungen()
    {
        QFETCH(QString, code);
        QFETCH(QString, sprache);
        QFETCH(QString, text);
        QCOMPARE(LegendeBeschriftung(code, sprache), text);
        // A code counts as known exactly when it has a label, here checked in the row's language.
        QCOMPARE(LegendeCodeBekannt(code), !text.isEmpty());
    }

    void jedeZeileZeigtMusterUndText_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<bool>("quer");
        QTest::addColumn<int>("farbschema");
        QTest::newRow("portrait de, black and white") << "de" << false << 0;
        QTest::newRow("portrait en, colour") << "en" << false << 2;
        QTest::newRow("landscape en, grey") << "en" << true << 1;
    }

    // Every row of the fixture shows its sample, shape and colours as specified, at the
    // row's place, and its label where the sample leaves the text cursor.
    void jedeZeileZeigtMusterUndText()
    {
        QFETCH(QString, sprache);
        QFETCH(bool, quer);
        QFETCH(int, farbschema);
        Editor e;
        // The fixture is read directly, without a host, so nothing asks for a preview.
        ProjektAusIniLesen(e, IniDatei::laden(fixture));
        e.ProgLanguage = sprache;
        e.LegendeQuerformat = quer;
        e.Farbschema = farbschema;
        // The line colour table of each scheme.
        if (farbschema == 2)
            e.Linienfarben = {RGB(0, 192, 0), RGB(192, 192, 192), RGB(255, 0, 0), RGB(0, 192, 0)};
        else if (farbschema == 1)
            e.Linienfarben = {0, RGB(192, 192, 192), RGB(192, 192, 192), RGB(192, 192, 192)};
        else
            e.Linienfarben = {0, 0, 0, 0};
        // Three-pixel lines at four times the screen size: each line has pixels of its
        // pure colour, and 0.03 cm are four and a half pixels.
        e.Strichstaerke = 3;
        // Landscape needs a page wider than the 32.9 cm box; paper 0 takes its size from
        // Blattbreite and Blatthoehe.
        if (quer) {
            // Seven columns do not fit on any page: draw on a wide page of our own.
            e.AktPapierformat = 0;
            e.Blattbreite = 36.0;
            e.Blatthoehe = 6.0;
        }
        // Switching on rebuilds the list from the fixture: all 31 codes, one row each.
        Legende(e, true);
        QCOMPARE(e.lstLegende.size(), 31);
        // Placement fixes LegendeX and LegendeY, which size the image and locate every row.
        QVERIFY(LegendePlatzieren(e));
        // Four times the screen scale, 151.2 px/cm, so a two-pixel probe tolerance is about 0.013
        // cm.
        const double skala = 4.0;
        const double pxProCm = 37.8 * skala;
        // Half a centimetre beyond the box on the right and below keeps probes near its far edges
        // inside the image.
        QImage bild(int((e.LegendeX + e.LegendeBreite + 0.5) * pxProCm),
                    int((e.LegendeY + e.LegendeHoehe + 0.5) * pxProCm), QImage::Format_RGB32);
        bild.fill(Qt::white);
        {
            QPainter p(&bild);
            Zeichenzustand zustand;
            Zeichenflaeche ziel(p, zustand, pxProCm, 1.0, bild.width() / pxProCm,
                                bild.height() / pxProCm);
            LegendeZeichnen(e, ziel, skala);
        }
        // For looking at; the test does not depend on it.
        bild.save(QDir(ORVENDA_ABLAGE).filePath(QString("orvenda-legende-%1-%2-%3.png")
                                            .arg(sprache, quer ? "quer" : "hoch")
                                            .arg(farbschema)));

        for (int i = 0; i < e.lstLegende.size(); ++i) {
            const QString code = e.lstLegende[i];
            const QPointF zeile = LegendeZeilenPosition(e, i);
            // A code without figures fails the row instead of passing unchecked.
            const auto eintrag = musterTabelle().find(code);
            QVERIFY2(eintrag != musterTabelle().end(), qPrintable("no figures for " + code));
            for (const Probe &probe : eintrag->second) {
                const QString fehler = probePruefen(bild, pxProCm, zeile.x(), zeile.y(), probe, farbschema);
                QVERIFY2(fehler.isEmpty(),
                         qPrintable(QString("%1 at (%2, %3) '%4': %5")
                                        .arg(code)
                                        .arg(probe.x1)
                                        .arg(probe.y1)
                                        .arg(QChar(char16_t(probe.art)))
                                        .arg(fehler)));
            }
            // The label: after a symbol 0.6 right and 0.05 down, after the twins 0.8 right,
            // after a line 1.2 right at the row top.
            const bool linie = code.startsWith(u'4') || code.startsWith(u'5');
            const bool zwilling = code == u"35" || code == u"36";
            const QPointF soll = linie ? QPointF(1.2, 0) : zwilling ? QPointF(0.8, 0.05) : QPointF(0.6, 0.05);
            // The label band starts where the sample ends, so the sample's own pixels are not
            // taken for the label: 1.05 after a line, 0.65 after the twins, 0.5 after a symbol.
            const double musterEnde = linie ? 1.05 : zwilling ? 0.65 : 0.5;
            const QPointF ist = beschriftungsAnfang(bild, pxProCm, zeile.x(), zeile.y(), musterEnde);
            // Horizontally the label may start 0.01 cm early or up to 0.06 late, about 9 pixels at
            // this scale; vertically up to 0.08 below the expected top.
            QVERIFY2(ist.x() >= soll.x() - 0.01 && ist.x() <= soll.x() + 0.06,
                     qPrintable(QString("label of %1 starts at dx %2").arg(code).arg(ist.x())));
            QVERIFY2(ist.y() >= soll.y() && ist.y() <= soll.y() + 0.08,
                     qPrintable(QString("label of %1 starts at dy %2").arg(code).arg(ist.y())));
        }
        // The frame lies at the box's left edge.
        QVERIFY(zeigtEtwas(bild, pxProCm, e.LegendeX - 0.02, e.LegendeY + 1, e.LegendeX + 0.02,
                           e.LegendeY + 2));
    }

    // The repaint draws the legend last, over the page, only while it is shown.
    void ganzeSeite()
    {
        Editor e;
        ProjektAusIniLesen(e, IniDatei::laden(fixture));
        e.Farbschema = 2;
        // Here the scheme's colours come from FarbschemaFarbenSetzen, not a hand-set table.
        FarbschemaFarbenSetzen(e);
        Legende(e, true);
        // The page repaint places the shown legend: 67 and 4 steps of 0.3f afterwards.
        const QImage bild = SeitenBild(e, QSize(1400, 1000));
        bild.save(QDir(ORVENDA_ABLAGE).filePath("orvenda-legende-seite.png")); // for looking at
        QCOMPARE(e.LegendeX, 67 * double(0.3f));
        QCOMPARE(e.LegendeY, 4 * double(0.3f));

        // A position set while the legend is hidden is left as it is by the repaint.
        e.LegendeX = 50.0;
        Legende(e, false);
        SeitenBild(e, QSize(1400, 1000));
        QCOMPARE(e.LegendeX, 50.0);
    }

    // A code without a sample keeps its row, empty, and the next rows keep their places.
    void unbekannterCodeLaesstZeileLeer()
    {
        Editor e;
        e.lstLegende = QStringList{"07", "08", "09"};
        e.LegendeX = 1.2;
        e.LegendeY = 1.2;
        const Bild b = LegendeMalen(e, 2.0);
        // The unknown 08 still counts as a row: three rows give 0.75 + 2 x 0.5 = 1.75.
        QCOMPARE(e.LegendeHoehe, 1.75);
        const QPointF leer = LegendeZeilenPosition(e, 1);
        // The strip of the empty row, from just left of it to 4.4 cm right, holds no dark pixel.
        QVERIFY(!zeigtEtwas(b.bild, b.pxProCm, leer.x() - 0.05, leer.y() + 0.02,
                            leer.x() + 4.4, leer.y() + 0.45));
        const QPointF dritte = LegendeZeilenPosition(e, 2);
        QVERIFY(qAbs(dritte.y() - (1.2 + 0.2 + 1.0)) < 1e-5);
        QVERIFY(zeigtEtwas(b.bild, b.pxProCm, dritte.x(), dritte.y(), dritte.x() + 0.4,
                           dritte.y() + 0.4));
    }

    // The white box covers what earlier steps drew beneath it.
    void boxIstDeckend()
    {
        // One code gives a 4.7 x 0.75 box at (3, 3) on a black A4 portrait image.
        Editor e = mitCodes(1);
        e.LegendeX = 3.0;
        e.LegendeY = 3.0;
        const double pxProCm = 37.8;
        QImage bild(int(21 * pxProCm), int(29.7 * pxProCm), QImage::Format_RGB32);
        bild.fill(Qt::black);
        QPainter p(&bild);
        Zeichenzustand zustand;
        Zeichenflaeche ziel(p, zustand, pxProCm, 1.0, 21, 29.7);
        LegendeZeichnen(e, ziel, 1.0);
        p.end();
        // The point lies inside the box, 4.0 cm right of it and 0.4 cm down, beyond the sample;
        // white there shows the box was filled over the black.
        const QRgb mitte = bild.pixel(int((e.LegendeX + 4.0) * pxProCm),
                                      int((e.LegendeY + 0.4) * pxProCm));
        QCOMPARE(mitte, qRgb(255, 255, 255));
    }
};

QTEST_MAIN(TestLegende)
#include "test_legende.moc"
