// The drawing target: page centimetres on any device resolution, text by its top-left
// corner, pen widths in device pixels.
#include "aufzeichnung.h"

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

QTEST_MAIN(TestZeichenflaeche)
#include "test_zeichenflaeche.moc"
