// Relationship, partnership and child lines, highlights and the rubber line, checked by
// recording what the line step draws.
#include "aufzeichnung.h"

#include "render/rendersteps.h"
#include "render/seite.h"

#include <QtTest>

using namespace orv;
using namespace orvtest;

namespace {

// Expected stroke colours. The tests below show scheme 2 drawing relationship lines in this green,
// zigzags and highlights in this red, and partnership and child lines in this black.
const QColor Gruen(0, 192, 0);
const QColor Rot(255, 0, 0);
const QColor Schwarz(0, 0, 0);

// Builds an editor for one colour scheme, with its colours and sheet size set. The scheme is
// stored before the colour step runs so the two stay in step. Tests that need scheme 1, such as
// the grey broken line, pass it here.
Editor neuerEditor(int schema = 2)
{
    Editor e;
    e.Farbschema = schema;
    FarbschemaFarbenSetzen(e);
    BlattgroesseSetzen(e);
    return e;
}

// Runs only the line-drawing step at scale 1.0 and returns the strokes and texts it recorded.
// Passing a Zeichenzustand lets a test read the pen state the step leaves behind, such as
// DrawWidth.
Aufzeichnung linienZeichnen(Editor &e, Zeichenzustand *zustand = nullptr)
{
    return aufzeichnen(e, [&](Zeichenflaeche &z) { LinienZeichnen(e, z, 1.0); }, zustand);
}

// Keeps the strokes whose colour equals the given one exactly, in drawing order. Index-based
// checks such as s[2 * t] therefore rely on the step's own order.
QVector<Strich> mitFarbe(const QVector<Strich> &striche, const QColor &farbe)
{
    QVector<Strich> r;
    for (const Strich &s : striche)
        if (s.farbe == farbe)
            r.append(s);
    return r;
}

// Formats every stroke as "(x1,y1)-(x2,y2)", separated by spaces, so a failed QVERIFY2 prints what
// was actually drawn.
QString beschreiben(const QVector<Strich> &striche)
{
    QStringList t;
    for (const Strich &s : striche)
        t << QStringLiteral("(%1,%2)-(%3,%4)")
                 .arg(s.linie.x1()).arg(s.linie.y1()).arg(s.linie.x2()).arg(s.linie.y2());
    return t.join(u' ');
}

// Builds a relationship-line record: the kind, then the start and end points. For example,
// bezLinie(3, 2, 5, 3, 5) gives "_3_2_5_3_5_001_002".
QString bezLinie(int art, double xa, double ya, double xb, double yb)
{
    return QStringLiteral("_%1_%2_%3_%4_%5_001_002").arg(art).arg(xa).arg(ya).arg(xb).arg(yb);
}

// A partnership line with the bar from x1 to x2 at y, partners at (xa, ya) and (xb, yb).
QString pLinie(const QString &status, double x1, double x2, double y, double xa, double ya,
               double xb, double yb, const QString &distanziert, const QString &daten)
{
    // %3 appears twice, so one arg(y) fills both places and the bar's start and end share a
    // height. The two-argument arg fills the remaining %9 and %10 with the distance flag and the
    // date text.
    return QStringLiteral("001_%1_%2_%3_%4_%3_001_002_%5_%6_%7_%8_%9_%10")
        .arg(status).arg(x1).arg(y).arg(x2).arg(ya).arg(yb).arg(xa).arg(xb)
        .arg(distanziert, daten);
}

} // namespace

// Each slot fills one record list of the editor document, draws once or a few times and checks the
// recorded geometry in centimetres. Tolerances come from gleicheStrecke and enthaelt unless one is
// given.
class TestLinien : public QObject {
    Q_OBJECT
private slots:
    void gestrichelt_data();
    void gestrichelt();
    void zickzack_data();
    void zickzack();
    void konfliktNahZeigtDoppelUndZickzack();
    void abgebrochenWaagerecht_data();
    void abgebrochenWaagerecht();
    void abgebrochenSchraeg();
    void abgebrochenGrauImGrauschema();
    void einfachDoppeltDreifach();
    void unbekannteArtUebernimmtVorige();
    void kurzeDatensaetzeUebersprungen();
    void druckStiftSechs();

    void neuePartnerschaftNurU();
    void verheiratetRinge();
    void getrenntGeschieden_data();
    void getrenntGeschieden();
    void distanzierteLinie();
    void vertauschteBalkenenden();
    void datumMittig();

    void pflegekindGestrichelt();
    void leiblichesKindVonOberkante();
    void fehlendeKindpersonNimmtVorigeGroesse();
    void sehrKurzeGestrichelteKindlinie();

    void markierteBeziehungslinie();
    void druckZeigtKeineAuswahl();
    void gummilinie();
    void markierteKindUndPartnerschaftslinie();
};

// Each row gives a line length, the expected dash count and the dash length. A 1 cm line gives 4
// dashes of 0.125. A zero-length line still yields one empty dash.
void TestLinien::gestrichelt_data()
{
    QTest::addColumn<double>("laenge");
    QTest::addColumn<int>("striche");
    QTest::addColumn<double>("strichlaenge");
    QTest::newRow("1 cm") << 1.0 << 4 << 0.125;
    QTest::newRow("0.7 cm") << 0.7 << 3 << 0.7 / 6;
    QTest::newRow("0 cm") << 0.0 << 1 << 0.0;
}

void TestLinien::gestrichelt()
{
    QFETCH(double, laenge);
    QFETCH(int, striche);
    QFETCH(double, strichlaenge);
    Editor e = neuerEditor();
    e.doc.cboBeziehungsLinien << bezLinie(3, 2, 5, 2 + laenge, 5);
    const auto s = mitFarbe(linienZeichnen(e).striche, Gruen);
    QCOMPARE(s.size(), striche);
    for (int j = 0; j < s.size(); ++j) {
        // Dashes start every two dash lengths from x = 2, so the gaps equal the dashes. In the 1
        // cm row they start at 2, 2.25, 2.5 and 2.75.
        const double start = 2 + j * 2 * strichlaenge;
        QVERIFY2(gleicheStrecke(s[j].linie, QLineF(start, 5, start + strichlaenge, 5)),
                 qPrintable(beschreiben(s)));
    }
}

// Teeth repeat every 0.4 cm, and only whole teeth are drawn. 2 cm gives 5 teeth, 1 cm gives 2
// rather than 2.5, and 0.3 cm gives none.
void TestLinien::zickzack_data()
{
    QTest::addColumn<double>("laenge");
    QTest::addColumn<int>("zaehne");
    QTest::newRow("2 cm") << 2.0 << 5;
    QTest::newRow("1 cm") << 1.0 << 2;
    QTest::newRow("0.3 cm") << 0.3 << 0;
    QTest::newRow("0 cm") << 0.0 << 0;
}

void TestLinien::zickzack()
{
    QFETCH(double, laenge);
    QFETCH(int, zaehne);
    Editor e = neuerEditor();
    e.doc.cboBeziehungsLinien << bezLinie(5, 2, 5, 2 + laenge, 5);
    const Aufzeichnung a = linienZeichnen(e);
    // Conflict/hostile has no straight line under the zigzag.
    QVERIFY(mitFarbe(a.striche, Gruen).isEmpty());
    const auto s = mitFarbe(a.striche, Rot);
    // Each tooth is two red strokes, down and then back up, spanning y 4.8 to 5.2 around the line
    // at y = 5.
    QCOMPARE(s.size(), 2 * zaehne);
    for (int t = 0; t < zaehne; ++t) {
        // Each tooth starts on the left of the direction (above a line to the right).
        const double x = 2 + t * 0.4;
        QVERIFY2(gleicheStrecke(s[2 * t].linie, QLineF(x, 4.8, x + 0.2, 5.2)), qPrintable(beschreiben(s)));
        QVERIFY(gleicheStrecke(s[2 * t + 1].linie, QLineF(x + 0.2, 5.2, x + 0.4, 4.8)));
    }
}

void TestLinien::konfliktNahZeigtDoppelUndZickzack()
{
    Editor e = neuerEditor();
    // Kind 6 on a 2 cm line is expected as two green parallels plus 5 zigzag teeth (10 red
    // strokes).
    e.doc.cboBeziehungsLinien << bezLinie(6, 2, 5, 4, 5);
    const Aufzeichnung a = linienZeichnen(e);
    const auto gruen = mitFarbe(a.striche, Gruen);
    QCOMPARE(gruen.size(), 2);
    for (const Strich &s : gruen)
        QVERIFY(qAbs(qAbs(s.linie.y1() - 5) - 0.1) < 2e-3);
    QCOMPARE(mitFarbe(a.striche, Rot).size(), 10);
    // The zigzag is drawn over the parallel lines.
    QCOMPARE(a.striche.first().farbe, Gruen);
    QCOMPARE(a.striche.last().farbe, Rot);
}

void TestLinien::abgebrochenWaagerecht_data()
{
    QTest::addColumn<double>("xa");
    QTest::addColumn<double>("xb");
    QTest::newRow("links nach rechts") << 2.0 << 6.0;
    QTest::newRow("rechts nach links") << 6.0 << 2.0;
}

// A broken line from 2 to 6 has a 0.2 gap centred on the midpoint 4 (3.9 to 4.1). Each gap edge
// has a bar 0.4 tall. Both drawing directions must produce the same four segments.
void TestLinien::abgebrochenWaagerecht()
{
    QFETCH(double, xa);
    QFETCH(double, xb);
    Editor e = neuerEditor();
    e.doc.cboBeziehungsLinien << bezLinie(4, xa, 5, xb, 5);
    const Aufzeichnung a = linienZeichnen(e);
    QCOMPARE(a.striche.size(), 4);
    QCOMPARE(mitFarbe(a.striche, Rot).size(), 4);
    QVERIFY(enthaelt(a.striche, QLineF(2, 5, 3.9, 5)));
    QVERIFY(enthaelt(a.striche, QLineF(4.1, 5, 6, 5)));
    QVERIFY(enthaelt(a.striche, QLineF(3.9, 4.8, 3.9, 5.2)));
    QVERIFY2(enthaelt(a.striche, QLineF(4.1, 4.8, 4.1, 5.2)), qPrintable(beschreiben(a.striche)));
}

void TestLinien::abgebrochenSchraeg()
{
    Editor e = neuerEditor();
    e.doc.cboBeziehungsLinien << bezLinie(4, 0, 0, 3, 4); // length 5
    const auto s = linienZeichnen(e).striche;
    QCOMPARE(s.size(), 4);
    // Direction (3, 4) / 5 = (0.6, 0.8). The midpoint (1.5, 2) minus half the gap, 0.1 × (0.6,
    // 0.8), gives (1.44, 1.92). Adding it gives (1.56, 2.08).
    QVERIFY(enthaelt(s, QLineF(0, 0, 1.44, 1.92)));
    QVERIFY(enthaelt(s, QLineF(1.56, 2.08, 3, 4)));
    // Bars 0.4 long at right angles to the line, centred on the gap's edges.
    QVERIFY2(enthaelt(s, QLineF(1.44 + 0.16, 1.92 - 0.12, 1.44 - 0.16, 1.92 + 0.12)), qPrintable(beschreiben(s)));
    QVERIFY(enthaelt(s, QLineF(1.56 + 0.16, 2.08 - 0.12, 1.56 - 0.16, 2.08 + 0.12)));

    // Exactly 0.2 long and slanted: the gap takes the whole line, no division by zero.
    e.doc.cboBeziehungsLinien = {bezLinie(4, 0, 0, 0.12, 0.16)};
    const auto kurz = linienZeichnen(e).striche;
    QCOMPARE(kurz.size(), 4);
    for (const Strich &st : kurz)
        QVERIFY(std::isfinite(st.linie.x1()) && std::isfinite(st.linie.y2()));
}

void TestLinien::abgebrochenGrauImGrauschema()
{
    Editor e = neuerEditor(1);
    e.doc.cboBeziehungsLinien << bezLinie(4, 2, 5, 6, 5);
    const auto s = linienZeichnen(e).striche;
    // In scheme 1 all four strokes of the broken line, the two pieces and the two bars, are drawn
    // in this grey.
    QCOMPARE(mitFarbe(s, QColor(192, 192, 192)).size(), 4);
}

void TestLinien::einfachDoppeltDreifach()
{
    Editor e = neuerEditor();
    // Kind 0 is one plain green stroke from end to end.
    e.doc.cboBeziehungsLinien << bezLinie(0, 2, 5, 6, 5);
    auto s = linienZeichnen(e).striche;
    QCOMPARE(s.size(), 1);
    QCOMPARE(s[0].farbe, Gruen);
    QVERIFY(gleicheStrecke(s[0].linie, QLineF(2, 5, 6, 5)));

    // Double: 0.1 to either side, from the slightly moved ends (vertical line here).
    e.doc.cboBeziehungsLinien = {bezLinie(1, 3, 2, 3, 6)};
    s = linienZeichnen(e).striche;
    QCOMPARE(s.size(), 2);
    QVERIFY(enthaelt(s, QLineF(3.1, 2, 3.1, 6), 2e-3));
    QVERIFY(enthaelt(s, QLineF(2.9, 2, 2.9, 6), 2e-3));

    e.doc.cboBeziehungsLinien = {bezLinie(2, 3, 2, 3, 6)};
    s = linienZeichnen(e).striche;
    QCOMPARE(s.size(), 3);
    QVERIFY(enthaelt(s, QLineF(3, 2, 3, 6)));

    // Kind 7 on a 4 cm line combines the triple line (3 green) with 10 zigzag teeth (20 red
    // strokes).
    e.doc.cboBeziehungsLinien = {bezLinie(7, 3, 2, 3, 6)};
    s = linienZeichnen(e).striche;
    QCOMPARE(mitFarbe(s, Gruen).size(), 3);
    QCOMPARE(mitFarbe(s, Rot).size(), 20);
}

void TestLinien::unbekannteArtUebernimmtVorige()
{
    Editor e = neuerEditor();
    // Kind 9 after a kind-1 record is drawn as a double line too, so the total is 2 + 2 = 4
    // strokes.
    e.doc.cboBeziehungsLinien << bezLinie(1, 2, 5, 6, 5) << bezLinie(9, 2, 8, 6, 8);
    const auto s = linienZeichnen(e).striche;
    QCOMPARE(s.size(), 4);
    // The first line of the list with an unknown kind draws nothing.
    e.doc.cboBeziehungsLinien = {bezLinie(9, 2, 8, 6, 8)};
    QVERIFY(linienZeichnen(e).striche.isEmpty());
}

void TestLinien::kurzeDatensaetzeUebersprungen()
{
    Editor e = neuerEditor();
    // A record with too few fields, an empty record and short partnership and child records are
    // all skipped. Only the well-formed kind-0 line remains.
    e.doc.cboBeziehungsLinien << QStringLiteral("_0_1") << QString() << bezLinie(0, 2, 5, 6, 5);
    e.doc.cboPartnerschaftsLinien << QStringLiteral("001_2_1_5_8");
    e.doc.cboKindlinien << QStringLiteral("003_1_001");
    const auto s = linienZeichnen(e).striche;
    QCOMPARE(s.size(), 1);
    QVERIFY(gleicheStrecke(s[0].linie, QLineF(2, 5, 6, 5)));
}

void TestLinien::druckStiftSechs()
{
    Editor e = neuerEditor();
    e.Strichstaerke = 2;
    e.doc.cboBeziehungsLinien << bezLinie(0, 2, 5, 6, 5);
    // On screen the stroke width follows Strichstaerke (2 here). When printing, the width is 6
    // whatever Strichstaerke holds.
    QCOMPARE(linienZeichnen(e).striche[0].breite, 2.0);
    e.DruckAktiv = true;
    QCOMPARE(linienZeichnen(e).striche[0].breite, 6.0);
}

void TestLinien::neuePartnerschaftNurU()
{
    Editor e = neuerEditor();
    // The status field is empty. The bar runs from (2, 5) to (8, 5), and the drops go to partner
    // heights 3 at x = 2 and 3.5 at x = 8. Only this U shape is drawn, with no text.
    e.doc.cboPartnerschaftsLinien << QStringLiteral("001__2_5_8_5_001_002_3_3.5_2_8__");
    const Aufzeichnung a = linienZeichnen(e);
    QCOMPARE(a.striche.size(), 3);
    QVERIFY(enthaelt(a.striche, QLineF(2, 5, 8, 5)));
    QVERIFY(enthaelt(a.striche, QLineF(2, 5, 2, 3)));
    QVERIFY(enthaelt(a.striche, QLineF(8, 5, 8, 3.5)));
    for (const Strich &s : a.striche)
        QCOMPARE(s.farbe, Schwarz); // black in every scheme
    QVERIFY(a.texte.isEmpty());
}

void TestLinien::verheiratetRinge()
{
    Editor e = neuerEditor();
    // Status 2 with the date text "###" is expected to add two "o" texts near the bar centre 5, at
    // x = 4.9 and 4.82, besides the three U strokes.
    e.doc.cboPartnerschaftsLinien << pLinie(QStringLiteral("2"), 2, 8, 5, 2, 3, 8, 3,
                                            QString(), QStringLiteral("###"));
    const Aufzeichnung a = linienZeichnen(e);
    QCOMPARE(a.striche.size(), 3);
    QCOMPARE(a.texte.size(), 2);
    QCOMPARE(a.texte[0].text, QStringLiteral("o"));
    QVERIFY(qAbs(a.texte[0].basis.x() - 4.9) < 1e-3);
    QVERIFY(qAbs(a.texte[1].basis.x() - 4.82) < 1e-3);
    // Top-left at y = 4.64: the baseline lies below it by the ascent of an 8-point font.
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8);
    // QFontMetricsF gives pixels; dividing by 96 per inch and multiplying by 2.54 turns that into
    // centimetres.
    const double aufstieg = QFontMetricsF(f).ascent() / 96.0 * 2.54;
    QVERIFY2(qAbs(a.texte[0].basis.y() - (4.64 + aufstieg)) < 0.02,
             qPrintable(QString::number(a.texte[0].basis.y())));
}

void TestLinien::getrenntGeschieden_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<QVector<QLineF>>("striche");
    // Bar 2 to 8 at y = 5, no dates: x = 5.2 (separated) or 5.3 (divorced).
    QTest::newRow("getrennt") << QStringLiteral("1")
                              << QVector<QLineF>{QLineF(5.1, 4.8, 4.9, 5.2)};
    // Divorced adds a second slash 0.1 to the right of the single slash drawn for separated.
    // Unmarried adds none. Every row keeps the three U strokes.
    QTest::newRow("geschieden") << QStringLiteral("3")
                                << QVector<QLineF>{QLineF(5.2, 4.8, 5.0, 5.2), QLineF(5.1, 4.8, 4.9, 5.2)};
    QTest::newRow("unverheiratet") << QStringLiteral("0") << QVector<QLineF>{};
}

void TestLinien::getrenntGeschieden()
{
    QFETCH(QString, status);
    QFETCH(QVector<QLineF>, striche);
    Editor e = neuerEditor();
    e.doc.cboPartnerschaftsLinien << pLinie(status, 2, 8, 5, 2, 3, 8, 3, QString(), QString());
    const auto s = linienZeichnen(e).striche;
    QCOMPARE(s.size(), 3 + striche.size());
    for (const QLineF &l : striche)
        QVERIFY2(enthaelt(s, l), qPrintable(beschreiben(s)));
}

void TestLinien::distanzierteLinie()
{
    Editor e = neuerEditor();
    e.doc.cboPartnerschaftsLinien << pLinie(QStringLiteral("0"), 2, 4, 5, 2, 3.2, 4, 5,
                                            QStringLiteral("1"), QString());
    const auto s = linienZeichnen(e).striche;
    // On the distanced bar the dashes are 0.2 long with 0.15 gaps, starting at x = 2. The last
    // dash runs to the bar end at 4, so it is 0.25 long.
    const QVector<QLineF> balken{QLineF(2, 5, 2.2, 5), QLineF(2.35, 5, 2.55, 5), QLineF(2.7, 5, 2.9, 5),
                                 QLineF(3.05, 5, 3.25, 5), QLineF(3.4, 5, 3.6, 5), QLineF(3.75, 5, 4, 5)};
    // Partner A's drop is dashed from the bar at y = 5 upward. Its last dash ends at 3.4, short of
    // the partner height 3.2.
    const QVector<QLineF> fall{QLineF(2, 5, 2, 4.8), QLineF(2, 4.65, 2, 4.45), QLineF(2, 4.3, 2, 4.1),
                               QLineF(2, 3.95, 2, 3.75), QLineF(2, 3.6, 2, 3.4)};
    for (const QLineF &l : balken + fall)
        QVERIFY2(enthaelt(s, l), qPrintable(beschreiben(s)));
    // Partner B at the bar's height gets no drop dashes; nothing else is drawn.
    QCOMPARE(s.size(), balken.size() + fall.size());
}

void TestLinien::vertauschteBalkenenden()
{
    Editor e = neuerEditor();
    // The bar ends are given as 4 then 2. The strokes must match the 2-to-4 record one by one and
    // in the same order, so the ends are put in order before drawing.
    e.doc.cboPartnerschaftsLinien << pLinie(QStringLiteral("0"), 4, 2, 5, 2, 3.2, 4, 5,
                                            QStringLiteral("1"), QString());
    const auto vertauscht = linienZeichnen(e).striche;
    e.doc.cboPartnerschaftsLinien = {pLinie(QStringLiteral("0"), 2, 4, 5, 2, 3.2, 4, 5,
                                            QStringLiteral("1"), QString())};
    const auto gerade = linienZeichnen(e).striche;
    QCOMPARE(vertauscht.size(), gerade.size());
    for (int i = 0; i < gerade.size(); ++i)
        QVERIFY(gleicheStrecke(vertauscht[i].linie, gerade[i].linie));
}

void TestLinien::datumMittig()
{
    Editor e = neuerEditor();
    e.doc.cboPartnerschaftsLinien << pLinie(QStringLiteral("0"), 2, 8, 5, 2, 3, 8, 3, QString(),
                                            QStringLiteral("1990###"));
    const Aufzeichnung a = linienZeichnen(e);
    QCOMPARE(a.texte.size(), 1);
    QCOMPARE(a.texte[0].text, QStringLiteral("1990"));
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(6);
    const double breite = QFontMetricsF(f).horizontalAdvance(QStringLiteral("1990")) / 96.0 * 2.54;
    // The text's left edge plus half its width at 6 points must land on the bar midpoint 5, so the
    // date is centred. Its baseline lies just above the bar.
    QVERIFY(qAbs(a.texte[0].basis.x() + breite / 2 - 5) < 0.01);
    QVERIFY(a.texte[0].basis.y() > 4.7 && a.texte[0].basis.y() < 5.0);
}

void TestLinien::pflegekindGestrichelt()
{
    Editor e = neuerEditor();
    e.doc.cboPersonen << QStringLiteral("003_1_5_6.3_0.6_0_0_0_0____001_");
    // Child line kind 2 with a person whose size field is 0.6. The line starts at 6.3 - 0.6 / 2 =
    // 6.0 and is drawn as black dashes 0.1 long every 0.2 toward y = 5.
    e.doc.cboKindlinien << QStringLiteral("003_2_001_5_5_6.3_5");
    const Aufzeichnung a = linienZeichnen(e);
    QCOMPARE(a.striche.size(), 5);
    for (int j = 0; j < 5; ++j) {
        const double y = 6.0 - j * 0.2;
        QVERIFY2(gleicheStrecke(a.striche[j].linie, QLineF(5, y, 5, y - 0.1)), qPrintable(beschreiben(a.striche)));
        QCOMPARE(a.striche[j].farbe, Schwarz);
    }
    QCOMPARE(a.texte.size(), 1);
    QCOMPARE(a.texte[0].text, QStringLiteral("P"));
    // The foster label "P" sits 0.08 right of the child line, near its lower start. Kind 1 yields
    // "A" instead.
    QVERIFY(qAbs(a.texte[0].basis.x() - 5.08) < 1e-3);
    QVERIFY(a.texte[0].basis.y() > 5.7 && a.texte[0].basis.y() < 6.0);

    e.doc.cboKindlinien = {QStringLiteral("003_1_001_5_5_6.3_5")};
    QCOMPARE(linienZeichnen(e).texte.value(0).text, QStringLiteral("A"));
}

void TestLinien::leiblichesKindVonOberkante()
{
    Editor e = neuerEditor();
    e.doc.cboPersonen << QStringLiteral("003_1_5_6.3_0.6_0_0_0_0____001_");
    e.doc.cboKindlinien << QStringLiteral("003_0_001_5_4_6.3_5");
    const auto s = linienZeichnen(e).striche;
    QCOMPARE(s.size(), 1);
    // Kind 0 is one solid stroke from the child's top edge, 6.3 - 0.3 = 6.0, to (4, 5).
    QVERIFY(gleicheStrecke(s[0].linie, QLineF(5, 6.0, 4, 5)));
}

void TestLinien::fehlendeKindpersonNimmtVorigeGroesse()
{
    Editor e = neuerEditor();
    e.doc.cboPersonen << QStringLiteral("003_1_5_6.3_1.2_0_0_0_0____001_");
    // The second child line names no listed person, so it reuses the size 1.2 from the first. Its
    // start is 8 - 0.6 = 7.4, and the first line's start is 6.3 - 0.6 = 5.7.
    e.doc.cboKindlinien << QStringLiteral("003_0_001_5_4_6.3_5") << QStringLiteral("009_0_001_7_6_8_5");
    const auto s = linienZeichnen(e).striche;
    QCOMPARE(s.size(), 2);
    QVERIFY(gleicheStrecke(s[0].linie, QLineF(5, 5.7, 4, 5)));
    QVERIFY(gleicheStrecke(s[1].linie, QLineF(7, 7.4, 6, 5)));
    // The first child line without its person starts at the centre (size 0).
    e.doc.cboKindlinien = {QStringLiteral("009_0_001_7_6_8_5")};
    QVERIFY(gleicheStrecke(linienZeichnen(e).striche.value(0).linie, QLineF(7, 8, 6, 5)));
}

void TestLinien::sehrKurzeGestrichelteKindlinie()
{
    Editor e = neuerEditor();
    // Only 0.05 long and with no persons listed, the dashed line gets no dash at all. Its label is
    // still drawn.
    e.doc.cboKindlinien << QStringLiteral("003_1_001_5_5_5.05_5");
    const Aufzeichnung a = linienZeichnen(e);
    QVERIFY(a.striche.isEmpty());
    QCOMPARE(a.texte.size(), 1);
}

void TestLinien::markierteBeziehungslinie()
{
    Editor e = neuerEditor();
    e.Strichstaerke = 2;
    // The highlighted dashed line is drawn as one solid red stroke, 3 wide when Strichstaerke is
    // 2. The child line drawn afterwards is back to black at width 2.
    e.doc.cboBeziehungsLinien << bezLinie(3, 2, 5, 6, 5);
    e.doc.cboKindlinien << QStringLiteral("003_0_001_5_4_6.3_5");
    e.AktModus = Aktionsmodus::BeziehungslinieMarkiert;
    e.AktBezLinienIndex = 0;
    const auto s = linienZeichnen(e).striche;
    const auto rot = mitFarbe(s, Rot);
    QCOMPARE(rot.size(), 1);
    QVERIFY(gleicheStrecke(rot[0].linie, QLineF(2, 5, 6, 5)));
    QCOMPARE(rot[0].breite, 3.0);
    QCOMPARE(s.last().farbe, Schwarz);
    QCOMPARE(s.last().breite, 2.0);

    // An index outside the list draws nothing and does not fail.
    e.AktBezLinienIndex = 5;
    QVERIFY(mitFarbe(linienZeichnen(e).striche, Rot).isEmpty());
}

void TestLinien::druckZeigtKeineAuswahl()
{
    Editor e = neuerEditor();
    e.DruckAktiv = true;
    e.Strichstaerke = 3;
    e.doc.cboBeziehungsLinien << bezLinie(0, 2, 5, 6, 5);
    e.doc.cboPartnerschaftsLinien << pLinie(QStringLiteral("2"), 2, 8, 5, 2, 3, 8, 3, QString(), QString());
    e.doc.cboKindlinien << QStringLiteral("003_0_001_5_4_6.3_5");
    e.AktBezLinienIndex = 0;
    e.AktPLinienIndex = 0;
    e.AktKindlinienIndex = 0;
    e.LinienStartX = 1;
    e.LinienStartY = 1;
    e.MausX = 9;
    e.MausY = 9;
    // Every mode, including highlighting and line dragging, must draw the same 5 strokes when
    // printing: 1 relationship line, 3 partnership strokes and 1 child line. None of them is red
    // or in the rubber-line colour.
    for (Aktionsmodus m : {Aktionsmodus::BeziehungslinieMarkiert, Aktionsmodus::PartnerschaftslinieMarkiert,
                           Aktionsmodus::KindlinieMarkiert, Aktionsmodus::BeziehungslinieZiehen,
                           Aktionsmodus::Keine}) {
        e.AktModus = m;
        Zeichenzustand zustand;
        const auto s = linienZeichnen(e, &zustand).striche;
        QCOMPARE(s.size(), 1 + 3 + 1);
        for (const Strich &st : s) {
            QVERIFY(st.farbe != Rot && st.farbe != QColor(251, 59, 15));
            // The printing pen holds for every line, also the child lines after the place
            // of the highlight.
            QCOMPARE(st.breite, 6.0);
        }
        // After the step the pen state still holds the printing width 6.
        QCOMPARE(zustand.DrawWidth, 6);
    }
}

void TestLinien::gummilinie()
{
    Editor e = neuerEditor();
    // While a relationship line is being dragged, a single stroke runs from the start point (3, 4)
    // to the mouse (7.5, 2.25) at width 2. The pen state is at width 1 afterwards.
    e.AktModus = Aktionsmodus::BeziehungslinieZiehen;
    e.LinienStartX = 3;
    e.LinienStartY = 4;
    e.MausX = 7.5f;
    e.MausY = 2.25f;
    Zeichenzustand zustand;
    const auto s = linienZeichnen(e, &zustand).striche;
    QCOMPARE(s.size(), 1);
    QVERIFY(gleicheStrecke(s[0].linie, QLineF(3, 4, 7.5, 2.25)));
    QCOMPARE(s[0].farbe, QColor(251, 59, 15));
    QCOMPARE(s[0].breite, 2.0);
    QCOMPARE(zustand.DrawWidth, 1);
    // Drawing a partnership line shows no rubber line.
    e.AktModus = Aktionsmodus::PartnerschaftslinieZiehen;
    QVERIFY(linienZeichnen(e).striche.isEmpty());
}

void TestLinien::markierteKindUndPartnerschaftslinie()
{
    Editor e = neuerEditor();
    e.doc.cboPersonen << QStringLiteral("003_1_5_6.3_0.6_0_0_0_0____001_");
    e.doc.cboPartnerschaftsLinien << pLinie(QStringLiteral("0"), 2, 8, 5, 2, 3, 8, 3, QString(), QString());
    // The dashed child line (kind 2) is highlighted as one solid red stroke of width 3. The
    // partnership highlight covers only the bar from 2 to 8, not its drops.
    e.doc.cboKindlinien << QStringLiteral("003_2_001_5_4_6.3_5");
    e.AktKindlinienIndex = 0;
    e.AktPLinienIndex = 0;

    e.AktModus = Aktionsmodus::KindlinieMarkiert;
    auto rot = mitFarbe(linienZeichnen(e).striche, Rot);
    QCOMPARE(rot.size(), 1);
    QVERIFY(gleicheStrecke(rot[0].linie, QLineF(5, 6.0, 4, 5)));
    QCOMPARE(rot[0].breite, 3.0);

    e.AktModus = Aktionsmodus::PartnerschaftslinieMarkiert;
    rot = mitFarbe(linienZeichnen(e).striche, Rot);
    QCOMPARE(rot.size(), 1);
    QVERIFY(gleicheStrecke(rot[0].linie, QLineF(2, 5, 8, 5)));
}

QTEST_MAIN(TestLinien)
#include "test_linien.moc"
