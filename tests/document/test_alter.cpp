/*
 * Tests the age calculation: each case fixes the day taken as today through a test hook, passes a
 * date text to AlterAusDatum and checks the age text, the year text and the invalid flag. The
 * first test covers date formats and birthdays around the fixed day. The second reuses one object
 * across several bad inputs to show which earlier texts a rejected date leaves in place.
 */
#include "document/alter.h"

#include <QTest>

using namespace orv;

class TestAlter : public QObject {
    Q_OBJECT
private slots:
    // Clears the fixed day after every test function, so no later test inherits it.
    void cleanup() { Altersberechnung::setHeuteFuerTests({}); }

    void alter_data()
    {
        QTest::addColumn<QDate>("heute");
        QTest::addColumn<QString>("datum");
        QTest::addColumn<QString>("alter");
        QTest::addColumn<QString>("jahr");
        QTest::addColumn<bool>("ungueltig");
        const QDate mai(2024, 5, 15);
        QTest::newRow("birthday today") << mai << "15.05.1960" << "64" << "1960" << false;
        // 2024 minus 1960 is 64, but the birthday on 16 May has not come yet on 15 May, so the age
        // is 63.
        QTest::newRow("tomorrow") << mai << "16.05.1960" << "63" << "1960" << false;
        QTest::newRow("next month") << mai << "14.06.1960" << "63" << "1960" << false;
        QTest::newRow("bare year") << mai << "1960" << "64" << "1960" << false;
        QTest::newRow("dashes") << mai << "1-2-1990" << "34" << "1990" << false;
        QTest::newRow("slashes") << mai << "01/06/1990" << "33" << "1990" << false;
        // On 28 February 2023 a 29 February birthday counts as not yet reached, giving 62; from 1
        // March it is reached, giving 63.
        QTest::newRow("29 Feb on 28 Feb") << QDate(2023, 2, 28) << "29.02.1960" << "62" << "1960" << false;
        QTest::newRow("29 Feb on 1 Mar") << QDate(2023, 3, 1) << "29.02.1960" << "63" << "1960" << false;
        // A future date gives a negative age: 2024 minus 2025 is -1, and one less because 1 March
        // is before 15 June, so -2.
        QTest::newRow("future") << QDate(2024, 3, 1) << "15.06.2025" << "-2" << "2025" << false;
        // Year 2101 is flagged invalid, yet the age and year texts are still filled in (2024 minus
        // 2101 is -77).
        QTest::newRow("2101") << mai << "2101" << "-77" << "2101" << true;
    }
    void alter()
    {
        QFETCH(QDate, heute);
        QFETCH(QString, datum);
        QFETCH(QString, alter);
        QFETCH(QString, jahr);
        QFETCH(bool, ungueltig);
        Altersberechnung::setHeuteFuerTests(heute);
        Altersberechnung a;
        a.AlterAusDatum(datum);
        QCOMPARE(a.AlterText, alter);
        QCOMPARE(a.JahrText, jahr);
        QCOMPARE(a.DatumUngueltig, ungueltig);
    }

    // One object takes every call, so each check shows what an invalid text keeps from the call
    // before it.
    void ungueltigeTexteLassenWerte()
    {
        Altersberechnung::setHeuteFuerTests(QDate(2024, 5, 15));
        Altersberechnung a;
        a.AlterAusDatum("1960");
        a.AlterAusDatum("196"); // too short: invalid, texts kept
        QVERIFY(a.DatumUngueltig);
        QCOMPARE(a.AlterText, QString("64"));
        QCOMPARE(a.JahrText, QString("1960"));

        a.AlterAusDatum("abcd"); // becomes 01-01-abcd, not a date
        QVERIFY(a.DatumUngueltig);
        QCOMPARE(a.JahrText, QString());
        QCOMPARE(a.AlterText, QString("64"));

        a.AlterAusDatum("   "); // blank: nothing changes, not even the flag
        QVERIFY(a.DatumUngueltig);

        a.AlterAusDatum("3000"); // flagged, not turned into 1 January
        QVERIFY(a.DatumUngueltig);
        QCOMPARE(a.DatumText, QString("3000"));

        a.AlterAusDatum(" 1960"); // five characters: not a bare year
        QCOMPARE(a.DatumText, QString(" 1960"));
        QVERIFY(a.DatumUngueltig);

        a.AlterAusDatum("31.02.1960"); // no such day
        QVERIFY(a.DatumUngueltig);
    }
};

QTEST_GUILESS_MAIN(TestAlter)
#include "test_alter.moc"
