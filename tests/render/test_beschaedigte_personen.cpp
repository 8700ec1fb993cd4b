// Person records with a size that is no usable size or a symbol type without a symbol:
// they still leave their names on the page.
#include "symbol_aufzeichnung.h"

#include "document/alter.h"

#include "testhilfe.h"

#include <QFontMetricsF>
#include <QtTest>

using namespace orv;
using namespace orvtest;

namespace {

QString person(const QString &nr, const QString &code, const QString &groesse,
               const QString &vorname = QStringLiteral("Ann"),
               const QString &nachname = QStringLiteral("Berg"), const QString &zwilling = {})
{
    return QStringList{nr, code, QStringLiteral("5"), QStringLiteral("5"), groesse,
                       QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                       QStringLiteral("0"), vorname, nachname, QStringLiteral("1960"), {}, zwilling}
        .join(u'_');
}

// Top edge in page centimetres of the drawn text, or -1 when it is not drawn.
double textOben(const std::vector<Zug> &zuege, const QString &text, double skala)
{
    for (const Zug &z : zuege) {
        if (z.art != Zug::Text || z.text != text)
            continue;
        const QFontMetricsF fm(z.schrift, &messGeraet());
        return (z.grundlinie.y() - fm.ascent()) / (37.8 * skala);
    }
    return -1;
}

// Strokes and fills of a symbol: everything drawn with a pen except texts (the white
// cells behind the names are filled without a pen).
int symbolZuege(const std::vector<Zug> &zuege)
{
    int n = 0;
    for (const Zug &z : zuege)
        if (z.art != Zug::Text && z.pen.style() != Qt::NoPen)
            ++n;
    return n;
}

} // namespace

class TestBeschaedigtePersonen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Altersberechnung::setHeuteFuerTests(QDate(2024, 5, 15)); }

    // obenVorname: top of the first name in cm (-1: no texts); symbol: strokes drawn.
    void namenUndSymbol_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("groesse");
        QTest::addColumn<double>("obenVorname");
        QTest::addColumn<bool>("symbol");
        // Size 0: the box's bottom edge is the centre, 5 cm.
        QTest::newRow("size text") << "2" << "abc" << 5.03 << false;
        QTest::newRow("size empty") << "1" << "" << 5.03 << true;
        QTest::newRow("size 0") << "1" << "0" << 5.03 << true;
        QTest::newRow("size negative") << "9" << "-1.2" << 5.03 << true;
        QTest::newRow("size huge") << "12" << "5000" << 5.03 << true;
        // Usable sizes with a type that has no symbol: names for types up to 2 and from 9.
        QTest::newRow("code 0") << "0" << "1.2" << 5.63 << false;
        QTest::newRow("code text") << "abc" << "1.2" << 5.63 << false;
        QTest::newRow("code 1.5") << "1.5" << "1.2" << 5.63 << false;
        QTest::newRow("code -3") << "-3" << "1.2" << 5.63 << false;
        QTest::newRow("code 9.5") << "9.5" << "1.2" << 5.63 << false;
        QTest::newRow("code 13") << "13" << "1.2" << 5.63 << false;
        QTest::newRow("code 1e11") << "100000000000" << "1.2" << 5.63 << false;
        QTest::newRow("code -1e11") << "-100000000000" << "1.2" << 5.63 << false;
        QTest::newRow("code 1e39") << "1" + QString(39, u'0') << "1.2" << 5.63 << false;
        QTest::newRow("code 1e300") << "1" + QString(300, u'0') << "1.2" << 5.63 << false;
        QTest::newRow("code 2.5") << "2.5" << "1.2" << -1.0 << false;
        QTest::newRow("code 8.5") << "8.5" << "1.2" << -1.0 << false;
        QTest::newRow("code 8") << "8" << "1.2" << -1.0 << false;
        QTest::newRow("code 8 size text") << "8" << "abc" << -1.0 << false;
        QTest::newRow("code 3 size text") << "3" << "abc" << -1.0 << true;
    }
    void namenUndSymbol()
    {
        QFETCH(QString, code);
        QFETCH(QString, groesse);
        QFETCH(double, obenVorname);
        QFETCH(bool, symbol);
        Editor e;
        e.lstMovedPers = {QStringLiteral("1")};
        e.doc.cboPersonen = {person(QStringLiteral("001"), code, groesse)};
        const double skala = 1.5;
        const auto zuege = aufzeichnen(e, skala);
        const double vn = textOben(zuege, QStringLiteral("Ann"), skala);
        const double nn = textOben(zuege, QStringLiteral("Berg"), skala);
        if (obenVorname < 0) {
            QCOMPARE(vn, -1.0);
            QCOMPARE(nn, -1.0);
        } else {
            QVERIFY2(qAbs(vn - obenVorname) < 0.005, qPrintable(QString::number(vn)));
            QVERIFY2(qAbs(nn - (obenVorname + 0.32)) < 0.005, qPrintable(QString::number(nn)));
        }
        QCOMPARE(symbolZuege(zuege) > 0, symbol);
        // Every size is a finite number; a type without a symbol has no selection frame.
        for (const Zug &z : zuege) {
            QVERIFY(std::isfinite(z.rechteck.width()) && std::isfinite(z.linie.length()));
            if (!symbol)
                QVERIFY(z.pen.color() != QColor(255, 0, 0) || z.pen.style() == Qt::NoPen);
        }
    }

    // The names of a person of size 0 show on the page image.
    void namenAufDerSeite()
    {
        Editor e;
        e.doc.cboPersonen = {person(QStringLiteral("001"), QStringLiteral("2"), QStringLiteral("x"),
                                    QStringLiteral("WWWW"), QStringLiteral("MMMM"))};
        const double skala = 2.0;
        const QImage bild = seitenBild(e, skala);
        int dunkel = 0;
        for (int y = int(5.0 * 37.8 * skala); y < int(5.7 * 37.8 * skala); ++y)
            for (int x = int(4.0 * 37.8 * skala); x < int(6.0 * 37.8 * skala); ++x)
                if (qGray(bild.pixel(x, y)) < 100)
                    ++dunkel;
        QVERIFY2(dunkel > 50, qPrintable(QString::number(dunkel)));
    }

    // A twin bar belongs to every person drawn, with or without a symbol, but not to
    // type 8, of which nothing is drawn.
    void zwillingsbalken_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("balken");
        QTest::newRow("code 13") << "13" << true;
        QTest::newRow("code 0") << "0" << true;
        QTest::newRow("code 8") << "8" << false;
    }
    void zwillingsbalken()
    {
        QFETCH(QString, code);
        QFETCH(bool, balken);
        Editor e;
        e.doc.cboPersonen = {person(QStringLiteral("001"), code, QStringLiteral("1.2"), {}, {},
                                    QStringLiteral("1E002")),
                             QStringList{QStringLiteral("002"), QStringLiteral("2"),
                                         QStringLiteral("9"), QStringLiteral("5"),
                                         QStringLiteral("1.2"), QStringLiteral("0"),
                                         QStringLiteral("0"), QStringLiteral("0"),
                                         QStringLiteral("0"), {}, {}, {}, {}, {}}
                                 .join(u'_')};
        const auto zuege = aufzeichnen(e, 1.0);
        bool gefunden = false;
        for (const Zug &z : zuege)
            if (z.art == Zug::Linie && qAbs(z.linie.length() - 4 * 37.8) < 0.5)
                gefunden = true;
        QCOMPARE(gefunden, balken);
    }
};

QTEST_MAIN(TestBeschaedigtePersonen)
#include "test_beschaedigte_personen.moc"
