// The text box dialog: new and edited boxes, the record of ten fields, the text
// encoding, formatting buttons, colour, the default font hand-over, tool tips and resizing.
#include "dialogs/textboxdialog.h"

#include "document/genogramm.h"
#include "testhilfe.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace orv;

namespace {

// Stands in for the editor's host and counts each call the dialog makes to it, so tests can check
// that previews and palette refreshes happened without showing a real editor window.
class TestHost : public EditorHost {
public:
    int vorschauen = 0;
    int paletten = 0;
    int schriftDialoge = 0;
    bool schriftOk = false;
    QString neueSchrift;
    Editor *e = nullptr;
    // Starts as true, so a test that reads it after a default font request learns only from the
    // write made inside that request that the dialog was hidden.
    bool dialogSichtbarWaehrendSchrift = true;
    QWidget *dialog = nullptr;
    void vorschau() override { ++vorschauen; }
    void paletteAktualisieren() override { ++paletten; }
    // Records whether the text box dialog was visible at the moment of the call. On OK it writes
    // the chosen face into the editor's default before returning true, the way a real font dialog
    // would hand it over.
    bool standardSchriftDialogZeigen(int, int) override
    {
        ++schriftDialoge;
        if (dialog)
            dialogSichtbarWaehrendSchrift = dialog->isVisible();
        if (schriftOk)
            e->StdSchriftart = neueSchrift;
        return schriftOk;
    }
};

// One editor wired to a TestHost, holding two stored records: record 0 is plain, and record 1 is
// Georgia 14 in colour 255, bold and underlined, centred, with an encoded text and a width and
// height after the tenth field.
struct Umgebung {
    TestHost host;
    Editor e{&host};
    explicit Umgebung(const QString &sprache = QStringLiteral("de"))
    {
        host.e = &e;
        e.ProgLanguage = sprache;
        e.StdSchriftart = QStringLiteral("Arial");
        e.StdFontGr_Klein = QStringLiteral("8");
        e.StdFontGr_Mittel = QStringLiteral("11");
        e.StdFontGr_Gross = QStringLiteral("14");
        e.doc.cboTextboxen = {QStringLiteral("1_1_Arial_10_0_0_0_0_0_erste_2_1"),
                              QStringLiteral("1.5_2.3_Georgia_14_255_1_0_1_2_a¶b#c_3.2_1.1")};
        // Sichern runs once both records are in place, before any test reads UndoAnzahl as its
        // baseline.
        e.Sichern();
    }
    // Puts the editor in the state it has when a new box is being placed at the marker. Flag 10 of
    // cmdSymbGedrueckt is set here so tests can check that the dialog clears it again.
    void neu(float x, float y)
    {
        e.NeueTextbox = true;
        e.Marker_X = x;
        e.Marker_Y = y;
        e.AktModus = Aktionsmodus::TextboxSetzen;
        e.cmdSymbGedrueckt[10] = true;
    }
    // Opens record pos for editing; the dialog reads the record from AktuellerTextBoxString, so
    // that copy must match the stored entry.
    void bearbeiten(int pos)
    {
        e.NeueTextbox = false;
        e.AktuelleTextBox = pos;
        e.AktuellerTextBoxString = e.doc.cboTextboxen[pos];
        e.AktModus = Aktionsmodus::TextboxBearbeiten;
    }
};

} // namespace

class TestTextboxDialog : public QObject {
    Q_OBJECT
private slots:
    void neueBoxMitStandardwerten();
    void vorhandeneBoxUnveraendert();
    void leererTextFuegtNichtsEin_data();
    void leererTextFuegtNichtsEin();
    void kodierungBeimTippen();
    void eingefuegterText();
    void hoechstens800Zeichen();
    void groessenliste();
    void gleicheStandardgroessen();
    void stileUndAusrichtung();
    void ausrichtungBeimLaden_data();
    void ausrichtungBeimLaden();
    void neueBoxBeginntLinksbuendig();
    void farbe();
    void texte_data();
    void texte();
    void unbekannteSchriftBleibt();
    void standardschriftDialog_data();
    void standardschriftDialog();
    void abbrechenUndSchliessen();
    // The tips of the buttons, in German and in English: every tip waits for its timer.
    void tooltipsDeutsch_data() { tooltipZeilen(QStringLiteral("de")); }
    void tooltipsDeutsch() { tooltips(); }
    void tooltipsEnglisch_data() { tooltipZeilen(QStringLiteral("en")); }
    void tooltipsEnglisch() { tooltips(); }
    void tooltipVerschwindetUeberFenster();
    void groesseAendern();
    void modalMitStandardschrift();
    void bilder();

private:
    static void tooltipZeilen(const QString &sprache);
    void tooltips();
};

// The medium default size of 11 is preselected for a new box. OK appends a ten-field record with
// the marker position, stops placing, and moves the marker off the page to -1000.
void TestTextboxDialog::neueBoxMitStandardwerten()
{
    Umgebung u;
    u.neu(2.4f, 3.6f);
    const int undo = u.e.UndoAnzahl;
    TextboxDialog d(u.e);
    QVERIFY(d.btnSchriftgroesse[1]->gedrueckt());
    QVERIFY(!d.btnSchriftgroesse[0]->gedrueckt());
    QCOMPARE(d.schriftgroesse(), QStringLiteral("11"));
    QVERIFY(!d.btnLeft->gedrueckt());
    QTest::keyClicks(d.Text1, QStringLiteral("Hallo"));
    d.Command2_Click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(u.e.doc.cboTextboxen.size(), 3);
    QCOMPARE(u.e.doc.cboTextboxen[2], QStringLiteral("2.4_3.6_Arial_11_0_0_0_0_0_Hallo"));
    QCOMPARE(u.e.UndoAnzahl, undo + 1);
    QCOMPARE(u.e.AktModus, Aktionsmodus::Keine);
    QVERIFY(!u.e.NeueTextbox);
    QVERIFY(!u.e.cmdSymbGedrueckt[10]);
    QVERIFY(u.host.paletten >= 1);
    QCOMPARE(u.e.Marker_X, -1000.0f);
    QVERIFY(u.host.vorschauen >= 2); // marker removed, then the page with the new box
}

// Every field of record 1 is decoded into the controls: the size 14 equals StdFontGr_Gross, so
// only the third size button is pressed.
void TestTextboxDialog::vorhandeneBoxUnveraendert()
{
    Umgebung u;
    u.bearbeiten(1);
    TextboxDialog d(u.e);
    QCOMPARE(d.Text1->toPlainText(), QStringLiteral("a_b\nc"));
    QCOMPARE(d.schriftart(), QStringLiteral("Georgia"));
    QCOMPARE(d.schriftgroesse(), QStringLiteral("14"));
    QCOMPARE(d.textFarbe(), Farbe(255));
    QVERIFY(d.btnStyle[0]->gedrueckt());
    QVERIFY(!d.btnStyle[1]->gedrueckt());
    QVERIFY(d.btnStyle[2]->gedrueckt());
    QVERIFY(d.btnMid->gedrueckt());
    QVERIFY(!d.btnLeft->gedrueckt());
    QVERIFY(d.btnSchriftgroesse[2]->gedrueckt());
    QVERIFY(!d.btnSchriftgroesse[1]->gedrueckt());
    QVERIFY(d.Text1->font().bold());
    QVERIFY(d.Text1->font().underline());
    d.Command2_Click();
    // Width and height are measured again by the next redraw.
    QCOMPARE(u.e.doc.cboTextboxen[1], QStringLiteral("1.5_2.3_Georgia_14_255_1_0_1_2_a¶b#c"));
    QCOMPARE(u.e.doc.cboTextboxen.size(), 2);
}

// Both new and existing boxes are covered, with truly empty text and with text made only of blanks
// and line breaks.
void TestTextboxDialog::leererTextFuegtNichtsEin_data()
{
    QTest::addColumn<bool>("neu");
    QTest::addColumn<QString>("text");
    QTest::newRow("neu leer") << true << "";
    QTest::newRow("neu Blanks") << true << "  \n \n";
    QTest::newRow("alt geleert") << false << "";
    QTest::newRow("alt Blanks") << false << " \n ";
}

// Text that is only whitespace counts as empty, so OK rejects the dialog. Even an existing box
// whose text was cleared stays in the list unchanged, and the style change made before OK is
// dropped too.
void TestTextboxDialog::leererTextFuegtNichtsEin()
{
    QFETCH(bool, neu);
    QFETCH(QString, text);
    Umgebung u;
    if (neu)
        u.neu(1, 1);
    else
        u.bearbeiten(1);
    const QStringList vorher = u.e.doc.cboTextboxen;
    const int undo = u.e.UndoAnzahl;
    TextboxDialog d(u.e);
    d.Text1->setPlainText(text);
    d.btnStyle_Click(1);
    d.Command2_Click();
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(u.e.doc.cboTextboxen, vorher);
    QCOMPARE(u.e.UndoAnzahl, undo);
    QCOMPARE(u.e.AktModus, Aktionsmodus::Keine);
    QVERIFY(!u.e.NeueTextbox);
}

// While typing, "#" and "¶" are refused, and "_" and Return are shown as typed. On saving, "_" is
// stored as "¶" and a line break as "#", so "a_b", Return, "c" becomes "a¶b#c", and reading it
// back reverses the mapping.
void TestTextboxDialog::kodierungBeimTippen()
{
    Umgebung u;
    u.neu(1, 1);
    TextboxDialog d(u.e);
    QTest::keyClicks(d.Text1, QStringLiteral("a_b#¶"));
    QTest::keyClick(d.Text1, Qt::Key_Return);
    QTest::keyClicks(d.Text1, QStringLiteral("c"));
    QCOMPARE(d.Text1->toPlainText(), QStringLiteral("a_b\nc"));
    d.Command2_Click();
    const QString satz = u.e.doc.cboTextboxen.last();
    QCOMPARE(FeldAnzahl(satz), 10);
    QCOMPARE(Feld(satz, TextboxFeld::Text), QStringLiteral("a¶b#c"));
    // Editing it again shows the typed text unchanged.
    u.bearbeiten(2);
    TextboxDialog d2(u.e);
    QCOMPARE(d2.Text1->toPlainText(), QStringLiteral("a_b\nc"));
}

// Pasted text goes through its own filter, which differs from the typing filter for "#" and "¶".
// In "x#y¶z\rw_" the "\r" becomes "#" and the trailing "_" becomes "¶", giving "x#yz#w¶".
void TestTextboxDialog::eingefuegterText()
{
    Umgebung u;
    u.neu(1, 1);
    TextboxDialog d(u.e);
    QApplication::clipboard()->setText(QStringLiteral("x#y¶z\rw_"));
    d.Text1->paste();
    d.Command2_Click();
    // A pasted "#" is kept (it comes back as a line break), a pasted "¶" is removed, a
    // lone carriage return becomes a line break.
    QCOMPARE(Feld(u.e.doc.cboTextboxen.last(), TextboxFeld::Text), QStringLiteral("x#yz#w¶"));
    QVERIFY(!u.e.doc.cboTextboxen.last().contains(u'\r'));
}

// The limit holds for typing and pasting alike: after 799 characters only "b" of "bcd" fits, and a
// paste at 800 characters adds nothing.
void TestTextboxDialog::hoechstens800Zeichen()
{
    Umgebung u;
    u.neu(1, 1);
    TextboxDialog d(u.e);
    d.Text1->setPlainText(QString(799, u'a'));
    d.Text1->moveCursor(QTextCursor::End);
    QTest::keyClicks(d.Text1, QStringLiteral("bcd"));
    QCOMPARE(d.Text1->toPlainText().size(), 800);
    QApplication::clipboard()->setText(QStringLiteral("xyz"));
    d.Text1->paste();
    QCOMPARE(d.Text1->toPlainText().size(), 800);
}

// The combo offers 14 sizes and 11 faces. Choosing 36 matches none of the defaults 8, 11 and 14,
// so all three size buttons are released; a size button then sets its size in the combo and wins
// at saving.
void TestTextboxDialog::groessenliste()
{
    Umgebung u;
    u.neu(1, 1);
    TextboxDialog d(u.e);
    QCOMPARE(d.cboFontSize->count(), 14);
    QCOMPARE(d.cboSchriftart->count(), 11);
    d.cboFontSize->setCurrentIndex(d.cboFontSize->findText(QStringLiteral("36")));
    d.cboFontSize_Click();
    for (int i = 0; i < 3; ++i)
        QVERIFY(!d.btnSchriftgroesse[i]->gedrueckt());
    const QFont vorher = d.Text1->font();
    QCOMPARE(vorher.pointSizeF(), 11.25); // the editing box keeps its own size
    d.btnSchriftgroesse_Click(0);
    QCOMPARE(d.schriftgroesse(), QStringLiteral("8"));
    QVERIFY(d.btnSchriftgroesse[0]->gedrueckt());
    d.btnSchriftgroesse_Click(2);
    QVERIFY(!d.btnSchriftgroesse[0]->gedrueckt());
    QCOMPARE(d.schriftgroesse(), QStringLiteral("14"));
    QTest::keyClicks(d.Text1, QStringLiteral("x"));
    d.Command2_Click();
    QCOMPARE(Feld(u.e.doc.cboTextboxen.last(), TextboxFeld::Groesse), QStringLiteral("14"));
}

// A size button is pressed whenever its default equals the record's size. With small and medium
// both 10, record 0 (size 10) presses two buttons at once.
void TestTextboxDialog::gleicheStandardgroessen()
{
    Umgebung u;
    u.e.StdFontGr_Klein = QStringLiteral("10");
    u.e.StdFontGr_Mittel = QStringLiteral("10");
    u.bearbeiten(0);
    TextboxDialog d(u.e);
    QVERIFY(d.btnSchriftgroesse[0]->gedrueckt());
    QVERIFY(d.btnSchriftgroesse[1]->gedrueckt());
    QVERIFY(!d.btnSchriftgroesse[2]->gedrueckt());
}

// Italic is clicked twice and ends up off, so the style buttons toggle. The alignment buttons act
// as a group in which the pressed one can't be released by clicking it.
void TestTextboxDialog::stileUndAusrichtung()
{
    Umgebung u;
    u.neu(0.04f, 12.0f);
    TextboxDialog d(u.e);
    QTest::mouseClick(d.btnStyle[0], Qt::LeftButton);
    QTest::mouseClick(d.btnStyle[1], Qt::LeftButton);
    QTest::mouseClick(d.btnStyle[1], Qt::LeftButton);
    QTest::mouseClick(d.btnStyle[2], Qt::LeftButton);
    QVERIFY(d.btnStyle[0]->gedrueckt());
    QVERIFY(!d.btnStyle[1]->gedrueckt());
    QVERIFY(d.Text1->font().bold());
    QVERIFY(!d.Text1->font().italic());
    QTest::mouseClick(d.btnRight, Qt::LeftButton);
    QVERIFY(d.btnRight->gedrueckt());
    QTest::mouseClick(d.btnRight, Qt::LeftButton); // the pressed button stays pressed
    QVERIFY(d.btnRight->gedrueckt());
    QCOMPARE(d.Text1->document()->defaultTextOption().alignment(), Qt::AlignRight);
    QTest::mouseClick(d.btnMid, Qt::LeftButton);
    QVERIFY(!d.btnRight->gedrueckt());
    QVERIFY(d.btnMid->gedrueckt());
    QTest::keyClicks(d.Text1, QStringLiteral("x"));
    d.Command2_Click();
    // The x of 0.04 is written back as 0. The fields that follow are bold 1, italic 0, underline 1
    // and alignment 2 (centred).
    QCOMPARE(u.e.doc.cboTextboxen.last(), QStringLiteral("0_12_Arial_11_0_1_0_1_2_x"));
}

// Only the exact codes 0, 1 and 2 are accepted, and a leading blank is tolerated. Empty text, a
// non-number and the fractions 1.6 and 2.5 all fall back to 0, left-aligned.
void TestTextboxDialog::ausrichtungBeimLaden_data()
{
    QTest::addColumn<QString>("feld");
    QTest::addColumn<int>("erwartet");
    QTest::newRow("rechts") << "1" << 1;
    QTest::newRow("zentriert") << "2" << 2;
    QTest::newRow("links") << "0" << 0;
    QTest::newRow("leer") << "" << 0;
    QTest::newRow("keine Zahl") << "x" << 0;
    QTest::newRow("1.6 ist kein Code") << "1.6" << 0;
    QTest::newRow("2.5 ist kein Code") << "2.5" << 0;
    QTest::newRow("Blank davor") << " 2" << 2;
}

void TestTextboxDialog::ausrichtungBeimLaden()
{
    QFETCH(QString, feld);
    QFETCH(int, erwartet);
    Umgebung u;
    u.e.doc.cboTextboxen[0] = QStringLiteral("1_1_Arial_10_0_0_0_0_") + feld + QStringLiteral("_t");
    u.bearbeiten(0);
    TextboxDialog d(u.e);
    QCOMPARE(int(d.TextAusrichtung), erwartet);
    QCOMPARE(d.btnRight->gedrueckt(), erwartet == 1);
    QCOMPARE(d.btnMid->gedrueckt(), erwartet == 2);
    QCOMPARE(d.btnLeft->gedrueckt(), erwartet == 0);
    // Saving writes the decoded code back as a plain number, so " 2" comes back as "2" and "x" as
    // "0".
    d.Command2_Click();
    QCOMPARE(u.e.doc.cboTextboxen[0],
             QStringLiteral("1_1_Arial_10_0_0_0_0_") + QString::number(erwartet) + QStringLiteral("_t"));
}

// A dialog on a centred, bold, coloured box is closed first. The next new box must still start
// with alignment 0, not bold, colour 0 and empty text, so nothing from the earlier dialog carries
// over.
void TestTextboxDialog::neueBoxBeginntLinksbuendig()
{
    Umgebung u;
    u.bearbeiten(1);
    {
        TextboxDialog d(u.e);
        d.Command2_Click();
    }
    u.neu(1, 1);
    TextboxDialog d(u.e);
    QCOMPARE(d.TextAusrichtung, 0);
    QCOMPARE(d.TextFett, QStringLiteral("0"));
    QCOMPARE(d.textFarbe(), Farbe(0));
    QVERIFY(d.Text1->toPlainText().isEmpty());
}

// farbWahl replaces the colour picker. It is offered the current colour, black for a new box, as
// its starting point; returning nullopt stands for a cancelled picker and leaves the colour as it
// was.
void TestTextboxDialog::farbe()
{
    Umgebung u;
    u.neu(1, 1);
    TextboxDialog d(u.e);
    QColor angeboten;
    d.farbWahl = [&](const QColor &start, QWidget *) -> std::optional<QColor> {
        angeboten = start;
        return QColor(0, 128, 255);
    };
    QTest::mouseClick(d.frameColor1, Qt::LeftButton);
    QCOMPARE(angeboten, QColor(Qt::black));
    QCOMPARE(d.textFarbe(), RGB(0, 128, 255));
    QCOMPARE(d.Text1->palette().color(QPalette::Text), QColor(0, 128, 255));
    d.farbWahl = [](const QColor &, QWidget *) -> std::optional<QColor> { return std::nullopt; };
    d.imgColor_Click();
    QCOMPARE(d.textFarbe(), RGB(0, 128, 255));
    QTest::keyClicks(d.Text1, QStringLiteral("x"));
    d.Command2_Click();
    // The colour is stored as one integer with red in the low byte: 255*65536 + 128*256 + 0 =
    // 16744448.
    QCOMPARE(Feld(u.e.doc.cboTextboxen.last(), TextboxFeld::Farbe), QStringLiteral("16744448"));
}

// Per language, the window title, both labels and the cancel text; "&" marks the mnemonic in the
// German cancel text.
void TestTextboxDialog::texte_data()
{
    QTest::addColumn<QString>("sprache");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("schrift");
    QTest::addColumn<QString>("groesse");
    QTest::addColumn<QString>("abbrechen");
    QTest::newRow("de") << "de" << "Textfeld" << "Schriftart" << "Schriftgröße" << "&Abbrechen";
    QTest::newRow("en") << "en" << "Insert Text" << "Font" << "Font Size" << "Cancel";
}

void TestTextboxDialog::texte()
{
    QFETCH(QString, sprache);
    Umgebung u(sprache);
    u.bearbeiten(0);
    TextboxDialog d(u.e);
    // QTEST compares with the column of the same name in the current data row.
    QTEST(d.windowTitle(), "titel");
    QTEST(d.Label1_0->text(), "schrift");
    QTEST(d.Label1_1->text(), "groesse");
    QTEST(d.Command3->text(), "abbrechen");
    // OK and the bold and italic letters F and K read the same in both languages.
    QCOMPARE(d.Command2->text(), QStringLiteral("&OK"));
    QCOMPARE(d.btnStyle[0]->text(), QStringLiteral("F"));
    QCOMPARE(d.btnStyle[1]->text(), QStringLiteral("K"));
}

// A face outside the combo's 11 entries is kept as written, the colour "x" turns into 0, and the
// alignment 7 falls back to left.
void TestTextboxDialog::unbekannteSchriftBleibt()
{
    Umgebung u;
    u.e.doc.cboTextboxen[0] = QStringLiteral("1_1_Comic Sans MS_13_x_0_0_0_7_t");
    u.bearbeiten(0);
    TextboxDialog d(u.e);
    QCOMPARE(d.schriftart(), QStringLiteral("Comic Sans MS"));
    QCOMPARE(d.schriftgroesse(), QStringLiteral("13"));
    QVERIFY(d.btnLeft->gedrueckt());
    d.Command2_Click();
    QCOMPARE(u.e.doc.cboTextboxen[0], QStringLiteral("1_1_Comic Sans MS_13_0_0_0_0_0_t"));
    // A record without face and size: the default face and the size 8; style fields
    // other than "1" are written back as they were.
    u.e.doc.cboTextboxen[0] = QStringLiteral("1_1");
    u.bearbeiten(0);
    TextboxDialog d2(u.e);
    d2.Text1->setPlainText(QStringLiteral("t"));
    d2.Command2_Click();
    QCOMPARE(u.e.doc.cboTextboxen[0], QStringLiteral("1_1_Arial_8_0____0_t"));
}

// Runs the default font request once accepted and once cancelled.
void TestTextboxDialog::standardschriftDialog_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK") << true;
    QTest::newRow("Abbrechen") << false;
}

// During the request the dialog is hidden (the host sees it invisible) and is shown again
// afterwards. The typed text, bold and the large size survive, and only the face changes, and only
// on OK.
void TestTextboxDialog::standardschriftDialog()
{
    QFETCH(bool, ok);
    Umgebung u;
    u.neu(1, 1);
    u.host.schriftOk = ok;
    u.host.neueSchrift = QStringLiteral("Tahoma");
    TextboxDialog d(u.e);
    u.host.dialog = &d;
    d.show();
    QTest::keyClicks(d.Text1, QStringLiteral("abc"));
    d.btnStyle_Click(0);
    d.btnSchriftgroesse_Click(2);
    d.cmdEigenschaften_Click();
    QCOMPARE(u.host.schriftDialoge, 1);
    QVERIFY(!u.host.dialogSichtbarWaehrendSchrift);
    QVERIFY(d.isVisible());
    QCOMPARE(d.schriftart(), ok ? QStringLiteral("Tahoma") : QStringLiteral("Arial"));
    QCOMPARE(d.Text1->toPlainText(), QStringLiteral("abc"));
    QCOMPARE(d.TextFett, QStringLiteral("1"));
    QCOMPARE(d.schriftgroesse(), QStringLiteral("14"));
    // A result of 0 means the request neither accepted nor rejected the dialog itself.
    QCOMPARE(d.result(), 0);
}

// Case 0 clicks Cancel and case 1 closes the window. Both must leave the list and the undo count
// untouched and still end the placing mode, just as an empty OK does.
void TestTextboxDialog::abbrechenUndSchliessen()
{
    for (int art = 0; art < 2; ++art) {
        Umgebung u;
        u.neu(1, 1);
        const int undo = u.e.UndoAnzahl;
        TextboxDialog d(u.e);
        d.show();
        QTest::keyClicks(d.Text1, QStringLiteral("abc"));
        if (art == 0)
            QTest::mouseClick(d.Command3, Qt::LeftButton);
        else
            d.close();
        QCOMPARE(u.e.doc.cboTextboxen.size(), 2);
        QCOMPARE(u.e.UndoAnzahl, undo);
        QVERIFY(!u.e.NeueTextbox);
        QVERIFY(!u.e.cmdSymbGedrueckt[10]);
        QCOMPARE(u.e.AktModus, Aktionsmodus::Keine);
    }
}

// Adds only the rows of the given language, so the German and the English test functions each run
// their own rows. knopf indexes the widget table in tooltips().
void TestTextboxDialog::tooltipZeilen(const QString &sprache)
{
    QTest::addColumn<QString>("sprache");
    QTest::addColumn<int>("knopf");
    QTest::addColumn<QString>("text");
    const auto zeile = [&](const char *name, const char *inSprache, int knopf, const char *text) {
        if (sprache == QLatin1String(inSprache))
            QTest::newRow(name) << inSprache << knopf << text;
    };
    zeile("kursiv de", "de", 5, "Kursiv");
    zeile("kursiv en", "en", 5, "Italic");
    zeile("gross", "de", 2, "Große Schriftgröße");
    zeile("farbe", "en", 3, "Font Color");
    zeile("rechts", "de", 9, "Rechtsbündig");
    zeile("einstellungen en", "en", 10, "Einstellungen");
}

// Entering a widget sets the tip code to its index and starts the timer; the tip stays hidden
// until the timer fires, and QTRY_VERIFY waits for that.
void TestTextboxDialog::tooltips()
{
    QFETCH(QString, sprache);
    QFETCH(int, knopf);
    QFETCH(QString, text);
    Umgebung u(sprache);
    u.neu(1, 1);
    TextboxDialog d(u.e);
    d.show();
    QWidget *const knoepfe[11] = {d.btnSchriftgroesse[0], d.btnSchriftgroesse[1],
                                  d.btnSchriftgroesse[2], d.frameColor1, d.btnStyle[0],
                                  d.btnStyle[1], d.btnStyle[2], d.btnLeft, d.btnMid,
                                  d.btnRight, d.cmdEigenschaften};
    QWidget *w = knoepfe[knopf];
    QEvent rein(QEvent::Enter);
    QApplication::sendEvent(w, &rein);
    QCOMPARE(d.tipCode(), QString::number(knopf));
    QVERIFY(d.tipTimerAktiv());
    QVERIFY(d.picToolTip->isHidden());
    QTRY_VERIFY(!d.picToolTip->isHidden());
    QCOMPARE(d.lblToolTipp->text(), text);
    const QRect box = d.picToolTip->geometry();
    QCOMPARE(box.width(), d.lblToolTipp->width() + tw(120));
    QCOMPARE(box.top(), w->y() + tw(500));
    // Indices 9 and 10 (right-aligned and the default font button) sit near the right edge, so
    // their tip is placed from the dialog's right edge instead of from the button's x.
    if (knopf > 8)
        QCOMPARE(box.left(), d.width() - d.lblToolTipp->width() - tw(240));
    else
        QCOMPARE(box.left(), w->x() + tw(200));
    // The screenshot is only stored for viewing; nothing here checks it.
    QImage bild = d.grab().toImage();
    bild.save(orvtest::ablage(QStringLiteral("dlg_textbox_tipp_%1.png").arg(knopf)));
}

// Tip code 4 is shown at once through ToolTipAnzeigen, without waiting for the timer.
void TestTextboxDialog::tooltipVerschwindetUeberFenster()
{
    Umgebung u;
    u.neu(1, 1);
    TextboxDialog d(u.e);
    d.show();
    d.setTipCode(QStringLiteral("4"));
    d.ToolTipAnzeigen();
    QVERIFY(!d.picToolTip->isHidden());
    // Moving onto another button within the wait keeps the old tip until the new one shows.
    d.setTipCode(QStringLiteral("5"));
    QVERIFY(!d.picToolTip->isHidden());
    // Over the editing box nothing changes.
    QTest::mouseMove(d.Text1->viewport(), QPoint(20, 20));
    QVERIFY(!d.picToolTip->isHidden());
    // A move to a point 3 pixels inside the right edge reaches the dialog itself rather than any
    // child. That hides the tip and clears the tip code.
    QMouseEvent bewegung(QEvent::MouseMove, QPointF(d.width() - 3, d.height() / 2),
                         d.mapToGlobal(QPointF(d.width() - 3, d.height() / 2)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&d, &bewegung);
    QVERIFY(d.picToolTip->isHidden());
    QCOMPARE(d.tipCode(), QString());
}

// The opening size is the minimum, so shrinking to 200 by 100 is refused. After growing, the edit
// box widens with the window and the button frame follows 200 tw units below it, with OK's right
// edge lined up with the edit box.
void TestTextboxDialog::groesseAendern()
{
    Umgebung u;
    u.neu(1, 1);
    TextboxDialog d(u.e);
    d.show();
    const QSize start = d.size();
    d.resize(200, 100);
    QCOMPARE(d.size(), start); // the smallest window is the opening size
    d.resize(start.width() + 200, start.height() + 120);
    QCOMPARE(d.Text1->width(), d.width() - tw(240));
    const QRect knoepfe = d.frameButtons->geometry();
    QCOMPARE(knoepfe.top(), d.Text1->geometry().bottom() + 1 + tw(200));
    QCOMPARE(d.frameButtons->mapTo(&d, d.Command2->geometry().topRight()).x(),
             d.Text1->geometry().right());
    QVERIFY(knoepfe.bottom() < d.height());
    // The alignment buttons keep a fixed place inside the button frame whatever the window size.
    QCOMPARE(d.btnRight->geometry(), twRect(7230, 435, 315, 315));
}

void TestTextboxDialog::modalMitStandardschrift()
{
    // The dialog hides itself while the default font dialog is open; its modal run goes
    // on until its own OK.
    Umgebung u;
    u.neu(3.0f, 4.0f);
    u.host.schriftOk = true;
    u.host.neueSchrift = QStringLiteral("Verdana");
    bool gesehen = false;
    // This timer fires inside the modal loop that TextboxDialogZeigen runs, so activeModalWidget
    // is the dialog. The inner timer runs after cmdEigenschaften_Click has returned, once the
    // dialog is shown again, and its OK ends the loop.
    QTimer::singleShot(0, this, [&] {
        auto *d = qobject_cast<TextboxDialog *>(QApplication::activeModalWidget());
        QVERIFY(d);
        gesehen = true;
        QTest::keyClicks(d->Text1, QStringLiteral("x"));
        d->cmdEigenschaften_Click();
        QTimer::singleShot(0, d, [d] {
            QVERIFY(d->isVisible());
            d->Command2_Click();
        });
    });
    // TextboxDialogZeigen returns true when the dialog was accepted. The record shows the face
    // chosen in the default font request, Verdana, together with the medium size 11.
    QVERIFY(TextboxDialogZeigen(u.e, nullptr));
    QVERIFY(gesehen);
    QCOMPARE(u.e.doc.cboTextboxen.last(), QStringLiteral("3_4_Verdana_11_0_0_0_0_0_x"));
}

// Stores a screenshot of record 1's dialog in each language; nothing is compared.
void TestTextboxDialog::bilder()
{
    for (const char *sprache : {"de", "en"}) {
        Umgebung u(QString::fromLatin1(sprache));
        u.bearbeiten(1);
        TextboxDialog d(u.e);
        d.show();
        d.grab().toImage().save(orvtest::ablage(QStringLiteral("dlg_textbox_%1.png").arg(QLatin1String(sprache))));
    }
}

// QTEST_MAIN builds the QApplication that the clipboard, the events and the modal loop above need.
// The moc include is required because the Q_OBJECT test class is defined in this .cpp file.
QTEST_MAIN(TestTextboxDialog)
#include "test_textboxdialog.moc"
