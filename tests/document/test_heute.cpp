// Today's date held for one redraw.
#include "document/alter.h"

#include <QTest>

using namespace orv;

class TestHeute : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { Altersberechnung::setHeuteFuerTests({}); }

    // A day set for tests comes before the held day, also when set while it is held.
    void testtagVorFestgehaltenemTag()
    {
        const HeuteFesthalten halter;
        const QDate gehalten = Altersberechnung::heute();
        QVERIFY(gehalten.isValid());
        Altersberechnung::setHeuteFuerTests(QDate(2001, 2, 3));
        QCOMPARE(Altersberechnung::heute(), QDate(2001, 2, 3));
        Altersberechnung a;
        a.AlterAusDatum(QStringLiteral("03.02.1990"));
        QCOMPARE(a.AlterText, QStringLiteral("11"));
        Altersberechnung::setHeuteFuerTests({});
        QCOMPARE(Altersberechnung::heute(), gehalten);
    }

    // Without a holder the clock is read again.
    void ohneHalterDieUhr()
    {
        {
            const HeuteFesthalten h;
            QVERIFY(Altersberechnung::heute().isValid());
        }
        const QDate vorher = QDate::currentDate();
        const QDate heute = Altersberechnung::heute();
        QVERIFY(heute == vorher || heute == vorher.addDays(1));
    }
};

QTEST_MAIN(TestHeute)
#include "test_heute.moc"
