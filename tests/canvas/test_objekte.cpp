// Arrows, circle lines, the legend and text boxes on the canvas.
#include "canvas/leinwand_testhilfe.h"
#include "render/legende.h"
#include "render/rendersteps.h"
#include "document/projektdatei.h"
#include "document/zahlen.h"

#include <QtTest>

using namespace orv;
using namespace orvtest;
using A = Aktionsmodus;

// Qt Test class for the canvas objects. Each private slot is one test, and every slot ending in
// _data supplies the rows that the slot of the same name reads with QFETCH, running once per row.
class TestObjekte : public QObject {
    Q_OBJECT
private slots:
    void neuerPfeil_data();
    void neuerPfeil();
    void pfeilZuKurz();
    void pfeilMitRechterTaste();
    void pfeilSchaft_data();
    void pfeilSchaft();
    void pfeilGanzVerschieben();
    void pfeilLoslassenAmDruckpunkt();
    void pfeilKleineBewegung();
    void pfeilEndeNebenRasterGeaendert();
    void pfeilVerschiebenZaehltBeideEnden_data();
    void pfeilVerschiebenZaehltBeideEnden();
    void pfeilRechtsLoslassen();
    void pfeilEnden_data();
    void pfeilEnden();
    void pfeilEndeKleineAenderung_data();
    void pfeilEndeKleineAenderung();
    void pfeilEndeNachRahmenauswahl();
    void kreislinieZeichnen_data();
    void kreislinieZeichnen();
    void kreislinieRechteTasteTastetNichts();
    void kreislinieTreffer_data();
    void kreislinieTreffer();
    void kreislinieZiehen();
    void kreislinieAbwaehlen();
    void legendeZiehen();
    void legendeOhneBewegung();
    void legendeRandUndVerborgen();
    void legendeUeberSeitenrand();
    void legendeRechteTaste();
    void textboxNeu_data();
    void textboxNeu();
    void textboxZiehen();
    void textboxKlickRastetEin();
    void textboxRechtsklick();
    void textboxTreffer_data();
    void textboxTreffer();
    void textboxZweiteTaste();
};

namespace {

// One arrow record: a kind field, then start x, start y, end x and end y in page centimetres,
// joined by underscores. The shaft runs level at y 2.4 from x 0.3 to x 5.1.
const QString Pfeil = QStringLiteral("1_0.3_2.4_5.1_2.4");

// Compares the two lines end by end, each within 1e-5 cm. A line with its ends swapped does not
// count as equal.
bool gleich(const QLineF &a, const QLineF &b)
{
    return QLineF(a.p1(), b.p1()).length() < 1e-5 && QLineF(a.p2(), b.p2()).length() < 1e-5;
}

// Selects the arrow by a press and release on its shaft at the same point.
void pfeilWaehlen(Leinwandumgebung &u, QPointF p = QPointF(2.5, 2.45))
{
    // The default point lies 0.05 cm below the shaft of Pfeil, within the 0.1 cm hit distance that
    // pfeilSchaft checks, and away from both ends.
    u.klick(p.x(), p.y());
    QCOMPARE(u.e.AktModus, A::PfeilMarkiert);
}

} // namespace

void TestObjekte::neuerPfeil_data()
{
    // Tool 15 stores kind 1 (arrow) and tool 16 stores kind 2 (double arrow); the rest of the
    // record is the same.
    QTest::addColumn<int>("werkzeug");
    QTest::addColumn<QString>("satz");
    QTest::newRow("arrow") << 15 << "1_0.3_2.4_5.1_2.4";
    QTest::newRow("double arrow") << 16 << "2_0.3_2.4_5.1_2.4";
}

void TestObjekte::neuerPfeil()
{
    QFETCH(int, werkzeug);
    QFETCH(QString, satz);
    Leinwandumgebung u;
    u.l.cmdSymb_Click(werkzeug);
    u.bewegen(0.35, 2.38);
    // Every press in these tests follows a move to the same point, so the canvas holds that
    // position when the press arrives. The press at 0.35 shows the rubber line, which starts on
    // the grid at 0.3, 2.4.
    u.l.press(1, QPointF(0.35, 2.38));
    QVERIFY(u.e.Line5.sichtbar);
    // The third argument of bewegen is the held button; 1 is the left one. Only then does the
    // rubber line follow the mouse.
    u.bewegen(3.0, 2.4, 1);
    QVERIFY(gleich(u.e.Line5.linie, QLineF(0.3, 2.4, 3.0, 2.4)));
    // The release point differs from the last move. The stored end comes from the release, 5.12,
    // 2.41, and goes onto the grid as 5.1, 2.4.
    u.l.release(1, QPointF(5.12, 2.41));
    QCOMPARE(u.e.doc.cboPfeile, QStringList{satz});
    QCOMPARE(u.e.AktModus, A::PfeilGewaehlt);
    // The new arrow becomes selected as index 0 and takes exactly one undo snapshot, as counted by
    // sicherungen().
    QCOMPARE(u.e.lstMovedPfeile, QStringList{QStringLiteral("0")});
    QCOMPARE(u.e.AktPfeilIndex, 0);
    QVERIFY(u.e.PfeilGewaehltFlag);
    QVERIFY(!u.e.Line5.sichtbar);
    QCOMPARE(u.sicherungen(), 1);
}

void TestObjekte::pfeilZuKurz()
{
    Leinwandumgebung u;
    u.l.cmdSymb_Click(15);
    // The drag is about 0.6 cm long, since sqrt(0.45² + 0.4²) ≈ 0.6. It is too short: nothing is
    // stored, no snapshot is taken and the tool is disarmed.
    u.ziehen(QPointF(3, 3), QPointF(3.45, 2.6));
    QVERIFY(u.e.doc.cboPfeile.isEmpty());
    QCOMPARE(u.e.AktModus, A::Keine);
    QCOMPARE(u.sicherungen(), 0);
}

void TestObjekte::pfeilMitRechterTaste()
{
    Leinwandumgebung u;
    u.l.cmdSymb_Click(15);
    u.bewegen(3, 3);
    u.l.press(2, QPointF(3, 3));
    // Moves with button 2 leave the rubber line at zero length. The release still stores the arrow
    // from the press point to the release point, in the plain number form with no blanks.
    u.bewegen(6, 6, 2);
    QVERIFY(gleich(u.e.Line5.linie, QLineF(3, 3, 3, 3))); // the rubber line needs the left button
    u.l.release(2, QPointF(6, 6));
    QCOMPARE(u.e.doc.cboPfeile, QStringList{QStringLiteral("1_3_3_6_6")});
}

void TestObjekte::pfeilSchaft_data()
{
    QTest::addColumn<QString>("satz");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("treffer");
    // The hit is the perpendicular distance to the shaft within 0.1 cm. In the 10 cm rows the line
    // runs from 0,0 to 6,8, and |8·2.928 − 6·4.054| / 10 = 0.09, while |8·2.912 − 6·4.066| / 10 =
    // 0.11. The end point itself and an arrow of zero length never give a shaft hit.
    QTest::newRow("vertical within 0.1") << "1_3_2_3_6" << 3.05 << 4.0 << true;
    QTest::newRow("vertical beyond 0.1") << "1_3_2_3_6" << 3.15 << 4.0 << false;
    QTest::newRow("vertical: its end") << "1_3_2_3_6" << 3.0 << 6.0 << false;
    QTest::newRow("horizontal") << "2_2_5_8_5" << 4.0 << 4.93 << true;
    QTest::newRow("10 cm: 0.09 off") << "1_0_0_6_8" << 2.928 << 4.054 << true;
    QTest::newRow("10 cm: 0.11 off") << "1_0_0_6_8" << 2.912 << 4.066 << false;
    QTest::newRow("zero length") << "1_4_4_4_4" << 4.0 << 4.0 << false;
}

void TestObjekte::pfeilSchaft()
{
    QFETCH(QString, satz);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(bool, treffer);
    Leinwandumgebung u;
    // The record goes straight into the document, without the tool, so only the hit test on press
    // is exercised.
    u.e.doc.cboPfeile = {satz};
    u.bewegen(x, y);
    u.l.press(1, QPointF(x, y));
    QCOMPARE(u.e.AktModus == A::PfeilMarkiert, treffer);
    if (treffer) {
        QCOMPARE(u.e.lstMovedPfeile, QStringList{QStringLiteral("0")});
        QVERIFY(u.e.PfeilGewaehltFlag);
    }
}

void TestObjekte::pfeilGanzVerschieben()
{
    Leinwandumgebung u;
    // There are two identical arrows, so the press hits both.
    u.e.doc.cboPfeile = {Pfeil, QStringLiteral("1_0.3_2.4_5.1_2.4")};
    u.bewegen(2.5, 2.45);
    u.l.press(1, QPointF(2.5, 2.45));
    QCOMPARE(u.e.AktPfeilIndex, 0); // the lowest index wins
    u.bewegen(2.8, 2.7, 1);
    // The mouse moves 0.6 cm on each axis from the press. The rubber line shows both ends shifted
    // by that amount: 0.3 + 0.6 = 0.9 and 2.4 + 0.6 = 3.0.
    u.bewegen(3.1, 3.05, 1);
    QVERIFY(u.e.Line5.sichtbar);
    QVERIFY(gleich(u.e.Line5.linie, QLineF(0.9, 3.0, 5.7, 3.0)));
    u.l.release(1, QPointF(3.1, 3.05));
    // A moved record is written back with a blank before each number and no leading zero, so 0.9
    // becomes " .9".
    QCOMPARE(u.e.doc.cboPfeile[0], QStringLiteral("1_ .9_ 3_ 5.7_ 3"));
    QCOMPARE(u.e.AktModus, A::PfeilGewaehlt);
    QCOMPARE(u.sicherungen(), 1);
    // Selecting an arrow also enables the first delete menu entry.
    QVERIFY(u.e.mnuLoeschen1Aktiv);
}

void TestObjekte::pfeilLoslassenAmDruckpunkt()
{
    Leinwandumgebung u;
    u.e.doc.cboPfeile = {Pfeil};
    pfeilWaehlen(u);
    QCOMPARE(u.e.doc.cboPfeile[0], Pfeil);
    QCOMPARE(u.sicherungen(), 0);
}

void TestObjekte::pfeilKleineBewegung()
{
    Leinwandumgebung u;
    u.e.doc.cboPfeile = {Pfeil};
    u.ziehen(QPointF(2.5, 2.45), QPointF(2.6, 2.45));
    // less than half a grid step: the record stays as it was, no undo step
    QCOMPARE(u.e.doc.cboPfeile[0], Pfeil);
    QCOMPARE(u.sicherungen(), 0);
}

void TestObjekte::pfeilEndeNebenRasterGeaendert()
{
    Leinwandumgebung u;
    // The end at 5.15 lies off the 0.1 cm grid. The small drag moves nothing but puts that end on
    // the grid as 5.1. vorschauen is reset to count the redraws from this point on.
    u.e.doc.cboPfeile = {QStringLiteral("1_0.3_2.4_5.15_2.4")};
    u.host.vorschauen = 0;
    u.ziehen(QPointF(2.5, 2.45), QPointF(2.6, 2.45));
    // the end snaps onto the grid: a changed record is an undo step and is shown
    QCOMPARE(u.e.doc.cboPfeile[0], QStringLiteral("1_ .3_ 2.4_ 5.1_ 2.4"));
    QCOMPARE(u.sicherungen(), 1);
}

void TestObjekte::pfeilVerschiebenZaehltBeideEnden_data()
{
    QTest::addColumn<QString>("satz"); // as the project file holds it
    QTest::addColumn<QPointF>("los");
    QTest::addColumn<QString>("danach");
    QTest::newRow("end snaps onto the grid")
        << "1_3_3_9.05_3" << QPointF(6.05, 3.05) << "1_ 3_ 3_ 9_ 3";
    QTest::newRow("end snaps by less than half a tenth")
        << "1_3_3_9.04_3" << QPointF(6.05, 3.05) << "1_ 3_ 3_ 9_ 3";
    QTest::newRow("start snaps by less than half a tenth")
        << "1_3.04_3_9_3" << QPointF(6.05, 3.05) << "1_ 3_ 3_ 9_ 3";
    QTest::newRow("moved a grid step") << "1_3_3_9_3" << QPointF(6.35, 3.05) << "1_ 3.3_ 3_ 9.3_ 3";
    QTest::newRow("points stay") << "1_3_3_9_3" << QPointF(6.05, 3.05) << "1_3_3_9_3";
    // "3.0", " 3" and "3.00" read as the same numbers as 3 and 9. Nothing changes, so the record
    // keeps its odd text.
    QTest::newRow("points stay, other forms") << "1_3.0_ 3_9_3.00" << QPointF(6.05, 3.05)
                                              << "1_3.0_ 3_9_3.00";
}

// A move of the whole arrow counts when any of its four numbers changes, the end as much
// as the start: the changed arrow is an undo step and the document is modified. One whose
// numbers all stay keeps its record as it was, text and all.
void TestObjekte::pfeilVerschiebenZaehltBeideEnden()
{
    QFETCH(QString, satz);
    QFETCH(QPointF, los);
    QFETCH(QString, danach);
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("pfeil.gpf"));
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Writes a minimal project file with one arrow under the [LINEE] section and key 0, with CRLF
    // line ends. Loading then holds the record exactly as written, as the next checks confirm.
    f.write("[LINEE]\r\n0=" + satz.toLatin1() + "\r\n");
    f.close();
    Leinwandumgebung u;
    QVERIFY(ProjektLaden(u.e, pfad));
    QCOMPARE(u.e.doc.cboPfeile, QStringList{satz});
    // Snapshots are counted from after the load, so any that loading takes are not part of the
    // comparison.
    const int vorher = u.sicherungen();
    u.bewegen(6, 3.02);
    u.l.press(1, QPointF(6, 3.02));
    QCOMPARE(u.e.AktModus, A::PfeilMarkiert);
    u.bewegen(los.x(), los.y(), 1);
    u.l.release(1, los);
    QCOMPARE(u.e.doc.cboPfeile, QStringList{danach});
    const bool geaendert = danach != satz;
    QCOMPARE(u.sicherungen(), vorher + (geaendert ? 1 : 0));
    QCOMPARE(u.e.ProjektGeaendert, geaendert);
    QCOMPARE(u.e.undoMoeglich(), geaendert);
    // When the arrow changed, the undo slot at the current position already holds the new arrow
    // list.
    if (geaendert)
        QCOMPARE(u.e.undoSlots[u.e.UndoPosition].cboPfeile, QStringList{danach});
}

void TestObjekte::pfeilRechtsLoslassen()
{
    Leinwandumgebung u;
    u.e.doc.cboPfeile = {Pfeil};
    // A drag with the right button opens the arrow's popup menu and does not move the arrow. The
    // arrow stays marked.
    u.ziehen(QPointF(2.5, 2.45), QPointF(4, 4), 2);
    QCOMPARE(u.host.menues, QStringList{QStringLiteral("mnuPfeil1")});
    QCOMPARE(u.e.doc.cboPfeile[0], Pfeil);
    QCOMPARE(u.e.AktModus, A::PfeilMarkiert);
}

void TestObjekte::pfeilEnden_data()
{
    QTest::addColumn<QPointF>("druck");
    QTest::addColumn<QPointF>("los");
    QTest::addColumn<int>("modus");
    QTest::addColumn<QString>("satz");
    // End moves go in 0.3 cm steps of the mouse travel. From 5.25, 2.45 to 6.5, 3.4 the travel is
    // 1.25 and 0.95, which becomes 1.2 and 0.9, so the end lands at 6.3, 3.3. For the start drag,
    // a travel of 0.9 moves 0.3 to 1.2.
    QTest::newRow("end drag") << QPointF(5.25, 2.45) << QPointF(6.5, 3.4) << int(A::PfeilendeZiehen)
                              << "1_ .3_ 2.4_ 6.3_ 3.3";
    QTest::newRow("start drag") << QPointF(0.15, 2.45) << QPointF(1.05, 2.45) << int(A::PfeilanfangZiehen)
                                << "1_ 1.2_ 2.4_ 5.1_ 2.4";
}

void TestObjekte::pfeilEnden()
{
    QFETCH(QPointF, druck);
    QFETCH(QPointF, los);
    QFETCH(int, modus);
    QFETCH(QString, satz);
    Leinwandumgebung u;
    u.e.doc.cboPfeile = {Pfeil};
    pfeilWaehlen(u);
    // This is a second release, with no press pending. It does not end the selection, since the
    // next press still starts an end drag.
    u.l.release(1, QPointF(2.5, 2.45));
    u.bewegen(druck.x(), druck.y());
    u.l.press(1, druck);
    // Pressing 0.15 cm beyond an end of a selected arrow picks the drag mode for that end instead
    // of a shaft hit.
    QCOMPARE(int(u.e.AktModus), modus);
    u.bewegen(los.x(), los.y(), 1);
    u.l.release(1, los);
    QCOMPARE(u.e.doc.cboPfeile[0], satz);
    QCOMPARE(int(u.e.AktModus), modus); // stays until the next press
    QCOMPARE(u.sicherungen(), 1);
    u.bewegen(10, 10);                 // moves without a button change nothing
    QCOMPARE(u.e.doc.cboPfeile[0], satz);
}

void TestObjekte::pfeilEndeKleineAenderung_data()
{
    QTest::addColumn<QString>("satz");
    QTest::addColumn<QPointF>("druck");
    QTest::addColumn<int>("modus");
    QTest::addColumn<QString>("danach");
    QTest::newRow("end snaps by less than half a tenth")
        << "1_0.3_2.4_5.14_2.4" << QPointF(5.25, 2.45) << int(A::PfeilendeZiehen) << "1_ .3_ 2.4_ 5.1_ 2.4";
    QTest::newRow("end stays") << Pfeil << QPointF(5.25, 2.45) << int(A::PfeilendeZiehen) << Pfeil;
    QTest::newRow("start snaps by less than half a tenth")
        << "1_0.34_2.4_5.1_2.4" << QPointF(0.2, 2.45) << int(A::PfeilanfangZiehen) << "1_ .3_ 2.4_ 5.1_ 2.4";
    QTest::newRow("start stays") << Pfeil << QPointF(0.2, 2.45) << int(A::PfeilanfangZiehen) << Pfeil;
}

// Dragging one end by less than half a grid step: a record whose numbers change is an undo
// step, one whose numbers all stay keeps its text.
void TestObjekte::pfeilEndeKleineAenderung()
{
    QFETCH(QString, satz);
    QFETCH(QPointF, druck);
    QFETCH(int, modus);
    QFETCH(QString, danach);
    Leinwandumgebung u;
    u.e.doc.cboPfeile = {satz};
    pfeilWaehlen(u);
    u.bewegen(druck.x(), druck.y());
    u.l.press(1, druck);
    QCOMPARE(int(u.e.AktModus), modus);
    // The 0.05 cm travel is below one grid step. Only the snapping of the tenth can change the
    // record: 5.14 becomes 5.1 and 0.34 becomes 0.3.
    u.bewegen(druck.x() + 0.05, druck.y(), 1);
    u.l.release(1, druck + QPointF(0.05, 0));
    QCOMPARE(u.e.doc.cboPfeile[0], danach);
    QCOMPARE(u.sicherungen(), danach == satz ? 0 : 1);
}

void TestObjekte::pfeilEndeNachRahmenauswahl()
{
    Leinwandumgebung u;
    u.e.doc.cboPfeile = {QStringLiteral("1_1_10_3_10"), QStringLiteral("1_1_11_3_11")};
    // The frame from 0.3, 9.3 to 4, 12 encloses both arrows, which lie at y 10 and 11 between x 1
    // and 3.
    u.ziehen(QPointF(0.3, 9.3), QPointF(4, 12));
    QCOMPARE(u.e.lstMovedPfeile.size(), 2);
    QCOMPARE(u.e.AktPfeilIndex, 1); // the highest selected index, set by the redraw
    u.klick(15, 20);                // drops the group selection
    QCOMPARE(u.e.AktModus, A::Keine);
    u.bewegen(3.15, 11.05);
    // After the group selection is dropped, a press 0.15 cm past the end of arrow 1 (3, 11) still
    // starts an end drag.
    u.l.press(1, QPointF(3.15, 11.05));
    QCOMPARE(u.e.AktModus, A::PfeilendeZiehen);
}

void TestObjekte::kreislinieZeichnen_data()
{
    QTest::addColumn<QList<QPointF>>("strich");
    QTest::addColumn<int>("striche");
    QTest::addColumn<QString>("satz");
    // a point is sampled only more than 0.9 cm from the last one
    QTest::newRow("closed square") << QList<QPointF>{{1, 1}, {1.5, 1}, {2, 1}, {2, 2}, {1, 2}} << 3
                                   << "1^1_2^1_2^2_1^2_1^1";
    QTest::newRow("bridge of two points") << QList<QPointF>{{3.16, 3.88}, {1, 1}} << 1
                                          << "3.16^3.88_1^1_ 1.72^ 1.96_ 2.44^ 2.92_3.16^3.88";
    QTest::newRow("horizontal gap") << QList<QPointF>{{1.4, 2}, {5, 2}} << 1
                                    << "1.4^2_5^2_ 3.8^ 2_ 2.6^ 2_1.4^2";
    // Without a move the record still holds the start twice, as its first and closing point.
    QTest::newRow("no move") << QList<QPointF>{{2.5, 3.5}} << 0 << "2.5^3.5_2.5^3.5";
}

void TestObjekte::kreislinieZeichnen()
{
    QFETCH(QList<QPointF>, strich);
    QFETCH(int, striche);
    QFETCH(QString, satz);
    Leinwandumgebung u;
    // Tool 9 draws the circle line. After the release the tool button is no longer pressed, the
    // collected strokes are cleared, and one snapshot is taken.
    u.l.cmdSymb_Click(9);
    const QPointF a = strich.first();
    u.bewegen(a.x(), a.y());
    u.l.press(1, a);
    for (int i = 1; i < strich.size(); ++i)
        u.bewegen(strich[i].x(), strich[i].y(), 1);
    QCOMPARE(int(u.e.Freihandstriche.size()), striche);
    u.l.release(1, strich.last());
    QCOMPARE(u.e.doc.cboFreehandlines, QStringList{satz});
    QCOMPARE(u.e.AktModus, A::Keine);
    QVERIFY(!u.e.cmdSymbGedrueckt[9]);
    QVERIFY(u.e.Freihandstriche.isEmpty());
    QCOMPARE(u.sicherungen(), 1);
}

void TestObjekte::kreislinieRechteTasteTastetNichts()
{
    Leinwandumgebung u;
    u.l.cmdSymb_Click(9);
    u.bewegen(1, 1);
    u.l.press(1, QPointF(1, 1));
    // Moves with buttons 2 or 3 sample nothing. Only the left button collects points.
    u.bewegen(4, 1, 2);
    u.bewegen(4, 4, 3);
    u.l.release(1, QPointF(4, 4));
    QCOMPARE(u.e.doc.cboFreehandlines, QStringList{QStringLiteral("1^1_1^1")});
}

void TestObjekte::kreislinieTreffer_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("treffer");
    // The square has corners at 2 and 4. At y 2.05 the point is 0.05 cm from its lower side, and
    // at 2.15 it is beyond the 0.1 cm limit. The point 5.5, 3.5 lies on the segment from 5, 3 to
    // 6, 4.
    QTest::newRow("near a horizontal pair") << 3.0 << 2.05 << true;
    QTest::newRow("beyond 0.1") << 3.0 << 2.15 << false;
    QTest::newRow("near a vertical pair") << 3.95 << 3.0 << true;
    QTest::newRow("on a stored point") << 2.0 << 2.0 << false;
    QTest::newRow("inside the box of a slanted pair") << 5.5 << 3.5 << true;
}

void TestObjekte::kreislinieTreffer()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(bool, treffer);
    Leinwandumgebung u;
    u.e.doc.cboFreehandlines = {QStringLiteral("2^2_4^2_4^4_2^4_2^2"), QStringLiteral("5^3_6^4_5^5_5^3")};
    u.bewegen(x, y);
    u.l.press(1, QPointF(x, y));
    QCOMPARE(u.e.AktModus == A::KreislinieMarkiert, treffer);
    if (treffer) {
        QCOMPARE(u.e.lstMovedKreisLinien.size(), 1);
        QVERIFY(u.e.mnuLoeschen1Aktiv);
        QVERIFY(u.l.KreislinieGefunden);
        // AktKreislinienNr counts from 1, so it is the selected index plus one.
        QCOMPARE(u.e.AktKreislinienNr, u.e.lstMovedKreisLinien[0].toInt() + 1);
    }
}

void TestObjekte::kreislinieZiehen()
{
    Leinwandumgebung u;
    u.e.doc.cboFreehandlines = {QStringLiteral("2^2_4^2_4^4_2^4_2^2")};
    u.bewegen(3, 2.05);
    u.l.press(1, QPointF(3, 2.05));
    // A press on the line loads all five points of the square record for dragging.
    QCOMPARE(u.l.KreislinienPunkte.size(), 5);
    u.bewegen(3.2, 2.05, 1); // within one grid step: nothing
    QCOMPARE(u.e.doc.cboFreehandlines[0], QStringLiteral("2^2_4^2_4^4_2^4_2^2"));
    u.bewegen(3.5, 2.05, 1);
    // The record changes while the mouse is dragged, not on release. A travel of 0.5 cm shifts
    // every point by 0.5.
    QCOMPARE(u.e.doc.cboFreehandlines[0], QStringLiteral(" 2.5^ 2_ 4.5^ 2_ 4.5^ 4_ 2.5^ 4_ 2.5^ 2"));
    u.l.release(1, QPointF(3.5, 2.05));
    QCOMPARE(u.e.AktModus, A::Keine);
    QCOMPARE(u.e.AktKreislinienNr, 0);
    QCOMPARE(u.e.lstMovedKreisLinien, QStringList{QStringLiteral("0")});
    QCOMPARE(u.sicherungen(), 1);
    // a release at the press point keeps the selection and takes no snapshot
    u.klick(3.5, 2.05);
    QCOMPARE(u.e.AktModus, A::KreislinieMarkiert);
    QCOMPARE(u.sicherungen(), 1);
    // right press: the popup
    u.klick(3.5, 2.05, 2);
    QCOMPARE(u.host.menues, QStringList{QStringLiteral("mnuKreislinie")});
}

void TestObjekte::kreislinieAbwaehlen()
{
    Leinwandumgebung u;
    u.e.doc.cboFreehandlines = {QStringLiteral("2^2_4^2_4^4_2^4_2^2")};
    u.e.doc.cboPersonen = {person(QStringLiteral("001"), 1, QStringLiteral("10"), QStringLiteral("10"))};
    u.klick(3, 2.05);
    QCOMPARE(u.e.AktModus, A::KreislinieMarkiert);
    // a press beside every zone only ends the selection, even on a person
    u.klick(10, 10);
    QCOMPARE(u.e.AktModus, A::Keine);
    QVERIFY(u.e.lstMovedKreisLinien.isEmpty());
    QCOMPARE(u.e.AktuellePerson, 0);
}

namespace {

void legendeZeigen(Leinwandumgebung &u)
{
    // Two persons give the legend something to list. Building the list and redrawing is what sets
    // LegendeHoehe. Without a height greater than 0 the later presses cannot hit the legend.
    u.e.doc.cboPersonen = {person(QStringLiteral("001"), 1, QStringLiteral("3"), QStringLiteral("3")),
                           person(QStringLiteral("002"), 2, QStringLiteral("6"), QStringLiteral("3"))};
    u.e.LegendeX = 12;
    u.e.LegendeY = 20;
    u.e.LegendeAnzeigen = true;
    LegendeListeAufbauen(u.e);
    u.host.vorschau();
    QVERIFY(u.e.LegendeHoehe > 0);
}

} // namespace

void TestObjekte::legendeZiehen()
{
    Leinwandumgebung u;
    legendeZeigen(u);
    const double lx = u.e.LegendeX, ly = u.e.LegendeY;
    u.bewegen(lx + 1, ly + 0.2);
    u.l.press(1, QPointF(lx + 1, ly + 0.2));
    QCOMPARE(u.e.AktModus, A::LegendeVerschieben);
    QVERIFY(u.e.shpMask.sichtbar);
    // The mask shape outlines the legend box in float precision while it is dragged.
    QCOMPARE(u.e.shpMask.rect, QRectF(float(lx), float(ly), float(u.e.LegendeBreite), float(u.e.LegendeHoehe)));
    u.bewegen(lx + 1 - 3.05, ly + 0.2 + 1.1, 1);
    u.l.release(1, QPointF(lx + 1 - 3.05, ly + 0.2 + 1.1));
    // The new corner is the old one plus the travel, snapped to the 0.3 cm grid.
    QCOMPARE(float(u.e.LegendeX), RasterFang(float(lx) - 3.05f, 0.3f));
    QCOMPARE(float(u.e.LegendeY), RasterFang(float(ly) + 1.1f, 0.3f));
    QVERIFY(u.e.ProjektGeaendert);
    // A legend move marks the project as changed but takes no undo snapshot.
    QCOMPARE(u.sicherungen(), 0);
    QCOMPARE(u.e.AktModus, A::Keine);
    // The mask is hidden by moving it to x = -1000.
    QCOMPARE(u.e.shpMask.rect.left(), -1000.0);
}

void TestObjekte::legendeOhneBewegung()
{
    Leinwandumgebung u;
    legendeZeigen(u);
    const double lx = u.e.LegendeX, ly = u.e.LegendeY;
    u.e.ProjektGeaendert = false;
    u.klick(lx + 1, ly + 0.2);
    QCOMPARE(u.e.LegendeX, lx);
    QCOMPARE(u.e.LegendeY, ly);
    QVERIFY(!u.e.ProjektGeaendert);
}

void TestObjekte::legendeRandUndVerborgen()
{
    Leinwandumgebung u;
    legendeZeigen(u);
    const double lx = u.e.LegendeX, ly = u.e.LegendeY;
    u.bewegen(lx, ly + 0.2);
    // A press exactly on the legend's left edge does not hit it and starts a selection frame. The
    // same happens when the legend is hidden.
    u.l.press(1, QPointF(lx, ly + 0.2));
    QCOMPARE(u.e.AktModus, A::AuswahlrahmenZiehen);
    u.l.release(1, QPointF(lx, ly + 0.2));
    u.e.LegendeAnzeigen = false;
    u.bewegen(lx + 1, ly + 0.2);
    u.l.press(1, QPointF(lx + 1, ly + 0.2));
    QCOMPARE(u.e.AktModus, A::AuswahlrahmenZiehen);
}

void TestObjekte::legendeUeberSeitenrand()
{
    Leinwandumgebung u;
    legendeZeigen(u);
    const double lx = u.e.LegendeX, ly = u.e.LegendeY;
    u.e.ProjektGeaendert = false;
    u.ziehen(QPointF(lx + 1, ly + 0.2), QPointF(lx + 15, ly + 0.2));
    // back 0.6 cm inside the right edge and on the grid
    QVERIFY(u.e.LegendeX + u.e.LegendeBreite <= u.e.Blattbreite - 0.6 + 1e-6);
    // A 14 cm drag to the right is pulled back so the right edge ends at most 0.6 cm inside the
    // page width. Because of the grid, it ends no more than one 0.3 cm step further in.
    QVERIFY(u.e.LegendeX + u.e.LegendeBreite > u.e.Blattbreite - 0.6 - 0.3);
    QVERIFY(u.e.ProjektGeaendert);
}

void TestObjekte::legendeRechteTaste()
{
    Leinwandumgebung u;
    legendeZeigen(u);
    const double lx = u.e.LegendeX, ly = u.e.LegendeY;
    u.bewegen(lx + 1, ly + 0.2);
    u.l.press(2, QPointF(lx + 1, ly + 0.2));
    QCOMPARE(u.host.menues, QStringList{QStringLiteral("mnuLegende")});
    QVERIFY(!u.e.shpMask.sichtbar);
    // The right press opens the legend menu and sets the drag mode without showing the mask. The
    // release ends the mode and leaves the legend in place.
    QCOMPARE(u.e.AktModus, A::LegendeVerschieben);
    u.l.release(2, QPointF(lx + 1, ly + 0.2));
    QCOMPARE(u.e.LegendeX, lx);
    QCOMPARE(u.e.AktModus, A::Keine);
}

void TestObjekte::textboxNeu_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
}

void TestObjekte::textboxNeu()
{
    QFETCH(bool, ok);
    Leinwandumgebung u;
    float markerX = 0, markerY = 0;
    // Runs when the canvas opens the text box editor, with neu true for a new box. It records the
    // marker, which the press has already put on the grid.
    u.host.beiTextboxEditor = [&](bool neu) {
        QVERIFY(neu);
        markerX = u.e.Marker_X;
        markerY = u.e.Marker_Y;
        if (!ok)
            return;
        // what the editor's OK does: add the box, redraw (which measures it), snapshot
        u.e.doc.cboTextboxen << QStringLiteral("%1_%2_Arial_10_0_0_0_0_0_Hallo")
                                    .arg(KurzText(u.e.Marker_X), KurzText(u.e.Marker_Y));
        u.e.Sichern();
        u.e.Vorschau();
    };
    u.l.cmdSymb_Click(10);
    QVERIFY(u.e.NeueTextbox);
    u.bewegen(3.14, 5.05);
    u.l.press(1, QPointF(3.14, 5.05));
    QCOMPARE(markerX, 3.0f);
    // The marker snaps to the 0.3 cm grid: 3.14 becomes 3.0 and 5.05 becomes 5.1.
    QCOMPARE(markerY, 5.1f);
    QCOMPARE(u.e.AktModus, A::Keine);
    QVERIFY(!u.e.NeueTextbox);
    QCOMPARE(u.e.Mauszeiger, 0);
    QCOMPARE(u.e.doc.cboTextboxen.size(), ok ? 1 : 0);
    if (ok) // the redraw in the text tool's mode has measured the new box
        QCOMPARE(FeldAnzahl(u.e.doc.cboTextboxen[0]), 12);
}

void TestObjekte::textboxZiehen()
{
    Leinwandumgebung u;
    // The last two fields are the measured width 3 and height 1, so the box covers x 2 to 5 and y
    // 2 to 3.
    u.e.doc.cboTextboxen = {QStringLiteral("2_2_Arial_10_0_0_0_0_0_Hallo_3_1")};
    u.bewegen(3, 2.5);
    u.l.press(1, QPointF(3, 2.5));
    QCOMPARE(u.e.AktModus, A::TextboxMarkiert);
    QCOMPARE(u.e.lstMovedText, QStringList{QStringLiteral("0")});
    QCOMPARE(u.e.AktuellerTextBoxString, u.e.doc.cboTextboxen[0]);
    QVERIFY(!u.e.shpMask.sichtbar);
    u.bewegen(3.5, 2.8, 1);
    QVERIFY(u.e.shpMask.sichtbar);
    u.bewegen(4.05, 3.1, 1);
    // The box corner follows the travel and snaps to the 0.3 cm grid: 2 + 1.05 gives 3.0 and 2 +
    // 0.6 gives 2.7. Width and height come from the record.
    QCOMPARE(u.e.shpMask.rect, QRectF(3.0f, 2.7f, 3.0f, 1.0f));
    u.l.release(1, QPointF(4.05, 3.1));
    QCOMPARE(u.e.doc.cboTextboxen[0], QStringLiteral("3_2.7_Arial_10_0_0_0_0_0_Hallo_3_1"));
    QCOMPARE(u.e.AktModus, A::TextboxGewaehlt);
    QCOMPARE(u.sicherungen(), 1);
    QCOMPARE(u.e.shpMask.rect.left(), -1000.0);
    QCOMPARE(u.e.Marker_X, 3.0f);
    // Right after the release the marker still sits at the new corner. QTRY_COMPARE polls until it
    // moves off the page to -1000.
    QTRY_COMPARE(u.e.Marker_X, -1000.0f); // the marker goes shortly after the release
}

void TestObjekte::textboxKlickRastetEin()
{
    Leinwandumgebung u;
    u.e.doc.cboTextboxen = {QStringLiteral("2.05_2_Arial_10_0_0_0_0_0_Hallo_3_1")};
    u.host.vorschauen = 0;
    u.klick(3, 2.5);
    // A plain click puts the box on the grid, with 2.05 becoming 2.1 and 2 becoming 2.1. This is a
    // change without an undo snapshot.
    QCOMPARE(u.e.doc.cboTextboxen[0], QStringLiteral("2.1_2.1_Arial_10_0_0_0_0_0_Hallo_3_1"));
    QCOMPARE(u.e.AktModus, A::TextboxGewaehlt);
    QCOMPARE(u.sicherungen(), 0);
    const int nachKlick = u.host.vorschauen;
    QTest::qWait(100);
    // No further redraws happen in the 100 ms after the click.
    QCOMPARE(u.host.vorschauen, nachKlick);
}

void TestObjekte::textboxRechtsklick()
{
    Leinwandumgebung u;
    const QString box = QStringLiteral("2.05_2_Arial_10_0_0_0_0_0_Hallo_3_1");
    u.e.doc.cboTextboxen = {box};
    u.klick(3, 2.5, 2);
    QCOMPARE(u.host.menues, QStringList{QStringLiteral("mnuTextBox")});
    QCOMPARE(u.e.AktModus, A::Kontextmenue);
    QCOMPARE(u.e.doc.cboTextboxen[0], box);
    QVERIFY(u.e.mnuLoeschen1Aktiv);
    // "Edit" opens the editor with the box's own corner
    u.l.mnuTextbearbeiten_Click();
    QCOMPARE(u.host.dialoge, QStringList{QStringLiteral("Textbox")});
    // The editor gets the corner from the record, 2.05, not a value snapped to the grid.
    QCOMPARE(u.e.Marker_X, 2.05f);
    QCOMPARE(u.e.AktModus, A::TextboxBearbeiten);
}

void TestObjekte::textboxTreffer_data()
{
    QTest::addColumn<QStringList>("boxen");
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("getroffen");
    const QString a = QStringLiteral("2_2_Arial_10_0_0_0_0_0_A_3_1");
    const QString b = QStringLiteral("3_2_Arial_10_0_0_0_0_0_B_3_1");
    // Box a covers x 2 to 5 and box b covers x 3 to 6. At x 4 both are hit and index 0 is chosen.
    // A press on the right edge at x 5, or on a box without measured size, starts a selection
    // frame.
    QTest::newRow("overlap: the lower position") << QStringList{a, b} << 4.0 << 0;
    QTest::newRow("on the edge") << QStringList{a} << 5.0 << -1;
    QTest::newRow("without measured size") << QStringList{QStringLiteral("2_2_Arial_10_0_0_0_0_0_A")} << 3.0 << -1;
}

void TestObjekte::textboxTreffer()
{
    QFETCH(QStringList, boxen);
    QFETCH(double, x);
    QFETCH(int, getroffen);
    Leinwandumgebung u;
    u.e.doc.cboTextboxen = boxen;
    u.e.AktModus = A::Keine;
    u.bewegen(x, 2.5);
    u.l.press(1, QPointF(x, 2.5));
    if (getroffen < 0) {
        QCOMPARE(u.e.AktModus, A::AuswahlrahmenZiehen);
    } else {
        QCOMPARE(u.e.AktModus, A::TextboxMarkiert);
        QCOMPARE(u.e.AktuelleTextBox, getroffen);
    }
}

void TestObjekte::textboxZweiteTaste()
{
    Leinwandumgebung u;
    u.e.doc.cboTextboxen = {QStringLiteral("2_2_Arial_10_0_0_0_0_0_Hallo_3_1")};
    u.bewegen(3, 2.5);
    u.l.press(1, QPointF(3, 2.5));
    // a second button before the release: the editor, then the press selects again
    u.l.press(2, QPointF(3, 2.5));
    QCOMPARE(u.host.dialoge, QStringList{QStringLiteral("Textbox")});
    QCOMPARE(u.e.AktModus, A::TextboxMarkiert);
    // a symbol tool inserts on a box instead of selecting it
    u.l.release(2, QPointF(3, 2.5));
    u.l.release(1, QPointF(3, 2.5));
    u.l.cmdSymb_Click(1);
    u.klick(3, 2.5);
    // With tool 1 armed, the click at the box inserts a person instead of selecting the box.
    QCOMPARE(u.e.doc.cboPersonen.size(), 1);
}

QTEST_MAIN(TestObjekte)
#include "test_objekte.moc"
