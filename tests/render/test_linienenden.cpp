// Line ends: on the screen image a slanted line of a two-pixel pen gets square caps drawn
// back to the area of the round caps it stands for, and looks like the round-capped line;
// lines along the axes, one-pixel and wider lines and everything printed keep round caps.
#include "grundzeichnung.h"

#include <QtTest>
#include <cmath>

using namespace orv;
using namespace orv::bench;

namespace {

constexpr double PxProCm = 100.0;

// Lines of the given width (pixels) on a 10 x 10 cm page, the first two along the axes.
void linien(Zeichenflaeche &ziel, int breite)
{
    ziel.z().DrawWidth = breite;
    ziel.z().DrawStyle = 0;
    ziel.Line(1, 1, 9, 1);
    ziel.Line(1, 1, 1, 9);
    for (int i = 0; i < 12; ++i) {
        const double w = 0.1 + i * 0.5;
        ziel.Line(5, 5, 5 + 3.7 * std::cos(w), 5 + 3.7 * std::sin(w), RGB(0, 0, 0));
    }
    ziel.Linien({QLineF(1.2, 8.1, 3.3, 9.2), QLineF(3.3, 9.2, 4.1, 8.3), QLineF(4.1, 8.3, 4.1, 9.3)});
}

Grundzeichnung aufnehmen(bool bildschirm, int breite, double pixelFaktor = 1.0)
{
    Grundzeichnung z;
    z.groesse = QSize(1000, 1000);
    GrundzugGeraet geraet(z);
    QPainter p(&geraet);
    Zeichenzustand zustand;
    Zeichenflaeche ziel(p, zustand, PxProCm, pixelFaktor, 10, 10);
    ziel.setBildschirm(bildschirm);
    linien(ziel, breite);
    return z;
}

QImage bild(bool bildschirm, int breite)
{
    QImage b(1000, 1000, QImage::Format_RGB32);
    b.fill(Qt::white);
    QPainter p(&b);
    Zeichenzustand zustand;
    Zeichenflaeche ziel(p, zustand, PxProCm, 1.0, 10, 10);
    ziel.setBildschirm(bildschirm);
    linien(ziel, breite);
    return b;
}

} // namespace

class TestLinienenden : public QObject {
    Q_OBJECT
private slots:
    void enden_data()
    {
        QTest::addColumn<bool>("bildschirm");
        QTest::addColumn<int>("breite");
        QTest::addColumn<double>("pixelFaktor");
        QTest::addColumn<bool>("eckig");
        QTest::newRow("screen 2 px") << true << 2 << 1.0 << true;
        QTest::newRow("screen 3 px") << true << 3 << 1.0 << false;
        QTest::newRow("screen 1 px") << true << 1 << 1.0 << false;
        QTest::newRow("printer 2 px") << false << 2 << 1.0 << false;
        QTest::newRow("printer 6 px at 1200 dpi") << false << 6 << 2.0 << false;
    }
    void enden()
    {
        QFETCH(bool, bildschirm);
        QFETCH(int, breite);
        QFETCH(double, pixelFaktor);
        QFETCH(bool, eckig);
        const Grundzeichnung z = aufnehmen(bildschirm, breite, pixelFaktor);
        int schraege = 0;
        for (const Grundzug &g : z.zuege) {
            QCOMPARE(g.art, Grundzug::Linie);
            const QPen &pen = z.stifte.at(g.stift);
            const bool schraeg = g.linie.dx() != 0 && g.linie.dy() != 0;
            if (schraeg && eckig) {
                ++schraege;
                QCOMPARE(pen.capStyle(), Qt::SquareCap);
            } else {
                QCOMPARE(pen.capStyle(), Qt::RoundCap);
            }
        }
        QCOMPARE(schraege, eckig ? 14 : 0);
        // The slanted lines from the centre, 3.7 cm long, drawn back at each end by
        // w (1 - pi/4) / 2 where they have square caps.
        const double zurueck = eckig ? breite * (1.0 - M_PI / 4.0) / 2.0 : 0.0;
        for (int i = 2; i < 14; ++i)
            QVERIFY2(qAbs(z.zuege[size_t(i)].linie.length() - (370.0 - 2 * zurueck)) < 1e-6,
                     qPrintable(QString::number(z.zuege[size_t(i)].linie.length())));
    }

    // The screen form looks like the round-capped lines: only the ends differ, and by
    // little.
    void siehtAusWieRund_data()
    {
        QTest::addColumn<int>("breite");
        QTest::newRow("2 px") << 2;
    }
    void siehtAusWieRund()
    {
        QFETCH(int, breite);
        const QImage rund = bild(false, breite);
        const QImage schirm = bild(true, breite);
        int dunkel = 0, deutlich = 0, groessteAbweichung = 0;
        for (int y = 0; y < rund.height(); ++y)
            for (int x = 0; x < rund.width(); ++x) {
                const QRgb a = rund.pixel(x, y);
                const QRgb b = schirm.pixel(x, y);
                if (qGray(a) < 128)
                    ++dunkel;
                const int d = qAbs(qGray(a) - qGray(b));
                groessteAbweichung = qMax(groessteAbweichung, d);
                if (d > 16)
                    ++deutlich;
            }
        QVERIFY(dunkel > 2000);
        QVERIFY2(groessteAbweichung <= 64, qPrintable(QString::number(groessteAbweichung)));
        QVERIFY2(deutlich * 20 < dunkel, qPrintable(QStringLiteral("%1 of %2").arg(deutlich).arg(dunkel)));
    }
};

QTEST_MAIN(TestLinienenden)
#include "test_linienenden.moc"
