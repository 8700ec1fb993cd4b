/*
 * Runs the editing commands on an Editor whose document lists hold underscore-separated records.
 * After each command it checks the changed fields, the field count, the mode afterwards and the
 * undo count. Each test fills a list, calls bereit, sets the marked index or the moved persons and
 * the mode, and then calls one command. Whole records are compared, so any field that should stay
 * the same but changes makes the test fail. The size tests step symbol sizes by 0.3 and check the
 * limits for each kind and the enabled state of both size menu entries.
 */
#include "befehle_testhilfe.h"
#include "document/bearbeiten.h"

#include <QTest>

using namespace orv;
using namespace testhilfe;

class TestBearbeiten : public QObject {
    Q_OBJECT
private slots:
    void partnerschaftslinieAnpassen()
    {
        TestHost host;
        Editor e(&host);
        // Fourteen fields; field 1 is 2, field 12 is 0 and field 13 is ###.
        const QString alt = "004_2_2_4.8_5_4.8_001_002_3_3_2_5_0_###";
        e.doc.cboPartnerschaftsLinien = {"001__1_2_3_2_003_004_1_1_1_3__", alt};
        bereit(e);
        e.AktPLinienIndex = 1;
        e.AktModus = Aktionsmodus::PartnerschaftslinieMarkiert;
        // The result shows where each argument goes: the first lands in field 12 (0 becomes 1),
        // the second in field 1 (2 becomes 3) and the dates replace field 13; the other eleven
        // fields are kept.
        P_LinieAnpassen(e, "1", "3", "##1992#2001");
        const QString neu = e.doc.cboPartnerschaftsLinien[1];
        QCOMPARE(neu, QString("004_3_2_4.8_5_4.8_001_002_3_3_2_5_1_##1992#2001"));
        QCOMPARE(e.AktModus, Aktionsmodus::Keine);
        QCOMPARE(e.UndoAnzahl, 1);
        QCOMPARE(host.vorschauen, 1);

        // a new line with empty status, flag and dates is complete after the first OK
        e.AktPLinienIndex = 0;
        // Fields 1, 12 and 13 of record 0 start empty, and the same mapping fills them with 2, 0
        // and #1980##.
        P_LinieAnpassen(e, "0", "2", "#1980##");
        QCOMPARE(e.doc.cboPartnerschaftsLinien[0], QString("001_2_1_2_3_2_003_004_1_1_1_3_0_#1980##"));
        QCOMPARE(e.UndoAnzahl, 2);

        // typed dates never bring a field separator or a line break into the record
        P_LinieAnpassen(e, "0", "2", "a_b\nc###");
        // The count stays at fourteen, so the underscore and line break in the typed text do not
        // split the record.
        QCOMPARE(FeldAnzahl(e.doc.cboPartnerschaftsLinien[0]), 14);
    }

    void kindschaftsart_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("feld");
        // Only upper-case A and P map to 1 and 2; any other value, lower-case a included, gives 0.
        QTest::newRow("adopted") << "A" << "1";
        QTest::newRow("foster") << "P" << "2";
        QTest::newRow("biological") << "0" << "0";
        QTest::newRow("lower-case a") << "a" << "0";
        QTest::newRow("anything else") << "X" << "0";
    }

    void kindschaftsart()
    {
        QFETCH(QString, art);
        QFETCH(QString, feld);
        Editor e;
        e.doc.cboKindlinien = {"003_2_001_3.5_3.5_6.6_4.8"};
        bereit(e);
        e.AktKindlinienIndex = 0;
        e.AktModus = Aktionsmodus::KindlinieMarkiert;
        // Field 1 held 2 and is overwritten with the mapped value; the whole record is compared,
        // so no other field may move.
        KindschaftsartSetzen(e, art);
        QCOMPARE(e.doc.cboKindlinien[0], "003_" + feld + "_001_3.5_3.5_6.6_4.8");
        QCOMPARE(e.AktModus, Aktionsmodus::Keine);
        QCOMPARE(e.UndoAnzahl, 1);
    }

    void beziehungslinieAnpassen()
    {
        Editor e;
        e.doc.cboBeziehungsLinien = {"_0_1_2_3_4_001_002_neun"};
        bereit(e);
        e.AktBezLinienIndex = 0;
        e.AktModus = Aktionsmodus::BeziehungslinieMarkiert;
        // Field 1 goes from 0 to 5 and the ninth field is dropped, leaving eight fields with an
        // empty field 0.
        Bez_LinieAnpassen(e, "5");
        QCOMPARE(e.doc.cboBeziehungsLinien[0], QString("_5_1_2_3_4_001_002"));
        QCOMPARE(e.AktModus, Aktionsmodus::Keine);
        QCOMPARE(e.UndoAnzahl, 1);
        // the same value again is still a snapshot
        Bez_LinieAnpassen(e, "5");
        QCOMPARE(e.UndoAnzahl, 2);
    }

    void beziehungslinieAbbrechen()
    {
        Editor e;
        e.doc.cboBeziehungsLinien = {bezlinie("001", "002"), bezlinie("001", "003")};
        bereit(e);
        e.AktBezLinienIndex = 1;
        e.AktModus = Aktionsmodus::Keine;
        BezLAbbrechen(e); // no line being drawn: nothing happens
        QCOMPARE(e.doc.cboBeziehungsLinien.size(), 2);
        // Only while a line is being drawn does the command remove the line at AktBezLinienIndex,
        // here the second, taking one undo step.
        e.AktModus = Aktionsmodus::BeziehungslinieZiehen;
        BezLAbbrechen(e);
        QCOMPARE(e.doc.cboBeziehungsLinien, QStringList{bezlinie("001", "002")});
        QCOMPARE(e.UndoAnzahl, 1);
    }

    void symbolgroesse_data()
    {
        QTest::addColumn<QString>("typ");
        QTest::addColumn<QString>("groesse");
        QTest::addColumn<QString>("schritte"); // + bigger, - smaller
        QTest::addColumn<QStringList>("erwartet");
        // Male sizes step by 0.3 between 0.9 and 1.8: 1.2 goes to 1.5, then 1.8, then stays; the
        // pregnancy rows do the same between 0.3 and 1.2.
        QTest::newRow("male bigger") << "1" << "1.2" << "+++" << QStringList{"1.5", "1.8", "1.8"};
        QTest::newRow("male smaller") << "1" << "1.2" << "--" << QStringList{"0.9", "0.9"};
        QTest::newRow("pregnancy smaller") << "3" << "0.6" << "--" << QStringList{"0.3", "0.3"};
        QTest::newRow("pregnancy bigger") << "3" << "0.6" << "+++" << QStringList{"0.9", "1.2", "1.2"};
        // A female size of 0.6 lies below the range and lands on 0.9 whichever way it is stepped.
        QTest::newRow("female below range, bigger") << "2" << "0.6" << "+" << QStringList{"0.9"};
        QTest::newRow("female below range, smaller") << "2" << "0.6" << "-" << QStringList{"0.9"};
        QTest::newRow("abortion is small") << "7" << "1.2" << "+" << QStringList{"1.2"};
        QTest::newRow("institution is large") << "9" << "0.9" << "+" << QStringList{"1.2"};
        QTest::newRow("file form of kind 10") << "10" << "1.8" << "+" << QStringList{"1.8"};
        QTest::newRow("unreadable size") << "1" << "x" << "+" << QStringList{"0.9"};
    }

    void symbolgroesse()
    {
        QFETCH(QString, typ);
        QFETCH(QString, groesse);
        QFETCH(QString, schritte);
        QFETCH(QStringList, erwartet);
        Editor e;
        // The extra underscore gives the second person an empty fifteenth field, which the command
        // must drop.
        e.doc.cboPersonen = {person("001"), person("002", typ, "2", "3", groesse) + "_"};
        bereit(e);
        e.lstMovedPers = {"002"};
        QStringList ist;
        for (const QChar c : schritte) {
            SymbolGroesseAendern(e, c == '+' ? 0.3f : -0.3f);
            ist << Feld(e.doc.cboPersonen[1], PersonFeld::Groesse);
            QCOMPARE(FeldAnzahl(e.doc.cboPersonen[1]), 14); // the 15th field is dropped
        }
        QCOMPARE(ist, erwartet);
        // Every call takes an undo step, even when a limit leaves the size unchanged.
        QCOMPARE(e.UndoAnzahl, int(schritte.size()));
        QCOMPARE(e.lstMovedPers, QStringList{"002"}); // still marked
        QCOMPARE(e.doc.cboPersonen[0], person("001"));
    }

    void dreiPersonenEinSchritt()
    {
        Editor e;
        e.doc.cboPersonen = {person("001", "1", "2", "3", "1.8"), person("002", "4", "2", "3", "1.2"),
                             person("003", "9", "2", "3", "0.9")};
        bereit(e);
        // The list holds a number padded with blanks and 077, which names no person; the call
        // still ends as one undo step.
        e.lstMovedPers = {"001", " 002 ", "003", "077"};
        e.AktModus = Aktionsmodus::AuswahlMarkiert;
        mnuSymbolGroesser_Click(e);
        QCOMPARE(Feld(e.doc.cboPersonen[0], 4), QString("1.8"));
        QCOMPARE(Feld(e.doc.cboPersonen[1], 4), QString("1.2"));
        // 003 moves from 0.9 to 1.2 while 001 stays at 1.8.
        QCOMPARE(Feld(e.doc.cboPersonen[2], 4), QString("1.2"));
        QCOMPARE(e.UndoAnzahl, 1);
        QCOMPARE(e.AktModus, Aktionsmodus::Keine);
        // Leaving the selection mode moves the selection box to a left edge of -1000.
        QCOMPARE(e.shpBox.left(), -1000.0);
    }

    void groessenMenue()
    {
        Editor e;
        e.doc.cboPersonen = {person("001", "1", "2", "3", "1.8"), person("002", "3", "2", "3", "0.3"),
                             person("003", "1", "2", "3", "1.5")};
        // AktuellePerson is matched against the person number: 1 picks 001 at 1.8, so only
        // shrinking is offered.
        e.AktuellePerson = 1;
        GroessenMenueAktualisieren(e);
        QVERIFY(!e.mnuSymbolVergroessernAktiv);
        QVERIFY(e.mnuSymbolVerkleinernAktiv);
        e.AktuellePerson = 2;
        // Person 002 is a pregnancy at 0.3, the bottom of its range, so only enlarging is offered.
        GroessenMenueAktualisieren(e);
        QVERIFY(e.mnuSymbolVergroessernAktiv);
        QVERIFY(!e.mnuSymbolVerkleinernAktiv);
        // no person named: both keep their state
        e.AktuellePerson = 9;
        GroessenMenueAktualisieren(e);
        QVERIFY(e.mnuSymbolVergroessernAktiv);
        QVERIFY(!e.mnuSymbolVerkleinernAktiv);

        e.AktuellePerson = 3;
        e.lstMovedPers = {"003"};
        // The click changes the size and refreshes the menu: 1.5 becomes 1.8, so enlarging turns
        // off; one step down restores both entries.
        mnuSymbolVergroessern_Click(e);
        QCOMPARE(Feld(e.doc.cboPersonen[2], 4), QString("1.8"));
        QVERIFY(!e.mnuSymbolVergroessernAktiv);
        QVERIFY(e.mnuSymbolVerkleinernAktiv);
        mnuSymbolVerkleinern_Click(e);
        QCOMPARE(Feld(e.doc.cboPersonen[2], 4), QString("1.5"));
        QVERIFY(e.mnuSymbolVergroessernAktiv);
        QVERIFY(e.mnuSymbolVerkleinernAktiv);
        QVERIFY(SymbolGroesseMenueAktiv(e));
    }
};

QTEST_GUILESS_MAIN(TestBearbeiten)
#include "test_bearbeiten.moc"
