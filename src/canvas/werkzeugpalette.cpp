/*
 * Builds the palette widget: a frame of tool buttons and a person bar frame with line tools and
 * flag buttons, placed from fixed twip tables converted to pixels. Each PaletteKnopf paints its
 * picture raised or sunken and reports moves and left releases. The palette forwards releases and
 * clicks to the Leinwand controller and repaints the pressed looks from the Editor whenever the
 * controller emits geaendert. Moves over a button drive one shared tool tip label: a new button
 * hides it and restarts a 500 ms timer that shows it, and moves over the frames' background hide
 * it.
 */
#include "werkzeugpalette.h"

#include "leinwand.h"
#include "werkzeugbilder.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace orv {

namespace {

// Rounds to the nearest pixel at 15 twips per pixel: 375 gives (375 + 7) / 15 = 25, and 60 gives
// 4.
constexpr int px(int twips) { return (twips + Werkzeugpalette::TwipsProPixel / 2) / Werkzeugpalette::TwipsProPixel; }

const QColor Hintergrund(224, 224, 224);
constexpr int KnopfTwips = 375;

// Places of the buttons in their frame, in twips (left, top).
struct Platz {
    int index;
    int links;
    int oben;
};
// Two columns at 30 and 450 twips (2 and 30 px), with rows 420 twips apart. Index 8 has no place,
// the twins button takes the slot at 450, 2100, and 12 to 14 sit in the person bar.
constexpr Platz PalettenPlaetze[] = {
    {1, 30, 0},     {2, 450, 0},     {18, 30, 420},  {19, 450, 420}, {20, 30, 840},
    {11, 450, 840}, {3, 30, 1260},   {4, 450, 1260}, {5, 30, 1680},  {6, 450, 1680},
    {7, 30, 2100},  {17, 30, 2520},  {16, 30, 3460}, {15, 450, 3460}, {10, 30, 3880},
    {9, 450, 3880},
};
constexpr Platz ZwillingePlatz{0, 450, 2100};
constexpr Platz PersonenleistenPlaetze[] = {{12, 30, 120}, {13, 450, 120}, {14, 30, 540}};
constexpr Platz EigenschaftPlaetze[] = {{1, 30, 1200}, {2, 450, 1200}, {3, 30, 1620}, {4, 450, 1620}};

struct Tipp {
    const char *knopf;
    const char *englisch;
    const char *deutsch;
};
// The first column is the key ToolTippText matches: palette numbers, "Z" for twins and "E1" to
// "E4" for the flags.
const Tipp ToolTipps[] = {
    {"1", "Male", "Männlich"},
    {"2", "Female", "Weiblich"},
    {"3", "Pregnancy", "Schwangerschaft"},
    {"4", "Miscarriage", "Fehlgeburt"},
    {"5", "Stillbirth Male", "Totgeburt männlich"},
    {"6", "Stillbirth Female", "Totgeburt weiblich"},
    {"7", "Abortion", "Abtreibung"},
    {"8", "Twins", "Zwillinge"},
    {"9", "Circle Line", "Kreislinie"},
    {"10", "Text", "Textfeld"},
    {"11", "Parents", "Eltern"},
    {"12", "Relationship Line", "Beziehungslinie"},
    {"13", "Partnership Line", "Partnerschaftslinie"},
    {"14", "Link As Child ", "Kindlinie"},
    {"15", "Arrow", "Pfeil "},
    {"16", "Double Arrow", "Doppelpfeil "},
    {"17", "Institution", "Institution, Einrichtung etc."},
    {"18", "Transgender - Female To Male", "Transgender - weiblich zu männlich"},
    {"19", "Transgender - Male To Female", "Transgender - männlich zu weiblich"},
    {"20", "Gender Nonconforming", "Divers"},
    {"Z", "Twins", "Zwillinge"},
    {"E1", "Index Person", "Indexperson"},
    {"E2", "Deceased", "Verstorben"},
    {"E3", "Alcohol- or Drug Addiction", "Alkohol- oder Drogensucht"},
    {"E4", "Physical or Mental Illness", "Körperliche oder psychische Erkrankung"},
};

} // namespace

// ---- PaletteKnopf ----

PaletteKnopf::PaletteKnopf(const QPixmap &bild, QWidget *parent)
    : QAbstractButton(parent), m_bild(bild), m_hintergrund(Hintergrund)
{
    // Tracking delivers moves without a pressed button, which the tool tip needs. The fixed size
    // is 25 px square.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(sizeHint());
}

QSize PaletteKnopf::sizeHint() const
{
    return QSize(px(KnopfTwips), px(KnopfTwips));
}

void PaletteKnopf::setGedrueckt(bool gedrueckt)
{
    if (m_gedrueckt == gedrueckt)
        return;
    m_gedrueckt = gedrueckt;
    update();
}

void PaletteKnopf::setHintergrund(const QColor &farbe)
{
    if (m_hintergrund == farbe)
        return;
    m_hintergrund = farbe;
    update();
}

void PaletteKnopf::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, m_hintergrund);
    // normal: raised, more so under the mouse; pressed: sunken
    const bool sinkt = m_gedrueckt || isDown();
    // A sunken button, pressed by the Editor's state or held by the mouse, keeps a 1 px frame;
    // only a hovered raised button gets 2 px.
    const int breite = (!sinkt && m_ueber) ? 2 : 1;
    qDrawShadePanel(&p, r, palette(), sinkt, breite);
    const int rand = 2;
    const QRect innen = r.adjusted(rand, rand, -rand, -rand);
    QPixmap bild = m_bild;
    if (!isEnabled()) {
        QPainter g(&bild);
        // SourceIn recolours only the pixels the picture already covers, so a disabled button
        // shows its shape in flat grey. m_bild stays unchanged because a copy is painted.
        g.setCompositionMode(QPainter::CompositionMode_SourceIn);
        g.fillRect(bild.rect(), QColor(160, 160, 160));
    }
    // Centres the picture in the inner area and shifts it one pixel down and right when sunk.
    const QPoint ecke = innen.center() - QPoint(bild.width() / 2, bild.height() / 2)
                        + (sinkt ? QPoint(1, 1) : QPoint());
    p.drawPixmap(ecke, bild);
}

void PaletteKnopf::mouseMoveEvent(QMouseEvent *ereignis)
{
    emit mausBewegt();
    QAbstractButton::mouseMoveEvent(ereignis);
    // the move belongs to the button: the frame beneath would hide the tool tip
    ereignis->accept();
}

void PaletteKnopf::mouseReleaseEvent(QMouseEvent *ereignis)
{
    // Only a left release inside the button counts. It is emitted before the base class emits
    // clicked, so cmdSymb_MouseUp runs before cmdSymb_Click.
    if (ereignis->button() == Qt::LeftButton && rect().contains(ereignis->position().toPoint()))
        emit losgelassen();
    QAbstractButton::mouseReleaseEvent(ereignis);
}

void PaletteKnopf::enterEvent(QEnterEvent *ereignis)
{
    m_ueber = true;
    update();
    QAbstractButton::enterEvent(ereignis);
}

void PaletteKnopf::leaveEvent(QEvent *ereignis)
{
    m_ueber = false;
    update();
    QAbstractButton::leaveEvent(ereignis);
}

// ---- Werkzeugpalette ----

Werkzeugpalette::Werkzeugpalette(Leinwand &leinwand, QWidget *parent)
    : QWidget(parent), m_leinwand(leinwand), m_editor(leinwand.editor())
{
    setObjectName(QStringLiteral("Werkzeugpalette"));
    // A 25 px button minus 2 px of border on each side gives 21 px pictures.
    const int bildSeite = px(KnopfTwips) - 4;

    // palette frame at (40, 560), the person bar at (40, 5300): here relative to (40, 560)
    m_frmToolbar = new QFrame(this);
    m_frmToolbar->setObjectName(QStringLiteral("frmToolbar"));
    m_frmToolbar->setGeometry(0, 0, px(915), px(4335));
    m_frame1 = new QFrame(this);
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    // The person bar starts 5300 - 560 = 4740 twips (316 px) below the palette frame's top. The
    // fixed size of 61 by 497 px covers both frames.
    m_frame1->setGeometry(0, px(5300 - 560), px(915), px(2715));
    for (QFrame *f : {m_frmToolbar, m_frame1}) {
        f->setAutoFillBackground(true);
        QPalette pal = f->palette();
        pal.setColor(QPalette::Window, Hintergrund);
        f->setPalette(pal);
        f->setMouseTracking(true);
        // The filter lets eventFilter hide the tool tip on moves over the frames' own background.
        f->installEventFilter(this);
    }
    setFixedSize(px(915), px(5300 - 560 + 2715));

    const auto knopf = [&](QFrame *rahmen, const Platz &platz, const QPixmap &bild) {
        auto *k = new PaletteKnopf(bild, rahmen);
        k->move(px(platz.links), px(platz.oben));
        return k;
    };
    for (const Platz &platz : PalettenPlaetze)
        m_symb[platz.index] = knopf(m_frmToolbar, platz, WerkzeugBild(platz.index, bildSeite));
    for (const Platz &platz : PersonenleistenPlaetze)
        m_symb[platz.index] = knopf(m_frame1, platz, WerkzeugBild(platz.index, bildSeite));
    for (const Platz &platz : EigenschaftPlaetze)
        m_eigenschaften[platz.index] = knopf(m_frame1, platz, EigenschaftBild(platz.index, bildSeite));
    m_zwillinge = knopf(m_frmToolbar, ZwillingePlatz, ZwillingeBild(bildSeite));

    for (int i = 1; i <= 20; ++i) {
        PaletteKnopf *k = m_symb[i];
        if (!k)
            continue;
        k->setObjectName(QStringLiteral("cmdSymb%1").arg(i));
        connect(k, &PaletteKnopf::losgelassen, this, [this, i] { m_leinwand.cmdSymb_MouseUp(i); });
        connect(k, &QAbstractButton::clicked, this, [this, i] { m_leinwand.cmdSymb_Click(i); });
        connect(k, &PaletteKnopf::mausBewegt, this, [this, i] { knopfBewegt(QString::number(i)); });
    }
    for (int i = 1; i <= 4; ++i) {
        PaletteKnopf *k = m_eigenschaften[i];
        k->setObjectName(QStringLiteral("cmdEigenschaften%1").arg(i));
        connect(k, &QAbstractButton::clicked, this, [this, i] { m_leinwand.cmdEigenschaften_Click(i); });
        connect(k, &PaletteKnopf::mausBewegt, this,
                [this, i] { knopfBewegt(QStringLiteral("E%1").arg(i)); });
    }
    m_zwillinge->setObjectName(QStringLiteral("cmdZwillinge"));
    connect(m_zwillinge, &QAbstractButton::clicked, this, [this] { m_leinwand.cmdZwillinge_Click(); });
    connect(m_zwillinge, &PaletteKnopf::mausBewegt, this, [this] { zwillingeBewegt(); });

    m_toolTipp = new QLabel(this);
    m_toolTipp->setObjectName(QStringLiteral("picToolTipp"));
    m_toolTipp->setAutoFillBackground(true);
    {
        QPalette pal = m_toolTipp->palette();
        pal.setColor(QPalette::Window, QColor(255, 255, 225));
        pal.setColor(QPalette::WindowText, Qt::black);
        m_toolTipp->setPalette(pal);
    }
    m_toolTipp->setFrameShape(QFrame::Box);
    m_toolTipp->setContentsMargins(px(60) - 1, 0, 0, 0);
    // Mouse events pass through the label, so it never takes moves from the buttons it covers.
    m_toolTipp->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_toolTipp->hide();
    m_tmrToolTipp.setSingleShot(true);
    connect(&m_tmrToolTipp, &QTimer::timeout, this, [this] { tmrToolTipp_Timer(); });

    // Every reported change repaints the looks. The call at the end sets them once for the
    // starting state.
    connect(&m_leinwand, &Leinwand::geaendert, this, [this] { aktualisieren(); });
    connect(&m_leinwand, &Leinwand::toolTippVerstecken, this, [this] { toolTippVerstecken(); });
    aktualisieren();
}

PaletteKnopf *Werkzeugpalette::cmdSymb(int index) const
{
    return index >= 1 && index <= 20 ? m_symb[index] : nullptr;
}

PaletteKnopf *Werkzeugpalette::cmdEigenschaften(int index) const
{
    return index >= 1 && index <= 4 ? m_eigenschaften[index] : nullptr;
}

void Werkzeugpalette::aktualisieren()
{
    for (int i = 1; i <= 20; ++i)
        if (m_symb[i])
            m_symb[i]->setGedrueckt(m_editor.cmdSymbGedrueckt[i]);
    // Index 14 always gets a button from the person bar table, so it is used without a check. Flag
    // buttons turn white while on.
    m_symb[14]->setVisible(m_editor.cmdSymb14Sichtbar);
    for (int i = 1; i <= 4; ++i) {
        const bool an = m_editor.cmdEigenschaftenGedrueckt[i];
        m_eigenschaften[i]->setGedrueckt(an);
        m_eigenschaften[i]->setHintergrund(an ? QColor(Qt::white) : Hintergrund);
    }
    m_frame1->setVisible(m_editor.PersonenleisteSichtbar);
}

void Werkzeugpalette::toolTippVerstecken()
{
    m_toolTipp->hide();
}

QString Werkzeugpalette::ToolTippText(const QString &knopf, const QString &sprache)
{
    // A linear search: a key not in the table gives an empty string, and any language other than
    // exactly "en" gives the German text.
    const bool englisch = sprache == QLatin1String("en");
    for (const Tipp &t : ToolTipps)
        if (knopf == QLatin1String(t.knopf))
            return englisch ? QString::fromUtf8(t.englisch) : QString::fromUtf8(t.deutsch);
    return {};
}

QWidget *Werkzeugpalette::knopfZu(const QString &knopf) const
{
    // "E3" gives flag button 3. Other keys go through toInt, so "Z" or any non-number becomes 0
    // and returns nullptr.
    if (knopf.startsWith(u'E'))
        return cmdEigenschaften(knopf.mid(1).toInt());
    return cmdSymb(knopf.toInt());
}

bool Werkzeugpalette::eventFilter(QObject *objekt, QEvent *ereignis)
{
    // mouse moves over the frames' background hide the tool tip
    if (ereignis->type() == QEvent::MouseMove && (objekt == m_frmToolbar || objekt == m_frame1))
        toolTippVerstecken();
    return QWidget::eventFilter(objekt, ereignis);
}

// The box keeps the main window's height of 255 twips and is as wide as its text
// plus 100 twips; dx, dy are twips from the button's corner inside its frame.
void Werkzeugpalette::toolTippPlatzieren(QWidget *knopf, int dxTwips, int dyTwips, bool linksBehalten)
{
    QWidget *fenster = window();
    // Moving the label to the top-level window lets it reach beyond the palette's bounds. Because
    // setParent hides a widget, the earlier visibility is restored.
    if (m_toolTipp->parentWidget() != fenster) {
        const bool sichtbar = m_toolTipp->isVisible();
        m_toolTipp->setParent(fenster);
        m_toolTipp->setVisible(sichtbar);
    }
    m_toolTipp->adjustSize();
    // The width is the text's advance plus the 4 px left margin and 7 px more; the height is 17
    // px.
    const int breite = m_toolTipp->fontMetrics().horizontalAdvance(m_toolTipp->text()) + px(60) + px(100);
    m_toolTipp->resize(breite, px(255));
    // The twip offset is measured from the button's corner: 160, 440 becomes 11, 29 px, just below
    // the 25 px button. With linksBehalten the label keeps its current left edge and only moves
    // vertically.
    const QPoint ecke = knopf->mapTo(fenster, QPoint(px(dxTwips), px(dyTwips)));
    m_toolTipp->move(linksBehalten ? m_toolTipp->x() : ecke.x(), ecke.y());
    m_toolTipp->raise();
}

void Werkzeugpalette::knopfBewegt(const QString &knopf)
{
    // Only a change of button hides the tip and restarts the delay. Further moves over the same
    // button just update and reposition it.
    if (knopf != m_lblTool) {
        m_lblTool = knopf;
        // lblTool_Change: a new button starts the delay again
        m_toolTipp->hide();
        m_tmrToolTipp.start(500);
    }
    const QString text = ToolTippText(knopf, m_editor.ProgLanguage);
    if (!text.isEmpty())
        m_toolTipp->setText(text);
    QWidget *k = knopfZu(knopf);
    if (!k)
        return;
    // Flag buttons and the person bar line tools keep the tip's left edge, while palette buttons
    // place it right of their corner.
    if (knopf.startsWith(u'E'))
        toolTippPlatzieren(k, 0, 500, true);
    else if (knopf == QLatin1String("12") || knopf == QLatin1String("13") || knopf == QLatin1String("14"))
        toolTippPlatzieren(k, 0, 460, true);
    else
        toolTippPlatzieren(k, 160, 440, false);
}

void Werkzeugpalette::zwillingeBewegt()
{
    // The twins tip shows at once, without the timer, and m_lblTool stays unchanged.
    m_toolTipp->setText(ToolTippText(QStringLiteral("Z"), m_editor.ProgLanguage));
    toolTippPlatzieren(m_zwillinge, 160, 480, false);
    m_toolTipp->show();
}

void Werkzeugpalette::tmrToolTipp_Timer()
{
    QWidget *k = knopfZu(m_lblTool);
    // When the delay ends, the tip is placed at 160, 500 twips from the stored button and shown. A
    // key with no button keeps the old position.
    if (k)
        toolTippPlatzieren(k, 160, 500, false);
    m_toolTipp->show();
    m_tmrToolTipp.stop();
}

} // namespace orv
