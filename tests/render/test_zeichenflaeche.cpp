// The drawing target: page centimetres on any device resolution, text by its top-left
// corner, pen widths in device pixels.
#include "aufzeichnung.h"
#include "render/rendersteps.h"

#include <cmath>
#include <limits>

#include <QtTest>

using namespace orv;
using namespace orvtest;

class TestZeichenflaeche : public QObject {
    Q_OBJECT
private slots:
    void polygonInZentimetern_data();
    void polygonInZentimetern();
    void textObenLinks();
    void stiftbreiteInGeraetepixeln();
    void nichtEndlichesBleibtWeg_data();
    void nichtEndlichesBleibtWeg();
    void pfeilAusDerUnendlichkeit();
    void vieleLinienWieEinAufruf_data();
    void vieleLinienWieEinAufruf();
};

void TestZeichenflaeche::polygonInZentimetern_data()
{
    QTest::addColumn<double>("pxProCm");
    QTest::newRow("Bildschirm 100 %") << 37.8;
    QTest::newRow("Bildschirm 250 %") << 94.5;
    QTest::newRow("Drucker 600 dpi") << 600 / 2.54;
}

void TestZeichenflaeche::polygonInZentimetern()
{
    QFETCH(double, pxProCm);
    QImage bild(int(10 * pxProCm), int(10 * pxProCm), QImage::Format_RGB32);
    bild.fill(Qt::white);
    Zeichenzustand z;
    z.FillStyle = 0;
    z.FillColor = RGB(0, 0, 255);
    z.ForeColor = RGB(0, 0, 255);
    {
        QPainter p(&bild);
        Zeichenflaeche ziel(p, z, pxProCm, 1.0, 10, 10);
        ziel.Polygon({QPointF(2, 2), QPointF(6, 2), QPointF(2, 6)});
    }
    auto farbe = [&](double x, double y) { return QColor(bild.pixel(int(x * pxProCm), int(y * pxProCm))); };
    // Inside the triangle on every resolution, outside it white.
    QCOMPARE(farbe(2.5, 2.5), QColor(0, 0, 255));
    QCOMPARE(farbe(3.5, 3.5), QColor(0, 0, 255));
    QCOMPARE(farbe(4.5, 4.5), QColor(Qt::white));
    QCOMPARE(farbe(6.5, 2.5), QColor(Qt::white));
}

void TestZeichenflaeche::textObenLinks()
{
    Editor e;
    Zeichenzustand z;
    z.FontSize = 12;
    const Aufzeichnung a = aufzeichnen(e, [&](Zeichenflaeche &ziel) {
        z.CurrentX = 3;
        z.CurrentY = 4;
        ziel.Print(QStringLiteral("Hx"));
        QCOMPARE(z.CurrentX, 0.0);
        QVERIFY(z.CurrentY > 4);
    }, &z);
    QCOMPARE(a.texte.size(), 1);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(12);
    const double aufstieg = QFontMetricsF(f).ascent() / 96.0 * 2.54;
    QVERIFY(qAbs(a.texte[0].basis.x() - 3) < 1e-6);
    QVERIFY(qAbs(a.texte[0].basis.y() - (4 + aufstieg)) < 0.01);
}

void TestZeichenflaeche::stiftbreiteInGeraetepixeln()
{
    Editor e;
    Zeichenzustand z;
    z.DrawWidth = 3;
    const Aufzeichnung a = aufzeichnen(e, [&](Zeichenflaeche &ziel) {
        ziel.Line(1, 1, 2, 2);
        ziel.Line(1, 1, 2, 2, RGB(255, 0, 0));
    }, &z);
    QCOMPARE(a.striche.size(), 2);
    QCOMPARE(a.striche[0].breite, 3.0);
    QCOMPARE(a.striche[0].farbe, QColor(0, 0, 0));
    QCOMPARE(a.striche[1].farbe, QColor(255, 0, 0));
    // The line ends become the current position.
    QCOMPARE(z.CurrentX, 2.0);
}

void TestZeichenflaeche::nichtEndlichesBleibtWeg_data()
{
    QTest::addColumn<double>("wert");
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
    QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity();
    QTest::newRow("no number") << std::numeric_limits<double>::quiet_NaN();
}

// A shape with a point at infinity or no number has no place on the page: nothing of it
// reaches the device (the rasteriser would spend seconds on it), the finite shapes beside
// it are drawn.
void TestZeichenflaeche::nichtEndlichesBleibtWeg()
{
    QFETCH(double, wert);
    Editor e;
    Zeichenzustand z;
    z.FillStyle = 0;
    for (const bool bildschirm : {false, true}) {
        const Aufzeichnung a = aufzeichnen(e, [&](Zeichenflaeche &ziel) {
            ziel.setBildschirm(bildschirm);
            ziel.Line(1, wert, 2, 2);
            ziel.Linien({QLineF(1, 1, wert, 2), QLineF(3, 3, 4, 4)});
            ziel.Box(1, 1, 2, wert);
            ziel.Circle(wert, 1, 1);
            ziel.Circle(1, 1, wert);
            ziel.Polygon({QPointF(1, 1), QPointF(2, wert), QPointF(3, 1)});
            ziel.GefuelltesPolygon({QPointF(wert, 1), QPointF(2, 2), QPointF(3, 1)}, RGB(0, 0, 0));
        }, &z);
        QCOMPARE(a.striche.size(), 1);
        QVERIFY(gleicheStrecke(a.striche[0].linie, QLineF(3, 3, 4, 4), 0.01));
        QCOMPARE(a.rechtecke.size(), 0);
        QCOMPARE(a.ellipsen, 0);
        QCOMPARE(a.vielecke.size(), 0);
        QCOMPARE(a.pfade, 0);
    }
}

// An arrow whose start lies beyond single precision (a damaged file): its shaft and head
// have no finite place, and nothing but finite shapes reaches the device.
void TestZeichenflaeche::pfeilAusDerUnendlichkeit()
{
    Editor e;
    e.doc.cboPfeile = {QStringLiteral("034_2_") + QString(52, u'6') + QStringLiteral(".6_10_10.5"),
                       QStringLiteral("2_1_1_5_1")};
    const Aufzeichnung a = aufzeichnen(e, [&](Zeichenflaeche &ziel) { PfeileZeichnen(e, ziel, 1.0); });
    QVERIFY(!a.striche.isEmpty());
    for (const Strich &s : a.striche)
        QVERIFY(std::isfinite(s.linie.x1() + s.linie.y1() + s.linie.x2() + s.linie.y2()));
    for (const Vieleck &v : a.vielecke)
        for (const QPointF &p : v.punkte)
            QVERIFY(std::isfinite(p.x() + p.y()));
    // the finite double arrow keeps its shaft and both heads
    QVERIFY(enthaelt(a.striche, QLineF(1, 1, 5, 1)));
    QCOMPARE(a.vielecke.size(), 2);
}

void TestZeichenflaeche::vieleLinienWieEinAufruf_data()
{
    QTest::addColumn<int>("breite");
    QTest::newRow("one pixel") << 1;
    QTest::newRow("two pixels, square caps") << 2;
}

// Tens of thousands of lines (a curve of many points) are handed on a few thousand at a
// time; the page shows them as one drawLines call with all of them draws them, also
// where the lines of a two-pixel pen overlap and Qt strokes them in groups.
void TestZeichenflaeche::vieleLinienWieEinAufruf()
{
    QFETCH(int, breite);
    const double px = 37.8;
    QVector<QLineF> linien;
    for (int i = 0; i < 20000; ++i) {
        // short slanted pieces around a small circle, each overlapping its neighbours
        const double w = i * 0.0173, r = 0.3 + 0.0001 * (i % 97);
        const QPointF a(1 + r * std::cos(w), 1 + r * std::sin(w));
        linien.append(QLineF(a, a + QPointF(0.012, 0.009)));
    }
    const auto bild = [&](auto &&zeichnen) {
        QImage b(80, 80, QImage::Format_RGB32);
        b.fill(Qt::white);
        QPainter p(&b);
        Zeichenzustand z;
        z.DrawWidth = breite;
        Zeichenflaeche ziel(p, z, px, 1.0, 2.0, 2.0);
        ziel.setBildschirm(true);
        zeichnen(ziel, p);
        return b;
    };
    const QImage folge = bild([&](Zeichenflaeche &ziel, QPainter &) {
        ziel.Linien(linien, RGB(200, 0, 0));
        QCOMPARE(ziel.z().CurrentX, linien.last().x2());
        QCOMPARE(ziel.z().CurrentY, linien.last().y2());
    });
    const QImage einAufruf = bild([&](Zeichenflaeche &ziel, QPainter &p) {
        QPen pen = ziel.stift(RGB(200, 0, 0));
        if (breite == 2)
            pen.setCapStyle(Qt::SquareCap); // slanted lines shorter than a pixel keep their ends
        p.setPen(pen);
        QVector<QLineF> geraet;
        for (const QLineF &l : linien)
            geraet.append(QLineF(l.p1() * px, l.p2() * px));
        p.drawLines(geraet);
    });
    QCOMPARE(folge, einAufruf);
}

QTEST_MAIN(TestZeichenflaeche)
#include "test_zeichenflaeche.moc"
