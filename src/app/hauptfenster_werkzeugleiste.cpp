// The main window's toolbar (Coolbar1): its buttons with keys, tool tips and drop-down
// items, and what a click on a button or an item does.

#include "hauptfenster.h"

#include "beschriftungen.h"
#include "canvas/seitenansicht.h"
#include "menuebilder.h"
#include "output/druckausgabe.h"
#include "output/druckdialog.h"
#include "output/druckraender.h"
#include "projektbefehle.h"
#include "zoomstufen.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace orv {

// Adds a plain toolbar button with the picture for key and an empty caption; knopfTexteSetzen
// later gives it its tool tip. The action is registered in m_knoepfe, and the button the toolbar
// made for it is registered in m_knopfWidgets. If umschalter is set, the button keeps a pressed
// state.
QAction *Hauptfenster::neuerKnopf(const QString &key, bool umschalter)
{
    QAction *a = Coolbar1->addAction(WerkzeugBild(key), QString());
    a->setObjectName(key);
    a->setCheckable(umschalter);
    m_knoepfe.insert(key, a);
    // widgetForAction returns the widget the toolbar made for this action. The cast skips the
    // registration when that widget is not a QToolButton.
    if (auto *b = qobject_cast<QToolButton *>(Coolbar1->widgetForAction(a))) {
        b->setObjectName(key);
        m_knopfWidgets.insert(key, b);
    }
    // A click acts on the key; setting a pressed state from code raises nothing.
    connect(a, &QAction::triggered, this, [this, key] { Coolbar1_ButtonClick(key); });
    return a;
}

// Builds a drop-down button whose menu holds one checkable item per key. Only the items are
// connected, and InstantPopup makes a click on the button open the menu instead of triggering its
// action. Items report a 1-based number, so the first key arrives as 1. If texte is shorter than
// eintragKeys, value(i) leaves the extra items with empty text.
QToolButton *Hauptfenster::neuerAuswahlknopf(const QString &key, const QStringList &eintragKeys,
                                             const QStringList &texte)
{
    auto *menue = new QMenu(this);
    menue->setObjectName(key + QStringLiteral("Menue"));
    for (int i = 0; i < eintragKeys.size(); ++i) {
        QAction *eintrag = menue->addAction(texte.value(i));
        eintrag->setObjectName(eintragKeys[i]);
        eintrag->setCheckable(true);
        m_knopfEintraege.insert(eintragKeys[i], eintrag);
        const QString eintragKey = eintragKeys[i];
        connect(eintrag, &QAction::triggered, this,
                [this, key, i, eintragKey] { Coolbar1_ButtonMenuClick(key, i + 1, eintragKey); });
    }
    // eintraegeHaken uses the key list stored here to turn item numbers back into item actions.
    m_eintragKeys.insert(key, eintragKeys);
    auto *a = new QAction(WerkzeugBild(key), QString(), this);
    a->setObjectName(key);
    a->setMenu(menue);
    auto *b = new QToolButton(Coolbar1);
    b->setObjectName(key);
    b->setDefaultAction(a);
    b->setPopupMode(QToolButton::InstantPopup);
    b->setAutoRaise(true);
    Coolbar1->addWidget(b);
    m_knoepfe.insert(key, a);
    m_knopfWidgets.insert(key, b);
    return b;
}

// The order of the calls below is the order of the buttons. The toolbar's view toggle is hidden
// and the window's context menu is switched off, so the user has no menu for hiding the toolbar.
void Hauptfenster::werkzeugleisteEinrichten()
{
    Coolbar1 = addToolBar(QStringLiteral("Coolbar1"));
    Coolbar1->setObjectName(QStringLiteral("Coolbar1"));
    Coolbar1->setMovable(false);
    Coolbar1->setFloatable(false);
    Coolbar1->setIconSize(QSize(16, 16));
    Coolbar1->toggleViewAction()->setVisible(false);
    setContextMenuPolicy(Qt::NoContextMenu);

    neuerKnopf(QStringLiteral("btnNeuesProjekt"), false);
    neuerKnopf(QStringLiteral("btnOeffnen"), false);
    neuerKnopf(QStringLiteral("btnSpeichern"), false);
    neuerKnopf(QStringLiteral("btnDrucken"), false);
    Coolbar1->addSeparator();
    neuerKnopf(QStringLiteral("btnUndo"), false)->setEnabled(false);
    neuerKnopf(QStringLiteral("btnRedo"), false)->setEnabled(false);
    Coolbar1->addSeparator();
    // Because the group is exclusive, checking one page orientation unchecks the other. Neither
    // orientation is checked here.
    auto *ausrichtung = new QActionGroup(this);
    ausrichtung->setExclusive(true);
    ausrichtung->addAction(neuerKnopf(QStringLiteral("btnHochformat"), true));
    ausrichtung->addAction(neuerKnopf(QStringLiteral("btnQuerformat"), true));
    Coolbar1->addSeparator();
    neuerKnopf(QStringLiteral("btnGitterZeichnen"), true);
    // This tool tip applies when there is no printer; knopfTexteSetzen replaces it when a default
    // printer is present.
    neuerKnopf(QStringLiteral("btnBlattraender"), true)->setToolTip(DruckrandTooltipOhneDrucker());
    QToolButton *papier = neuerAuswahlknopf(
        QStringLiteral("btnPapier"),
        {QStringLiteral("keyDINA4"), QStringLiteral("keyDINA5"), QStringLiteral("keyUSLetter")},
        {QStringLiteral("DIN A4"), QStringLiteral("DIN A5"), QStringLiteral("US Letter")});
    papier->setToolButtonStyle(Qt::ToolButtonTextOnly);
    papier->setMinimumWidth(78);
    papier->defaultAction()->setText(QStringLiteral("DIN A4"));
    Coolbar1->addSeparator();
    QStringList zoomKeys;
    // Each zoom key is derived from its step index: step i gets keyZoom followed by 80 + 10·i. So
    // step 0 gives keyZoom80 and step 2 gives keyZoom100.
    for (int i = 0; i < ZoomStufenAnzahl; ++i)
        zoomKeys.append(QStringLiteral("keyZoom") + QString::number(80 + 10 * i));
    QToolButton *zoom = neuerAuswahlknopf(QStringLiteral("btnZoom"), zoomKeys, ZoomEintragTexte());
    zoom->setToolButtonStyle(Qt::ToolButtonTextOnly);
    zoom->setMinimumWidth(62);
    zoom->defaultAction()->setText(QStringLiteral("100 %"));
    neuerKnopf(QStringLiteral("btnBildGroesser"), false);
    neuerKnopf(QStringLiteral("btnBildKleiner"), false);
    Coolbar1->addSeparator();
    // The toolbar button starts pressed.
    neuerKnopf(QStringLiteral("btnWerkzeugleiste"), true)->setChecked(true);
    neuerKnopf(QStringLiteral("btnLegende"), true);
    neuerAuswahlknopf(QStringLiteral("btnFarbschema"),
                      {QStringLiteral("keySchwarzweiss"), QStringLiteral("keyGraustufen"),
                       QStringLiteral("keyFarbig")},
                      {QStringLiteral("Monochrom"), QStringLiteral("Graustufen"),
                       QStringLiteral("Farbig")});
    neuerKnopf(QStringLiteral("btnClipboard"), true);
    neuerKnopf(QStringLiteral("btnAuswahlZuBild"), true);
    // An 8-pixel spacer after the last button.
    auto *luecke = new QWidget(Coolbar1);
    luecke->setFixedWidth(8);
    Coolbar1->addWidget(luecke);
}

// Toolbar buttons get the caption as their tool tip, while drop-down items get it as their text.
// Buttons are looked up first.
void Hauptfenster::knopfTexteSetzen(bool deutsch)
{
    for (const Beschriftung &b : WerkzeugBeschriftungen()) {
        const QString name = QLatin1String(b.name);
        if (QAction *k = knopf(name))
            k->setToolTip(b.text(deutsch));
        else if (QAction *eintrag = knopfEintrag(name))
            eintrag->setText(b.text(deutsch));
    }
    // With printer information the margins button names the printer.
    if (m_editor.StandardDruckerVorhanden)
        knopf(QStringLiteral("btnBlattraender"))
            ->setToolTip(DruckrandTooltip(deutsch, AktuellerDruckerName(m_editor)));
}

// Checks only the item with the 1-based number eintrag and unchecks every other item. For example,
// btnPapier with 2 checks keyDINA5; 0, or any number beyond the list, unchecks them all.
void Hauptfenster::eintraegeHaken(const QString &knopfKey, int eintrag)
{
    const QStringList keys = m_eintragKeys.value(knopfKey);
    for (int i = 0; i < keys.size(); ++i)
        if (QAction *a = knopfEintrag(keys[i]))
            a->setChecked(i + 1 == eintrag);
}

void Hauptfenster::papierAnzeigen(const FensterEinstellungen &f)
{
    eintraegeHaken(QStringLiteral("btnPapier"), f.papierEintrag);
    // The button's text shows the paper size that goes with the checked item.
    knopf(QStringLiteral("btnPapier"))->setText(f.papierText);
}

// Dispatches on the button's key. A key with no branch below still gets the shared tail: the page
// update and the refresh of command states.
void Hauptfenster::Coolbar1_ButtonClick(const QString &key)
{
    Editor &e = m_editor;
    Editor::Benutzeraktion aktion(e);
    if (key == QLatin1String("btnNeuesProjekt")) {
        mnuNeu_Click(e);
    } else if (key == QLatin1String("btnOeffnen")) {
        mnuOeffnen_Click(e);
    } else if (key == QLatin1String("btnSpeichern")) {
        GenogrammSpeichern(e);
    } else if (key == QLatin1String("btnDrucken")) {
        mnuDrucken_Click(e, this);
    } else if (key == QLatin1String("btnUndo")) {
        e.RueckgaengigAusfuehren();
    } else if (key == QLatin1String("btnRedo")) {
        e.WiederholenAusfuehren();
    } else if (key == QLatin1String("btnHochformat")) {
        e.Ausrichtung = 1;
        Bildgroessenveraenderung();
    } else if (key == QLatin1String("btnQuerformat")) {
        e.Ausrichtung = 2;
        Bildgroessenveraenderung();
    } else if (key == QLatin1String("btnGitterZeichnen")) {
        mnuRasterAnzeigen_Click();
    } else if (key == QLatin1String("btnBlattraender")) {
        druckraenderUmschalten();
    } else if (key == QLatin1String("btnBildGroesser")) {
        // Zoom steps run from 0 to ZoomStufenAnzahl − 1. At either end, the click changes nothing.
        if (m_zoomStufe < ZoomStufenAnzahl - 1)
            zoomStufeSetzen(m_zoomStufe + 1);
    } else if (key == QLatin1String("btnBildKleiner")) {
        if (m_zoomStufe > 0)
            zoomStufeSetzen(m_zoomStufe - 1);
    } else if (key == QLatin1String("btnWerkzeugleiste")) {
        WerkzeugleisteUmschalten();
    } else if (key == QLatin1String("btnLegende")) {
        Legende();
    } else if (key == QLatin1String("btnClipboard")) {
        // Each click arms the capture, whatever the button shows afterwards.
        e.BildausschnittAlsDatei = false;
        e.BildausschnittAktiv = true;
        knopf(QStringLiteral("btnAuswahlZuBild"))->setChecked(false);
    } else if (key == QLatin1String("btnAuswahlZuBild")) {
        e.BildausschnittAlsDatei = true;
        e.BildausschnittAktiv = true;
        knopf(QStringLiteral("btnClipboard"))->setChecked(false);
    }
    e.VorschauNachholen();
    befehleAktualisieren();
}

// The number eintrag is 1-based, as the drop-down items send it. key names the item that was
// chosen, and knopfKey names the button it belongs to.
void Hauptfenster::Coolbar1_ButtonMenuClick(const QString &knopfKey, int eintrag, const QString &key)
{
    Editor &e = m_editor;
    Editor::Benutzeraktion aktion(e);
    QAction *k = knopf(knopfKey);
    if (key == QLatin1String("keyUSLetter")) {
        k->setText(QStringLiteral("US Letter"));
        e.AktPapierformat = 1;
    } else if (key == QLatin1String("keyDINA4")) {
        k->setText(QStringLiteral("DIN A4"));
        e.AktPapierformat = 9;
    } else if (key == QLatin1String("keyDINA5")) {
        k->setText(QStringLiteral("DIN A5"));
        e.AktPapierformat = 11;
    }
    eintraegeHaken(knopfKey, eintrag);
    if (key == QLatin1String("keySchwarzweiss"))
        farbschemaSetzen(0);
    else if (key == QLatin1String("keyGraustufen"))
        farbschemaSetzen(1);
    else if (key == QLatin1String("keyFarbig"))
        farbschemaSetzen(2);
    // Item number n becomes zoom step n − 1; for example, item 3 becomes step 2. Every choice that
    // is not a zoom step, including a colour scheme, goes to the else branch and lays the page out
    // again.
    if (knopfKey == QLatin1String("btnZoom") && eintrag >= 1 && eintrag <= ZoomStufenAnzahl) {
        k->setText(ZoomKnopfKurztext(eintrag));
        // The step's own text and checks replace these at once.
        zoomStufeSetzen(eintrag - 1);
        eintraegeHaken(knopfKey, eintrag);
    } else {
        // A new paper size is laid out at once.
        Bildgroessenveraenderung();
    }
    // Focus returns to the page after the drop-down closes.
    picVorschau->setFocus();
}

// DruckrandUmschalten returns the resulting margin state, and the button shows that state instead
// of the one the click gave it.
void Hauptfenster::druckraenderUmschalten()
{
    // Without printer information a message says why, and the button springs back.
    knopf(QStringLiteral("btnBlattraender"))->setChecked(DruckrandUmschalten(m_editor));
}

} // namespace orv
