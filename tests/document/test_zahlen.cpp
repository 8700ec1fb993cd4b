#include "document/zahlen.h"

#include <QTest>
#include <clocale>

using namespace orv;

class TestZahlen : public QObject {
    Q_OBJECT
private slots:
    void val_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("wert");
        QTest::newRow("str form") << " .5" << 0.5;
        QTest::newRow("trimmed str") << ".5" << 0.5;
        QTest::newRow("short") << "0.5" << 0.5;
        QTest::newRow("comma stops") << "1,5" << 1.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("dollar") << "$45" << 0.0;
        QTest::newRow("negative str") << "-.5" << -0.5;
        QTest::newRow("plus") << "+3" << 3.0;
        QTest::newRow("blanks") << "   12.35abc" << 12.35;
        QTest::newRow("two points") << "1.2.3" << 1.2;
        QTest::newRow("lone point") << "." << 0.0;
        QTest::newRow("date") << "12.03.1960" << 12.03;
        QTest::newRow("three digits") << "010_1_2" << 10.0;
    }
    void val()
    {
        QFETCH(QString, text);
        QFETCH(double, wert);
        QCOMPARE(Val(text), wert);
    }

    void formen_data()
    {
        QTest::addColumn<float>("wert");
        QTest::addColumn<QString>("kurz");
        QTest::addColumn<QString>("str");
        QTest::newRow("half") << 0.5f << "0.5" << " .5";
        QTest::newRow("neg") << -0.3f << "-0.3" << "-.3";
        QTest::newRow("whole") << 3.0f << "3" << " 3";
        QTest::newRow("zero") << 0.0f << "0" << " 0";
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

    void doppelteGenauigkeit()
    {
        QCOMPARE(KurzTextD(2.0 / 3.0), QString("0.666666666666667"));
        QCOMPARE(StrTextD(0.25), QString(" .25"));
        QCOMPARE(StrTextD(-2.5), QString("-2.5"));
    }

    void keinLocaleEinfluss()
    {
        const char *alt = std::setlocale(LC_NUMERIC, nullptr);
        const QByteArray altKopie = alt ? QByteArray(alt) : QByteArray("C");
        if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
            std::setlocale(LC_NUMERIC, "de_DE");
        QCOMPARE(KurzText(0.5f), QString("0.5"));
        QCOMPARE(Val(u"2.5"), 2.5);
        std::setlocale(LC_NUMERIC, altKopie.constData());
    }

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

    void dreistellig()
    {
        QCOMPARE(Dreistellig(5), QString("005"));
        QCOMPARE(Dreistellig(10), QString("010"));
        QCOMPARE(Dreistellig(999), QString("999"));
        QCOMPARE(Dreistellig(1000), QString("1000"));
    }

    void raster_data()
    {
        QTest::addColumn<float>("wert");
        QTest::addColumn<float>("raster");
        QTest::addColumn<float>("fang");
        // 1.05 / 0.3 is just below 3.5 in single precision: down to 0.9
        QTest::newRow("single precision") << 1.05f << 0.3f << 0.9f;
        QTest::newRow("exact") << 0.6f << 0.3f << 0.6f;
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

QTEST_GUILESS_MAIN(TestZahlen)
#include "test_zahlen.moc"
