/*
 * Tests copy, cut and paste of a selection. Copying fills the ZA_ lists from the marked persons,
 * the partnership lines whose partners are both marked and the child lines, and stores the
 * selection frame. Pasting adds the clipboard back under new person and line numbers and rewrites
 * every reference to them. Numbers freed by deletes are used first, and 999 is the highest number.
 * Copies move 0.3 further with each paste, while a paste after a cut stays in place. The pasted
 * items then become the selection, with a frame drawn around them.
 */
#include "befehle_testhilfe.h"
#include "document/loeschen.h"
#include "document/zwischenablage.h"

#include <QTest>

using namespace orv;
using namespace testhilfe;

namespace {

// Parents 001 and 002 with their line 001 and their child 003 with its child line.
void familie(Editor &e)
{
    e.doc.cboPersonen = {person("001", "1", "2.15", "3"), person("002", "2", "5", "3"),
                         person("003", "1", "3.5", "6.6", "1.2", "001")};
    e.doc.cboPartnerschaftsLinien = {plinie("001", "001", "002")};
    e.doc.cboKindlinien = {kindlinie("003", "001")};
}

// Marks all three persons and the line as a framed selection would.
void alleWaehlen(Editor &e)
{
    e.lstMovedPers = {"001", "002", "003"};
    e.lstMovedPLines = {"001"};
    e.AktModus = Aktionsmodus::AuswahlMarkiert;
}

} // namespace

class TestZwischenablage : public QObject {
    Q_OBJECT
private slots:
    void kopierenUndZweimalEinfuegen()
    {
        TestHost host;
        Editor e(&host);
        familie(e);
        bereit(e);
        alleWaehlen(e);
        e.shpBox = QRectF(1.2, 2.1, 5.0, 5.2);
        mnuKopieren_Click(e);
        QCOMPARE(e.UndoAnzahl, 0); // Copy takes no snapshot
        QVERIFY(!e.ProjektGeaendert);
        QCOMPARE(e.AktModus, Aktionsmodus::Keine);
        QVERIFY(e.lstMovedPers.isEmpty() && e.lstMovedPLines.isEmpty());
        QCOMPARE(e.shpBox.left(), -1000.0);
        // The frame is stored as left, top, width and height in short form.
        QCOMPARE(e.ZwischenablageRahmen, QString("1.2_2.1_5_5.2"));
        QCOMPARE(e.ZA_Personen.size(), 3);
        QCOMPARE(e.ZA_PLines.size(), 1);
        QCOMPARE(e.ZA_KindLinien.size(), 1);

        mnuEinfuegen_Click(e);
        QCOMPARE(e.UndoAnzahl, 1); // one undo step per paste
        // The copies get 004 to 006, counting on above the highest number, 003.
        QCOMPARE(e.doc.cboPersonen.size(), 6);
        QCOMPARE(e.doc.cboPersonen[3].left(3), QString("004"));
        QCOMPARE(e.doc.cboPersonen[4].left(3), QString("005"));
        QCOMPARE(e.doc.cboPersonen[5].left(3), QString("006"));
        // The pasted line becomes 002, joins 004 and 005, and the pasted child and its child line
        // point to it.
        const QString linie = e.doc.cboPartnerschaftsLinien[1];
        QCOMPARE(Feld(linie, 0), QString("002"));
        QCOMPARE(Feld(linie, 6), QString("004"));
        QCOMPARE(Feld(linie, 7), QString("005"));
        QCOMPARE(Feld(e.doc.cboPersonen[5], PersonFeld::ElternLinie), QString("002"));
        const QString kind = e.doc.cboKindlinien[1];
        QCOMPARE(Feld(kind, 0), QString("006"));
        QCOMPARE(Feld(kind, 2), QString("002"));
        // shifted by the single-precision 0.3: 2.15 + 0.3f is just above 2.45 and rounds to 2.5
        QCOMPARE(Feld(e.doc.cboPersonen[3], PersonFeld::X), QString("2.5"));
        // Every coordinate moves by the same shift: y 3 becomes 3.3, and the child line's x 3.5
        // becomes 3.8.
        QCOMPARE(Feld(e.doc.cboPersonen[3], PersonFeld::Y), QString("3.3"));
        QCOMPARE(Feld(kind, 3), QString("3.8"));
        QCOMPARE(Feld(kind, 4), QString("3.8"));
        QCOMPARE(Feld(kind, 5), QString("6.9"));
        QCOMPARE(Feld(kind, 6), QString("5.1"));
        QCOMPARE(Feld(linie, 2), QString("2.3"));
        QCOMPARE(Feld(linie, 3), QString("5.1"));
        QCOMPARE(Feld(linie, 11), QString("5.3"));
        QCOMPARE(Feld(linie, 13), QString("###"));
        // The pasted items become the new selection and the delete menu is enabled.
        QCOMPARE(e.lstMovedPers, (QStringList{"004", "005", "006"}));
        QCOMPARE(e.lstMovedPLines, QStringList{"002"});
        QCOMPARE(e.AktModus, Aktionsmodus::AuswahlMarkiert);
        QVERIFY(e.mnuLoeschen1Aktiv);
        // frame around the persons with 0.1 to spare; the bar lowers nothing here
        QVERIFY(qAbs(e.shpBox.left() - (2.5 - 0.6 - 0.1)) < 1e-6);
        QVERIFY(qAbs(e.shpBox.top() - (3.3 - 0.6 - 0.1)) < 1e-6);
        QVERIFY(qAbs(e.shpBox.right() - (5.3 + 0.6 + 0.1)) < 1e-6);
        QVERIFY(qAbs(e.shpBox.bottom() - (6.9 + 0.6 + 0.1)) < 1e-6);

        mnuEinfuegen_Click(e);
        QCOMPARE(e.UndoAnzahl, 2);
        QCOMPARE(e.doc.cboPersonen.size(), 9);
        QCOMPARE(e.doc.cboPersonen[6].left(3), QString("007"));
        QCOMPARE(e.doc.cboPersonen[8].left(3), QString("009"));
        QCOMPARE(Feld(e.doc.cboPartnerschaftsLinien[2], 0), QString("003"));
        QCOMPARE(Feld(e.doc.cboPersonen[6], PersonFeld::X), QString("2.8"));
        QCOMPARE(Feld(e.doc.cboPersonen[6], PersonFeld::Y), QString("3.6"));
        QCOMPARE(Feld(e.doc.cboPersonen[8], PersonFeld::ElternLinie), QString("003"));
        QCOMPARE(Feld(e.doc.cboKindlinien[2], 0), QString("009"));
    }

    void ausschneidenUndEinfuegen()
    {
        TestHost host;
        Editor e(&host);
        e.doc.cboPersonen = personen(5);
        e.doc.cboPersonen[3] = person("004", "1", "7", "8");
        e.doc.cboPersonen[4] = person("005", "2", "9", "8");
        e.doc.cboPartnerschaftsLinien = {plinie("001", "001", "002"), plinie("002", "004", "005")};
        bereit(e);
        e.lstMovedPers = {"004", "005"};
        e.lstMovedPLines = {"002"};
        e.AktModus = Aktionsmodus::AuswahlMarkiert;
        mnuAusschneiden_Click(e);
        // The cut deletes both persons and the line in one step and records their numbers as free,
        // in reverse order.
        QCOMPARE(e.UndoAnzahl, 1); // the group delete
        QCOMPARE(e.doc.cboPersonen.size(), 3);
        QCOMPARE(e.doc.cboPartnerschaftsLinien.size(), 1);
        QCOMPARE(e.lstGeloeschtePersNr, (QStringList{"005", "004"}));
        QCOMPARE(e.lstGeloeschtePLinien, QStringList{"002"});

        mnuEinfuegen_Click(e);
        QCOMPARE(e.UndoAnzahl, 2);
        // The paste uses up the freed numbers.
        QVERIFY(e.lstGeloeschtePersNr.isEmpty());
        QVERIFY(e.lstGeloeschtePLinien.isEmpty());
        QCOMPARE(e.doc.cboPersonen.size(), 5);
        // Which copy gets which freed number is not fixed by this test, so the numbers are sorted
        // before comparing.
        QStringList nummern{e.doc.cboPersonen[3].left(3), e.doc.cboPersonen[4].left(3)};
        nummern.sort();
        QCOMPARE(nummern, (QStringList{"004", "005"}));
        // unshifted after a Cut: each copy stands where its original stood
        QCOMPARE(Feld(e.doc.cboPersonen[3], PersonFeld::X), QString("7"));
        QCOMPARE(Feld(e.doc.cboPersonen[4], PersonFeld::X), QString("9"));
        // the line joins the two pasted persons, whatever numbers they got
        const QString linie = e.doc.cboPartnerschaftsLinien[1];
        QCOMPARE(Feld(linie, 0), QString("002"));
        QCOMPARE(Feld(linie, 6), e.doc.cboPersonen[3].left(3));
        QCOMPARE(Feld(linie, 7), e.doc.cboPersonen[4].left(3));
    }

    void vertauschteFreieNummern()
    {
        Editor e;
        e.doc.cboPersonen = personen(2);
        e.doc.cboPartnerschaftsLinien = {plinie("001", "001", "002")};
        bereit(e);
        e.lstMovedPers = {"001", "002"};
        e.lstMovedPLines = {"001"};
        mnuKopieren_Click(e);
        e.AktObjekttyp = "Person";
        e.AktPersonNr = "002";
        // Deleting 002 and then 001 leaves the free list in that order.
        mnuSymbolLoeschen_Click(e);
        e.AktObjekttyp = "Person";
        e.AktPersonNr = "001";
        mnuSymbolLoeschen_Click(e);
        QCOMPARE(e.lstGeloeschtePersNr, (QStringList{"002", "001"}));
        mnuEinfuegen_Click(e);
        // Numbers are taken in free-list order, so the copy of 001 gets 002. The line's partner
        // fields follow that mapping.
        QCOMPARE(e.doc.cboPersonen[0].left(3), QString("002")); // the copy of 001
        QCOMPARE(Feld(e.doc.cboPersonen[0], PersonFeld::Vorname), QString("Vor001"));
        QCOMPARE(e.doc.cboPersonen[1].left(3), QString("001"));
        const QString linie = e.doc.cboPartnerschaftsLinien[0];
        QCOMPARE(Feld(linie, 6), QString("002"));
        QCOMPARE(Feld(linie, 7), QString("001"));
    }

    void neueNummern_data()
    {
        QTest::addColumn<QStringList>("nummern");
        QTest::addColumn<QStringList>("frei");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<QStringList>("erwartet");
        QTest::addColumn<QStringList>("freiDanach");
        // Free numbers are taken first in list order, skipping repeats and numbers in use. After
        // that, counting goes on above the highest number in use.
        QTest::newRow("counts on from the highest, not the count")
            << QStringList{"001", "003", "002"} << QStringList{} << 1 << QStringList{"004"} << QStringList{};
        QTest::newRow("gap below the highest")
            << QStringList{"001", "005"} << QStringList{} << 2 << QStringList{"006", "007"} << QStringList{};
        // a freed number above the highest in use: counting goes on above it
        QTest::newRow("free number above the highest")
            << QStringList{"001", "002", "009"} << QStringList{"010"} << 2 << QStringList{"010", "011"}
            << QStringList{};
        QTest::newRow("a number twice on the free list")
            << QStringList{"001", "002", "005"} << QStringList{"004", "004", "003"} << 3
            << QStringList{"004", "003", "006"} << QStringList{};
        QTest::newRow("a free number that is in use")
            << QStringList{"001", "002", "003"} << QStringList{"002"} << 1 << QStringList{"004"}
            << QStringList{};
    }

    void neueNummern()
    {
        QFETCH(QStringList, nummern);
        QFETCH(QStringList, frei);
        QFETCH(int, anzahl);
        QFETCH(QStringList, erwartet);
        QFETCH(QStringList, freiDanach);
        Editor e;
        for (const QString &n : nummern)
            e.doc.cboPersonen << person(n);
        for (int i = 0; i < anzahl; ++i)
            e.ZA_Personen << person(Dreistellig(101 + i));
        e.lstGeloeschtePersNr = frei;
        // After a cut the paste is unshifted and the free list is used.
        e.Zwischenablageaktion = "Ausschneiden";
        QVERIFY(AuswahlEinfuegen(e));
        QStringList neu;
        for (int i = nummern.size(); i < e.doc.cboPersonen.size(); ++i)
            neu << e.doc.cboPersonen[i].left(3);
        QCOMPARE(neu, erwartet);
        QCOMPARE(e.lstGeloeschtePersNr, freiDanach);
        QStringList alle;
        for (const QString &p : e.doc.cboPersonen)
            alle << p.left(3);
        // The set removes duplicates, so equal sizes mean every number is unique.
        QCOMPARE(QSet<QString>(alle.begin(), alle.end()).size(), alle.size()); // no number twice
    }

    // Two more persons would need 999 and 1000, so the whole paste is refused: document and
    // clipboard stay unchanged and no undo step is taken.
    void grenze999()
    {
        TestHost host;
        Editor e(&host);
        e.doc.cboPersonen = personen(998);
        bereit(e);
        e.ZA_Personen = {person("001"), person("002")};
        e.Zwischenablageaktion = "Kopieren";
        const Genogramm vorher = e.doc;
        const QStringList za = e.ZA_Personen;
        mnuEinfuegen_Click(e);
        QCOMPARE(e.doc, vorher);
        QCOMPARE(e.ZA_Personen, za);
        QCOMPARE(e.UndoAnzahl, 0);
        QCOMPARE(host.meldungen.size(), 1);
        QVERIFY(host.meldungen[0].contains("999"));
        // one person still fits
        e.ZA_Personen = {person("001")};
        mnuEinfuegen_Click(e);
        QCOMPARE(e.doc.cboPersonen.last().left(3), QString("999"));
        QCOMPARE(e.UndoAnzahl, 1);
    }

    // Copying drops references to anything left out of the copy: a parent line that is not copied,
    // or a twin whose partner is missing.
    void verweiseWerdenGekappt()
    {
        Editor e;
        // 001+002 parents (line 001) of twins 003/004 (1E) and child 005; 006+007 line 002
        e.doc.cboPersonen = {person("001"), person("002"),
                             person("003", "1", "3", "6", "1.2", "001", "1E004"),
                             person("004", "1", "4", "6", "1.2", "001", "1E003"),
                             person("005", "2", "5", "6", "1.2", "001"), person("006"), person("007")};
        e.doc.cboPartnerschaftsLinien = {plinie("001", "001", "002"), plinie("002", "006", "007")};
        e.doc.cboKindlinien = {kindlinie("003", "001"), kindlinie("004", "001"), kindlinie("005", "001")};
        e.doc.cboBeziehungsLinien = {bezlinie("003", "004")};

        // one twin with its parents: unmarked, unlinked; the other child keeps its line
        e.lstMovedPers = {"001", "002", "003", "005"};
        e.lstMovedPLines = {"001"};
        AuswahlKopieren(e);
        QCOMPARE(e.ZA_PLines.size(), 1);
        QCOMPARE(Feld(e.ZA_Personen[2], PersonFeld::ElternLinie), QString());
        QCOMPARE(Feld(e.ZA_Personen[2], PersonFeld::Zwilling), QString());
        // rebuilt as fields 0 to 11 followed by "___": one trailing empty field
        QCOMPARE(e.ZA_Personen[2], QString("003_1_3_6_1.2_0__0_0_Vor003_Nach____"));
        // Only 005's child line is copied, because 003 lost its parent line.
        QCOMPARE(e.ZA_KindLinien, QStringList{kindlinie("005", "001")});

        // both twins without the line: ordinary persons
        e.lstMovedPers = {"003", "004"};
        e.lstMovedPLines = {};
        AuswahlKopieren(e);
        for (const QString &p : std::as_const(e.ZA_Personen)) {
            QCOMPARE(Feld(p, PersonFeld::ElternLinie), QString());
            QCOMPARE(Feld(p, PersonFeld::Zwilling), QString());
            // The rebuilt records have 15 fields.
            QCOMPARE(FeldAnzahl(p), 15);
        }
        QVERIFY(e.ZA_KindLinien.isEmpty());

        // both twins with the line: they keep marks and child lines, renumbered on paste
        e.lstMovedPers = {"001", "002", "003", "004"};
        e.lstMovedPLines = {"001"};
        e.Zwischenablageaktion = "Kopieren";
        AuswahlKopieren(e);
        QCOMPARE(e.ZA_KindLinien.size(), 2);
        // The four copies get 008 to 011 and the line gets 003. The twins, now 010 and 011, carry
        // marks that point at each other's new numbers.
        QVERIFY(AuswahlEinfuegen(e));
        QCOMPARE(Feld(e.doc.cboPersonen[9], PersonFeld::Zwilling), QString("1E011"));
        QCOMPARE(Feld(e.doc.cboPersonen[10], PersonFeld::Zwilling), QString("1E010"));
        QCOMPARE(Feld(e.doc.cboPersonen[10], PersonFeld::ElternLinie), QString("003"));
        // relationship lines are never copied
        QCOMPARE(e.doc.cboBeziehungsLinien.size(), 1);

        // a line with only one partner selected stays behind
        e.lstMovedPers = {"006"};
        e.lstMovedPLines = {"002"};
        AuswahlKopieren(e);
        QVERIFY(e.ZA_PLines.isEmpty());
        QCOMPARE(e.ZA_Personen.size(), 1);
    }

    // A single pasted person becomes the current person (008 after seven) in person mode, with the
    // frame parked.
    void einzelnesObjekt()
    {
        Editor e;
        e.doc.cboPersonen = personen(7);
        e.doc.cboFreehandlines = {"1^1_2^2_1^1", "3^3_4^4_3^3"};
        e.ZA_Personen = {person("002")};
        e.Zwischenablageaktion = "Kopieren";
        QVERIFY(AuswahlEinfuegen(e));
        QCOMPARE(e.AktuellePerson, 8);
        QCOMPARE(e.AktPersonNr, QString("008"));
        QCOMPARE(e.AktModus, Aktionsmodus::PersonMarkiert);
        QCOMPARE(e.shpBox.left(), -1000.0);
        QCOMPARE(e.lstMovedPers, QStringList{"008"});

        e.ZA_Personen.clear();
        // Circle lines are pasted into cboFreehandlines with every x^y point moved by 0.3.
        e.ZA_Kreislinien = {"2.15^3.4_2.9^3.85_2.15^3.4"};
        e.ZwischenablageRahmen = "1.9_3.1_1.3_1";
        QVERIFY(AuswahlEinfuegen(e));
        QCOMPARE(e.doc.cboFreehandlines.last(), QString("2.45^3.7_3.2^4.15_2.45^3.7"));
        // AktKreislinienNr is the new count (3), while the selection holds the 0-based index "2".
        QCOMPARE(e.AktKreislinienNr, 3);
        QCOMPARE(e.AktModus, Aktionsmodus::KreislinieMarkiert);
        QCOMPARE(e.lstMovedKreisLinien, QStringList{"2"});

        // a single text box: shifted and rebuilt with exactly 12 fields
        e.ZA_Kreislinien.clear();
        e.ZA_Textboxen = {"1_2_Arial_10_0_0_0_0_0_Hallo"};
        e.doc.cboTextboxen = {"5_5_Arial_10_0_0_0_0_0_x_1_1"};
        QVERIFY(AuswahlEinfuegen(e));
        // A 10-field text box is moved by 0.3 and padded to 12 fields with two empty ones. It
        // becomes box index 1.
        QCOMPARE(e.doc.cboTextboxen.last(), QString("1.3_2.3_Arial_10_0_0_0_0_0_Hallo__"));
        QCOMPARE(e.AktuelleTextBox, 1);
        QCOMPARE(e.AktModus, Aktionsmodus::TextboxGewaehlt);
    }

    void kreislinieNimmtDenKopierrahmen()
    {
        Editor e;
        e.ZA_Personen = {person("001", "1", "2", "3"), person("002", "1", "5", "3")};
        e.ZA_Kreislinien = {"1^1_2^2_1^1"};
        e.ZwischenablageRahmen = "1.2_2.1_5_5.2";
        e.Zwischenablageaktion = "Kopieren";
        QVERIFY(AuswahlEinfuegen(e));
        // With persons and a circle line on the clipboard, the frame is the stored copy frame
        // unchanged.
        QCOMPARE(e.shpBox, QRectF(1.2, 2.1, 5.0, 5.2));
        QCOMPARE(e.AktModus, Aktionsmodus::AuswahlMarkiert);
    }

    void nurPfeile()
    {
        TestHost host;
        Editor e(&host);
        e.ZA_Pfeile = {"1_1_1_2_2", "1_3_3_4_4", "2_5_5_6_6"};
        e.Zwischenablageaktion = "Ausschneiden";
        QVERIFY(AuswahlEinfuegen(e));
        // Arrows alone are selected by their indexes 0 to 2 and leave the frame parked.
        QCOMPARE(e.lstMovedPfeile, (QStringList{"0", "1", "2"}));
        QCOMPARE(e.AktModus, Aktionsmodus::AuswahlMarkiert);
        QCOMPARE(e.shpBox.left(), -1000.0);

        // with two persons, the frame takes in the arrow ends too
        e.ZA_Personen = {person("001", "1", "2", "3"), person("002", "1", "5", "3")};
        // After a cut nothing moves. The left edge 0.9 is the arrow's x 1 minus 0.1. The top 2.3
        // is the person's y 3 minus 0.6 minus 0.1. The right and bottom come from the arrow's 8
        // and 9 plus 0.1.
        e.ZA_Pfeile = {"1_1_4_8_9"};
        QVERIFY(AuswahlEinfuegen(e));
        QVERIFY(qAbs(e.shpBox.left() - 0.9) < 1e-9);
        QVERIFY(qAbs(e.shpBox.top() - 2.3) < 1e-9);
        QVERIFY(qAbs(e.shpBox.right() - 8.1) < 1e-9);
        QVERIFY(qAbs(e.shpBox.bottom() - 9.1) < 1e-9);
    }

    void punkteVerschieben()
    {
        QCOMPARE(PunkteVerschieben(0.3f, "2.15^3.4_2.9^3.85"), QString("2.45^3.7_3.2^4.15"));
        // The shift is added to every x^y point, and empty segments are dropped.
        QCOMPARE(PunkteVerschieben(0.3f, "1^1__2^2_"), QString("1.3^1.3_2.3^2.3"));
    }

    void geparkterRahmen()
    {
        Editor e;
        e.Zwischenablageaktion = "Kopieren";
        AuswahlKopieren(e);
        // With nothing selected the parked frame is stored, and pasting is then not possible.
        QCOMPARE(e.ZwischenablageRahmen, QString("-1000_-1000_0_0"));
        QVERIFY(!EinfuegenMoeglich(e));
    }
};

// Generates the test main function; the .moc include is needed for the Q_OBJECT class defined in
// this file.
QTEST_GUILESS_MAIN(TestZwischenablage)
#include "test_zwischenablage.moc"
