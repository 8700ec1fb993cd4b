// The main window's view: zoom steps and the canvas size, the placement of the page in
// the viewport, grid, colour scheme, legend, the tool palette switch, and the small
// settings dialogs of the View and ? menus.

#include "hauptfenster.h"

#include "altersanzeigedialog.h"
#include "canvas/seitenansicht.h"
#include "canvas/werkzeugpalette.h"
#include "dialogs/liniendialoge.h"
#include "dialogs/persondialog.h"
#include "dialogs/textboxdialog.h"
#include "output/bildexport.h"
#include "document/befehlsdienste.h"
#include "document/zahlen.h"
#include "infodialog.h"
#include "legendendialog.h"
#include "render/legende.h"
#include "render/seite.h"
#include "schriftdialog.h"
#include "sprachdialog.h"
#include "zoomstufen.h"

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QGuiApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QUrl>

namespace orv {

// ---- zoom ----

void Hauptfenster::zoomStufeSetzen(int stufe)
{
    if (stufe < 0 || stufe >= cboBildGroesse.size())
        return;
    m_zoomStufe = stufe;
    Bildgroessenveraenderung();
}

void Hauptfenster::Bildgroessenveraenderung()
{
    AuswahlrahmenVerstecken(m_editor);
    m_editor.Strichstaerke = StrichstaerkeFuerZoom(m_zoomStufe);
    VorschauGroesseSetzen();
    const QString text = cboBildGroesse.value(m_zoomStufe);
    QAction *zoom = knopf(QStringLiteral("btnZoom"));
    if (zoom)
        zoom->setText(text);
    if (m_zoomStufe < 0 || m_zoomStufe >= ZoomStufenAnzahl) {
        eintraegeHaken(QStringLiteral("btnZoom"), 0);
        return;
    }
    eintraegeHaken(QStringLiteral("btnZoom"), m_zoomStufe + 1);
    if (QAction *groesser = knopf(QStringLiteral("btnBildGroesser")))
        groesser->setEnabled(m_zoomStufe < ZoomStufenAnzahl - 1);
    if (QAction *kleiner = knopf(QStringLiteral("btnBildKleiner")))
        kleiner->setEnabled(m_zoomStufe > 0);
}

void Hauptfenster::VorschauGroesseSetzen()
{
    const double prozent = ZoomProzent(cboBildGroesse.value(m_zoomStufe));
    QSize bildschirm(1920, 1080);
    if (const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen())
        bildschirm = s->size();
    picVorschau->setFlaeche(ZoomFlaeche(bildschirm, prozent));
    // The page fit narrows one side of the canvas to the page's proportions: fitted now,
    // so the canvas has its size before it is placed; drawn when the action ends.
    picVorschau->einpassen();
    m_editor.Vorschau();
    VorschauAnordnen();
}

void Hauptfenster::VorschauAnordnen()
{
    if (!picVorschau || !m_traeger)
        return;
    const QSize canvas = picVorschau->size();
    m_letzteCanvasGroesse = canvas;
    const QSize sicht = picBack->maximumViewportSize();
    // The shadow lies 80 twips to the right of and below the page.
    const int schatten = 80 / 15;
    // A page that fits the height keeps 120 twips above it; one that fits the width is
    // centred with a margin on either side.
    const bool hochPasst = canvas.height() + 200 / 15 <= sicht.height();
    const bool breitPasst = canvas.width() + 600 / 15 <= sicht.width();
    const int oben = hochPasst ? 120 / 15 : 0;
    const int rand = breitPasst ? 120 / 15 : 0;
    picVorschau->move(rand, oben);
    shpShadow->setGeometry(rand + schatten, oben + schatten, canvas.width(), canvas.height());
    shpShadow->lower();
    m_traeger->setFixedSize(canvas.width() + 2 * rand + schatten,
                            oben + canvas.height() + schatten + (hochPasst ? 0 : 120 / 15));
}

void Hauptfenster::mausradDrehen(bool vorwaerts)
{
    // The wheel always starts from the step now in use, whoever chose it.
    ZoomIndex = m_zoomStufe;
    if (vorwaerts) {
        ++ZoomIndex;
        if (ZoomIndex > ZoomStufenAnzahl - 1)
            ZoomIndex = ZoomStufenAnzahl - 1;
    } else {
        --ZoomIndex;
        if (ZoomIndex <= 0)
            ZoomIndex = 0;
    }
    zoomStufeSetzen(ZoomIndex);
}

// ---- grid ----

void Hauptfenster::rasterStufeSetzen(int stufe)
{
    if (stufe < 0 || stufe >= cboRaster.size())
        return;
    m_rasterStufe = stufe;
    cboRaster_Click();
}

void Hauptfenster::cboRaster_Click()
{
    m_editor.Rastergroesse = float(Val(cboRaster.value(m_rasterStufe))) / 10.0f;
    if (QAction *klein = aktion(QStringLiteral("mnuRasterKlein")))
        klein->setChecked(m_rasterStufe == 0);
    if (QAction *gross = aktion(QStringLiteral("mnuRasterGross")))
        gross->setChecked(m_rasterStufe != 0);
    m_editor.Vorschau();
}

void Hauptfenster::mnuRasterAnzeigen_Click()
{
    const bool en = m_editor.ProgLanguage == QLatin1String("en");
    QAction *menueEintrag = aktion(QStringLiteral("mnuRasterAnzeigen"));
    QAction *gitter = knopf(QStringLiteral("btnGitterZeichnen"));
    if (m_editor.RasterSichtbar) {
        m_editor.RasterSichtbar = false;
        gitter->setChecked(false);
        menueEintrag->setText(en ? QStringLiteral("Show Grid") : QStringLiteral("Raster anzeigen"));
    } else {
        m_editor.RasterSichtbar = true;
        gitter->setChecked(true);
        menueEintrag->setText(en ? QStringLiteral("Hide Grid") : QStringLiteral("Raster ausblenden"));
    }
    m_editor.Vorschau();
}

// ---- colour scheme ----

void Hauptfenster::farbschemaSetzen(int schema)
{
    const char *menuenamen[] = {"mnuSchwarzWeiss", "mnuGraustufen", "mnuFarbig"};
    for (int i = 0; i < 3; ++i)
        if (QAction *a = aktion(QLatin1String(menuenamen[i])))
            a->setChecked(i == schema);
    eintraegeHaken(QStringLiteral("btnFarbschema"), schema + 1);
    m_editor.Farbschema = schema;
    FarbschemaFarbenSetzen(m_editor);
    m_editor.Vorschau();
}

// ---- tool palette ----

void Hauptfenster::WerkzeugleisteUmschalten()
{
    const bool en = m_editor.ProgLanguage == QLatin1String("en");
    QAction *menueEintrag = aktion(QStringLiteral("mnuWerkzeugleiste"));
    if (ToolBarUnsichtbar) {
        ToolBarUnsichtbar = false;
        m_linkeSpalte->show();
        menueEintrag->setText(en ? QStringLiteral("Hide Toolbar")
                                 : QStringLiteral("Werkzeugleiste ausblenden"));
    } else {
        ToolBarUnsichtbar = true;
        m_linkeSpalte->hide();
        menueEintrag->setText(en ? QStringLiteral("Show Toolbar")
                                 : QStringLiteral("Werkzeugleiste einblenden"));
    }
    VorschauAnordnen();
}

// ---- legend ----

void Hauptfenster::Legende()
{
    const bool gedrueckt = knopf(QStringLiteral("btnLegende"))->isChecked();
    orv::Legende(m_editor, gedrueckt);
    if (QAction *a = aktion(QStringLiteral("mnuLegendeAnzeigen")))
        a->setText(m_editor.mnuLegendeAnzeigenText);
}

void Hauptfenster::ausrichtungsknoepfeSetzen()
{
    // An orientation other than portrait and landscape (from a file) presses neither.
    QAction *hoch = knopf(QStringLiteral("btnHochformat"));
    QAction *quer = knopf(QStringLiteral("btnQuerformat"));
    if (m_editor.Ausrichtung == 1 || m_editor.Ausrichtung == 2) {
        (m_editor.Ausrichtung == 1 ? hoch : quer)->setChecked(true);
        return;
    }
    // The group keeps one button pressed: release both outside its rule.
    QActionGroup *gruppe = hoch->actionGroup();
    if (gruppe)
        gruppe->setExclusive(false);
    hoch->setChecked(false);
    quer->setChecked(false);
    if (gruppe)
        gruppe->setExclusive(true);
}

void Hauptfenster::legendeUmschalten()
{
    // A loaded or renewed document says whether the legend shows, and the toolbar
    // shows its orientation and paper.
    ausrichtungsknoepfeSetzen();
    const int papier = m_editor.AktPapierformat == 11 ? 2 : m_editor.AktPapierformat == 1 ? 3
                     : m_editor.AktPapierformat == 9  ? 1 : 0;
    if (papier > 0) {
        const char *texte[] = {"DIN A4", "DIN A5", "US Letter"};
        eintraegeHaken(QStringLiteral("btnPapier"), papier);
        knopf(QStringLiteral("btnPapier"))->setText(QLatin1String(texte[papier - 1]));
    }
    knopf(QStringLiteral("btnLegende"))->setChecked(m_editor.LegendeAnzeigen);
    Legende();
}

void Hauptfenster::mnuLegendeEinstellungen_Click()
{
    LegendenDialog dlg(m_editor, knopf(QStringLiteral("btnLegende"))->isChecked(), this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    knopf(QStringLiteral("btnLegende"))->setChecked(dlg.legendeAnzeigen());
    Legende();
}

void Hauptfenster::legendeDialogZeigen()
{
    m_editor.VorschauNachholen(); // the window opens over the page as it now is
    mnuLegendeEinstellungen_Click();
}

// ---- palette and person bar ----

void Hauptfenster::paletteAktualisieren()
{
    if (m_palette)
        m_palette->aktualisieren();
    // A capture that ended shows both capture buttons released.
    if (!m_editor.BildausschnittAktiv) {
        if (QAction *a = knopf(QStringLiteral("btnClipboard")))
            a->setChecked(false);
        if (QAction *a = knopf(QStringLiteral("btnAuswahlZuBild")))
            a->setChecked(false);
    }
    if (picVorschau)
        picVorschau->update();
}

void Hauptfenster::standardMauszeiger()
{
    m_editor.Mauszeiger = 0;
    paletteAktualisieren();
}

// ---- dialogs the canvas opens ----

void Hauptfenster::textboxEditorZeigen(bool neu)
{
    m_editor.VorschauNachholen(); // the window opens over the page as it now is
    m_editor.NeueTextbox = neu;
    TextboxDialogZeigen(m_editor, this);
    befehleAktualisieren();
}

void Hauptfenster::bezLinienDialogZeigen(const QString &strAktLinie)
{
    m_editor.VorschauNachholen(); // the window opens over the page as it now is
    BezLinienDialogZeigen(m_editor, strAktLinie, this);
    befehleAktualisieren();
}

void Hauptfenster::pLinienDialogZeigen(const QString &strAktLinie)
{
    m_editor.VorschauNachholen(); // the window opens over the page as it now is
    PLinienDialogZeigen(m_editor, strAktLinie, this);
    befehleAktualisieren();
}

void Hauptfenster::personDialogZeigen()
{
    m_editor.VorschauNachholen(); // the window opens over the page as it now is
    PersonDialogZeigen(m_editor, this);
    befehleAktualisieren();
}

void Hauptfenster::bildInZwischenablage(const QImage &bild)
{
    QGuiApplication::clipboard()->setImage(bild);
}

void Hauptfenster::auswahlAlsBildSpeichern(const QImage &bild)
{
    // A saved area ends the capture's file mode.
    if (AuswahlAlsBildSpeichern(m_editor, bild))
        m_editor.BildausschnittAlsDatei = false;
}

// ---- settings dialogs ----

void Hauptfenster::mnuSchriftart_Click()
{
    SchriftDialog dlg(m_editor, this);
    dlg.exec();
}

bool Hauptfenster::standardSchriftDialogZeigen(int links, int oben)
{
    m_editor.VorschauNachholen(); // the window opens over the page as it now is
    SchriftDialog dlg(m_editor, this);
    dlg.move(links, oben);
    return dlg.exec() == QDialog::Accepted;
}

void Hauptfenster::mnuAltersangabe_Click()
{
    AltersanzeigeDialog dlg(m_editor, m_progIni, this);
    dlg.exec();
}

void Hauptfenster::mnuEinstellungen_Click()
{
    SprachDialog dlg(m_editor, m_progIni, this);
    dlg.exec();
}

void Hauptfenster::mnuInfo_Click()
{
    InfoDialog dlg(m_editor, ProgrammVersion(), this);
    dlg.adresseOeffnen = adresseOeffnen;
    dlg.exec();
}

void Hauptfenster::mnuHilfethemen_Click()
{
    // The help follows the language of the menus, which is fixed for the run.
    const QString datei = menue(QStringLiteral("mnuDatei"))->title();
    if (datei == QLatin1String("Datei"))
        adresseOeffnen(InfoDialog::HilfeAdresse(true));
    if (datei == QLatin1String("File"))
        adresseOeffnen(InfoDialog::HilfeAdresse(false));
}

} // namespace orv
