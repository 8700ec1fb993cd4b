// Selecting and moving persons, the lines that follow a moved person, and the person
// flag buttons.
#include "canvas/leinwand_testhilfe.h"

#include <QtTest>

using namespace orv;
using namespace orvtest;
using A = Aktionsmodus;

namespace {

// Father 001 and mother 002 with their partnership line 001 (dates with a blank), a
// relationship line between them and a child 003 hanging from the bar.
void familie(Editor &e)
{
    // Each person() call gives a number, a kind (1 or 2 here), the centre x and the centre y. The
    // records below name 001 and 002 by number; the tests move those persons and expect their
    // coordinates to change inside these strings.
    e.doc.cboPersonen = {person(QStringLiteral("001"), 1, QStringLiteral("3.3"), QStringLiteral("3")),
                         person(QStringLiteral("002"), 2, QStringLiteral("9"), QStringLiteral("3")),
                         person(QStringLiteral("003"), 1, QStringLiteral("6"), QStringLiteral("7"))};
    FeldSetzen(e.doc.cboPersonen[2], PersonFeld::ElternLinie, QStringLiteral("001"));
    e.doc.cboPartnerschaftsLinien = {QStringLiteral("001_2_3.3_4.8_9_4.8_001_002_3_3_3.3_9__# 1.1.90##")};
    e.doc.cboBeziehungsLinien = {QStringLiteral("_0_3.3_3_9_3_001_002")};
    e.doc.cboKindlinien = {QStringLiteral("003_0_001_6_6_7_4.8")};
}

} // namespace

// Each slot builds a fresh Leinwandumgebung, so no editor state carries over from one test to the
// next.
class TestPersonen : public QObject {
    Q_OBJECT
private slots:
    void pressWaehltPerson();
    void ueberlappendeGewinntSpaetere();
    void randIstKeinTreffer();
    void rechtsklickInstitution();
    void rechtsklickKindOhneVerknuepfung();
    void nachKontextmenueNurZuruecksetzen();
    void ziehenMitLinien();
    void umrissErstNachEinemRasterschritt();
    void klickOhneBewegung();
    void personNebenRasterRastetEin();
    void linienFolgen_data();
    void linienFolgen();
    void zwillingeHaengenZusammen();
    void beziehungslinieZuSichSelbst();
    void eigenschaften_data();
    void eigenschaften();
    void eigenschaftAussehenEntscheidet();
    void eigenschaftOhnePerson();
};

// The leading $ in 002's Tod field is what presses flag button 2, as the eigenschaften rows also
// show; button 1 stays up.
void TestPersonen::pressWaehltPerson()
{
    Leinwandumgebung u;
    familie(u.e);
    FeldSetzen(u.e.doc.cboPersonen[1], PersonFeld::Tod, QStringLiteral("$70"));
    // A move to the point comes first, so the canvas has its pointer position before the press.
    u.bewegen(9.2, 3.1);
    u.l.press(1, QPointF(9.2, 3.1));
    QCOMPARE(u.e.AktModus, A::PersonMarkiert);
    QCOMPARE(u.e.AktuellePerson, 2);
    QCOMPARE(u.e.AktPersonNr, QStringLiteral("002"));
    QCOMPARE(u.e.AktuellerPersonenString, u.e.doc.cboPersonen[1]);
    QCOMPARE(u.e.AktObjekttyp, QStringLiteral("Person"));
    QCOMPARE(u.e.lstMovedPers, QStringList{QStringLiteral("002")});
    // The marker is the person's box corner: centre minus half the 1.2 size, so 9 − 0.6 = 8.4 and
    // 3 − 0.6 = 2.4.
    QCOMPARE(u.e.Marker_X, 8.4f);
    QCOMPARE(u.e.Marker_Y, 2.4f);
    QCOMPARE(u.e.shpMask.form, 3); // circle for a female
    QVERIFY(!u.e.shpMask.sichtbar);
    QVERIFY(u.e.PersonenleisteSichtbar);
    QVERIFY(u.e.cmdSymb14Sichtbar);
    QVERIFY(u.e.mnuLoeschen1Aktiv);
    QVERIFY(u.e.cmdEigenschaftenGedrueckt[2]);
    QVERIFY(!u.e.cmdEigenschaftenGedrueckt[1]);
    QVERIFY(u.host.vorschauen >= 1);
    // A left press selects and opens no popup menu.
    QVERIFY(u.host.menues.isEmpty());
}

// A press at 5.3 lies inside both boxes. The person later in the list wins, which matches the
// drawing order where the later one lies on top.
void TestPersonen::ueberlappendeGewinntSpaetere()
{
    Leinwandumgebung u;
    u.e.doc.cboPersonen = {person(QStringLiteral("001"), 1, QStringLiteral("5"), QStringLiteral("5")),
                           person(QStringLiteral("002"), 2, QStringLiteral("5.5"), QStringLiteral("5"))};
    u.klick(5.3, 5);
    QCOMPARE(u.e.AktuellePerson, 2);
}

// Size 1 puts the box edge exactly at 5.5. A press there is a miss and starts a selection frame.
// The same press at 5.49 hits.
void TestPersonen::randIstKeinTreffer()
{
    Leinwandumgebung u;
    u.e.doc.cboPersonen = {person(QStringLiteral("001"), 1, QStringLiteral("5"), QStringLiteral("5"),
                                  QStringLiteral("1"))};
    u.bewegen(5.5, 5);
    u.l.press(1, QPointF(5.5, 5));
    QCOMPARE(u.e.AktuellePerson, 0);
    QCOMPARE(u.e.AktModus, A::AuswahlrahmenZiehen);
    u.l.release(1, QPointF(5.5, 5));
    u.klick(5.49, 5);
    QCOMPARE(u.e.AktuellePerson, 1);
}

// A right press on a kind-9 person opens mnuPerson. It hides that menu's line entries even though
// they were made visible just before, and shows neither the person bar nor the outline.
void TestPersonen::rechtsklickInstitution()
{
    Leinwandumgebung u;
    u.e.doc.cboPersonen = {person(QStringLiteral("001"), 9, QStringLiteral("5"), QStringLiteral("5"))};
    u.e.mnuPersonLinienSichtbar = true;
    u.bewegen(5, 5);
    u.l.press(2, QPointF(5, 5));
    QCOMPARE(u.host.menues, QStringList{QStringLiteral("mnuPerson")});
    QCOMPARE(u.e.AktModus, A::Kontextmenue);
    QVERIFY(!u.e.mnuPersonLinienSichtbar);
    QVERIFY(!u.e.PersonenleisteSichtbar);
    QVERIFY(!u.e.shpMask.sichtbar);
}

// Child 003 already has a parent line, so "child of" is off and symbol 14 is hidden. After the
// popup, the next press only resets. A second press on 001, which has no parent line, turns both
// on.
void TestPersonen::rechtsklickKindOhneVerknuepfung()
{
    Leinwandumgebung u;
    familie(u.e);
    u.bewegen(6, 7);
    u.l.press(2, QPointF(6, 7));
    QVERIFY(u.e.mnuPersonLinienSichtbar);
    QVERIFY(!u.e.mnuKindVonAktiv);   // already linked as a child
    QVERIFY(!u.e.cmdSymb14Sichtbar);
    u.l.release(2, QPointF(6, 7));
    u.bewegen(3.3, 3);
    u.l.press(2, QPointF(3.3, 3)); // after the popup: only resets
    u.l.release(2, QPointF(3.3, 3));
    u.bewegen(3.3, 3);
    u.l.press(2, QPointF(3.3, 3));
    QVERIFY(u.e.mnuKindVonAktiv);
    QVERIFY(u.e.cmdSymb14Sichtbar);
}

// The first press after a context menu only clears state. Mode goes to Keine, Line1 is moved off
// to −1000, and the press hits no person.
void TestPersonen::nachKontextmenueNurZuruecksetzen()
{
    Leinwandumgebung u;
    familie(u.e);
    u.klick(3.3, 3, 2);
    QCOMPARE(u.e.AktModus, A::Kontextmenue);
    u.e.Line1 = {QLineF(1, 1, 5, 5), true};
    u.bewegen(9, 3);
    u.l.press(1, QPointF(9, 3));
    QCOMPARE(u.e.AktModus, A::Keine);
    QCOMPARE(u.e.AktuellePerson, 1); // nothing new selected
    QCOMPARE(u.e.Line1.linie.x1(), -1000.0);
}

// The pointer moves 1.05 but the person moves 0.9 to 4.2, so the drag goes in whole grid steps.
// The relationship line and both x copies of 001 in the partnership record follow. The child line
// stays as it was.
void TestPersonen::ziehenMitLinien()
{
    Leinwandumgebung u;
    familie(u.e);
    u.ziehen(QPointF(3.3, 3.0), QPointF(4.35, 3.0));
    // The saved record is rewritten: numbers are written without trailing zeros, and the empty
    // 15th field is gone.
    QCOMPARE(u.e.doc.cboPersonen[0], QStringLiteral("001_1_4.2_3_1.2_0__0_0_____"));
    QCOMPARE(u.e.doc.cboBeziehungsLinien[0], QStringLiteral("_0_4.2_3_9_3_001_002"));
    QCOMPARE(u.e.doc.cboPartnerschaftsLinien[0],
             QStringLiteral("001_2_4.2_4.8_9_4.8_001_002_3_3_4.2_9__# 1.1.90##"));
    QCOMPARE(u.e.doc.cboKindlinien[0], QStringLiteral("003_0_001_6_6_7_4.8"));
    QCOMPARE(u.e.AktModus, A::Keine);
    // One drag saves one undo slot, and that slot holds the document after the move.
    QCOMPARE(u.sicherungen(), 1);
    QCOMPARE(u.e.undoSlots[1], u.e.doc);
    QCOMPARE(u.e.shpMask.rect.left(), -1000.0);
    // the selection stays with the person
    QCOMPARE(u.e.lstMovedPers, QStringList{QStringLiteral("001")});
    QCOMPARE(u.e.AktuellePerson, 1);
}

// From a press at 3.3, moving 0.25 shows no outline. Moving 0.35 shows it with its left at 3.0,
// which is the original left 2.7 plus 0.3. Moving back hides it.
void TestPersonen::umrissErstNachEinemRasterschritt()
{
    Leinwandumgebung u;
    familie(u.e);
    u.bewegen(3.3, 3);
    u.l.press(1, QPointF(3.3, 3));
    u.bewegen(3.55, 3.2, 1);
    QVERIFY(!u.e.shpMask.sichtbar);
    u.bewegen(3.65, 3.2, 1);
    QVERIFY(u.e.shpMask.sichtbar);
    QVERIFY(qAbs(u.e.shpMask.rect.left() - 3.0) < 1e-5);
    u.bewegen(3.4, 3.1, 1);
    QVERIFY(!u.e.shpMask.sichtbar);
    // only the left button alone drags
    u.bewegen(8, 8, 3);
    QVERIFY(qAbs(u.e.shpMask.rect.left() - 2.7) < 1e-5);
    // the circle-line test, the marker removal and the selection; none while dragging
    QCOMPARE(u.host.vorschauen, 3);
}

// A click without movement still normalises the record, dropping "3.30" to "3.3" and the 15th
// field. It takes no undo save.
void TestPersonen::klickOhneBewegung()
{
    Leinwandumgebung u;
    u.e.doc.cboPersonen = {QStringLiteral("001_1_3.30_3.00_1.2_0__0_0______")};
    u.klick(3.3, 3);
    QCOMPARE(u.e.doc.cboPersonen[0], QStringLiteral("001_1_3.3_3_1.2_0__0_0_____"));
    QCOMPARE(u.e.AktModus, A::PersonMarkiert);
    QCOMPARE(u.sicherungen(), 0);
}

// A person off the grid at 3.25 that is dragged 0.05 snaps to 3.3 and counts as a change.
void TestPersonen::personNebenRasterRastetEin()
{
    Leinwandumgebung u;
    u.e.doc.cboPersonen = {person(QStringLiteral("001"), 1, QStringLiteral("3.25"), QStringLiteral("3"))};
    u.ziehen(QPointF(3.25, 3), QPointF(3.3, 3));
    QCOMPARE(Feld(u.e.doc.cboPersonen[0], PersonFeld::X), QStringLiteral("3.3"));
    QCOMPARE(u.sicherungen(), 1);
}

// nr is the moved person and nx/ny its new centre. The last three columns are the expected
// relationship, partnership and child records.
void TestPersonen::linienFolgen_data()
{
    QTest::addColumn<QString>("nr");
    QTest::addColumn<float>("nx");
    QTest::addColumn<float>("ny");
    QTest::addColumn<QString>("bez");
    QTest::addColumn<QString>("plinie");
    QTest::addColumn<QString>("kind");
    QTest::newRow("A right of B: child to the nearer end")
        << "001" << 10.2f << 3.0f << "_0_10.2_3_9_3_001_002"
        << "001_2_10.2_4.8_9_4.8_001_002_3_3_10.2_9__# 1.1.90##" << "003_0_001_6_9_7_4.8";
    QTest::newRow("A below 1 cm: plain form")
        << "001" << 0.6f << 0.6f << "_0_.6_.6_9_3_001_002"
        << "001_2_0.6_4.8_9_4.8_001_002_0.6_3_0.6_9__# 1.1.90##" << "003_0_001_6_6_7_4.8";
    QTest::newRow("B below 1 cm: compact form")
        << "002" << 0.6f << 0.6f << "_0_3.3_3_.6_.6_001_002"
        << "001_2_3.3_4.8_.6_4.8_001_002_3_.6_3.3_.6__# 1.1.90##" << "003_0_001_6_3.3_7_4.8";
    QTest::newRow("child right of the bar")
        << "003" << 10.0f << 7.0f << "_0_3.3_3_9_3_001_002"
        << "001_2_3.3_4.8_9_4.8_001_002_3_3_3.3_9__# 1.1.90##" << "003_0_001_10_9_7_4.8";
    QTest::newRow("child at the bar end keeps its x")
        << "003" << 9.0f << 7.5f << "_0_3.3_3_9_3_001_002"
        << "001_2_3.3_4.8_9_4.8_001_002_3_3_3.3_9__# 1.1.90##" << "003_0_001_9_9_7.5_4.8";
}

// Calls the line adjustment directly with a preset new centre, without any drag. Marker_X is set
// beforehand so the test can see the call reset it to −1000.
void TestPersonen::linienFolgen()
{
    QFETCH(QString, nr);
    QFETCH(float, nx);
    QFETCH(float, ny);
    QFETCH(QString, bez);
    QFETCH(QString, plinie);
    QFETCH(QString, kind);
    Leinwandumgebung u;
    familie(u.e);
    u.e.AktPersonNr = nr;
    u.l.NeuerMittelpunktX = nx;
    u.l.NeuerMittelpunktY = ny;
    u.e.Marker_X = 5;
    u.l.LinienNachPersonAnpassen();
    QCOMPARE(u.e.doc.cboBeziehungsLinien[0], bez);
    QCOMPARE(u.e.doc.cboPartnerschaftsLinien[0], plinie);
    QCOMPARE(u.e.doc.cboKindlinien[0], kind);
    QCOMPARE(u.e.Marker_X, -1000.0f);
    QCOMPARE(u.host.vorschauen, 1);
}

void TestPersonen::zwillingeHaengenZusammen()
{
    Leinwandumgebung u;
    familie(u.e);
    u.e.doc.cboPersonen << person(QStringLiteral("004"), 2, QStringLiteral("7.2"), QStringLiteral("6.9"));
    FeldSetzen(u.e.doc.cboPersonen[2], PersonFeld::Y, QStringLiteral("6.9"));
    FeldSetzen(u.e.doc.cboPersonen[2], PersonFeld::Zwilling, QStringLiteral("2E004"));
    FeldSetzen(u.e.doc.cboPersonen[3], PersonFeld::Zwilling, QStringLiteral("2E003"));
    FeldSetzen(u.e.doc.cboPersonen[3], PersonFeld::ElternLinie, QStringLiteral("001"));
    u.e.doc.cboKindlinien = {QStringLiteral("003_0_001_6_6.6_6.9_4.8"), QStringLiteral("004_0_001_7.2_6.6_6.9_4.8")};
    // move twin 003 to 4.8: both hang at the midpoint 6 of the two children
    u.ziehen(QPointF(6, 6.9), QPointF(4.8, 6.9));
    // Moving 003 to 4.8 gives a twin midpoint of (4.8 + 7.2) / 2 = 6. Both child lines take 6 as
    // their hang x, and 004's own x of 7.2 stays.
    QCOMPARE(Feld(u.e.doc.cboPersonen[2], PersonFeld::X), QStringLiteral("4.8"));
    QCOMPARE(u.e.doc.cboKindlinien[0], QStringLiteral("003_0_001_4.8_6_6.9_4.8"));
    QCOMPARE(u.e.doc.cboKindlinien[1], QStringLiteral("004_0_001_7.2_6_6.9_4.8"));
    // moving a parent re-hangs the twins together at the midpoint of the persons
    u.ziehen(QPointF(3.3, 3), QPointF(6.3, 3));
    QCOMPARE(Feld(u.e.doc.cboKindlinien[0], KindLinieFeld::HaengeX), QStringLiteral("6.3"));
    QCOMPARE(Feld(u.e.doc.cboKindlinien[1], KindLinieFeld::HaengeX), QStringLiteral("6.3"));
}

// When a relationship line has 001 at both ends, only the first coordinate pair follows the
// person. The second pair, 2_2, is left as it was.
void TestPersonen::beziehungslinieZuSichSelbst()
{
    Leinwandumgebung u;
    familie(u.e);
    u.e.doc.cboBeziehungsLinien = {QStringLiteral("_0_1_1_2_2_001_001")};
    u.e.AktPersonNr = QStringLiteral("001");
    u.l.NeuerMittelpunktX = 4.5f;
    u.l.NeuerMittelpunktY = 3.3f;
    u.l.LinienNachPersonAnpassen();
    QCOMPARE(u.e.doc.cboBeziehungsLinien[0], QStringLiteral("_0_4.5_3.3_2_2_001_001"));
}

// Button knopf toggles person field knopf+4. gedrueckt is the button's state after selection, and
// the last two columns are the field after one and after two clicks. On button 2 a $ is added or
// removed, and a stray inner $ counts as absent. Buttons 1, 3 and 4 swap between 0 and 1.
void TestPersonen::eigenschaften_data()
{
    QTest::addColumn<int>("knopf");
    QTest::addColumn<QString>("vorher");
    QTest::addColumn<bool>("gedrueckt");
    QTest::addColumn<QString>("nachEinem");
    QTest::addColumn<QString>("nachZwei");
    QTest::newRow("new person deceased") << 2 << "" << false << "$" << "";
    QTest::newRow("deceased with age") << 2 << "$45" << true << "45" << "$45";
    QTest::newRow("stray dollar") << 2 << "4$5" << false << "$45" << "45";
    QTest::newRow("index person") << 1 << "0" << false << "1" << "0";
    QTest::newRow("addiction") << 3 << "0" << false << "1" << "0";
    QTest::newRow("illness on") << 4 << "1" << true << "0" << "1";
}

void TestPersonen::eigenschaften()
{
    QFETCH(int, knopf);
    QFETCH(QString, vorher);
    QFETCH(bool, gedrueckt);
    QFETCH(QString, nachEinem);
    QFETCH(QString, nachZwei);
    Leinwandumgebung u;
    // a new person with its empty 15th field
    u.e.doc.cboPersonen = {QStringLiteral("001_1_3_3_1.2_0__0_0______")};
    // Writes the starting value into the field this button controls.
    FeldSetzen(u.e.doc.cboPersonen[0], knopf + 4, vorher);
    u.klick(3, 3);
    QCOMPARE(u.e.cmdEigenschaftenGedrueckt[knopf], gedrueckt);
    u.l.cmdEigenschaften_Click(knopf);
    QCOMPARE(Feld(u.e.doc.cboPersonen[0], knopf + 4), nachEinem);
    // After the click the record has 14 fields, because the empty 15th field is dropped when it is
    // rewritten.
    QCOMPARE(FeldAnzahl(u.e.doc.cboPersonen[0]), 14);
    QCOMPARE(u.e.cmdEigenschaftenGedrueckt[knopf], !gedrueckt);
    // Each click saves one undo slot, so two clicks give two.
    QCOMPARE(u.sicherungen(), 1);
    u.l.cmdEigenschaften_Click(knopf);
    QCOMPARE(Feld(u.e.doc.cboPersonen[0], knopf + 4), nachZwei);
    QCOMPARE(u.sicherungen(), 2);
    QCOMPARE(u.e.AktModus, A::PersonMarkiert);
}

// The field is set to 1 behind the canvas's back after selection, while the button still shows it
// as up. The click sets 1 and presses the button. It goes by the button state, not by the field's
// current value.
void TestPersonen::eigenschaftAussehenEntscheidet()
{
    Leinwandumgebung u;
    u.e.doc.cboPersonen = {person(QStringLiteral("001"), 1, QStringLiteral("3"), QStringLiteral("3"))};
    u.klick(3, 3);
    FeldSetzen(u.e.doc.cboPersonen[0], PersonFeld::Index, QStringLiteral("1"));
    u.l.cmdEigenschaften_Click(1);
    QCOMPARE(Feld(u.e.doc.cboPersonen[0], PersonFeld::Index), QStringLiteral("1"));
    QVERIFY(u.e.cmdEigenschaftenGedrueckt[1]);
    QCOMPARE(u.sicherungen(), 1);
}

// A click with no selection changes nothing. The same holds with AktuellePerson 2 in a one-person
// list. Neither case saves.
void TestPersonen::eigenschaftOhnePerson()
{
    Leinwandumgebung u;
    u.e.doc.cboPersonen = {person(QStringLiteral("001"), 1, QStringLiteral("3"), QStringLiteral("3"))};
    const QString vorher = u.e.doc.cboPersonen[0];
    u.l.cmdEigenschaften_Click(1);
    u.e.AktuellerPersonenString = vorher;
    u.e.AktuellePerson = 2;
    u.l.cmdEigenschaften_Click(1);
    QCOMPARE(u.e.doc.cboPersonen[0], vorher);
    QCOMPARE(u.sicherungen(), 0);
}

QTEST_MAIN(TestPersonen)
#include "test_personen.moc"
