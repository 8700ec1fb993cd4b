// The print dialog: printers, copies, and one job per copy on the page's paper.
#include "ausgabehilfe.h"

#include "output/druckdialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

using namespace orv;
using namespace orvtest;

namespace {

// Records every job the dialog starts, in call order; drucker and seiten grow together by one
// entry per call, including the call that reports failure.
struct Auftraege {
    QStringList drucker;
    QList<Seiteneinrichtung> seiten;
    // The check is against the number of jobs recorded before the call, so this job and every
    // later one fail; -1 lets all jobs succeed.
    int fehlerAb = -1; // the job with this index fails
};

// The returned job captures the Auftraege by reference, so the Auftraege must outlive every call
// the dialog makes.
DruckDialog::Auftrag aufzeichnen(Auftraege &a)
{
    return [&a](Editor &, const QString &name, const Seiteneinrichtung &s) {
        // ok is decided before appending, so drucker.size() is this job's index: with fehlerAb 1,
        // the first call sees 0 < 1 and succeeds, and the second sees 1 < 1 and fails.
        const bool ok = a.fehlerAb < 0 || a.drucker.size() < a.fehlerAb;
        a.drucker.append(name);
        a.seiten.append(s);
        return ok;
    };
}

// Three names at indexes 0 to 2; "Labor Farbe" has a space and a capital letter, which the
// exact-match test relies on.
const QStringList Drucker = {QStringLiteral("Büro"), QStringLiteral("Labor Farbe"),
                             QStringLiteral("Keller")};

} // namespace

class TestDruckDialog : public QObject {
    Q_OBJECT
private slots:
    void ladenWaehltAktuellenDrucker();
    void exemplareZwischenEinsUndZehn();
    void bereitNach200ms();
    void okDrucktJedesExemplar();
    void okOhneAuswahlMeldet_data();
    void okOhneAuswahlMeldet();
    void okOhneDruckerMeldetKeinenDrucker();
    void fehlgeschlagenerDruckMeldet();
    void abbrechenAendertNichts();
    void seiteAusDokument_data();
    void seiteAusDokument();
    void englischeBeschriftung();
    void dialogAnsehen_data();
    void dialogAnsehen();
};

// The constructor fills the list in the given order and selects the entry equal to the current
// printer's name; copies start at 1, and the dialog is not yet ready.
void TestDruckDialog::ladenWaehltAktuellenDrucker()
{
    Editor e;
    DruckDialog dlg(e, Drucker, QStringLiteral("Labor Farbe"));
    auto *liste = dlg.findChild<QComboBox *>(QStringLiteral("cboDrucker"));
    QVERIFY(liste);
    QCOMPARE(liste->count(), 3);
    QCOMPARE(liste->itemText(0), QStringLiteral("Büro"));
    QCOMPARE(liste->currentIndex(), 1);
    QCOMPARE(dlg.Exemplare(), 1);
    QCOMPARE(dlg.findChild<QLineEdit *>(QStringLiteral("txtCopies"))->text(), QStringLiteral("1"));
    // Readiness comes only after a delay, as bereitNach200ms shows, not at construction.
    QVERIFY(!dlg.Bereit());
    QVERIFY(dlg.findChild<QLabel *>(QStringLiteral("lblKeinDrucker"))->isHidden());
    // Only an exact name is preselected.
    DruckDialog klein(e, Drucker, QStringLiteral("labor farbe"));
    // Differing only in case, the name matches no entry, so the list has no selection (-1); on OK
    // this leads to the no-printer message.
    QCOMPARE(klein.findChild<QComboBox *>(QStringLiteral("cboDrucker"))->currentIndex(), -1);
}

void TestDruckDialog::exemplareZwischenEinsUndZehn()
{
    Editor e;
    DruckDialog dlg(e, Drucker, Drucker[0]);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    auto *hoch = dlg.findChild<QToolButton *>(QStringLiteral("cmdDBBildUp"));
    auto *runter = dlg.findChild<QToolButton *>(QStringLiteral("cmdDBBildDown"));
    auto *anzahl = dlg.findChild<QLineEdit *>(QStringLiteral("txtCopies"));
    auto *dummy = dlg.findChild<QPushButton *>(QStringLiteral("cmdDummy"));
    QVERIFY(hoch && runter && anzahl && dummy);

    // At the lower limit of 1, clicking down leaves the count at 1.
    QTest::mouseClick(runter, Qt::LeftButton);
    QCOMPARE(dlg.Exemplare(), 1);
    QCOMPARE(anzahl->text(), QStringLiteral("1"));
    // Twelve clicks from 1 would reach 13; the count stops at 10 and the text follows it.
    for (int i = 0; i < 12; ++i)
        QTest::mouseClick(hoch, Qt::LeftButton);
    QCOMPARE(dlg.Exemplare(), 10);
    QCOMPARE(anzahl->text(), QStringLiteral("10"));
    // At the limit the button still takes the focus away.
    hoch->setFocus();
    // The slot is called directly while the button has focus: the count stays at 10, but the focus
    // still moves to cmdDummy.
    dlg.cmdDBBildUp_Click();
    QCOMPARE(dlg.Exemplare(), 10);
    QCOMPARE(QApplication::focusWidget(), dummy);
    QTest::mouseClick(runter, Qt::LeftButton);
    QCOMPARE(anzahl->text(), QStringLiteral("9"));
    // Typing does not change the number.
    QVERIFY(anzahl->isReadOnly());
}

// Before the dialog is ready, clicking the printer list keeps the focus there; once ready, the
// same click moves the focus to cmdDummy.
void TestDruckDialog::bereitNach200ms()
{
    Editor e;
    DruckDialog dlg(e, Drucker, Drucker[0]);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    auto *liste = dlg.findChild<QComboBox *>(QStringLiteral("cboDrucker"));
    auto *dummy = dlg.findChild<QPushButton *>(QStringLiteral("cmdDummy"));
    liste->setFocus();
    dlg.cboDrucker_Click();
    QCOMPARE(QApplication::focusWidget(), liste);
    // QTRY_VERIFY polls until Bereit turns true or its timeout passes.
    QTRY_VERIFY(dlg.Bereit());
    dlg.cboDrucker_Click();
    QCOMPARE(QApplication::focusWidget(), dummy);
}

// OK starts one job per copy on the selected printer, each with the editor's paper and
// orientation, and accepts the dialog.
void TestDruckDialog::okDrucktJedesExemplar()
{
    AusgabeHost host;
    Editor e(&host);
    e.Ausrichtung = 2;
    e.AktPapierformat = 11;
    Auftraege a;
    {
        // The dialog is destroyed at the end of this block, so the checks below show that the jobs
        // and the editor's printer remain after it is gone.
        DruckDialog dlg(e, Drucker, Drucker[0]);
        dlg.setAuftrag(aufzeichnen(a));
        // Index 2 is "Keller"; the two up clicks raise the count from 1 to 3, which gives three
        // recorded jobs.
        dlg.findChild<QComboBox *>(QStringLiteral("cboDrucker"))->setCurrentIndex(2);
        dlg.cmdDBBildUp_Click();
        dlg.cmdDBBildUp_Click();
        dlg.cmdOK_Click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
    }
    QCOMPARE(a.drucker, QStringList({QStringLiteral("Keller"), QStringLiteral("Keller"),
                                     QStringLiteral("Keller")}));
    // Every job carries the 11 and 2 set on the editor above.
    for (const Seiteneinrichtung &s : std::as_const(a.seiten)) {
        QCOMPARE(s.papierformat, 11);
        QCOMPARE(s.ausrichtung, 2);
    }
    QVERIFY(host.meldungen.isEmpty());
    // The chosen printer stays the current one and is preselected next time.
    QCOMPARE(e.AktuellerDrucker, QStringLiteral("Keller"));
    QCOMPARE(AktuellerDruckerName(e), QStringLiteral("Keller"));
    // The stored name is fed back into a new dialog, which preselects it again at index 2.
    DruckDialog wieder(e, Drucker, AktuellerDruckerName(e));
    QCOMPARE(wieder.findChild<QComboBox *>(QStringLiteral("cboDrucker"))->currentIndex(), 2);

}

// Any language other than "de" gets the English text, as the "fr" row shows; the trailing space is
// part of the expected message.
void TestDruckDialog::okOhneAuswahlMeldet_data()
{
    QTest::addColumn<QString>("sprache");
    QTest::addColumn<QString>("text");
    QTest::newRow("de") << "de" << QStringLiteral("Es wurde kein Drucker ausgewählt! ");
    QTest::newRow("en") << "en" << QStringLiteral("No printer was selected! ");
    QTest::newRow("andere") << "fr" << QStringLiteral("No printer was selected! ");
}

void TestDruckDialog::okOhneAuswahlMeldet()
{
    QFETCH(QString, sprache);
    QFETCH(QString, text);
    AusgabeHost host;
    Editor e(&host);
    e.ProgLanguage = sprache;
    Auftraege a;
    // The name is not in the list, so nothing is selected and OK reports an error instead of
    // printing.
    DruckDialog dlg(e, Drucker, QStringLiteral("Gibt es nicht"));
    dlg.setAuftrag(aufzeichnen(a));
    dlg.show();
    dlg.cmdOK_Click();
    // The dialog stays visible, not accepted, so a printer can still be chosen.
    QVERIFY(dlg.isVisible());
    QVERIFY(a.drucker.isEmpty());
    QCOMPARE(host.meldungen.size(), 1);
    QCOMPARE(host.meldungen[0].text, text);
    QCOMPARE(host.meldungen[0].titel, QStringLiteral("Orvenda"));
    QCOMPARE(host.meldungen[0].symbol, Symbol::Ausruf);
    // A failed OK leaves the editor's current printer empty.
    QCOMPARE(e.AktuellerDrucker, QString());
}

void TestDruckDialog::okOhneDruckerMeldetKeinenDrucker()
{
    AusgabeHost host;
    Editor e(&host);
    e.ProgLanguage = QStringLiteral("de");
    Auftraege a;
    // With an empty list, the label is shown and the list is disabled; OK still produces the same
    // no-selection message.
    DruckDialog dlg(e, {}, QString());
    dlg.setAuftrag(aufzeichnen(a));
    dlg.show();
    QVERIFY(!dlg.findChild<QLabel *>(QStringLiteral("lblKeinDrucker"))->isHidden());
    QVERIFY(!dlg.findChild<QComboBox *>(QStringLiteral("cboDrucker"))->isEnabled());
    dlg.cmdOK_Click();
    QVERIFY(dlg.isVisible());
    QVERIFY(a.drucker.isEmpty());
    QCOMPARE(host.meldungen.size(), 1);
    // The dialog's label explains the empty list; OK gives the no-printer message.
    QCOMPARE(host.meldungen[0].text, QStringLiteral("Es wurde kein Drucker ausgewählt! "));
    QCOMPARE(host.meldungen[0].titel, QStringLiteral("Orvenda"));
}

// Three up clicks give 4 copies; with fehlerAb 1, job 0 succeeds and job 1 fails, and no further
// job starts, so exactly two are recorded.
void TestDruckDialog::fehlgeschlagenerDruckMeldet()
{
    AusgabeHost host;
    Editor e(&host);
    e.ProgLanguage = QStringLiteral("en");
    Auftraege a;
    a.fehlerAb = 1;
    DruckDialog dlg(e, Drucker, Drucker[1]);
    dlg.setAuftrag(aufzeichnen(a));
    dlg.show();
    for (int i = 0; i < 3; ++i)
        dlg.cmdDBBildUp_Click();
    dlg.cmdOK_Click();
    // The second copy failed: no further copies, a message, the dialog stays.
    QCOMPARE(a.drucker.size(), 2);
    QCOMPARE(host.meldungen.size(), 1);
    // The failure message names the printer of the failed job.
    QCOMPARE(host.meldungen[0].text, QStringLiteral("Printing on Labor Farbe failed."));
    QVERIFY(dlg.isVisible());
}

// Cancel (Command1) rejects the dialog: a changed selection starts no job and does not become the
// editor's printer.
void TestDruckDialog::abbrechenAendertNichts()
{
    AusgabeHost host;
    Editor e(&host);
    Auftraege a;
    DruckDialog dlg(e, Drucker, Drucker[0]);
    dlg.setAuftrag(aufzeichnen(a));
    dlg.show();
    dlg.findChild<QComboBox *>(QStringLiteral("cboDrucker"))->setCurrentIndex(2);
    QTest::mouseClick(dlg.findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QVERIFY(a.drucker.isEmpty());
    QCOMPARE(e.AktuellerDrucker, QString());
}

// Editor page values in, job page values out. An orientation of 0 is sent as 2, and paper 7 is
// sent as 9, as the row names say.
void TestDruckDialog::seiteAusDokument_data()
{
    QTest::addColumn<int>("papier");
    QTest::addColumn<int>("ausrichtung");
    QTest::addColumn<int>("jobPapier");
    QTest::addColumn<int>("jobAusrichtung");
    QTest::newRow("A4 landscape") << 9 << 2 << 9 << 2;
    QTest::newRow("A5 portrait") << 11 << 1 << 11 << 1;
    QTest::newRow("Letter, orientation 0") << 1 << 0 << 1 << 2;
    QTest::newRow("unknown paper gives A4") << 7 << 1 << 9 << 1;
}

void TestDruckDialog::seiteAusDokument()
{
    QFETCH(int, papier);
    QFETCH(int, ausrichtung);
    QFETCH(int, jobPapier);
    QFETCH(int, jobAusrichtung);
    AusgabeHost host;
    Editor e(&host);
    Auftraege a;
    DruckDialog dlg(e, Drucker, Drucker[0]);
    dlg.setAuftrag(aufzeichnen(a));
    // The dialog offers no page of its own: nothing can print the drawing on other paper.
    QVERIFY(!dlg.findChild<QComboBox *>(QStringLiteral("cboPapier")));
    QVERIFY(dlg.findChildren<QRadioButton *>().isEmpty());
    // The two boxes are Frame1 (printer) and Frame2 (copies), and the only list is cboDrucker, so
    // there is no paper or orientation control.
    QCOMPARE(dlg.findChildren<QGroupBox *>().size(), 2);
    QCOMPARE(dlg.findChildren<QComboBox *>().size(), 1);
    // The page as it is when OK is pressed goes to the job.
    e.AktPapierformat = papier;
    e.Ausrichtung = ausrichtung;
    dlg.cmdOK_Click();
    QCOMPARE(a.seiten.size(), 1);
    QCOMPARE(a.seiten[0].papierformat, jobPapier);
    QCOMPARE(a.seiten[0].ausrichtung, jobAusrichtung);
    // The mapping applies only to the job's page; the editor keeps the values it was given.
    QCOMPARE(e.AktPapierformat, papier);
    QCOMPARE(e.Ausrichtung, ausrichtung);
}

// The captions follow ProgLanguage when the dialog is built, so each language needs its own
// dialog.
void TestDruckDialog::englischeBeschriftung()
{
    Editor e;
    e.ProgLanguage = QStringLiteral("en");
    DruckDialog dlg(e, Drucker, Drucker[0]);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Print"));
    QCOMPARE(dlg.findChild<QGroupBox *>(QStringLiteral("Frame1"))->title(), QStringLiteral("Printer"));
    QCOMPARE(dlg.findChild<QGroupBox *>(QStringLiteral("Frame2"))->title(), QStringLiteral("Copies"));
    QCOMPARE(dlg.findChild<QLabel *>(QStringLiteral("Label1"))->text(), QStringLiteral("Number"));
    QCOMPARE(dlg.findChild<QPushButton *>(QStringLiteral("cmdOK"))->text(), QStringLiteral("OK"));
    QCOMPARE(dlg.findChild<QPushButton *>(QStringLiteral("Command1"))->text(), QStringLiteral("Cancel"));

    e.ProgLanguage = QStringLiteral("de");
    DruckDialog de(e, Drucker, Drucker[0]);
    QCOMPARE(de.windowTitle(), QStringLiteral("Drucken"));
    QCOMPARE(de.findChild<QGroupBox *>(QStringLiteral("Frame1"))->title(), QStringLiteral("Drucker"));
    QCOMPARE(de.findChild<QGroupBox *>(QStringLiteral("Frame2"))->title(), QStringLiteral("Exemplare"));
    QCOMPARE(de.findChild<QLabel *>(QStringLiteral("Label1"))->text(), QStringLiteral("Anzahl:"));
    QCOMPARE(de.findChild<QPushButton *>(QStringLiteral("Command1"))->text(), QStringLiteral("Abbrechen"));
}

void TestDruckDialog::dialogAnsehen_data()
{
    QTest::addColumn<QString>("sprache");
    QTest::addColumn<bool>("mitDruckern");
    QTest::newRow("de mit Druckern") << "de" << true;
    QTest::newRow("en ohne Drucker") << "en" << false;
}

void TestDruckDialog::dialogAnsehen()
{
    QFETCH(QString, sprache);
    QFETCH(bool, mitDruckern);
    Editor e;
    e.ProgLanguage = sprache;
    // Without printers, the current name is empty too, which shows the no-printer label in the
    // screenshot.
    DruckDialog dlg(e, mitDruckern ? Drucker : QStringList(), mitDruckern ? Drucker[1] : QString());
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    const QPixmap bild = dlg.grab();
    QVERIFY(!bild.isNull());
    // The file name comes from the data tag with spaces made into underscores, e.g.
    // orvenda-druckdialog-de_mit_Druckern.png.
    QVERIFY(bild.save(ablage(QStringLiteral("orvenda-druckdialog-%1.png")
                                 .arg(QString::fromLatin1(QTest::currentDataTag())
                                          .replace(u' ', u'_')))));
    // Every control lies inside the dialog.
    for (QWidget *w : dlg.findChildren<QWidget *>()) {
        // cmdDummy is skipped. Every other visible child, mapped into dialog coordinates, must fit
        // inside the dialog's rectangle; the object name is shown on failure.
        if (w->isVisible() && w->objectName() != QLatin1String("cmdDummy"))
            QVERIFY2(dlg.rect().contains(QRect(w->mapTo(&dlg, QPoint(0, 0)), w->size())),
                     qPrintable(w->objectName()));
    }
}

// QTEST_MAIN creates the QApplication that the widgets and focus checks need.
QTEST_MAIN(TestDruckDialog)
#include "test_druckdialog.moc"
