// The main window's menus: the menu bar (File, Edit, Insert, View, ?), the context menus
// of the page and the palette, their captions in both languages, their pictures, and
// what opening a menu sets.

#include "hauptfenster.h"

#include "beschriftungen.h"
#include "canvas/leinwand.h"
#include "canvas/seitenansicht.h"
#include "document/bearbeiten.h"
#include "document/loeschen.h"
#include "document/zwillinge.h"
#include "document/zwischenablage.h"
#include "menuebilder.h"
#include "output/bildexport.h"
#include "output/druckdialog.h"
#include "output/pdfexport.h"
#include "projektbefehle.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QTranslator>

namespace orv {

namespace {
// Menu captions show "&" as it stands.
QString ohneKuerzel(QString text)
{
    return text.replace(u'&', QStringLiteral("&&"));
}
} // namespace

// Makes a submenu under eltern, or with a null eltern a free-standing menu owned by the window,
// which serves as a context menu. The menu and its menu action are both registered under the same
// name, in m_menues and in m_aktionen, so that menue(name) and aktion(name) can find it later. The
// caption starts empty and is filled in by spracheSetzen.
QMenu *Hauptfenster::neuesMenue(QMenu *eltern, const char *name)
{
    QMenu *m = eltern ? eltern->addMenu(QString()) : new QMenu(this);
    const QString n = QLatin1String(name);
    m->setObjectName(n);
    m->menuAction()->setObjectName(n);
    m_menues.insert(n, m);
    m_aktionen.insert(n, m->menuAction());
    return m;
}

// Adds an item with no text and registers it under name. spracheSetzen later finds the item by
// this name to give it its caption, and menueBilderSetzen finds it to give it its picture.
QAction *Hauptfenster::neuerEintrag(QMenu *menue, const char *name)
{
    QAction *a = menue->addAction(QString());
    a->setObjectName(QLatin1String(name));
    m_aktionen.insert(QLatin1String(name), a);
    return a;
}

// Separators are registered by name as well, so other code can hide or show them, as happens with
// mnustr15 and mnuStr2.
QAction *Hauptfenster::neueTrennlinie(QMenu *menue, const char *name)
{
    QAction *a = menue->addSeparator();
    a->setObjectName(QLatin1String(name));
    m_aktionen.insert(QLatin1String(name), a);
    return a;
}

// The order of the calls below is the order in which entries appear in each menu and on the menu
// bar. This must run before menueBilderSetzen, spracheSetzen and kontextmenueZeigen, because all
// three look entries up by name and find nothing until the entries exist.
void Hauptfenster::menuesEinrichten()
{
    // Every item runs its command, then the window shows the page once and the new
    // command states.
    auto eintrag = [this](QMenu *m, const char *name, std::function<void()> befehl) {
        QAction *a = neuerEintrag(m, name);
        // The Benutzeraktion object lives until the handler returns. Its scope therefore covers
        // the command itself, the page update and the refresh of command states.
        connect(a, &QAction::triggered, this, [this, befehl] {
            Editor::Benutzeraktion aktion(m_editor);
            befehl();
            m_editor.VorschauNachholen();
            befehleAktualisieren();
        });
        return a;
    };
    // Registers the menu the same way neuesMenue does, but adds it to the window's menu bar. Each
    // call puts its menu to the right of the previous one.
    auto bar = [this](const char *name) {
        QMenu *m = menuBar()->addMenu(QString());
        const QString n = QLatin1String(name);
        m->setObjectName(n);
        m->menuAction()->setObjectName(n);
        m_menues.insert(n, m);
        m_aktionen.insert(n, m->menuAction());
        return m;
    };

    // ---- File ----
    QMenu *datei = bar("mnuDatei");
    eintrag(datei, "mnuNeu", [&e = m_editor] { mnuNeu_Click(e); })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    eintrag(datei, "mnuOeffnen", [&e = m_editor] { mnuOeffnen_Click(e); })
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    eintrag(datei, "mnuSpeichern", [&e = m_editor] { GenogrammSpeichern(e); })
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    eintrag(datei, "mnuSichernUnter", [&e = m_editor] { GenogrammSpeichernUnter(e); });
    eintrag(datei, "mnuExportieren", [&e = m_editor] { mnuExportieren_Click(e); });
    eintrag(datei, "mnuPDF_Export", [&e = m_editor] { mnuPDF_Export_Click(e); });
    // The recent-files submenu starts disabled, and all four of its items start hidden.
    QMenu *zuletzt = neuesMenue(datei, "mnuZuletztGeoeffnet");
    zuletzt->setEnabled(false);
    for (int i = 0; i < 4; ++i) {
        const QByteArray name = "mnuRecent" + QByteArray::number(i + 1);
        // Each handler captures its own i by value and passes the 1-based number. So mnuRecent[0]
        // calls mnuRecent_Click(e, 1) and mnuRecent[3] calls mnuRecent_Click(e, 4).
        mnuRecent[i] = eintrag(zuletzt, name.constData(), [&e = m_editor, i] { mnuRecent_Click(e, i + 1); });
        m_aktionen.insert(QString::fromLatin1(name), mnuRecent[i]);
        mnuRecent[i]->setVisible(false);
    }
    neueTrennlinie(datei, "mnuStr6");
    eintrag(datei, "mnuDrucken", [this] { mnuDrucken_Click(m_editor, this); })
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    neueTrennlinie(datei, "mnuStr3");
    // close() goes through the window's normal close handling; it does not end the program
    // directly.
    eintrag(datei, "mnuBeenden", [this] { close(); });

    // ---- Edit ----
    QMenu *bearbeiten = bar("mnuBearbeiten");
    QAction *undo = eintrag(bearbeiten, "mnuRueckgaengig", [&e = m_editor] { e.RueckgaengigAusfuehren(); });
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    // Undo and Redo start disabled and only become enabled when their state is set elsewhere.
    undo->setEnabled(false);
    QAction *redo = eintrag(bearbeiten, "mnuWiederholen", [&e = m_editor] { e.WiederholenAusfuehren(); });
    redo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
    redo->setEnabled(false);
    neueTrennlinie(bearbeiten, "mnuStr100");
    eintrag(bearbeiten, "mnuAusschneiden", [&e = m_editor] { mnuAusschneiden_Click(e); })
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    eintrag(bearbeiten, "mnuKopieren", [&e = m_editor] { mnuKopieren_Click(e); })
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    eintrag(bearbeiten, "mnuEinfuegen", [&e = m_editor] { mnuEinfuegen_Click(e); })
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    neueTrennlinie(bearbeiten, "mnuStr8");
    QAction *loeschen = eintrag(bearbeiten, "mnuLoeschen1", [&e = m_editor] { mnuLoeschen1_Click(e); });
    loeschen->setEnabled(false);
    // The English caption names the key itself; the menu shows no second "Del".
    auto *entf = new QShortcut(QKeySequence(Qt::Key_Delete), this);
    // The Delete key first recomputes the Edit menu's states, so it acts on the current
    // mnuLoeschen1Aktiv rather than on whatever was set when the menu was last opened. If the item
    // is disabled, the key does nothing. Otherwise trigger() runs the item's own handler, so the
    // key gets the same follow-up steps as a menu click.
    connect(entf, &QShortcut::activated, this, [this, loeschen] {
        bearbeitenMenueAktualisieren();
        if (loeschen->isEnabled())
            loeschen->trigger();
    });
    // Cut, Copy, Paste and Delete are enabled or disabled just before Edit opens, so the menu
    // always shows the present selection and clipboard.
    connect(bearbeiten, &QMenu::aboutToShow, this, [this] {
        bearbeitenMenueAktualisieren();
        personenleisteVerstecken();
    });

    // ---- Insert (also the context menu of the empty page) ----
    QMenu *einfuegen = bar("mnuSymbolEinfuegen");
    // The number passed to werkzeugWaehlen is the index that the palette button for the same
    // symbol uses. The menu item and the button arm the same tool only while these two numbers
    // match.
    eintrag(einfuegen, "mnuEinfuegenMaennlich", [this] { werkzeugWaehlen(1); });
    eintrag(einfuegen, "mnuEinfuegenWeiblich", [this] { werkzeugWaehlen(2); });
    eintrag(einfuegen, "mnuDivers", [this] { werkzeugWaehlen(20); });
    QMenu *trans = neuesMenue(einfuegen, "mnuTransgender_mw");
    eintrag(trans, "mnuWeiblichZuMaennlich", [this] { werkzeugWaehlen(18); });
    eintrag(trans, "mnuMaennlichZuWeiblich", [this] { werkzeugWaehlen(19); });
    QMenu *ungeboren = neuesMenue(einfuegen, "mnuUngeboren");
    eintrag(ungeboren, "mnuEinfuegenSchwanger", [this] { werkzeugWaehlen(3); });
    eintrag(ungeboren, "mnuEinfuegenAbtreibung", [this] { werkzeugWaehlen(7); });
    eintrag(ungeboren, "mnuEinfuegenFehlgeburt", [this] { werkzeugWaehlen(4); });
    eintrag(ungeboren, "mnuEinfuegenTotgeburtMaennlich", [this] { werkzeugWaehlen(5); });
    eintrag(ungeboren, "mnuEinfuegenTotgeburtWeiblich", [this] { werkzeugWaehlen(6); });
    QMenu *zwillinge = neuesMenue(einfuegen, "mnuEinfuegenZwillinge");
    QMenu *zweieiig = neuesMenue(zwillinge, "mnuMenue_ZweieiigeZwillinge");
    // zwilling builds a handler bound to one Zwillingsart. Both the Insert twin submenus and the
    // palette's twins menu use it, so an item in either place calls mnuZwillinge_Click with the
    // same kind.
    auto zwilling = [this](Zwillingsart art) {
        return [ep = &m_editor, art] { mnuZwillinge_Click(*ep, art); };
    };
    eintrag(zweieiig, "mnuEinfuegen_mw1", zwilling(Zwillingsart::MaennlichWeiblich));
    eintrag(zweieiig, "mnuEinfuegen_ww1", zwilling(Zwillingsart::WeiblichWeiblich));
    eintrag(zweieiig, "mnuEinfuegen_mm1", zwilling(Zwillingsart::MaennlichMaennlich));
    QMenu *eineiig = neuesMenue(zwillinge, "mnuMenue_EineiigeZwillinge");
    eintrag(eineiig, "mnuEinfuegen_ww2", zwilling(Zwillingsart::EineiigWeiblichWeiblich));
    eintrag(eineiig, "mnuEinfuegen_mm2", zwilling(Zwillingsart::EineiigMaennlichMaennlich));
    eintrag(einfuegen, "mnuEinfuegenEltern", [this] { werkzeugWaehlen(11); });
    neueTrennlinie(einfuegen, "mnuStr9");
    eintrag(einfuegen, "mnuPfeil", [this] { werkzeugWaehlen(15); });
    eintrag(einfuegen, "mnuDoppelpfeil", [this] { werkzeugWaehlen(16); });
    neueTrennlinie(einfuegen, "mnuStr11");
    eintrag(einfuegen, "mnuEinfuegenTextfeld", [this] { werkzeugWaehlen(10); });
    eintrag(einfuegen, "mnuEinfuegenKreislinie", [this] { werkzeugWaehlen(9); });
    // The separator starts hidden; kontextmenueZeigen shows it when the page's context menu opens
    // with mnuEinfuegen8Sichtbar set.
    neueTrennlinie(einfuegen, "mnustr15")->setVisible(false);
    // This is the paste item of the empty page's context menu. It disables itself and hides its
    // separator before pasting, so a second click cannot paste twice.
    eintrag(einfuegen, "mnuEinfuegen8", [this, &e = m_editor] {
        // Used once, the item waits for the next context menu of the empty page.
        aktion(QStringLiteral("mnuEinfuegen8"))->setEnabled(false);
        aktion(QStringLiteral("mnustr15"))->setVisible(false);
        e.mnuEinfuegen8Aktiv = false;
        // An empty clipboard pastes nothing and leaves the document unchanged.
        if (EinfuegenMoeglich(e))
            mnuEinfuegen8_Click(e);
    });
    // Opening Insert hides the person bar, just as opening Edit does.
    connect(einfuegen, &QMenu::aboutToShow, this, [this] { personenleisteVerstecken(); });

    // ---- View ----
    QMenu *ansicht = bar("mnuAnsicht");
    eintrag(ansicht, "mnuWerkzeugleiste", [this] { WerkzeugleisteUmschalten(); });
    eintrag(ansicht, "mnuRasterAnzeigen", [this] { mnuRasterAnzeigen_Click(); });
    QMenu *raster = neuesMenue(ansicht, "mnuRastergroesse");
    // The grid-size items are checkable. Index 0 selects the small step and 1 the large step.
    eintrag(raster, "mnuRasterKlein", [this] { rasterStufeSetzen(0); })->setCheckable(true);
    eintrag(raster, "mnuRasterGross", [this] { rasterStufeSetzen(1); })->setCheckable(true);
    QMenu *legende = neuesMenue(ansicht, "mnuLegende");
    eintrag(legende, "mnuLegendeEinstellungen", [this] { mnuLegendeEinstellungen_Click(); });
    eintrag(legende, "mnuLegendeAktualisieren", [this] { Legende(); });
    // The item flips the check state of the btnLegende button and then calls Legende(). A click on
    // that checkable button also flips its state and then reaches Legende() through
    // Coolbar1_ButtonClick, so the menu item and the button act as one toggle.
    eintrag(legende, "mnuLegendeAnzeigen", [this] {
        QAction *b = knopf(QStringLiteral("btnLegende"));
        b->setChecked(!b->isChecked());
        Legende();
    });
    QMenu *farben = neuesMenue(ansicht, "mnuFarbschema");
    // The colour-scheme items pass 0, 1 or 2. These are the same values that the toolbar's
    // colour-scheme drop-down passes to farbschemaSetzen.
    eintrag(farben, "mnuSchwarzWeiss", [this] { farbschemaSetzen(0); })->setCheckable(true);
    eintrag(farben, "mnuGraustufen", [this] { farbschemaSetzen(1); })->setCheckable(true);
    eintrag(farben, "mnuFarbig", [this] { farbschemaSetzen(2); })->setCheckable(true);
    eintrag(ansicht, "mnuSchriftart", [this] { mnuSchriftart_Click(); });
    eintrag(ansicht, "mnuAltersangabe", [this] { mnuAltersangabe_Click(); });
    QMenu *groesse = neuesMenue(ansicht, "mnuSymbolGroesse");
    eintrag(groesse, "mnuSymbolKleiner", [&e = m_editor] { mnuSymbolKleiner_Click(e); });
    eintrag(groesse, "mnuSymbolGroesser", [&e = m_editor] { mnuSymbolGroesser_Click(e); });
    // Whether the symbol-size submenu is enabled is decided afresh each time View opens.
    connect(ansicht, &QMenu::aboutToShow, this, [this] {
        menue(QStringLiteral("mnuSymbolGroesse"))->setEnabled(SymbolGroesseMenueAktiv(m_editor));
    });

    // ---- ? ----
    QMenu *hilfe = bar("mnuHelp");
    eintrag(hilfe, "mnuHilfethemen", [this] { mnuHilfethemen_Click(); });
    eintrag(hilfe, "mnuInfo", [this] { mnuInfo_Click(); });
    eintrag(hilfe, "mnuEinstellungen", [this] { mnuEinstellungen_Click(); });

    // ---- context menus of the page ----
    QMenu *person = neuesMenue(nullptr, "mnuPerson");
    eintrag(person, "mnuSymbolBearbeiten", [this] { picVorschau->leinwand().SymbolDialogOeffnen(); });
    neueTrennlinie(person, "mnuStr12");
    eintrag(person, "mnuBeziehungErstellen2", [this] { picVorschau->leinwand().mnuBeziehungErstellen2_Click(); });
    eintrag(person, "mnuPartnerschaftsLinie", [this] { picVorschau->leinwand().mnuPartnerschaftsLinie_Click(); });
    eintrag(person, "mnuKindVon", [this] { picVorschau->leinwand().mnuKindVon_Click(); });
    neueTrennlinie(person, "mnuStr2");
    eintrag(person, "mnuSymbolVergroessern", [&e = m_editor] { mnuSymbolVergroessern_Click(e); });
    eintrag(person, "mnuSymbolVerkleinern", [&e = m_editor] { mnuSymbolVerkleinern_Click(e); });
    neueTrennlinie(person, "mnuStr10");
    eintrag(person, "mnuAusschneiden2", [&e = m_editor] { mnuAusschneiden_Click(e); });
    eintrag(person, "mnuKopieren2", [&e = m_editor] { mnuKopieren_Click(e); });
    eintrag(person, "mnuSymbolLoeschen", [&e = m_editor] { mnuSymbolLoeschen_Click(e); });
    // GroessenMenueAktualisieren recomputes the editor's size flags first, and the two size items
    // then copy them. The items therefore match the current symbol every time the menu opens.
    connect(person, &QMenu::aboutToShow, this, [this] {
        GroessenMenueAktualisieren(m_editor);
        aktion(QStringLiteral("mnuSymbolVergroessern"))->setEnabled(m_editor.mnuSymbolVergroessernAktiv);
        aktion(QStringLiteral("mnuSymbolVerkleinern"))->setEnabled(m_editor.mnuSymbolVerkleinernAktiv);
    });

    QMenu *bezLinie = neuesMenue(nullptr, "mnuBezLinie");
    eintrag(bezLinie, "mnuBLinieBearbeiten", [this] { picVorschau->leinwand().mnuBLinieBearbeiten_Click(); });
    eintrag(bezLinie, "mnuBezLinieLoeschen", [&e = m_editor] { BezLinieLoeschen(e); });

    QMenu *pfeil = neuesMenue(nullptr, "mnuPfeil1");
    // Deleting an arrow goes down the same path as Edit's Delete item.
    eintrag(pfeil, "mnuPfeilLoeschen", [&e = m_editor] { mnuLoeschen1_Click(e); });

    QMenu *pLinie = neuesMenue(nullptr, "mnuPLinie");
    eintrag(pLinie, "mnuPLiniebearbeiten", [this] { picVorschau->leinwand().mnuPLiniebearbeiten_Click(); });
    eintrag(pLinie, "mnuPLineLoeschen", [&e = m_editor] { PartnerschaftslinieLoeschen(e); });

    QMenu *kindLinie = neuesMenue(nullptr, "mnuKindLinie");
    eintrag(kindLinie, "mnuLeiblichesKind", [&e = m_editor] { mnuLeiblichesKind_Click(e); });
    eintrag(kindLinie, "mnuAdoptiert", [&e = m_editor] { mnuAdoptiert_Click(e); });
    eintrag(kindLinie, "mnuPflegekind", [&e = m_editor] { mnuPflegekind_Click(e); });
    neueTrennlinie(kindLinie, "mnuStr7");
    eintrag(kindLinie, "mnuKindLinieLoeschen", [&e = m_editor] { KindLinieLoeschen(e); });

    QMenu *kreislinie = neuesMenue(nullptr, "mnuKreislinie");
    eintrag(kreislinie, "mnuKreisLinieLoeschen", [&e = m_editor] { KreislinieLoeschen(e); });

    QMenu *textbox = neuesMenue(nullptr, "mnuTextBox");
    eintrag(textbox, "mnuTextbearbeiten", [this] { picVorschau->leinwand().mnuTextbearbeiten_Click(); });
    eintrag(textbox, "mnuTextBoxAusschneiden", [&e = m_editor] { mnuTextBoxAusschneiden_Click(e); });
    eintrag(textbox, "mnuTextBoxKopieren", [&e = m_editor] { mnuTextBoxKopieren_Click(e); });
    eintrag(textbox, "mnuTextboxLoeschen", [&e = m_editor] { TextboxLoeschen(e); });

    // The palette's twins menu repeats the Insert twin items under different names but uses the
    // same zwilling handlers.
    QMenu *palettenZwillinge = neuesMenue(nullptr, "mnuZwillinge");
    QMenu *zweieiig2 = neuesMenue(palettenZwillinge, "mnuZweieiige_Zwillinge");
    eintrag(zweieiig2, "mnuZwillinge_maennlich_weiblich", zwilling(Zwillingsart::MaennlichWeiblich));
    eintrag(zweieiig2, "mnuZwillinge_weiblich_weiblich", zwilling(Zwillingsart::WeiblichWeiblich));
    eintrag(zweieiig2, "mnuZwilling_Maennlich_Maennlich", zwilling(Zwillingsart::MaennlichMaennlich));
    QMenu *eineiig2 = neuesMenue(palettenZwillinge, "mnuEineiigeZwillinge");
    eintrag(eineiig2, "mnuZwillingeEineiig_weiblich_weiblich", zwilling(Zwillingsart::EineiigWeiblichWeiblich));
    eintrag(eineiig2, "mnuZwillingeeineiig_maennlich_maennlich", zwilling(Zwillingsart::EineiigMaennlichMaennlich));

    QMenu *auswahl = neuesMenue(nullptr, "mnuAuswahlBox");
    // After cut or copy from the selection box, the mouse pointer is reset to the standard shape.
    eintrag(auswahl, "mnuAusschneiden4", [this, &e = m_editor] {
        mnuAusschneiden_Click(e);
        standardMauszeiger();
    });
    eintrag(auswahl, "mnuKopieren4", [this, &e = m_editor] {
        mnuKopieren_Click(e);
        standardMauszeiger();
    });
    eintrag(auswahl, "mnuLoeschen4", [&e = m_editor] { mnuLoeschen4_Click(e); });
    QMenu *machZwillinge = neuesMenue(auswahl, "mnuMakeTwins");
    // The "make twins" submenu starts hidden. Each time the selection menu opens, its menu action
    // is shown or hidden according to mnuMakeTwinsSichtbar.
    machZwillinge->menuAction()->setVisible(false);
    eintrag(machZwillinge, "mnuTwinszweiiig", [&e = m_editor] { mnuTwinszweiiig_Click(e); });
    eintrag(machZwillinge, "mnuTwinsEineiig", [&e = m_editor] { mnuTwinsEineiig_Click(e); });
    connect(auswahl, &QMenu::aboutToShow, this, [this] {
        aktion(QStringLiteral("mnuMakeTwins"))->setVisible(m_editor.mnuMakeTwinsSichtbar);
    });

    // The clipboard menu: a paste item of its own, opened by its blank entry at the right
    // end of the menu bar.
    QMenu *ablage = neuesMenue(nullptr, "mnuZwischenablage");
    eintrag(ablage, "mnuEinfuegen7", [&e = m_editor] { mnuEinfuegen7_Click(e); });
    // Blanks only, so the entry is wide enough to be hit yet shows no text.
    ablage->setTitle(QStringLiteral("    "));
    // This menu is created without a parent, like the context menus, and only then added to the
    // bar. Because it is added after all the bar menus, it sits at the right end.
    menuBar()->addMenu(ablage);
}

// Each name in MenueBildTabelle is paired with a picture number. Names that have no registered
// action are skipped, so this must run after menuesEinrichten.
void Hauptfenster::menueBilderSetzen()
{
    // Items with a check mark elsewhere carry no picture, so the mark shows normally.
    for (const auto &[name, nummer] : MenueBildTabelle())
        if (QAction *a = aktion(QLatin1String(name)))
            a->setIcon(MenueBild(nummer));
}

// For each caption, a registered menu gets it as its title; otherwise a registered action gets it
// as its text; names found in neither map are ignored. Menus are checked first because each menu's
// menuAction is also stored in m_aktionen under the same name.
void Hauptfenster::spracheSetzen(bool deutsch)
{
    for (const Beschriftung &b : MenueBeschriftungen()) {
        const QString name = QLatin1String(b.name);
        if (QMenu *m = menue(name))
            m->setTitle(ohneKuerzel(b.text(deutsch)));
        else if (QAction *a = aktion(name))
            a->setText(ohneKuerzel(b.text(deutsch)));
    }
    // The English caption of Delete names its key; the German one shows it beside the
    // text as every other item with a key does. The window's own Del shortcut does the
    // work; this one acts only inside the open menu.
    if (QAction *loeschen = aktion(QStringLiteral("mnuLoeschen1"))) {
        // WidgetShortcut limits the item's key to the open menu. If the item and the window's
        // QShortcut were both window-wide on Delete, Qt would treat the key as ambiguous and
        // trigger neither. In English the empty sequence removes the key from the item.
        loeschen->setShortcutContext(Qt::WidgetShortcut);
        loeschen->setShortcut(deutsch ? QKeySequence(Qt::Key_Delete) : QKeySequence());
    }
    knopfTexteSetzen(deutsch);

    // The dialogs and menus Qt makes itself speak the program's language. Without Qt's
    // German file they stay English.
    if (deutsch && !m_qtDeutsch) {
        auto *uebersetzung = new QTranslator(this);
        // If loading fails, the translator is deleted and m_qtDeutsch stays null, so the next
        // switch to German tries to load it again.
        if (uebersetzung->load(QStringLiteral("qtbase_de"),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(uebersetzung);
            m_qtDeutsch = uebersetzung;
            // The widgets take the new language now, not when the first dialog runs (its
            // buttons would be named anew under the program's own texts).
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        } else {
            delete uebersetzung;
        }
    } else if (!deutsch && m_qtDeutsch) {
        delete m_qtDeutsch; // takes itself out of the application
        m_qtDeutsch = nullptr;
    }
}

// Does nothing before the menus exist. Cut and Copy share one condition, while Paste and Delete
// each have their own.
void Hauptfenster::bearbeitenMenueAktualisieren()
{
    QAction *ausschneiden = aktion(QStringLiteral("mnuAusschneiden"));
    if (!ausschneiden)
        return;
    const bool auswahl = AusschneidenKopierenMoeglich(m_editor);
    ausschneiden->setEnabled(auswahl);
    aktion(QStringLiteral("mnuKopieren"))->setEnabled(auswahl);
    aktion(QStringLiteral("mnuEinfuegen"))->setEnabled(EinfuegenMoeglich(m_editor));
    aktion(QStringLiteral("mnuLoeschen1"))->setEnabled(m_editor.mnuLoeschen1Aktiv);
}

// Unknown names are ignored. The pending page update runs before the menu opens, because exec
// blocks until the menu closes. A chosen item's handler runs inside exec. befehleAktualisieren
// runs afterwards, even when the menu was dismissed without a choice.
void Hauptfenster::kontextmenueZeigen(const QString &name)
{
    QMenu *m = menue(name);
    if (!m)
        return;
    m_editor.VorschauNachholen();
    if (name == QLatin1String("mnuPerson")) {
        // An institution has no line items; a child has its parents already.
        for (const char *n : {"mnuBeziehungErstellen2", "mnuPartnerschaftsLinie", "mnuKindVon", "mnuStr2"})
            aktion(QLatin1String(n))->setVisible(m_editor.mnuPersonLinienSichtbar);
        aktion(QStringLiteral("mnuKindVon"))->setEnabled(m_editor.mnuKindVonAktiv);
    } else if (name == QLatin1String("mnuSymbolEinfuegen")) {
        // The page's context menu offers Paste only while the clipboard holds something;
        // the separator above it shows in any case.
        const bool paste = m_editor.mnuEinfuegen8Sichtbar && m_editor.mnuEinfuegen8Aktiv;
        aktion(QStringLiteral("mnuEinfuegen8"))->setVisible(paste);
        aktion(QStringLiteral("mnuEinfuegen8"))->setEnabled(paste);
        aktion(QStringLiteral("mnustr15"))->setVisible(m_editor.mnuEinfuegen8Sichtbar);
    }
    m->exec(QCursor::pos());
    befehleAktualisieren();
}

void Hauptfenster::werkzeugWaehlen(int index)
{
    // The item arms the tool exactly as its palette button does.
    picVorschau->leinwand().cmdSymb_Click(index);
}

} // namespace orv
