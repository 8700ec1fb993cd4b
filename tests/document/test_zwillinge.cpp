/*
 * Tests the twin commands. With two parents marked, mnuZwillinge_Click adds two new persons below
 * the parents' partnership line, with child lines hanging from the middle of its bar. Monozygotic
 * twins also get a relationship line between them. A missing parents' line is created first as its
 * own undo step. The tests also cover wrong selections and their messages, number reuse, the 999
 * limit, and the menu check and linking of two existing siblings. All document objects are
 * underscore-separated strings checked field by field.
 */
#include "befehle_testhilfe.h"
#include "document/partnerschaftslinie.h"
#include "document/zwillinge.h"

#include <QTest>

using namespace orv;
using namespace testhilfe;

namespace {

// Persons 001..006; the parents 001 and 002 joined by line 001 whose bar runs from x1 to x2
// at y 5.4.
void eltern(Editor &e, const QString &x2 = "6.6")
{
    // personen(6) fills six persons, then 001 and 002 get sex codes and positions: y 3.6, x 3 and
    // x2.
    e.doc.cboPersonen = personen(6);
    e.doc.cboPersonen[0] = person("001", "1", "3", "3.6");
    e.doc.cboPersonen[1] = person("002", "2", x2, "3.6");
    e.doc.cboPartnerschaftsLinien = {plinie("001", "001", "002", "3", "5.4", x2)};
}

} // namespace

class TestZwillinge : public QObject {
    Q_OBJECT
private slots:
    void einfuegen_data()
    {
        // art selects the Zwillingsart from 1 to 6. artA and artB are the sex codes given to the
        // two new persons, and zeichen is the twin-mark prefix.
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("artA");
        QTest::addColumn<QString>("artB");
        QTest::addColumn<QString>("zeichen");
        // Kinds 1 to 3 give the dizygotic mark 2E and kinds 4 to 6 the monozygotic mark 1E. In
        // mixed pairs the first new person gets "2".
        QTest::newRow("dizygotic male-female") << 1 << "2" << "1" << "2E";
        QTest::newRow("dizygotic female-female") << 2 << "2" << "2" << "2E";
        QTest::newRow("dizygotic male-male") << 3 << "1" << "1" << "2E";
        QTest::newRow("monozygotic male-female") << 4 << "2" << "1" << "1E";
        QTest::newRow("monozygotic female-female") << 5 << "2" << "2" << "1E";
        QTest::newRow("monozygotic male-male") << 6 << "1" << "1" << "1E";
    }

    void einfuegen()
    {
        QFETCH(int, art);
        QFETCH(QString, artA);
        QFETCH(QString, artB);
        QFETCH(QString, zeichen);
        // TestHost collects the messages, titles and symbols that would otherwise be shown to the
        // user.
        TestHost host;
        Editor e(&host);
        eltern(e);
        bereit(e);
        e.lstMovedPers = {"001", "002"};
        // The symbol size appears as the size field of both new persons.
        e.Symbolgroesse = 1.2f;
        mnuZwillinge_Click(e, Zwillingsart(art));
        QCOMPARE(e.UndoAnzahl, 2); // the parents' line (already there) and the twins
        QCOMPARE(e.doc.cboPartnerschaftsLinien.size(), 1);
        QCOMPARE(e.doc.cboPersonen.size(), 8);
        // The bar's midpoint is (3 + 6.6) / 2 = 4.8, and the twins stand 1.2 either side of it (6
        // and 3.6). Their y is 7.2, which is 1.8 below the bar at 5.4. Each twin's last field is
        // the mark followed by the other twin's number.
        QCOMPARE(e.doc.cboPersonen[6], "007_" + artA + "_6_7.2_1.2_0_0_0_0____001_" + zeichen + "008");
        QCOMPARE(e.doc.cboPersonen[7], "008_" + artB + "_3.6_7.2_1.2_0_0_0_0____001_" + zeichen + "007");
        // Both child lines hang from x 4.8 on the bar at y 5.4 and end at their child's x and y.
        QCOMPARE(e.doc.cboKindlinien,
                 (QStringList{"007_0_001_6_4.8_7.2_5.4", "008_0_001_3.6_4.8_7.2_5.4"}));
        if (zeichen == "1E")
            QCOMPARE(e.doc.cboBeziehungsLinien, QStringList{"_0_6_7.2_3.6_7.2_007_008"});
        else
            QVERIFY(e.doc.cboBeziehungsLinien.isEmpty());
        QCOMPARE(e.AktModus, Aktionsmodus::Keine);
        QVERIFY(e.lstMovedPers.isEmpty());
        // A left edge of -1000 means the selection frame is parked off the drawing.
        QCOMPARE(e.shpBox.left(), -1000.0);
        QCOMPARE(e.AktPLinienIndex, 0);
        QCOMPARE(e.ZwillingElternteil1, QString("001"));
        QCOMPARE(e.ZwillingElternteil2, QString("002"));
        QVERIFY(host.meldungen.isEmpty());
    }

    // With the bar ending at 6.4, the hang point is the exact midpoint (3 + 6.4) / 2 = 4.7. The
    // twins still stand at 6 and 3.6.
    void mittelpunktNichtAufDemRaster()
    {
        Editor e;
        eltern(e, "6.4");
        e.lstMovedPers = {"001", "002"};
        mnuZwillinge_Click(e, Zwillingsart::MaennlichMaennlich);
        QCOMPARE(Feld(e.doc.cboPersonen[6], PersonFeld::X), QString("6"));
        QCOMPARE(Feld(e.doc.cboPersonen[7], PersonFeld::X), QString("3.6"));
        QCOMPARE(Feld(e.doc.cboKindlinien[0], KindLinieFeld::HaengeX), QString("4.7"));
        QCOMPARE(Feld(e.doc.cboKindlinien[1], KindLinieFeld::HaengeX), QString("4.7"));
    }

    void nummern_data()
    {
        QTest::addColumn<QStringList>("frei");
        QTest::addColumn<QString>("nrA");
        QTest::addColumn<QString>("nrB");
        // With only 003 free, the first twin takes it and the second counts on above the highest
        // number, 007, giving 008.
        QTest::newRow("one free number") << QStringList{"003"} << "003" << "008";
        QTest::newRow("two free numbers") << QStringList{"003", "005"} << "003" << "005";
    }

    void nummern()
    {
        QFETCH(QStringList, frei);
        QFETCH(QString, nrA);
        QFETCH(QString, nrB);
        Editor e;
        eltern(e);
        // six persons with the free numbers left out
        e.doc.cboPersonen.clear();
        // n counts upward and skips the free numbers until six persons exist. For {"003"} this
        // gives 001, 002 and 004 to 007.
        for (int n = 1, k = 0; k < 6; ++n)
            if (!frei.contains(Dreistellig(n))) {
                e.doc.cboPersonen << person(Dreistellig(n));
                ++k;
            }
        e.lstGeloeschtePersNr = frei;
        e.lstMovedPers = {"001", "002"};
        mnuZwillinge_Click(e, Zwillingsart::MaennlichWeiblich);
        QCOMPARE(e.doc.cboPersonen[6].left(3), nrA);
        QCOMPARE(e.doc.cboPersonen[7].left(3), nrB);
        // Field 13 of the first twin holds the 2E mark followed by the second twin's number.
        QCOMPARE(Feld(e.doc.cboPersonen[6], 13), "2E" + nrB);
        // Free numbers are consumed by the insertion.
        QVERIFY(e.lstGeloeschtePersNr.isEmpty());
    }

    // The parents have no line yet, so one is created with its bar 1.8 below the lower parent (3.6
    // + 1.8 = 5.4), spanning their x from 2 to 5.
    void elternOhneLinie()
    {
        TestHost host;
        Editor e(&host);
        e.doc.cboPersonen = {person("001", "1", "2", "3"), person("002", "2", "5", "3.6")};
        bereit(e);
        e.lstMovedPers = {"001", "002"};
        mnuZwillinge_Click(e, Zwillingsart::EineiigWeiblichWeiblich);
        QCOMPARE(e.doc.cboPartnerschaftsLinien, QStringList{"001__2_5.4_5_5.4_001_002_3_3.6_2_5__"});
        QCOMPARE(e.doc.cboPersonen.size(), 4);
        QCOMPARE(e.UndoAnzahl, 2);
        // The new line is a separate undo step, so one undo leaves it in place.
        e.RueckgaengigAusfuehren(); // removes the twins only
        QCOMPARE(e.doc.cboPersonen.size(), 2);
        QCOMPARE(e.doc.cboPartnerschaftsLinien.size(), 1);
        QVERIFY(e.doc.cboKindlinien.isEmpty() && e.doc.cboBeziehungsLinien.isEmpty());
    }

    // Calls PartnerschaftslinieAnlegen directly, in the mode the twin command sets before adding
    // the twins.
    void neueLinie()
    {
        Editor e;
        // the second partner stands higher: the bar keeps its leading blank
        e.doc.cboPersonen = {person("001", "1", " 2", "3.6"), person("002", "2", "5", "3")};
        e.AktModus = Aktionsmodus::ZwillingsElternGewaehlt;
        e.ZwillingElternteil1 = "001";
        e.ZwillingElternteil2 = "002";
        e.lstMovedPers = {"001", "002"};
        PartnerschaftslinieAnlegen(e);
        QCOMPARE(e.doc.cboPartnerschaftsLinien, QStringList{"001__ 2_ 5.4_5_ 5.4_001_002_3.6_3_ 2_5__"});
        // The mode stays set so that the twins can follow the new line.
        QCOMPARE(e.AktModus, Aktionsmodus::ZwillingsElternGewaehlt);
        QVERIFY(e.lstMovedPers.isEmpty());
        // joined already (also in the other order): no second line, still a snapshot
        const int undo = e.UndoAnzahl;
        e.ZwillingElternteil1 = "002";
        e.ZwillingElternteil2 = "001";
        PartnerschaftslinieAnlegen(e);
        QCOMPARE(e.doc.cboPartnerschaftsLinien.size(), 1);
        // No line is added, but the undo count still grows by one.
        QCOMPARE(e.UndoAnzahl, undo + 1);
        // one parent missing: nothing added, the mode ends
        e.ZwillingElternteil2 = "009";
        // 009 does not exist, so no line and no undo step are added.
        PartnerschaftslinieAnlegen(e);
        QCOMPARE(e.doc.cboPartnerschaftsLinien.size(), 1);
        QCOMPARE(e.AktModus, Aktionsmodus::Keine);
        QCOMPARE(e.UndoAnzahl, undo + 1);
    }

    void falscheAuswahl_data()
    {
        QTest::addColumn<QStringList>("markiert");
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("text");
        // More than two marked persons gives the "too many" message. Fewer than two asks for the
        // parents to be marked.
        QTest::newRow("three, German") << QStringList{"001", "002", "003"} << "de"
                                       << "Zu viele Personen markiert!";
        QTest::newRow("three, English") << QStringList{"001", "002", "003"} << "en" << "To many people marked!";
        QTest::newRow("one, German")
            << QStringList{"001"} << "de"
            << "Bitte markieren Sie zunächst die Eltern, indem Sie einen Auswahlrahmen umd diese ziehen!";
        QTest::newRow("none, English") << QStringList{} << "en"
                                       << "Please first mark the parents by dragging a selection frame around them!";
        // Any language other than "en", even an empty one, gives the German text.
        QTest::newRow("one, no language set")
            << QStringList{"001"} << ""
            << "Bitte markieren Sie zunächst die Eltern, indem Sie einen Auswahlrahmen umd diese ziehen!";
    }

    void falscheAuswahl()
    {
        QFETCH(QStringList, markiert);
        QFETCH(QString, sprache);
        QFETCH(QString, text);
        TestHost host;
        Editor e(&host);
        eltern(e);
        bereit(e);
        // A copy of the document is kept to prove that a refused command changes nothing.
        const Genogramm vorher = e.doc;
        e.ProgLanguage = sprache;
        e.lstMovedPers = markiert;
        e.AktModus = Aktionsmodus::AuswahlMarkiert;
        mnuZwillinge_Click(e, Zwillingsart::MaennlichWeiblich);
        QCOMPARE(host.meldungen, QStringList{text});
        QCOMPARE(host.titel, QStringList{"Orvenda Information "});
        QCOMPARE(host.symbole.value(0), Symbol::Ausruf);
        QCOMPARE(e.doc, vorher);
        QCOMPARE(e.UndoAnzahl, 0);
        QVERIFY(e.lstMovedPers.isEmpty());
        QCOMPARE(e.AktModus, Aktionsmodus::Keine);
    }

    // 998 persons leave room for only one more three-digit number, so the twins are refused with a
    // message naming 999.
    void grenze999()
    {
        TestHost host;
        Editor e(&host);
        e.doc.cboPersonen = personen(998);
        e.doc.cboPartnerschaftsLinien = {plinie("001", "001", "002", "3", "5.4", "6.6")};
        bereit(e);
        e.lstMovedPers = {"001", "002"};
        mnuZwillinge_Click(e, Zwillingsart::MaennlichWeiblich);
        QCOMPARE(e.doc.cboPersonen.size(), 998);
        QVERIFY(e.doc.cboKindlinien.isEmpty());
        QCOMPARE(host.meldungen.size(), 1);
        QVERIFY(host.meldungen[0].contains("999"));
        // The line already exists, yet its step is still counted.
        QCOMPARE(e.UndoAnzahl, 1); // only the parents' line step
        QCOMPARE(e.AktModus, Aktionsmodus::Keine);
    }

    // Checks when the menu for making two existing siblings into twins is shown. Geschwisterpaar
    // records both numbers and their parents' line.
    void menuePruefen()
    {
        Editor e;
        e.doc.cboPersonen = {person("001"), person("002"), person("003", "1", "2", "6", "1.2", "001"),
                             person("004", "1", "8", "6", "1.2", "001"),
                             person("005", "1", "9", "6", "1.2", "001", "2E009"), person("006")};
        e.doc.cboPartnerschaftsLinien = {plinie("001", "001", "002", "3", "4.8", "6")};
        e.doc.cboKindlinien = {kindlinie("003", "001"), kindlinie("004", "001"), kindlinie("005", "001")};

        e.lstMovedPers = {"003", "004"};
        ZwillingeMenuePruefen(e);
        QVERIFY(e.mnuMakeTwinsSichtbar);
        QCOMPARE(e.Geschwisterpaar, QString("003_004_001"));

        // Each case is hidden: 005 already carries a twin mark, 006 has no parent line, three
        // persons are marked, or the same person is marked twice.
        const QList<QStringList> verborgen{{"003", "005"}, {"003", "006"}, {"003", "004", "005"}, {"003", "003"}};
        for (const QStringList &markiert : verborgen) {
            // The flag is set to true before each call, so a pass shows that the call cleared it.
            e.mnuMakeTwinsSichtbar = true;
            e.lstMovedPers = markiert;
            ZwillingeMenuePruefen(e);
            QVERIFY2(!e.mnuMakeTwinsSichtbar, qPrintable(markiert.join(',')));
        }
    }

    void verbinden_data()
    {
        QTest::addColumn<QString>("xA");
        QTest::addColumn<QString>("xB");
        QTest::addColumn<QString>("haenge");
        // The hang point is the midpoint of the two children's x, kept within the bar between 3
        // and 6, which is given here from 6 to 3. For example, 1 and 2 have midpoint 1.5, which is
        // raised to 3, and 9 and 7 have midpoint 8, which is lowered to 6.
        QTest::newRow("midpoint inside the bar") << "2" << "8" << " 5";
        QTest::newRow("clamped to the bar's start") << "1" << "2" << " 3";
        QTest::newRow("clamped to the bar's end") << "9" << "7" << " 6";
        // (3.5 + 4.4) / 2 = 3.95, written with the leading blank of the Str form.
        QTest::newRow("fraction in Str form") << "3.5" << "4.4" << " 3.95";
    }

    void verbinden()
    {
        QFETCH(QString, xA);
        QFETCH(QString, xB);
        QFETCH(QString, haenge);
        TestHost host;
        Editor e(&host);
        // The extra "_" gives 003 a trailing empty field. After linking, the record has exactly 14
        // fields and ends in the twin mark.
        e.doc.cboPersonen = {person("001"), person("002"), person("003", "1", xA, "6", "1.2", "001") + "_",
                             person("004", "2", xB, "6", "1.2", "001")};
        e.doc.cboPartnerschaftsLinien = {plinie("001", "001", "002", "6", "4.8", "3")};
        e.doc.cboKindlinien = {kindlinie("003", "001", xA, xA), kindlinie("004", "001", xB, xB)};
        bereit(e);
        e.lstMovedPers = {"003", "004"};
        ZwillingeMenuePruefen(e);
        QVERIFY(e.mnuMakeTwinsSichtbar);
        mnuTwinszweiiig_Click(e);
        QCOMPARE(Feld(e.doc.cboPersonen[2], 13), QString("2E004"));
        QCOMPARE(Feld(e.doc.cboPersonen[3], 13), QString("2E003"));
        QCOMPARE(FeldAnzahl(e.doc.cboPersonen[2]), 14);
        QCOMPARE(Feld(e.doc.cboPersonen[2], PersonFeld::X), xA);
        QCOMPARE(Feld(e.doc.cboKindlinien[0], KindLinieFeld::HaengeX), haenge);
        QCOMPARE(Feld(e.doc.cboKindlinien[1], KindLinieFeld::HaengeX), haenge);
        QCOMPARE(Feld(e.doc.cboKindlinien[0], KindLinieFeld::KindX), xA);
        // Linking as dizygotic twins adds no relationship line.
        QVERIFY(e.doc.cboBeziehungsLinien.isEmpty());
        QVERIFY(!e.mnuMakeTwinsSichtbar);
        QVERIFY(e.lstMovedPers.isEmpty());
        QCOMPARE(e.AktModus, Aktionsmodus::Keine);
        // Linking counts as one undo step.
        QCOMPARE(e.UndoAnzahl, 1);
    }

    // A twin kind of 0 adds nobody, and the mode is reset.
    void ohneZwillingsart()
    {
        Editor e;
        eltern(e);
        e.lstMovedPers = {"001", "002"};
        e.NeueZwillingsart = 0;
        ZwillingeEinfuegen(e);
        QCOMPARE(e.doc.cboPersonen.size(), 6);
        QCOMPARE(e.AktModus, Aktionsmodus::Keine);
    }

    // The sibling 004 does not exist, so the document is unchanged and no undo step is taken.
    void verbindenMitFehlendemGeschwister()
    {
        Editor e;
        e.doc.cboPersonen = {person("003", "1", "2", "6", "1.2", "001")};
        bereit(e);
        const Genogramm vorher = e.doc;
        ZwillingeVerbinden(e, "003", "004", "001", "1E");
        QCOMPARE(e.doc, vorher);
        QCOMPARE(e.UndoAnzahl, 0);
    }
};

// Generates the main function that runs the slots; the .moc include follows because the Q_OBJECT
// class lives in this file.
QTEST_GUILESS_MAIN(TestZwillinge)
#include "test_zwillinge.moc"
