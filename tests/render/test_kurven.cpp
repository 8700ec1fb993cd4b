// Curve smoothing and the circle-line step, checked by recording the drawn pieces.
#include "aufzeichnung.h"

#include "render/kurven.h"
#include "render/rendersteps.h"
#include "render/seite.h"

#include <QtTest>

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
    void einSchrittJedesZweiteSegment();
    void geschlossenOhneEcke();
    void geradeStreckeBleibtGerade();
    void zuWenigePunkte();
    void kreislinieDurchEcken();
    void punkteAufZweiStellen();
    void auswahlUndDruck();
    void kurzeUndFehlerhafteDatensaetze();
};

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
    // Each drawn piece starts where the curve is at t = (piece - 1) / steps of its segment.
    int segment = 1;
    int vorig = 0;
    for (int k = 0; k < gezeichnet.size(); ++k) {
        if (gezeichnet[k] <= vorig)
            ++segment;
        vorig = gezeichnet[k];
        Kurvenpunkt ka, kb, kc, kd;
        KoeffizientenBerechnen(p, segment, ka, kb, kc, kd);
        double x = 0, y = 0;
        KurvenpunktBerechnen(ka, kb, kc, kd, double(gezeichnet[k] - 1) / schritte, 2, x, y);
        QVERIFY2(qAbs(a.striche[k].linie.x1() - x) < 0.006 && qAbs(a.striche[k].linie.y1() - y) < 0.006,
                 qPrintable(QStringLiteral("piece %1: %2,%3 vs %4,%5").arg(k)
                                .arg(a.striche[k].linie.x1()).arg(a.striche[k].linie.y1()).arg(x).arg(y)));
    }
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
    kurve(p, 6, 10);
    // The phantom ends wrap around: leaving the last segment and entering the first at
    // the first point the curve has the same tangent.
    Kurvenpunkt a, b, c, d;
    KoeffizientenBerechnen(p, 5, a, b, c, d);
    const double endeX = (3 * a.x + 2 * b.x + c.x) / 2;
    const double endeY = (3 * a.y + 2 * b.y + c.y) / 2;
    KoeffizientenBerechnen(p, 1, a, b, c, d);
    QVERIFY(qAbs(endeX - c.x / 2) < 1e-5 && qAbs(endeY - c.y / 2) < 1e-5);
    double x = 0, y = 0;
    KurvenpunktBerechnen(a, b, c, d, 0, 2, x, y);
    QVERIFY(qAbs(x - 1) < 1e-6 && qAbs(y - 1) < 1e-6);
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
