// The person dialog: loading a person or institution, the type list, marks, names,
// birth date, age and death fields, the record written on OK, Delete and Cancel.
#include "dialogs/persondialog.h"

#include "document/genogramm.h"
#include "testhilfe.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace orv;

namespace {

// Counts redraw requests and how often the dialog hides the person bar.
class ZaehlHost : public EditorHost {
public:
    int vorschauen = 0;
    int leisteVersteckt = 0;
    void vorschau() override { ++vorschauen; }
    void personenleisteVerstecken() override { ++leisteVersteckt; }
};

// Person records have 14 fields separated by _, addressed through PersonFeld. Mann has symbol code
// 1, size 1.5 and the full date 12.03.1980.
const QString Mann = QStringLiteral("001_1_5_6_1.5_0__0_0_Hans_Muster_12.03.1980_002_");
// Frau has code 2, fields 5, 7 and 8 set to 1 and the death field $78. She loads with three marks
// ticked and as dead at 78, and her year-only date 1950 gives the age 75 on the fixed day.
const QString Frau = QStringLiteral("002_2_8_6_1.2_1_$78_1_1_Eva_Muster_1950_003_1E");
// Institution record: code 9, with only the number, the two position fields, the size and a name
// filled. The name sits in field 9, where a person keeps the first name.
const QString Institution = QStringLiteral("003_9_12_4_1.2_____Jugendamt_____");

// The tested person sits at index 1 between two others, so a test can see that OK writes only that
// slot. A relationship line from 000 to the person lets Delete show the line going with it. The
// editor starts in PersonMarkiert mode with the person as the moved selection.
struct Umgebung {
    ZaehlHost host;
    Editor e{&host};
    explicit Umgebung(const QString &person, const QString &sprache = QStringLiteral("de"))
    {
        e.ProgLanguage = sprache;
        e.doc.cboPersonen = {QStringLiteral("000_1_1_1_1.2_0__0_0_A_B___"), person,
                             QStringLiteral("004_2_1_1_1.2_0__0_0_C_D___")};
        e.doc.cboBeziehungsLinien = {QStringLiteral("_0_1_1_5_6_000_") + person.left(3)};
        e.Sichern();
        e.AktuellePerson = 2;
        e.AktuellerPersonenString = person;
        e.AktObjekttyp = QStringLiteral("Person");
        e.AktPersonNr = person.left(3);
        e.lstMovedPers = {person.left(3)};
        e.AktModus = Aktionsmodus::PersonMarkiert;
    }
    QString geschrieben() const { return e.doc.cboPersonen[1]; }
};

void tippen(QWidget *w, const QString &text)
{
    QTest::keyClicks(w, text);
}

// Select all plus Backspace, so the clearing goes through the same key handling as typing.
void leeren(QLineEdit *z)
{
    z->selectAll();
    QTest::keyClick(z, Qt::Key_Backspace);
}

} // namespace

class TestPersonDialog : public QObject {
    Q_OBJECT
private slots:
    // Fixes today at 15 June 2025 so every computed age is stable; cleanup passes a null QDate to
    // go back to the real date.
    void init() { Altersberechnung::setHeuteFuerTests(QDate(2025, 6, 15)); }
    void cleanup() { Altersberechnung::setHeuteFuerTests(QDate()); }

    void deutscheUndEnglischeTexte_data();
    void deutscheUndEnglischeTexte();
    void ladenZeigtDenDatensatz();
    void okOhneAenderungSchreibtGleichenDatensatz();
    void typWechselSetztCodeUndGroesse_data();
    void typWechselSetztCodeUndGroesse();
    void kleineTypenSperrenFelderUndBehaltenWerte();
    void markenNurBeiEins();
    void institutionWirdMitLeerenFeldernGeschrieben();
    void institutionTexte_data();
    void institutionTexte();
    void unterstrichUndZeilenumbruchErreichenKeinFeld();
    void geburtsdatumErgibtAlter_data();
    void geburtsdatumErgibtAlter();
    void ungueltigesDatumSperrtOk_data();
    void ungueltigesDatumSperrtOk();
    void alterErgibtGeburtsjahr();
    void alterUeber120SperrtOk();
    void kurzesDatumLeertAlter();
    void leeresAlterLeertDatum();
    void verstorbenUndSterbealter_data();
    void verstorbenUndSterbealter();
    void mausUeberLeeremFeldLeertBeide();
    void loeschenEntferntPerson();
    void abbrechenSchreibtNichts();
    void schliessfeldWieAbbrechen();
    void unbekannterTypBehaeltCode();
    void alterTransgenderCodeBleibtErhalten();
    void modalAnzeigen();
    void bilder();
};

void TestPersonDialog::deutscheUndEnglischeTexte_data()
{
    QTest::addColumn<QString>("sprache");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("vorname");
    QTest::addColumn<QString>("loeschen");
    QTest::addColumn<QString>("erkrankung");
    QTest::addColumn<QString>("typ2");
    QTest::newRow("de") << "de" << "Person > Eigenschaften" << "Vorname" << "Löschen"
                        << "Körperliche oder psychische Erkrankung"
                        << "Transgender - weiblich zu männlich";
    QTest::newRow("en") << "en" << "Person > Characteristics" << "First Name" << "Delete"
                        << "Physical or Mental Illness" << "Transgender - Female to Male";
    // An unsupported language falls back to the German texts.
    QTest::newRow("fr") << "fr" << "Person > Eigenschaften" << "Vorname" << "Löschen"
                        << "Körperliche oder psychische Erkrankung"
                        << "Transgender - weiblich zu männlich";
}

void TestPersonDialog::deutscheUndEnglischeTexte()
{
    QFETCH(QString, sprache);
    QFETCH(QString, titel);
    QFETCH(QString, vorname);
    QFETCH(QString, loeschen);
    QFETCH(QString, erkrankung);
    QFETCH(QString, typ2);
    Umgebung u(Mann, sprache);
    PersonDialog d(u.e);
    QCOMPARE(d.windowTitle(), titel);
    QCOMPARE(d.Label1->text(), vorname);
    QCOMPARE(d.cmdLoeschen->text(), loeschen);
    QCOMPARE(d.cmdOK->text(), QStringLiteral("OK"));
    QCOMPARE(einzeilig(d.chkErkrankung->text()), erkrankung);
    // The type list holds ten entries; position 2 is the one that writes code 10.
    QCOMPARE(d.cboSymbol->count(), 10);
    QCOMPARE(d.cboSymbol->itemText(2), typ2);
}

void TestPersonDialog::ladenZeigtDenDatensatz()
{
    Umgebung u(Frau);
    PersonDialog d(u.e);
    QCOMPARE(d.cboSymbol->currentIndex(), 1);
    QCOMPARE(d.txtVorname->text(), QStringLiteral("Eva"));
    QCOMPARE(d.txtNachname->text(), QStringLiteral("Muster"));
    QCOMPARE(d.txtGeburtsdatum->text(), QStringLiteral("1950"));
    // 2025 − 1950 = 75, since a year-only date is compared by year on the fixed day.
    QCOMPARE(d.txtAlter->text(), QStringLiteral("75"));
    QVERIFY(d.chkIndexPerson->isChecked());
    QVERIFY(d.chkSucht->isChecked());
    QVERIFY(d.chkErkrankung->isChecked());
    QVERIFY(d.chkVerstorben->isChecked());
    QCOMPARE(d.txtSterbealter->text(), QStringLiteral("78"));
    QVERIFY(d.txtSterbealter->isEnabled());
    QVERIFY(d.sichtbar(d.txtSterbealter));
    QVERIFY(d.sichtbar(d.Label5));
    QVERIFY(!d.sichtbar(d.lblAlter));
    // A two-digit death age gets four trailing spaces in the label; the one- and three-digit cases
    // in verstorbenUndSterbealter get none.
    QCOMPARE(d.lblGestorben->text(), QStringLiteral("+ 78    "));
    QCOMPARE(d.lblGebDat->text(), QStringLiteral("* 1950"));
    QVERIFY(!d.WirdGeladen);
    QVERIFY(!d.falschSichtbar());
    QVERIFY(!d.falsch2Sichtbar());
    // The person bar and the Insert menu separator are hidden while the dialog is loaded.
    QCOMPARE(u.host.leisteVersteckt, 1);
    QVERIFY(!u.e.mnustr14Sichtbar);
}

void TestPersonDialog::okOhneAenderungSchreibtGleichenDatensatz()
{
    Umgebung u(Mann);
    const int undoVorher = u.e.UndoAnzahl;
    PersonDialog d(u.e);
    d.cmdOK_Click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // OK with no change writes the identical record, yet still adds an undo step, marks the
    // project changed, ends the mode and clears the moved selection; slots 0 and 2 stay as they
    // were.
    QCOMPARE(u.geschrieben(), QStringLiteral("001_1_5_6_1.5_0__0_0_Hans_Muster_12.03.1980_002_"));
    QCOMPARE(u.e.UndoAnzahl, undoVorher + 1);
    QVERIFY(u.e.ProjektGeaendert);
    QCOMPARE(u.e.AktModus, Aktionsmodus::Keine);
    QVERIFY(u.e.lstMovedPers.isEmpty());
    QCOMPARE(u.e.doc.cboPersonen[0], QStringLiteral("000_1_1_1_1.2_0__0_0_A_B___"));
    QCOMPARE(u.e.doc.cboPersonen[2], QStringLiteral("004_2_1_1_1.2_0__0_0_C_D___"));
}

void TestPersonDialog::typWechselSetztCodeUndGroesse_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("groesse");
    // List position and stored code differ: positions 2 to 4 write codes 10 to 12, and 5 to 9
    // write 3 to 7. A man left as a man keeps his size 1.5. Every other choice sets its group's
    // size: 1.2 for persons, 0.6 for the small types.
    QTest::newRow("Mann bleibt") << 0 << "1" << "1.5";
    QTest::newRow("Frau") << 1 << "2" << "1.2";
    QTest::newRow("Transgender w zu m") << 2 << "10" << "1.2";
    QTest::newRow("Transgender m zu w") << 3 << "11" << "1.2";
    QTest::newRow("Divers") << 4 << "12" << "1.2";
    QTest::newRow("Schwangerschaft") << 5 << "3" << "0.6";
    QTest::newRow("Fehlgeburt") << 6 << "4" << "0.6";
    QTest::newRow("Totgeburt m") << 7 << "5" << "0.6";
    QTest::newRow("Totgeburt w") << 8 << "6" << "0.6";
    QTest::newRow("Abtreibung") << 9 << "7" << "0.6";
}

void TestPersonDialog::typWechselSetztCodeUndGroesse()
{
    QFETCH(int, position);
    QFETCH(QString, code);
    QFETCH(QString, groesse);
    Umgebung u(Mann);
    PersonDialog d(u.e);
    d.cboSymbol->setCurrentIndex(position);
    d.cmdOK_Click();
    const Datensatz r(u.geschrieben());
    // The rewrite keeps 14 fields and leaves the number, X and parent line untouched.
    QCOMPARE(r.anzahl(), 14);
    QCOMPARE(r.feld(PersonFeld::Symboltyp), code);
    QCOMPARE(r.feld(PersonFeld::Groesse), groesse);
    QCOMPARE(r.feld(PersonFeld::Nummer), QStringLiteral("001"));
    QCOMPARE(r.feld(PersonFeld::X), QStringLiteral("5"));
    QCOMPARE(r.feld(PersonFeld::ElternLinie), QStringLiteral("002"));
}

void TestPersonDialog::kleineTypenSperrenFelderUndBehaltenWerte()
{
    Umgebung u(Frau);
    PersonDialog d(u.e);
    // Position 5 disables names and marks and hides the name in the preview. OK still writes the
    // old names, marks and death field; only the code and size change, to 3 and 0.6.
    d.cboSymbol->setCurrentIndex(5);
    QVERIFY(!d.txtVorname->isEnabled());
    QVERIFY(!d.chkSucht->isEnabled());
    QVERIFY(!d.sichtbar(d.lblVorname));
    d.cmdOK_Click();
    QCOMPARE(u.geschrieben(), QStringLiteral("002_3_8_6_0.6_1_$78_1_1_Eva_Muster_1950_003_1E"));
    // Back to a person type: the fields are editable again.
    Umgebung u2(Frau);
    PersonDialog d2(u2.e);
    d2.cboSymbol->setCurrentIndex(6);
    d2.cboSymbol->setCurrentIndex(1);
    QVERIFY(d2.txtVorname->isEnabled());
    QVERIFY(d2.sichtbar(d2.lblVorname));
}

void TestPersonDialog::markenNurBeiEins()
{
    // Mark fields of 21, 2 and yes, and a death text x without $. A mark counts only when its
    // field is exactly 1, so nothing loads ticked. After Sucht is ticked, fields 5, 7 and 8 are
    // rewritten as 0, 1 and 0, and x stays without the $.
    Umgebung u(QStringLiteral("001_1_5_6_1.2_21_x_2_yes_A_B_1980__"));
    PersonDialog d(u.e);
    QVERIFY(!d.chkIndexPerson->isChecked());
    QVERIFY(!d.chkSucht->isChecked());
    QVERIFY(!d.chkErkrankung->isChecked());
    QVERIFY(!d.chkVerstorben->isChecked());
    d.chkSucht->setChecked(true);
    d.cmdOK_Click();
    // An unticked person keeps a death text without the mark.
    QCOMPARE(u.geschrieben(), QStringLiteral("001_1_5_6_1.2_0_x_1_0_A_B_1980__"));
}

void TestPersonDialog::institutionWirdMitLeerenFeldernGeschrieben()
{
    // An institution record carrying person fields. The dialog shows only Frame2, and OK empties
    // every field except the number, code, both position fields, size and name.
    Umgebung u(QStringLiteral("003_9_12_4_1.5_1_$3_1_1_Jugendamt_X_1999_005_2E"));
    PersonDialog d(u.e);
    QVERIFY(d.sichtbar(d.Frame2));
    QVERIFY(!d.sichtbar(d.Frame1));
    QVERIFY(!d.sichtbar(d.frmEigenschaften));
    QCOMPARE(d.txtInstitution->text(), QStringLiteral("Jugendamt"));
    QCOMPARE(d.lblInstitution->text(), QStringLiteral("Jugendamt"));
    d.txtInstitution->selectAll();
    // selectAll followed by typing replaces the name, and the _ is dropped on the way, giving
    // SchuleNord.
    tippen(d.txtInstitution, QStringLiteral("Schule_Nord"));
    d.cmdOK_Click();
    QCOMPARE(u.geschrieben(), QStringLiteral("003_9_12_4_1.5_____SchuleNord____"));
}

void TestPersonDialog::institutionTexte_data()
{
    QTest::addColumn<QString>("sprache");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("label");
    QTest::newRow("de") << "de" << "Institution / Einrichtung / Behörde etc."
                        << "Institution / Einrichtung / Behörde etc.";
    QTest::newRow("en") << "en" << "Institution / Facility / Authority"
                        << "Institution / Facility / Authority";
    // Any other language gets the person title and a German label spelled differently from the de
    // row.
    QTest::newRow("andere") << "xx" << "Person > Eigenschaften"
                            << "Institution, Einrichtung, Behörde  etc.";
}

void TestPersonDialog::institutionTexte()
{
    QFETCH(QString, sprache);
    QFETCH(QString, titel);
    QFETCH(QString, label);
    Umgebung u(Institution, sprache);
    PersonDialog d(u.e);
    QCOMPARE(d.windowTitle(), titel);
    QCOMPARE(d.Label9->text(), label);
}

void TestPersonDialog::unterstrichUndZeilenumbruchErreichenKeinFeld()
{
    Umgebung u(Mann);
    PersonDialog d(u.e);
    leeren(d.txtVorname);
    // A _ would split the record into an extra field, so the box drops it, and the preview label
    // follows the cleaned text.
    tippen(d.txtVorname, QStringLiteral("Jo_hn"));
    QCOMPARE(d.txtVorname->text(), QStringLiteral("John"));
    QCOMPARE(d.lblVorname->text(), QStringLiteral("John"));
    // Pasted text is cleaned as well.
    QApplication::clipboard()->setText(QStringLiteral("Mül_ler\nMeier"));
    leeren(d.txtNachname);
    d.txtNachname->paste();
    QVERIFY(!d.txtNachname->text().contains(u'_'));
    QVERIFY(!d.txtNachname->text().contains(u'\n'));
    d.cmdOK_Click();
    QCOMPARE(FeldAnzahl(u.geschrieben()), 14);
    QCOMPARE(Feld(u.geschrieben(), PersonFeld::Vorname), QStringLiteral("John"));
}

void TestPersonDialog::geburtsdatumErgibtAlter_data()
{
    QTest::addColumn<QString>("datum");
    QTest::addColumn<QString>("alter");
    QTest::addColumn<QString>("jahr");
    QTest::addColumn<int>("marker");
    // Today is fixed at 15.06.2025. A year alone gives 2025 − 1980 = 45. A full date one day
    // before the birthday gives 44, and on the birthday 45. Dashes are accepted: 03-12-1980 gives
    // 44 because 3 December has not come yet. A date in the next year gives −1 with no frame.
    // vergleichsbild is 2 for the year-only and dash rows and 1 for the dotted rows.
    QTest::newRow("Jahr") << "1980" << "45" << "* 1980" << 2;
    QTest::newRow("Tag vor Geburtstag") << "16.06.1980" << "44" << "* 1980" << 1;
    QTest::newRow("Geburtstag heute") << "15.06.1980" << "45" << "* 1980" << 1;
    QTest::newRow("mit Strich") << "03-12-1980" << "44" << "* 1980" << 2;
    QTest::newRow("ein Jahr voraus") << "01.01.2026" << "-1" << "* 2026" << 1;
}

void TestPersonDialog::geburtsdatumErgibtAlter()
{
    QFETCH(QString, datum);
    QFETCH(QString, alter);
    QFETCH(QString, jahr);
    QFETCH(int, marker);
    Umgebung u(Mann);
    PersonDialog d(u.e);
    // The focus handler runs before the box is edited, as when a user clicks into it.
    d.txtGeburtsdatum_GotFocus();
    leeren(d.txtGeburtsdatum);
    tippen(d.txtGeburtsdatum, datum);
    QCOMPARE(d.txtGeburtsdatum->text(), datum);
    QCOMPARE(d.txtAlter->text(), alter);
    QCOMPARE(d.lblAlter->text(), alter);
    QCOMPARE(d.lblGebDat->text(), jahr);
    QCOMPARE(d.vergleichsbild(), marker);
    QVERIFY(d.vergleichSichtbar());
    QVERIFY(!d.falschSichtbar());
    QVERIFY(!d.falsch2Sichtbar());
    d.cmdOK_Click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(Feld(u.geschrieben(), PersonFeld::Geburtsdatum), datum);
}

void TestPersonDialog::ungueltigesDatumSperrtOk_data()
{
    QTest::addColumn<QString>("datum");
    QTest::addColumn<bool>("rahmen");
    QTest::addColumn<bool>("rahmen2");
    QTest::addColumn<QString>("alter");
    // A date outside 1800 to 3000 still shows its age; only the frame marks it.
    QTest::newRow("Jahr unter 1800") << "31.12.1799" << true << false << "225";
    QTest::newRow("kein Datum") << "31.02.1980" << true << false << "?";
    QTest::newRow("Monat 13") << "12.13.1980" << true << false << "?";
    QTest::newRow("zwei Jahre voraus") << "01.01.2028" << false << true << "?";
    QTest::newRow("nach 2100") << "2200" << true << false << "?";
}

void TestPersonDialog::ungueltigesDatumSperrtOk()
{
    QFETCH(QString, datum);
    QFETCH(bool, rahmen);
    QFETCH(bool, rahmen2);
    Umgebung u(Mann);
    const int undoVorher = u.e.UndoAnzahl;
    PersonDialog d(u.e);
    d.txtGeburtsdatum_GotFocus();
    leeren(d.txtGeburtsdatum);
    tippen(d.txtGeburtsdatum, datum);
    QCOMPARE(d.falschSichtbar(), rahmen);
    QCOMPARE(d.falsch2Sichtbar(), rahmen2);
    QFETCH(QString, alter);
    QCOMPARE(d.lblAlter->text(), alter);
    QCOMPARE(d.vergleichSichtbar(), alter != QLatin1String("?"));
    // With either frame up, OK refuses: the result stays 0, and the record, the undo count and the
    // mode are all unchanged.
    d.cmdOK_Click();
    QCOMPARE(d.result(), 0);
    QVERIFY(!d.isHidden() || d.result() == 0);
    QCOMPARE(u.geschrieben(), Mann);
    QCOMPARE(u.e.UndoAnzahl, undoVorher);
    QCOMPARE(u.e.AktModus, Aktionsmodus::PersonMarkiert);
}

void TestPersonDialog::alterErgibtGeburtsjahr()
{
    Umgebung u(Mann);
    PersonDialog d(u.e);
    d.txtAlter_GotFocus();
    leeren(d.txtAlter);
    // Age 45 sets the year 2025 − 45 = 1980; age 0 gives 2025.
    tippen(d.txtAlter, QStringLiteral("45"));
    QCOMPARE(d.txtGeburtsdatum->text(), QStringLiteral("1980"));
    QCOMPARE(d.txtAlter->text(), QStringLiteral("45"));
    QCOMPARE(d.lblGebDat->text(), QStringLiteral("* 1980"));
    leeren(d.txtAlter);
    tippen(d.txtAlter, QStringLiteral("0"));
    QCOMPARE(d.txtGeburtsdatum->text(), QStringLiteral("2025"));
    // Only digits reach the age box; each digit gives the age of its year back.
    tippen(d.txtAlter, QStringLiteral("-x12"));
    QCOMPARE(d.txtAlter->text(), QStringLiteral("12"));
    // The box takes no more than three digits: 123 is over 120 and raises the second frame, and
    // the 4, 5 and 6 are not taken.
    tippen(d.txtAlter, QStringLiteral("3456"));
    QVERIFY(d.falsch2Sichtbar()); // 123
    QCOMPARE(d.txtAlter->text(), QStringLiteral("123"));
    leeren(d.txtAlter);
    tippen(d.txtAlter, QStringLiteral("12"));
    d.cmdOK_Click();
    // 2025 − 12 = 2013.
    QCOMPARE(Feld(u.geschrieben(), PersonFeld::Geburtsdatum), QStringLiteral("2013"));
}

void TestPersonDialog::alterUeber120SperrtOk()
{
    Umgebung u(Mann);
    PersonDialog d(u.e);
    d.txtAlter_GotFocus();
    leeren(d.txtAlter);
    // 121 is over 120, so the second frame shows, the age label becomes ?, the date box is emptied
    // and OK is refused. One Backspace leaves 12, which clears the frame and lets OK write 2013.
    tippen(d.txtAlter, QStringLiteral("121"));
    QVERIFY(d.falsch2Sichtbar());
    QCOMPARE(d.lblAlter->text(), QStringLiteral("?"));
    QVERIFY(d.txtGeburtsdatum->text().isEmpty());
    d.cmdOK_Click();
    QCOMPARE(d.result(), 0);
    QCOMPARE(u.geschrieben(), Mann);
    QTest::keyClick(d.txtAlter, Qt::Key_Backspace);
    QVERIFY(!d.falsch2Sichtbar());
    d.cmdOK_Click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(Feld(u.geschrieben(), PersonFeld::Geburtsdatum), QStringLiteral("2013"));
}

void TestPersonDialog::kurzesDatumLeertAlter()
{
    Umgebung u(Mann);
    PersonDialog d(u.e);
    d.txtGeburtsdatum_GotFocus();
    leeren(d.txtGeburtsdatum);
    // The letter is dropped. Three digits are not yet a date, so the age stays empty with no
    // frame, and OK writes an empty date field even though the box shows 198.
    tippen(d.txtGeburtsdatum, QStringLiteral("198a"));
    QCOMPARE(d.txtGeburtsdatum->text(), QStringLiteral("198"));
    QVERIFY(d.txtAlter->text().isEmpty());
    QVERIFY(!d.falschSichtbar());
    d.cmdOK_Click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(Feld(u.geschrieben(), PersonFeld::Geburtsdatum), QString());
}

void TestPersonDialog::leeresAlterLeertDatum()
{
    Umgebung u(Mann);
    PersonDialog d(u.e);
    d.txtAlter_GotFocus();
    // Clearing the age clears the date box and the year label, and the age label shows ?.
    leeren(d.txtAlter);
    QVERIFY(d.txtGeburtsdatum->text().isEmpty());
    QCOMPARE(d.lblAlter->text(), QStringLiteral("?"));
    QVERIFY(d.lblGebDat->text().isEmpty());
    d.cmdOK_Click();
    QCOMPARE(Feld(u.geschrieben(), PersonFeld::Geburtsdatum), QString());
}

void TestPersonDialog::verstorbenUndSterbealter_data()
{
    QTest::addColumn<QString>("alter");
    QTest::addColumn<bool>("tot");
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QString>("beschriftung");
    // The typed x is always dropped. When ticked, the death field is $ plus the age, or just $
    // when no age is given; unticking writes the bare age.
    QTest::newRow("78") << "78" << true << "$78" << "+ 78    ";
    QTest::newRow("9") << "9" << true << "$9" << "+ 9";
    QTest::newRow("102") << "102" << true << "$102" << "+ 102";
    QTest::newRow("ohne Alter") << "" << true << "$" << "";
    QTest::newRow("wieder lebend") << "78" << false << "78" << "+ 78    ";
}

void TestPersonDialog::verstorbenUndSterbealter()
{
    QFETCH(QString, alter);
    QFETCH(bool, tot);
    QFETCH(QString, feld);
    QFETCH(QString, beschriftung);
    Umgebung u(Mann);
    PersonDialog d(u.e);
    // Mann is alive, so the death-age box stays hidden until Verstorben is ticked; ticking also
    // swaps the age label for Label5.
    QVERIFY(!d.sichtbar(d.txtSterbealter));
    d.chkVerstorben->setChecked(true);
    QVERIFY(d.sichtbar(d.txtSterbealter));
    QVERIFY(d.sichtbar(d.Label5));
    QVERIFY(!d.sichtbar(d.lblAlter));
    tippen(d.txtSterbealter, alter + QStringLiteral("x"));
    QCOMPARE(d.txtSterbealter->text(), alter);
    QCOMPARE(d.lblGestorben->text(), beschriftung);
    if (!tot)
        d.chkVerstorben->setChecked(false);
    d.cmdOK_Click();
    QCOMPARE(Feld(u.geschrieben(), PersonFeld::Tod), feld);
}

void TestPersonDialog::mausUeberLeeremFeldLeertBeide()
{
    Umgebung u(Mann);
    PersonDialog d(u.e);
    d.txtGeburtsdatum_GotFocus();
    leeren(d.txtGeburtsdatum);
    tippen(d.txtGeburtsdatum, QStringLiteral("31.02.1980"));
    QVERIFY(d.falschSichtbar());
    QVERIFY(d.txtAlter->text().isEmpty());
    // An impossible date leaves the age box empty. Hovering over that box starts Timer3, and the
    // move is also sent directly so the box gets a move event with no button held. When the timer
    // runs out, both boxes are empty and both frames are gone.
    QTest::mouseMove(d.txtAlter, QPoint(5, 5));
    QMouseEvent bewegung(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(d.txtAlter, &bewegung);
    QVERIFY(d.Timer3Aktiv());
    QTRY_VERIFY(!d.Timer3Aktiv());
    QVERIFY(d.txtGeburtsdatum->text().isEmpty());
    QVERIFY(!d.falschSichtbar());
    QVERIFY(!d.falsch2Sichtbar());
    // An emptied date is a valid state: OK writes the person without a date.
    d.cmdOK_Click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(Feld(u.geschrieben(), PersonFeld::Geburtsdatum), QString());
}

void TestPersonDialog::loeschenEntferntPerson()
{
    Umgebung u(Mann);
    const int undoVorher = u.e.UndoAnzahl;
    PersonDialog d(u.e);
    d.cmdLoeschen_Click();
    QCOMPARE(u.e.doc.cboPersonen.size(), 2);
    // A search for number 1 finds nothing, so the person is gone.
    QCOMPARE(NummerSuchen(u.e.doc.cboPersonen, 1), -1);
    // The relationship line of the person goes with it.
    QVERIFY(u.e.doc.cboBeziehungsLinien.isEmpty());
    // A snapshot before the deletion and one after it.
    QCOMPARE(u.e.UndoAnzahl, undoVorher + 2);
    QCOMPARE(u.e.AktModus, Aktionsmodus::Keine);
    QVERIFY(u.e.lstMovedPers.isEmpty());
    // Marker_X is reset to -1000 by the deletion, and undo restores all three persons.
    QCOMPARE(u.e.Marker_X, -1000.0f);
    u.e.RueckgaengigAusfuehren();
    QCOMPARE(u.e.doc.cboPersonen.size(), 3);
}

void TestPersonDialog::abbrechenSchreibtNichts()
{
    Umgebung u(Mann);
    // Marker_X is set first so the test can see Cancel reset it to -1000.
    u.e.Marker_X = 4.0f;
    const int undoVorher = u.e.UndoAnzahl;
    PersonDialog d(u.e);
    tippen(d.txtVorname, QStringLiteral("xyz"));
    d.chkSucht->setChecked(true);
    // Cancel discards the typed name and the ticked mark and adds no undo step. Unlike Cancel on
    // an existing relationship line, it ends PersonMarkiert mode and empties the moved selection.
    d.CancelButton_Click();
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(u.geschrieben(), Mann);
    QCOMPARE(u.e.UndoAnzahl, undoVorher);
    QVERIFY(u.e.lstMovedPers.isEmpty());
    QCOMPARE(u.e.AktModus, Aktionsmodus::Keine);
    QCOMPARE(u.e.Marker_X, -1000.0f);
}

void TestPersonDialog::schliessfeldWieAbbrechen()
{
    Umgebung u(Mann);
    PersonDialog d(u.e);
    d.show();
    tippen(d.txtVorname, QStringLiteral("xyz"));
    QTest::keyClick(&d, Qt::Key_Escape); // no button answers Escape
    QVERIFY(d.isVisible());
    // The close box behaves like Cancel: nothing is written and the selection and mode are
    // cleared.
    d.close();
    QCOMPARE(u.geschrieben(), Mann);
    QVERIFY(u.e.lstMovedPers.isEmpty());
    QCOMPARE(u.e.AktModus, Aktionsmodus::Keine);
}

void TestPersonDialog::unbekannterTypBehaeltCode()
{
    // Code 8 matches no list entry, so the list shows no selection and OK writes the code back
    // unchanged.
    Umgebung u(QStringLiteral("001_8_5_6_1.5_0__0_0_A_B___"));
    PersonDialog d(u.e);
    QCOMPARE(d.cboSymbol->currentIndex(), -1);
    d.cmdOK_Click();
    QCOMPARE(u.geschrieben(), QStringLiteral("001_8_5_6_1.5_0__0_0_A_B___"));
}

void TestPersonDialog::alterTransgenderCodeBleibtErhalten()
{
    // Code 1.1 loads at position 2, and OK rewrites it as 10, the code of that position.
    Umgebung u(QStringLiteral("001_1.1_5_6_1.5_0__0_0_A_B___"));
    PersonDialog d(u.e);
    QCOMPARE(d.cboSymbol->currentIndex(), 2);
    d.cmdOK_Click();
    QCOMPARE(u.geschrieben(), QStringLiteral("001_10_5_6_1.5_0__0_0_A_B___"));
}

void TestPersonDialog::modalAnzeigen()
{
    Umgebung u(Mann);
    // The zero-delay timer runs inside the modal loop. Return in the surname box triggers OK, so
    // the typed x is appended to Muster.
    QTimer::singleShot(0, this, [] {
        auto *d = qobject_cast<PersonDialog *>(QApplication::activeModalWidget());
        QVERIFY(d);
        QTest::keyClicks(d->txtNachname, QStringLiteral("x"));
        QTest::keyClick(d->txtNachname, Qt::Key_Return); // OK is the default button
    });
    QVERIFY(PersonDialogZeigen(u.e, nullptr));
    QCOMPARE(Feld(u.geschrieben(), PersonFeld::Nachname), QStringLiteral("Musterx"));
    QTimer::singleShot(0, this, [] {
        auto *d = qobject_cast<PersonDialog *>(QApplication::activeModalWidget());
        QVERIFY(d);
        d->CancelButton->click();
    });
    // Cancel makes PersonDialogZeigen return false.
    QVERIFY(!PersonDialogZeigen(u.e, nullptr));
}

void TestPersonDialog::bilder()
{
    struct Fall {
        const char *name;
        QString person;
        const char *sprache;
        int schema;
        // Defaults to 0 for the cases that give only four values.
        int altersanzeige = 0;
    };
    // Each case sets the colour scheme and the age display before the dialog loads. person_en_tot
    // gets an impossible date typed so the screenshot shows the frame, and institution_de waits
    // 400 ms before the grab.
    const Fall faelle[] = {
        {"person_de", Mann, "de", 2},
        {"person_en_tot", Frau, "en", 1},
        {"institution_de", Institution, "de", 2},
        {"schwanger_de", QStringLiteral("005_3_5_6_0.6_0__0_0_A_B___"), "de", 0},
        {"person_beides", Mann, "de", 1, 2},
        {"person_jahr", QStringLiteral("001_12_5_6_1.5_1__1_0_Kim_Muster_1990__"), "de", 2, 1},
    };
    for (const Fall &f : faelle) {
        Umgebung u(f.person, QString::fromLatin1(f.sprache));
        u.e.Farbschema = f.schema;
        u.e.AktAltersanzeige = f.altersanzeige;
        PersonDialog d(u.e);
        d.show();
        if (QLatin1String(f.name) == QLatin1String("person_en_tot")) {
            d.txtGeburtsdatum_GotFocus();
            leeren(d.txtGeburtsdatum);
            tippen(d.txtGeburtsdatum, QStringLiteral("31.02.1950"));
        }
        if (QLatin1String(f.name) == QLatin1String("institution_de"))
            QTest::qWait(400);
        const QImage bild = d.grab().toImage();
        QVERIFY(bild.save(orvtest::ablage(QStringLiteral("dlg_%1.png").arg(QLatin1String(f.name)))));
    }
    // The preview: a male square of 1.2 cm in the colour of scheme 2, centred at half the
    // width and a third of the height of the preview box.
    Umgebung u(Mann);
    u.e.Farbschema = 2;
    PersonDialog d(u.e);
    // A reference to the preview image, so the later check reads the same QImage after chkSucht
    // has repainted it.
    const QImage &b = d.picBack->bild;
    const int cx = b.width() / 2, cy = b.height() / 3;
    // Ten pixels down and right of the centre is inside the square and has the scheme-2 colour; 27
    // pixels to either side is outside the square and white.
    QCOMPARE(QColor(b.pixel(cx + 10, cy + 10)), QColor(192, 209, 226));
    QCOMPARE(QColor(b.pixel(cx + 27, cy)), QColor(Qt::white));
    QCOMPARE(QColor(b.pixel(cx - 27, cy)), QColor(Qt::white));
    d.chkSucht->setChecked(true);
    // With Sucht ticked, the point below the centre turns grey while the point above keeps the
    // scheme colour.
    QCOMPARE(QColor(b.pixel(cx + 10, cy + 10)), QColor(145, 145, 145));
    QCOMPARE(QColor(b.pixel(cx + 10, cy - 10)), QColor(192, 209, 226));
}

QTEST_MAIN(TestPersonDialog)
#include "test_persondialog.moc"
