// Arrows: shaft, head geometry, double heads, selection squares and colours.
#include "aufzeichnung.h"

#include "render/rendersteps.h"
#include "render/seite.h"

#include <QtTest>

using namespace orv;
using namespace orvtest;

namespace {

// The page size is set first, and then only the arrow step is recorded at scale 1.
Aufzeichnung pfeile(Editor &e)
{
    BlattgroesseSetzen(e);
    return aufzeichnen(e, [&](Zeichenflaeche &z) { PfeileZeichnen(e, z, 1.0); });
}

// True when p has exactly three points and each expected corner matches one of them within 1e-3
// cm, in any order.
bool dreieck(const QPolygonF &p, const QVector<QPointF> &ecken)
{
    if (p.size() != 3)
        return false;
    for (const QPointF &q : ecken) {
        bool gefunden = false;
        for (const QPointF &r : p)
            gefunden = gefunden || (qAbs(r.x() - q.x()) < 1e-3 && qAbs(r.y() - q.y()) < 1e-3);
        if (!gefunden)
            return false;
    }
    return true;
}

// Formats the points to four decimals for the failure messages.
QString ecken(const QPolygonF &p)
{
    QStringList t;
    for (const QPointF &q : p)
        t << QStringLiteral("(%1,%2)").arg(q.x(), 0, 'f', 4).arg(q.y(), 0, 'f', 4);
    return t.join(u' ');
}

} // namespace

class TestPfeile : public QObject {
    Q_OBJECT
private slots:
    void kopf_data();
    void kopf();
    void doppelpfeil();
    void auswahl();
    void druckOhneQuadrate();
    void farben_data();
    void farben();
    void ausserhalbDerTabelleUndFehlerhaft();
    void ausserhalbJederGanzenZahl();
};

void TestPfeile::kopf_data()
{
    QTest::addColumn<QString>("satz");
    QTest::addColumn<QPointF>("spitze");
    QTest::addColumn<QPointF>("ecke1");
    QTest::addColumn<QPointF>("ecke2");
    // L = 3, f = 0.072: R = (4.784, 5), corners 0.16 from R, backwards at 45 degrees.
    QTest::newRow("waagerecht") << QStringLiteral("1_2_5_5_5") << QPointF(5, 5)
                                << QPointF(4.6709, 4.8869) << QPointF(4.6709, 5.1131);
    // The same head rotated: the corners always lie 0.3291 back along the shaft and 0.1131 to
    // either side.
    QTest::newRow("nach unten") << QStringLiteral("1_3_2_3_5") << QPointF(3, 5)
                                << QPointF(3.1131, 4.6709) << QPointF(2.8869, 4.6709);
    QTest::newRow("nach oben") << QStringLiteral("1_3_5_3_2") << QPointF(3, 2)
                               << QPointF(2.8869, 2.3291) << QPointF(3.1131, 2.3291);
    QTest::newRow("nach links") << QStringLiteral("1_5_5_2_5") << QPointF(2, 5)
                                << QPointF(2.3291, 5.1131) << QPointF(2.3291, 4.8869);
    // L = 1, f = 0.2: R 0.2 behind the tip.
    QTest::newRow("1 cm") << QStringLiteral("1_2_5_3_5") << QPointF(3, 5)
                          << QPointF(2.6869, 4.8869) << QPointF(2.6869, 5.1131);
}

void TestPfeile::kopf()
{
    QFETCH(QString, satz);
    QFETCH(QPointF, spitze);
    QFETCH(QPointF, ecke1);
    QFETCH(QPointF, ecke2);
    Editor e;
    e.doc.cboPfeile << satz;
    const Aufzeichnung a = pfeile(e);
    QCOMPARE(a.striche.size(), 3); // shaft and the two edges
    const Datensatz d(satz);
    // The first stroke is the shaft, taken from fields 1 to 4 (x1, y1, x2, y2). Field 0 is the
    // kind.
    QVERIFY(gleicheStrecke(a.striche[0].linie, QLineF(d.wert(1), d.wert(2), d.wert(3), d.wert(4))));
    QVERIFY(enthaelt(a.striche, QLineF(spitze, ecke1)));
    QVERIFY(enthaelt(a.striche, QLineF(spitze, ecke2)));
    QCOMPARE(a.vielecke.size(), 1);
    QVERIFY2(dreieck(a.vielecke[0].punkte, {spitze, ecke1, ecke2}), qPrintable(ecken(a.vielecke[0].punkte)));
    // At scheme 0 the head is filled black.
    QCOMPARE(a.vielecke[0].fuellung, QColor(0, 0, 0));
}

void TestPfeile::doppelpfeil()
{
    Editor e;
    e.doc.cboPfeile << QStringLiteral("2_2_5_5_5");
    const Aufzeichnung a = pfeile(e);
    QCOMPARE(a.striche.size(), 5); // one shaft, two edges per head
    QCOMPARE(a.vielecke.size(), 2);
    // Kind 2 puts a head at both ends: first at the end point (5, 5), then a mirrored one at the
    // start (2, 5).
    QVERIFY(dreieck(a.vielecke[0].punkte, {QPointF(5, 5), QPointF(4.6709, 4.8869), QPointF(4.6709, 5.1131)}));
    QVERIFY2(dreieck(a.vielecke[1].punkte, {QPointF(2, 5), QPointF(2.3291, 5.1131), QPointF(2.3291, 4.8869)}),
             qPrintable(ecken(a.vielecke[1].punkte)));
}

void TestPfeile::auswahl()
{
    Editor e;
    // lstMovedPfeile holds the index of the selected arrow, here the second one. Its end points
    // (2, 8) and (6, 8) get the red 0.16 cm squares.
    e.doc.cboPfeile << QStringLiteral("1_2_5_5_5") << QStringLiteral("1_2_8_6_8");
    e.lstMovedPfeile << QStringLiteral("1");
    // The flag is cleared first so the check proves that drawing sets it and records the index.
    e.PfeilGewaehltFlag = false;
    Aufzeichnung a = pfeile(e);
    QCOMPARE(a.rechtecke.size(), 2);
    for (const Rechteck &r : a.rechtecke) {
        QCOMPARE(r.stift, QColor(255, 0, 0));
        QVERIFY(!r.gefuellt);
        QVERIFY(qAbs(r.rahmen.width() - 0.16) < 1e-6 && qAbs(r.rahmen.height() - 0.16) < 1e-6);
    }
    QVERIFY(qAbs(a.rechtecke[0].rahmen.center().x() - 2) < 1e-6);
    QVERIFY(qAbs(a.rechtecke[0].rahmen.center().y() - 8) < 1e-6);
    QVERIFY(qAbs(a.rechtecke[1].rahmen.center().x() - 6) < 1e-6);
    QVERIFY(e.PfeilGewaehltFlag);
    QCOMPARE(e.AktPfeilIndex, 1);

    // With no selection the squares disappear and the flag is cleared again.
    e.lstMovedPfeile.clear();
    a = pfeile(e);
    QVERIFY(a.rechtecke.isEmpty());
    QVERIFY(!e.PfeilGewaehltFlag);
}

void TestPfeile::druckOhneQuadrate()
{
    Editor e;
    // When printing, the squares are left out and every stroke takes the line width 3.
    e.DruckAktiv = true;
    e.Strichstaerke = 3;
    e.doc.cboPfeile << QStringLiteral("1_2_5_5_5");
    e.lstMovedPfeile << QStringLiteral("0");
    Zeichenzustand zustand;
    zustand.ForeColor = RGB(0, 0, 0);
    zustand.FillStyle = 0;
    BlattgroesseSetzen(e);
    const Aufzeichnung a = aufzeichnen(e, [&](Zeichenflaeche &z) { PfeileZeichnen(e, z, 1.0); }, &zustand);
    QVERIFY(a.rechtecke.isEmpty());
    for (const Strich &s : a.striche)
        QCOMPARE(s.breite, 3.0);
    // The page after the arrows does not depend on the selection: the state is untouched.
    QCOMPARE(zustand.ForeColor, RGB(0, 0, 0));
    QCOMPARE(zustand.FillStyle, 0);
    // The canvas still learns which selected arrow there is.
    QVERIFY(e.PfeilGewaehltFlag);
    QCOMPARE(e.AktPfeilIndex, 0);
}

void TestPfeile::farben_data()
{
    QTest::addColumn<int>("schema");
    QTest::addColumn<QColor>("farbe");
    QTest::newRow("schwarzweiss") << 0 << QColor(0, 0, 0);
    // The grey and colour schemes both draw arrows in (64, 64, 64), the same as Linienfarben[1].
    QTest::newRow("grau") << 1 << QColor(64, 64, 64);
    QTest::newRow("farbe") << 2 << QColor(64, 64, 64);
}

void TestPfeile::farben()
{
    QFETCH(int, schema);
    QFETCH(QColor, farbe);
    Editor e;
    e.Farbschema = schema;
    // The colour table has to follow the scheme before drawing, since the arrows take their colour
    // from it.
    FarbschemaFarbenSetzen(e);
    e.doc.cboPfeile << QStringLiteral("1_2_5_5_5");
    const Aufzeichnung a = pfeile(e);
    for (const Strich &s : a.striche)
        QCOMPARE(s.farbe, farbe);
    QCOMPARE(a.vielecke[0].fuellung, farbe);
    QCOMPARE(zuQColor(e.Linienfarben[1]), farbe);
}

void TestPfeile::ausserhalbDerTabelleUndFehlerhaft()
{
    Editor e;
    // Only the 0.3 cm and 28.5 cm arrows get heads. An arrow with zero length, one with too few
    // fields and an empty record draw none.
    e.doc.cboPfeile << QStringLiteral("1_2_5_2.3_5")      // 0.3 cm
                    << QStringLiteral("1_0.5_1_0.5_29.5") // 28.5 cm
                    << QStringLiteral("1_4_4_4_4")        // no length
                    << QStringLiteral("1_4_4_5")          // too few fields
                    << QString();
    const Aufzeichnung a = pfeile(e);
    QCOMPARE(a.vielecke.size(), 2);
    for (const Vieleck &v : a.vielecke) {
        for (const QPointF &p : v.punkte)
            QVERIFY(std::isfinite(p.x()) && std::isfinite(p.y()));
        // The head lies inside the arrow: its base is behind the tip, not beyond it.
        QVERIFY(v.punkte.boundingRect().width() < 0.5 && v.punkte.boundingRect().height() < 0.5);
    }
    // The long arrow's head is of the usual size (about 0.2 cm deep).
    const QRectF lang = a.vielecke[1].punkte.boundingRect();
    // For a 28.5 cm arrow pointing down, the head's height is its depth plus the slant of its
    // corners.
    QVERIFY2(lang.height() > 0.25 && lang.height() < 0.4, qPrintable(QString::number(lang.height())));
}

// A kind or a length beyond any whole number (a damaged file) counts as unknown: one
// head, of the size a long arrow's head has, at the tip.
void TestPfeile::ausserhalbJederGanzenZahl()
{
    Editor e;
    e.doc.cboPfeile << QStringLiteral("20000000000000000000_2_5_5_5")
                    << QStringLiteral("1_0_1_30000000000000000000_1");
    const Aufzeichnung a = pfeile(e);
    QCOMPARE(a.vielecke.size(), 2);
    // The unreadable kind draws a single head at the tip, just like kind 1 in the "waagerecht"
    // row.
    QVERIFY(dreieck(a.vielecke[0].punkte, {QPointF(5, 5), QPointF(4.6709, 4.8869), QPointF(4.6709, 5.1131)}));
    const QRectF kopf = a.vielecke[1].punkte.boundingRect();
    // The huge length still yields a head of normal size, not a stretched one.
    QVERIFY2(kopf.width() < 0.5 && kopf.height() < 0.5, qPrintable(ecken(a.vielecke[1].punkte)));
}

QTEST_MAIN(TestPfeile)
#include "test_pfeile.moc"
