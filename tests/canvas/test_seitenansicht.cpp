// The page canvas redraws its picture synchronously and takes the fitted size.
#include "canvas/seitenansicht.h"
#include "render/seite.h"

#include <QtTest>

using namespace orv;

class TestSeitenAnsicht : public QObject {
    Q_OBJECT
private slots:
    void vorschauZeichnetSofort();
};

void TestSeitenAnsicht::vorschauZeichnetSofort()
{
    Editor e;
    FarbschemaFarbenSetzen(e);
    e.doc.cboPfeile << QStringLiteral("1_2_5_5_5");
    e.lstMovedPfeile << QStringLiteral("0");
    SeitenAnsicht ansicht(e);
    QCOMPARE(ansicht.objectName(), QStringLiteral("picVorschau"));
    ansicht.setFlaeche(QSize(1000, 1000));
    ansicht.vorschau();
    // The side effects of the steps are there when the redraw returns.
    QVERIFY(e.PfeilGewaehltFlag);
    // Portrait DIN A4 in a square canvas keeps the height and loses width.
    QCOMPARE(ansicht.bild().height(), 1000);
    QCOMPARE(ansicht.bild().width(), int(std::lround(1000 * 21.0 / 29.7)));
    QCOMPARE(ansicht.size(), ansicht.bild().size());
    QVERIFY(qAbs(e.dbSkaleFak - 1000 / BildschirmPixelProCm / 29.7) < 1e-9);
    // The arrow is on the picture; clearing leaves a white page.
    const double px = e.dbSkaleFak * BildschirmPixelProCm;
    QVERIFY(QColor(ansicht.bild().pixel(int(3.5 * px), int(std::lround(5 * px)))).lightness() < 128);
    ansicht.leeren();
    QCOMPARE(QColor(ansicht.bild().pixel(int(3.5 * px), int(std::lround(5 * px)))), QColor(Qt::white));
}

QTEST_MAIN(TestSeitenAnsicht)
#include "test_seitenansicht.moc"
