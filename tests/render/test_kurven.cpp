// Curve smoothing and the circle-line step, checked by recording the drawn pieces.
#include "aufzeichnung.h"

#include "render/kurven.h"
#include "render/rendersteps.h"
#include "render/seite.h"

#include <QtTest>
#include <cmath>

using namespace orv;
using namespace orvtest;

namespace {

// Points 1..k of a closed curve, passed with the first point again at k + 1.
QVector<Kurvenpunkt> geschlossen(const QVector<QPointF> &punkte)
{
    QVector<Kurvenpunkt> p{Kurvenpunkt{}};
    for (const QPointF &q : punkte)
        p.append({float(q.x()), float(q.y())});
    p.append(p.at(1));
    p.append(Kurvenpunkt{});
    return p;
}

const QVector<QPointF> Quadrat{{1, 1}, {3, 1}, {3, 3}, {1, 3}};

Aufzeichnung kurve(QVector<Kurvenpunkt> &p, int n, int schritte, bool zu = true)
{
    Editor e;
    return aufzeichnen(e, [&](Zeichenflaeche &z) { KurveZeichnen(z, p, n, schritte, RGB(0, 0, 0), zu); });
}

Aufzeichnung kreislinien(Editor &e)
{
    BlattgroesseSetzen(e);
    return aufzeichnen(e, [&](Zeichenflaeche &z) { KreislinienZeichnen(e, z, 1.0); });
}

} // namespace

class TestKurven : public QObject {
    Q_OBJECT
private slots:
    void stueckeJeSegment_data();
    void stueckeJeSegment();
    void koeffizientenUndPunkt();
    void einSchrittJedesZweiteSegment();
    void geschlossenOhneEcke();
    void geradeStreckeBleibtGerade();
    void zuWenigePunkte();
    void kreislinieDurchEcken();
    void punkteAufZweiStellen();
    void auswahlUndDruck();
    void kurzeUndFehlerhafteDatensaetze();
};

// The first segment of the square, worked out by hand: with P0 (1, 3), P1 (1, 1),
// P2 (3, 1), P3 (3, 3) the coefficients are a (-4, 0), b (6, 2), c (2, -2), d (2, 2), so
// x(t) = (-4t³ + 6t² + 2t + 2) / 2 and y(t) = (2t² - 2t + 2) / 2.
QPointF quadratSegmentEins(int zaehler, int nenner)
{
    struct Wert {
        int zaehler, nenner;
        double x, y;
    };
    static const Wert werte[] = {
        {0, 1, 1, 1},           {1, 10, 1.128, 0.91},  {2, 10, 1.304, 0.84},
        {3, 10, 1.516, 0.79},   {4, 10, 1.752, 0.76},  {5, 10, 2, 0.75},
        {6, 10, 2.248, 0.76},   {7, 10, 2.484, 0.79},  {8, 10, 2.696, 0.84},
        {9, 10, 2.872, 0.91},   {1, 1, 3, 1},          {1, 3, 1.592593, 0.777778},
        {2, 3, 2.407407, 0.777778}, {1, 2, 2, 0.75},
    };
    for (const Wert &w : werte)
        if (w.zaehler * nenner == zaehler * w.nenner)
            return {w.x, w.y};
    return {qQNaN(), qQNaN()};
}

// Segment s (1 to 4) of the square is segment 1 turned by s - 1 quarter turns about
// (2, 2): (x, y) becomes (4 - y, x).
QPointF gedreht(QPointF p, int segment)
{
    for (int i = 1; i < segment; ++i)
        p = QPointF(4 - p.y(), p.x());
    return p;
}

QPointF zweiStellen(QPointF p)
{
    return {std::round(p.x() * 100) / 100, std::round(p.y() * 100) / 100};
}

void TestKurven::stueckeJeSegment_data()
{
    QTest::addColumn<int>("schritte");
    QTest::addColumn<QVector<int>>("gezeichnet"); // drawn pieces per segment (1-based)
    QTest::newRow("10") << 10 << QVector<int>{1, 3, 5, 7, 9, 1, 3, 5, 7, 9, 1, 3, 5, 7, 9, 1, 3, 5, 7, 9};
    QTest::newRow("3") << 3 << QVector<int>{1, 3, 2, 1, 3, 2};
    QTest::newRow("2") << 2 << QVector<int>{1, 1, 1, 1};
}

void TestKurven::stueckeJeSegment()
{
    QFETCH(int, schritte);
    QFETCH(QVector<int>, gezeichnet);
    auto p = geschlossen(Quadrat);
    const Aufzeichnung a = kurve(p, 5, schritte);
    QCOMPARE(a.striche.size(), gezeichnet.size());
    // Each drawn piece runs from the curve at t = (piece - 1) / steps to t = piece / steps
    // of its segment, the ends rounded to two decimals.
    int segment = 1;
    int vorig = 0;
    for (int k = 0; k < gezeichnet.size(); ++k) {
        if (gezeichnet[k] <= vorig)
            ++segment;
        vorig = gezeichnet[k];
        const QPointF von = zweiStellen(gedreht(quadratSegmentEins(gezeichnet[k] - 1, schritte), segment));
        const QPointF bis = zweiStellen(gedreht(quadratSegmentEins(gezeichnet[k], schritte), segment));
        const QLineF ist = a.striche[k].linie;
        QVERIFY2(qAbs(ist.x1() - von.x()) < 1e-6 && qAbs(ist.y1() - von.y()) < 1e-6
                     && qAbs(ist.x2() - bis.x()) < 1e-6 && qAbs(ist.y2() - bis.y()) < 1e-6,
                 qPrintable(QStringLiteral("piece %1: %2,%3-%4,%5 vs %6,%7-%8,%9")
                                .arg(k)
                                .arg(ist.x1()).arg(ist.y1()).arg(ist.x2()).arg(ist.y2())
                                .arg(von.x()).arg(von.y()).arg(bis.x()).arg(bis.y())));
    }
}

void TestKurven::koeffizientenUndPunkt()
{
    // The pentagon's first segment, by hand: P0 (0.5, 3), P1 (1, 1), P2 (4, 1.5), P3 (5, 4).
    const QVector<Kurvenpunkt> p{{0.5f, 3}, {1, 1}, {4, 1.5f}, {5, 4}};
    Kurvenpunkt a, b, c, d;
    KoeffizientenBerechnen(p, 1, a, b, c, d);
    QCOMPARE(a.x, -4.5f);
    QCOMPARE(a.y, -0.5f);
    QCOMPARE(b.x, 7.0f);
    QCOMPARE(b.y, 3.0f);
    QCOMPARE(c.x, 3.5f);
    QCOMPARE(c.y, -1.5f);
    QCOMPARE(d.x, 2.0f);
    QCOMPARE(d.y, 2.0f);
    double x = 0, y = 0;
    KurvenpunktBerechnen(a, b, c, d, 0.1, 2, x, y);
    QVERIFY(qAbs(x - 1.20775) < 1e-9 && qAbs(y - 0.93975) < 1e-9);
    KurvenpunktBerechnen(a, b, c, d, 1.0, 2, x, y);
    QVERIFY(qAbs(x - 4) < 1e-9 && qAbs(y - 1.5) < 1e-9);
}

void TestKurven::einSchrittJedesZweiteSegment()
{
    auto p = geschlossen(Quadrat);
    const Aufzeichnung a = kurve(p, 5, 1);
    QCOMPARE(a.striche.size(), 2);
    QVERIFY(gleicheStrecke(a.striche[0].linie, QLineF(1, 1, 3, 1)));
    QVERIFY(gleicheStrecke(a.striche[1].linie, QLineF(3, 3, 1, 3)));
}

void TestKurven::geschlossenOhneEcke()
{
    auto p = geschlossen({{1, 1}, {4, 1.5}, {5, 4}, {2, 5}, {0.5, 3}});
    const Aufzeichnung a = kurve(p, 6, 10);
    // The phantom ends wrap around the loop: the first segment arrives from (0.5, 3) and
    // the last leaves towards (4, 1.5), so both have the tangent (1.75, -0.75) at (1, 1).
    QCOMPARE(p[0].x, 0.5f);
    QCOMPARE(p[0].y, 3.0f);
    QCOMPARE(p[7].x, 4.0f);
    QCOMPARE(p[7].y, 1.5f);
    QCOMPARE(a.striche.size(), 25);
    // Worked out by hand. First segment: x(t) = (-4.5t³ + 7t² + 3.5t + 2) / 2,
    // y(t) = (-0.5t³ + 3t² - 1.5t + 2) / 2; at t = 0.1: (1.20775, 0.93975).
    QVERIFY(gleicheStrecke(a.striche[0].linie, QLineF(1, 1, 1.21, 0.94)));
    // Last segment, from (0.5, 3) to (1, 1) with P0 (2, 5) and P3 (4, 1.5):
    // x(t) = (0.5t³ + 1.5t² - t + 1) / 2, y(t) = (2.5t³ - 2.5t² - 4t + 6) / 2; its 9th
    // piece runs from t = 0.8 (0.708, 1.24) to t = 0.9 (0.83975, 1.09875).
    QVERIFY(gleicheStrecke(a.striche[24].linie, QLineF(0.71, 1.24, 0.84, 1.1)));
}

void TestKurven::geradeStreckeBleibtGerade()
{
    // A straight run along y = 1, closed by a point below it.
    auto p = geschlossen({{1, 1}, {2.2, 1}, {3.4, 1}, {4.6, 1}, {2.8, 4}});
    const Aufzeichnung a = kurve(p, 6, 10);
    // Pieces 1..5 belong to segment 1 (bends), 6..10 to segment 2 (straight), and so on.
    for (int k = 5; k < 10; ++k) {
        QCOMPARE(a.striche[k].linie.y1(), 1.0);
        QCOMPARE(a.striche[k].linie.y2(), 1.0);
    }
    bool gebogen = false;
    for (int k = 0; k < 5; ++k)
        gebogen = gebogen || a.striche[k].linie.y2() != 1.0;
    QVERIFY(gebogen);
}

void TestKurven::zuWenigePunkte()
{
    QVector<Kurvenpunkt> p{{}, {2, 2}, {}};
    QVERIFY(kurve(p, 1, 10).striche.isEmpty());
    // A single point: one segment, only pieces of no length.
    QVector<Kurvenpunkt> q{{}, {2, 2}, {2, 2}, {}};
    const Aufzeichnung a = kurve(q, 2, 10);
    QCOMPARE(a.striche.size(), 5);
    for (const Strich &s : a.striche)
        QCOMPARE(s.linie.length(), 0.0);
    // An array too short for n, or no steps: nothing, no failure.
    QVector<Kurvenpunkt> kurz{{}, {1, 1}, {2, 2}};
    QVERIFY(kurve(kurz, 3, 10).striche.isEmpty());
    QVERIFY(kurve(q, 2, 0).striche.isEmpty());
}

void TestKurven::kreislinieDurchEcken()
{
    Editor e;
    e.Glaettungsgrad = 2;
    e.doc.cboFreehandlines << QStringLiteral("1^1_3^1_3^3_1^3_1^1");
    const Aufzeichnung a = kreislinien(e);
    // Four segments, each starting with a drawn piece at its corner.
    QCOMPARE(a.striche.size(), 4);
    const QVector<QPointF> ecken{{1, 1}, {3, 1}, {3, 3}, {1, 3}};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(a.striche[i].linie.p1(), ecken[i]);
        QCOMPARE(a.striche[i].farbe, QColor(0, 0, 0));
        QCOMPARE(a.striche[i].breite, 1.0);
    }
}

void TestKurven::punkteAufZweiStellen()
{
    Editor e;
    e.Glaettungsgrad = 1;
    e.doc.cboFreehandlines << QStringLiteral("2.125^1.5_4^1.5_4^3_2.125^1.5");
    const Aufzeichnung a = kreislinien(e);
    QCOMPARE(a.striche.size(), 2);
    QCOMPARE(a.striche[0].linie.p1(), QPointF(2.12, 1.5));
}

void TestKurven::auswahlUndDruck()
{
    Editor e;
    e.doc.cboFreehandlines << QStringLiteral("1^1_3^1_3^3_1^1") << QStringLiteral("5^5_7^5_7^7_5^5");
    e.lstMovedKreisLinien << QStringLiteral("1");
    Aufzeichnung a = kreislinien(e);
    QCOMPARE(a.striche.size(), 30);
    for (int i = 0; i < 15; ++i) {
        QCOMPARE(a.striche[i].farbe, QColor(0, 0, 0));
        QCOMPARE(a.striche[i].breite, 1.0);
        QCOMPARE(a.striche[15 + i].farbe, QColor(255, 0, 0));
        QCOMPARE(a.striche[15 + i].breite, 2.0);
    }
    e.DruckAktiv = true;
    a = kreislinien(e);
    for (const Strich &s : a.striche) {
        QCOMPARE(s.farbe, QColor(0, 0, 0));
        QCOMPARE(s.breite, 3.0);
    }
}

void TestKurven::kurzeUndFehlerhafteDatensaetze()
{
    Editor e;
    e.doc.cboFreehandlines << QStringLiteral("1^1") << QString() << QStringLiteral("2^2_2^2")
                           << QStringLiteral("1^1_x_3^3_") << QStringLiteral("1^1_3^1_3^3_1^1");
    const Aufzeichnung a = kreislinien(e);
    // The two-part record gives only pieces of no length; the last record is drawn whole.
    int sichtbar = 0;
    for (const Strich &s : a.striche)
        sichtbar += s.linie.length() > 0 ? 1 : 0;
    QVERIFY(sichtbar >= 15);
    QCOMPARE(a.striche.last().farbe, QColor(0, 0, 0));
}

QTEST_MAIN(TestKurven)
#include "test_kurven.moc"
