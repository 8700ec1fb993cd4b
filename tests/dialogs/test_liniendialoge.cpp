// The partnership-line and relationship-line dialogs: loading the record, the preview,
// the key filter, and what OK, Delete, Cancel and the close box do to the document.
#include "dialogs/liniendialoge.h"

#include "document/genogramm.h"
#include "testhilfe.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace orv;

namespace {

// Host that only counts calls to vorschau, so a test can check that the dialog asked the editor to
// redraw.
class ZaehlHost : public EditorHost {
public:
    int vorschauen = 0;
    void vorschau() override { ++vorschauen; }
};

// A partnership record whose two trailing fields are empty; pNeueLinie shows that OK fills them
// with the flag 0 and the empty date list ###.
const QString PLinieNeu = QStringLiteral("001_0_2_5_8_5_001_002_3_3_2_8__");
// Status field 3 with the dates #2001##2010. The four #-separated slots load in the order
// txtNichtEhelich, txtGetrennt, txtVerheiratet, txtGeschieden, so 2001 lands in txtGetrennt and
// 2010 in txtGeschieden; pStatuswechselBehaeltDaten confirms the third slot.
const QString PLinieGeschieden = QStringLiteral("001_3_2_5_8_5_001_002_3_3_2_8_0_#2001##2010");

// Editor with two partnership lines and two relationship lines, with slot 1 of each chosen. The
// dialogs read and write slot 1, and slot 0 lets a test see that a neighbour stays untouched.
struct Umgebung {
    ZaehlHost host;
    Editor e{&host};
    explicit Umgebung(const QString &sprache = QStringLiteral("de"))
    {
        e.ProgLanguage = sprache;
        e.doc.cboPartnerschaftsLinien = {QStringLiteral("002_2_1_1_1_1_003_004_1_1_1_1_0_###"),
                                         PLinieNeu};
        e.doc.cboBeziehungsLinien = {QStringLiteral("_2_1_1_4_4_001_002"),
                                     QStringLiteral("_7_1_1_6_4_001_003")};
        // Sichern runs after both lists are filled and before any test reads UndoAnzahl, so undo
        // steps are counted from this filled state.
        e.Sichern();
        e.AktPLinienIndex = 1;
        e.AktBezLinienIndex = 1;
    }
};

} // namespace

class TestLinienDialoge : public QObject {
    Q_OBJECT
private slots:
    void pNeueLinie();
    void pGeschieden();
    void pStatuswechselBehaeltDaten();
    void pVerheiratetAbstand();
    void pNurFremdesDatum();
    void pFilter();
    void pDistanziert();
    void pAbbrechen();
    void pTexte_data();
    void pTexte();
    void bezArten_data();
    void bezArten();
    void bezOkSchreibtArt();
    void bezNeueLinieAbbrechen();
    void bezVorhandeneLinieAbbrechen();
    void bezSchliessfeldWieAbbrechen();
    void bezLoeschen();
    void bezUnbekannteArt();
    void bezTexte_data();
    void bezTexte();
    void modalAnzeigen();
    void bilder();
};

void TestLinienDialoge::pNeueLinie()
{
    Umgebung u;
    // Count before the dialog opens; OK must add exactly one undo step.
    const int undo = u.e.UndoAnzahl;
    PLinienDialog d(u.e, PLinieNeu);
    // Status 0 is read from field 1 of the record. Only the box of the chosen status is enabled
    // and keeps a white base; a disabled box gets the grey base E0E0E0.
    QCOMPARE(d.status(), 0);
    QVERIFY(!d.Check1->isChecked());
    QVERIFY(d.txtNichtEhelich->isEnabled());
    QVERIFY(!d.txtGetrennt->isEnabled());
    QCOMPARE(d.txtNichtEhelich->palette().color(QPalette::Base), QColor(Qt::white));
    QCOMPARE(d.txtGetrennt->palette().color(QPalette::Base), QColor(0xE0, 0xE0, 0xE0));
    // The chosen slot holds no date, so the status image stays hidden and the date label stays
    // empty.
    QVERIFY(d.imgStatus->isHidden());
    QVERIFY(d.lblDatum->text().isEmpty());
    QVERIFY(d.timer1Aktiv());
    // OK must take the editor out of the marked mode it was in when the line was picked.
    u.e.AktModus = Aktionsmodus::PartnerschaftslinieMarkiert;
    d.Command1_Click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // The empty distance field becomes 0 and the empty date field becomes ###, giving four empty
    // slots.
    QCOMPARE(u.e.doc.cboPartnerschaftsLinien[1],
             QStringLiteral("001_0_2_5_8_5_001_002_3_3_2_8_0_###"));
    QCOMPARE(u.e.UndoAnzahl, undo + 1);
    QCOMPARE(u.e.AktModus, Aktionsmodus::Keine);
    // At least one redraw request is required; the exact count is not fixed.
    QVERIFY(u.host.vorschauen >= 1);
}

void TestLinienDialoge::pGeschieden()
{
    Umgebung u;
    PLinienDialog d(u.e, PLinieGeschieden);
    QCOMPARE(d.status(), 3);
    QCOMPARE(d.txtGetrennt->text(), QStringLiteral("2001"));
    QCOMPARE(d.txtGeschieden->text(), QStringLiteral("2010"));
    QVERIFY(d.txtNichtEhelich->text().isEmpty());
    QVERIFY(d.txtGeschieden->isEnabled());
    QVERIFY(!d.txtGetrennt->isEnabled());
    QVERIFY(!d.imgStatus->isHidden());
    QCOMPARE(d.lblDatum->text(), QStringLiteral("2010"));
    // For status 3 the status image sits 390 twips from the top and is 450 twips wide; for status
    // 2 pVerheiratetAbstand finds 320.
    QCOMPARE(d.statusObenTw(), 390);
    QCOMPARE(d.statusBreiteTw(), 450);
    // The date 40 twips right of the two slashes, the pair centred in the preview.
    QCOMPARE(d.datumLinksTw(), d.statusLinksTw() + 450 + 40);
    // Converts the date width from pixels to twips at 15 per pixel, so 28 px becomes 420 twips.
    // The middle of image plus date must then lie within one pixel (15 twips) of the preview's
    // middle.
    const int breite = QFontMetrics(d.font()).horizontalAdvance(QStringLiteral("2010")) * 15;
    const int mitte = d.statusLinksTw() + (450 + breite) / 2;
    QVERIFY(qAbs(mitte - d.Picture1->width() * 15 / 2) <= 15);
}

void TestLinienDialoge::pStatuswechselBehaeltDaten()
{
    Umgebung u;
    PLinienDialog d(u.e, PLinieGeschieden);
    // A status change only moves which box is editable. Dates typed for other statuses stay in
    // their boxes, and OK writes all of them.
    d.Option2->click();
    QCOMPARE(d.status(), 2);
    QVERIFY(d.txtVerheiratet->isEnabled());
    QVERIFY(!d.txtGeschieden->isEnabled());
    QTest::keyClicks(d.txtVerheiratet, QStringLiteral("1990"));
    d.Command1_Click();
    QCOMPARE(Feld(u.e.doc.cboPartnerschaftsLinien[1], PLinieFeld::Daten),
             QStringLiteral("#2001#1990#2010"));
    QCOMPARE(Feld(u.e.doc.cboPartnerschaftsLinien[1], PLinieFeld::Status), QStringLiteral("2"));
    // The rewritten record still has exactly 14 fields.
    QCOMPARE(FeldAnzahl(u.e.doc.cboPartnerschaftsLinien[1]), 14);
}

void TestLinienDialoge::pVerheiratetAbstand()
{
    Umgebung u;
    PLinienDialog d(u.e, QStringLiteral("001_0_2_5_8_5_001_002_3_3_2_8_0_##1985#"));
    d.Option2->click();
    QCOMPARE(d.lblDatum->text(), QStringLiteral("1985"));
    // Status 2 puts the image at 320 twips. The gap to the date is 10 twips for the four
    // characters of 1985 and grows to 40 once a fifth character is typed. Status 3 with four
    // characters gave 40, so the gap depends on both the status and the text.
    QCOMPARE(d.statusObenTw(), 320);
    QCOMPARE(d.datumLinksTw(), d.statusLinksTw() + d.statusBreiteTw() + 10);
    QTest::keyClicks(d.txtVerheiratet, QStringLiteral("7"));
    // Each keystroke in the box of the chosen status updates the preview at once.
    QCOMPARE(d.lblDatum->text(), QStringLiteral("19857"));
    QCOMPARE(d.datumLinksTw(), d.statusLinksTw() + d.statusBreiteTw() + 40);
}

void TestLinienDialoge::pNurFremdesDatum()
{
    Umgebung u;
    // The status is 2 but the only date sits in the first slot. The status image shows, while the
    // date label stays empty because it reads only the slot of the chosen status.
    PLinienDialog d(u.e, QStringLiteral("001_2_2_5_8_5_001_002_3_3_2_8_0_2001###"));
    QCOMPARE(d.status(), 2);
    QVERIFY(!d.imgStatus->isHidden());
    QVERIFY(d.lblDatum->text().isEmpty());
    // A change in a box whose status is not chosen leaves the preview alone.
    d.txtNichtEhelich->setText(QStringLiteral("1999"));
    QVERIFY(d.lblDatum->text().isEmpty());
}

void TestLinienDialoge::pFilter()
{
    Umgebung u;
    PLinienDialog d(u.e, PLinieNeu);
    // The filter drops # and _ as they are typed, because _ separates the record's fields and #
    // separates its dates. So 1#9_9 leaves 199.
    QTest::keyClicks(d.txtNichtEhelich, QStringLiteral("1#9_9"));
    QCOMPARE(d.txtNichtEhelich->text(), QStringLiteral("199"));
    // Pasted text passes the same filter, so a#b_c arrives as abc after the existing 199.
    QApplication::clipboard()->setText(QStringLiteral("a#b_c"));
    d.txtNichtEhelich->paste();
    QCOMPARE(d.txtNichtEhelich->text(), QStringLiteral("199abc"));
    d.Command1_Click();
    QCOMPARE(Feld(u.e.doc.cboPartnerschaftsLinien[1], PLinieFeld::Daten),
             QStringLiteral("199abc###"));
}

void TestLinienDialoge::pDistanziert()
{
    Umgebung u;
    // Field 12 set to 1 loads as a ticked Check1 and a dashed preview line.
    PLinienDialog d(u.e, QStringLiteral("001_1_2_5_8_5_001_002_3_3_2_8_1_#2001##"));
    QVERIFY(d.Check1->isChecked());
    QVERIFY(d.gestrichelt());
    QCOMPARE(d.status(), 1);
    // Unticking clears the dash at once, and OK writes field 12 back as 0 while the rest of the
    // record stays as loaded.
    d.Check1->click();
    QVERIFY(!d.gestrichelt());
    d.Command1_Click();
    QCOMPARE(u.e.doc.cboPartnerschaftsLinien[1],
             QStringLiteral("001_1_2_5_8_5_001_002_3_3_2_8_0_#2001##"));
}

void TestLinienDialoge::pAbbrechen()
{
    Umgebung u;
    const QStringList vorher = u.e.doc.cboPartnerschaftsLinien;
    const int undo = u.e.UndoAnzahl;
    PLinienDialog d(u.e, PLinieNeu);
    // Edits made in another status's box must not reach the document on Cancel: the list and the
    // undo count stay equal.
    d.Option5->click();
    QTest::keyClicks(d.txtGeschieden, QStringLiteral("2000"));
    d.Command2_Click();
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(u.e.doc.cboPartnerschaftsLinien, vorher);
    QCOMPARE(u.e.UndoAnzahl, undo);
}

void TestLinienDialoge::pTexte_data()
{
    QTest::addColumn<QString>("sprache");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("distanz");
    QTest::addColumn<QString>("getrennt");
    QTest::addColumn<QString>("seit");
    QTest::addColumn<QString>("abbrechen");
    // Each row sets ProgLanguage through Umgebung. The English Cancel has no accelerator, while OK
    // shows &OK in both languages.
    QTest::newRow("de") << "de" << "Partnerschaft" << "Distanziert" << "Getrennt" << "seit"
                        << "&Abbrechen";
    QTest::newRow("en") << "en" << "Partnership" << "Distant" << "Disconnected" << "since"
                        << "Cancel";
}

void TestLinienDialoge::pTexte()
{
    QFETCH(QString, sprache);
    Umgebung u(sprache);
    PLinienDialog d(u.e, PLinieNeu);
    QTEST(d.windowTitle(), "titel");
    QTEST(d.Check1->text(), "distanz");
    QTEST(d.Option4->text(), "getrennt");
    QTEST(d.Label1[2]->text(), "seit");
    QTEST(d.Command2->text(), "abbrechen");
    QCOMPARE(d.Command1->text(), QStringLiteral("&OK"));
}

void TestLinienDialoge::bezArten_data()
{
    QTest::addColumn<int>("art");
    QTest::addColumn<int>("bild");
    QTest::addColumn<bool>("zickzack");
    // Kinds 0 to 4 map to images 1 to 5 with no zigzag. Kinds 5 to 7 add the zigzag: 6 and 7 reuse
    // images 2 and 3, and 5 has no image at all.
    QTest::newRow("normal") << 0 << 1 << false;
    QTest::newRow("eng") << 1 << 2 << false;
    QTest::newRow("verschmolzen") << 2 << 3 << false;
    QTest::newRow("distanziert") << 3 << 4 << false;
    QTest::newRow("abbruch") << 4 << 5 << false;
    QTest::newRow("konflikthaft") << 5 << 0 << true;
    QTest::newRow("konflikthaft eng") << 6 << 2 << true;
    QTest::newRow("konflikthaft verschmolzen") << 7 << 3 << true;
}

void TestLinienDialoge::bezArten()
{
    QFETCH(int, art);
    QFETCH(int, bild);
    QFETCH(bool, zickzack);
    Umgebung u;
    // Loading chooses the kind of the record ...
    BezLinienDialog d(u.e, QStringLiteral("_%1_1_1_6_4_001_003").arg(art));
    QCOMPARE(d.art(), art);
    QCOMPARE(d.linienbild(), bild);
    QCOMPARE(d.konfliktSichtbar(), zickzack);
    // ... and a click chooses it as well.
    BezLinienDialog d2(u.e, QStringLiteral("_0_1_1_6_4_001_003"));
    d2.option(art)->click();
    QCOMPARE(d2.linienbild(), bild);
    QCOMPARE(d2.konfliktSichtbar(), zickzack);
    // Image 0 means a null pixmap, which in these rows happens only for kind 5.
    QCOMPARE(d2.imgLine->pixmap().isNull(), bild == 0);
}

void TestLinienDialoge::bezOkSchreibtArt()
{
    Umgebung u;
    u.e.AktModus = Aktionsmodus::BeziehungslinieMarkiert;
    const int undo = u.e.UndoAnzahl;
    // Slot 1 holds kind 7. OK without a change rewrites the same record and still adds one undo
    // step.
    BezLinienDialog d(u.e, u.e.doc.cboBeziehungsLinien[1]);
    QCOMPARE(d.art(), 7);
    d.Command1_Click();
    QCOMPARE(u.e.doc.cboBeziehungsLinien[1], QStringLiteral("_7_1_1_6_4_001_003"));
    QCOMPARE(u.e.UndoAnzahl, undo + 1);
    QCOMPARE(u.e.AktModus, Aktionsmodus::Keine);
    // A second dialog on the rewritten record: choosing optAbbruch writes kind 4, and slot 0 stays
    // unchanged.
    BezLinienDialog d2(u.e, u.e.doc.cboBeziehungsLinien[1]);
    d2.optAbbruch->click();
    d2.Command1_Click();
    QCOMPARE(u.e.doc.cboBeziehungsLinien[1], QStringLiteral("_4_1_1_6_4_001_003"));
    QCOMPARE(u.e.doc.cboBeziehungsLinien[0], QStringLiteral("_2_1_1_4_4_001_002"));
}

void TestLinienDialoge::bezNeueLinieAbbrechen()
{
    Umgebung u;
    // A line still being drawn: it is already appended as slot 2, and the editor is in
    // BeziehungslinieZiehen mode.
    u.e.doc.cboBeziehungsLinien.append(QStringLiteral("_0_1_1_8_4_002_003"));
    u.e.AktBezLinienIndex = 2;
    u.e.AktModus = Aktionsmodus::BeziehungslinieZiehen;
    // Loading the dialog moves shpPerson to a left edge of -5, out of the drawing, as the next
    // check shows.
    u.e.shpPerson.rect = QRectF(4, 4, 1, 1);
    BezLinienDialog d(u.e, u.e.doc.cboBeziehungsLinien[2]);
    QCOMPARE(u.e.shpPerson.rect.left(), -5.0);
    QCOMPARE(d.art(), 0);
    QCOMPARE(d.linienbild(), 1);
    // Cancel on a new line removes the appended record, ends the drawing mode and disables the
    // Delete menu entry.
    d.Command2_Click();
    QCOMPARE(u.e.doc.cboBeziehungsLinien.size(), 2);
    QCOMPARE(u.e.AktModus, Aktionsmodus::Keine);
    QVERIFY(!u.e.mnuLoeschen1Aktiv);
}

void TestLinienDialoge::bezVorhandeneLinieAbbrechen()
{
    Umgebung u;
    u.e.AktModus = Aktionsmodus::BeziehungslinieMarkiert;
    const int undo = u.e.UndoAnzahl;
    BezLinienDialog d(u.e, u.e.doc.cboBeziehungsLinien[1]);
    // For an existing line, Cancel drops the kind change, keeps the record and the marked mode,
    // and adds no undo step.
    d.optEng->click();
    d.Command2_Click();
    QCOMPARE(u.e.doc.cboBeziehungsLinien.size(), 2);
    QCOMPARE(u.e.doc.cboBeziehungsLinien[1], QStringLiteral("_7_1_1_6_4_001_003"));
    QCOMPARE(u.e.AktModus, Aktionsmodus::BeziehungslinieMarkiert);
    QCOMPARE(u.e.UndoAnzahl, undo);
}

void TestLinienDialoge::bezSchliessfeldWieAbbrechen()
{
    Umgebung u;
    u.e.doc.cboBeziehungsLinien.append(QStringLiteral("_0_1_1_8_4_002_003"));
    u.e.AktBezLinienIndex = 2;
    u.e.AktModus = Aktionsmodus::BeziehungslinieZiehen;
    BezLinienDialog d(u.e, u.e.doc.cboBeziehungsLinien[2]);
    d.show();
    // Escape leaves the dialog open with the new line still in the list. Only the close box acts
    // like Cancel and removes the line.
    QTest::keyClick(&d, Qt::Key_Escape); // no button answers Escape
    QVERIFY(d.isVisible());
    QCOMPARE(u.e.doc.cboBeziehungsLinien.size(), 3);
    d.close();
    QCOMPARE(u.e.doc.cboBeziehungsLinien.size(), 2);
    QCOMPARE(u.e.AktModus, Aktionsmodus::Keine);
}

void TestLinienDialoge::bezLoeschen()
{
    Umgebung u;
    u.e.AktModus = Aktionsmodus::BeziehungslinieMarkiert;
    u.e.mnuLoeschen1Aktiv = true;
    const int undo = u.e.UndoAnzahl;
    BezLinienDialog d(u.e, u.e.doc.cboBeziehungsLinien[1]);
    // Delete removes the marked line, adds one undo step, clears the mode and the Delete menu
    // entry, and ends the dialog with result 2, which is neither Accepted nor Rejected.
    d.Command3_Click();
    QCOMPARE(u.e.doc.cboBeziehungsLinien, QStringList{QStringLiteral("_2_1_1_4_4_001_002")});
    QCOMPARE(u.e.UndoAnzahl, undo + 1);
    QCOMPARE(u.e.AktModus, Aktionsmodus::Keine);
    QVERIFY(!u.e.mnuLoeschen1Aktiv);
    QCOMPARE(d.result(), 2);
}

void TestLinienDialoge::bezUnbekannteArt()
{
    Umgebung u;
    // Kind 9 matches no option. art() reports -1, no image is shown but the zigzag is, and OK
    // writes the kind field back as loaded.
    u.e.doc.cboBeziehungsLinien[1] = QStringLiteral("_9_1_1_6_4_001_003");
    BezLinienDialog d(u.e, u.e.doc.cboBeziehungsLinien[1]);
    QCOMPARE(d.art(), -1);
    QVERIFY(d.imgLine->pixmap().isNull());
    QVERIFY(d.konfliktSichtbar());
    d.Command1_Click();
    QCOMPARE(u.e.doc.cboBeziehungsLinien[1], QStringLiteral("_9_1_1_6_4_001_003"));
}

void TestLinienDialoge::bezTexte_data()
{
    QTest::addColumn<QString>("sprache");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("letzte");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("loeschen");
    QTest::addColumn<QString>("abbrechen");
    QTest::newRow("de") << "de" << "Beziehung" << "Konflikthaft /" << "verschmolzen" << "Löschen"
                        << "&Abbrechen";
    // The English kind-7 option holds its whole text on one line, so Label1 is empty; in German
    // the text is split over the option and Label1.
    QTest::newRow("en") << "en" << "Relationship" << "Conflict / Fused" << "" << "Delete"
                        << "Cancel";
}

void TestLinienDialoge::bezTexte()
{
    QFETCH(QString, sprache);
    Umgebung u(sprache);
    // Slot 0 with kind 2 is used only to read the texts.
    BezLinienDialog d(u.e, u.e.doc.cboBeziehungsLinien[0]);
    QTEST(d.windowTitle(), "titel");
    QTEST(d.optVerschm_Konflikthaft->text(), "letzte");
    QTEST(d.Label1->text(), "label");
    QTEST(d.Command3->text(), "loeschen");
    QTEST(d.Command2->text(), "abbrechen");
    QCOMPARE(d.Command1->text(), QStringLiteral("&OK"));
    QCOMPARE(d.optNormal->text(), sprache == QLatin1String("en") ? QStringLiteral("Normal / Good")
                                                                 : QStringLiteral("Normal / gut"));
}

void TestLinienDialoge::modalAnzeigen()
{
    Umgebung u;
    // The zero-delay timer fires once the modal dialog's event loop runs. It finds the dialog
    // through activeModalWidget and presses its buttons.
    QTimer::singleShot(0, this, [] {
        auto *d = qobject_cast<PLinienDialog *>(QApplication::activeModalWidget());
        QVERIFY(d);
        d->Option2->click();
        d->Command1->click();
    });
    // PLinienDialogZeigen returns true after OK, and the status chosen in the dialog reaches slot
    // 1.
    QVERIFY(PLinienDialogZeigen(u.e, PLinieNeu, nullptr));
    QCOMPARE(Feld(u.e.doc.cboPartnerschaftsLinien[1], PLinieFeld::Status), QStringLiteral("2"));
    QTimer::singleShot(0, this, [] {
        auto *d = qobject_cast<BezLinienDialog *>(QApplication::activeModalWidget());
        QVERIFY(d);
        d->Command3->click();
    });
    // Delete also makes the call return true; it removes slot 1 and leaves one line.
    QVERIFY(BezLinienDialogZeigen(u.e, u.e.doc.cboBeziehungsLinien[1], nullptr));
    QCOMPARE(u.e.doc.cboBeziehungsLinien.size(), 1);
    QTimer::singleShot(0, this, [] {
        auto *d = qobject_cast<BezLinienDialog *>(QApplication::activeModalWidget());
        QVERIFY(d);
        d->Command2->click();
    });
    // Cancel makes BezLinienDialogZeigen return false.
    QVERIFY(!BezLinienDialogZeigen(u.e, u.e.doc.cboBeziehungsLinien[0], nullptr));
}

void TestLinienDialoge::bilder()
{
    {
        Umgebung u;
        PLinienDialog d(u.e, PLinieGeschieden);
        d.show();
        // The screenshots are only written to orvtest::ablage; nothing in them is checked.
        d.grab().toImage().save(orvtest::ablage(QStringLiteral("dlg_plinie_de.png")));
    }
    {
        Umgebung u(QStringLiteral("en"));
        PLinienDialog d(u.e, QStringLiteral("001_2_2_5_8_5_001_002_3_3_2_8_1_##12.05.1985#"));
        d.show();
        d.grab().toImage().save(orvtest::ablage(QStringLiteral("dlg_plinie_en.png")));
    }
    // Draws kinds 0, 3, 4 and 6, with kind 6 in English.
    const int arten[] = {0, 3, 4, 6};
    for (int a : arten) {
        Umgebung u(a == 6 ? QStringLiteral("en") : QStringLiteral("de"));
        BezLinienDialog d(u.e, QStringLiteral("_%1_1_1_6_4_001_003").arg(a));
        d.show();
        d.grab().toImage().save(orvtest::ablage(QStringLiteral("dlg_bezlinie_%1.png").arg(a)));
    }
}

QTEST_MAIN(TestLinienDialoge)
#include "test_liniendialoge.moc"
