// The fonts a drawing state keeps between redraws: widths as the font measures them, and
// two targets on one state stay right when one of them makes the state drop its fonts.
#include "render/zeichenflaeche.h"

#include <QFontMetricsF>
#include <QtTest>

using namespace orv;

namespace {

// Whole pixels for the page positions of the texts below.
constexpr double PxProCm = 40.0;

QImage leeresBild()
{
    QImage b(400, 200, QImage::Format_RGB32);
    b.setDotsPerMeterX(3780);
    b.setDotsPerMeterY(3780);
    b.fill(Qt::white);
    return b;
}

double gemessen(const Zeichenzustand &z, const QString &text, const QPaintDevice *geraet)
{
    QFont f(z.FontName);
    f.setPointSizeF(z.FontSize);
    f.setBold(z.FontBold);
    f.setItalic(z.FontItalic);
    f.setUnderline(z.FontUnderline);
    f.setStyleStrategy(QFont::PreferAntialias);
    return QFontMetricsF(f, geraet).horizontalAdvance(text) / PxProCm;
}

} // namespace

class TestSchriftspeicher : public QObject {
    Q_OBJECT
private slots:
    void breitenWieGemessen()
    {
        QImage bild = leeresBild();
        QPainter p(&bild);
        Zeichenzustand z;
        Zeichenflaeche ziel(p, z, PxProCm, 1.0, 10, 5);
        const QStringList texte = {QStringLiteral("Anna"), QStringLiteral("Berg"),
                                   QStringLiteral("* 1960"), QStringLiteral("WWW"), QString()};
        for (int runde = 0; runde < 2; ++runde)
            for (double groesse : {7.0, 8.0, 12.5})
                for (bool fett : {false, true})
                    for (const QString &t : texte) {
                        z.FontSize = groesse;
                        z.FontBold = fett;
                        QCOMPARE(ziel.TextWidth(t), gemessen(z, t, &bild));
                    }
    }

    // B makes the shared state drop every font while A still draws: A measures and
    // prints in its own font afterwards.
    void zweiZieleEinZustand()
    {
        Zeichenzustand z;
        QImage bildA = leeresBild();
        QImage bildB = leeresBild();
        QPainter pa(&bildA);
        QPainter pb(&bildB);
        Zeichenflaeche a(pa, z, PxProCm, 1.0, 10, 5);
        Zeichenflaeche b(pb, z, PxProCm, 1.0, 10, 5);
        z.FontSize = 20;
        z.CurrentX = 0.5;
        z.CurrentY = 0.5;
        a.Print(QStringLiteral("Wm"));
        for (int i = 0; i < 200; ++i) {
            z.FontSize = 5 + i * 0.25;
            b.TextWidth(QStringLiteral("x"));
        }
        z.FontSize = 20;
        QCOMPARE(a.TextWidth(QStringLiteral("Wm")), gemessen(z, QStringLiteral("Wm"), &bildA));
        z.CurrentX = 0.5;
        z.CurrentY = 2.5;
        a.Print(QStringLiteral("Wm"));
        pa.end();
        // both prints in the same font: the lower text is the upper one moved down 2 cm
        const int versatz = qRound(2.0 * PxProCm);
        int dunkel = 0;
        for (int y = 0; y + versatz < bildA.height() && y < 70; ++y)
            for (int x = 0; x < bildA.width(); ++x) {
                const QRgb oben = bildA.pixel(x, y);
                QCOMPARE(qGray(bildA.pixel(x, y + versatz)), qGray(oben));
                if (qGray(oben) < 128)
                    ++dunkel;
            }
        QVERIFY(dunkel > 100);
    }
};

QTEST_MAIN(TestSchriftspeicher)
#include "test_schriftspeicher.moc"
