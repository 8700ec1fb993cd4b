// Palette tools and inserting persons and parents by a click on the page.
#include "canvas/leinwand_testhilfe.h"
#include "document/zahlen.h"

#include <QtTest>

using namespace orv;
using namespace orvtest;
using A = Aktionsmodus;

// Qt Test case for inserting by palette and click. Each slot builds a fresh Leinwandumgebung and
// drives the canvas through palette clicks, moves, presses and releases. It then checks the editor
// state and the previews, messages, menus and snapshots the host recorded.
class TestEinfuegen : public QObject {
    Q_OBJECT
private slots:
    void werkzeugWaehlen_data();
    void werkzeugWaehlen();
    void linienwerkzeugOhnePersonBleibtSymbol();
    void personPerKlickAmRaster();
    void rasterfangMitDoppelterGenauigkeit_data();
    void rasterfangMitDoppelterGenauigkeit();
    void freieNummerZuerst();
    void personenGrenzeMeldetUndFuegtNichtsEin();
    void elternEinfuegen_data();
    void elternEinfuegen();
    void werkzeugAufVorhandenerPersonFuegtEin();
    void werkzeugAufLegendeUndKreislinie_data();
    void werkzeugAufLegendeUndKreislinie();
    void zwillingsmenueOhneWahlEntschaerft();
    void loslassenOhneWerkzeugSetztNurZurueck();
};

// Each row gives the palette index, the mode that tool should arm, the expected symbol code and
// size (-1 skips that check), the expected pointer and whether the palette button stays pressed.
void TestEinfuegen::werkzeugWaehlen_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("modus");
    QTest::addColumn<int>("code");
    QTest::addColumn<float>("groesse");
    QTest::addColumn<int>("zeiger");
    QTest::addColumn<bool>("gedrueckt");
    QTest::newRow("male") << 1 << int(A::SymbolSetzen) << 1 << 1.2f << 1 << false;
    QTest::newRow("pregnancy small") << 3 << int(A::SymbolSetzen) << 3 << 0.6f << 1 << false;
    QTest::newRow("abortion small") << 7 << int(A::SymbolSetzen) << 7 << 0.6f << 1 << false;
    QTest::newRow("institution") << 17 << int(A::SymbolSetzen) << 9 << 1.2f << 1 << false;
    QTest::newRow("trans f to m") << 18 << int(A::SymbolSetzen) << 10 << 1.2f << 1 << false;
    QTest::newRow("nonconforming") << 20 << int(A::SymbolSetzen) << 12 << 1.2f << 1 << false;
    QTest::newRow("circle line") << 9 << int(A::KreislinieZeichnen) << -1 << -1.0f << 0 << true;
    QTest::newRow("text") << 10 << int(A::TextboxSetzen) << -1 << -1.0f << 2 << true;
    QTest::newRow("parents") << 11 << int(A::ElternSetzen) << -1 << 1.2f << 1 << false;
    QTest::newRow("arrow") << 15 << int(A::PfeilZiehen) << -1 << -1.0f << 0 << false;
    QTest::newRow("double arrow") << 16 << int(A::PfeilZiehen) << -1 << -1.0f << 0 << false;
}

void TestEinfuegen::werkzeugWaehlen()
{
    QFETCH(int, index);
    QFETCH(int, modus);
    QFETCH(int, code);
    QFETCH(float, groesse);
    QFETCH(int, zeiger);
    QFETCH(bool, gedrueckt);
    Leinwandumgebung u;
    // Size 0.9 differs from every expected size, so a row that checks the size proves the tool
    // wrote it. The selection, person bar and frame are filled so that clearing them can be seen.
    u.e.Symbolgroesse = 0.9f;
    u.e.lstMovedPers << QStringLiteral("001");
    u.e.PersonenleisteSichtbar = true;
    u.e.shpBox = QRectF(1, 1, 3, 3);
    u.l.cmdSymb_Click(index);
    QCOMPARE(int(u.e.AktModus), modus);
    if (code >= 0)
        QCOMPARE(u.e.Symbolcode, code);
    if (groesse > 0)
        QCOMPARE(u.e.Symbolgroesse, groesse);
    QCOMPARE(u.e.Mauszeiger, zeiger);
    QCOMPARE(u.e.cmdSymbGedrueckt[index], gedrueckt);
    // every tool clears the selection, hides the person bar and the frame and repaints
    QVERIFY(u.e.lstMovedPers.isEmpty());
    QVERIFY(!u.e.PersonenleisteSichtbar);
    QCOMPARE(u.e.shpBox.left(), -1000.0);
    QVERIFY(u.host.vorschauen >= 1);
    // Index 10 is the text tool; besides its mode it must arm a new text box.
    if (index == 10)
        QVERIFY(u.e.NeueTextbox);
    // The two arrow tools set the arrow kind to their index minus 14: 15 gives 1 and 16 gives 2.
    if (index == 15 || index == 16)
        QCOMPARE(u.e.NeuePfeilart, index - 14);
}

// With no person selected, the line tools 12, 13 and 14 leave the symbol tool armed with code 2
// from the previous click, and their own buttons are not shown pressed.
void TestEinfuegen::linienwerkzeugOhnePersonBleibtSymbol()
{
    Leinwandumgebung u;
    u.l.cmdSymb_Click(2);
    for (int i : {12, 13, 14}) {
        u.l.cmdSymb_Click(i);
        QCOMPARE(u.e.AktModus, A::SymbolSetzen);
        QCOMPARE(u.e.Symbolcode, 2);
        QVERIFY(!u.e.cmdSymbGedrueckt[i]);
    }
}

// Four persons already exist, so the inserted one gets number 005.
void TestEinfuegen::personPerKlickAmRaster()
{
    Leinwandumgebung u;
    for (int i = 1; i <= 4; ++i)
        u.e.doc.cboPersonen << person(QStringLiteral("00%1").arg(i), 1, QString::number(3 * i), QStringLiteral("20"));
    u.l.cmdSymb_Click(1);
    // With the grid step of 0.3 the move to (1, 2) snaps by steps: 1.0 / 0.3 = 3.33 gives 3 steps,
    // x 0.9, and 2.0 / 0.3 = 6.67 gives 7 steps, y 2.1.
    u.bewegen(1.0, 2.0);
    u.l.press(1, QPointF(1.0, 2.0));
    // the press adds the record; the release takes the snapshot and disarms the tool
    QCOMPARE(u.e.doc.cboPersonen.last(), QStringLiteral("005_1_0.9_2.1_1.2_0__0_0______"));
    QCOMPARE(u.e.AktModus, A::SymbolSetzen);
    // Between press and release the record is present, but no snapshot exists yet and the tool is
    // still armed.
    QCOMPARE(u.sicherungen(), 0);
    u.l.release(1, QPointF(1.0, 2.0));
    QCOMPARE(u.e.AktModus, A::Keine);
    QCOMPARE(u.sicherungen(), 1);
    // The snapshot in slot 1 already holds all five persons.
    QCOMPARE(u.e.undoSlots[1].cboPersonen.size(), 5);
    QVERIFY(u.e.ProjektGeaendert);
    // the press position is not used: the last move decides
    u.l.cmdSymb_Click(4);
    // 4.0 / 0.3 = 13.33 snaps to 13 steps, 3.9, while the press at (10, 10) would give another
    // point.
    u.bewegen(4.0, 4.0);
    u.l.press(1, QPointF(10.0, 10.0));
    u.l.release(1, QPointF(10.0, 10.0));
    QCOMPARE(u.e.doc.cboPersonen.last(), QStringLiteral("006_4_3.9_3.9_0.6_0__0_0______"));
}

// The quotient by the grid step is taken in double precision: 5.25 / 0.3f lies just
// below 17.5 and goes to 17 steps, where a single-precision quotient would be exactly
// 17.5 and go to the even 18.
void TestEinfuegen::rasterfangMitDoppelterGenauigkeit_data()
{
    QTest::addColumn<float>("raster");
    QTest::addColumn<float>("maus");
    QTest::addColumn<QString>("erwartet");
    // As step counts the expected values are: 5.25 gives 17 steps of 0.3, 3.45 gives 11, 10.5
    // gives 17 steps of 0.6, 2.25 gives 3 steps of 0.9 and 1.05 gives 3 steps of 0.3. So each half
    // goes up or down by the double quotient, not by ties to even alone.
    QTest::newRow("0.3: 5.25") << 0.3f << 5.25f << QStringLiteral("5.1");
    QTest::newRow("0.3: 3.45") << 0.3f << 3.45f << QStringLiteral("3.3");
    QTest::newRow("0.6: 10.5") << 0.6f << 10.5f << QStringLiteral("10.2");
    QTest::newRow("0.9: 2.25") << 0.9f << 2.25f << QStringLiteral("2.7");
    QTest::newRow("0.3: plain half") << 0.3f << 1.05f << QStringLiteral("0.9");
}

void TestEinfuegen::rasterfangMitDoppelterGenauigkeit()
{
    QFETCH(float, raster);
    QFETCH(float, maus);
    QFETCH(QString, erwartet);
    Leinwandumgebung u;
    u.e.Rastergroesse = raster;
    u.l.cmdSymb_Click(1);
    // Both coordinates get the same value, so x and y in the record are the same snapped number.
    u.bewegen(maus, maus);
    u.l.press(1, QPointF(maus, maus));
    u.l.release(1, QPointF(maus, maus));
    QCOMPARE(u.e.doc.cboPersonen.last(),
             QStringLiteral("001_1_%1_%1_1.2_0__0_0______").arg(erwartet));
    // the text tool places the new box at the same grid point
    u.l.cmdSymb_Click(10);
    u.l.press(1, QPointF(maus, maus));
    // The text tool's marker x, shortened to text, must equal the snapped x of the person inserted
    // just before.
    QCOMPARE(KurzText(u.e.Marker_X), erwartet);
}

// The deleted number 003 is reused before the next number after 001 and is taken out of the list;
// 007 stays for a later insert.
void TestEinfuegen::freieNummerZuerst()
{
    Leinwandumgebung u;
    u.e.doc.cboPersonen << person(QStringLiteral("001"), 1, QStringLiteral("3"), QStringLiteral("3"));
    u.e.lstGeloeschtePersNr = {QStringLiteral("003"), QStringLiteral("007")};
    u.l.cmdSymb_Click(2);
    u.klick(6, 6);
    QVERIFY(u.e.doc.cboPersonen.last().startsWith(QLatin1String("003_2_6_6_1.2_")));
    QCOMPARE(u.e.lstGeloeschtePersNr, QStringList{QStringLiteral("007")});
}

// With 999 persons present, the insert is refused: the list stays at 999 and the host shows
// exactly one message.
void TestEinfuegen::personenGrenzeMeldetUndFuegtNichtsEin()
{
    Leinwandumgebung u;
    for (int i = 1; i <= 999; ++i)
        u.e.doc.cboPersonen << person(Dreistellig(i), 1, QStringLiteral("30"), QStringLiteral("30"));
    u.l.cmdSymb_Click(1);
    u.klick(3, 3);
    QCOMPARE(u.e.doc.cboPersonen.size(), 999);
    QCOMPARE(u.host.meldungen.size(), 1);
}

void TestEinfuegen::elternEinfuegen_data()
{
    QTest::addColumn<double>("mausX");
    QTest::addColumn<double>("mausY");
    QTest::addColumn<QString>("vater");
    QTest::addColumn<QString>("mutter");
    QTest::addColumn<QString>("linie");
    // a father never stands more than 5 cm from the right edge (DIN A4 portrait, 21 cm)
    QTest::newRow("right edge") << 19.0 << 5.0 << "003_1_15.9_5.1_1.2_0__0_0______"
                                << "004_2_19.5_5.1_1.2_0__0_0______"
                                << "002__15.9_6.9_19.5_6.9_003_004_5.1_5.1_15.9_19.5__";
    // In both rows the mother stands 3.6 to the right of the father and the bar lies 1.8 below
    // them. The new line takes 002 after the existing 001. Here y 2.0 / 0.3 = 6.67 snaps to 7
    // steps, 2.1; in the right edge row y 5.0 gives 17 steps, 5.1, while x 19 ends at 15.9.
    QTest::newRow("left") << 2.0 << 2.0 << "003_1_2.1_2.1_1.2_0__0_0______"
                          << "004_2_5.7_2.1_1.2_0__0_0______"
                          << "002__2.1_3.9_5.7_3.9_003_004_2.1_2.1_2.1_5.7__";
}

void TestEinfuegen::elternEinfuegen()
{
    QFETCH(double, mausX);
    QFETCH(double, mausY);
    QFETCH(QString, vater);
    QFETCH(QString, mutter);
    QFETCH(QString, linie);
    Leinwandumgebung u;
    u.e.doc.cboPersonen << person(QStringLiteral("001"), 1, QStringLiteral("3"), QStringLiteral("20"))
                        << person(QStringLiteral("002"), 2, QStringLiteral("6"), QStringLiteral("20"));
    u.e.doc.cboPartnerschaftsLinien << QStringLiteral("001__3_21.8_6_21.8_001_002_20_20_3_6__");
    u.e.lstMovedPers << QStringLiteral("001");
    u.l.cmdSymb_Click(11);
    // The tool click has emptied the selection, so 001 is selected again after it.
    u.e.lstMovedPers << QStringLiteral("001");
    u.bewegen(mausX, mausY);
    u.l.press(1, QPointF(mausX, mausY));
    QCOMPARE(u.e.doc.cboPersonen.at(2), vater);
    QCOMPARE(u.e.doc.cboPersonen.at(3), mutter);
    QCOMPARE(u.e.doc.cboPartnerschaftsLinien.at(1), linie);
    // the parents complete at the press, snapshot included; the selection stays
    QCOMPARE(u.e.AktModus, A::Keine);
    QCOMPARE(u.sicherungen(), 1);
    QCOMPARE(u.e.Symbolcode, 2);
    QCOMPARE(u.e.lstMovedPers, QStringList{QStringLiteral("001")});
    // The release adds no second snapshot.
    u.l.release(1, QPointF(mausX, mausY));
    QCOMPARE(u.sicherungen(), 1);
}

// A symbol tool clicked onto an existing person still inserts a second person, and leaves no
// current person and no selection.
void TestEinfuegen::werkzeugAufVorhandenerPersonFuegtEin()
{
    Leinwandumgebung u;
    u.e.doc.cboPersonen << person(QStringLiteral("001"), 1, QStringLiteral("3"), QStringLiteral("3"));
    u.l.cmdSymb_Click(2);
    u.klick(3, 3);
    QCOMPARE(u.e.doc.cboPersonen.size(), 2);
    QCOMPARE(u.e.AktuellePerson, 0);
    QVERIFY(u.e.lstMovedPers.isEmpty());
}

void TestEinfuegen::werkzeugAufLegendeUndKreislinie_data()
{
    QTest::addColumn<int>("werkzeug");
    QTest::newRow("male") << 1;
    QTest::newRow("parents") << 11;
}

void TestEinfuegen::werkzeugAufLegendeUndKreislinie()
{
    QFETCH(int, werkzeug);
    Leinwandumgebung u;
    // Point (3, 3) lies on this freehand line's first segment, so a click there hits the line
    // rather than the empty page.
    u.e.doc.cboFreehandlines << QStringLiteral("2^2_4^4_2^6_2^2");
    u.e.LegendeAnzeigen = true;
    u.e.LegendeX = 12;
    u.e.LegendeY = 20;
    u.e.LegendeBreite = 4.7;
    // The legend covers x 12 to 16.7 and y 20 to 22, so the click at (13, 21) lands on it.
    u.e.LegendeHoehe = 2;
    u.l.cmdSymb_Click(werkzeug);
    u.klick(13, 21);
    QCOMPARE(u.e.doc.cboPersonen.size(), 0);
    QCOMPARE(u.e.AktModus, A::Keine); // the legend release ends the drag
    u.l.cmdSymb_Click(werkzeug);
    u.klick(3, 3);
    QCOMPARE(u.e.doc.cboPersonen.size(), 0);
    QCOMPARE(u.e.AktModus, A::KreislinieMarkiert);
    QCOMPARE(u.e.lstMovedKreisLinien, QStringList{QStringLiteral("0")});
}

void TestEinfuegen::zwillingsmenueOhneWahlEntschaerft()
{
    Leinwandumgebung u;
    // The host only records the menu, so no twin kind is chosen.
    u.l.cmdZwillinge_Click();
    QCOMPARE(u.host.menues, QStringList{QStringLiteral("mnuZwillinge")});
    // a person of type 8 would be drawn by nothing: the dismissed menu disarms
    QCOMPARE(u.e.AktModus, A::Keine);
    u.klick(5, 5);
    QCOMPARE(u.e.doc.cboPersonen.size(), 0);
}

// Sets a pressed palette button, two visible helper lines, a visible mark and pointer 1, with no
// tool armed.
void TestEinfuegen::loslassenOhneWerkzeugSetztNurZurueck()
{
    Leinwandumgebung u;
    u.e.cmdSymbGedrueckt[9] = true;
    u.e.Line1 = {QLineF(1, 1, 2, 2), true};
    u.e.Line5 = {QLineF(1, 1, 2, 2), true};
    u.e.MarkLine[3].sichtbar = true;
    u.e.Mauszeiger = 1;
    u.l.release(1, QPointF(5, 5));
    QVERIFY(!u.e.cmdSymbGedrueckt[9]);
    QVERIFY(!u.e.Line1.sichtbar);
    QVERIFY(!u.e.Line5.sichtbar);
    QVERIFY(!u.e.MarkLine[3].sichtbar);
    QCOMPARE(u.e.Mauszeiger, 0);
    QCOMPARE(u.e.AktModus, A::Keine);
    // This reset neither repaints nor takes a snapshot.
    QCOMPARE(u.host.vorschauen, 0);
    QCOMPARE(u.sicherungen(), 0);
    // a release beside the page resets the palette look as well
    u.e.cmdSymbGedrueckt[2] = true;
    u.l.viewportRelease();
    QVERIFY(!u.e.cmdSymbGedrueckt[2]);
}

QTEST_MAIN(TestEinfuegen)
#include "test_einfuegen.moc"
