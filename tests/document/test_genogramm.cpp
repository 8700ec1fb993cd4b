/*
 * Checks the record helpers of the genogram document: reading and writing underscore-separated
 * fields by index, finding a record by its three-digit number, handing out new person numbers from
 * a free list or past the highest number, rebuilding that free list, the limit of 999, encoding
 * textbox text and reading symbol-type values. Each slot builds its input in place. The Editor
 * slots use doc.cboPersonen and lstGeloeschtePersNr, which NeuePersonNr reads together before
 * taking its number off the free list.
 */
#include "document/editor.h"
#include "document/genogramm.h"
#include "document/zahlen.h"

#include <QTest>

using namespace orv;

namespace {
// Builds a person record of 14 underscore-separated fields: the given number as field 0, then
// fixed values.
QString person(const QString &nr)
{
    return nr + "_1_2_3_1.2_0__0_0_____";
}
}

class TestGenogramm : public QObject {
    Q_OBJECT
private slots:
    void felder()
    {
        // Fields 0 to 13 of p: field 3 is " .5", with a blank and no leading zero, and fields 12
        // and 13 are empty.
        const QString p = "001_1_2.5_ .5_1.2_0_$45_0_0_Anna_Muster_1.1.1960__";
        QCOMPARE(Feld(p, 0), QString("001"));
        QCOMPARE(FeldWert(p, 3), 0.5);
        QCOMPARE(Feld(p, 6), QString("$45"));
        QCOMPARE(Feld(p, 13), QString());
        // An index past either end gives an empty field and a value of 0.0, not an error.
        QCOMPARE(Feld(p, 40), QString());
        QCOMPARE(FeldWert(p, 40), 0.0);
        QCOMPARE(Feld(p, -1), QString());
        QString q = "a_b";
        // Writing field 4 of the two-field "a_b" first pads fields 2 and 3 as empty ones.
        FeldSetzen(q, 4, "x");
        QCOMPARE(q, QString("a_b___x"));
        // p plus "_extra" has 15 fields; cutting to 14 drops the last one and gives p back.
        Datensatz d(p + "_extra");
        d.aufLaenge(14);
        QCOMPARE(d.anzahl(), 14);
        QCOMPARE(d.text(), p);
    }

    void nummerSuchen()
    {
        const QStringList l{"001_x", "010_y", "100_z"};
        // Lookup goes by the number's value: 10 finds "010" at index 1, and 2 finds nothing.
        QCOMPARE(NummerSuchen(l, 10), 1);
        QCOMPARE(NummerSuchen(l, 100), 2);
        QCOMPARE(NummerSuchen(l, 2), -1);
        QCOMPARE(NummerSuchen(QStringList{"0", ""}, 0), -1);
    }

    void nummernMitFreiliste()
    {
        Editor e;
        for (int i = 1; i <= 5; ++i)
            e.doc.cboPersonen.append(person(Dreistellig(i)));
        // delete 002 and 003: their numbers go to the free list in deletion order
        e.doc.cboPersonen.removeAt(1);
        e.doc.cboPersonen.removeAt(1);
        e.lstGeloeschtePersNr = {"002", "003"};
        // The first free number is handed out and leaves the free list.
        const QString n = e.NeuePersonNr();
        QCOMPARE(n, QString("002"));
        e.doc.cboPersonen.append(person(n));
        QCOMPARE(e.lstGeloeschtePersNr, QStringList{"003"});
        // as after a save and a reload: rebuilt, only 003 is free
        e.lstGeloeschtePersNr = {"777", "001"}; // stale numbers never survive a rebuild
        // Rebuilt from 001, 002, 004 and 005, the only gap below the highest number is 003.
        e.FreiePersNrErmitteln();
        QCOMPARE(e.lstGeloeschtePersNr, QStringList{"003"});
        QString a = e.NeuePersonNr();
        e.doc.cboPersonen.append(person(a));
        QString b = e.NeuePersonNr();
        QCOMPARE(a, QString("003"));
        // With the free list used up, the next number is one past the highest: 005 + 1.
        QCOMPARE(b, QString("006"));
    }

    void zaehltWeiter()
    {
        Editor e;
        for (const char *nr : {"003", "001", "004", "002"})
            e.doc.cboPersonen.append(person(nr));
        QCOMPARE(e.NeuePersonNr(), QString("005"));
        // a gap that is not on the free list never gives a number in use
        Editor g;
        g.doc.cboPersonen = {person("001"), person("003")};
        QCOMPARE(g.NeuePersonNr(), QString("004"));
    }

    void freieNummernAufbau()
    {
        QStringList frei;
        FreieNummernNeuAufbauen({person("005"), person("002")}, frei);
        // Every number from 001 up to the highest present, 005, that is not in use, in ascending
        // order.
        QCOMPARE(frei, (QStringList{"001", "003", "004"}));
        FreieNummernNeuAufbauen({}, frei);
        QVERIFY(frei.isEmpty());
        // Only the first three characters count, and only when they are the number's
        // three digits: " 04" and "3" take no number, "0060" takes 6.
        FreieNummernNeuAufbauen({QStringLiteral("0060_x"), QStringLiteral(" 04_x"), QStringLiteral("3"),
                                 QStringLiteral("002"), QStringLiteral("0A1")},
                                frei);
        // Taken are 002 and 006 (from "0060"), so 001 and 003 to 005 are free.
        QCOMPARE(frei, (QStringList{"001", "003", "004", "005"}));
    }

    void grenze999()
    {
        QStringList liste;
        for (int i = 1; i <= 999; ++i)
            liste.append(Dreistellig(i) + "_0");
        QStringList frei;
        QCOMPARE(NeueNummer(liste, frei), QString());
        frei = {"500"}; // a free list that names a number in use is not trusted
        QCOMPARE(NeueNummer(liste, frei), QString());
        // Index 41 holds "042", so exactly that number becomes free.
        liste.removeAt(41);
        frei = {"042"};
        QCOMPARE(NeueNummer(liste, frei), QString("042"));
    }

    void textboxText()
    {
        const QString getippt = QString("a_b\r\nc") + QChar(Pilcrow) + "d";
        const QString gespeichert = TextboxTextKodieren(getippt);
        // The underscore becomes the pilcrow, CR LF becomes "#", and the typed pilcrow is dropped,
        // so no underscore reaches the stored text.
        QCOMPARE(gespeichert, QString("a") + QChar(Pilcrow) + "b#cd");
        // Decoding turns the pilcrow back into "_" and "#" into a lone LF.
        QCOMPARE(TextboxTextDekodieren(gespeichert), QString("a_b\ncd"));
        QCOMPARE(TextboxTextKodieren("x\ny"), QString("x#y"));
    }

    void symboltypWert_data()
    {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<double>("wert");
        QTest::newRow("male") << "1" << 1.0;
        // The codes 1.1, 2.1 and 1.2 map to 10, 11 and 12; a leading blank is ignored, and 1.5
        // keeps its value.
        QTest::newRow("file code 1.1") << "1.1" << 10.0;
        QTest::newRow("file code 2.1") << "2.1" << 11.0;
        QTest::newRow("file code 1.2") << "1.2" << 12.0;
        QTest::newRow("list form 12") << "12" << 12.0;
        QTest::newRow("str form") << " 1.1" << 10.0;
        QTest::newRow("other fraction") << "1.5" << 1.5;
        QTest::newRow("empty") << "" << 0.0;
    }
    void symboltypWert()
    {
        QFETCH(QString, feld);
        QFETCH(double, wert);
        QCOMPARE(SymboltypWert(feld), wert);
    }

    void bereinigen()
    {
        // Underscores are removed and the line break becomes a blank.
        QCOMPARE(FeldBereinigen("Anna_Maria\nX"), QString("AnnaMaria X"));
    }
};

QTEST_GUILESS_MAIN(TestGenogramm)
#include "test_genogramm.moc"
