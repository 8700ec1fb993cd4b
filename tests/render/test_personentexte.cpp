// Person texts: names under the symbol, age, year of birth and death text inside it.
#include "symbol_aufzeichnung.h"

#include "document/alter.h"

#include "testhilfe.h"

#include <QFontMetricsF>
#include <QtTest>

using namespace orv;
using namespace orvtest;

namespace {

// Fields are joined with underscores in this order: "001", code, x, y, s, "0", death text, "0",
// "0", first name, last name, birth text, then two empty fields. For example, person("1", 10, 10,
// 1.2, {}, {}, "1960") gives "001_1_10_10_1.2_0_0_0_0___1960__". The death text defaults to "0".
QString person(const QString &code, double x, double y, double s, const QString &vorname,
               const QString &nachname, const QString &geburt, const QString &tod = QStringLiteral("0"))
{
    return QStringList{QStringLiteral("001"), code, QString::number(x), QString::number(y),
                       QString::number(s), QStringLiteral("0"), tod, QStringLiteral("0"),
                       QStringLiteral("0"), vorname, nachname, geburt, {}, {}}
        .join(u'_');
}

// One drawn text, measured back into page centimetres. links and oben are the left edge and the
// top of its ascent box, and breite is its advance width.
struct Text {
    QString text;
    double links;  // cm
    double oben;   // cm
    double breite; // cm
    double punkte;
    bool fett;
    QColor farbe;
};

std::vector<Text> texte(const std::vector<Zug> &zuege, double skala)
{
    // Pixels per centimetre at the given scale. schwarzUndEndzustand records its page at the same
    // 37.8.
    const double px = 37.8 * skala;
    std::vector<Text> t;
    for (const Zug &z : zuege) {
        // Only text moves with content count. Lines, shapes and empty strings are skipped, so an
        // empty result means no text was drawn.
        if (z.art != Zug::Text || z.text.isEmpty())
            continue;
        // Measuring on messGeraet() gives the same metrics that namenBreite uses, so widths from
        // both compare directly.
        const QFontMetricsF fm(z.schrift, &messGeraet());
        // Top = (baseline y − ascent) / px. At scale 1, a baseline at 400 px with a 15 px ascent
        // gives a top of 385 / 37.8 ≈ 10.19 cm.
        t.push_back({z.text, z.grundlinie.x() / px, (z.grundlinie.y() - fm.ascent()) / px,
                     fm.horizontalAdvance(z.text) / px, z.schrift.pointSizeF(), z.schrift.bold(),
                     z.pen.color()});
    }
    return t;
}

// Returns the first text that matches exactly, or nullptr. The pointer points into t, so it is
// only valid while that vector lives unchanged.
const Text *finde(const std::vector<Text> &t, const QString &text)
{
    for (const Text &x : t)
        if (x.text == text)
            return &x;
    return nullptr;
}

// Width of a text in the names font (Arial 8 x scale, not bold) in cm.
double namenBreite(const QString &text, double skala)
{
    // Arial at 8 × scale is the names font. Dividing by 37.8 × scale turns pixels into cm, so the
    // result does not depend on the scale.
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8 * skala);
    return QFontMetricsF(f, &messGeraet()).horizontalAdvance(text) / (37.8 * skala);
}

// Tolerance in cm: 0.003 cm is about 0.11 px at scale 1.
constexpr double Eps = 0.003;

} // namespace

class TestPersonentexte : public QObject {
    Q_OBJECT
private slots:
    // Fixes the day that ages are counted from, so the expected ages in innen_data (64 on the
    // birthday itself, 63 the day before it) do not drift with the real date.
    void initTestCase() { Altersberechnung::setHeuteFuerTests(QDate(2024, 5, 15)); }

    void namen_data()
    {
        QTest::addColumn<QString>("vorname");
        QTest::addColumn<QString>("nachname");
        QTest::addColumn<double>("obenVorname");
        QTest::addColumn<double>("obenNachname");
        // With both names, the first name's top is at 10.63 and the last name's at 10.95. Without
        // a first name, the last name moves up to 10.63. A first name of only spaces counts as no
        // first name.
        QTest::newRow("both") << "Anna" << "Berg" << 10.63 << 10.95;
        QTest::newRow("no first name") << "" << "Berg" << -1.0 << 10.63;
        QTest::newRow("blank first name") << "  " << "Berg" << -1.0 << 10.63;
    }
    void namen()
    {
        QFETCH(QString, vorname);
        QFETCH(QString, nachname);
        QFETCH(double, obenVorname);
        QFETCH(double, obenNachname);
        // A scale other than 1 checks that positions stay in page cm while the font grows: 8 × 1.5
        // = 12 pt.
        const double skala = 1.5;
        Editor e;
        // Colour scheme 2 is chosen so that the black text colour is checked under a coloured
        // scheme.
        e.Farbschema = 2;
        e.doc.cboPersonen = {person("2", 10, 10, 1.2, vorname, nachname, {})};
        const auto t = texte(aufzeichnen(e, skala), skala);
        const Text *nn = finde(t, nachname);
        QVERIFY(nn);
        QVERIFY2(qAbs(nn->oben - obenNachname) < Eps, qPrintable(QString::number(nn->oben)));
        // Left edge plus half the width equals x, so the name is centred under the symbol at x =
        // 10.
        QVERIFY(qAbs(nn->links + nn->breite / 2 - 10) < Eps);
        QCOMPARE(nn->punkte, 8 * skala);
        QVERIFY(nn->fett);
        QCOMPARE(nn->farbe, QColor(Qt::black));
        if (obenVorname > 0) {
            const Text *vn = finde(t, vorname);
            QVERIFY(vn);
            QVERIFY2(qAbs(vn->oben - obenVorname) < Eps, qPrintable(QString::number(vn->oben)));
            QVERIFY(qAbs(vn->links + vn->breite / 2 - 10) < Eps);
        }
    }

    void keineTexteFuerCodes3Bis7_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("texte");
        // Codes 3 to 7 draw no text even with names and a birth year. The other codes, including
        // the decimal ones, draw some.
        for (const char *c : {"3", "4", "5", "6", "7"})
            QTest::newRow(c) << QString::fromLatin1(c) << false;
        for (const char *c : {"1", "2", "9", "10", "11", "12", "1.1", "2.1", "1.2"})
            QTest::newRow(c) << QString::fromLatin1(c) << true;
    }
    void keineTexteFuerCodes3Bis7()
    {
        QFETCH(QString, code);
        QFETCH(bool, texte);
        Editor e;
        e.doc.cboPersonen = {person(code, 10, 10, 1.2, "Anna", "Berg", "1960")};
        const auto t = orvtest::aufzeichnen(e, 1.0);
        // The global qualifier is needed because the fetched bool texte hides the helper function.
        QCOMPARE(!::texte(t, 1.0).empty(), texte);
    }

    // What is printed inside the symbol, by age display, birth date and death text.
    void innen_data()
    {
        QTest::addColumn<int>("anzeige");
        QTest::addColumn<QString>("geburt");
        QTest::addColumn<QString>("tod");
        QTest::addColumn<QStringList>("erwartet");
        // Display 0 shows the age for a living person, and "* year" plus "+ age" for a deceased
        // one. The texts are compared in drawing order.
        QTest::newRow("0 living") << 0 << "12.03.1960" << "0" << QStringList{"64"};
        QTest::newRow("0 birthday today") << 0 << "15.05.1960" << "0" << QStringList{"64"};
        // Born one day after the fixed today, the person is still 63. An empty death text counts
        // as living.
        QTest::newRow("0 birthday tomorrow") << 0 << "16.05.1960" << "" << QStringList{"63"};
        QTest::newRow("0 bare year") << 0 << "1960" << "0" << QStringList{"64"};
        // A birth year after today yields the age -1 rather than no text.
        QTest::newRow("0 future") << 0 << "2025" << "0" << QStringList{"-1"};
        QTest::newRow("0 blank") << 0 << "" << "0" << QStringList{};
        QTest::newRow("0 unreadable") << 0 << "abcd" << "0" << QStringList{};
        // "$78" marks a deceased person and prints "+ 78". A bare "$" prints no death line, only
        // the birth year.
        QTest::newRow("0 dead") << 0 << "1960" << "$78" << QStringList{"* 1960", "+ 78"};
        QTest::newRow("0 dead no age") << 0 << "1960" << "$" << QStringList{"* 1960"};
        QTest::newRow("0 dead no birth") << 0 << "" << "$78" << QStringList{"+ 78"};
        // Display 1 shows only "* year", with any birth date cut to its year.
        QTest::newRow("1 living") << 1 << "1960" << "0" << QStringList{"* 1960"};
        QTest::newRow("1 blank") << 1 << "" << "0" << QStringList{};
        QTest::newRow("1 dead") << 1 << "12.03.1960" << "$78" << QStringList{"* 1960", "+ 78"};
        // Display 2 prints the age first and then the year.
        QTest::newRow("2 living") << 2 << "1960" << "" << QStringList{"64", "* 1960"};
        QTest::newRow("2 blank") << 2 << "" << "0" << QStringList{};
        QTest::newRow("2 dead") << 2 << "1960" << "$78" << QStringList{"* 1960", "+ 78"};
        QTest::newRow("2 dead no age") << 2 << "1960" << "$" << QStringList{"* 1960"};
        // An unknown display value prints nothing inside the symbol.
        QTest::newRow("other display") << 3 << "1960" << "0" << QStringList{};
        // The death text must start with "$"; with "0$78" the person stays living and shows the
        // age.
        QTest::newRow("text kept after $") << 0 << "1960" << "0$78" << QStringList{"64"};
    }
    void innen()
    {
        QFETCH(int, anzeige);
        QFETCH(QString, geburt);
        QFETCH(QString, tod);
        QFETCH(QStringList, erwartet);
        Editor e;
        e.AktAltersanzeige = anzeige;
        e.doc.cboPersonen = {person("1", 10, 10, 1.2, {}, {}, geburt, tod)};
        QStringList ist;
        for (const Text &t : texte(aufzeichnen(e, 1.0), 1.0))
            ist << t.text;
        QCOMPARE(ist, erwartet);
    }

    // The year and age of one person never carry over to the next.
    void keineUebernahme()
    {
        Editor e;
        e.AktAltersanzeige = 1;
        // Neither a blank birth text nor a three-digit one prints anything, and neither repeats
        // the first person's "* 1960".
        e.doc.cboPersonen = {person("1", 5, 5, 1.2, {}, {}, "1960"),
                             person("2", 10, 10, 1.2, {}, {}, ""),
                             person("2", 15, 15, 1.2, {}, {}, "196")};
        QStringList ist;
        for (const Text &t : texte(aufzeichnen(e, 1.0), 1.0))
            ist << t.text;
        QCOMPARE(ist, QStringList{"* 1960"});
    }

    void positionen()
    {
        // The odd scale 1.25 shows that the positions in cm hold at any scale.
        const double skala = 1.25;
        const double x = 10, y = 10, s = 1.2;
        Editor e;
        {
            e.AktAltersanzeige = 0;
            e.doc.cboPersonen = {person("1", x, y, s, {}, {}, "1960")};
            const auto t = texte(aufzeichnen(e, skala), skala);
            QCOMPARE(t.size(), size_t(1));
            // Display 0: the age sits with its top 0.2 cm above the centre, centred, at 11 pt and
            // not bold.
            QVERIFY(qAbs(t[0].oben - (y - 0.2)) < Eps);
            QVERIFY(qAbs(t[0].links + t[0].breite / 2 - x) < Eps);
            QCOMPARE(t[0].punkte, 11 * skala);
            QVERIFY(!t[0].fett);
        }
        {
            e.AktAltersanzeige = 1;
            const auto t = texte(aufzeichnen(e, skala), skala);
            QCOMPARE(t.size(), size_t(1));
            // Display 1 puts the year 0.15 cm above the centre, in the 8 pt names size.
            QVERIFY(qAbs(t[0].oben - (y - 0.15)) < Eps);
            // left of centre by the width in the names font over 2.4
            QVERIFY(qAbs(t[0].links - (x - namenBreite("* 1960", skala) / 2.4)) < Eps);
            QCOMPARE(t[0].punkte, 8 * skala);
        }
        {
            e.AktAltersanzeige = 2;
            const auto t = texte(aufzeichnen(e, skala), skala);
            QCOMPARE(t.size(), size_t(2));
            QCOMPARE(t[0].text, QStringLiteral("64"));
            // Display 2: the age's top is 0.38 cm above the centre. Its left edge is half its
            // width in the names font plus 0.04 cm left of x, although it is drawn at 11 pt.
            QVERIFY(qAbs(t[0].oben - (y - 0.38)) < Eps);
            QVERIFY(qAbs(t[0].links - (x - namenBreite("64", skala) / 2 - 0.04)) < Eps);
            QCOMPARE(t[0].punkte, 11 * skala);
            // The year line below it starts 0.08 cm under the centre and is centred.
            QVERIFY(qAbs(t[1].oben - (y + 0.08)) < Eps);
            QVERIFY(qAbs(t[1].links + t[1].breite / 2 - x) < Eps);
            QCOMPARE(t[1].punkte, 8 * skala);
        }
        {
            // deceased: the death line starts where the birth line starts
            e.AktAltersanzeige = 0;
            e.doc.cboPersonen = {person("2", x, y, s, {}, {}, "1960", "$78")};
            const auto t = texte(aufzeichnen(e, skala), skala);
            QCOMPARE(t.size(), size_t(2));
            // The birth line's top is s/3 − 0.1 above the centre. For s = 1.2 that is 10 − 0.4 +
            // 0.1 = 9.7 cm. The death line's top lies at the centre.
            QVERIFY(qAbs(t[0].oben - (y - s / 3 + 0.1)) < Eps);
            QVERIFY(qAbs(t[0].links + t[0].breite / 2 - x) < Eps);
            QVERIFY(qAbs(t[1].oben - y) < Eps);
            // A tight tolerance is used because both lines take the same left x.
            QVERIFY(qAbs(t[1].links - t[0].links) < 1e-9);
        }
        {
            // without a birth text the death text is centred
            e.doc.cboPersonen = {person("2", x, y, s, {}, {}, "", "$78")};
            const auto t = texte(aufzeichnen(e, skala), skala);
            QCOMPARE(t.size(), size_t(1));
            QVERIFY(qAbs(t[0].links + t[0].breite / 2 - x) < Eps);
        }
    }

    // Font sizes inside the symbol by its size; a size between or beyond the table's
    // rows takes the nearest row.
    void schriftgroessen_data()
    {
        QTest::addColumn<double>("s");
        QTest::addColumn<double>("klein");
        QTest::addColumn<double>("gross");
        // The table rows are 0.9 and 1.2 and up. 1.0 lies nearer 0.9 (0.1 against 0.2) and takes
        // 7/10 pt, while 1.1 lies nearer 1.2 and takes 8/11 pt.
        QTest::newRow("0.9") << 0.9 << 7.0 << 10.0;
        QTest::newRow("1.2") << 1.2 << 8.0 << 11.0;
        QTest::newRow("1.8") << 1.8 << 8.0 << 11.0;
        QTest::newRow("2.4") << 2.4 << 8.0 << 11.0;
        QTest::newRow("0.6 below") << 0.6 << 7.0 << 10.0;
        QTest::newRow("1.0 between") << 1.0 << 7.0 << 10.0;
        QTest::newRow("1.1 between") << 1.1 << 8.0 << 11.0;
        QTest::newRow("3.0 above") << 3.0 << 8.0 << 11.0;
    }
    void schriftgroessen()
    {
        QFETCH(double, s);
        QFETCH(double, klein);
        QFETCH(double, gross);
        Editor e;
        e.AktAltersanzeige = 2;
        e.doc.cboPersonen = {person("1", 10, 10, s, {}, {}, "1960")};
        // Scale 2 doubles the point sizes. t[0] is the age in the large size and t[1] the year in
        // the small size.
        const auto t = texte(aufzeichnen(e, 2.0), 2.0);
        QCOMPARE(t.size(), size_t(2));
        QCOMPARE(t[0].punkte, gross * 2.0);
        QCOMPARE(t[1].punkte, klein * 2.0);
    }

    // Texts are black in every colour scheme, and the step leaves the font it promises.
    void schwarzUndEndzustand()
    {
        Editor e;
        e.Farbschema = 2;
        e.doc.cboPersonen = {person("9", 10, 10, 1.2, "Heim", {}, {}),
                             person("1", 5, 5, 1.2, "Max", "Muster", "1960")};
        const double px = 37.8;
        // The page in pixels at 37.8 per cm, plus one so the fractional edge is still covered.
        Aufzeichnung geraet(int(SeiteB * px) + 1, int(SeiteH * px) + 1);
        QPainter p(&geraet);
        Zeichenzustand z;
        // Italic is set beforehand so the final check proves that the step resets it.
        z.FontItalic = true;
        Zeichenflaeche ziel(p, z, px, 1.0, SeiteB, SeiteH);
        SymboleUndTexteZeichnen(e, ziel, 1.0);
        p.end();
        const auto t = texte(geraet.zuege(), 1.0);
        // Four texts from the two persons, all of them black despite colour scheme 2.
        QCOMPARE(t.size(), size_t(4));
        for (const Text &x : t)
            QCOMPARE(x.farbe, QColor(Qt::black));
        // The font state the step leaves behind is fixed: Arial 9 pt, neither bold nor italic,
        // transparent, with a black foreground.
        QCOMPARE(z.FontSize, 9.0);
        QCOMPARE(z.FontBold, false);
        QCOMPARE(z.FontItalic, false);
        QCOMPARE(z.FontTransparent, true);
        QCOMPARE(z.ForeColor, RGB(0, 0, 0));
        QCOMPARE(z.FontName, QStringLiteral("Arial"));
    }
};

QTEST_MAIN(TestPersonentexte)
#include "test_personentexte.moc"
