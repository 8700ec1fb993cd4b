// Person symbols on the page: shapes, fills, marks, twin bars, selection frames, the
// printer-margin frame and the fixture project in every colour scheme.
#include "symbol_aufzeichnung.h"

#include "document/alter.h"
#include "document/inidatei.h"
#include "document/projektdatei.h"
#include "document/zahlen.h"
#include "render/seite.h"
#include "render/symbole.h"

#include <QDir>
#include <climits>
#include <QtTest>

using namespace orv;
using namespace orvtest;

namespace {

constexpr Farbe G = RGB(145, 145, 145);

QString person(const QString &nr, const QString &code, double x, double y, double s,
               const QString &index = QStringLiteral("0"), const QString &tod = QStringLiteral("0"),
               bool sucht = false, bool krank = false, const QString &zwilling = {})
{
    return QStringList{nr, code, QString::number(x), QString::number(y), QString::number(s), index,
                       tod, sucht ? QStringLiteral("1") : QStringLiteral("0"),
                       krank ? QStringLiteral("1") : QStringLiteral("0"), {}, {}, {}, {}, zwilling}
        .join(u'_');
}

bool istSchwarz(QRgb c) { return qRed(c) < 40 && qGreen(c) < 40 && qBlue(c) < 40; }
// Red, also where an antialiased frame covers a pixel only in part.
bool istRot(QRgb c) { return qRed(c) > 200 && qGreen(c) < 130 && qBlue(c) < 130; }
bool istWeiss(QRgb c) { return qRed(c) > 250 && qGreen(c) > 250 && qBlue(c) > 250; }
bool nahe(QRgb c, Farbe f, int toleranz = 6)
{
    const QRgb s = qrgb(f);
    return qAbs(qRed(c) - qRed(s)) <= toleranz && qAbs(qGreen(c) - qGreen(s)) <= toleranz
           && qAbs(qBlue(c) - qBlue(s)) <= toleranz;
}
QString farbText(QRgb c)
{
    return QStringLiteral("(%1,%2,%3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}

int zaehle(const QImage &bild, bool (*test)(QRgb))
{
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (test(bild.pixel(x, y) & 0xFFFFFF))
                ++n;
    return n;
}

constexpr double S = 2.0; // scale of the pixel tests: 75.6 pixels per centimetre

} // namespace

class TestSymbole : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Altersberechnung::setHeuteFuerTests(QDate(2024, 5, 15));
    }

    // The fixture page in every colour scheme and age display. Each row checks what it
    // varies: the fills of the scheme and the place of the texts inside the first person
    // (male, 1.2 at (1.5, 2.5), born 12.03.1960: 64 years old on the test day).
    void fixtureRendert_data()
    {
        QTest::addColumn<int>("schema");
        QTest::addColumn<int>("anzeige");
        // Dark bounding box of the texts inside the square, page centimetres, worked out
        // from the offsets of the age display and Arial's figures (ascent 0.905 em, digit
        // and asterisk tops 0.716 em, digits 0.556 em, asterisk 0.389 em, blank 0.278 em):
        //   0: "64" in 11 pt at (x - w/2, y - 0.2);
        //   1: "* 1960" in 8 pt at (x - w/2.4, y - 0.15);
        //   2: "64" in 11 pt at (x - w8/2 - 0.04, y - 0.38), "* 1960" in 8 pt at
        //      (x - w/2, y + 0.08).
        QTest::addColumn<QRectF>("texte");
        const QRectF alter(QPointF(1.284, 2.373), QPointF(1.716, 2.651));
        const QRectF jahr(QPointF(1.160, 2.403), QPointF(1.976, 2.605));
        const QRectF beide(QPointF(1.092, 2.193), QPointF(1.908, 2.835));
        for (int sch = 0; sch < 3; ++sch) {
            QTest::addRow("schema%d-anzeige0", sch) << sch << 0 << alter;
            QTest::addRow("schema%d-anzeige1", sch) << sch << 1 << jahr;
            QTest::addRow("schema%d-anzeige2", sch) << sch << 2 << beide;
        }
    }
    void fixtureRendert()
    {
        QFETCH(int, schema);
        QFETCH(int, anzeige);
        QFETCH(QRectF, texte);
        bool ok = false;
        const IniDatei ini = IniDatei::laden(QStringLiteral(ORVENDA_FIXTURES "/personen.gpf"), &ok);
        QVERIFY(ok);
        Editor e;
        const LeseBericht bericht = ProjektAusIniLesen(e, ini);
        QCOMPARE(bericht.beschaedigt, false);
        QCOMPARE(e.doc.cboPersonen.size(), 106);
        QVERIFY(e.doc.cboPersonen[8].split(u'_')[1] == QLatin1String("10"));
        QVERIFY(e.doc.cboPersonen[0].startsWith(QLatin1String("001_1_1.5_2.5_1.2_0_0_0_0_Max_Muster_12.03.1960")));
        e.Farbschema = schema;
        e.AktAltersanzeige = anzeige;
        e.lstMovedPers = {QStringLiteral("1"), QStringLiteral("9"), QStringLiteral("11")};
        e.lstMovedText = {QStringLiteral("0")};
        const QImage bild = seitenBild(e, S, true);
        QVERIFY(zaehle(bild, istSchwarz) > 1000);
        QVERIFY(zaehle(bild, istRot) > 20);

        // The scheme: the fill of the man (square from 0.9, 1.9 to 2.1, 3.1) and of the
        // woman (circle r 0.6 at 3.3, 2.5) below their texts, and the miscarriage (6.9, 2.5).
        const QRgb fuellung = schema == 2 ? qRgb(192, 209, 226) : schema == 1 ? qRgb(227, 227, 227)
                                                                               : qRgb(255, 255, 255);
        for (const QPointF &punkt : {QPointF(1.0, 3.0), QPointF(1.9, 3.0), QPointF(3.3, 3.0)}) {
            const QRgb c = farbeBei(bild, S, punkt.x(), punkt.y());
            QVERIFY2(nahe(c, RGB(qRed(fuellung), qGreen(fuellung), qBlue(fuellung)), 2),
                     qPrintable(farbText(c)));
        }
        const QRgb fehlgeburt = farbeBei(bild, S, 6.9, 2.5);
        QVERIFY2(nahe(fehlgeburt, schema > 0 ? RGB(128, 128, 128) : RGB(0, 0, 0), 2),
                 qPrintable(farbText(fehlgeburt)));

        // The age display: where the dark text pixels lie inside the man's square.
        const double px = 37.8 * S;
        int l = INT_MAX, o = INT_MAX, r = -1, u = -1;
        for (int j = int(1.95 * px); j <= int(3.05 * px); ++j)
            for (int i = int(0.95 * px); i <= int(2.05 * px); ++i)
                if (istSchwarz(bild.pixel(i, j) & 0xFFFFFF)) {
                    l = qMin(l, i);
                    r = qMax(r, i);
                    o = qMin(o, j);
                    u = qMax(u, j);
                }
        QVERIFY(r >= 0);
        const QRectF ist(QPointF(l / px, o / px), QPointF((r + 1) / px, (u + 1) / px));
        // Side bearings and antialiased glyph tops put the dark pixels up to about two
        // pixels inside the worked-out box.
        const auto passt = [](double a, double b) { return qAbs(a - b) <= 0.035; };
        QVERIFY2(passt(ist.left(), texte.left()) && passt(ist.right(), texte.right())
                     && passt(ist.top(), texte.top()) && passt(ist.bottom(), texte.bottom()),
                 qPrintable(QStringLiteral("texts at %1, %2 - %3, %4")
                                .arg(ist.left()).arg(ist.top()).arg(ist.right()).arg(ist.bottom())));

        // every text box got its size
        for (const QString &box : std::as_const(e.doc.cboTextboxen)) {
            const QStringList f = box.split(u'_');
            QCOMPARE(f.size(), 12);
            QVERIFY2(Val(f[10]) >= 0.35 && Val(f[11]) >= 0.35, qPrintable(box));
        }
        // the whole repaint draws the page with the persons on it
        FarbschemaFarbenSetzen(e);
        const QImage seite = SeitenBild(e, QSize(794, 1123));
        QVERIFY(!seite.isNull());
        QVERIFY(zaehle(seite, istSchwarz) > 1000);
        // ORVENDA_PNG_DIR saves the pages to look at, ORVENDA_PNG_SKALA sets their zoom
        const QString ordner = qEnvironmentVariable("ORVENDA_PNG_DIR");
        if (!ordner.isEmpty()) {
            const double skala = qEnvironmentVariableIsSet("ORVENDA_PNG_SKALA")
                                     ? Val(qEnvironmentVariable("ORVENDA_PNG_SKALA")) : 1.0;
            const double pxSkala = BildschirmPixelProCm * (skala > 0 ? skala : 1.0);
            FarbschemaFarbenSetzen(e);
            SeitenBild(e, QSize(qRound(e.Blattbreite * pxSkala), qRound(e.Blatthoehe * pxSkala))).save(QDir(ordner).filePath(
                QStringLiteral("personen-schema%1-anzeige%2.png").arg(schema).arg(anzeige)));
        }
    }

    // The fill of every symbol type in every colour scheme.
    void fuellung_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("schema");
        QTest::addColumn<double>("dx");
        QTest::addColumn<double>("dy");
        QTest::addColumn<bool>("personenFarbe");
        QTest::addColumn<uint>("farbe"); // used when personenFarbe is false
        for (int s = 0; s < 3; ++s) {
            const QByteArray n = QByteArray::number(s);
            QTest::newRow("1-" + n) << "1" << s << 0.25 << -0.25 << true << 0u;
            QTest::newRow("2-" + n) << "2" << s << 0.25 << -0.25 << true << 0u;
            QTest::newRow("3-" + n) << "3" << s << 0.0 << 0.3 << true << 0u;
            QTest::newRow("4-" + n) << "4" << s << 0.2 << -0.2 << false
                                    << uint(s > 0 ? RGB(128, 128, 128) : RGB(0, 0, 0));
            QTest::newRow("5-" + n) << "5" << s << 0.35 << 0.0 << true << 0u;
            QTest::newRow("6-" + n) << "6" << s << 0.3 << 0.0 << true << 0u;
            QTest::newRow("7-" + n) << "7" << s << 0.1 << 0.4 << true << 0u;
            QTest::newRow("9-" + n) << "9" << s << 0.0 << 0.2 << false << uint(G);
            QTest::newRow("10-" + n) << "10" << s << 0.45 << -0.5 << true << 0u;
            QTest::newRow("11-" + n) << "11" << s << 0.1 << -0.1 << true << 0u;
            QTest::newRow("12-" + n) << "12" << s << 0.25 << -0.25 << true << 0u;
            QTest::newRow("1.1-" + n) << "1.1" << s << 0.45 << -0.5 << true << 0u;
            QTest::newRow("2.1-" + n) << "2.1" << s << 0.1 << -0.1 << true << 0u;
            QTest::newRow("1.2-" + n) << "1.2" << s << 0.25 << -0.25 << true << 0u;
        }
    }
    void fuellung()
    {
        QFETCH(QString, code);
        QFETCH(int, schema);
        QFETCH(double, dx);
        QFETCH(double, dy);
        QFETCH(bool, personenFarbe);
        QFETCH(uint, farbe);
        Editor e;
        e.Farbschema = schema;
        e.doc.cboPersonen = {person("001", code, 10, 10, 1.2)};
        const QImage bild = seitenBild(e, S);
        const Farbe soll = personenFarbe ? SymbolFuellfarbe(e) : Farbe(farbe);
        const QRgb ist = farbeBei(bild, S, 10 + dx, 10 + dy);
        QVERIFY2(nahe(ist, soll), qPrintable(farbText(ist)));
        // outside the symbol the page stays white
        QVERIFY(istWeiss(farbeBei(bild, S, 10 + 1.0, 10 - 1.0)));
    }

    void fuellfarbeNachSchema()
    {
        Editor e;
        e.Farbschema = 2;
        QCOMPARE(SymbolFuellfarbe(e), RGB(192, 209, 226));
        e.Farbschema = 1;
        QCOMPARE(SymbolFuellfarbe(e), Hell3DFarbe);
        e.Farbschema = 0;
        QCOMPARE(SymbolFuellfarbe(e), RGB(255, 255, 255));
        e.Farbschema = 7;
        QCOMPARE(SymbolFuellfarbe(e), RGB(255, 255, 255));
    }

    // Addiction greys the lower half, illness the left half, both three quarters.
    void haelften_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("sucht");
        QTest::addColumn<bool>("krank");
        for (const char *z : {"1", "2", "10", "11", "12"})
            for (int m = 0; m < 4; ++m) {
                const QString c = QString::fromLatin1(z);
                QTest::newRow(qPrintable(QStringLiteral("%1-sucht%2-krank%3")
                                             .arg(c).arg(m & 2 ? 1 : 0).arg(m & 1)))
                    << c << bool(m & 2) << bool(m & 1);
            }
    }
    void haelften()
    {
        QFETCH(QString, code);
        QFETCH(bool, sucht);
        QFETCH(bool, krank);
        Editor e;
        e.Farbschema = 2;
        e.doc.cboPersonen = {person("001", code, 10, 10, 1.2, "0", "0", sucht, krank)};
        const QImage bild = seitenBild(e, S);
        const Farbe F = SymbolFuellfarbe(e);
        auto pruefe = [&](double dx, double dy, bool grau) {
            const QRgb ist = farbeBei(bild, S, 10 + dx, 10 + dy);
            QVERIFY2(nahe(ist, grau ? G : F),
                     qPrintable(QStringLiteral("at %1,%2: %3").arg(dx).arg(dy).arg(farbText(ist))));
        };
        pruefe(0.25, 0.25, sucht);          // lower right
        pruefe(-0.25, -0.25, krank);        // upper left
        pruefe(-0.25, 0.25, sucht || krank); // lower left
        pruefe(0.25, -0.25, false);         // upper right
    }

    // The closing outline restores black edges over grey halves, except on the hexagon.
    void umrissUeberGrau_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<double>("dx");
        QTest::addColumn<double>("dy");
        QTest::addColumn<bool>("schwarz");
        QTest::newRow("male bottom") << "1" << 0.3 << 0.6 << true;
        QTest::newRow("male left") << "1" << -0.6 << -0.3 << true;
        QTest::newRow("female bottom") << "2" << 0.0 << 0.6 << true;
        QTest::newRow("female left") << "2" << -0.6 << 0.0 << true;
        QTest::newRow("trans f-m bottom") << "10" << 0.3 << 0.6 << true;
        QTest::newRow("trans m-f left") << "11" << -0.6 << 0.0 << true;
        QTest::newRow("hexagon bottom") << "12" << 0.1 << 0.6 << false;
    }
    void umrissUeberGrau()
    {
        QFETCH(QString, code);
        QFETCH(double, dx);
        QFETCH(double, dy);
        QFETCH(bool, schwarz);
        Editor e;
        e.Strichstaerke = 3;
        e.doc.cboPersonen = {person("001", code, 10, 10, 1.2, "0", "0", true, true)};
        const QImage bild = seitenBild(e, S);
        const QRgb ist = farbeBei(bild, S, 10 + dx, 10 + dy);
        if (schwarz)
            QVERIFY2(istSchwarz(ist), qPrintable(farbText(ist)));
        else
            QVERIFY2(nahe(ist, G, 10), qPrintable(farbText(ist)));
    }

    // Index outlines, the double zigzag of "21" and the death crosses.
    void marken_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<double>("s");
        QTest::addColumn<QString>("index");
        QTest::addColumn<QString>("tod");
        QTest::addColumn<double>("dx");
        QTest::addColumn<double>("dy");
        QTest::addColumn<bool>("schwarz");
        // male: inner box d = s / 20 inside the edge
        QTest::newRow("male index") << "1" << 1.2 << "1" << "0" << 0.0 << -0.6 + 0.061 << true;
        QTest::newRow("male no index") << "1" << 1.2 << "0" << "0" << 0.0 << -0.6 + 0.061 << false;
        QTest::newRow("male 21 no inner box") << "1" << 1.2 << "21" << "0" << 0.0 << -0.6 + 0.061 << false;
        QTest::newRow("male 21 zigzag") << "1" << 1.2 << "21" << "0" << -0.25 << -0.75 << true;
        QTest::newRow("male 21 upper zigzag") << "1" << 1.2 << "21" << "0" << 0.25 << -1.35 << true;
        QTest::newRow("female 21 no zigzag") << "2" << 1.2 << "21" << "0" << -0.25 << -0.75 << false;
        QTest::newRow("female 21 no index") << "2" << 1.2 << "21" << "0" << 0.0 << -0.5 << false;
        QTest::newRow("female index") << "2" << 1.2 << "1" << "0" << 0.0 << -0.5 << true;
        QTest::newRow("trans m-f index") << "11" << 1.2 << "1" << "0" << 0.0 << -0.5 << true;
        QTest::newRow("hexagon index") << "12" << 1.2 << "1" << "0" << 0.0 << -0.6 + 1.2 / 18 << true;
        QTest::newRow("male dead") << "1" << 1.2 << "0" << "$" << 0.3 << 0.3 << true;
        QTest::newRow("male alive") << "1" << 1.2 << "0" << "0" << 0.3 << 0.3 << false;
        QTest::newRow("female dead") << "2" << 1.2 << "0" << "$80" << -0.3 << 0.3 << true;
        QTest::newRow("trans f-m dead") << "10" << 1.2 << "0" << "$" << 0.45 << 0.45 << true;
        // the hexagon's cross keeps 0.1666 from the box corners at every size, so on a
        // large hexagon it reaches beyond the slanted edges
        QTest::newRow("hexagon dead large") << "12" << 2.4 << "0" << "$" << -0.9 << -0.9 << true;
        QTest::newRow("hexagon dead corner") << "12" << 2.4 << "0" << "$" << -1.1 << -1.1 << false;
        // a dead stillbirth has its cross anyway; death marks on codes 3 to 9 draw nothing
        QTest::newRow("pregnancy dead") << "3" << 1.2 << "0" << "$" << 0.3 << 0.3 << false;
    }
    void marken()
    {
        QFETCH(QString, code);
        QFETCH(double, s);
        QFETCH(QString, index);
        QFETCH(QString, tod);
        QFETCH(double, dx);
        QFETCH(double, dy);
        QFETCH(bool, schwarz);
        Editor e;
        e.Strichstaerke = 3;
        e.doc.cboPersonen = {person("001", code, 10, 10, s, index, tod)};
        const QImage bild = seitenBild(e, S);
        const QRgb ist = farbeBei(bild, S, 10 + dx, 10 + dy);
        QVERIFY2(istSchwarz(ist) == schwarz, qPrintable(farbText(ist)));
    }

    void zwillingsbalken_data()
    {
        QTest::addColumn<QString>("mark1");
        QTest::addColumn<QString>("mark2");
        QTest::addColumn<bool>("balken");
        QTest::addColumn<int>("eintraege");
        QTest::newRow("monozygotic") << "1E002" << "1E001" << true << 1;
        QTest::newRow("one side marked") << "" << "1E001" << true << 1;
        QTest::newRow("dizygotic") << "2E002" << "2E001" << false << 0;
        QTest::newRow("unknown sibling") << "1E099" << "" << false << 0;
        QTest::newRow("kind only") << "1E" << "1E" << false << 0;
    }
    void zwillingsbalken()
    {
        QFETCH(QString, mark1);
        QFETCH(QString, mark2);
        QFETCH(bool, balken);
        QFETCH(int, eintraege);
        Editor e;
        e.Strichstaerke = 3;
        e.lstZWPartner = {QStringLiteral("stale")};
        e.doc.cboPersonen = {person("001", "1", 8, 10, 1.2, "0", "0", false, false, mark1),
                             person("002", "2", 12.04, 10.04, 1.2, "0", "0", false, false, mark2)};
        const QImage bild = seitenBild(e, S);
        // centre to centre, each end rounded to one decimal; only the middle shows
        QCOMPARE(istSchwarz(farbeBei(bild, S, 10, 10)), balken);
        QCOMPARE(e.lstZWPartner.size(), eintraege);
        // the fills cover the ends of the bar; a bar that only the later person names is
        // drawn after the earlier symbol and lies over it
        QCOMPARE(istSchwarz(farbeBei(bild, S, 8.3, 10)), mark1.isEmpty());
        QVERIFY(!istSchwarz(farbeBei(bild, S, 11.7, 10)));
    }

    void auswahlrahmen_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("auswahl");
        QTest::addColumn<bool>("drucken");
        QTest::addColumn<double>("dx");
        QTest::addColumn<double>("dy");
        QTest::addColumn<bool>("rahmen");
        QTest::newRow("male by value") << "1" << QStringList{"1"} << false << -0.6 << 0.2 << true;
        QTest::newRow("male padded") << "1" << QStringList{"001"} << false << -0.6 << 0.2 << true;
        QTest::newRow("other person") << "1" << QStringList{"2"} << false << -0.6 << 0.2 << false;
        QTest::newRow("printing") << "1" << QStringList{"1"} << true << -0.6 << 0.2 << false;
        QTest::newRow("female") << "2" << QStringList{"1"} << false << 0.0 << 0.6 << true;
        QTest::newRow("miscarriage") << "4" << QStringList{"1"} << false << 0.0 << 0.6 << true;
        QTest::newRow("stillbirth male diagonal") << "5" << QStringList{"1"} << false << 0.3 << 0.3 << true;
        QTest::newRow("stillbirth female cross") << "6" << QStringList{"1"} << false << 0.3 << 0.3 << true;
        QTest::newRow("pregnancy base") << "3" << QStringList{"1"} << false << 0.0 << 0.6 << true;
        QTest::newRow("abortion diagonal") << "7" << QStringList{"1"} << false << 0.3 << 0.3 << true;
        QTest::newRow("institution roof") << "9" << QStringList{"1"} << false << -0.3 << -0.3 << true;
        QTest::newRow("hexagon bottom") << "12" << QStringList{"1"} << false << 0.0 << 0.6 << true;
        QTest::newRow("hexagon upper right edge") << "12" << QStringList{"1"} << false << 0.5198 << -0.3 << true;
    }
    void auswahlrahmen()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, auswahl);
        QFETCH(bool, drucken);
        QFETCH(double, dx);
        QFETCH(double, dy);
        QFETCH(bool, rahmen);
        Editor e;
        e.DruckAktiv = drucken;
        e.lstMovedPers = auswahl;
        e.doc.cboPersonen = {person("001", code, 10, 10, 1.2)};
        const QImage bild = seitenBild(e, S);
        const QRgb ist = farbeBei(bild, S, 10 + dx, 10 + dy);
        QVERIFY2(istRot(ist) == rahmen, qPrintable(farbText(ist)));
        if (!rahmen)
            QCOMPARE(zaehle(bild, istRot), 0);
    }

    // Symbol type 8, or a record that cannot be read, draws nothing for that person (no
    // symbol, no texts, no frame); the persons after it are drawn. (Other types without a
    // symbol and unusable sizes: test_beschaedigte_personen.)
    void unbekannteUndKaputtePersonen_data()
    {
        QTest::addColumn<QString>("datensatz");
        QTest::newRow("code 8") << "001_8_5_5_1.2_0_0_0_0_Ann_Acht_1960__";
        QTest::newRow("short") << "001_1_5";
        QTest::newRow("empty") << "";
        QTest::newRow("huge x") << "001_1_99999999999999999999999_5_1.2_0_0_0_0_Ann_X_1960__";
        QTest::newRow("number overflow") << "99999_1_5_5_1.2_0_0_0_0_Ann_X_1960__";
    }
    void unbekannteUndKaputtePersonen()
    {
        QFETCH(QString, datensatz);
        Editor e;
        e.Strichstaerke = 3;
        e.lstMovedPers = {QStringLiteral("1"), QStringLiteral("99999")};
        e.doc.cboPersonen = {datensatz, person("002", "2", 10, 10, 1.2)};
        const auto zuege = aufzeichnen(e, 1.0);
        for (const Zug &z : zuege) {
            QVERIFY(z.art != Zug::Text || z.text.isEmpty());
            QVERIFY(z.pen.color() != QColor(255, 0, 0));
            // everything drawn belongs to the female at (10, 10)
            if (z.art == Zug::Ellipse)
                QVERIFY(qAbs(z.rechteck.center().x() / 37.8 - 10) < 0.01);
        }
        const QImage bild = seitenBild(e, S);
        QVERIFY(istSchwarz(farbeBei(bild, S, 10, 10.6)));
        QVERIFY(istWeiss(farbeBei(bild, S, 5.2, 5.2)));
    }

    // A short but readable record (no names, no twin mark) is drawn.
    void kurzerDatensatz()
    {
        Editor e;
        e.Strichstaerke = 3;
        e.doc.cboPersonen = {QStringLiteral("001_1_10_10_1.2")};
        const QImage bild = seitenBild(e, S);
        QVERIFY(istSchwarz(farbeBei(bild, S, 10.3, 10.6)));
    }

    void druckrand_data()
    {
        QTest::addColumn<bool>("anzeigen");
        QTest::addColumn<bool>("drucken");
        QTest::addColumn<bool>("rahmen");
        QTest::newRow("shown") << true << false << true;
        QTest::newRow("hidden") << false << false << false;
        QTest::newRow("printing") << true << true << false;
    }
    void druckrand()
    {
        QFETCH(bool, anzeigen);
        QFETCH(bool, drucken);
        QFETCH(bool, rahmen);
        Editor e;
        e.DruckrandAnzeigen = anzeigen;
        e.DruckAktiv = drucken;
        e.LinkerDruckRand = 1.0;
        e.ObererDruckRand = 2.0;
        e.RechterDruckRand = 1.5;
        e.UntererDruckRand = 3.0;
        const auto zuege = aufzeichnen(e, 1.0);
        bool gefunden = false;
        for (const Zug &z : zuege) {
            if (z.art == Zug::Rechteck && z.pen.color() == QColor(192, 192, 192)) {
                gefunden = true;
                QCOMPARE(z.pen.style(), Qt::DotLine);
                QVERIFY(qAbs(z.rechteck.left() / 37.8 - 1.0) < 1e-6);
                QVERIFY(qAbs(z.rechteck.top() / 37.8 - 2.0) < 1e-6);
                QVERIFY(qAbs(z.rechteck.right() / 37.8 - 19.5) < 1e-6);
                QVERIFY(qAbs(z.rechteck.bottom() / 37.8 - 26.7) < 1e-6);
                QCOMPARE(z.brush.style(), Qt::NoBrush);
            }
        }
        QCOMPARE(gefunden, rahmen);
        QCOMPARE(e.Strichstaerke, drucken ? 6 : 1);
    }

    // The symbol's box is rounded to two decimals around the centre.
    void kastenGerundet()
    {
        Editor e;
        e.doc.cboPersonen = {person("001", "1", 10.004, 7.333, 0.9)};
        const auto zuege = aufzeichnen(e, 1.0);
        QVERIFY(!zuege.empty());
        const Zug &kasten = zuege.front();
        QCOMPARE(kasten.art, Zug::Rechteck);
        QVERIFY(qAbs(kasten.rechteck.left() / 37.8 - 9.55) < 1e-5);
        QVERIFY(qAbs(kasten.rechteck.top() / 37.8 - 6.88) < 1e-5);
        QVERIFY(qAbs(kasten.rechteck.width() / 37.8 - 0.9) < 1e-5);
    }

    // The legend's entry point draws the same shape with its marks and no frame.
    void symbolFuerLegende()
    {
        Editor e;
        e.Farbschema = 2;
        e.Strichstaerke = 3;
        e.lstMovedPers = {QStringLiteral("0")};
        const double px = 37.8 * S;
        QImage bild(int(SeiteB * px), int(SeiteH * px), QImage::Format_RGB32);
        bild.fill(Qt::white);
        {
            QPainter p(&bild);
            Zeichenzustand z;
            Zeichenflaeche ziel(p, z, px, 1.0, SeiteB, SeiteH);
            PersonSymbolZeichnen(e, ziel, S, 1, 10, 10, 1.2, false, true, true, false);
            PersonSymbolZeichnen(e, ziel, S, 8, 5, 5, 1.2, false, false, false, false);
        }
        QVERIFY(nahe(farbeBei(bild, S, 10.25, 10.1), G));
        QVERIFY(nahe(farbeBei(bild, S, 10.25, 9.8), SymbolFuellfarbe(e)));
        QVERIFY(istSchwarz(farbeBei(bild, S, 10.3, 10.3)));
        QCOMPARE(zaehle(bild, istRot), 0);
        QVERIFY(istWeiss(farbeBei(bild, S, 5, 5)));
    }
};

QTEST_MAIN(TestSymbole)
#include "test_symbole.moc"
