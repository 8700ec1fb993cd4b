// The small settings dialogs: language, age display, legend options, default fonts and
// the about box; what OK stores and what Cancel leaves alone.

#include "app/altersanzeigedialog.h"
#include "app/infodialog.h"
#include "app/legendendialog.h"
#include "app/schriftdialog.h"
#include "app/fenstermass.h"
#include "app/sprachdialog.h"
#include "document/inidatei.h"

#include "testhilfe.h"
#include "volleplatte.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

using namespace orv;

namespace {

// Records each message an Editor asks its host to show and answers every one with Ok, so no box
// opens. It also counts preview requests.
class MeldungsHost : public EditorHost {
public:
    // Message texts in the order shown; titel holds the matching titles at the same positions.
    QStringList texte;
    QStringList titel;
    // Number of vorschau calls, which shows whether a dialog asked for the preview to be
    // refreshed.
    int vorschauen = 0;
    Knopf meldung(const QString &text, const QString &t, Knoepfe, Symbol) override
    {
        texte.append(text);
        titel.append(t);
        return Knopf::Ok;
    }
    void vorschau() override { ++vorschauen; }
};

// Shared _data rows: each names one way unbeschreibbarerPfad builds an unwritable settings path.
void unbeschreibbarDaten()
{
    QTest::addColumn<QString>("art");
    QTest::newRow("folder named prog.ini") << "ordner";
    QTest::newRow("inside a plain file") << "unterDatei";
}

// A settings path that cannot be written, whoever runs the test.
QString unbeschreibbarerPfad(const QTemporaryDir &tmp, const QString &art)
{
    if (art == u"ordner") {
        // mkpath creates a folder named prog.ini, so opening that path as a file for writing
        // fails.
        const QString pfad = tmp.filePath(QStringLiteral("ordner/prog.ini"));
        QDir().mkpath(pfad);
        return pfad;
    }
    // A plain file is made and the returned path lies beneath it; no file can be created under a
    // regular file.
    const QString datei = tmp.filePath(QStringLiteral("eine_datei"));
    QFile f(datei);
    if (f.open(QIODevice::WriteOnly))
        f.write("x");
    return datei + QStringLiteral("/prog.ini");
}

} // namespace

// Each slot gets m_ini freshly filled with a foreign key and language=de, so tests can check both
// what a dialog writes and what it must leave alone.
class TestEinstellungsdialoge : public QObject {
    Q_OBJECT
    QTemporaryDir m_tmp;
    QString m_ini;

    QString wert(const char *schluessel) const
    {
        // Reads the key from disk on each call, so values written by a dialog during the test are
        // seen.
        return IniLesen(m_ini, QStringLiteral("DEFAULT"), QLatin1String(schluessel));
    }
    bool hat(const char *schluessel) const
    {
        // Checks whether the key exists at all; used where a dialog must remove a key or must not
        // add one.
        return IniDatei::laden(m_ini).hatSchluessel(QStringLiteral("DEFAULT"), QLatin1String(schluessel));
    }

private slots:
    void init()
    {
        QVERIFY(m_tmp.isValid());
        m_ini = m_tmp.filePath(QStringLiteral("prog.ini"));
        QFile f(m_ini);
        // Truncate makes every slot start from the same three lines, whatever an earlier slot
        // wrote.
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[DEFAULT]\r\nfremd=bleibt\r\nlanguage=de\r\n");
    }

    // ---- language ----

    void spracheLaden_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("abbrechen");
        // Combo index 0 is German and 1 English; the dialog's texts follow the running language in
        // ProgLanguage.
        QTest::newRow("de") << "de" << "Einstellungen" << "Sprache / Language" << 0 << "Abbrechen";
        QTest::newRow("en") << "en" << "Settings" << "Language" << 1 << "Cancel";
    }

    void spracheLaden()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, titel);
        QFETCH(QString, label);
        QFETCH(int, index);
        QFETCH(QString, abbrechen);
        Editor e;
        e.ProgLanguage = sprache;
        // Construction alone sets the title, the label, the button texts and the selected entry.
        SprachDialog d(e, m_ini);
        QCOMPARE(d.windowTitle(), titel);
        QCOMPARE(d.Label1->text(), label);
        QCOMPARE(d.Combo1->currentIndex(), index);
        QCOMPARE(d.cmdAbbrechen->text(), abbrechen);
        QCOMPARE(d.Combo1->count(), 2);
    }

    void spracheOk_data()
    {
        QTest::addColumn<int>("wahl");
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<QString>("meldung");
        // The restart notice comes in the newly chosen language, while the running language stays
        // "de" in both rows.
        QTest::newRow("Deutsch") << 0 << "de" << "Bitte starten Sie Orvenda neu um die Sprache zu wechseln";
        QTest::newRow("English") << 1 << "en" << "Please restart Orvenda to change the language";
    }

    void spracheOk()
    {
        QFETCH(int, wahl);
        QFETCH(QString, gespeichert);
        QFETCH(QString, meldung);
        MeldungsHost host;
        Editor e(&host);
        e.ProgLanguage = QStringLiteral("de");
        SprachDialog d(e, m_ini);
        d.Combo1->setCurrentIndex(wahl);
        // OK writes the choice, shows the notice through the host and accepts the dialog.
        d.cmdOK->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(wert("language"), gespeichert);
        QCOMPARE(wert("fremd"), QStringLiteral("bleibt"));
        QCOMPARE(host.texte, QStringList{meldung});
        QCOMPARE(host.titel, QStringList{QStringLiteral("Orvenda Information")});
        QCOMPARE(e.ProgLanguage, QStringLiteral("de")); // takes effect at the next start
    }

    // Typed text that matches no entry makes OK remove the language key and show no notice.
    void spracheGetipptEntferntSchluessel()
    {
        MeldungsHost host;
        Editor e(&host);
        SprachDialog d(e, m_ini);
        d.Combo1->setEditText(QStringLiteral("Französisch"));
        d.cmdOK->click();
        QVERIFY(!hat("language"));
        QVERIFY(host.texte.isEmpty());
        QCOMPARE(wert("fremd"), QStringLiteral("bleibt"));
    }

    void spracheAbbrechen()
    {
        MeldungsHost host;
        Editor e(&host);
        SprachDialog d(e, m_ini);
        d.Combo1->setCurrentIndex(1);
        // Cancel rejects the dialog, writes nothing and shows nothing, though English was
        // selected.
        d.cmdAbbrechen->click();
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(wert("language"), QStringLiteral("de"));
        QVERIFY(host.texte.isEmpty());
    }

    // ---- settings file that cannot be written ----

    void spracheUnbeschreibbar_data() { unbeschreibbarDaten(); }
    void spracheUnbeschreibbar()
    {
        QFETCH(QString, art);
        const QString pfad = unbeschreibbarerPfad(m_tmp, art);
        // Each pass builds its own host, editor and dialog, with the running language equal to the
        // choice.
        for (const int wahl : {0, 1}) {
            MeldungsHost host;
            Editor e(&host);
            e.ProgLanguage = wahl == 0 ? QStringLiteral("de") : QStringLiteral("en");
            SprachDialog d(e, pfad);
            d.Combo1->setCurrentIndex(wahl);
            d.cmdOK->click();
            // The write error, in the language the program runs in; no restart message.
            QCOMPARE(host.texte.size(), 1);
            // Only the start is compared, since the message may continue; vollePlatteNenntGrund
            // shows the system's reason following on a new line.
            QVERIFY2(host.texte[0].startsWith(wahl == 0 ? QStringLiteral("Die Datei ") + pfad
                                                                + QStringLiteral(" konnte nicht geschrieben werden.")
                                                          : QStringLiteral("The file ") + pfad
                                                                + QStringLiteral(" could not be written.")),
                     qPrintable(host.texte[0]));
            // The error uses the short title, not the notice title seen in spracheOk.
            QCOMPARE(host.titel, QStringList{QStringLiteral("Orvenda")});
        }
    }

    void alterUnbeschreibbar_data() { unbeschreibbarDaten(); }
    void alterUnbeschreibbar()
    {
        QFETCH(QString, art);
        MeldungsHost host;
        Editor e(&host);
        e.ProgLanguage = QStringLiteral("en");
        const QString pfad = unbeschreibbarerPfad(m_tmp, art);
        AltersanzeigeDialog d(e, pfad);
        // Option 2 is chosen; OK still applies it and refreshes the preview even though the write
        // fails.
        d.optAltersanzeige[2]->setChecked(true);
        d.Command1->click();
        QCOMPARE(host.texte.size(), 1);
        QVERIFY(host.texte[0].startsWith(QStringLiteral("The file ") + pfad
                                         + QStringLiteral(" could not be written.")));
        // The choice still applies for this run.
        QCOMPARE(e.AktAltersanzeige, 2);
        // The preview is refreshed once, as after a successful write.
        QCOMPARE(host.vorschauen, 1);
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }

    // A full disk: the settings file stays as it was and the message gives the system's
    // reason.
    void vollePlatteNenntGrund_data()
    {
        // dialog picks which dialog runs; wahl is the combo index or option number, where -1
        // selects no language entry.
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<int>("wahl");
        QTest::newRow("language de") << "sprache" << 0;
        QTest::newRow("language en") << "sprache" << 1;
        // With no entry selected, OK takes the removal path seen in
        // spracheGetipptEntferntSchluessel; that write fails with the same message.
        QTest::newRow("language none") << "sprache" << -1;
        QTest::newRow("age display") << "alter" << 2;
    }
    void vollePlatteNenntGrund()
    {
        QFETCH(QString, dialog);
        QFETCH(int, wahl);
        const QByteArray vorher = orvtest::bytes(m_ini);
        MeldungsHost host;
        Editor e(&host);
        e.ProgLanguage = QStringLiteral("en");
        {
            // A disk with no free bytes, for as long as the dialog runs; the scope ends before the
            // file is compared.
            orvtest::VollePlatte platte(0);
            if (dialog == u"sprache") {
                SprachDialog d(e, m_ini);
                d.Combo1->setCurrentIndex(wahl);
                d.cmdOK->click();
            } else {
                AltersanzeigeDialog d(e, m_ini);
                d.optAltersanzeige[wahl]->setChecked(true);
                d.Command1->click();
            }
        }
        // Exactly one message: the unwritten path, a newline, then the system text for ENOSPC. No
        // restart notice follows the failed write.
        QCOMPARE(host.texte, QStringList{QStringLiteral("The file ") + m_ini
                                         + QStringLiteral(" could not be written.\n")
                                         + qt_error_string(ENOSPC)});
        // The failed write left the file byte for byte as it was.
        QCOMPARE(orvtest::bytes(m_ini), vorher);
    }

    // ---- age display ----

    void alterLaden()
    {
        Editor e;
        e.ProgLanguage = QStringLiteral("de");
        e.AktAltersanzeige = 2;
        // Option 2 shows both labels, the age above the birth year.
        AltersanzeigeDialog d(e, m_ini);
        QVERIFY(d.optAltersanzeige[2]->isChecked());
        QVERIFY(!d.Label3->isHidden() && !d.Label4->isHidden());
        QVERIFY(d.Label4->y() < d.Label3->y()); // age above the year
        // The year label is '*' followed by this year minus 24; in 2030, for example, it reads
        // "*2006".
        QCOMPARE(d.Label3->text(), QStringLiteral("*") + QString::number(QDate::currentDate().year() - 24));
        QCOMPARE(d.windowTitle(), QStringLiteral("Darstellung der Altersangabe"));
        // Changing the option updates the labels at once: option 1 shows only the year and option
        // 0 only the age.
        d.optAltersanzeige[1]->setChecked(true);
        QVERIFY(!d.Label3->isHidden() && d.Label4->isHidden());
        d.optAltersanzeige[0]->setChecked(true);
        QVERIFY(d.Label3->isHidden() && !d.Label4->isHidden());
    }

    void alterOk()
    {
        MeldungsHost host;
        Editor e(&host);
        AltersanzeigeDialog d(e, m_ini);
        d.optAltersanzeige[1]->setChecked(true);
        d.Command1->click();
        QCOMPARE(e.AktAltersanzeige, 1);
        // IniLesen returns "1", while the file holds "agedisplay= 1" with the leading blank
        // checked on the next line.
        QCOMPARE(wert("agedisplay"), QStringLiteral("1"));
        QVERIFY(IniDatei::laden(m_ini).zuBytes().contains("agedisplay= 1\r\n"));
        // OK asks the host once to refresh the preview.
        QCOMPARE(host.vorschauen, 1);
        QCOMPARE(wert("fremd"), QStringLiteral("bleibt"));
    }

    void alterAbbrechen()
    {
        MeldungsHost host;
        Editor e(&host);
        e.ProgLanguage = QStringLiteral("en");
        AltersanzeigeDialog d(e, m_ini);
        QCOMPARE(d.windowTitle(), QStringLiteral("Age Display"));
        QCOMPARE(d.Command2->text(), QStringLiteral("Cancel"));
        d.optAltersanzeige[2]->setChecked(true);
        // Cancel leaves AktAltersanzeige at 0, writes no agedisplay key and asks for no preview.
        d.Command2->click();
        QCOMPARE(e.AktAltersanzeige, 0);
        QVERIFY(!hat("agedisplay"));
        QCOMPARE(host.vorschauen, 0);
    }

    void alterUnbekannterWert()
    {
        // A value that names no option counts as the current age; OK never writes it back.
        Editor e;
        // 7 names no option, so the dialog shows option 0 as checked.
        e.AktAltersanzeige = 7;
        AltersanzeigeDialog d(e, m_ini);
        QVERIFY(d.optAltersanzeige[0]->isChecked());
        QVERIFY(d.Label3->isHidden() && !d.Label4->isHidden());
        d.Command1->click();
        QCOMPARE(e.AktAltersanzeige, 0);
        // OK writes the 0 shown in the dialog, not the 7 it was given.
        QCOMPARE(wert("agedisplay"), QStringLiteral("0"));
    }

    // ---- legend ----

    void legendeLaden()
    {
        Editor e;
        e.LegendeQuerformat = true;
        e.LegendeOhneMW = true;
        // Five legend codes disable both orientation options; a sixth code enables them.
        e.lstLegende = QStringList{QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"),
                                   QStringLiteral("04"), QStringLiteral("05")};
        // The second argument sets chkLegendeAnzeigen; the orientation image is shown only while
        // that box is checked.
        LegendenDialog d(e, true);
        QVERIFY(d.optQuer->isChecked());
        QVERIFY(!d.optHoch->isEnabled() && !d.optQuer->isEnabled()); // five codes
        // LegendeOhneMW set to true shows as chkAlleSymbole unchecked: the check box is its
        // inverse.
        QVERIFY(!d.chkAlleSymbole->isChecked());
        QVERIFY(d.chkLegendeAnzeigen->isChecked());
        QVERIFY(!d.imgAusrichtung->isHidden());
        e.lstLegende.append(QStringLiteral("06"));
        LegendenDialog d6(e, false);
        QVERIFY(d6.optHoch->isEnabled() && d6.optQuer->isEnabled());
        QVERIFY(d6.imgAusrichtung->isHidden());
        d6.chkLegendeAnzeigen->setChecked(true);
        QVERIFY(!d6.imgAusrichtung->isHidden());
    }

    void legendeOk()
    {
        Editor e;
        LegendenDialog d(e, true);
        d.chkLegendeAnzeigen->setChecked(false);
        d.chkAlleSymbole->setChecked(false);
        d.optQuer->setChecked(true);
        d.Command1->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // legendeAnzeigen() reports the check box state after OK; LegendeOhneMW and
        // LegendeQuerformat are written into the Editor.
        QVERIFY(!d.legendeAnzeigen());
        QVERIFY(e.LegendeOhneMW);
        QVERIFY(e.LegendeQuerformat);
    }

    void legendeAbbrechen()
    {
        Editor e;
        e.ProgLanguage = QStringLiteral("en");
        LegendenDialog d(e, false);
        QCOMPARE(d.windowTitle(), QStringLiteral("Display options for legend"));
        QCOMPARE(d.chkAlleSymbole->text(), QStringLiteral("Include standard male / female symbols"));
        d.chkAlleSymbole->setChecked(false);
        d.optQuer->setChecked(true);
        // Cancel rejects the dialog and leaves both Editor flags false.
        d.Command2->click();
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QVERIFY(!e.LegendeOhneMW);
        QVERIFY(!e.LegendeQuerformat);
    }

    // ---- default fonts ----

    void schriftLaden()
    {
        Editor e;
        e.StdSchriftart = QStringLiteral("Georgia");
        e.StdFontGr_Gross = QStringLiteral("20");
        e.StdFontGr_Mittel = QStringLiteral("13");
        e.StdFontGr_Klein = QStringLiteral("7");
        e.ProgLanguage = QStringLiteral("en");
        SchriftDialog d(e);
        QCOMPARE(d.cboSchriftart->currentText(), QStringLiteral("Georgia"));
        // cboFontsize runs from large at index 0 to small at index 2, the reverse of the key names
        // small, medium and large.
        QCOMPARE(d.cboFontsize[0]->currentText(), QStringLiteral("20"));
        QCOMPARE(d.cboFontsize[1]->currentText(), QStringLiteral("13"));
        QCOMPARE(d.cboFontsize[2]->currentText(), QStringLiteral("7"));
        // The font combo offers 11 names and each size combo 14 sizes.
        QCOMPARE(d.cboSchriftart->count(), 11);
        QCOMPARE(d.cboFontsize[0]->count(), 14);
        QCOMPARE(d.windowTitle(), QStringLiteral("Default Font Settings"));
        QCOMPARE(d.lblBeispiel[0]->text(), QStringLiteral("Sample text in large size"));
        QCOMPARE(d.lblBeispiel[2]->text(), QStringLiteral("Sample text in small size"));
        // The large sample uses the large size, 20 points.
        QCOMPARE(d.lblBeispiel[0]->font().pointSizeF(), 20.0);
        // Bereit is set once construction has finished.
        QVERIFY(d.Bereit);
    }

    void schriftOkUnveraendert()
    {
        Editor e;
        e.ProgLanguage = QStringLiteral("de");
        SchriftDialog d(e);
        // The German title ends with a blank, and the compare includes it.
        QCOMPARE(d.windowTitle(), QStringLiteral("Standardeinstellungen für Schrift "));
        QCOMPARE(d.lblBeispiel[1]->text(), QStringLiteral("Beispieltext in mittlerer Textgröße"));
        // Command4 is OK; with nothing changed, the Editor keeps its default font and sizes 14, 11
        // and 8.
        d.Command4->click();
        QCOMPARE(e.StdSchriftart, QStringLiteral("Arial"));
        QCOMPARE(e.StdFontGr_Gross, QStringLiteral("14"));
        QCOMPARE(e.StdFontGr_Mittel, QStringLiteral("11"));
        QCOMPARE(e.StdFontGr_Klein, QStringLiteral("8"));
    }

    void schriftZuruecksetzenUndOk()
    {
        Editor e;
        SchriftDialog d(e);
        // cmdStandardWerte sets sizes 11, 10 and 8, which differ from the Editor's own defaults of
        // 14, 11 and 8.
        d.cmdStandardWerte->click();
        d.Command4->click();
        QCOMPARE(e.StdSchriftart, QStringLiteral("Arial"));
        QCOMPARE(e.StdFontGr_Gross, QStringLiteral("11"));
        QCOMPARE(e.StdFontGr_Mittel, QStringLiteral("10"));
        QCOMPARE(e.StdFontGr_Klein, QStringLiteral("8"));
    }

    void schriftGetipptWirdGespeichert()
    {
        Editor e;
        SchriftDialog d(e);
        const qreal vorher = d.lblBeispiel[1]->font().pointSizeF();
        d.cboFontsize[1]->setEditText(QStringLiteral("13"));
        // Typing a size leaves the sample unchanged; samples change only through
        // VorschauAktualisieren.
        QCOMPARE(d.lblBeispiel[1]->font().pointSizeF(), vorher); // typing changes no sample
        d.cboFontsize[0]->setEditText(QStringLiteral("gross"));
        d.VorschauAktualisieren(0); // an unusable size still shows a sample
        QVERIFY(d.lblBeispiel[0]->font().pointSizeF() > 0);
        d.Command4->click();
        // OK stores typed sizes exactly as typed, even non-numeric text.
        QCOMPARE(e.StdFontGr_Mittel, QStringLiteral("13"));
        QCOMPARE(e.StdFontGr_Gross, QStringLiteral("gross"));
    }

    void schriftZeilenGanzLesbar_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QStringList>("texte");
        QTest::newRow("de") << "de" << QStringList{"Groß", "Mittel", "Klein"};
        QTest::newRow("en") << "en" << QStringList{"Large", "Medium", "Small"};
    }
    void schriftZeilenGanzLesbar()
    {
        // Each row caption shows its whole word, and nothing in the row overlaps it.
        QFETCH(QString, sprache);
        QFETCH(QStringList, texte);
        Editor e;
        e.ProgLanguage = sprache;
        SchriftDialog d(e);
        for (int z = 0; z < 3; ++z) {
            // The captions sit in Label4 at indexes 1 to 3, one above their row index z.
            QLabel *l = d.Label4[z + 1];
            QCOMPARE(l->text(), texte[z]);
            QVERIFY2(l->width() >= l->fontMetrics().horizontalAdvance(l->text()), qPrintable(l->text()));
            // The caption text ends before Label1 of its row begins.
            QVERIFY(l->x() + l->fontMetrics().horizontalAdvance(l->text()) < d.Label1[z]->x());
            // The gap between Label1 and the size combo is fixed by fenster::tw in every row,
            // whatever the language.
            QCOMPARE(d.cboFontsize[z]->x() - d.Label1[z]->x(), fenster::tw(1560) - fenster::tw(1200));
            QVERIFY(d.cboFontsize[z]->geometry().right() < d.picBox[z]->x());
            QVERIFY(d.picBox[z]->geometry().right() < d.width());
            // The right edge of each picBox lines up with the font combo's right edge.
            QCOMPARE(d.picBox[z]->geometry().right(), d.cboSchriftart->geometry().right());
        }
    }

    void schriftOhneFeldtrenner()
    {
        // The default font goes into text-box records: OK cleans it as every record field.
        Editor e;
        SchriftDialog d(e);
        // OK removes underscores ("1_4" gives "14", "_8" gives "8") and turns a line break into a
        // blank ("1\n1" gives "1 1").
        d.cboSchriftart->setEditText(QStringLiteral("Ari_al"));
        d.cboFontsize[0]->setEditText(QStringLiteral("1_4"));
        d.cboFontsize[1]->setEditText(QStringLiteral("1\n1"));
        d.cboFontsize[2]->setEditText(QStringLiteral("_8"));
        d.Command4->click();
        QCOMPARE(e.StdSchriftart, QStringLiteral("Arial"));
        QCOMPARE(e.StdFontGr_Gross, QStringLiteral("14"));
        QCOMPARE(e.StdFontGr_Mittel, QStringLiteral("1 1"));
        QCOMPARE(e.StdFontGr_Klein, QStringLiteral("8"));
    }

    void schriftAbbrechen()
    {
        Editor e;
        SchriftDialog d(e);
        d.cboSchriftart->setEditText(QStringLiteral("Impact"));
        // Command5 is Cancel; the typed font name is discarded.
        d.Command5->click();
        QCOMPARE(e.StdSchriftart, QStringLiteral("Arial"));
    }

    // ---- about box ----

    void info()
    {
        Editor e;
        e.ProgLanguage = QStringLiteral("en");
        InfoDialog d(e, QStringLiteral("1.3.015"));
        QCOMPARE(d.windowTitle(), QStringLiteral("About Orvenda"));
        QCOMPARE(d.Command1->text(), QStringLiteral("Close"));
        // The label holds two blanks between "Version" and the version text.
        QCOMPARE(d.Label1->text(), QStringLiteral("Version  1.3.015"));
        QStringList geoeffnet;
        // adresseOeffnen is replaced so that clicks only record the address.
        d.adresseOeffnen = [&geoeffnet](const QString &a) { geoeffnet.append(a); };
        QTest::mouseClick(d.lblMail, Qt::LeftButton);
        QTest::mouseClick(d.lblURL, Qt::LeftButton);
        // The mail label requests "mailto:" plus SupportAdresse, and the link label requests
        // ProduktSeite, in click order.
        QCOMPARE(geoeffnet, (QStringList{QStringLiteral("mailto:") + InfoDialog::SupportAdresse(),
                                         InfoDialog::ProduktSeite()}));
        e.ProgLanguage = QStringLiteral("de");
        InfoDialog de(e, QStringLiteral("1.3.015"));
        QCOMPARE(de.windowTitle(), QStringLiteral("Über dieses Programm ..."));
        QCOMPARE(de.Command1->text(), QStringLiteral("Schließen"));
    }

    void infoLinkFarben()
    {
        Editor e;
        InfoDialog d(e, QStringLiteral("1"));
        auto farbe = [](QLabel *l) { return l->palette().color(QPalette::WindowText); };
        // linkFarben paints the given label blue and the other one black.
        d.linkFarben(d.lblURL);
        QCOMPARE(farbe(d.lblURL), QColor(0, 0, 255));
        QCOMPARE(farbe(d.lblMail), QColor(0, 0, 0));
        QTest::mouseMove(d.lblMail);
        QMouseEvent bewegung(QEvent::MouseMove, QPointF(3, 3), d.lblMail->mapToGlobal(QPointF(3, 3)),
                             Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        // A mouse move on the mail label makes it blue and the link label black.
        QApplication::sendEvent(d.lblMail, &bewegung);
        QCOMPARE(farbe(d.lblMail), QColor(0, 0, 255));
        QCOMPARE(farbe(d.lblURL), QColor(0, 0, 0));
        QMouseEvent frei(QEvent::MouseMove, QPointF(5, 400), QPointF(5, 400), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        // A move received by the dialog itself, outside both labels, sets the link colours back to
        // black.
        QApplication::sendEvent(&d, &frei);
        QCOMPARE(farbe(d.lblMail), QColor(0, 0, 0));
    }
};

// QTEST_MAIN creates a full QApplication, which the dialogs and widgets here need.
QTEST_MAIN(TestEinstellungsdialoge)
#include "test_einstellungsdialoge.moc"
