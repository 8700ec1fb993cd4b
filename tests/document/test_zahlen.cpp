/*
 * Tests the number helpers that the document code uses to read and write coordinates as text. Val
 * reads a leading number from a string. KurzText and StrText write single-precision values in a
 * short form and in a blank-padded form, and the D variants do the same for doubles. The tests
 * also cover whole-number and decimal rounding, three-digit zero padding and snapping to a grid.
 * Most slots pair a _data table with a slot that fetches each row, so every row runs as its own
 * case.
 */
#include "document/zahlen.h"

#include <QTest>
#include <clocale>
#include <limits>

using namespace orv;

class TestZahlen : public QObject {
    Q_OBJECT
private slots:
    // The rows show that Val skips leading blanks, takes an optional sign, then digits with at
    // most one point. It stops at the first other character, and text without a leading number
    // gives 0, as "$45" does.
    void val_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("wert");
        QTest::newRow("str form") << " .5" << 0.5;
        QTest::newRow("trimmed str") << ".5" << 0.5;
        QTest::newRow("short") << "0.5" << 0.5;
        // A comma is not a decimal separator, so "1,5" stops after the 1.
        QTest::newRow("comma stops") << "1,5" << 1.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("dollar") << "$45" << 0.0;
        QTest::newRow("negative str") << "-.5" << -0.5;
        QTest::newRow("plus") << "+3" << 3.0;
        QTest::newRow("blanks") << "   12.35abc" << 12.35;
        QTest::newRow("two points") << "1.2.3" << 1.2;
        QTest::newRow("lone point") << "." << 0.0;
        // Parsing stops at the second point, so a date such as 12.03.1960 reads as 12.03.
        QTest::newRow("date") << "12.03.1960" << 12.03;
        // The leading zero is harmless and the underscore ends the number: "010_1_2" gives 10.
        QTest::newRow("three digits") << "010_1_2" << 10.0;
    }
    void val()
    {
        QFETCH(QString, text);
        QFETCH(double, wert);
        QCOMPARE(Val(text), wert);
    }

    // KurzText keeps the leading zero and adds no blank ("0.5"). StrText puts a blank where a
    // minus sign would stand and drops the zero before the point (" .5", "-.3").
    void formen_data()
    {
        QTest::addColumn<float>("wert");
        QTest::addColumn<QString>("kurz");
        QTest::addColumn<QString>("str");
        QTest::newRow("half") << 0.5f << "0.5" << " .5";
        QTest::newRow("neg") << -0.3f << "-0.3" << "-.3";
        QTest::newRow("whole") << 3.0f << "3" << " 3";
        QTest::newRow("zero") << 0.0f << "0" << " 0";
        // Negative zero prints without its sign in both forms.
        QTest::newRow("neg zero") << -0.0f << "0" << " 0";
        QTest::newRow("two dec") << 12.35f << "12.35" << " 12.35";
        // single-precision sums keep their short look (7 significant digits)
        QTest::newRow("sum") << (0.1f + 0.2f) << "0.3" << " .3";
        QTest::newRow("size") << (1.2f + 0.3f) << "1.5" << " 1.5";
    }
    void formen()
    {
        QFETCH(float, wert);
        QFETCH(QString, kurz);
        QFETCH(QString, str);
        QCOMPARE(KurzText(wert), kurz);
        QCOMPARE(StrText(wert), str);
    }

    // KurzTextD keeps 15 significant digits, so 2/3 gives 0.666666666666667. StrTextD follows the
    // same blank and leading-zero rules as StrText.
    void doppelteGenauigkeit()
    {
        QCOMPARE(KurzTextD(2.0 / 3.0), QString("0.666666666666667"));
        QCOMPARE(StrTextD(0.25), QString(" .25"));
        QCOMPARE(StrTextD(-2.5), QString("-2.5"));
    }

    // Values far from 1 are written out in full, so Val reads back the same value.
    void ohneExponent_data()
    {
        QTest::addColumn<double>("wert");
        QTest::addColumn<QString>("text");
        // 4.4e-12 is written as a point, eleven zeros and 44, with no exponent.
        QTest::newRow("tiny") << 4.4e-12 << " .0000000000044";
        QTest::newRow("huge") << 1e20 << " 100000000000000000000";
        QTest::newRow("negative tiny") << -1.25e-5 << "-.0000125";
        QTest::newRow("large with point") << 1.5e15 << " 1500000000000000";
        QTest::newRow("just below 1e-4") << 9.5e-5 << " .000095";
        // The 15 significant digits plus 294 zeros make the 309-digit whole part of the largest
        // double.
        QTest::newRow("largest") << 1.79769313486231e308 << " 179769313486231" + QString(294, u'0');
        // The first significant digit of 4.9e-324 stands in the 324th decimal place, so 323 zeros
        // come first.
        QTest::newRow("smallest") << 4.94065645841247e-324
                                  << " ." + QString(323, u'0') + "494065645841247";
    }
    void ohneExponent()
    {
        QFETCH(double, wert);
        QFETCH(QString, text);
        QCOMPARE(StrTextD(wert), text);
        // Both text forms must read back through Val to the value they were written from.
        QCOMPARE(Val(StrTextD(wert)), wert);
        QCOMPARE(Val(KurzTextD(wert)), wert);
        // The single-precision short form must avoid exponent notation as well.
        QVERIFY(!KurzText(float(wert)).contains(u'E'));
    }
    void einfacheGenauigkeitOhneExponent()
    {
        QCOMPARE(KurzText(1e-6f), QString("0.000001"));
        QCOMPARE(StrText(-3e9f), QString("-3000000000"));
        // The smallest normal float survives a round trip through KurzText and Val.
        QCOMPARE(float(Val(KurzText(1.17549435e-38f))), 1.17549435e-38f);
    }

    // Rounding to a whole number never leaves the range of long long: beyond it the
    // value is unknown (0, and false from GanzRundenImBereich).
    void ganzRundenBereich_data()
    {
        QTest::addColumn<double>("wert");
        QTest::addColumn<bool>("imBereich");
        QTest::addColumn<qlonglong>("ergebnis");
        // 2.5 gives 2, not 3.
        QTest::newRow("2.5") << 2.5 << true << 2LL;
        QTest::newRow("below 2^63") << 9.2e18 << true << 9200000000000000000LL;
        // -2^63 is exactly representable and equals the minimum of long long, so it is still in
        // range. +2^63 is one past the maximum.
        QTest::newRow("-2^63") << -9223372036854775808.0 << true
                               << std::numeric_limits<qlonglong>::min();
        QTest::newRow("2^63") << 9223372036854775808.0 << false << 0LL;
        QTest::newRow("1e19") << 1e19 << false << 0LL;
        QTest::newRow("-1e300") << -1e300 << false << 0LL;
        QTest::newRow("inf") << std::numeric_limits<double>::infinity() << false << 0LL;
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << false << 0LL;
    }
    void ganzRundenBereich()
    {
        QFETCH(double, wert);
        QFETCH(bool, imBereich);
        QFETCH(qlonglong, ergebnis);
        QCOMPARE(GanzRunden(wert), ergebnis);
        // n starts at 7 so that a false result can be shown to leave the output untouched.
        long long n = 7;
        QCOMPARE(GanzRundenImBereich(wert, n), imBereich);
        QCOMPARE(n, imBereich ? ergebnis : 7LL);
    }

    // Switches the C numeric locale to German, whose decimal separator is a comma. Formatting and
    // parsing must still use a point. If neither German locale exists, the checks run under the
    // current locale.
    void keinLocaleEinfluss()
    {
        const char *alt = std::setlocale(LC_NUMERIC, nullptr);
        // The name is copied because a later setlocale call may overwrite the string that
        // setlocale returned.
        const QByteArray altKopie = alt ? QByteArray(alt) : QByteArray("C");
        if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
            std::setlocale(LC_NUMERIC, "de_DE");
        QCOMPARE(KurzText(0.5f), QString("0.5"));
        QCOMPARE(Val(u"2.5"), 2.5);
        std::setlocale(LC_NUMERIC, altKopie.constData());
    }

    // Halves round to the even neighbour (2.5 to 2, 3.5 to 4, -2.5 to -2). Other values round
    // normally to the given number of decimals.
    void runden_data()
    {
        QTest::addColumn<double>("wert");
        QTest::addColumn<int>("dezimalen");
        QTest::addColumn<double>("ergebnis");
        QTest::newRow("2.5") << 2.5 << 0 << 2.0;
        QTest::newRow("3.5") << 3.5 << 0 << 4.0;
        QTest::newRow("-2.5") << -2.5 << 0 << -2.0;
        QTest::newRow("one dec") << 1.26 << 1 << 1.3;
        QTest::newRow("two dec") << 3.14159 << 2 << 3.14;
    }
    void runden()
    {
        QFETCH(double, wert);
        QFETCH(int, dezimalen);
        QFETCH(double, ergebnis);
        QCOMPARE(Runden(wert, dezimalen), ergebnis);
    }

    // Numbers are zero-padded to at least three digits, and 1000 keeps all four.
    void dreistellig()
    {
        QCOMPARE(Dreistellig(5), QString("005"));
        QCOMPARE(Dreistellig(10), QString("010"));
        QCOMPARE(Dreistellig(999), QString("999"));
        QCOMPARE(Dreistellig(1000), QString("1000"));
    }

    // RasterFangEinDezimal moves the value to the nearest multiple of the step and writes it to
    // one decimal. A zero step only rounds to one decimal.
    void raster_data()
    {
        QTest::addColumn<float>("wert");
        QTest::addColumn<float>("raster");
        QTest::addColumn<float>("fang");
        // 1.05 / 0.3 is just below 3.5 in single precision: down to 0.9
        QTest::newRow("single precision") << 1.05f << 0.3f << 0.9f;
        QTest::newRow("exact") << 0.6f << 0.3f << 0.6f;
        // 1.2 / 0.9 is about 1.33, so one step gives 0.9.
        QTest::newRow("up") << 1.2f << 0.9f << 0.9f;
        // a single-precision quotient would land on 17.5 and round up to 5.4
        QTest::newRow("double quotient") << 5.25f << 0.3f << 5.1f;
        QTest::newRow("zero step") << 1.23f << 0.0f << 1.2f;
    }
    void raster()
    {
        QFETCH(float, wert);
        QFETCH(float, raster);
        QFETCH(float, fang);
        QCOMPARE(RasterFangEinDezimal(wert, raster), fang);
    }
};

// Builds a main without a GUI that runs every private slot. The .moc include is needed because the
// Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(TestZahlen)
#include "test_zahlen.moc"
