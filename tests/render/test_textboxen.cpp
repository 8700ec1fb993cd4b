// Text boxes on the page: lines, alignment, colour, the measured size written back
// into the record, the action-mode resets and the selection frames.
#include "symbol_aufzeichnung.h"

#include "document/zahlen.h"
#include "render/symbole.h"

#include "testhilfe.h"

#include <QFontMetricsF>
#include <QtTest>

using namespace orv;
using namespace orvtest;

namespace {

struct Text {
    QString text;
    double links, rechts, oben; // cm
    QFont schrift;
    QColor farbe;
};

std::vector<Text> texte(const std::vector<Zug> &zuege, double skala)
{
    const double px = 37.8 * skala;
    std::vector<Text> t;
    for (const Zug &z : zuege) {
        if (z.art != Zug::Text || z.text.isEmpty())
            continue;
        const QFontMetricsF fm(z.schrift, &messGeraet());
        t.push_back({z.text, z.grundlinie.x() / px,
                     (z.grundlinie.x() + fm.horizontalAdvance(z.text)) / px,
                     (z.grundlinie.y() - fm.ascent()) / px, z.schrift, z.pen.color()});
    }
    return t;
}

std::vector<QRectF> roteRahmen(const std::vector<Zug> &zuege, double skala, qreal *breite = nullptr)
{
    std::vector<QRectF> r;
    for (const Zug &z : zuege)
        if (z.art == Zug::Rechteck && z.pen.color() == QColor(255, 0, 0)) {
            const double px = 37.8 * skala;
            r.push_back(QRectF(z.rechteck.topLeft() / px, z.rechteck.bottomRight() / px));
            if (breite)
                *breite = z.pen.widthF();
        }
    return r;
}

const QString NeueBox = QStringLiteral("2_3_Arial_12_0_1_0_0_0_Erste#Zweite Zeile ist l\u00e4nger");

} // namespace

class TestTextboxen : public QObject {
    Q_OBJECT
private slots:
    // The stored size is the same whichever zoom or device draws the box first.
    void groesseUnabhaengigVomZoom_data()
    {
        QTest::addColumn<QString>("box");
        QTest::newRow("two lines bold") << NeueBox;
        QTest::newRow("italic underline") << "1_1_Arial_9_0_0_1_1_2_Mitte unterstrichen#x";
        QTest::newRow("large") << "1_1_Arial_28_255_0_0_0_1_Gro\u00dfe Schrift";
        QTest::newRow("courier") << "1_1_Courier New_11_0_0_0_0_0_Courier";
    }
    void groesseUnabhaengigVomZoom()
    {
        QFETCH(QString, box);
        QStringList ergebnisse;
        for (const double skala : {0.8, 1.0, 1.37, 2.5}) {
            Editor e;
            e.doc.cboTextboxen = {box};
            aufzeichnen(e, skala);
            ergebnisse << e.doc.cboTextboxen[0];
        }
        {
            Editor e;
            e.DruckAktiv = true;
            e.doc.cboTextboxen = {box};
            aufzeichnen(e, 1.0);
            ergebnisse << e.doc.cboTextboxen[0];
        }
        {
            Editor e;
            e.doc.cboTextboxen = {box};
            seitenBild(e, 1.6);
            ergebnisse << e.doc.cboTextboxen[0];
        }
        for (const QString &r : std::as_const(ergebnisse))
            QCOMPARE(r, ergebnisse[0]);
        QVERIFY(ergebnisse[0].startsWith(box + u'_'));
        QCOMPARE(ergebnisse[0].split(u'_').size(), 12);
    }

    // Width of the widest line, height of the first line times the number of lines,
    // rounded to two decimals; the next redraw leaves the record alone.
    void gemesseneGroesse()
    {
        Editor e;
        e.doc.cboTextboxen = {NeueBox};
        aufzeichnen(e, 1.0);
        const QStringList f = e.doc.cboTextboxen[0].split(u'_');
        QCOMPARE(f.size(), 12);
        // Worked out from Arial Bold's figures (2048 units to the em, ascent 1854, descent
        // 434): "Zweite Zeile ist l\u00e4nger" is 21283 units wide, "Erste" 5123; at 12 pt
        // (0.42333 cm to the em) the wider line is 4.3993 cm and a line 0.47294 cm high.
        QCOMPARE(f[10], QStringLiteral("4.4"));
        QCOMPARE(f[11], QStringLiteral("0.95"));
        QVERIFY(!f[10].contains(u',') && !f[10].startsWith(u' '));
        // a 12-point line is about 0.5 cm high
        QVERIFY(Val(f[11]) > 0.8 && Val(f[11]) < 1.2);
        const QString gespeichert = e.doc.cboTextboxen[0];
        aufzeichnen(e, 2.0);
        QCOMPARE(e.doc.cboTextboxen[0], gespeichert);
        // the measured width holds the widest line as drawn
        QFont schrift("Arial");
        schrift.setPointSizeF(12);
        schrift.setBold(true);
        const double gezeichnet = QFontMetricsF(schrift, &messGeraet())
                                      .horizontalAdvance("Zweite Zeile ist l\u00e4nger") / 37.8;
        QVERIFY(qAbs(Val(f[10]) - gezeichnet) < 0.03);
    }

    void rueckschreiben_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("erwartet"); // %W and %H stand for the measured size
        const QString kopf = QStringLiteral("1_1_Arial_11_0_0_0_0_0_Text");
        QTest::newRow("no size") << kopf << kopf + "_%W_%H";
        QTest::newRow("blank size") << kopf + "_ _  " << kopf + "_%W_%H";
        QTest::newRow("empty size") << kopf + "__" << kopf + "_%W_%H";
        QTest::newRow("width only") << kopf + "_2.5" << kopf + "_%W_%H";
        QTest::newRow("height missing") << kopf + "_2.5_" << kopf + "_%W_%H";
        QTest::newRow("stored, never re-measured") << kopf + "_9_0.1" << kopf + "_9_0.1";
        QTest::newRow("extra fields kept") << kopf + "___y" << kopf + "_%W_%H_y";
        QTest::newRow("empty text") << "1_1_Arial_10_0_0_0_0_0_" << "1_1_Arial_10_0_0_0_0_0__0.35_0.35";
        QTest::newRow("short record left alone") << "1_1_Arial_10" << "1_1_Arial_10";
    }
    void rueckschreiben()
    {
        QFETCH(QString, box);
        QFETCH(QString, erwartet);
        Editor e;
        e.doc.cboTextboxen = {box};
        aufzeichnen(e, 1.0);
        // "Text" in Arial 11 pt (0.38806 cm to the em, 2048 units): advances 3983 units less
        // the kerning of "Te" (227) give 1.834 em, 0.7117 cm; a line is ascent 1854 and
        // descent 434 units high, 0.4335 cm.
        erwartet.replace("%W", QStringLiteral("0.71")).replace("%H", QStringLiteral("0.43"));
        QCOMPARE(e.doc.cboTextboxen[0], erwartet);
    }

    void zeilenUndAusrichtung_data()
    {
        QTest::addColumn<QString>("ausrichtung");
        QTest::addColumn<int>("art"); // 0 left edge at 2, 1 right edge at 6, 2 centred on 4
        QTest::newRow("left") << "0" << 0;
        QTest::newRow("other value left") << "7" << 0;
        QTest::newRow("right") << "1" << 1;
        QTest::newRow("centre") << "2" << 2;
    }
    void zeilenUndAusrichtung()
    {
        QFETCH(QString, ausrichtung);
        QFETCH(int, art);
        const double skala = 1.5;
        Editor e;
        e.doc.cboTextboxen = {"2_3_Arial_12_0_0_0_0_" + ausrichtung + "_kurz#eine lange Zeile#\u00b6x\u00b6_4_2"};
        const auto t = texte(aufzeichnen(e, skala), skala);
        QCOMPARE(t.size(), size_t(3));
        QCOMPARE(t[0].text, QStringLiteral("kurz"));
        QCOMPARE(t[1].text, QStringLiteral("eine lange Zeile"));
        QCOMPARE(t[2].text, QStringLiteral("_x_"));
        QVERIFY(qAbs(t[0].oben - 3) < 0.003);
        QVERIFY(t[1].oben > t[0].oben + 0.3 && t[2].oben > t[1].oben + 0.3);
        for (const Text &z : t) {
            QCOMPARE(z.schrift.pointSizeF(), 12 * skala);
            switch (art) {
            case 0: QVERIFY(qAbs(z.links - 2) < 0.003); break;
            case 1: QVERIFY(qAbs(z.rechts - 6) < 0.003); break;
            default: QVERIFY(qAbs((z.links + z.rechts) / 2 - 4) < 0.003); break;
            }
        }
    }

    // Lines as the record stores them: "#" and a stored line end break a line, a
    // carriage return before a break goes with it, empty lines and lines of blanks draw
    // nothing (an underlined line of blanks draws its line), every line counts for the
    // height and the next line's place.
    void zeilenumbrueche_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("unterstrichen");
        QTest::addColumn<QStringList>("gezeichnet");
        QTest::addColumn<QList<int>>("zeile"); // the line each drawn text stands on
        QTest::addColumn<QString>("gleichHoch"); // a text of as many lines, drawn line by line
        QTest::addColumn<QString>("gleichBreit"); // its widest line
        QTest::newRow("breaks one after another") << "a####w" << false << QStringList{"a", "w"}
                                                  << QList<int>{0, 4} << "x#x#x#x#x" << "w";
        QTest::newRow("empty lines around") << "##a##" << false << QStringList{"a"} << QList<int>{2}
                                            << "x#x#x#x#x" << "a";
        // (a carriage return left in a line breaks it when drawn, not when measured)
        QTest::newRow("carriage returns") << "a\r#\r\rww#c\r" << false
                                          << QStringList{"a", "ww", "c"} << QList<int>{0, 3, 4}
                                          << "x#x#x" << "\r\rww";
        QTest::newRow("empty line of a carriage return") << "a#\r#w" << false << QStringList{"a", "w"}
                                                         << QList<int>{0, 2} << "x#x#x" << "w";
        QTest::newRow("stored line end") << "a\nw" << false << QStringList{"a", "w"} << QList<int>{0, 1}
                                         << "x#x" << "w";
        QTest::newRow("blanks") << "a#     ##b" << false << QStringList{"a", "b"} << QList<int>{0, 3}
                                << "x#x#x#x" << "     ";
        QTest::newRow("underlined blanks") << "a#     ##b" << true << QStringList{"a", "     ", "b"}
                                           << QList<int>{0, 1, 3} << "x#x#x#x" << "     ";
        QTest::newRow("pilcrows") << "\u00b6##\u00b6\u00b6" << false << QStringList{"_", "__"}
                                  << QList<int>{0, 2} << "x#x#x" << "\u00b6\u00b6";
    }
    void zeilenumbrueche()
    {
        QFETCH(QString, text);
        QFETCH(bool, unterstrichen);
        QFETCH(QStringList, gezeichnet);
        QFETCH(QList<int>, zeile);
        QFETCH(QString, gleichHoch);
        QFETCH(QString, gleichBreit);
        const double skala = 1.25;
        const QString kopf = QStringLiteral("2_3_Arial_12_0_0_0_") + (unterstrichen ? "1" : "0") + "_0_";
        Editor e;
        e.doc.cboTextboxen = {kopf + text, kopf + gleichHoch};
        const auto t = texte(aufzeichnen(e, skala), skala);
        QFont schrift("Arial");
        schrift.setPointSizeF(12 * skala);
        schrift.setUnderline(unterstrichen);
        const double hoehe = QFontMetricsF(schrift, &messGeraet()).height() / (37.8 * skala);
        QStringList texteDerBox;
        for (size_t i = 0; i < t.size() - gleichHoch.count(u'#') - 1; ++i) {
            texteDerBox << t[i].text;
            QVERIFY2(qAbs(t[i].oben - 3 - zeile.value(int(i)) * hoehe) < 1e-6, qPrintable(t[i].text));
        }
        QCOMPARE(texteDerBox, gezeichnet);
        // as high as the box of as many lines drawn one by one, as wide as its widest line
        const QStringList f = e.doc.cboTextboxen[0].split(u'_');
        QCOMPARE(f.value(11), e.doc.cboTextboxen[1].split(u'_').value(11));
        e.doc.cboTextboxen = {kopf + gleichBreit};
        aufzeichnen(e, skala);
        QCOMPARE(f.value(10), e.doc.cboTextboxen[0].split(u'_').value(10));
    }

    // A line of many blanks is as wide as Qt lays it out, also where the 32-bit sum of its
    // advances wraps round (taken from short lines of blanks, so that the long one needs
    // no layout of its own).
    void zeileAusLeerzeichen_data()
    {
        QTest::addColumn<int>("anzahl");
        QTest::newRow("one") << 1;
        QTest::newRow("one piece") << 4096;
        QTest::newRow("a piece and one") << 4097;
        QTest::newRow("many") << 50000;
        QTest::newRow("wrapped round") << 120000;
    }
    void zeileAusLeerzeichen()
    {
        QFETCH(int, anzahl);
        const QString leer(anzahl, u' ');
        // measured as a box is: at eight times its size on a 96 dpi device, unhinted
        QFont f(QStringLiteral("Arial"));
        f.setPointSizeF(200 * 8.0);
        f.setHintingPreference(QFont::PreferNoHinting);
        f.setKerning(true);
        const QFontMetricsF fm(f, &messGeraet());
        const double erwartet = fm.horizontalAdvance(leer) / (8 * 37.8);
        QVERIFY(erwartet > 0);
        QCOMPARE(TextboxTextGroesse(QStringLiteral("Arial"), 200, false, false, false, leer).width(),
                 erwartet);
        QCOMPARE(erwartet < anzahl * fm.horizontalAdvance(QStringLiteral(" ")) / (8 * 37.8) * 0.99,
                 anzahl == 120000);
    }

    // A right-aligned box drawn for the first time stands where later redraws put it.
    void ausrichtungBeimErstenZeichnen()
    {
        Editor e;
        e.doc.cboTextboxen = {"2_3_Arial_12_0_0_0_0_1_kurz#eine lange Zeile"};
        const auto erst = texte(aufzeichnen(e, 1.0), 1.0);
        const auto dann = texte(aufzeichnen(e, 1.0), 1.0);
        QCOMPARE(erst.size(), size_t(2));
        for (size_t i = 0; i < erst.size(); ++i)
            QVERIFY(qAbs(erst[i].links - dann[i].links) < 1e-9);
        QVERIFY(qAbs(dann[1].links - 2) < 0.02);
    }

    void schrift_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("schema");
        QTest::addColumn<QColor>("farbe");
        QTest::addColumn<bool>("fett");
        QTest::addColumn<bool>("kursiv");
        QTest::addColumn<bool>("unterstrichen");
        QTest::newRow("red in colour") << "1_1_Arial_10_255_1_0_0_0_T" << 2 << QColor(255, 0, 0) << true << false << false;
        QTest::newRow("red in grey") << "1_1_Arial_10_255_1_0_0_0_T" << 1 << QColor(0, 0, 0) << true << false << false;
        QTest::newRow("red in black") << "1_1_Arial_10_255_0_1_0_0_T" << 0 << QColor(0, 0, 0) << false << true << false;
        QTest::newRow("blue") << "1_1_Arial_10_16711680_0_0_1_0_T" << 2 << QColor(0, 0, 255) << false << false << true;
        QTest::newRow("flags need 1") << "1_1_Arial_10_49152_2_true_x_0_T" << 2 << QColor(0, 192, 0) << false << false << false;
    }
    void schrift()
    {
        QFETCH(QString, box);
        QFETCH(int, schema);
        QFETCH(QColor, farbe);
        QFETCH(bool, fett);
        QFETCH(bool, kursiv);
        QFETCH(bool, unterstrichen);
        Editor e;
        e.Farbschema = schema;
        e.doc.cboTextboxen = {box};
        const auto t = texte(aufzeichnen(e, 1.0), 1.0);
        QCOMPARE(t.size(), size_t(1));
        QCOMPARE(t[0].farbe, farbe);
        QCOMPARE(t[0].schrift.bold(), fett);
        QCOMPARE(t[0].schrift.italic(), kursiv);
        QCOMPARE(t[0].schrift.underline(), unterstrichen);
        QCOMPARE(t[0].schrift.family(), QStringLiteral("Arial"));
    }

    void auswahlrahmen()
    {
        Editor e;
        e.doc.cboTextboxen = {"1_1_Arial_10_0_0_0_0_0_a_1_1", "5_5_Arial_10_0_0_0_0_0_x_0.2_0.3"};
        e.lstMovedText = {QStringLiteral("1")};
        qreal breite = 0;
        auto r = roteRahmen(aufzeichnen(e, 1.0), 1.0, &breite);
        QCOMPARE(r.size(), size_t(1));
        QVERIFY(qAbs(r[0].left() - 4.9) < 1e-6);
        QVERIFY(qAbs(r[0].top() - 5.0) < 1e-6);
        QVERIFY(qAbs(r[0].right() - 5.45) < 1e-6);
        QVERIFY(qAbs(r[0].bottom() - 5.4) < 1e-6);
        QCOMPARE(breite, 2.0);
        QCOMPARE(e.TextboxMarkierungHoehe, 0.4f);

        // listed twice: framed twice; "01" names position 1 by value
        e.lstMovedText = {QStringLiteral("1"), QStringLiteral("01")};
        QCOMPARE(roteRahmen(aufzeichnen(e, 1.0), 1.0).size(), size_t(2));

        // printing frames nothing but stores missing sizes
        e.DruckAktiv = true;
        e.doc.cboTextboxen.append("3_3_Arial_10_0_0_0_0_0_neu");
        e.lstMovedText = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")};
        QCOMPARE(roteRahmen(aufzeichnen(e, 1.0), 1.0).size(), size_t(0));
        QCOMPARE(e.doc.cboTextboxen[2].split(u'_').size(), 12);
    }

    // A box measured in this pass is framed with its measured size.
    void rahmenDerNeuenBox()
    {
        Editor e;
        e.doc.cboTextboxen = {NeueBox};
        e.lstMovedText = {QStringLiteral("0")};
        const auto r = roteRahmen(aufzeichnen(e, 1.0), 1.0);
        QCOMPARE(r.size(), size_t(1));
        const QStringList f = e.doc.cboTextboxen[0].split(u'_');
        QVERIFY(qAbs(r[0].right() - (2 + Val(f[10]) + 0.1)) < 1e-6);
        QVERIFY(qAbs(r[0].bottom() - (3 + Val(f[11]) + 0.1)) < 1e-6);
    }

    void aktionsmodus_data()
    {
        QTest::addColumn<int>("vorher");
        QTest::addColumn<QStringList>("boxen");
        QTest::addColumn<int>("nachher");
        const QString ohne = QStringLiteral("1_1_Arial_10_0_0_0_0_0_T");
        const QString mit = ohne + QStringLiteral("_1_1");
        const int setzen = int(Aktionsmodus::TextboxSetzen);
        const int bearbeiten = int(Aktionsmodus::TextboxBearbeiten);
        const int keine = int(Aktionsmodus::Keine);
        const int markiert = int(Aktionsmodus::TextboxMarkiert);
        QTest::newRow("new box") << setzen << QStringList{mit, ohne} << keine;
        QTest::newRow("text tool armed, nothing added") << setzen << QStringList{} << keine;
        QTest::newRow("edited box measured") << bearbeiten << QStringList{mit, ohne} << keine;
        QTest::newRow("edit, nothing to measure") << bearbeiten << QStringList{mit} << bearbeiten;
        QTest::newRow("blank size fields do not reset an edit")
            << bearbeiten << QStringList{ohne + "_ _ "} << bearbeiten;
        QTest::newRow("other mode") << markiert << QStringList{ohne} << markiert;
    }
    void aktionsmodus()
    {
        QFETCH(int, vorher);
        QFETCH(QStringList, boxen);
        QFETCH(int, nachher);
        Editor e;
        e.AktModus = Aktionsmodus(vorher);
        e.doc.cboTextboxen = boxen;
        aufzeichnen(e, 1.0);
        QCOMPARE(int(e.AktModus), nachher);
    }

    // A record that cannot be read is drawn as far as it goes; the boxes after it are
    // drawn and measured.
    void kaputteBoxen()
    {
        Editor e;
        e.doc.cboTextboxen = {QString(), QStringLiteral("garbage"),
                              QStringLiteral("1_1_Arial_99999_0_0_0_0_0_riesig"),
                              QStringLiteral("1_1__-5_99999999999_0_0_0_0_ohne Schrift"),
                              QStringLiteral("7_7_Arial_10_0_0_0_0_0_gut")};
        const auto t = texte(aufzeichnen(e, 1.0), 1.0);
        QCOMPARE(e.doc.cboTextboxen[0], QString());
        QCOMPARE(e.doc.cboTextboxen[1], QStringLiteral("garbage"));
        QCOMPARE(e.doc.cboTextboxen[4].split(u'_').size(), 12);
        bool gut = false;
        for (const Text &x : t)
            if (x.text == QLatin1String("gut")) {
                gut = true;
                QCOMPARE(x.schrift.pointSizeF(), 10.0);
            }
        QVERIFY(gut);
        // the bad size keeps the font size the target had
        QCOMPARE(e.doc.cboTextboxen[3].split(u'_').size(), 12);
    }
};

QTEST_MAIN(TestTextboxen)
#include "test_textboxen.moc"
