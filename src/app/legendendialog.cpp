/*
 * Builds the legend options dialog from the editor's state and writes that state back only when OK
 * is pressed. The constructor loads the layout, the symbol choice and the caller's pressed state
 * into the controls. The portrait button redraws the layout picture through AusrichtungAnzeigen,
 * and the show-legend box hides or shows that picture. Command1_Click copies the controls into the
 * editor and into m_legendeAnzeigen before accepting. Cancel rejects and leaves the editor
 * unchanged.
 */
#include "legendendialog.h"

#include "fenstermass.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace orv {

using namespace fenster;

namespace {

// A rectangle with solid fill and a border, as the sketched page and its shadow.
QFrame *flaeche(QWidget *eltern, const QRect &r, const QColor &fuellung, const QColor &rand)
{
    // The frame is a child of eltern, so Qt deletes it with its parent and the caller needs no
    // pointer. Its fill and one-pixel border come from the style sheet.
    auto *f = new QFrame(eltern);
    f->setGeometry(r);
    f->setAutoFillBackground(true);
    f->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid %2;")
                         .arg(fuellung.name(), rand.name()));
    return f;
}

// One legend row of the pictures: a small symbol and a line of "text".
void zeile(QPainter &p, double x, double y, bool kreis)
{
    // The symbol is a 5 x 5 box at (x, y). The grey line starts 3 units to its right, at the box's
    // middle height: a row at (3.5, 3.5) gets a line from (11.5, 6) to (18.5, 6).
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(Qt::white);
    if (kreis)
        p.drawEllipse(QRectF(x, y, 5, 5));
    else
        p.drawRect(QRectF(x, y, 5, 5));
    p.setPen(QPen(QColor(120, 120, 120), 1));
    p.drawLine(QPointF(x + 8, y + 2.5), QPointF(x + 15, y + 2.5));
}

} // namespace

QPixmap LegendenDialog::BildHoch()
{
    QPixmap pm(24, 36);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setPen(QColor(90, 90, 90));
    // With a one-pixel pen, width 23 and height 35 cover pixel columns 0 to 23 and rows 0 to 35,
    // so the border sits exactly on the edge of the 24 x 36 pixmap.
    p.drawRect(0, 0, 23, 35);
    // Rows are 6 apart. The fifth row starts at y 27.5 and its symbol ends at 32.5, inside the
    // border. Odd rows get a circle.
    for (int i = 0; i < 5; ++i)
        zeile(p, 3.5, 3.5 + 6 * i, i % 2 == 1);
    return pm;
}

QPixmap LegendenDialog::BildQuer()
{
    QPixmap pm(46, 23);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setPen(QColor(90, 90, 90));
    p.drawRect(0, 0, 45, 22);
    // There are two columns 21 apart with three rows each. Because of (i + s) % 2, squares and
    // circles alternate like a checkerboard, so the second column starts with a circle.
    for (int s = 0; s < 2; ++s)
        for (int i = 0; i < 3; ++i)
            zeile(p, 3.5 + 21 * s, 3.5 + 6 * i, (i + s) % 2 == 1);
    return pm;
}

LegendenDialog::LegendenDialog(Editor &e, bool legendeGedrueckt, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_e(e), m_legendeAnzeigen(legendeGedrueckt)
{
    setObjectName(QStringLiteral("frmLegende"));
    setFixedSize(tw(6045), tw(4200));
    setFont(schrift(QStringLiteral("Arial"), 8.25));
    setWindowTitle(QStringLiteral("Darstellungsoptionen für Legende"));

    Frame2 = new QFrame(this);
    Frame2->setFrameShape(QFrame::StyledPanel);
    Frame2->setGeometry(twRect(360, 240, 5295, 2535));
    // The grey frame is created first and the white one second. Later siblings lie on top, so the
    // grey one shows only where it sticks out by 80 on the right and at the bottom, which reads as
    // the page's shadow.
    flaeche(Frame2, twRect(440, 600, 1815, 1175), QColor(0x80, 0x80, 0x80), QColor(0xC0, 0xC0, 0xC0));
    flaeche(Frame2, twRect(360, 480, 1815, 1215), Qt::white, QColor(0xE0, 0xE0, 0xE0));
    imgAusrichtung = new QLabel(Frame2);
    chkLegendeAnzeigen = new QCheckBox(QStringLiteral("Legende einblenden"), Frame2);
    chkLegendeAnzeigen->setGeometry(twRect(3000, 480, 2295, 255));
    optHoch = new QRadioButton(QStringLiteral("Hochformat"), Frame2);
    optHoch->setGeometry(twRect(3000, 1080, 1335, 255));
    optQuer = new QRadioButton(QStringLiteral("Querformat"), Frame2);
    optQuer->setGeometry(twRect(3000, 1440, 1335, 255));
    chkAlleSymbole = new QCheckBox(
        QStringLiteral("Standardsymbole für männlich / weiblich  einbeziehen"), this);
    // Just below the frame, so its border does not run through the text.
    chkAlleSymbole->setGeometry(twRect(720, 2880, 5175, 375));
    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setGeometry(twRect(4080, 3600, 1575, 375));
    Command1->setDefault(true);
    Command2 = new QPushButton(QStringLiteral("Abbrechen"), this);
    Command2->setGeometry(twRect(2400, 3600, 1575, 375));
    // Only OK acts as the default button, so Enter confirms instead of cancelling.
    Command2->setAutoDefault(false);
    connect(Command1, &QPushButton::clicked, this, &LegendenDialog::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    connect(chkLegendeAnzeigen, &QCheckBox::toggled, imgAusrichtung, &QWidget::setVisible);
    // The lambda ignores the toggled flag. Switching to landscape also emits toggled(false) on
    // optHoch, so this one connection covers both directions.
    connect(optHoch, &QRadioButton::toggled, this, [this] { AusrichtungAnzeigen(); });

    // Any other ProgLanguage keeps the German texts set above.
    if (e.ProgLanguage == QLatin1String("en")) {
        setWindowTitle(QStringLiteral("Display options for legend"));
        chkLegendeAnzeigen->setText(QStringLiteral("Show legend"));
        optHoch->setText(QStringLiteral("Portrait"));
        optQuer->setText(QStringLiteral("Landscape"));
        chkAlleSymbole->setText(QStringLiteral("Include standard male / female symbols"));
        Command2->setText(QStringLiteral("Cancel"));
    }
    // Checking optHoch fires the connection and draws the picture. Checking optQuer does not
    // change optHoch's state, so for landscape only the explicit call below draws it.
    if (!e.LegendeQuerformat)
        optHoch->setChecked(true);
    else
        optQuer->setChecked(true);
    AusrichtungAnzeigen();
    // With fewer than six codes both layouts look the same.
    const bool wahl = e.lstLegende.size() >= 6;
    optHoch->setEnabled(wahl);
    optQuer->setEnabled(wahl);
    chkAlleSymbole->setChecked(!e.LegendeOhneMW);
    // The box starts unchecked, so setChecked(false) emits nothing. Setting the visibility
    // directly keeps the picture hidden when the legend is off.
    chkLegendeAnzeigen->setChecked(legendeGedrueckt);
    imgAusrichtung->setVisible(legendeGedrueckt);
}

void LegendenDialog::AusrichtungAnzeigen()
{
    if (optHoch->isChecked()) {
        imgAusrichtung->setPixmap(BildHoch());
        imgAusrichtung->setGeometry(tw(1740), tw(1080), 24, 36);
    } else {
        imgAusrichtung->setPixmap(BildQuer());
        imgAusrichtung->setGeometry(tw(1410), tw(1280), 46, 23);
    }
    // The label is sized to its pixmap, so nothing is scaled or clipped. raise keeps it above the
    // two page frames created earlier in Frame2.
    imgAusrichtung->raise();
}

void LegendenDialog::Command1_Click()
{
    m_legendeAnzeigen = chkLegendeAnzeigen->isChecked();
    // The value is stored inverted: a ticked box means LegendeOhneMW is false, the reverse of how
    // the constructor reads it.
    m_e.LegendeOhneMW = !chkAlleSymbole->isChecked();
    m_e.LegendeQuerformat = optQuer->isChecked();
    accept();
}

} // namespace orv
