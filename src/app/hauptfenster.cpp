// The main window: start-up in its fixed order, the page canvas, the wheel and the
// keyboard filters, showing and closing.

#include "hauptfenster.h"

#include "canvas/leinwand.h"
#include "canvas/seitenansicht.h"
#include "canvas/werkzeugpalette.h"
#include "document/befehlsdienste.h"
#include "output/druckraender.h"
#include "render/seite.h"
#include "writer/dateischreiben.h"
#include "zoomstufen.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QUrl>
#include <QHBoxLayout>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QThread>
#include <QTimer>
#include <QWheelEvent>

namespace orv {

namespace {

// While a save waits for another program's lock on its file, the window does not answer:
// the pointer shows that it is busy.
void beschaeftigtZeigen(bool wartet)
{
    if (!qApp || QThread::currentThread() != qApp->thread())
        return;
    if (wartet)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

} // namespace

Hauptfenster::Hauptfenster(const QString &progIni, QWidget *parent)
    : Hauptfenster(progIni, QString(), parent)
{
}

Hauptfenster::Hauptfenster(const QString &progIni, const QString &startDatei, QWidget *parent)
    : QMainWindow(parent), m_editor(this),
      m_progIni(progIni.isEmpty() ? ProgIniPfadErmitteln() : progIni), m_startDatei(startDatei)
{
    // The window as designed: light grey, 17025 x 12570 twips, Arial 8.25 pt.
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Orvenda"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    setPalette(pal);
    resize(17025 / 15, 12570 / 15);
    setMinimumSize(9000 / 15, 6700 / 15);
    adresseOeffnen = [](const QString &adresse) { QDesktopServices::openUrl(QUrl(adresse)); };
    WarteAnzeigeSetzen(&beschaeftigtZeigen);
    seitenansichtEinrichten();
    menuesEinrichten();
    werkzeugleisteEinrichten();

    // ---- start-up ----
    // The start-up is one action: the page is drawn once at its end, or, with a file named
    // on the command line, once that file has been opened.
    Editor::Benutzeraktion start(m_editor);
    if (!m_startDatei.trimmed().isEmpty())
        start.vorschauAufschieben();
    m_editor.ProgLanguage = QStringLiteral("en");
    menueBilderSetzen();
    // Printer information and the printer's margins, read once.
    DruckRaenderErmitteln(m_editor);
    m_editor.Strichstaerke = 1;
    m_editor.LegendeX = 25.0;
    m_editor.LegendeY = 2.0;
    m_editor.LegendeBreite = 4.5;
    // The mouse wheel over the page zooms.
    picVorschau->installEventFilter(this);
    m_editor.Glaettungsgrad = 10;
    m_editor.DruckrandAnzeigen = false;
    m_editor.PartnerLinienAbstand = 1.8f;
    m_editor.RasterSichtbar = false;
    cboRaster = {QStringLiteral("3"), QStringLiteral("6"), QStringLiteral("9")};
    rasterStufeSetzen(0);
    m_editor.GrosseSymbolStandardgroesse = 1.2f;
    m_editor.KleineSymbolStandardgroesse = 0.6f;

    cboBildGroesse = ZoomListenTexte();
    m_zoomStufe = 3;

    // Settings: English captions first, then the stored values and the stored language.
    SpracheEnglisch();
    const FensterEinstellungen f = EinstellungenLaden(m_editor, m_progIni);
    rasterStufeSetzen(f.rasterIndex);
    knopf(QStringLiteral("btnWerkzeugleiste"))->setChecked(f.werkzeugleisteGedrueckt);
    knopf(QStringLiteral("btnQuerformat"))->setChecked(true);
    ZoomIndex = f.zoomIndex;
    m_zoomStufe = f.zoomIndex;
    spracheSetzen(m_editor.ProgLanguage == QLatin1String("de"));
    papierAnzeigen(f);

    // Every start shows the page in colour and in landscape, whatever the settings held.
    farbschemaSetzen(2);
    m_editor.Ausrichtung = 2;
    VorschauAnordnen();
    // The empty start page is the first undo snapshot.
    m_editor.Sichern();
    Bildgroessenveraenderung();
    AuswahlrahmenVerstecken(m_editor);
    m_editor.ProjektGeaendert = false;
    titelAktualisieren();

    // Keyboard shortcuts see the current Edit states.
    qApp->installEventFilter(this);
}

Hauptfenster::~Hauptfenster()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

void Hauptfenster::seitenansichtEinrichten()
{
    auto *mitte = new QWidget(this);
    auto *zeile = new QHBoxLayout(mitte);
    zeile->setContentsMargins(0, 0, 0, 0);
    zeile->setSpacing(0);

    // The palette column at the left edge, 960 twips wide.
    m_linkeSpalte = new QWidget(mitte);
    m_linkeSpalte->setObjectName(QStringLiteral("frmToolbar"));
    m_linkeSpalte->setFixedWidth(960 / 15);
    auto *spalte = new QVBoxLayout(m_linkeSpalte);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    zeile->addWidget(m_linkeSpalte);

    // The grey viewport with the scroll bars; the page canvas and its shadow inside.
    picBack = new QScrollArea(mitte);
    picBack->setObjectName(QStringLiteral("picBack"));
    picBack->setFrameShape(QFrame::NoFrame);
    QPalette grau = picBack->palette();
    grau.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    picBack->setPalette(grau);
    picBack->setBackgroundRole(QPalette::Window);
    picBack->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    picBack->setWidgetResizable(false);
    // One arrow step is 160 twips.
    picBack->horizontalScrollBar()->setSingleStep(160 / 15);
    picBack->verticalScrollBar()->setSingleStep(160 / 15);
    m_traeger = new QWidget;
    m_traeger->setObjectName(QStringLiteral("picBackFlaeche"));
    m_traeger->setAutoFillBackground(true);
    m_traeger->setPalette(grau);
    shpShadow = new QWidget(m_traeger);
    shpShadow->setObjectName(QStringLiteral("shpShadow"));
    shpShadow->setAutoFillBackground(true);
    QPalette schatten = shpShadow->palette();
    schatten.setColor(QPalette::Window, QColor(35, 35, 35));
    shpShadow->setPalette(schatten);
    picVorschau = new SeitenAnsicht(m_editor, m_traeger);
    picBack->setWidget(m_traeger);
    zeile->addWidget(picBack, 1);
    setCentralWidget(mitte);

    // The palette with the person bar, working on the canvas's mouse handling.
    m_palette = new Werkzeugpalette(picVorschau->leinwand(), m_linkeSpalte);
    m_linkeSpalte->setFixedWidth(qMax(960 / 15, m_palette->width()));
    spalte->addWidget(m_palette, 0, Qt::AlignTop | Qt::AlignHCenter);
    spalte->addStretch(1);
    // Moving the mouse over the window, the palette column or the viewport hides the
    // palette's tool tip; a click beside the page gives the page the keyboard focus.
    for (QWidget *w : {static_cast<QWidget *>(mitte), m_linkeSpalte, picBack->viewport(), m_traeger}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
}

void Hauptfenster::vorschau()
{
    if (!picVorschau)
        return;
    ++m_vorschauAnzahl;
    picVorschau->vorschau();
    // A loaded page of other proportions changes the canvas: place it anew.
    if (picVorschau->size() != m_letzteCanvasGroesse)
        VorschauAnordnen();
}

void Hauptfenster::seiteLeeren()
{
    if (picVorschau)
        picVorschau->leeren();
}

double Hauptfenster::seitenflaecheBreite() const
{
    return m_editor.Blattbreite;
}

void Hauptfenster::auswahlrahmenVerstecken()
{
    if (picVorschau)
        picVorschau->update();
}

void Hauptfenster::personenleisteVerstecken()
{
    m_editor.PersonenleisteSichtbar = false;
    paletteAktualisieren();
}

FensterEinstellungen Hauptfenster::fensterEinstellungen() const
{
    FensterEinstellungen f;
    f.zoomIndex = m_zoomStufe;
    f.rasterIndex = m_rasterStufe;
    f.werkzeugleisteGedrueckt = knopf(QStringLiteral("btnWerkzeugleiste"))->isChecked();
    return f;
}

bool Hauptfenster::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (objekt == picVorschau && ereignis->type() == QEvent::Wheel) {
        // One wheel message is one zoom step, whatever keys are held; a fine-grained
        // wheel counts a step per notch.
        const auto *rad = static_cast<QWheelEvent *>(ereignis);
        const int dy = rad->angleDelta().y();
        if (dy == 0)
            return true;
        if ((dy > 0) != (m_mausradRest > 0))
            m_mausradRest = 0;
        m_mausradRest += dy;
        if (std::abs(m_mausradRest) >= 120) {
            const bool vorwaerts = m_mausradRest > 0;
            m_mausradRest = 0;
            Editor::Benutzeraktion aktion(m_editor);
            mausradDrehen(vorwaerts);
        }
        return true;
    }
    if (ereignis->type() == QEvent::ShortcutOverride && isActiveWindow())
        bearbeitenMenueAktualisieren();
    if (objekt == picBack->viewport() || objekt == m_traeger || objekt == m_linkeSpalte
        || objekt == centralWidget()) {
        if (ereignis->type() == QEvent::MouseMove && m_palette)
            m_palette->toolTippVerstecken();
        if (objekt == picBack->viewport() || objekt == m_traeger) {
            if (ereignis->type() == QEvent::MouseButtonPress)
                picVorschau->setFocus();
            else if (ereignis->type() == QEvent::MouseButtonRelease)
                picVorschau->leinwand().viewportRelease();
        }
    }
    return QMainWindow::eventFilter(objekt, ereignis);
}

void Hauptfenster::resizeEvent(QResizeEvent *ereignis)
{
    QMainWindow::resizeEvent(ereignis);
    VorschauAnordnen();
}

} // namespace orv
