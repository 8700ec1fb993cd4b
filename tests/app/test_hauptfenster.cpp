// The main window: start-up values whatever the settings hold, captions in both
// languages, zoom steps and the wheel, toolbar buttons and their states, the menus'
// opening rules and the settings written at the end.

#include "app/hauptfenster.h"
#include "app/zoomstufen.h"
#include "canvas/seitenansicht.h"
#include "canvas/werkzeugpalette.h"
#include "document/inidatei.h"

#include "testhilfe.h"
#include "volleplatte.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <memory>

using namespace orv;

namespace {

// Answers the next message box with its first button and keeps its text.
void naechsteMeldungSchliessen(QString *text)
{
    // The lambda is queued with a zero timeout, so it runs from the event loop that the message
    // box starts when it goes modal. If the active modal widget is no QMessageBox, it returns at
    // once and *text stays as it was, so a box that never came shows up later as an unchanged
    // text.
    QTimer::singleShot(0, [text] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        *text = box->text();
        // Clicking the first entry of buttons() answers the box and ends its modal loop; the text
        // is read before that, while the box still exists.
        box->buttons().value(0)->click();
    });
}

// Sends one synthetic wheel event at local point (5,5) with a vertical angle delta of delta and no
// pixel delta: 120 is one standard notch, and 0 turns nothing at all.
void rad(QWidget *w, int delta, Qt::KeyboardModifiers tasten = Qt::NoModifier)
{
    QWheelEvent ev(QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta),
                   Qt::NoButton, tasten, Qt::NoScrollPhase, false);
    // sendEvent delivers the event at once, so the zoom step can be read right after the call
    // returns.
    QApplication::sendEvent(w, &ev);
}

// A mouse event on the page at a point in page centimetres.
void maus(SeitenAnsicht *seite, QEvent::Type typ, QPointF cm, Qt::MouseButton knopf,
          Qt::MouseButtons knoepfe)
{
    // Page centimetres become widget pixels through the page's own conversion, so a point stays on
    // the same spot of the drawing at every zoom step and paper size.
    const QPointF p = seite->zuPixel(cm);
    QMouseEvent ereignis(typ, p, seite->mapToGlobal(p), knopf, knoepfe, Qt::NoModifier);
    QApplication::sendEvent(seite, &ereignis);
}

// Press on a, move with the left button held to b, release there.
void ziehen(SeitenAnsicht *seite, QPointF a, QPointF b)
{
    // A move with no button held comes first, so the page sees the pointer at a before the press,
    // as it would with a real mouse.
    maus(seite, QEvent::MouseMove, a, Qt::NoButton, Qt::NoButton);
    maus(seite, QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton);
    maus(seite, QEvent::MouseMove, b, Qt::NoButton, Qt::LeftButton);
    // The release reports no held buttons any more; with a equal to b, the four events make a
    // plain click instead of a drag.
    maus(seite, QEvent::MouseButtonRelease, b, Qt::LeftButton, Qt::NoButton);
}

// Counts the checked entries in the drop-down menu of a toolbar button. The tests expect 1 where
// exactly one entry of a choice must be marked, and 0 where the stored value matched no entry.
int gehakt(Hauptfenster &w, const QString &knopf)
{
    int n = 0;
    for (QAction *a : w.knopf(knopf)->menu()->actions())
        n += a->isChecked() ? 1 : 0;
    return n;
}

} // namespace

// Each private slot is one test function; every test builds its own window through fenster(), and
// the tests share only the temporary directory and the settings path in it.
class TestHauptfenster : public QObject {
    Q_OBJECT
    QTemporaryDir m_tmp;
    // Path of the settings file, set in init(); every window of a test reads this one file and
    // writes to it at close.
    QString m_ini;

    // The old file is removed first, so each window starts from exactly the given bytes, and an
    // empty argument means no settings file at all rather than an empty one.
    std::unique_ptr<Hauptfenster> fenster(const QByteArray &ini = QByteArray())
    {
        QFile::remove(m_ini);
        if (!ini.isEmpty()) {
            QFile f(m_ini);
            if (f.open(QIODevice::WriteOnly))
                f.write(ini);
        }
        auto w = std::make_unique<Hauptfenster>(m_ini);
        // The window's hook for opening web addresses only records them here, so the help item can
        // be checked without a browser starting.
        w->adresseOeffnen = [this](const QString &a) { m_adressen.append(a); };
        return w;
    }
    // Addresses collected by that hook; cleared in init() and again for each language in
    // hilfeNachSprache.
    QStringList m_adressen;

private slots:
    // Runs before every test function: the temporary directory must exist, and the address list
    // starts empty.
    void init()
    {
        QVERIFY(m_tmp.isValid());
        m_ini = m_tmp.filePath(QStringLiteral("prog.ini"));
        m_adressen.clear();
    }

    // ---- start-up ----

    void startWerteGegenGespeicherteEinstellungen()
    {
        // The file asks for black and white (0), portrait (1) and zoom 9, yet the window starts in
        // colour (2), landscape (2) and step 2, which is 100 %: these three stored values are not
        // taken over at start.
        auto w = fenster("[DEFAULT]\r\nclscheme= 0\r\npsize= 9\r\norientation=1\r\n"
                         "gridsize= 1\r\ntoolbar=1\r\npapersize= 11\r\n");
        Editor &e = w->editor();
        // Colour scheme, landscape and 100 % whatever the file holds.
        QCOMPARE(e.Farbschema, 2);
        QVERIFY(w->aktion(QStringLiteral("mnuFarbig"))->isChecked());
        QVERIFY(!w->aktion(QStringLiteral("mnuSchwarzWeiss"))->isChecked());
        QVERIFY(w->knopfEintrag(QStringLiteral("keyFarbig"))->isChecked());
        QCOMPARE(gehakt(*w, QStringLiteral("btnFarbschema")), 1);
        // Line colour 2 is pure red only in the colour scheme, so this shows the scheme was
        // applied to the colours and not merely stored.
        QCOMPARE(e.Linienfarben[2], RGB(255, 0, 0));
        QCOMPARE(e.Ausrichtung, 2);
        QVERIFY(w->knopf(QStringLiteral("btnQuerformat"))->isChecked());
        QVERIFY(!w->knopf(QStringLiteral("btnHochformat"))->isChecked());
        QCOMPARE(w->zoomStufe(), 2);
        QCOMPARE(w->ZoomIndex, 2);
        QCOMPARE(w->knopf(QStringLiteral("btnZoom"))->text(), QStringLiteral("100 %"));
        // The stored values that do take effect.
        QCOMPARE(e.Rastergroesse, 0.6f);
        // gridsize 1 gave a grid of 0.6 cm, so the large item is the checked one; toolbar=1 shows
        // as an unpressed toolbar button, and papersize 11 as DIN A5.
        QVERIFY(w->aktion(QStringLiteral("mnuRasterGross"))->isChecked());
        QVERIFY(!w->aktion(QStringLiteral("mnuRasterKlein"))->isChecked());
        QVERIFY(!w->knopf(QStringLiteral("btnWerkzeugleiste"))->isChecked());
        // ToolBarUnsichtbar is the palette's own state, kept apart from the button, so the
        // unpressed button does not hide the palette at start.
        QVERIFY(!w->ToolBarUnsichtbar); // the palette itself starts shown
        QCOMPARE(e.AktPapierformat, 11);
        QCOMPARE(w->knopf(QStringLiteral("btnPapier"))->text(), QStringLiteral("DIN A5"));
        QVERIFY(w->knopfEintrag(QStringLiteral("keyDINA5"))->isChecked());
        QCOMPARE(gehakt(*w, QStringLiteral("btnPapier")), 1);
        // Start values of the window.
        QCOMPARE(e.Strichstaerke, 1);
        QCOMPARE(e.LegendeX, 25.0);
        QCOMPARE(e.LegendeY, 2.0);
        QVERIFY(!e.RasterSichtbar);
        QVERIFY(!e.DruckrandAnzeigen);
        QVERIFY(!e.ProjektGeaendert);
        QCOMPARE(e.GrosseSymbolStandardgroesse, 1.2f);
        QCOMPARE(e.KleineSymbolStandardgroesse, 0.6f);
        QCOMPARE(w->windowTitle(), QStringLiteral("Orvenda"));
        // No snapshot has been taken yet, so undo and redo start disabled both in the toolbar and
        // in the menu.
        QVERIFY(!w->knopf(QStringLiteral("btnUndo"))->isEnabled());
        QVERIFY(!w->knopf(QStringLiteral("btnRedo"))->isEnabled());
        QVERIFY(!w->aktion(QStringLiteral("mnuRueckgaengig"))->isEnabled());
        QVERIFY(!w->aktion(QStringLiteral("mnuLoeschen1"))->isEnabled());
        QVERIFY(!w->knopf(QStringLiteral("btnLegende"))->isChecked());
        QVERIFY(!w->knopf(QStringLiteral("btnGitterZeichnen"))->isChecked());
    }

    void unbekanntesPapier()
    {
        // A value that is no number gives an empty paper caption and no checked entry, rather than
        // some format picked in its place.
        auto w = fenster("[DEFAULT]\r\npapersize=A4\r\n");
        QCOMPARE(w->knopf(QStringLiteral("btnPapier"))->text(), QString());
        QCOMPARE(gehakt(*w, QStringLiteral("btnPapier")), 0);
    }

    void ohneEinstellungenZuletztGeoeffnetAus()
    {
        // Without a settings file the recent-files submenu is disabled and its entry hidden, the
        // toolbar button is pressed and the grid is the small 0.3 cm.
        auto w = fenster();
        QVERIFY(!w->menue(QStringLiteral("mnuZuletztGeoeffnet"))->isEnabled());
        QVERIFY(!w->aktion(QStringLiteral("mnuStr3"))->isVisible());
        QVERIFY(w->knopf(QStringLiteral("btnWerkzeugleiste"))->isChecked());
        QCOMPARE(w->editor().Rastergroesse, 0.3f);
        QVERIFY(w->aktion(QStringLiteral("mnuRasterKlein"))->isChecked());
    }

    void schliessenSchreibtEinstellungen()
    {
        // A key the window does not use (fremd) and the language and agedisplay values must come
        // back unchanged, while gridsize=2 is expected back as 0.
        auto w = fenster("[DEFAULT]\r\nfremd=1\r\nlanguage=de\r\nagedisplay= 1\r\ngridsize= 2\r\n");
        w->show();
        // Step 7 is 150 %; set just before closing, it must come back as psize 7, so the current
        // zoom is what the close writes.
        w->zoomStufeSetzen(7);
        // close() returns true because nothing was changed, so no save question blocks the test
        // here.
        QVERIFY(w->close()); // unchanged: no question
        const IniDatei ini = IniDatei::laden(m_ini);
        const QString d = QStringLiteral("DEFAULT");
        QCOMPARE(ini.lesen(d, QStringLiteral("fremd")), QStringLiteral("1"));
        QCOMPARE(ini.lesen(d, QStringLiteral("language")), QStringLiteral("de"));
        QCOMPARE(ini.lesen(d, QStringLiteral("agedisplay")), QStringLiteral("1"));
        QCOMPARE(ini.lesen(d, QStringLiteral("gridsize")), QStringLiteral("0"));
        QCOMPARE(ini.lesen(d, QStringLiteral("psize")), QStringLiteral("7"));
        QCOMPARE(ini.lesen(d, QStringLiteral("clscheme")), QStringLiteral("2"));
        QCOMPARE(ini.lesen(d, QStringLiteral("toolbar")), QStringLiteral("0"));
        // Checks the exact bytes: the value follows "= " with a space, and the line ends in CR LF,
        // the same form the window reads at start.
        QVERIFY(IniDatei::laden(m_ini).zuBytes().contains("psize= 7\r\n"));
    }

    void schliessenMeldetUnbeschreibbareEinstellungen()
    {
        // The default fonts reach the settings file only at the end: a file that cannot be
        // written is reported then, and the window still closes.
        const QString ordner = m_tmp.filePath(QStringLiteral("prog_ordner/prog.ini"));
        // mkpath makes the settings path itself a directory, so the settings file can never be
        // opened for writing.
        QVERIFY(QDir().mkpath(ordner));
        auto w = std::make_unique<Hauptfenster>(ordner);
        // English and a font of its own give the closing code something to write and decide the
        // language of the expected message.
        w->editor().ProgLanguage = QStringLiteral("en");
        w->editor().StdSchriftart = QStringLiteral("Georgia");
        w->show();
        QString text;
        // Armed before close(), because the message box shown inside close() blocks until it is
        // answered.
        naechsteMeldungSchliessen(&text);
        QVERIFY(w->close());
        QCoreApplication::processEvents(); // the answer never waits for a later test
        // Only the start is compared: the English sentence with the full path; any system reason
        // after it is left open.
        QVERIFY2(text.startsWith(QStringLiteral("The file ") + ordner
                                 + QStringLiteral(" could not be written.")),
                 qPrintable(text));
}

    // Settings that cannot be written at the end are reported, the file stays as it was,
    // and the program ends all the same.
    void schliessenAufVollerPlatteMeldet()
    {
        // The bytes the file holds before closing; after the failed write it must hold exactly
        // these.
        const QByteArray vorher("[DEFAULT]\r\nlanguage=de\r\n");
        auto w = fenster(vorher.constData());
        w->show();
        QString text;
        // Answers with the OK button, which the write-failure box is expected to have, and keeps
        // the box's text for the comparison below.
        QTimer::singleShot(0, this, [&text] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                text = box->text();
                box->button(QMessageBox::Ok)->click();
            }
        });
        {
            // The failing write is expected only while platte lives, so close() meets it inside
            // the block and the byte comparison afterwards reads the file normally.
            orvtest::VollePlatte platte(0);
            QVERIFY(w->close());
        }
        // The message gives the system's reason in the user's language, as every other
        // write message does.
        QCOMPARE(text, QStringLiteral("Die Datei ") + m_ini
                           + QStringLiteral(" konnte nicht geschrieben werden.\nKein freier Speicherplatz "
                                            "auf dem Gerät vorhanden"));
        // The same bytes as before: a save that fails leaves the old settings file whole instead
        // of emptied or cut short.
        QCOMPARE(orvtest::bytes(m_ini), vorher);
    }

    void schliessenAbgebrochenSchreibtNichts()
    {
        auto w = fenster("[DEFAULT]\r\nlanguage=de\r\n");
        w->show();
        // Sichern takes an undo snapshot and marks the project changed, so close() has to ask
        // whether to save.
        w->editor().Sichern(); // modified
        // The queued answer picks Cancel on that question, which aborts the whole close.
        QTimer::singleShot(0, this, [] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                box->button(QMessageBox::Cancel)->click();
        });
        // close() returns false and the window stays open; the settings are not written either, so
        // psize never reaches the file.
        QVERIFY(!w->close());
        QVERIFY(!IniDatei::laden(m_ini).hatSchluessel(QStringLiteral("DEFAULT"), QStringLiteral("psize")));
        // The flag is cleared so the window reaches the end of the test with no pending change.
        w->editor().ProjektGeaendert = false;
    }

    // ---- captions ----

    // Every caption in German and in English, a test function each: each row opens a
    // window.
    void beschriftungenDeutsch_data() { beschriftungenZeilen(); }
    // Both functions use the same rows and differ only in the language the window gets, so each
    // caption is checked in German and in English.
    void beschriftungenDeutsch() { beschriftungen(true); }
    void beschriftungenEnglisch_data() { beschriftungenZeilen(); }
    void beschriftungenEnglisch() { beschriftungen(false); }

private:
    // Each row names a control and its expected German and English caption. Blanks inside the
    // strings are compared as they stand, so "Edit " and "Undo      " keep their trailing spaces.
    static void beschriftungenZeilen()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("deutsch");
        QTest::addColumn<QString>("englisch");
        // The row name is the control's object name, read as Latin-1; the captions are read as
        // UTF-8 because of their umlauts.
        auto zeile = [](const char *n, const char *de, const char *en) {
            QTest::newRow(n) << QString::fromLatin1(n) << QString::fromUtf8(de) << QString::fromUtf8(en);
        };
        zeile("mnuDatei", "Datei", "File");
        zeile("mnuBearbeiten", "Bearbeiten", "Edit ");
        zeile("mnuSymbolEinfuegen", "Einfügen", "Insert");
        zeile("mnuAnsicht", "Ansicht", "View");
        zeile("mnuHelp", "?", "?");
        zeile("mnuOeffnen", "Öffnen...", "Open...");
        zeile("mnuZuletztGeoeffnet", "Zuletzt geöffnete Dateien ...", "Last Open Files ...");
        zeile("mnuRueckgaengig", "Rückgängig", "Undo      ");
        zeile("mnuWiederholen", "Wiederherstellen", "Redo");
        zeile("mnuLoeschen1", "Löschen", "Delete        Del");
        zeile("mnuDivers", "Divers", "Divers");
        zeile("mnuTransgender_mw", "Transgender", "Transgender");
        zeile("mnuWeiblichZuMaennlich", "Weiblich zu Männlich", "Female > Male");
        zeile("mnuEinfuegenTotgeburtMaennlich", "Totgeburt Männlich", "Stillbirth Male");
        zeile("mnuMenue_EineiigeZwillinge", "Eineiige Zwillinge", "Monozygotic Twins");
        zeile("mnuPfeil", "Zeiger / Pfeil", "Pointer / Arrow");
        zeile("mnuEinfuegenKreislinie", "Kreislinie", "Circular Line");
        zeile("mnuWerkzeugleiste", "Werkzeugleiste ausblenden", "Hide Toolbar");
        zeile("mnuRasterKlein", "Standard (3 mm)", "Standard (3 mm)");
        zeile("mnuRasterGross", "Groß (6 mm)", "Large (6 mm)");
        zeile("mnuLegendeAnzeigen", "Legende einblenden", "Show Legend");
        zeile("mnuSchwarzWeiss", "Schwarz / Weiß", "Black / White");
        zeile("mnuSymbolGroesse", "Symbolgröße", "Icon Size");
        zeile("mnuHilfethemen", "Online Hilfe / Anleitung", "Online Help");
        zeile("mnuEinstellungen", "Sprache / Language", "Language ...");
        zeile("mnuSymbolBearbeiten", "Bearbeiten ", "Edit  ");
        zeile("mnuSymbolLoeschen", "Löschen", "Delete ");
        zeile("mnuBLinieBearbeiten", "Bearbeiten ", " Edit");
        zeile("mnuBezLinieLoeschen", "Löschen", " Delete ");
        zeile("mnuPflegekind", "Pflegekind", "Foster Child");
        zeile("mnuTextbearbeiten", "Bearbeiten ", "Edit  ");
        zeile("mnuZwilling_Maennlich_Maennlich", "Männlich - Männlich", "Male - Male");
        zeile("mnuMakeTwins", "Als Zwillinge darstellen", "Represent As Twins");
        zeile("mnuEinfuegen7", "Einfügen", "Paste");
        zeile("btnOeffnen", "Öffnen ...", "Open...");
        zeile("btnDrucken", "Drucken...", "Print...");
        zeile("btnRedo", "Wiederherstellen", "Redo");
        zeile("btnGitterZeichnen", "Raster anzeigen", "Grid");
        zeile("btnBildGroesser", "Vergrößern", "Zoom In");
        zeile("btnWerkzeugleiste", "Werkzeugleiste", "Toolbar");
        zeile("btnFarbschema", "Farbschema", "Color Scheme");
        zeile("btnClipboard", "Auswahl als Bild in Zwischenablage kopieren",
              "Copy selection as image to clipboard");
        zeile("keySchwarzweiss", "Monochrom", "Monochrome");
        zeile("keyGraustufen", "Graustufen", "Greyscale");
        zeile("keyDINA5", "DIN A5", "DIN A5");
        zeile("keyZoom120", "120%", "120%");
        zeile("keyZoom80", "  80 %", "  80 %");
    }

    void beschriftungen(bool de)
    {
        QFETCH(QString, name);
        QFETCH(QString, deutsch);
        QFETCH(QString, englisch);
        // Only lower-case "de" selects German: language=DE is expected to give the English
        // captions.
        auto w = fenster(de ? "[DEFAULT]\r\nlanguage=de\r\n" : "[DEFAULT]\r\nlanguage=DE\r\n");
        QString ist;
        // The name is tried as a menu's title, then as an action's text, then as a toolbar
        // button's tooltip, then as the text of an entry in a toolbar drop-down; QFAIL ends the
        // row when none matches.
        if (QMenu *m = w->menue(name))
            ist = m->title();
        else if (QAction *a = w->aktion(name))
            ist = a->text();
        else if (QAction *k = w->knopf(name))
            ist = k->toolTip();
        else if (QAction *i = w->knopfEintrag(name))
            ist = i->text();
        else
            QFAIL("no such control");
        QCOMPARE(ist, de ? deutsch : englisch);
    }

private slots:

    void jederMenueeintragHatEineBeschriftung()
    {
        // Runs once with German and once with no settings file, which gives English.
        for (const char *ini : {"[DEFAULT]\r\nlanguage=de\r\n", ""}) {
            auto w = fenster(ini);
            const QList<QAction *> alle = w->findChildren<QAction *>();
            // Actions that stand for context menus have no caption of their own and are skipped by
            // name.
            const QStringList kontext{QStringLiteral("mnuPerson"), QStringLiteral("mnuBezLinie"),
                                      QStringLiteral("mnuPfeil1"), QStringLiteral("mnuPLinie"),
                                      QStringLiteral("mnuKindLinie"), QStringLiteral("mnuKreislinie"),
                                      QStringLiteral("mnuTextBox"), QStringLiteral("mnuZwillinge"),
                                      QStringLiteral("mnuAuswahlBox"), QStringLiteral("mnuZwischenablage")};
            int geprueft = 0;
            for (QAction *a : alle) {
                const QString n = a->objectName();
                if (kontext.contains(n))
                    continue; // context menus have no caption of their own
                // Only menu actions are checked; separators and the recent-file entries are left
                // out.
                if (!n.startsWith(QStringLiteral("mnu")) || a->isSeparator() || n.startsWith(QStringLiteral("mnuRecent")))
                    continue;
                ++geprueft;
                QVERIFY2(!a->text().trimmed().isEmpty(), qPrintable(n));
            }
            // More than 100 checked entries show that the name filter reached the real menus and
            // did not pass by skipping nearly everything.
            QVERIFY(geprueft > 100);
        }
    }

    void menueBilder()
    {
        auto w = fenster();
        for (const char *n : {"mnuDrucken", "mnuEinfuegen", "mnuUngeboren", "mnuAusschneiden2",
                              "mnuLoeschen4", "mnuLegendeAnzeigen", "mnuSymbolVerkleinern"})
            QVERIFY2(!w->aktion(QLatin1String(n))->icon().isNull(), n);
        // Items with a check mark carry no picture.
        for (const char *n : {"mnuFarbig", "mnuRasterKlein", "mnuRasterGross", "mnuSichernUnter",
                              "mnuEinfuegen_mw1", "mnuLeiblichesKind"})
            QVERIFY2(w->aktion(QLatin1String(n))->icon().isNull(), n);
        // The second cut item shows the same picture as the first; the two are compared as images
        // rendered at 16 pixels.
        QCOMPARE(w->aktion(QStringLiteral("mnuAusschneiden2"))->icon().pixmap(16).toImage(),
                 w->aktion(QStringLiteral("mnuAusschneiden"))->icon().pixmap(16).toImage());
    }

    void tastenkuerzel()
    {
        auto w = fenster();
        // The nine standard shortcuts of the English window, each with its item.
        const std::pair<const char *, QKeySequence> kuerzel[] = {
            {"mnuNeu", QKeySequence(Qt::CTRL | Qt::Key_N)},
            {"mnuOeffnen", QKeySequence(Qt::CTRL | Qt::Key_O)},
            {"mnuSpeichern", QKeySequence(Qt::CTRL | Qt::Key_S)},
            {"mnuDrucken", QKeySequence(Qt::CTRL | Qt::Key_P)},
            {"mnuRueckgaengig", QKeySequence(Qt::CTRL | Qt::Key_Z)},
            {"mnuWiederholen", QKeySequence(Qt::CTRL | Qt::Key_Y)},
            {"mnuAusschneiden", QKeySequence(Qt::CTRL | Qt::Key_X)},
            {"mnuKopieren", QKeySequence(Qt::CTRL | Qt::Key_C)},
            {"mnuEinfuegen", QKeySequence(Qt::CTRL | Qt::Key_V)},
        };
        // Counting the shortcuts of every action in the window shows that no action outside the
        // list has one, so no key is bound twice.
        int mitKuerzel = 0;
        for (QAction *a : w->findChildren<QAction *>())
            mitKuerzel += a->shortcut().isEmpty() ? 0 : 1;
        QCOMPARE(mitKuerzel, 9);
        for (const auto &[n, k] : kuerzel)
            QCOMPARE(w->aktion(QLatin1String(n))->shortcut(), k);
    }

    void deutschesLoeschenZeigtSeineTaste()
    {
        // German: "Löschen" shows Del beside it like every item with a key; English names
        // the key in the caption and shows no second one.
        auto de = fenster("[DEFAULT]\r\nlanguage=de\r\n");
        // In German the delete item carries Del itself, while the English one names the key in its
        // caption only.
        QCOMPARE(de->aktion(QStringLiteral("mnuLoeschen1"))->shortcut(), QKeySequence(Qt::Key_Delete));
        auto en = fenster();
        QVERIFY(en->aktion(QStringLiteral("mnuLoeschen1"))->shortcut().isEmpty());
        // The window's Del still deletes exactly once, without an ambiguous key.
        de->show();
        QVERIFY(QTest::qWaitForWindowActive(de.get()));
        Editor &e = de->editor();
        // Two arrows, the first of them selected by its index "0" in the moved-arrows list; the
        // delete item is enabled by hand, as a selection would enable it.
        e.doc.cboPfeile = {QStringLiteral("1_1_1_2_2"), QStringLiteral("1_3_3_4_4")};
        e.Sichern();
        e.lstMovedPfeile = {QStringLiteral("0")};
        e.mnuLoeschen1Aktiv = true;
        // One press must remove only the first arrow; deleting twice would leave the list empty.
        QTest::keyClick(de.get(), Qt::Key_Delete);
        QCOMPARE(e.doc.cboPfeile, QStringList{QStringLiteral("1_3_3_4_4")});
        e.ProjektGeaendert = false;
    }

    void deutscheMeldungMitZugriffstasten_data()
    {
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("antwort");
        // Each German mnemonic letter must answer its own button: J yes, N no, A cancel.
        QTest::newRow("J") << int(Qt::Key_J) << int(Knopf::Ja);
        QTest::newRow("N") << int(Qt::Key_N) << int(Knopf::Nein);
        QTest::newRow("A") << int(Qt::Key_A) << int(Knopf::Abbrechen);
    }
    void deutscheMeldungMitZugriffstasten()
    {
        QFETCH(int, taste);
        QFETCH(int, antwort);
        auto w = fenster("[DEFAULT]\r\nlanguage=de\r\n");
        w->show();
        QStringList texte;
        // Runs inside the modal loop of meldung(): it reads the button texts first and then
        // presses the row's letter key on the box.
        QTimer::singleShot(0, this, [&texte, taste] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            for (QAbstractButton *b : box->buttons())
                texte.append(b->text());
            QTest::keyClick(box, Qt::Key(taste));
            // A key that answers nothing must not leave the box open.
            QTimer::singleShot(1000, box, [box] { box->done(-1); });
        });
        // meldung() blocks until the box closes and returns the button that closed it.
        const Knopf k = w->meldung(QStringLiteral("Frage"), QStringLiteral("Orvenda"),
                                   Knoepfe::JaNeinAbbrechen, Symbol::Ausruf);
        // Sorted, so the comparison does not depend on the order in which buttons() lists them.
        texte.sort();
        // The ampersands mark J, N and A as the mnemonic letters of the three buttons.
        QCOMPARE(texte, (QStringList{QStringLiteral("&Abbrechen"), QStringLiteral("&Ja"),
                                     QStringLiteral("&Nein")}));
        QCOMPARE(int(k), antwort);
    }

    void entfLoeschtNurMitAuswahl()
    {
        auto w = fenster();
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        Editor &e = w->editor();
        e.doc.cboPfeile.append(QStringLiteral("1_1_1_2_2"));
        e.Sichern();
        // Nothing is selected and the delete item is not enabled, so the key leaves the arrow in
        // place.
        QTest::keyClick(w.get(), Qt::Key_Delete);
        QCOMPARE(e.doc.cboPfeile.size(), 1); // nothing selected: the key does nothing
        // Selecting the arrow and enabling the item is what lets the same key delete it.
        e.lstMovedPfeile.append(QStringLiteral("0"));
        e.mnuLoeschen1Aktiv = true;
        QTest::keyClick(w.get(), Qt::Key_Delete);
        QVERIFY(e.doc.cboPfeile.isEmpty());
        e.ProjektGeaendert = false;
    }

    void druckrandTooltipOhneDrucker()
    {
        for (const char *ini : {"[DEFAULT]\r\nlanguage=de\r\n", ""}) {
            auto w = fenster(ini);
            // With a default printer the tooltip differs, so QSKIP skips the whole function there,
            // not just one language.
            if (w->editor().StandardDruckerVorhanden)
                QSKIP("a printer is installed");
            // Without a printer both languages expect the same German tooltip.
            QCOMPARE(w->knopf(QStringLiteral("btnBlattraender"))->toolTip(),
                     QStringLiteral("Druckränder anzeigen"));
        }
    }

    // ---- zoom ----

    void zoomStufen_data()
    {
        QTest::addColumn<int>("stufe");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("strich");
        QTest::addColumn<bool>("groesser");
        QTest::addColumn<bool>("kleiner");
        // Step n shows 80 + 10·n percent, so step 0 is 80 % and step 17 is 250 %. The line width
        // is 1 up to 150 % and 2 from 160 %; zoom in is disabled only at 17, zoom out only at 0.
        QTest::newRow("80") << 0 << "  80 %" << 1 << true << false;
        QTest::newRow("90") << 1 << "  90 %" << 1 << true << true;
        QTest::newRow("120") << 4 << "120 %" << 1 << true << true;
        QTest::newRow("150") << 7 << "150 %" << 1 << true << true;
        QTest::newRow("160") << 8 << "160 %" << 2 << true << true;
        QTest::newRow("240") << 16 << "240 %" << 2 << true << true;
        QTest::newRow("250") << 17 << "250 %" << 2 << false << true;
    }

    void zoomStufen()
    {
        QFETCH(int, stufe);
        QFETCH(QString, text);
        QFETCH(int, strich);
        QFETCH(bool, groesser);
        QFETCH(bool, kleiner);
        auto w = fenster();
        w->zoomStufeSetzen(stufe);
        QCOMPARE(w->knopf(QStringLiteral("btnZoom"))->text(), text);
        QCOMPARE(w->editor().Strichstaerke, strich);
        QCOMPARE(w->knopf(QStringLiteral("btnBildGroesser"))->isEnabled(), groesser);
        QCOMPARE(w->knopf(QStringLiteral("btnBildKleiner"))->isEnabled(), kleiner);
        QCOMPARE(gehakt(*w, QStringLiteral("btnZoom")), 1);
        // The drop-down entry follows the same rule, so step 7 is keyZoom150.
        QVERIFY(w->knopfEintrag(QStringLiteral("keyZoom") + QString::number(80 + 10 * stufe))->isChecked());
    }

    void zoomAendertDieSeitengroesse()
    {
        auto w = fenster();
        // Step 0 is 80 % and step 17 is 250 %, so the width must grow by 250/80 = 3.125 within one
        // percent.
        w->zoomStufeSetzen(0);
        const QSize klein = w->seitenAnsicht()->size();
        w->zoomStufeSetzen(17);
        const QSize gross = w->seitenAnsicht()->size();
        // The canvas grows with the zoom (80 % to 250 %); the page keeps its proportions.
        QVERIFY(std::abs(gross.width() * 80.0 / (klein.width() * 250.0) - 1.0) < 0.01);
        // Width over height near 29.7/21, about 1.414, is the landscape A4 page the window starts
        // with.
        QVERIFY(std::abs(double(gross.width()) / gross.height() - 29.7 / 21.0) < 0.01);
    }

    void zoomKnoepfeAmEnde()
    {
        auto w = fenster();
        w->zoomStufeSetzen(16);
        // One step up from 16 reaches the last step, which disables the zoom-in button.
        w->knopf(QStringLiteral("btnBildGroesser"))->trigger();
        QCOMPARE(w->zoomStufe(), 17);
        QVERIFY(!w->knopf(QStringLiteral("btnBildGroesser"))->isEnabled());
        w->zoomStufeSetzen(1);
        w->knopf(QStringLiteral("btnBildKleiner"))->trigger();
        QCOMPARE(w->zoomStufe(), 0);
        QVERIFY(!w->knopf(QStringLiteral("btnBildKleiner"))->isEnabled());
        // A click that arrives anyway at the end step changes nothing.
        w->Coolbar1_ButtonClick(QStringLiteral("btnBildKleiner"));
        QCOMPARE(w->zoomStufe(), 0);
    }

    void zoomEintrag()
    {
        auto w = fenster();
        // 120 % is step (120 − 80) / 10 = 4, and its entry is the one checked.
        w->knopfEintrag(QStringLiteral("keyZoom120"))->trigger();
        QCOMPARE(w->zoomStufe(), 4);
        QCOMPARE(w->knopf(QStringLiteral("btnZoom"))->text(), QStringLiteral("120 %"));
        QCOMPARE(gehakt(*w, QStringLiteral("btnZoom")), 1);
        QVERIFY(w->knopfEintrag(QStringLiteral("keyZoom120"))->isChecked());
    }

    void mausrad_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("ende");
        // One notch of 120 moves one step either way. At 250 % and at 80 % the step stays, a delta
        // of 480 still moves only one step, and a zero delta changes nothing.
        QTest::newRow("100 vor") << 2 << 120 << 3;
        QTest::newRow("100 zurueck") << 2 << -120 << 1;
        QTest::newRow("250 vor") << 17 << 120 << 17;
        QTest::newRow("80 zurueck") << 0 << -120 << 0;
        QTest::newRow("schnelle Drehung") << 2 << 480 << 3;
        QTest::newRow("waagerecht") << 2 << 0 << 2;
    }

    void mausrad()
    {
        QFETCH(int, start);
        QFETCH(int, delta);
        QFETCH(int, ende);
        auto w = fenster();
        w->zoomStufeSetzen(start);
        rad(w->seitenAnsicht(), delta);
        QCOMPARE(w->zoomStufe(), ende);
        // The caption must be the text of the step reached, taken from the window's own list of
        // zoom texts.
        QCOMPARE(w->knopf(QStringLiteral("btnZoom"))->text(), w->zoomTexte().value(ende));
    }

    void mausradVomAktuellenSchritt()
    {
        auto w = fenster();
        // Zoomed with the toolbar, the wheel goes on from there; keys held change nothing.
        w->knopfEintrag(QStringLiteral("keyZoom200"))->trigger();
        // keyZoom200 is step 12; one notch with Ctrl gives 13 and one back with Shift gives 12
        // again, so the wheel starts from the toolbar's step and modifiers make no difference.
        rad(w->seitenAnsicht(), 120, Qt::ControlModifier);
        QCOMPARE(w->zoomStufe(), 13);
        rad(w->seitenAnsicht(), -120, Qt::ShiftModifier);
        QCOMPARE(w->zoomStufe(), 12);
    }

    void feinesMausrad()
    {
        auto w = fenster();
        // Small deltas add up: 40 + 40 = 80 stays below a notch and keeps step 2; the third 40
        // reaches 120 and moves to step 3.
        rad(w->seitenAnsicht(), 40);
        rad(w->seitenAnsicht(), 40);
        QCOMPARE(w->zoomStufe(), 2);
        rad(w->seitenAnsicht(), 40);
        QCOMPARE(w->zoomStufe(), 3);
    }

    // ---- toolbar ----

    void papier()
    {
        auto w = fenster();
        // Size of the page at the starting paper format, to show that US Letter lays the page out
        // anew.
        const QSize a4 = w->seitenAnsicht()->size();
        w->knopfEintrag(QStringLiteral("keyUSLetter"))->trigger();
        // US Letter is format 1; changing the paper is a view setting and leaves the project
        // unmodified.
        QCOMPARE(w->editor().AktPapierformat, 1);
        QCOMPARE(w->knopf(QStringLiteral("btnPapier"))->text(), QStringLiteral("US Letter"));
        QCOMPARE(gehakt(*w, QStringLiteral("btnPapier")), 1);
        QVERIFY(w->knopfEintrag(QStringLiteral("keyUSLetter"))->isChecked());
        QVERIFY(w->seitenAnsicht()->size() != a4); // laid out in the new size
        QVERIFY(!w->editor().ProjektGeaendert);
    }

    void farbschemaUeberWerkzeugleiste()
    {
        auto w = fenster();
        // The toolbar entry sets scheme 0 and checks the matching menu item too.
        w->knopfEintrag(QStringLiteral("keySchwarzweiss"))->trigger();
        QCOMPARE(w->editor().Farbschema, 0);
        QVERIFY(w->aktion(QStringLiteral("mnuSchwarzWeiss"))->isChecked());
        QVERIFY(!w->aktion(QStringLiteral("mnuFarbig"))->isChecked());
        QCOMPARE(gehakt(*w, QStringLiteral("btnFarbschema")), 1);
        // In black and white, line colour 3 equals colour 0 and colour 2 is no longer red.
        QCOMPARE(w->editor().Linienfarben[3], w->editor().Linienfarben[0]);
        QVERIFY(w->editor().Linienfarben[2] != RGB(255, 0, 0));
    }

    void farbschemaUeberMenue()
    {
        auto w = fenster();
        // By the menu, Graustufen sets scheme 1 and the toolbar entry follows, so both ways keep
        // the three menu items and the drop-down in step.
        w->aktion(QStringLiteral("mnuGraustufen"))->trigger();
        QCOMPARE(w->editor().Farbschema, 1);
        QVERIFY(w->aktion(QStringLiteral("mnuGraustufen"))->isChecked());
        QVERIFY(!w->aktion(QStringLiteral("mnuFarbig"))->isChecked());
        QVERIFY(!w->aktion(QStringLiteral("mnuSchwarzWeiss"))->isChecked());
        QVERIFY(w->knopfEintrag(QStringLiteral("keyGraustufen"))->isChecked());
        QCOMPARE(gehakt(*w, QStringLiteral("btnFarbschema")), 1);
        QVERIFY(!w->editor().ProjektGeaendert);
    }

    void ausrichtung()
    {
        auto w = fenster();
        QAction *hoch = w->knopf(QStringLiteral("btnHochformat"));
        QAction *quer = w->knopf(QStringLiteral("btnQuerformat"));
        // Portrait is orientation 1 and gives a page taller than wide; the two buttons work as a
        // pair, with one pressed at a time.
        hoch->trigger();
        QCOMPARE(w->editor().Ausrichtung, 1);
        QVERIFY(hoch->isChecked() && !quer->isChecked());
        const QSize s = w->seitenAnsicht()->size();
        QVERIFY(s.height() > s.width());
        quer->trigger();
        QCOMPARE(w->editor().Ausrichtung, 2);
        QVERIFY(!hoch->isChecked() && quer->isChecked());
    }

    void rasterUmschalten()
    {
        // Turns the grid on with the button and off with the menu item; the item's caption always
        // names the next action.
        for (const bool de : {true, false}) {
            auto w = fenster(de ? "[DEFAULT]\r\nlanguage=de\r\n" : "");
            QAction *gitter = w->knopf(QStringLiteral("btnGitterZeichnen"));
            QAction *eintrag = w->aktion(QStringLiteral("mnuRasterAnzeigen"));
            gitter->trigger();
            QVERIFY(w->editor().RasterSichtbar);
            QVERIFY(gitter->isChecked());
            QCOMPARE(eintrag->text(), de ? QStringLiteral("Raster ausblenden") : QStringLiteral("Hide Grid"));
            eintrag->trigger();
            QVERIFY(!w->editor().RasterSichtbar);
            QVERIFY(!gitter->isChecked());
            QCOMPARE(eintrag->text(), de ? QStringLiteral("Raster anzeigen") : QStringLiteral("Show Grid"));
        }
    }

    void rastergroesse()
    {
        auto w = fenster();
        // The large grid is 0.6 cm and grid step 1; the two grid items exclude each other.
        w->aktion(QStringLiteral("mnuRasterGross"))->trigger();
        QCOMPARE(w->editor().Rastergroesse, 0.6f);
        QCOMPARE(w->rasterStufe(), 1);
        QVERIFY(w->aktion(QStringLiteral("mnuRasterGross"))->isChecked());
        QVERIFY(!w->aktion(QStringLiteral("mnuRasterKlein"))->isChecked());
        w->aktion(QStringLiteral("mnuRasterKlein"))->trigger();
        QCOMPARE(w->editor().Rastergroesse, 0.3f);
        QVERIFY(!w->aktion(QStringLiteral("mnuRasterGross"))->isChecked());
    }

    void bildausschnittKnoepfe()
    {
        auto w = fenster();
        Editor &e = w->editor();
        QAction *ablage = w->knopf(QStringLiteral("btnClipboard"));
        QAction *datei = w->knopf(QStringLiteral("btnAuswahlZuBild"));
        // The clipboard button arms the capture without file output; the file button then takes
        // over and releases the clipboard button.
        ablage->trigger();
        QVERIFY(e.BildausschnittAktiv && !e.BildausschnittAlsDatei);
        datei->trigger();
        QVERIFY(datei->isChecked() && !ablage->isChecked());
        QVERIFY(e.BildausschnittAktiv && e.BildausschnittAlsDatei);
        // A pressed button clicked again is released but arms the capture again.
        e.BildausschnittAktiv = false;
        // With the capture disarmed, a click on the pressed file button releases it yet arms
        // capture to a file again.
        datei->trigger();
        QVERIFY(!datei->isChecked());
        QVERIFY(e.BildausschnittAktiv && e.BildausschnittAlsDatei);
    }

    void werkzeugleisteUeberMenue()
    {
        auto w = fenster();
        QAction *knopf = w->knopf(QStringLiteral("btnWerkzeugleiste"));
        QAction *eintrag = w->aktion(QStringLiteral("mnuWerkzeugleiste"));
        // The menu item hides the palette but leaves the button pressed; the item's caption turns
        // into Show Toolbar.
        eintrag->trigger();
        QVERIFY(w->ToolBarUnsichtbar);
        QVERIFY(knopf->isChecked()); // the button keeps its own state
        QCOMPARE(eintrag->text(), QStringLiteral("Show Toolbar"));
        knopf->trigger(); // released, and the palette shows again
        QVERIFY(!knopf->isChecked());
        QVERIFY(!w->ToolBarUnsichtbar);
        QCOMPARE(eintrag->text(), QStringLiteral("Hide Toolbar"));
    }

    void druckraenderOhneDrucker()
    {
        for (const bool de : {true, false}) {
            auto w = fenster(de ? "[DEFAULT]\r\nlanguage=de\r\n" : "");
            // Without a printer the button must not stay pressed; a message in the window's
            // language says why.
            w->editor().StandardDruckerVorhanden = false;
            QString text;
            // Armed before trigger(), since the message box is modal and blocks the trigger.
            naechsteMeldungSchliessen(&text);
            w->knopf(QStringLiteral("btnBlattraender"))->trigger();
            QVERIFY(!w->knopf(QStringLiteral("btnBlattraender"))->isChecked());
            QVERIFY(!w->editor().DruckrandAnzeigen);
            QVERIFY(text.startsWith(de ? QStringLiteral("Der bedruckbare Bereich kann nicht angezeigt werden,")
                                       : QStringLiteral("The printable area cannot be displayed")));
        }
    }

    void druckraenderMitDrucker()
    {
        auto w = fenster();
        // With a printer the button turns the print margins on and off, and its pressed state
        // follows.
        w->editor().StandardDruckerVorhanden = true;
        QAction *b = w->knopf(QStringLiteral("btnBlattraender"));
        b->trigger();
        QVERIFY(w->editor().DruckrandAnzeigen && b->isChecked());
        b->trigger();
        QVERIFY(!w->editor().DruckrandAnzeigen && !b->isChecked());
    }

    void legendeUeberKnopfUndMenue()
    {
        for (const bool de : {true, false}) {
            auto w = fenster(de ? "[DEFAULT]\r\nlanguage=de\r\n" : "");
            Editor &e = w->editor();
            // A person record gives the legend an entry to list, so lstLegende can be checked for
            // content.
            e.doc.cboPersonen.append(QStringLiteral("001_1_5_5_1.2_0_0_0_0_A_B___"));
            QAction *eintrag = w->aktion(QStringLiteral("mnuLegendeAnzeigen"));
            // The menu item and the button switch the same state; the caption names the next
            // action, and showing the legend leaves the project unmodified.
            eintrag->trigger();
            QVERIFY(e.LegendeAnzeigen);
            QVERIFY(w->knopf(QStringLiteral("btnLegende"))->isChecked());
            QVERIFY(!e.lstLegende.isEmpty());
            QCOMPARE(eintrag->text(), de ? QStringLiteral("Legende ausblenden") : QStringLiteral("Hide Legend"));
            w->knopf(QStringLiteral("btnLegende"))->trigger();
            QVERIFY(!e.LegendeAnzeigen);
            QCOMPARE(eintrag->text(), de ? QStringLiteral("Legende anzeigen") : QStringLiteral("Show Legend"));
            QVERIFY(!e.ProjektGeaendert);
        }
    }

    void neuSchaltetLegendeAus()
    {
        auto w = fenster();
        w->knopf(QStringLiteral("btnLegende"))->trigger();
        QVERIFY(w->editor().LegendeAnzeigen);
        // A new project turns the legend off and releases its button, without marking the project
        // changed.
        w->knopf(QStringLiteral("btnNeuesProjekt"))->trigger();
        QVERIFY(!w->knopf(QStringLiteral("btnLegende"))->isChecked());
        QVERIFY(!w->editor().LegendeAnzeigen);
        QVERIFY(!w->editor().ProjektGeaendert);
    }

    void geladenesProjektZeigtAusrichtungUndPapier()
    {
        auto w = fenster();
        // ORVENDA_FIXTURES is the directory of the sample files; after loading, the pressed button
        // and the page shape follow the orientation in the file.
        QVERIFY(ProjektLadenTest(*w, QStringLiteral(ORVENDA_FIXTURES "/personen.gpf")));
        QCOMPARE(w->knopf(QStringLiteral("btnHochformat"))->isChecked(), w->editor().Ausrichtung == 1);
        QCOMPARE(w->knopf(QStringLiteral("btnQuerformat"))->isChecked(), w->editor().Ausrichtung != 1);
        const QSize s = w->seitenAnsicht()->size();
        QCOMPARE(s.height() > s.width(), w->editor().Ausrichtung == 1);
    }

    void ausrichtungAusDateiImWerkzeugkasten_data()
    {
        QTest::addColumn<QByteArray>("wert");
        QTest::addColumn<bool>("hoch");
        QTest::addColumn<bool>("quer");
        // Orientation 1 presses portrait, 2 and 0 press landscape, and 3 and 255 press neither
        // button.
        QTest::newRow("1 portrait") << QByteArray("1") << true << false;
        QTest::newRow("2 landscape") << QByteArray("2") << false << true;
        QTest::newRow("0 counts as landscape") << QByteArray("0") << false << true;
        QTest::newRow("3 presses neither") << QByteArray("3") << false << false;
        QTest::newRow("255 presses neither") << QByteArray("255") << false << false;
    }
    void ausrichtungAusDateiImWerkzeugkasten()
    {
        QFETCH(QByteArray, wert);
        QFETCH(bool, hoch);
        QFETCH(bool, quer);
        const QString pfad = m_tmp.filePath(QStringLiteral("ausrichtung.gpf"));
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // A minimal project file with only a DEFAULT section; the value under test goes into
        // orientation.
        f.write("[DEFAULT]\r\norientation=" + wert + "\r\npapersize= 9\r\nlegende=0_25_2_0\r\n");
        f.close();
        auto w = fenster();
        // From portrait, so a button left pressed from before would show.
        w->knopf(QStringLiteral("btnHochformat"))->trigger();
        // True when ProjektLaden has read the file into the window's editor.
        QVERIFY(ProjektLadenTest(*w, pfad));
        QCOMPARE(w->knopf(QStringLiteral("btnHochformat"))->isChecked(), hoch);
        QCOMPARE(w->knopf(QStringLiteral("btnQuerformat"))->isChecked(), quer);
        // A click still presses exactly one.
        w->knopf(QStringLiteral("btnHochformat"))->trigger();
        QVERIFY(w->knopf(QStringLiteral("btnHochformat"))->isChecked());
        QVERIFY(!w->knopf(QStringLiteral("btnQuerformat"))->isChecked());
        // Whatever the file held, a click on portrait sets orientation 1 and leaves portrait as
        // the only pressed button.
        QCOMPARE(w->editor().Ausrichtung, 1);
        w->knopf(QStringLiteral("btnQuerformat"))->trigger();
        QVERIFY(!w->knopf(QStringLiteral("btnHochformat"))->isChecked());
        QVERIFY(w->knopf(QStringLiteral("btnQuerformat"))->isChecked());
    }

    void undoKnoepfeFolgenDemRing()
    {
        auto w = fenster();
        Editor &e = w->editor();
        // A change followed by Sichern gives one undo step; undoing it restores the empty list,
        // disables undo and enables redo.
        e.doc.cboPfeile.append(QStringLiteral("1_1_1_2_2"));
        e.Sichern();
        QVERIFY(w->knopf(QStringLiteral("btnUndo"))->isEnabled());
        w->knopf(QStringLiteral("btnUndo"))->trigger();
        QVERIFY(e.doc.cboPfeile.isEmpty());
        QVERIFY(!w->knopf(QStringLiteral("btnUndo"))->isEnabled());
        QVERIFY(w->knopf(QStringLiteral("btnRedo"))->isEnabled());
        // Unmodified again, so the window ends the test with no pending change.
        e.ProjektGeaendert = false;
    }

    // ---- menus opening ----

    void bearbeitenMenueOeffnen()
    {
        auto w = fenster();
        Editor &e = w->editor();
        QMenu *m = w->menue(QStringLiteral("mnuBearbeiten"));
        e.lstMovedPLines.append(QStringLiteral("1"));
        // Emitting aboutToShow runs the window's enabling logic without opening the menu.
        emit m->aboutToShow();
        // An entry in lstMovedPLines alone enables neither cut, copy nor paste.
        QVERIFY(!w->aktion(QStringLiteral("mnuAusschneiden"))->isEnabled());
        QVERIFY(!w->aktion(QStringLiteral("mnuKopieren"))->isEnabled());
        QVERIFY(!w->aktion(QStringLiteral("mnuEinfuegen"))->isEnabled());
        // A selected text box together with a filled person clipboard enables all three items.
        e.lstMovedText.append(QStringLiteral("0"));
        e.ZA_Personen.append(QStringLiteral("x"));
        emit m->aboutToShow();
        QVERIFY(w->aktion(QStringLiteral("mnuAusschneiden"))->isEnabled());
        QVERIFY(w->aktion(QStringLiteral("mnuKopieren"))->isEnabled());
        QVERIFY(w->aktion(QStringLiteral("mnuEinfuegen"))->isEnabled());
    }

    void ansichtMenueOeffnen()
    {
        auto w = fenster();
        Editor &e = w->editor();
        QMenu *m = w->menue(QStringLiteral("mnuAnsicht"));
        e.lstMovedText.append(QStringLiteral("0"));
        // A text selection alone leaves the symbol size submenu disabled; only a selected person
        // enables it.
        emit m->aboutToShow();
        QVERIFY(!w->menue(QStringLiteral("mnuSymbolGroesse"))->isEnabled());
        e.lstMovedPers.append(QStringLiteral("001"));
        emit m->aboutToShow();
        QVERIFY(w->menue(QStringLiteral("mnuSymbolGroesse"))->isEnabled());
    }

    void einfuegenMenuePaste()
    {
        auto w = fenster();
        QAction *paste = w->aktion(QStringLiteral("mnuEinfuegen8"));
        // Until the first context menu of the page: enabled, no separator above.
        QVERIFY(paste->isEnabled() && paste->isVisible());
        QVERIFY(!w->aktion(QStringLiteral("mnustr15"))->isVisible());
        // Triggered with an empty clipboard, paste disables itself and changes nothing in the
        // project.
        paste->trigger();
        QVERIFY(!paste->isEnabled());
        QVERIFY(!w->editor().ProjektGeaendert); // nothing to paste, nothing changed
    }

    // The context menu of the empty page: Paste only with something to paste, the
    // separator above it in any case.
    void einfuegenKontextmenue_data()
    {
        QTest::addColumn<bool>("ablageVoll");
        QTest::newRow("leere Ablage") << false;
        QTest::newRow("Person in der Ablage") << true;
    }

    void einfuegenKontextmenue()
    {
        QFETCH(bool, ablageVoll);
        auto w = fenster();
        Editor &e = w->editor();
        if (ablageVoll)
            e.ZA_Personen.append(QStringLiteral("x"));
        // The editor flags for the paste item are set by hand: visible, and enabled only with
        // something in the clipboard.
        e.mnuEinfuegen8Sichtbar = true;
        e.mnuEinfuegen8Aktiv = ablageVoll;
        // Start values are the opposite of what the row expects, so a callback that never ran
        // fails every comparison below.
        bool pasteSichtbar = !ablageVoll, pasteAktiv = !ablageVoll, trennSichtbar = false;
        // Runs inside the menu's modal loop: it reads the three states while the menu is open,
        // then closes the menu so kontextmenueZeigen returns.
        QTimer::singleShot(0, [&] {
            pasteSichtbar = w->aktion(QStringLiteral("mnuEinfuegen8"))->isVisible();
            pasteAktiv = w->aktion(QStringLiteral("mnuEinfuegen8"))->isEnabled();
            trennSichtbar = w->aktion(QStringLiteral("mnustr15"))->isVisible();
            w->menue(QStringLiteral("mnuSymbolEinfuegen"))->close();
        });
        // Blocks until the menu is closed by the queued callback.
        w->kontextmenueZeigen(QStringLiteral("mnuSymbolEinfuegen"));
        QCOMPARE(pasteSichtbar, ablageVoll);
        QCOMPARE(pasteAktiv, ablageVoll);
        // The separator above Paste shows even when Paste itself is hidden.
        QVERIFY(trennSichtbar);
    }

    // The clipboard menu sits last in the menu bar, as a blank entry that can be hit.
    void zwischenablageMenueInDerLeiste()
    {
        auto w = fenster();
        const QList<QAction *> leiste = w->menuBar()->actions();
        QVERIFY(!leiste.isEmpty());
        QAction *ablage = w->aktion(QStringLiteral("mnuZwischenablage"));
        // Last in the menu bar; its caption is blank, yet once shown the entry is at least 10
        // pixels wide, so it can be clicked.
        QCOMPARE(leiste.last(), ablage);
        QVERIFY(ablage->isEnabled());
        QVERIFY(ablage->text().trimmed().isEmpty());
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QVERIFY(w->menuBar()->actionGeometry(ablage).width() >= 10);
        // Its only item pastes the clipboard.
        Editor &e = w->editor();
        e.doc.cboPfeile.append(QStringLiteral("1_1_1_2_2"));
        e.lstMovedPfeile.append(QStringLiteral("0"));
        // The copy item is enabled by hand; copying the selected arrow and pasting it with the
        // clipboard menu's item gives two arrows.
        w->aktion(QStringLiteral("mnuKopieren"))->setEnabled(true);
        w->aktion(QStringLiteral("mnuKopieren"))->trigger();
        w->aktion(QStringLiteral("mnuEinfuegen7"))->trigger();
        QCOMPARE(e.doc.cboPfeile.size(), 2);
        e.ProjektGeaendert = false;
    }

    void personenleisteMitDerAuswahl_data()
    {
        QTest::addColumn<QString>("befehl");
        QTest::newRow("undo") << "undo";
        QTest::newRow("redo") << "redo";
        QTest::newRow("new") << "new";
        QTest::newRow("open") << "open";
    }
    // The person bar shows while a person is selected. Undo, redo, New and Open clear the
    // selection, and the bar hides with it, as after a click on the empty page.
    void personenleisteMitDerAuswahl()
    {
        QFETCH(QString, befehl);
        auto w = fenster();
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        Editor &e = w->editor();
        // Two persons, numbers 001 and 002, at (3,3) and (9,3) in page centimetres;
        // FreieNummernErmitteln runs on the new list and Sichern takes a first snapshot.
        e.doc.cboPersonen = {QStringLiteral("001_1_3_3_1.2_0__0_0______"),
                             QStringLiteral("002_2_9_3_1.2_0__0_0______")};
        e.FreieNummernErmitteln();
        e.Sichern();
        e.ProjektGeaendert = false;
        SeitenAnsicht *seite = w->seitenAnsicht();
        QWidget *leiste = w->werkzeugpalette()->personenleiste();
        const QString datei = m_tmp.filePath(QStringLiteral("offen.gpf"));
        // For redo, the person at (3,3) is dragged and the drag undone, so a step to redo exists.
        if (befehl == u"redo") {
            ziehen(seite, QPointF(3, 3), QPointF(4.5, 4.5));
            QTest::keyClick(w.get(), Qt::Key_Z, Qt::ControlModifier);
            QVERIFY(e.redoMoeglich());
        } else if (befehl == u"open") {
            // For open, a copy of the sample file becomes the first recent entry, which mnuRecent1
            // then opens.
            QFile::remove(datei);
            QVERIFY(QFile::copy(QStringLiteral(ORVENDA_FIXTURES "/personen.gpf"), datei));
            e.ZuletztGeoeffnet[0] = datei;
        }
        // a click on the empty page hides the bar of a selected person
        ziehen(seite, QPointF(9, 3), QPointF(9, 3));
        // A click on the person at (9,3) shows the bar; a click on the empty page at (15,15) hides
        // it again.
        QVERIFY(leiste->isVisible());
        ziehen(seite, QPointF(15, 15), QPointF(15, 15));
        QVERIFY(!leiste->isVisible());

        // select the person (and move it, for the step to undo), then the command
        if (befehl == u"undo")
            ziehen(seite, QPointF(9, 3), QPointF(10.5, 4.5));
        else
            ziehen(seite, QPointF(9, 3), QPointF(9, 3));
        // The person at (9,3) is number 2; for undo it is also dragged by 1.5 cm, which gives the
        // step to undo.
        QCOMPARE(e.AktuellePerson, 2);
        QVERIFY(leiste->isVisible());
        // Cleared so that New and Open do not stop at a save question.
        e.ProjektGeaendert = false;
        if (befehl == u"undo")
            QTest::keyClick(w.get(), Qt::Key_Z, Qt::ControlModifier);
        else if (befehl == u"redo")
            QTest::keyClick(w.get(), Qt::Key_Y, Qt::ControlModifier);
        else if (befehl == u"new")
            w->aktion(QStringLiteral("mnuNeu"))->trigger();
        else
            w->aktion(QStringLiteral("mnuRecent1"))->trigger();
        // Each command leaves no mode active, no person selected and the bar hidden, on screen as
        // well as in the editor's flag.
        QCOMPARE(e.AktModus, Aktionsmodus::Keine);
        QCOMPARE(e.AktuellePerson, 0);
        QVERIFY(!leiste->isVisible());
        QVERIFY(!e.PersonenleisteSichtbar);
        e.ProjektGeaendert = false;
    }

    void qtTexteInDerSprache_data()
    {
        QTest::addColumn<bool>("deutsch");
        QTest::addColumn<QStringList>("dateidialog");
        QTest::addColumn<QString>("rueckgaengig");
        QTest::newRow("de") << true
                            << QStringList{QStringLiteral("Suchen in:"), QStringLiteral("Dateiname:"),
                                           QStringLiteral("Dateien des Typs:"), QStringLiteral("Öffnen"),
                                           QStringLiteral("Abbrechen")}
                            << QStringLiteral("Rückgängig");
        QTest::newRow("en") << false
                            << QStringList{QStringLiteral("Look in:"), QStringLiteral("File name:"),
                                           QStringLiteral("Files of type:"), QStringLiteral("Open"),
                                           QStringLiteral("Cancel")}
                            << QStringLiteral("Undo");
    }
    // What Qt shows itself speaks the program's language: the labels and buttons of the
    // file dialog, and the edit menu of a text field.
    void qtTexteInDerSprache()
    {
        QFETCH(bool, deutsch);
        QFETCH(QStringList, dateidialog);
        QFETCH(QString, rueckgaengig);
        // German needs Qt's own translation file; without it the row is skipped rather than
        // failed.
        if (deutsch
            && !QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath)
                              + QStringLiteral("/qtbase_de.qm")))
            QSKIP("Qt's German translation qtbase_de.qm is not installed (Debian package "
                  "qt6-translations-l10n, which setup.sh installs)");
        auto w = fenster(deutsch ? "[DEFAULT]\r\nlanguage=de\r\n" : "");
        w->show();
        QStringList texte;
        // Reads the five labels of the modal file dialog with mnemonic ampersands removed, then
        // rejects the dialog.
        QTimer::singleShot(0, this, [&texte] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            for (const auto l : {QFileDialog::LookIn, QFileDialog::FileName, QFileDialog::FileType,
                                 QFileDialog::Accept, QFileDialog::Reject})
                texte << dialog->labelText(l).remove(u'&');
            dialog->reject();
        });
        // A rejected dialog returns an empty path.
        QVERIFY(w->dateiOeffnenDialog(QStringLiteral("Orvenda"), QStringLiteral("Orvenda|*.gpf"),
                                      m_tmp.path(), QString())
                    .isEmpty());
        QCOMPARE(texte, dateidialog);
        QLineEdit feld;
        const std::unique_ptr<QMenu> menue(feld.createStandardContextMenu());
        // The first item of a line edit's standard menu is Undo; the part after the tab is its
        // shortcut and is cut off before comparing.
        QCOMPARE(menue->actions().value(0)->text().section(u'\t', 0, 0).remove(u'&'), rueckgaengig);
    }

    // German and then English again in one running program: what Qt shows itself speaks
    // the language set last, in a box made now and in one that was open all along.
    void qtTexteNachSprachwechsel_data()
    {
        QTest::addColumn<QString>("folge"); // the languages set one after the other
        QTest::addColumn<QString>("abbrechen");
        QTest::addColumn<QString>("rueckgaengig");
        QTest::newRow("de en") << "de en" << "Cancel" << "Undo";
        QTest::newRow("de en de") << "de en de" << "Abbrechen" << "Rückgängig";
        QTest::newRow("de en de en") << "de en de en" << "Cancel" << "Undo";
    }

    void qtTexteNachSprachwechsel()
    {
        QFETCH(QString, folge);
        QFETCH(QString, abbrechen);
        QFETCH(QString, rueckgaengig);
        if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath)
                           + QStringLiteral("/qtbase_de.qm")))
            QSKIP("Qt's German translation qtbase_de.qm is not installed (Debian package "
                  "qt6-translations-l10n, which setup.sh installs)");
        auto w = fenster();
        // Built before the language changes, so it stands for a box that was already open.
        QDialogButtonBox offen(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        // The languages are set in turn; only the last one must decide the texts.
        for (const QString &sprache : folge.split(u' ')) {
            if (sprache == u"de")
                w->SpracheDeutsch();
            else
                w->SpracheEnglisch();
        }
        const auto ohneKuerzel = [](const QAbstractButton *b) { return b->text().remove(u'&'); };
        QDialogButtonBox neu(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        QCOMPARE(ohneKuerzel(neu.button(QDialogButtonBox::Cancel)), abbrechen);
        // QTRY_COMPARE runs the event loop until the box that was open all along has taken over
        // the new language.
        QTRY_COMPARE(ohneKuerzel(offen.button(QDialogButtonBox::Cancel)), abbrechen);
        QLineEdit feld;
        const std::unique_ptr<QMenu> menue(feld.createStandardContextMenu());
        QCOMPARE(menue->actions().value(0)->text().section(u'\t', 0, 0).remove(u'&'), rueckgaengig);
    }

    void hilfeNachSprache()
    {
        for (const bool de : {true, false}) {
            m_adressen.clear();
            auto w = fenster(de ? "[DEFAULT]\r\nlanguage=de\r\n" : "");
            // One trigger opens exactly one address, on https and under /de/ or /en/ by the
            // window's language.
            w->aktion(QStringLiteral("mnuHilfethemen"))->trigger();
            QCOMPARE(m_adressen.size(), 1);
            QVERIFY(m_adressen[0].startsWith(QStringLiteral("https://")));
            QVERIFY(m_adressen[0].contains(de ? QStringLiteral("/de/") : QStringLiteral("/en/")));
        }
    }

private:
    static bool ProjektLadenTest(Hauptfenster &w, const QString &pfad);
};

#include "document/projektdatei.h"
// Loads a project file into the window's editor through ProjektLaden and passes on its result.
bool TestHauptfenster::ProjektLadenTest(Hauptfenster &w, const QString &pfad)
{
    return ProjektLaden(w.editor(), pfad);
}

// QTEST_MAIN creates the application and runs every private slot in order, each data row
// separately.
QTEST_MAIN(TestHauptfenster)
#include "test_hauptfenster.moc"
