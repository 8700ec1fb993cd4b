#pragma once
// The main window (frmMain): owns the editor state for the run, the menus, the toolbar,
// the page view with its zoom, and the view settings.

#include "app/einstellungen.h"
#include "document/editor.h"

#include <QHash>
#include <QMainWindow>
#include <QStringList>
#include <array>
#include <functional>

class QAction;
class QActionGroup;
class QMenu;
class QScrollArea;
class QToolBar;
class QToolButton;
class QTranslator;

namespace orv {
class SeitenAnsicht;
class Werkzeugpalette;
} // namespace orv

namespace orv {

class Hauptfenster : public QMainWindow, public EditorHost {
    Q_OBJECT
public:
    // progIni: the settings file; empty for the program's own (ProgIniPfadErmitteln).
    explicit Hauptfenster(const QString &progIni = QString(), QWidget *parent = nullptr);
    // startDatei: the file named on the command line, opened 200 ms after the window first
    // shows; the page is drawn once, when the file has been opened.
    Hauptfenster(const QString &progIni, const QString &startDatei, QWidget *parent = nullptr);
    ~Hauptfenster() override;

    static QString ProgrammVersion() { return QStringLiteral("1.3.015"); }

    Editor &editor() { return m_editor; }
    const QString &progIniPfad() const { return m_progIni; }
    SeitenAnsicht *seitenAnsicht() const { return picVorschau; }
    Werkzeugpalette *werkzeugpalette() const { return m_palette; }

    // ---- controls by name, for the commands and for tests ----
    // Menu items, separators and submenus (their menu action) by object name.
    QAction *aktion(const QString &name) const { return m_aktionen.value(name); }
    QMenu *menue(const QString &name) const { return m_menues.value(name); }
    // Toolbar buttons by key ("btnFarbschema" for the colour-scheme button) and their
    // drop-down items by key.
    QAction *knopf(const QString &key) const { return m_knoepfe.value(key); }
    QToolButton *knopfWidget(const QString &key) const { return m_knopfWidgets.value(key); }
    QAction *knopfEintrag(const QString &key) const { return m_knopfEintraege.value(key); }
    QToolBar *werkzeugleiste() const { return Coolbar1; }

    // ---- EditorHost ----
    void vorschau() override;
    bool vorschauSammeln() const override { return true; }
    void seiteLeeren() override;
    void befehleAktualisieren() override;
    void auswahlrahmenVerstecken() override;
    void personenleisteVerstecken() override;
    Knopf meldung(const QString &text, const QString &titel, Knoepfe knoepfe,
                  Symbol symbol) override;
    QString dateiOeffnenDialog(const QString &titel, const QString &filter,
                               const QString &ordner, const QString &name) override;
    QString dateiSpeichernDialog(const QString &titel, const QString &filter,
                                 const QString &ordner, const QString &name) override;
    void titelAktualisieren() override;
    void zuletztGeoeffnetAnzeigen() override;
    void legendeUmschalten() override;
    double seitenflaecheBreite() const override;
    void legendeDialogZeigen() override;
    bool standardSchriftDialogZeigen(int links, int oben) override;
    void paletteAktualisieren() override;
    void standardMauszeiger() override;
    void textboxEditorZeigen(bool neu) override;
    void bezLinienDialogZeigen(const QString &strAktLinie) override;
    void pLinienDialogZeigen(const QString &strAktLinie) override;
    void personDialogZeigen() override;
    void bildInZwischenablage(const QImage &bild) override;
    void auswahlAlsBildSpeichern(const QImage &bild) override;

    // The file named on the command line, opened 200 ms after the window first shows.
    void setStartDatei(const QString &datei) { m_startDatei = datei; }
    // How often the page has been drawn since the window was made.
    int vorschauAnzahl() const { return m_vorschauAnzahl; }

    // ---- zoom (hidden list cboBildGroesse) ----
    const QStringList &zoomTexte() const { return cboBildGroesse; }
    int zoomStufe() const { return m_zoomStufe; }
    // Selects a zoom step and applies it, as a selection in the list does.
    void zoomStufeSetzen(int stufe);
    void Bildgroessenveraenderung();
    void VorschauGroesseSetzen();
    void VorschauAnordnen();
    // One turn of the mouse wheel over the page: one zoom step forward or back.
    void mausradDrehen(bool vorwaerts);
    int ZoomIndex = 2; // the wheel's working copy of the zoom step

    // ---- grid (hidden list cboRaster) and colour scheme ----
    int rasterStufe() const { return m_rasterStufe; }
    void rasterStufeSetzen(int stufe);
    void mnuRasterAnzeigen_Click();
    void farbschemaSetzen(int schema);

    // ---- toolbar ----
    void Coolbar1_ButtonClick(const QString &key);
    void Coolbar1_ButtonMenuClick(const QString &knopfKey, int eintrag, const QString &key);
    void WerkzeugleisteUmschalten();
    bool ToolBarUnsichtbar = false;

    // ---- legend ----
    // The legend follows the pressed state of the toolbar's legend button.
    void Legende();
    // The portrait and landscape buttons show Editor::Ausrichtung.
    void ausrichtungsknoepfeSetzen();

    // ---- menus ----
    void SpracheEnglisch() { spracheSetzen(false); }
    void SpracheDeutsch() { spracheSetzen(true); }
    void mnuHilfethemen_Click();
    // Shows a context menu at the mouse pointer.
    void kontextmenueZeigen(const QString &name) override;

    // What the window keeps for the settings file.
    FensterEinstellungen fensterEinstellungen() const;

    // Opens a web or mail address (help pages, product page, support mail); tests
    // replace it.
    std::function<void(const QString &)> adresseOeffnen;

protected:
    void closeEvent(QCloseEvent *ereignis) override;
    void showEvent(QShowEvent *ereignis) override;
    void resizeEvent(QResizeEvent *ereignis) override;
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    Editor m_editor;
    QString m_progIni;
    QString m_startDatei;
    bool m_ersteAnzeige = true;
    int m_vorschauAnzahl = 0;
    int m_mausradRest = 0;

    // ---- page view ----
    QScrollArea *picBack = nullptr;  // grey viewport with the scroll bars
    QWidget *m_traeger = nullptr;    // holds the shadow and the canvas inside the viewport
    QWidget *shpShadow = nullptr;
    SeitenAnsicht *picVorschau = nullptr;
    QWidget *m_linkeSpalte = nullptr; // the tool palette and the person bar
    Werkzeugpalette *m_palette = nullptr;
    QSize m_letzteCanvasGroesse;
    QStringList cboBildGroesse;
    int m_zoomStufe = -1;
    QStringList cboRaster;
    int m_rasterStufe = -1;
    void seitenansichtEinrichten();
    void cboRaster_Click();

    // ---- menus (hauptfenster_menues.cpp) ----
    QHash<QString, QAction *> m_aktionen;
    QHash<QString, QMenu *> m_menues;
    std::array<QAction *, 4> mnuRecent{};
    void menuesEinrichten();
    QMenu *neuesMenue(QMenu *eltern, const char *name);
    QAction *neuerEintrag(QMenu *menue, const char *name);
    QAction *neueTrennlinie(QMenu *menue, const char *name);
    void menueBilderSetzen();
    void spracheSetzen(bool deutsch);
    // Qt's own texts in German (file and colour dialogs, the edit menu of text fields),
    // loaded while the program speaks German; none in English.
    QTranslator *m_qtDeutsch = nullptr;
    void bearbeitenMenueAktualisieren();
    void werkzeugWaehlen(int index);

    // ---- toolbar (hauptfenster_werkzeugleiste.cpp) ----
    QToolBar *Coolbar1 = nullptr;
    QHash<QString, QAction *> m_knoepfe;
    QHash<QString, QToolButton *> m_knopfWidgets;
    QHash<QString, QAction *> m_knopfEintraege;
    QHash<QString, QStringList> m_eintragKeys; // items of each drop-down button in order
    void werkzeugleisteEinrichten();
    QAction *neuerKnopf(const QString &key, bool umschalter);
    QToolButton *neuerAuswahlknopf(const QString &key, const QStringList &eintragKeys,
                                   const QStringList &texte);
    void knopfTexteSetzen(bool deutsch);
    void eintraegeHaken(const QString &knopfKey, int eintrag);
    void druckraenderUmschalten();
    void papierAnzeigen(const FensterEinstellungen &f);

    // ---- dialogs (hauptfenster_ansicht.cpp) ----
    void mnuSchriftart_Click();
    void mnuAltersangabe_Click();
    void mnuEinstellungen_Click();
    void mnuInfo_Click();
    void mnuLegendeEinstellungen_Click();
};

} // namespace orv
