// Lines between persons: drawing relationship and partnership lines, linking a child,
// selecting lines, the double click and dragging a partnership bar.
#include "canvas/leinwand_testhilfe.h"
#include "document/bearbeiten.h"
#include "document/zahlen.h"
#include "render/seite.h"

#include <QtTest>

using namespace orv;
using namespace orvtest;
using A = Aktionsmodus;

namespace {

// Person 001 of type 1 at x 4.2 and 002 of type 2 at x 9, both at y 6 unless the caller gives
// other heights.
void zweiPersonen(Editor &e, const QString &yA = QStringLiteral("6"), const QString &yB = QStringLiteral("6"))
{
    e.doc.cboPersonen = {person(QStringLiteral("001"), 1, QStringLiteral("4.2"), yA),
                         person(QStringLiteral("002"), 2, QStringLiteral("9"), yB)};
}

// Parents 010 and 011 joined by line 003 (bar from 3 to 6 at 7.2), child 012 unlinked.
void paarMitKind(Editor &e, const QString &kindX = QStringLiteral("4.5"))
{
    e.doc.cboPersonen = {person(QStringLiteral("010"), 1, QStringLiteral("3"), QStringLiteral("5")),
                         person(QStringLiteral("011"), 2, QStringLiteral("6"), QStringLiteral("5")),
                         person(QStringLiteral("012"), 1, kindX, QStringLiteral("9.3"))};
    e.doc.cboPartnerschaftsLinien = {QStringLiteral("003__3_7.2_6_7.2_010_011_5_5_3_6__")};
}

} // namespace

// Qt Test case for lines between persons. It covers drawing relationship and partnership lines,
// linking a child to a bar, hit tests and selection, double clicks and dragging a bar, each on a
// fresh Leinwandumgebung.
class TestLinien : public QObject {
    Q_OBJECT
private slots:
    void zielpersonSuchen_data();
    void zielpersonSuchen();
    void beziehungslinieZiehen_data();
    void beziehungslinieZiehen();
    void beziehungslinieDoppeltAbgelehnt_data();
    void beziehungslinieDoppeltAbgelehnt();
    void partnerAIstNiedrigerePosition();
    void klickAufLeereFlaecheBeendet();
    void hoverMarken_data();
    void hoverMarken();
    void gleichesZielOhneLeereFlaeche();
    void zielpersonImSeitenbild();
    void partnerschaftslinieBalken_data();
    void partnerschaftslinieBalken();
    void partnerschaftslinieFreieNummer();
    void partnerschaftslinieDoppeltNurSicherung();
    void kindVerknuepfen_data();
    void kindVerknuepfen();
    void kindVerknuepfenOhneBalken();
    void linienTreffer_data();
    void linienTreffer();
    void pressAufMarkierteLinie();
    void rechtsklickUnmarkierteLinien();
    void doppelklick_data();
    void doppelklick();
    void doppelklickPersonNachVerzoegerung();
    void balkenZiehen_data();
    void balkenZiehen();
    void balkenOhneBewegungBleibtMarkiert();
    void balkenMitRechterTasteBewegtNichts();
};

// Each row gives the person records, the mouse x at y 5 and the expected target, counted from 1,
// with 0 for none.
void TestLinien::zielpersonSuchen_data()
{
    QTest::addColumn<QStringList>("personen");
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("ziel");
    const QString a = person(QStringLiteral("001"), 1, QStringLiteral("5"), QStringLiteral("5"));
    const QString b = person(QStringLiteral("002"), 2, QStringLiteral("5.5"), QStringLiteral("5"));
    const QString inst1 = person(QStringLiteral("001"), 9, QStringLiteral("5"), QStringLiteral("5"));
    const QString inst2 = person(QStringLiteral("002"), 9, QStringLiteral("5.5"), QStringLiteral("5"));
    const QString rand = person(QStringLiteral("001"), 1, QStringLiteral("5"), QStringLiteral("5"), QStringLiteral("1"));
    // Where both persons cover x 5.3, the later record wins. A type 9 record is never the target:
    // first in the list it also hides the later person, second in the list it lets the earlier
    // person be found.
    QTest::newRow("overlap: the later one") << QStringList{a, b} << 5.3 << 2;
    QTest::newRow("institution earlier hides") << QStringList{inst1, b} << 5.3 << 0;
    QTest::newRow("institution later") << QStringList{a, inst2} << 5.3 << 1;
    // A mouse exactly on the border of the symbol counts as no hit.
    QTest::newRow("on the edge") << QStringList{rand} << 5.5 << 0;
    QTest::newRow("none") << QStringList{} << 5.0 << 0;
}

void TestLinien::zielpersonSuchen()
{
    QFETCH(QStringList, personen);
    QFETCH(double, x);
    QFETCH(int, ziel);
    Leinwandumgebung u;
    u.e.doc.cboPersonen = personen;
    // Preset to 7 so that even the empty result 0 has to be written.
    u.e.Zielperson = 7;
    u.e.MausX = float(x);
    u.e.MausY = 5.0f;
    u.l.ZielpersonSuchen();
    QCOMPARE(u.e.Zielperson, ziel);
}

void TestLinien::beziehungslinieZiehen_data()
{
    // Each row names the button played in the simulated dialog, the expected number of
    // relationship lines, the kind stored in the new line and the snapshot count.
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<int>("linien");
    QTest::addColumn<QString>("art");
    QTest::addColumn<int>("sicherungen");
    QTest::newRow("OK") << "ok" << 1 << "5" << 1;
    QTest::newRow("Cancel removes the new line") << "abbrechen" << 0 << "" << 1;
    QTest::newRow("close box keeps kind 0") << "schliessen" << 1 << "0" << 0;
}

void TestLinien::beziehungslinieZiehen()
{
    QFETCH(QString, knopf);
    QFETCH(int, linien);
    QFETCH(QString, art);
    QFETCH(int, sicherungen);
    Leinwandumgebung u;
    zweiPersonen(u.e);
    A imDialog = A::Keine;
    int indexImDialog = -1;
    // The callback records the mode and line index while the dialog is open. It then plays OK,
    // storing kind 5, or Cancel; the close row does nothing and so keeps kind 0.
    u.host.beiBezLinienDialog = [&](const QString &) {
        imDialog = u.e.AktModus;
        indexImDialog = u.e.AktBezLinienIndex;
        if (knopf == QLatin1String("ok"))
            Bez_LinieAnpassen(u.e, QStringLiteral("5"));
        else if (knopf == QLatin1String("abbrechen"))
            BezLAbbrechen(u.e);
    };
    // Selects 001 at its centre, so the relationship tool has a start person.
    u.klick(4.2, 6);
    u.l.cmdSymb_Click(12);
    QCOMPARE(u.e.AktModus, A::BeziehungslinieZiehen);
    QVERIFY(u.e.cmdSymbGedrueckt[12]);
    QVERIFY(u.e.Line1.sichtbar);
    // over the first person nothing follows yet
    u.bewegen(4.3, 6.1);
    // The band stays parked at x -1000 while the mouse is still over the start person.
    QCOMPARE(u.e.Line1.linie.x1(), -1000.0);
    u.bewegen(9.1, 6.1);
    // The band runs from 001's centre to the mouse. The target 002 comes first in the selection,
    // followed by the start person, and 002's outline of form 3 is shown.
    QCOMPARE(u.e.Line1.linie, QLineF(4.2f, 6.0f, 9.1f, 6.1f));
    QCOMPARE(u.e.Zielperson, 2);
    QCOMPARE(u.e.lstMovedPers, (QStringList{QStringLiteral("002"), QStringLiteral("001")}));
    QVERIFY(u.e.shpPerson.sichtbar);
    QCOMPARE(u.e.shpPerson.form, 3);
    u.l.press(1, QPointF(9.1, 6.1));
    // The dialog receives the record already added at index 0 with kind 0, joining 001 at (4.2, 6)
    // and 002 at (9, 6).
    QCOMPARE(u.host.dialoge, QStringList{QStringLiteral("BezLinie _0_4.2_6_9_6_001_002")});
    QCOMPARE(imDialog, A::BeziehungslinieZiehen);
    QCOMPARE(indexImDialog, 0);
    QCOMPARE(u.e.doc.cboBeziehungsLinien.size(), linien);
    if (linien)
        QCOMPARE(Feld(u.e.doc.cboBeziehungsLinien[0], BezLinieFeld::Art), art);
    QCOMPARE(u.sicherungen(), sicherungen);
    // OK, Cancel and close all end the mode, clear the current person, hide the band and release
    // the button.
    QCOMPARE(u.e.AktModus, A::Keine);
    QCOMPARE(u.e.AktuellePerson, 0);
    QCOMPARE(u.e.Line1.linie.x1(), -1000.0);
    QVERIFY(!u.e.cmdSymbGedrueckt[12]);
    // after a relationship line the line tools start nothing until a person is selected
    u.l.release(1, QPointF(9.1, 6.1));
    // With no person selected, tool 12 falls back to the symbol tool.
    u.l.cmdSymb_Click(12);
    QCOMPARE(u.e.AktModus, A::SymbolSetzen);
}

void TestLinien::beziehungslinieDoppeltAbgelehnt_data()
{
    QTest::addColumn<QString>("vorhanden");
    // The same pair is refused whether the existing record lists 001 or 002 first.
    QTest::newRow("same order") << "_3_4.2_6_9_6_001_002";
    QTest::newRow("other order") << "_3_9_6_4.2_6_002_001";
}

void TestLinien::beziehungslinieDoppeltAbgelehnt()
{
    QFETCH(QString, vorhanden);
    Leinwandumgebung u;
    zweiPersonen(u.e);
    u.e.doc.cboBeziehungsLinien = {vorhanden};
    u.klick(4.2, 6);
    u.l.mnuBeziehungErstellen2_Click();
    u.bewegen(9, 6);
    u.l.press(1, QPointF(9, 6));
    // The refusal opens no dialog, changes nothing, clears the selection and outline, ends the
    // mode and takes no snapshot.
    QVERIFY(u.host.dialoge.isEmpty());
    QCOMPARE(u.e.doc.cboBeziehungsLinien, QStringList{vorhanden});
    QVERIFY(u.e.lstMovedPers.isEmpty());
    QVERIFY(!u.e.shpPerson.sichtbar);
    QCOMPARE(u.e.AktModus, A::Keine);
    QCOMPARE(u.sicherungen(), 0);
}

void TestLinien::partnerAIstNiedrigerePosition()
{
    Leinwandumgebung u;
    for (int i = 1; i <= 5; ++i)
        u.e.doc.cboPersonen << person(QStringLiteral("00%1").arg(i), 1, QString::number(3 * i), QStringLiteral("6"));
    u.klick(15, 6);               // position 5
    u.l.mnuBeziehungErstellen2_Click();
    u.bewegen(6, 6);              // position 2
    u.l.press(1, QPointF(6, 6));
    // The line starts from person 005, but the record lists 002 and its coordinates first, because
    // 002 stands earlier in the person list.
    QCOMPARE(u.e.doc.cboBeziehungsLinien, QStringList{QStringLiteral("_0_6_6_15_6_002_005")});
}

void TestLinien::klickAufLeereFlaecheBeendet()
{
    Leinwandumgebung u;
    zweiPersonen(u.e);
    u.klick(4.2, 6);
    u.l.mnuPartnerschaftsLinie_Click();
    u.bewegen(15, 15);
    // A press beside both persons, here with the right button, ends the partnership tool without a
    // line or a snapshot.
    u.l.press(2, QPointF(15, 15));
    QCOMPARE(u.e.AktModus, A::Keine);
    QVERIFY(u.e.doc.cboPartnerschaftsLinien.isEmpty());
    QCOMPARE(u.sicherungen(), 0);
    // the first person itself is no partner either
    u.klick(4.2, 6);
    u.l.mnuPartnerschaftsLinie_Click();
    u.klick(4.2, 6);
    QVERIFY(u.e.doc.cboPartnerschaftsLinien.isEmpty());
}

void TestLinien::hoverMarken_data()
{
    // Each row gives the target's type, whether the outline shape shows, its form and how many
    // mark lines show. Square and circle types use the outline; the triangle and hexagon use three
    // or six marks.
    QTest::addColumn<int>("typ");
    QTest::addColumn<bool>("umriss");
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("marken");
    QTest::newRow("male: square") << 1 << true << 1 << 0;
    QTest::newRow("female: circle") << 2 << true << 3 << 0;
    QTest::newRow("trans m to f: circle") << 11 << true << 3 << 0;
    QTest::newRow("pregnancy: triangle") << 3 << false << 1 << 3;
    QTest::newRow("nonconforming: hexagon") << 12 << false << 1 << 6;
}

void TestLinien::hoverMarken()
{
    QFETCH(int, typ);
    QFETCH(bool, umriss);
    QFETCH(int, form);
    QFETCH(int, marken);
    Leinwandumgebung u;
    u.e.doc.cboPersonen = {person(QStringLiteral("001"), 1, QStringLiteral("2"), QStringLiteral("2")),
                           person(QStringLiteral("002"), typ, QStringLiteral("10"), QStringLiteral("10"))};
    u.klick(2, 2);
    u.l.mnuPartnerschaftsLinie_Click();
    u.bewegen(10.1, 10.1);
    QCOMPARE(u.e.shpPerson.sichtbar, umriss);
    QCOMPARE(u.e.shpPerson.form, form);
    // the corner lies on a tenth of a grid step: 9.4 / 0.3 = 31.33 -> 31.3 steps
    QVERIFY(qAbs(u.e.shpPerson.rect.left() - 9.39) < 1e-5);
    QVERIFY(qAbs(u.e.shpPerson.rect.width() - 1.22) < 1e-5);
    int sichtbar = 0;
    // Counts the visible mark lines.
    for (const auto &l : u.e.MarkLine)
        sichtbar += l.sichtbar ? 1 : 0;
    QCOMPARE(sichtbar, marken);
    if (typ == 12) // the top edge of the hexagon is level with the symbol's top
        QCOMPARE(u.e.MarkLine[0].linie.y1(), double(10.0f - 0.6f));
    // leaving the person hides the marks
    u.bewegen(14, 14);
    // Moving off the person also empties the selection that held the target.
    QVERIFY(!u.e.shpPerson.sichtbar);
    QCOMPARE(u.e.lstMovedPers, QStringList());
}

void TestLinien::gleichesZielOhneLeereFlaeche()
{
    Leinwandumgebung u;
    zweiPersonen(u.e);
    // Person 002 becomes type 3, whose hover uses mark lines.
    u.e.doc.cboPersonen[1] = person(QStringLiteral("002"), 3, QStringLiteral("9"), QStringLiteral("6"));
    u.klick(4.2, 6);
    u.l.mnuBeziehungErstellen2_Click();
    u.bewegen(9, 6);
    u.l.press(1, QPointF(9, 6));
    u.l.release(1, QPointF(9, 6));
    QVERIFY(!u.e.MarkLine[0].sichtbar); // every release hides the marks
    // the same target again without passing over the empty page: no marks
    u.klick(4.2, 6);
    u.l.mnuPartnerschaftsLinie_Click();
    // Hovering the same target again right after the last line, without passing over empty page,
    // shows no marks.
    u.bewegen(9, 6);
    QVERIFY(!u.e.MarkLine[0].sichtbar);
}

void TestLinien::zielpersonImSeitenbild()
{
    Leinwandumgebung u;
    zweiPersonen(u.e);
    u.e.RasterSichtbar = false;
    // Renders the preview page and samples five pixels around (8.35 cm, 6 cm), left of 002's
    // centre at x 9, converted by the scale factor times screen pixels per cm. Any strongly red
    // pixel counts as an outline.
    const auto rand = [&] {
        u.host.vorschau();
        const double f = u.e.dbSkaleFak * BildschirmPixelProCm;
        int rot = 0;
        for (int d = -2; d <= 2; ++d) {
            const QColor c(u.host.bild.pixel(int(std::lround(8.35 * f)) + d, int(std::lround(6 * f))));
            if (c.red() > 200 && c.green() < 150 && c.blue() < 150)
                ++rot;
        }
        return rot > 0;
    };
    // A target alone, with no line being drawn, draws no red outline.
    u.e.Zielperson = 2;
    QVERIFY(!rand());
    // a redraw while a line is drawn outlines the person aimed at
    u.e.AktModus = A::BeziehungslinieZiehen;
    QVERIFY(rand());
    u.e.AktModus = A::PartnerschaftslinieZiehen;
    QVERIFY(rand());
}

void TestLinien::partnerschaftslinieBalken_data()
{
    QTest::addColumn<QString>("yA");
    QTest::addColumn<QString>("yB");
    QTest::addColumn<QString>("linie");
    // The bar lies 1.8 below the larger y: 5.4 gives 7.2, and the level pair at 3 gives 4.8. Only
    // the B higher row writes the bar y with a leading space.
    QTest::newRow("B higher: padded bar") << "5.4" << "3" << "001__4.2_ 7.2_9_ 7.2_001_002_5.4_3_4.2_9__";
    QTest::newRow("A higher") << "3" << "5.4" << "001__4.2_7.2_9_7.2_001_002_3_5.4_4.2_9__";
    QTest::newRow("level") << "3" << "3" << "001__4.2_4.8_9_4.8_001_002_3_3_4.2_9__";
}

void TestLinien::partnerschaftslinieBalken()
{
    QFETCH(QString, yA);
    QFETCH(QString, yB);
    QFETCH(QString, linie);
    Leinwandumgebung u;
    zweiPersonen(u.e, yA, yB);
    const double ya = Val(yA), yb = Val(yB);
    u.klick(9, yb); // the second person first: A is the lower position all the same
    u.l.cmdSymb_Click(13);
    QCOMPARE(u.e.AktModus, A::PartnerschaftslinieZiehen);
    u.bewegen(4.2, ya);
    u.l.press(1, QPointF(4.2, ya));
    QCOMPARE(u.e.doc.cboPartnerschaftsLinien, QStringList{linie});
    QCOMPARE(u.e.AktModus, A::Keine);
    QCOMPARE(u.sicherungen(), 1);
    // After the line the outline is parked at x -5 and the band at x -1000.
    QCOMPARE(u.e.shpPerson.rect.left(), -5.0);
    QCOMPARE(u.e.Line1.linie.x1(), -1000.0);
    QVERIFY(!u.e.cmdSymbGedrueckt[13]);
    // the first person stays selected: the tool can start again at once
    QCOMPARE(u.e.AktuellePerson, 2);
    u.l.release(1, QPointF(4.2, ya));
    u.l.cmdSymb_Click(13);
    QCOMPARE(u.e.AktModus, A::PartnerschaftslinieZiehen);
}

// The deleted number 002 is reused for the new line before 003 and leaves the list; 005 stays.
void TestLinien::partnerschaftslinieFreieNummer()
{
    Leinwandumgebung u;
    zweiPersonen(u.e);
    u.e.doc.cboPartnerschaftsLinien = {QStringLiteral("001__1_9_2_9_0_0_1_1_1_2__")};
    u.e.lstGeloeschtePLinien = {QStringLiteral("002"), QStringLiteral("005")};
    u.klick(4.2, 6);
    u.l.mnuPartnerschaftsLinie_Click();
    u.klick(9, 6);
    QVERIFY(u.e.doc.cboPartnerschaftsLinien.last().startsWith(QLatin1String("002__")));
    QCOMPARE(u.e.lstGeloeschtePLinien, QStringList{QStringLiteral("005")});
}

void TestLinien::partnerschaftslinieDoppeltNurSicherung()
{
    Leinwandumgebung u;
    zweiPersonen(u.e);
    // This line already joins 001 and 002, so the new attempt adds nothing and keeps the deleted
    // list, yet still takes one snapshot.
    const QString vorhanden = QStringLiteral("001_2_4.2_7.8_9_7.8_001_002_6_6_4.2_9__");
    u.e.doc.cboPartnerschaftsLinien = {vorhanden};
    u.e.lstGeloeschtePLinien = {QStringLiteral("004")};
    u.klick(4.2, 6);
    u.l.mnuPartnerschaftsLinie_Click();
    u.klick(9, 6);
    QCOMPARE(u.e.doc.cboPartnerschaftsLinien, QStringList{vorhanden});
    QCOMPARE(u.e.lstGeloeschtePLinien, QStringList{QStringLiteral("004")});
    QCOMPARE(u.sicherungen(), 1);
}

void TestLinien::kindVerknuepfen_data()
{
    // Both x fields of the child line are written rounded to one decimal with ties to even, so
    // 5.25 gives 5.2. The second field is also clamped into the bar: 9 becomes 8 on a bar from 2
    // to 8, and 1 becomes 2 on a reversed bar from 8 to 2.
    QTest::addColumn<QString>("kindX");
    QTest::addColumn<QString>("balkenVon");
    QTest::addColumn<QString>("balkenBis");
    QTest::addColumn<QString>("kindlinie");
    QTest::newRow("within the bar") << "4.5" << "3" << "6" << "012_0_003_4.5_4.5_9.3_7.2";
    QTest::newRow("tie to even") << "5.25" << "2" << "8" << "012_0_003_5.2_5.2_9.3_7.2";
    QTest::newRow("right of the bar") << "9.0" << "2" << "8" << "012_0_003_9_8_9.3_7.2";
    QTest::newRow("left of a reversed bar") << "1" << "8" << "2" << "012_0_003_1_2_9.3_7.2";
}

void TestLinien::kindVerknuepfen()
{
    QFETCH(QString, kindX);
    QFETCH(QString, balkenVon);
    QFETCH(QString, balkenBis);
    QFETCH(QString, kindlinie);
    Leinwandumgebung u;
    paarMitKind(u.e, kindX);
    u.e.doc.cboPartnerschaftsLinien[0] =
        QStringLiteral("003__%1_7.2_%2_7.2_010_011_5_5_3_6__").arg(balkenVon, balkenBis);
    const double kx = Val(kindX);
    u.klick(kx, 9.3);
    // The child is the third person, so the current person is 3.
    QCOMPARE(u.e.AktuellePerson, 3);
    u.l.cmdSymb_Click(14);
    QCOMPARE(u.e.AktModus, A::KindVonZiehen);
    // y 7.25 lies 0.05 below the bar at 7.2, close enough to find it.
    u.bewegen(4.5, 7.25);
    QVERIFY(u.l.PartnerschaftslinieGefunden);
    QCOMPARE(u.e.AktModus, A::KindVonZiehen);
    // The band Line2 starts 0.6 above the child's y of 9.3 and ends at the mouse.
    QCOMPARE(u.e.Line2.linie, QLineF(float(kx), 9.3f - 0.6f, 4.5f, 7.25f));
    QCOMPARE(u.e.lstMovedPLines, QStringList{QStringLiteral("003")});
    QVERIFY(u.e.Line1.sichtbar);
    u.l.press(1, QPointF(4.5, 7.25));
    QCOMPARE(u.e.doc.cboKindlinien, QStringList{kindlinie});
    QCOMPARE(Feld(u.e.doc.cboPersonen[2], PersonFeld::ElternLinie), QStringLiteral("003"));
    // The child record takes the bar's number 003 as its parent line and has 14 fields.
    QCOMPARE(FeldAnzahl(u.e.doc.cboPersonen[2]), 14);
    QCOMPARE(u.e.AktModus, A::Keine);
    QCOMPARE(u.sicherungen(), 1);
    QVERIFY(!u.l.PartnerschaftslinieGefunden);
    QCOMPARE(u.e.Line2.linie.x1(), -1000.0);
}

void TestLinien::kindVerknuepfenOhneBalken()
{
    Leinwandumgebung u;
    paarMitKind(u.e);
    u.klick(4.5, 9.3);
    u.l.mnuKindVon_Click();
    u.bewegen(4.5, 7.25);
    // Moving 0.8 below the bar loses it again, and Line1 is hidden.
    u.bewegen(4.5, 8.0); // off the bar again
    QVERIFY(!u.l.PartnerschaftslinieGefunden);
    QVERIFY(!u.e.Line1.sichtbar);
    u.l.press(1, QPointF(4.5, 8.0));
    QVERIFY(u.e.doc.cboKindlinien.isEmpty());
    QCOMPARE(Feld(u.e.doc.cboPersonen[2], PersonFeld::ElternLinie), QString());
    QCOMPARE(u.sicherungen(), 1); // the press still takes its snapshot
    QCOMPARE(u.e.AktModus, A::Keine);
}

void TestLinien::linienTreffer_data()
{
    // Each row gives the list that gets the record, the record, the press point and the expected
    // mode. Keine stands for a miss, which starts a selection frame instead.
    QTest::addColumn<QString>("liste");
    QTest::addColumn<QString>("satz");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("modus");
    const int bez = int(A::BeziehungslinieMarkiert), pl = int(A::PartnerschaftslinieMarkiert);
    const int kind = int(A::KindlinieMarkiert), keine = int(A::Keine);
    // The slanted line from (2, 2) to (8, 5) has y 3.5 at x 5. Pressing 0.15 off it still hits,
    // 0.2 off misses, and its end point itself does not count.
    QTest::newRow("slanted: inside the band") << "bez" << "_0_2_2_8_5_001_002" << 5.0 << 3.65 << bez;
    QTest::newRow("slanted: outside the band") << "bez" << "_0_2_2_8_5_001_002" << 5.0 << 3.7 << keine;
    QTest::newRow("slanted: the end itself") << "bez" << "_0_2_2_8_5_001_002" << 8.0 << 5.0 << keine;
    // For the vertical line at x 2 from y 2 to 8, 0.05 beside it hits and 0.15 misses. Its end at
    // y 8 is excluded.
    QTest::newRow("vertical: within 0.1") << "bez" << "_0_2_2_2_8_001_002" << 2.05 << 5.0 << bez;
    QTest::newRow("vertical: beyond 0.1") << "bez" << "_0_2_2_2_8_001_002" << 2.15 << 5.0 << keine;
    QTest::newRow("vertical: strict in y") << "bez" << "_0_2_2_2_8_001_002" << 2.05 << 8.0 << keine;
    // For the bar at y 7.2 from x 3 to 6, 0.05 off hits and 0.15 misses, and its end at x 3 is
    // excluded. A bar written right to left still hits; one whose ends differ in y never does.
    QTest::newRow("bar: hit") << "pl" << "003__3_7.2_6_7.2_010_011_5_5_3_6__" << 4.5 << 7.25 << pl;
    QTest::newRow("bar: beyond 0.1") << "pl" << "003__3_7.2_6_7.2_010_011_5_5_3_6__" << 4.5 << 7.35 << keine;
    QTest::newRow("bar: its end") << "pl" << "003__3_7.2_6_7.2_010_011_5_5_3_6__" << 3.0 << 7.2 << keine;
    QTest::newRow("bar: right to left") << "pl" << "003__6_7.2_3_7.2_010_011_5_5_3_6__" << 4.5 << 7.25 << pl;
    QTest::newRow("bar: uneven never") << "pl" << "003__3_7.2_6_7.3_010_011_5_5_3_6__" << 4.5 << 7.25 << keine;
    // The child line runs at x 5 from y 9 to the bar at 7.2. At y 8, 0.05 beside it hits and 0.15
    // misses.
    QTest::newRow("child line: hit") << "kind" << "020_0_003_5_5_9_7.2" << 5.05 << 8.0 << kind;
    QTest::newRow("child line: miss") << "kind" << "020_0_003_5_5_9_7.2" << 5.15 << 8.0 << keine;
}

void TestLinien::linienTreffer()
{
    QFETCH(QString, liste);
    QFETCH(QString, satz);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(int, modus);
    Leinwandumgebung u;
    u.e.doc.cboPersonen = {person(QStringLiteral("020"), 1, QStringLiteral("5"), QStringLiteral("9"),
                                  QStringLiteral("0.6"))};
    if (liste == QLatin1String("bez"))
        u.e.doc.cboBeziehungsLinien = {satz};
    else if (liste == QLatin1String("pl"))
        u.e.doc.cboPartnerschaftsLinien = {satz};
    else
        u.e.doc.cboKindlinien = {satz};
    u.bewegen(x, y);
    u.l.press(1, QPointF(x, y));
    // A miss is expected to start the selection frame.
    const A erwartet = modus == int(A::Keine) ? A::AuswahlrahmenZiehen : A(modus);
    QCOMPARE(u.e.AktModus, erwartet);
    // A hit bar becomes the selected line at index 0 with Line1 shown; every other result leaves
    // no bar selected.
    if (erwartet == A::PartnerschaftslinieMarkiert) {
        QCOMPARE(u.e.lstMovedPLines, QStringList{QStringLiteral("003")});
        QVERIFY(u.e.Line1.sichtbar);
        QCOMPARE(u.e.AktPLinienIndex, 0);
    } else {
        QVERIFY(u.e.lstMovedPLines.isEmpty());
    }
    // Selecting a relationship or child line enables the delete menu.
    if (erwartet == A::BeziehungslinieMarkiert || erwartet == A::KindlinieMarkiert)
        QVERIFY(u.e.mnuLoeschen1Aktiv);
}

void TestLinien::pressAufMarkierteLinie()
{
    Leinwandumgebung u;
    // Two relationship lines at y 5 and y 6 from x 2 to 8, and a bar at y 5 over the same span.
    u.e.doc.cboBeziehungsLinien = {QStringLiteral("_0_2_5_8_5_001_002"), QStringLiteral("_0_2_6_8_6_001_003")};
    u.e.doc.cboPartnerschaftsLinien = {QStringLiteral("003__2_5_8_5_010_011_3_3_2_8__")};
    // where lines cross, the relationship line wins over the bar
    u.klick(5, 5.05);
    QCOMPARE(u.e.AktModus, A::BeziehungslinieMarkiert);
    QCOMPARE(u.e.AktBezLinienIndex, 0);
    // right press: the popup, the selection stays
    u.klick(5, 5.05, 2);
    QCOMPARE(u.host.menues.first(), QStringLiteral("mnuBezLinie"));
    QCOMPARE(u.e.AktModus, A::BeziehungslinieMarkiert);
    // a left press on the other line only deselects
    u.bewegen(5, 6.05);
    u.l.press(1, QPointF(5, 6.05));
    QCOMPARE(u.e.AktModus, A::Keine);
    // Deselecting keeps the old index 0.
    QCOMPARE(u.e.AktBezLinienIndex, 0);
    u.l.release(1, QPointF(5, 6.05));
    // After the release, a plain click selects the second line, index 1.
    u.klick(5, 6.05);
    QCOMPARE(u.e.AktBezLinienIndex, 1);
}

void TestLinien::rechtsklickUnmarkierteLinien()
{
    Leinwandumgebung u;
    u.e.doc.cboBeziehungsLinien = {QStringLiteral("_0_2_5_8_5_001_002")};
    u.e.doc.cboPartnerschaftsLinien = {QStringLiteral("003__2_9_8_9_010_011_3_3_2_8__")};
    u.klick(5, 5.05, 2);
    QCOMPARE(u.host.menues, QStringList{QStringLiteral("mnuBezLinie")}); // shown by the release
    // A click on empty page clears the selection.
    u.klick(1, 1);
    u.host.menues.clear();
    // On a bar, the first right click only selects it; the second shows its menu.
    u.klick(5, 9.05, 2);
    QCOMPARE(u.e.AktModus, A::PartnerschaftslinieMarkiert);
    QVERIFY(u.host.menues.isEmpty());
    u.klick(5, 9.05, 2);
    QCOMPARE(u.host.menues, QStringList{QStringLiteral("mnuPLinie")});
}

void TestLinien::doppelklick_data()
{
    // Each row gives the point, the expected dialog or menu, and the mode, where
    // AuswahlrahmenZiehen skips the mode check.
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("menue");
    QTest::addColumn<int>("modus");
    // The text box at x 2 and the line at y 2.5 from x 1 to 6 both lie under (3, 2.5); the box
    // wins and opens its dialog for editing.
    QTest::newRow("text box over a line") << 3.0 << 2.5 << "Textbox" << "" << int(A::TextboxBearbeiten);
    // The legend is hidden, yet a double click at (15, 25), inside x 13 to 17.7 and y 24 to 26.25,
    // still opens its dialog.
    QTest::newRow("hidden legend") << 15.0 << 25.0 << "Legende" << "" << int(A::AuswahlrahmenZiehen);
    QTest::newRow("relationship line") << 5.0 << 5.05 << "BezLinie _0_2_5_8_5_001_002" << "" << int(A::Keine);
    QTest::newRow("partnership line") << 5.0 << 9.05 << "PLinie 003__2_9_8_9_010_011_3_3_2_8__" << ""
                                      << int(A::Keine);
    // The child line runs at x 10 between y 14 and the bar at 9. A double click on it shows the
    // child line menu rather than a dialog.
    QTest::newRow("child line") << 10.05 << 12.0 << "" << "mnuKindLinie" << int(A::Keine);
}

void TestLinien::doppelklick()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QString, dialog);
    QFETCH(QString, menue);
    QFETCH(int, modus);
    Leinwandumgebung u;
    u.e.doc.cboPersonen = {person(QStringLiteral("020"), 1, QStringLiteral("10"), QStringLiteral("14"))};
    u.e.doc.cboBeziehungsLinien = {QStringLiteral("_0_2_5_8_5_001_002"), QStringLiteral("_0_1_2.5_6_2.5_001_003")};
    u.e.doc.cboPartnerschaftsLinien = {QStringLiteral("003__2_9_8_9_010_011_3_3_2_8__")};
    u.e.doc.cboKindlinien = {QStringLiteral("020_0_003_10_10_14_9")};
    u.e.doc.cboTextboxen = {QStringLiteral("2_2_Arial_10_0_0_0_0_0_Hallo_3_1")};
    u.e.LegendeAnzeigen = false;
    u.e.LegendeX = 13;
    u.e.LegendeY = 24;
    u.e.LegendeBreite = 4.7;
    u.e.LegendeHoehe = 2.25;
    // a double click arrives as press, release, double click, release
    u.bewegen(x, y);
    u.l.press(1, QPointF(x, y));
    u.l.release(1, QPointF(x, y));
    u.l.doubleClick();
    u.l.release(1, QPointF(x, y));
    QCOMPARE(u.host.dialoge, dialog.isEmpty() ? QStringList() : QStringList{dialog});
    QCOMPARE(u.host.menues, menue.isEmpty() ? QStringList() : QStringList{menue});
    if (modus != int(A::AuswahlrahmenZiehen))
        QCOMPARE(int(u.e.AktModus), modus);
    // Editing the text box sets the marker to the box x 2 and makes box 0 current.
    if (dialog == QLatin1String("Textbox")) {
        QCOMPARE(u.e.Marker_X, 2.0f);
        QCOMPARE(u.e.AktuelleTextBox, 0);
        QCOMPARE(u.e.AktObjekttyp, QStringLiteral("Textbox"));
    }
}

void TestLinien::doppelklickPersonNachVerzoegerung()
{
    Leinwandumgebung u;
    u.e.doc.cboPersonen = {person(QStringLiteral("001"), 1, QStringLiteral("5"), QStringLiteral("5"))};
    u.e.doc.cboBeziehungsLinien = {QStringLiteral("_0_2_8_8_8_001_002")};
    u.bewegen(5, 5);
    u.l.press(1, QPointF(5, 5));
    u.l.release(1, QPointF(5, 5));
    u.l.doubleClick();
    QVERIFY(u.host.dialoge.isEmpty()); // after the current event has finished
    // QTRY_COMPARE keeps the event loop running until the deferred person dialog arrives.
    QTRY_COMPARE(u.host.dialoge, QStringList{QStringLiteral("Person")});
    // a double click on a selected line deselects it with its press and opens nothing
    u.host.dialoge.clear();
    u.klick(1, 1);
    // Selects the relationship line at y 8 before the double click.
    u.klick(5, 8.05);
    QCOMPARE(u.e.AktModus, A::BeziehungslinieMarkiert);
    u.bewegen(5, 8.05);
    u.l.press(1, QPointF(5, 8.05));
    u.l.release(1, QPointF(5, 8.05));
    u.l.doubleClick();
    // Waiting 150 ms gives any deferred dialog time to appear.
    QTest::qWait(150);
    QVERIFY(u.host.dialoge.isEmpty());
}

void TestLinien::balkenZiehen_data()
{
    // Each row gives the drop y, the expected bar record and the bar y written into the child
    // line. Snapping by 0.3: 8.0 gives 26.67, 27 steps, 8.1; 7.4 gives 24.67, 25 steps, 7.5; 7.3
    // gives 24.33, 24 steps, 7.2. 0.5 gives 1.67, 2 steps, written as .6.
    QTest::addColumn<double>("y");
    QTest::addColumn<QString>("linie");
    QTest::addColumn<QString>("kindBalken");
    QTest::newRow("8.0 to 8.1") << 8.0 << "003__3_8.1_6_8.1_010_011_5_5_3_6__" << " 8.1";
    QTest::newRow("7.4 to 7.5") << 7.4 << "003__3_7.5_6_7.5_010_011_5_5_3_6__" << " 7.5";
    QTest::newRow("7.3 to 7.2") << 7.3 << "003__3_7.2_6_7.2_010_011_5_5_3_6__" << " 7.2";
    QTest::newRow("below 1 cm") << 0.5 << "003__3_.6_6_.6_010_011_5_5_3_6__" << " .6";
}

void TestLinien::balkenZiehen()
{
    QFETCH(double, y);
    QFETCH(QString, linie);
    QFETCH(QString, kindBalken);
    Leinwandumgebung u;
    paarMitKind(u.e);
    u.e.doc.cboKindlinien = {QStringLiteral("012_0_003_4.5_4.5_9.3_7.2"), QStringLiteral("013_0_004_1_1_9_7.2")};
    // The drag starts on the bar at (4.5, 7.25), 0.05 below it.
    u.ziehen(QPointF(4.5, 7.25), QPointF(4.5, y));
    QCOMPARE(u.e.doc.cboPartnerschaftsLinien[0], linie);
    QCOMPARE(Feld(u.e.doc.cboKindlinien[0], KindLinieFeld::BalkenY), kindBalken);
    QCOMPARE(u.e.doc.cboKindlinien[1], QStringLiteral("013_0_004_1_1_9_7.2"));
    QCOMPARE(u.e.AktModus, A::Keine);
    // A completed drag takes one snapshot, deselects and hides Line1.
    QCOMPARE(u.sicherungen(), 1);
    QVERIFY(!u.e.mnuLoeschen1Aktiv);
    QCOMPARE(u.e.Line1.linie.x1(), -1000.0);
}

void TestLinien::balkenOhneBewegungBleibtMarkiert()
{
    Leinwandumgebung u;
    paarMitKind(u.e);
    const QString vorher = u.e.doc.cboPartnerschaftsLinien[0];
    // A click without movement selects the bar, enables delete, keeps Line1 hidden and changes
    // nothing.
    u.klick(4.5, 7.25);
    QCOMPARE(u.e.AktModus, A::PartnerschaftslinieMarkiert);
    QVERIFY(u.e.mnuLoeschen1Aktiv);
    QVERIFY(!u.e.Line1.sichtbar);
    QCOMPARE(u.e.doc.cboPartnerschaftsLinien[0], vorher);
    QCOMPARE(u.sicherungen(), 0);
    u.bewegen(4.5, 9); // without a button nothing moves
    QCOMPARE(u.e.doc.cboPartnerschaftsLinien[0], vorher);
}

void TestLinien::balkenMitRechterTasteBewegtNichts()
{
    Leinwandumgebung u;
    paarMitKind(u.e);
    const QString vorher = u.e.doc.cboPartnerschaftsLinien[0];
    // A drag with the right button only selects the bar and leaves its record unchanged, with no
    // snapshot.
    u.ziehen(QPointF(4.5, 7.25), QPointF(4.5, 9), 2);
    QCOMPARE(u.e.doc.cboPartnerschaftsLinien[0], vorher);
    QCOMPARE(u.e.AktModus, A::PartnerschaftslinieMarkiert);
    QVERIFY(u.e.mnuLoeschen1Aktiv);
    QCOMPARE(u.sicherungen(), 0);
}

QTEST_MAIN(TestLinien)
#include "test_linien.moc"
