/*
 * Tests the delete commands of the editor: ObjektLoeschen for the object named by AktObjekttyp,
 * mnuLoeschen1_Click, which acts on what AktModus and the selection lists point at, and the single
 * delete functions. Each slot builds a document with the testhilfe helpers, calls bereit, sets the
 * selection fields the command reads and runs it. It then checks the document lists, the
 * freed-number lists, the undo and redo counts, ProjektGeaendert and the TestHost counters. A
 * person delete also removes lines naming the person and clears the parent and twin marks of
 * children left behind.
 */
#include "befehle_testhilfe.h"
#include "document/bearbeiten.h"
#include "document/loeschen.h"

#include <QTest>

using namespace orv;
using namespace testhilfe;

namespace {

// 001 is partner of 002 (line 001, child 004) and of 003 (line 002, monozygotic twins 005
// and 006 with their relationship line); 007 and 008 are another pair of monozygotic twins
// of line 003 (009 + 010); relationship lines 001-003 and 001-009.
void grossfamilie(Editor &e)
{
    // The sixth argument of person is the parent line, read below as field 12
    // (PersonFeld::ElternLinie), and the seventh is the twin mark, field 13
    // (PersonFeld::Zwilling); 1E marks the monozygotic pairs.
    e.doc.cboPersonen = {person("001"), person("002"), person("003"),
                         person("004", "1", "2", "6", "1.2", "001"),
                         person("005", "1", "4", "6", "1.2", "002", "1E006"),
                         person("006", "1", "6", "6", "1.2", "002", "1E005"),
                         person("007", "2", "8", "6", "1.2", "003", "1E008"),
                         person("008", "2", "9", "6", "1.2", "003", "1E007"),
                         person("009"), person("010")};
    // plinie takes the line number and its two partners, kindlinie takes the child and its
    // partnership line, and bezlinie takes the two persons.
    e.doc.cboPartnerschaftsLinien = {plinie("001", "001", "002"), plinie("002", "001", "003"),
                                     plinie("003", "009", "010")};
    e.doc.cboKindlinien = {kindlinie("004", "001"), kindlinie("005", "002"), kindlinie("006", "002"),
                           kindlinie("007", "003"), kindlinie("008", "003")};
    e.doc.cboBeziehungsLinien = {bezlinie("001", "003"), bezlinie("005", "006"), bezlinie("007", "008"),
                                 bezlinie("009", "001")};
}

// Sets the two fields ObjektLoeschen reads to find the person to delete.
void personWaehlen(Editor &e, const QString &nr)
{
    e.AktObjekttyp = "Person";
    e.AktPersonNr = nr;
}

} // namespace

class TestLoeschen : public QObject {
    Q_OBJECT
private slots:
    // Deleting 001 ends both its partnerships. The child lines of 004, 005 and 006 go, and those
    // children stay as persons without parents; partnership 003 and its children are untouched.
    void personMitZweiPartnerschaften()
    {
        TestHost host;
        Editor e(&host);
        grossfamilie(e);
        bereit(e);
        personWaehlen(e, "001");
        ObjektLoeschen(e);
        QCOMPARE(e.doc.cboPersonen.size(), 9);
        QCOMPARE(NummerSuchen(e.doc.cboPersonen, "001"), -1);
        QCOMPARE(e.doc.cboPartnerschaftsLinien, QStringList{plinie("003", "009", "010")});
        QCOMPARE(e.doc.cboKindlinien, (QStringList{kindlinie("007", "003"), kindlinie("008", "003")}));
        QCOMPARE(e.doc.cboBeziehungsLinien, QStringList{bezlinie("007", "008")});
        for (const QString nr : {"004", "005", "006"}) {
            const QString p = e.doc.cboPersonen[NummerSuchen(e.doc.cboPersonen, nr)];
            QCOMPARE(Feld(p, PersonFeld::ElternLinie), QString());
            QCOMPARE(Feld(p, PersonFeld::Zwilling), QString());
            // The cleared fields stay as empty fields, so the record keeps its 14 fields.
            QCOMPARE(FeldAnzahl(p), 14);
        }
        // the other twins keep their marks
        QCOMPARE(Feld(e.doc.cboPersonen[NummerSuchen(e.doc.cboPersonen, "007")], 13), QString("1E008"));
        // the line at the higher position is freed first, then the person
        QCOMPARE(e.lstGeloeschtePLinien, (QStringList{"002", "001"}));
        QCOMPARE(e.lstGeloeschtePersNr, QStringList{"001"});
        // The whole cascade is a single undo step and a single preview redraw.
        QCOMPARE(e.UndoAnzahl, 1);
        QVERIFY(e.ProjektGeaendert);
        QCOMPARE(host.vorschauen, 1);
        // one undo step brings everything back
        e.RueckgaengigAusfuehren();
        Editor f;
        grossfamilie(f);
        // The document is compared with a freshly built family, so undo must restore every list.
        QCOMPARE(e.doc, f.doc);
    }

    void kindWirdGeloescht()
    {
        Editor e;
        grossfamilie(e);
        personWaehlen(e, "004");
        ObjektLoeschen(e);
        // Only 004's child line goes. The partnership stays, so no partnership number is freed.
        QCOMPARE(e.doc.cboKindlinien.size(), 4);
        QCOMPARE(e.doc.cboPartnerschaftsLinien.size(), 3);
        QCOMPARE(e.lstGeloeschtePersNr, QStringList{"004"});
        QVERIFY(e.lstGeloeschtePLinien.isEmpty());
    }

    void eineiigerZwillingWirdGeloescht()
    {
        Editor e;
        grossfamilie(e);
        personWaehlen(e, "005");
        ObjektLoeschen(e);
        QCOMPARE(e.doc.cboBeziehungsLinien.size(), 3);
        QVERIFY(!e.doc.cboBeziehungsLinien.contains(bezlinie("005", "006")));
        const QString g = e.doc.cboPersonen[NummerSuchen(e.doc.cboPersonen, "006")];
        QCOMPARE(Feld(g, PersonFeld::Zwilling), QString());
        QCOMPARE(Feld(g, PersonFeld::ElternLinie), QString("002"));
        QVERIFY(e.doc.cboKindlinien.contains(kindlinie("006", "002")));
    }

    void zweieiigeZwillingeVerlierenIhreLinie()
    {
        Editor e;
        e.doc.cboPersonen = {person("001"), person("002"), person("003", "1", "2", "6", "1.2", "001", "2E004"),
                             person("004", "1", "4", "6", "1.2", "001", "2E003")};
        e.doc.cboPartnerschaftsLinien = {plinie("001", "001", "002")};
        e.doc.cboKindlinien = {kindlinie("003", "001"), kindlinie("004", "001")};
        e.doc.cboBeziehungsLinien = {bezlinie("003", "004", "2")};
        bereit(e);
        // In this mode the menu command deletes the partnership line at AktPLinienIndex, here 001.
        e.AktModus = Aktionsmodus::PartnerschaftslinieMarkiert;
        e.AktPLinienIndex = 0;
        e.lstMovedPLines = {"001"};
        e.mnuLoeschen1Aktiv = true;
        mnuLoeschen1_Click(e);
        QVERIFY(e.doc.cboPartnerschaftsLinien.isEmpty());
        QVERIFY(e.doc.cboKindlinien.isEmpty());
        // Both child lines go with it, and the children lose their parent line and twin mark, but
        // their relationship line, of type "2", stays.
        QCOMPARE(e.doc.cboBeziehungsLinien.size(), 1);
        QCOMPARE(Feld(e.doc.cboPersonen[2], 12) + Feld(e.doc.cboPersonen[2], 13), QString());
        QCOMPARE(Feld(e.doc.cboPersonen[3], 12) + Feld(e.doc.cboPersonen[3], 13), QString());
        QCOMPARE(e.lstGeloeschtePLinien, QStringList{"001"});
        // The command also ends the selection: the mode, the menu flag, the index and the
        // moved-line list are reset.
        QCOMPARE(e.AktModus, Aktionsmodus::Keine);
        QVERIFY(!e.mnuLoeschen1Aktiv);
        QCOMPARE(e.AktPLinienIndex, -1);
        QVERIFY(e.lstMovedPLines.isEmpty());
        QCOMPARE(e.UndoAnzahl, 1);
    }

    void vergleichNachWertUndText()
    {
        Editor e;
        e.doc.cboPersonen = {person("007", "1", "2", "3", "1.2", "", "1E008"), person("008")};
        // value comparison: " 7" and "7" are person 007
        e.doc.cboBeziehungsLinien = {bezlinie(" 7", "001"), bezlinie("002", "7"), bezlinie("003", "004")};
        personWaehlen(e, "007");
        ObjektLoeschen(e);
        // Both lines naming 007, in either position, are removed; 003-004 stays.
        QCOMPARE(e.doc.cboBeziehungsLinien, QStringList{bezlinie("003", "004")});
        QCOMPARE(Feld(e.doc.cboPersonen[0], PersonFeld::Zwilling), QString());
    }

    void objektLoeschenSonderfaelle()
    {
        TestHost host;
        Editor e(&host);
        bereit(e);
        e.AktObjekttyp = "Textbox";
        e.AktuelleTextBox = 0;
        // Index 0 into the empty textbox list is out of range, so nothing happens, not even a
        // redraw, and the type stays.
        ObjektLoeschen(e);
        QCOMPARE(e.UndoAnzahl, 0);
        QCOMPARE(host.vorschauen, 0);
        QCOMPARE(e.AktObjekttyp, QString("Textbox"));

        e.doc.cboPersonen = personen(2);
        e.AktObjekttyp = "Pfeil";
        // For the type Pfeil, the type is cleared and no person is touched.
        ObjektLoeschen(e);
        QCOMPARE(e.AktObjekttyp, QString());
        QCOMPARE(e.doc.cboPersonen.size(), 2);

        // in the group-delete mode the person goes without redraw and snapshot
        personWaehlen(e, "002");
        e.AktModus = Aktionsmodus::AuswahlMarkiert;
        ObjektLoeschen(e);
        QCOMPARE(e.doc.cboPersonen.size(), 1);
        QCOMPARE(e.UndoAnzahl, 0);
        QCOMPARE(host.vorschauen, 0);
        QCOMPARE(e.AktModus, Aktionsmodus::AuswahlMarkiert);
    }

    // A person deleted from its popup or dialog in mode PersonMarkiert is one undo step.
    void personAusDemKontextmenue()
    {
        TestHost host;
        Editor e(&host);
        e.doc.cboPersonen = personen(3);
        bereit(e);
        e.AktModus = Aktionsmodus::PersonMarkiert;
        // AktuellePerson 2 and lstMovedPers both name 002, so the checks below can see both of
        // them cleared.
        e.AktuellePerson = 2;
        e.lstMovedPers = {"002"};
        personWaehlen(e, "002");
        mnuSymbolLoeschen_Click(e);
        QCOMPARE(e.doc.cboPersonen.size(), 2);
        QCOMPARE(e.UndoAnzahl, 1);
        QVERIFY(e.ProjektGeaendert);
        QCOMPARE(e.AktModus, Aktionsmodus::Keine);
        // Marker_X goes back to -1000, the value shpBox.left also takes after a group delete
        // below.
        QCOMPARE(e.Marker_X, -1000.0f);
        QCOMPARE(host.leisteVersteckt, 1);
        // nothing names the removed person any more
        QCOMPARE(e.AktuellePerson, 0);
        QVERIFY(e.lstMovedPers.isEmpty());
        QCOMPARE(e.AktPersonNr, QString());
        e.RueckgaengigAusfuehren();
        QCOMPARE(e.doc.cboPersonen.size(), 3);
    }

    // Free numbers only for records really removed, and never twice.
    void freieNummernNurEinmal()
    {
        Editor e;
        e.doc.cboPersonen = personen(3);
        bereit(e);
        e.lstMovedPers = {"002", "009", "002"}; // stale and doubled entries
        e.AktModus = Aktionsmodus::AuswahlMarkiert;
        mnuLoeschen1_Click(e);
        QCOMPARE(e.doc.cboPersonen.size(), 2);
        // 002 is freed once although it is listed twice, and 009, which no record carries, frees
        // nothing.
        QCOMPARE(e.lstGeloeschtePersNr, QStringList{"002"});
        QCOMPARE(e.UndoAnzahl, 1);

        // a number carried by two records stays in use after one of them goes
        e.doc.cboPersonen = {person("001"), person("005"), person("005")};
        e.lstGeloeschtePersNr.clear();
        personWaehlen(e, "005");
        e.AktModus = Aktionsmodus::Keine;
        ObjektLoeschen(e);
        // One of the two records goes. The number stays in use through the other record, so it is
        // not freed.
        QCOMPARE(e.doc.cboPersonen.size(), 2);
        QVERIFY(e.lstGeloeschtePersNr.isEmpty());

        // a stale number does nothing at all, though lines name it by value
        e.doc.cboPersonen = personen(2);
        e.doc.cboBeziehungsLinien = {bezlinie("001", "002")};
        const Genogramm vorher = e.doc;
        const int undo = e.UndoAnzahl;
        personWaehlen(e, "2"); // not a three-digit number of any record
        ObjektLoeschen(e);
        QCOMPARE(e.doc, vorher);
        QCOMPARE(e.UndoAnzahl, undo);
        QVERIFY(e.lstGeloeschtePersNr.isEmpty());
    }

    // Delete with nothing selected (or only stale entries) after undos: no snapshot, the
    // redo steps stay, the document stays as it was.
    void leeresLoeschenBehaeltRedo_data()
    {
        QTest::addColumn<int>("modus");
        QTest::addColumn<QStringList>("auswahl");
        QTest::newRow("nothing selected") << int(Aktionsmodus::Keine) << QStringList{};
        QTest::newRow("group of stale numbers") << int(Aktionsmodus::AuswahlMarkiert)
                                                << QStringList{"009"};
    }
    void leeresLoeschenBehaeltRedo()
    {
        QFETCH(int, modus);
        QFETCH(QStringList, auswahl);
        TestHost host;
        Editor e(&host);
        // Two states taken with Sichern and then two undos leave two redo steps and no undo step,
        // and the delete must keep them.
        e.doc.cboPersonen = testhilfe::personen(1);
        bereit(e);
        e.doc.cboPersonen = testhilfe::personen(2);
        e.Sichern();
        e.doc.cboPersonen = testhilfe::personen(3);
        e.Sichern();
        e.RueckgaengigAusfuehren();
        e.RueckgaengigAusfuehren();
        // Cleared so the check below shows that the delete itself does not mark the project
        // changed.
        e.ProjektGeaendert = false;
        const Genogramm vorher = e.doc;
        e.AktModus = Aktionsmodus(modus);
        e.lstMovedPers = auswahl;
        e.mnuLoeschen1Aktiv = true;
        mnuLoeschen1_Click(e);
        QCOMPARE(e.doc, vorher);
        QCOMPARE(e.RedoAnzahl, 2);
        QCOMPARE(e.UndoAnzahl, 0);
        QVERIFY(!e.ProjektGeaendert);
        e.WiederholenAusfuehren();
        e.WiederholenAusfuehren();
        QCOMPARE(e.doc.cboPersonen, testhilfe::personen(3));
    }

    void gruppeLoeschen()
    {
        TestHost host;
        Editor e(&host);
        e.doc.cboTextboxen = {"t0", "t1", "t2", "t3"};
        e.doc.cboPfeile = {"p0", "p1"};
        e.doc.cboFreehandlines = {"k0", "k1"};
        bereit(e);
        // The selections hold list indexes as text: textboxes 1 and 3, and arrow 0. The freehand
        // lines are not selected.
        e.lstMovedText = {"1", "3"};
        e.lstMovedPfeile = {"0"};
        e.AktModus = Aktionsmodus::AuswahlMarkiert;
        e.mnuLoeschen1Aktiv = true;
        mnuLoeschen1_Click(e);
        QCOMPARE(e.doc.cboTextboxen, (QStringList{"t0", "t2"}));
        QCOMPARE(e.doc.cboPfeile, QStringList{"p1"});
        QCOMPARE(e.doc.cboFreehandlines.size(), 2);
        QCOMPARE(e.UndoAnzahl, 1);
        QCOMPARE(e.AktModus, Aktionsmodus::Keine);
        QVERIFY(!e.mnuLoeschen1Aktiv);
        QVERIFY(e.lstMovedText.isEmpty() && e.lstMovedPfeile.isEmpty());
        // The selection box is moved to -1000 after the delete.
        QCOMPARE(e.shpBox.left(), -1000.0);
        e.RueckgaengigAusfuehren();
        QCOMPARE(e.doc.cboTextboxen.size(), 4);
        QCOMPARE(e.doc.cboPfeile.size(), 2);
    }

    void gruppeMitPartnernUndKind()
    {
        TestHost host;
        Editor e(&host);
        grossfamilie(e);
        bereit(e);
        // Persons 009, 010 and 007, and partnership 003, which joins 009 and 010.
        e.lstMovedPers = {"009", "010", "007"};
        e.lstMovedPLines = {"003"};
        e.AktBezLinienIndex = 3; // 009-001, removed with 009
        e.AktKindlinienIndex = 4; // 008's line, removed with line 003
        e.AktModus = Aktionsmodus::AuswahlMarkiert;
        mnuLoeschen1_Click(e);
        QCOMPARE(e.UndoAnzahl, 1);
        QCOMPARE(host.vorschauen, 1);
        QCOMPARE(e.doc.cboPersonen.size(), 7);
        QCOMPARE(e.doc.cboPartnerschaftsLinien.size(), 2);
        QCOMPARE(e.doc.cboKindlinien.size(), 3);
        QVERIFY(!e.doc.cboBeziehungsLinien.contains(bezlinie("009", "001")));
        QVERIFY(!e.doc.cboBeziehungsLinien.contains(bezlinie("007", "008")));
        const QString kind = e.doc.cboPersonen[NummerSuchen(e.doc.cboPersonen, "008")];
        QCOMPARE(Feld(kind, 12) + Feld(kind, 13), QString());
        // persons freed from the last entry to the first, the line before its partner
        QCOMPARE(e.lstGeloeschtePersNr, (QStringList{"007", "010", "009"}));
        QCOMPARE(e.lstGeloeschtePLinien, QStringList{"003"});
        // Both selected line indexes pointed at lines that are gone, so they are reset to -1.
        QCOMPARE(e.AktBezLinienIndex, -1);
        QCOMPARE(e.AktKindlinienIndex, -1);
    }

    void leereGruppe_data()
    {
        QTest::addColumn<int>("modus");
        QTest::newRow("PersonMarkiert") << int(Aktionsmodus::PersonMarkiert);
        QTest::newRow("Keine") << int(Aktionsmodus::Keine);
    }

    void leereGruppe()
    {
        QFETCH(int, modus);
        TestHost host;
        Editor e(&host);
        e.doc.cboPersonen = personen(2);
        bereit(e);
        e.AktModus = Aktionsmodus(modus);
        // In these modes with nothing selected, the command deletes nothing, yet it still redraws
        // once and resets the mode.
        mnuLoeschen1_Click(e);
        QCOMPARE(e.doc.cboPersonen.size(), 2);
        // Nothing was removed: no undo step, the document stays unmodified.
        QCOMPARE(e.UndoAnzahl, 0);
        QVERIFY(!e.ProjektGeaendert);
        QCOMPARE(host.vorschauen, 1);
        QCOMPARE(e.AktModus, Aktionsmodus::Keine);
    }

    void einzelneLoeschungen()
    {
        TestHost host;
        Editor e(&host);
        e.doc.cboFreehandlines = {"k0", "k1", "k2", "k3"};
        e.doc.cboPfeile = {"p0", "p1", "p2"};
        e.doc.cboTextboxen = {"t0", "t1"};
        e.doc.cboBeziehungsLinien = {bezlinie("001", "002"), bezlinie("002", "003")};
        bereit(e);

        e.AktModus = Aktionsmodus::KreislinieMarkiert;
        // AktKreislinienNr counts from one: 3 removes the third line, k2, while the moved list
        // holds the zero-based index "2".
        e.AktKreislinienNr = 3;
        e.lstMovedKreisLinien = {"2"};
        mnuLoeschen1_Click(e);
        QCOMPARE(e.doc.cboFreehandlines, (QStringList{"k0", "k1", "k3"}));
        QCOMPARE(e.AktKreislinienNr, 0);
        QVERIFY(e.lstMovedKreisLinien.isEmpty());
        QCOMPARE(e.UndoAnzahl, 1);

        // the arrow delete renumbers the arrow selection and forgets the removed arrow
        e.AktModus = Aktionsmodus::PfeilGewaehlt;
        e.AktPfeilIndex = 1;
        e.lstMovedPfeile = {"1", "2"};
        // Arrow 1 goes. In the selection, its entry "1" is dropped and "2" moves down to "1".
        mnuLoeschen1_Click(e);
        QCOMPARE(e.doc.cboPfeile, (QStringList{"p0", "p2"}));
        QCOMPARE(e.AktPfeilIndex, -1);
        QCOMPARE(e.lstMovedPfeile, QStringList{"1"});
        // Each delete above adds one undo step, so the count rises by one per change.
        QCOMPARE(e.UndoAnzahl, 2);

        // no arrow selected: no change, but the command still ends the selection
        e.AktModus = Aktionsmodus::PfeilGewaehlt;
        e.mnuLoeschen1Aktiv = true;
        mnuLoeschen1_Click(e);
        QCOMPARE(e.doc.cboPfeile.size(), 2);
        QCOMPARE(e.UndoAnzahl, 2);
        QVERIFY(!e.mnuLoeschen1Aktiv);
        QCOMPARE(e.AktModus, Aktionsmodus::Keine);

        e.AktModus = Aktionsmodus::TextboxGewaehlt;
        e.AktuelleTextBox = 0;
        e.AktuellerTextBoxString = "t0";
        e.lstMovedText = {"0"};
        // Textbox 0 goes, and its index and text are cleared.
        mnuLoeschen1_Click(e);
        QCOMPARE(e.doc.cboTextboxen, QStringList{"t1"});
        QVERIFY(e.lstMovedText.isEmpty());
        QCOMPARE(e.AktuelleTextBox, -1);
        QCOMPARE(e.AktuellerTextBoxString, QString());
        QCOMPARE(e.UndoAnzahl, 3);

        // a relationship line goes alone
        e.AktModus = Aktionsmodus::BeziehungslinieMarkiert;
        e.AktBezLinienIndex = 1;
        // Index 1 is 002-003; 001-002 stays.
        mnuLoeschen1_Click(e);
        QCOMPARE(e.doc.cboBeziehungsLinien, QStringList{bezlinie("001", "002")});
        QCOMPARE(e.AktBezLinienIndex, -1);
        QCOMPARE(e.UndoAnzahl, 4);
    }

    void kindlinieLoeschen()
    {
        Editor e;
        e.doc.cboPersonen = {person("001"), person("002"),
                             person("003", "1", "2", "6", "1.2", "001", "1E004"),
                             person("004", "1", "4", "6", "1.2", "001", "1E003"),
                             person("005", "1", "6", "6", "1.2", "001", "2E077")};
        e.doc.cboPartnerschaftsLinien = {plinie("001", "001", "002")};
        e.doc.cboKindlinien = {kindlinie("003", "001"), kindlinie("004", "001"), kindlinie("005", "001")};
        e.doc.cboBeziehungsLinien = {bezlinie("003", "004")};
        bereit(e);
        e.AktModus = Aktionsmodus::KindlinieMarkiert;
        e.AktKindlinienIndex = 0;
        e.mnuLoeschen1Aktiv = true;
        KindLinieLoeschen(e);
        QCOMPARE(Feld(e.doc.cboPersonen[2], 12) + Feld(e.doc.cboPersonen[2], 13), QString());
        QCOMPARE(Feld(e.doc.cboPersonen[3], 12), QString("001")); // the sibling keeps its parents
        // 004 loses its twin mark, since its twin is unlinked.
        QCOMPARE(Feld(e.doc.cboPersonen[3], 13), QString());
        QCOMPARE(e.doc.cboBeziehungsLinien.size(), 1); // stays as an ordinary line
        QCOMPARE(e.doc.cboKindlinien.size(), 2);
        QCOMPARE(e.AktModus, Aktionsmodus::Keine);
        QCOMPARE(e.AktKindlinienIndex, -1);
        QVERIFY(e.mnuLoeschen1Aktiv); // the child-line delete leaves the item as it is
        QCOMPARE(e.UndoAnzahl, 1);

        // a twin mark naming a missing person: the child is unlinked, nothing else changes
        e.AktKindlinienIndex = 1;
        // Index 1 now holds 005's line, because the first delete moved 004's line to index 0;
        // 005's mark names 077.
        KindLinieLoeschen(e);
        QCOMPARE(e.doc.cboKindlinien.size(), 1);
        QCOMPARE(Feld(e.doc.cboPersonen[4], 12) + Feld(e.doc.cboPersonen[4], 13), QString());
        QCOMPARE(e.doc.cboPersonen.size(), 5);
    }

    // A stale or out-of-range selection index does nothing: no change, no snapshot.
    void ungueltigerIndex_data()
    {
        QTest::addColumn<int>("befehl");
        QTest::addColumn<int>("index");
        // The names label the rows in the order of the switch cases 0 to 9 below.
        const char *namen[] = {"BezLinieLoeschen", "PfeilLoeschen", "KreislinieLoeschen", "TextboxLoeschen",
                               "PartnerschaftslinieLoeschen", "KindLinieLoeschen", "Bez_LinieAnpassen",
                               "P_LinieAnpassen", "KindschaftsartSetzen", "ObjektLoeschen Textbox"};
        for (int b = 0; b < 10; ++b) {
            // Each list these indexes point into holds one entry, so index 2 is past its end.
            QTest::addRow("%s past the end", namen[b]) << b << 2;
            QTest::addRow("%s negative", namen[b]) << b << -5;
        }
    }

    void ungueltigerIndex()
    {
        QFETCH(int, befehl);
        QFETCH(int, index);
        TestHost host;
        Editor e(&host);
        e.doc.cboPersonen = {person("001"), person("002"), person("003", "1", "2", "6", "1.2", "001")};
        e.doc.cboPartnerschaftsLinien = {plinie("001", "001", "002")};
        e.doc.cboKindlinien = {kindlinie("003", "001")};
        e.doc.cboBeziehungsLinien = {bezlinie("001", "002")};
        e.doc.cboPfeile = {"1_1_1_2_2"};
        e.doc.cboFreehandlines = {"1^1_2^2_1^1"};
        e.doc.cboTextboxen = {"1_1_Arial_10_0_0_0_0_0_x"};
        bereit(e);
        const Genogramm vorher = e.doc;
        // All selection indexes get the same value. AktKreislinienNr counts from one, so it gets
        // index + 1, which is 3 or -4.
        e.AktBezLinienIndex = e.AktPfeilIndex = e.AktPLinienIndex = e.AktKindlinienIndex = index;
        e.AktuelleTextBox = index;
        e.AktKreislinienNr = index + 1;
        e.AktObjekttyp = "Textbox";
        switch (befehl) {
        case 0: BezLinieLoeschen(e); break;
        case 1: PfeilLoeschen(e); break;
        case 2: KreislinieLoeschen(e); break;
        case 3: TextboxLoeschen(e); break;
        case 4: PartnerschaftslinieLoeschen(e); break;
        case 5: KindLinieLoeschen(e); break;
        // Cases 6 to 8 are run with fixed arguments and read the same selection indexes.
        case 6: Bez_LinieAnpassen(e, "5"); break;
        case 7: P_LinieAnpassen(e, "1", "3", "###"); break;
        case 8: KindschaftsartSetzen(e, "A"); break;
        case 9: ObjektLoeschen(e); break;
        }
        // Nothing may change: the document, the undo count, the modified flag and both free lists.
        QCOMPARE(e.doc, vorher);
        QCOMPARE(e.UndoAnzahl, 0);
        QVERIFY(!e.ProjektGeaendert);
        QVERIFY(e.lstGeloeschtePersNr.isEmpty() && e.lstGeloeschtePLinien.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestLoeschen)
#include "test_loeschen.moc"
