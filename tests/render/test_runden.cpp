// The render steps' rounding to two decimals gives exactly what Runden(v, 2) gives.
#include "document/zahlen.h"
#include "render/runden.h"

#include <QRandomGenerator>
#include <QtTest>
#include <cstring>
#include <limits>

using namespace orv;

class TestRunden : public QObject {
    Q_OBJECT
private slots:
    void wieRunden()
    {
        // Ties at the second decimal, signed zeros, infinities, NaN, the smallest denormal and
        // values too large to have decimals, next to the random ones below.
        QVector<double> werte = {0.0, -0.0, 0.005, 0.015, 0.025, -0.025, 1.125, 2.675, 10.345,
                                 -3.455, 0.125, 0.375, 1e-9, 123456.785, 1e15, 1e300, -1e300,
                                 std::numeric_limits<double>::infinity(),
                                 -std::numeric_limits<double>::infinity(),
                                 std::numeric_limits<double>::quiet_NaN(),
                                 std::numeric_limits<double>::denorm_min()};
        // A fixed seed, so every run checks the same 400000 extra values.
        QRandomGenerator zufall(12);
        for (int i = 0; i < 200000; ++i) {
            // The range cycles through ±30, ±100000 and ±1 with the loop index.
            const double grenze = i % 3 == 0 ? 30.0 : (i % 3 == 1 ? 1e5 : 1.0);
            werte.append((zufall.generateDouble() * 2 - 1) * grenze);
            // halves of the last decimal kept, as page positions with three decimals have
            werte.append(double(zufall.bounded(-300000, 300000)) / 1000.0 + 0.005);
        }
        for (double v : werte) {
            const double soll = Runden(v, 2);
            const double ist = RundenHundertstel(v);
            // Compares the bytes, so -0.0 against 0.0 counts as a difference and a NaN matches
            // only a NaN with the same bits, where == would treat both cases otherwise.
            if (std::memcmp(&soll, &ist, sizeof soll) != 0)
                QFAIL(qPrintable(QStringLiteral("%1: %2 instead of %3")
                                     .arg(v, 0, 'g', 17)
                                     .arg(ist, 0, 'g', 17)
                                     .arg(soll, 0, 'g', 17)));
        }
    }
};

QTEST_MAIN(TestRunden)
#include "test_runden.moc"
