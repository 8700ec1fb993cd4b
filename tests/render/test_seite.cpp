// Page fit, colour table, grid and the repaint into the screen image.
#include "aufzeichnung.h"

#include "render/rendersteps.h"
#include "render/seite.h"
#include "document/inidatei.h"
#include "document/projektdatei.h"

#include <QtTest>

using namespace orv;
using namespace orvtest;

// Each slot builds its own Editor, so no case depends on another.
class TestSeite : public QObject {
    Q_OBJECT
private slots:
    void blattEinpassen_data();
    void blattEinpassen();
    void unbekanntesFormatBehaeltGroesse();
    void farbschema_data();
    void farbschema();
    void farbschemaUnbekanntBehaeltFarben();
    void rasterLinien_data();
    void rasterLinien();
    void rasterNichtBeimDruckenUndVersteckt();
    void vorschauBildZeigtLinienUndRaster();
    void vorschauBehaeltZustandUndNebenwirkungen();
    void beispielMitJederLinienart_data();
    void beispielMitJederLinienart();
};

// Rows give paper code, orientation and canvas, then the page width and height in cm, the scale
// and the canvas after fitting; the scale is the smaller of canvas width over page width and
// canvas height over page height.
void TestSeite::blattEinpassen_data()
{
    QTest::addColumn<int>("papier");
    QTest::addColumn<int>("ausrichtung");
    QTest::addColumn<QSizeF>("flaeche");
    QTest::addColumn<double>("breite");
    QTest::addColumn<double>("hoehe");
    QTest::addColumn<double>("skala");
    QTest::addColumn<QSizeF>("eingepasst");

    // Same proportions as the page: the width ratio wins and the height is reassigned.
    QTest::newRow("A4 hoch, genau") << 9 << 1 << QSizeF(42, 59.4) << 21.0 << 29.7 << 2.0
                                    << QSizeF(42, 59.4);
    // Wider than the page: keeps the height, loses width.
    QTest::newRow("A4 quer, breit") << 9 << 2 << QSizeF(40, 10) << 29.7 << 21.0 << 10 / 21.0
                                    << QSizeF(29.7 * 10 / 21.0, 10);
    // Taller than the page: keeps the width, loses height.
    QTest::newRow("A4 hoch, schmal") << 9 << 1 << QSizeF(10, 40) << 21.0 << 29.7 << 10 / 21.0
                                     << QSizeF(10, 29.7 * 10 / 21.0);
    QTest::newRow("Ausrichtung 0 ist quer") << 9 << 0 << QSizeF(29.7, 21) << 29.7 << 21.0
                                            << 1.0 << QSizeF(29.7, 21);
    // Paper codes below 1 fall back to A4, code 9, which the test checks in the Editor after
    // fitting.
    QTest::newRow("Papier 0 wird A4") << 0 << 1 << QSizeF(21, 29.7) << 21.0 << 29.7 << 1.0
                                      << QSizeF(21, 29.7);
    QTest::newRow("Papier -3 wird A4") << -3 << 2 << QSizeF(29.7, 21) << 29.7 << 21.0 << 1.0
                                       << QSizeF(29.7, 21);
    // Letter: 43.18 / 21.59 = 2 is smaller than 100 / 27.94 ≈ 3.58, so the scale is 2 and the
    // height shrinks to 27.94 × 2 = 55.88.
    QTest::newRow("Letter hoch") << 1 << 1 << QSizeF(43.18, 100) << 21.59 << 27.94 << 2.0
                                 << QSizeF(43.18, 55.88);
    // A5 landscape: 14.8 / 14.8 = 1 is smaller than 100 / 21 ≈ 4.76, so the width shrinks to 21.
    QTest::newRow("A5 quer") << 11 << 2 << QSizeF(100, 14.8) << 21.0 << 14.8 << 1.0
                             << QSizeF(21.0, 14.8);
}

void TestSeite::blattEinpassen()
{
    QFETCH(int, papier);
    QFETCH(int, ausrichtung);
    QFETCH(QSizeF, flaeche);
    QFETCH(double, breite);
    QFETCH(double, hoehe);
    QFETCH(double, skala);
    QFETCH(QSizeF, eingepasst);
    Editor e;
    e.AktPapierformat = papier;
    e.Ausrichtung = ausrichtung;
    // BlattEinpassen sets the page size and dbSkaleFak in the Editor, returns the scale and
    // shrinks flaeche in place to the fitted size.
    const double ergebnis = BlattEinpassen(e, flaeche);
    QCOMPARE(e.Blattbreite, breite);
    QCOMPARE(e.Blatthoehe, hoehe);
    // A tolerance, since the expected 10 / 21.0 and the computed ratio may differ in the last
    // bits.
    QVERIFY(qAbs(ergebnis - skala) < 1e-9);
    QCOMPARE(e.dbSkaleFak, ergebnis);
    QVERIFY2(qAbs(flaeche.width() - eingepasst.width()) < 1e-4, qPrintable(QString::number(flaeche.width())));
    QVERIFY2(qAbs(flaeche.height() - eingepasst.height()) < 1e-4, qPrintable(QString::number(flaeche.height())));
    if (papier < 1)
        QCOMPARE(e.AktPapierformat, 9);
}

// An unknown paper code keeps the size set before, here portrait A5 at 14.8 × 21 cm, and the code
// itself stays 5.
void TestSeite::unbekanntesFormatBehaeltGroesse()
{
    Editor e;
    e.AktPapierformat = 11;
    e.Ausrichtung = 1;
    BlattgroesseSetzen(e);
    e.AktPapierformat = 5;
    QSizeF flaeche(14.8, 21);
    BlattEinpassen(e, flaeche);
    QCOMPARE(e.Blattbreite, 14.8);
    QCOMPARE(e.Blatthoehe, 21.0);
    QCOMPARE(e.AktPapierformat, 5);
}

void TestSeite::farbschema_data()
{
    QTest::addColumn<int>("schema");
    QTest::addColumn<QList<quint32>>("farben");
    QTest::newRow("schwarzweiss") << 0 << QList<quint32>{RGB(0, 0, 0), RGB(0, 0, 0), RGB(0, 0, 0), RGB(0, 0, 0)};
    QTest::newRow("grau") << 1 << QList<quint32>{RGB(0, 0, 0), RGB(192, 192, 192), RGB(192, 192, 192),
                                                 RGB(192, 192, 192)};
    QTest::newRow("farbe") << 2 << QList<quint32>{RGB(0, 192, 0), RGB(192, 192, 192), RGB(255, 0, 0),
                                                  RGB(0, 192, 0)};
}

void TestSeite::farbschema()
{
    QFETCH(int, schema);
    QFETCH(QList<quint32>, farben);
    Editor e;
    // Start values no scheme gives, so each compared entry proves it was written.
    e.Linienfarben = {1, 2, 3, 4};
    e.Farbschema = schema;
    FarbschemaFarbenSetzen(e);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(e.Linienfarben[i], farben[i]);
}

// Schemes outside 0 to 2 leave the colours of the last known scheme untouched.
void TestSeite::farbschemaUnbekanntBehaeltFarben()
{
    Editor e;
    e.Farbschema = 2;
    FarbschemaFarbenSetzen(e);
    const auto vorher = e.Linienfarben;
    for (int schema : {3, -1, 7}) {
        e.Farbschema = schema;
        FarbschemaFarbenSetzen(e);
        QCOMPARE(e.Linienfarben, vorher);
    }
}

void TestSeite::rasterLinien_data()
{
    QTest::addColumn<int>("papier");
    QTest::addColumn<int>("ausrichtung");
    QTest::addColumn<float>("schritt");
    QTest::addColumn<int>("senkrecht");
    QTest::addColumn<int>("waagerecht");
    QTest::addColumn<double>("letztesX");
    QTest::addColumn<double>("letztesY");
    // The counts follow the float step: 0.9f lies just below 0.9, so 33 steps stay under 29.7 and
    // a line falls on the bottom edge, while 0.3f lies just above 0.3, so 99 steps pass 29.7 and
    // the last line is at 29.4.
    QTest::newRow("A4 0.3") << 9 << 1 << 0.3f << 69 << 98 << 20.7 << 29.4;
    QTest::newRow("A4 0.6") << 9 << 1 << 0.6f << 34 << 49 << 20.4 << 29.4;
    QTest::newRow("A4 0.9") << 9 << 1 << 0.9f << 23 << 33 << 20.7 << 29.7;
    QTest::newRow("A5 0.3") << 11 << 1 << 0.3f << 49 << 69 << 14.7 << 20.7;
    QTest::newRow("Letter 0.3") << 1 << 1 << 0.3f << 71 << 93 << 21.3 << 27.9;
    QTest::newRow("A4 quer 0.3") << 9 << 2 << 0.3f << 98 << 69 << 29.4 << 20.7;
}

void TestSeite::rasterLinien()
{
    QFETCH(int, papier);
    QFETCH(int, ausrichtung);
    QFETCH(float, schritt);
    QFETCH(int, senkrecht);
    QFETCH(int, waagerecht);
    QFETCH(double, letztesX);
    QFETCH(double, letztesY);
    Editor e;
    e.AktPapierformat = papier;
    e.Ausrichtung = ausrichtung;
    e.Rastergroesse = schritt;
    BlattgroesseSetzen(e);
    // aufzeichnen collects the strokes drawn through the Zeichenflaeche it hands to the lambda, so
    // the grid lines can be counted without looking at pixels.
    const Aufzeichnung a = aufzeichnen(e, [&](Zeichenflaeche &z) { RasterZeichnen(e, z, 1.0); });
    int nx = 0, ny = 0;
    double maxX = 0, maxY = 0;
    for (const Strich &s : a.striche) {
        QCOMPARE(s.farbe, QColor(240, 240, 240));
        // Equal x ends make a vertical line; every other stroke counts as horizontal, with its y
        // taken from the first end.
        if (s.linie.x1() == s.linie.x2()) {
            ++nx;
            maxX = qMax(maxX, s.linie.x1());
            QVERIFY(qAbs(s.linie.y1()) < 1e-9 && qAbs(s.linie.y2() - e.Blatthoehe) < 1e-6);
            QVERIFY(s.linie.x1() > 0); // no line on the left edge
        } else {
            ++ny;
            maxY = qMax(maxY, s.linie.y1());
            QVERIFY(s.linie.y1() > 0);
        }
    }
    QCOMPARE(nx, senkrecht);
    QCOMPARE(ny, waagerecht);
    QVERIFY(qAbs(maxX - letztesX) < 1e-4);
    QVERIFY(qAbs(maxY - letztesY) < 1e-4);
}

// Printing alone, then a hidden grid alone, must each leave the recording empty.
void TestSeite::rasterNichtBeimDruckenUndVersteckt()
{
    Editor e;
    BlattgroesseSetzen(e);
    e.DruckAktiv = true;
    QVERIFY(aufzeichnen(e, [&](Zeichenflaeche &z) { RasterZeichnen(e, z, 1.0); }).striche.isEmpty());
    e.DruckAktiv = false;
    e.RasterSichtbar = false;
    QVERIFY(aufzeichnen(e, [&](Zeichenflaeche &z) { RasterZeichnen(e, z, 1.0); }).striche.isEmpty());
}

void TestSeite::vorschauBildZeigtLinienUndRaster()
{
    Editor e;
    // Sets the line colours from the Editor's current scheme before drawing.
    FarbschemaFarbenSetzen(e);
    e.Ausrichtung = 2;
    e.doc.cboBeziehungsLinien << QStringLiteral("_0_5_10_20_10_001_002");
    // A canvas of 1728 x 972 pixels: landscape A4 fills the height.
    Zeichenzustand zustand;
    QImage bild;
    const double skala = VorschauZeichnen(e, bild, zustand, QSize(1728, 972));
    // The canvas ratio 1728 / 972 ≈ 1.78 exceeds 29.7 / 21 ≈ 1.41, so the 21 cm height limits the
    // scale: 972 pixels over 21 cm at BildschirmPixelProCm per scaled cm.
    QVERIFY(qAbs(skala - 972 / BildschirmPixelProCm / 21.0) < 1e-9);
    QCOMPARE(bild.height(), 972);
    QCOMPARE(bild.width(), int(std::lround(29.7 * skala * BildschirmPixelProCm)));
    const double px = skala * BildschirmPixelProCm;
    // The relationship line at y = 10 cm is black, the page beside it white.
    QCOMPARE(QColor(bild.pixel(int(12 * px), int(10 * px))).lightness() < 100, true);
    QCOMPARE(QColor(bild.pixel(int(12.15 * px), int(11.15 * px))), QColor(Qt::white));
    // A grid line at x = 3 cm in light grey.
    const QColor raster(bild.pixel(int(std::lround(3.0 * px)), int(15.15 * px)));
    QVERIFY2(raster.red() < 255 && raster.red() >= 230, qPrintable(raster.name()));
}

void TestSeite::vorschauBehaeltZustandUndNebenwirkungen()
{
    Editor e;
    FarbschemaFarbenSetzen(e);
    // One arrow, with index 0 listed in lstMovedPfeile and the mode set to BeziehungslinieZiehen;
    // the drawing step reports back through PfeilGewaehltFlag and AktPfeilIndex.
    e.doc.cboPfeile << QStringLiteral("1_2_5_5_5");
    e.lstMovedPfeile << QStringLiteral("0");
    e.AktModus = Aktionsmodus::BeziehungslinieZiehen;
    Zeichenzustand zustand;
    QImage bild;
    VorschauZeichnen(e, bild, zustand, QSize(800, 1100));
    // The arrow step has told the canvas which selected arrow it drew.
    QVERIFY(e.PfeilGewaehltFlag);
    QCOMPARE(e.AktPfeilIndex, 0);
    // With the selection gone, the next redraw clears the flag again.
    e.lstMovedPfeile.clear();
    // The same state is reused, so the flag is cleared by the repaint itself and not by a fresh
    // state.
    VorschauZeichnen(e, bild, zustand, QSize(800, 1100));
    QVERIFY(!e.PfeilGewaehltFlag);
}

void TestSeite::beispielMitJederLinienart_data()
{
    QTest::addColumn<int>("schema");
    QTest::newRow("schwarzweiss") << 0;
    QTest::newRow("grau") << 1;
    QTest::newRow("farbe") << 2;
}

// The example page with one line of each kind, drawn at the largest zoom; the picture
// is left in the temporary folder for a look.
void TestSeite::beispielMitJederLinienart()
{
    QFETCH(int, schema);
    Editor e;
    bool ok = false;
    // The fixture path comes from ORVENDA_FIXTURES; ok must be set before the project is read from
    // it.
    const IniDatei ini = IniDatei::laden(QStringLiteral(ORVENDA_FIXTURES "/linien.gpf"), &ok);
    QVERIFY(ok);
    ProjektAusIniLesen(e, ini);
    QCOMPARE(e.doc.cboBeziehungsLinien.size(), 10);
    QCOMPARE(e.doc.cboPartnerschaftsLinien.size(), 6);
    QCOMPARE(e.doc.cboKindlinien.size(), 4);
    QCOMPARE(e.doc.cboFreehandlines.size(), 1);
    QCOMPARE(e.doc.cboPfeile.size(), 4);
    e.Farbschema = schema;
    FarbschemaFarbenSetzen(e);
    e.Strichstaerke = 2; // as above 150 %
    // A 4320 × 2430 canvas gives a 3437 × 2430 image: the landscape page is fitted to the height,
    // 2430 / 21 ≈ 115.7 pixels a cm, and 29.7 cm at that rate is about 3437 pixels.
    const QImage bild = SeitenBild(e, QSize(4320, 2430));
    QCOMPARE(bild.size(), QSize(3437, 2430));
    const double px = bild.height() / 21.0;
    // The nearest colour to the expected one within two pixels above and below (the lines
    // are antialiased).
    auto naechste = [&](double x, double y, const QColor &soll) {
        // Smallest sum of absolute red, green and blue differences over five rows, from two above
        // to two below the rounded y.
        int best = INT_MAX;
        for (int d = -2; d <= 2; ++d) {
            const QColor c(bild.pixel(int(x * px), int(std::lround(y * px)) + d));
            const int abstand = qAbs(c.red() - soll.red()) + qAbs(c.green() - soll.green())
                + qAbs(c.blue() - soll.blue());
            best = qMin(best, abstand);
        }
        return best;
    };
    // The close line (kind 1) at y = 3.6 has its parallels 0.1 cm above and below and
    // nothing on the line itself.
    const QColor erwartet = schema == 2 ? QColor(0, 192, 0) : schema == 1 ? QColor(192, 192, 192) : QColor(0, 0, 0);
    QVERIFY(naechste(5, 3.5, erwartet) < 40);
    QVERIFY(naechste(5, 3.7, erwartet) < 40);
    // The centre between the parallels must stay near white.
    QVERIFY(QColor(bild.pixel(int(5 * px), int(std::lround(3.6 * px)))).lightness() >= 235);
    // The cut-off line (kind 4) at y = 8.4 in its own colour.
    const QColor abgebrochen = schema == 2 ? QColor(255, 0, 0) : erwartet;
    QVERIFY(naechste(3, 8.4, abgebrochen) < 40);
    // The picture goes to ORVENDA_ABLAGE, named by scheme, such as linien-2.png, and the save must
    // succeed.
    QVERIFY(bild.save(QDir(ORVENDA_ABLAGE).filePath(QStringLiteral("linien-%1.png").arg(schema))));
}

QTEST_MAIN(TestSeite)
#include "test_seite.moc"
