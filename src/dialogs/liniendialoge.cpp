/*
 * Draws the preview pictures and runs the two line dialogs. PLinienDialog reads a partnership
 * record into four status options, a distance box and four '#'-separated dates. Each status choice
 * redraws the preview (the U, the status mark and the date), enables only that status's date box
 * and focuses it 200 ms later. OK writes everything back through P_LinieAnpassen. BezLinienDialog
 * maps a one-digit kind code to one of eight options, and choosing one swaps the line picture and
 * the red zigzag; OK (when a kind is chosen), Delete and Cancel each call their editing command
 * before ending, and done() records that a button ended the dialog, so the close box cancels only
 * on its own.
 */
#include "liniendialoge.h"

#include "document/bearbeiten.h"
#include "document/genogramm.h"
#include "document/loeschen.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace orv {

// ---------------------------------------------------------------------------------------
// Pictures

namespace Linienbilder {

namespace {

// Every picture starts from a fully transparent pixmap, so only the drawn strokes cover the white
// preview frame.
QPixmap leer(int b, int h)
{
    QPixmap pm(b, h);
    pm.fill(Qt::transparent);
    return pm;
}

// Draws the U down the left side at x 2, along the bottom at y 40 and up the right side at x 222;
// square pen ends keep the open top flush with the picture's upper edge.
QPixmap u(bool gestrichelt)
{
    QPixmap pm = leer(225, 43);
    QPainter p(&pm);
    QPen stift(Qt::black, 2);
    stift.setCapStyle(Qt::FlatCap);
    // Qt counts dash patterns in pen widths, so with the 2-pixel pen this gives 8-pixel dashes and
    // 6-pixel gaps.
    if (gestrichelt)
        stift.setDashPattern({4.0, 3.0});
    p.setPen(stift);
    QPainterPath pfad;
    pfad.moveTo(2, 0);
    pfad.lineTo(2, 40);
    pfad.lineTo(222, 40);
    pfad.lineTo(222, 0);
    p.drawPath(pfad);
    return pm;
}

// Draws anzahl slashes 9 pixels apart from x 3, each rising 15 pixels to the right from y 21 to y
// 2; for two slashes in 30 pixels the second runs from x 12 to x 27.
QPixmap striche(int b, int anzahl)
{
    QPixmap pm = leer(b, 23);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    for (int i = 0; i < anzahl; ++i) {
        const double x = 3 + i * 9;
        p.drawLine(QPointF(x, 21), QPointF(x + 15, 2));
    }
    return pm;
}

// Lines span the full 236 pixels, 4 pixels apart and centred on y 7.5: one line lies at 7.5, two
// lie at 5.5 and 9.5, and three lie at 3.5, 7.5 and 11.5.
QPixmap parallelen(int anzahl, const QColor &farbe)
{
    QPixmap pm = leer(236, 15);
    QPainter p(&pm);
    p.setPen(QPen(farbe, 2, Qt::SolidLine, Qt::FlatCap));
    const int abstand = 4;
    const double oben = 7.5 - (anzahl - 1) * abstand / 2.0;
    for (int i = 0; i < anzahl; ++i)
        p.drawLine(QPointF(0, oben + i * abstand), QPointF(236, oben + i * abstand));
    return pm;
}

const QColor Gruen(0, 192, 0);
const QColor Rot(255, 0, 0);

} // namespace

QPixmap uNormal() { return u(false); }
QPixmap uDistanz() { return u(true); }

// The rings have radius 5 and centres 6 pixels apart, so they overlap; the second, darker ring is
// drawn last and lies over the first.
QPixmap verheiratet()
{
    QPixmap pm = leer(21, 25);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(200, 150, 20), 2));
    p.drawEllipse(QPointF(7.5, 7.5), 5.0, 5.0);
    p.setPen(QPen(QColor(160, 110, 10), 2));
    p.drawEllipse(QPointF(13.5, 7.5), 5.0, 5.0);
    return pm;
}

QPixmap getrennt() { return striche(22, 1); }
QPixmap geschieden() { return striche(30, 2); }
QPixmap bezNormal() { return parallelen(1, Gruen); }
QPixmap bezEng() { return parallelen(2, Gruen); }
QPixmap bezVerschmolzen() { return parallelen(3, Gruen); }

QPixmap bezDistanz()
{
    QPixmap pm = leer(280, 11);
    QPainter p(&pm);
    QPen stift(Qt::black, 2, Qt::SolidLine, Qt::FlatCap);
    // In pen widths again: 6-pixel dashes with 4-pixel gaps.
    stift.setDashPattern({3.0, 2.0});
    p.setPen(stift);
    p.drawLine(QPointF(0, 5.5), QPointF(280, 5.5));
    return pm;
}

// Red line from x 0 to 100 and from 126 to 236; the gap is crossed by two upright bars at x 108
// and 118, running from y 1 to y 14.
QPixmap bezAbbruch()
{
    QPixmap pm = leer(236, 15);
    QPainter p(&pm);
    p.setPen(QPen(Rot, 2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(0, 7.5), QPointF(100, 7.5));
    p.drawLine(QPointF(126, 7.5), QPointF(236, 7.5));
    p.drawLine(QPointF(108, 1), QPointF(108, 14));
    p.drawLine(QPointF(118, 1), QPointF(118, 14));
    return pm;
}

// A point every 8 pixels, alternating between y 19 on even steps and y 7 on odd steps, while i * 8
// stays within the 327-pixel width: x 0 to 320, 41 points.
QPixmap konflikt()
{
    QPixmap pm = leer(327, 26);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Rot, 1.5));
    QPolygonF zacken;
    for (int i = 0; i * 8 <= 327; ++i)
        zacken << QPointF(i * 8, (i % 2) ? 7.0 : 19.0);
    p.drawPolyline(zacken);
    return pm;
}

} // namespace Linienbilder

// ---------------------------------------------------------------------------------------
// Partnership line

namespace {

// Left, top of the mark and gap from mark to date, per status (0 has no mark).
constexpr int MarkeOben[4] = {0, 390, 320, 390};

// Mark picture per status: 1 is one slash, 2 the rings and 3 two slashes; any other value gives a
// null pixmap.
QPixmap statusBild(int status)
{
    switch (status) {
    case 1: return Linienbilder::getrennt();
    case 2: return Linienbilder::verheiratet();
    case 3: return Linienbilder::geschieden();
    default: return {};
    }
}

// The white frame that shows the picture of the line kind.
QFrame *linienBildflaeche(QWidget *eltern)
{
    // The grey WindowText colour is the colour of the box line; the frame is owned by eltern and
    // ends up 241 x 60 pixels.
    auto *flaeche = new QFrame(eltern);
    flaeche->setFrameShape(QFrame::Box);
    flaeche->setAutoFillBackground(true);
    QPalette pal = flaeche->palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, QColor(128, 128, 128));
    flaeche->setPalette(pal);
    platzieren(flaeche, 240, 360, 3615, 900);
    return flaeche;
}

} // namespace

// Builds the dialog in twips, connects each option and date box to its status number and then
// loads strAktLinie; the status is checked before the dates are filled, so datumGeaendert already
// knows which date the preview shows.
PLinienDialog::PLinienDialog(Editor &e, const QString &linie, QWidget *eltern)
    : QDialog(eltern), strAktLinie(linie), m_e(e)
{
    setWindowTitle(QStringLiteral("Partnerschaft"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    // 6105 x 3870 twips come to 407 x 258 pixels.
    setFixedSize(tw(6105), tw(3870));
    setFont(dialogSchrift(QStringLiteral("Arial"), 9));

    Frame1 = new QWidget(this);
    platzieren(Frame1, 120, 120, 4335, 3615);
    Picture1 = linienBildflaeche(Frame1);
    imgLine = new QLabel(Picture1);
    // tw(-10) truncates to -1, so the U sits 6 pixels in and 1 pixel above the frame's top, in a
    // label of exactly the pixmap's 225 x 43 pixels.
    imgLine->setGeometry(tw(90), tw(-10), 225, 43);
    imgLine->setPixmap(Linienbilder::uNormal());
    imgStatus = new QLabel(Picture1);
    // Starting place only; vorschauPlatzieren moves the mark for every status with a mark.
    imgStatus->move(tw(1560), tw(270));
    lblDatum = new QLabel(Picture1);
    lblDatum->setFont(dialogSchrift(QStringLiteral("Arial"), 8.25));
    QPalette schwarz = lblDatum->palette();
    schwarz.setColor(QPalette::WindowText, Qt::black);
    lblDatum->setPalette(schwarz);
    // vorschauPlatzieren later replaces this size and place, fitting the label to its date.
    platzieren(lblDatum, 1800, 320, 45, 210);

    Check1 = new QCheckBox(QStringLiteral("Distanziert"), Frame1);
    platzieren(Check1, 240, 1440, 1815, 255);
    auto option = [&](const char *text, int oben, int breite) {
        auto *o = new QRadioButton(QString::fromUtf8(text), Frame1);
        platzieren(o, 240, oben, breite, 255);
        return o;
    };
    Option1 = option("Nicht ehelich", 1920, 1695);
    Option4 = option("Getrennt", 2280, 1575);
    Option2 = option("Verheiratet", 2640, 1575);
    Option5 = option("Geschieden", 3000, 1575);
    const int zeilen[4] = {1920, 2280, 2640, 3000};
    for (int i = 0; i < 4; ++i) {
        Label1[i] = new QLabel(QStringLiteral("seit"), Frame1);
        platzieren(Label1[i], 2040, zeilen[i] + 15, 615, 255);
    }
    auto datum = [&](int oben) {
        auto *z = new FilterZeile(Frame1);
        z->setFont(dialogSchrift(QStringLiteral("Arial"), 8.25));
        // '#' separates the four dates in the stored field (the constructor splits on it and OK
        // joins with it), so a single date must not contain it; '_' is kept out as well.
        z->setVerboten(QStringLiteral("#_"));
        platzieren(z, 2520, oben, 1335, 330);
        return z;
    };
    txtNichtEhelich = datum(1875);
    txtGetrennt = datum(2235);
    txtVerheiratet = datum(2595);
    txtGeschieden = datum(2955);

    Command1 = new QPushButton(QStringLiteral("&OK"), this);
    platzieren(Command1, 4560, 240, 1455, 375);
    Command1->setDefault(true);
    Command2 = new QPushButton(QStringLiteral("&Abbrechen"), this);
    platzieren(Command2, 4560, 720, 1455, 375);
    Command2->setAutoDefault(false);

    m_timer1 = new QTimer(this);
    m_timer1->setSingleShot(true);
    connect(m_timer1, &QTimer::timeout, this, &PLinienDialog::Timer1_Timer);

    // This order fixes the status numbers (Option1 0, Option4 1, Option2 2, Option5 3), the same
    // numbers that status() and datumsfeld() use.
    QRadioButton *optionen[4] = {Option1, Option4, Option2, Option5};
    for (int s = 0; s < 4; ++s) {
        // Only the option turning on reacts; the previous option turning off also emits toggled,
        // with false.
        connect(optionen[s], &QRadioButton::toggled, this, [this, s](bool an) {
            if (an)
                statusWahl(s);
        });
        connect(datumsfeld(s), &FilterZeile::geaendert, this, [this, s] { datumGeaendert(s); });
    }
    connect(Check1, &QCheckBox::toggled, this, &PLinienDialog::Check1_Click);
    connect(Command1, &QPushButton::clicked, this, &PLinienDialog::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &PLinienDialog::Command2_Click);

    // Loading.
    if (englisch(m_e)) {
        setWindowTitle(QStringLiteral("Partnership"));
        Check1->setText(QStringLiteral("Distant"));
        Option1->setText(QStringLiteral("Unmarried"));
        Option4->setText(QStringLiteral("Disconnected"));
        Option2->setText(QStringLiteral("Married"));
        Option5->setText(QStringLiteral("Divorced"));
        Command2->setText(QStringLiteral("Cancel"));
        for (QLabel *l : Label1)
            l->setText(QStringLiteral("since"));
    }
    // Checking Option1 emits toggled, so statusWahl(0) runs and greys and disables the other date
    // boxes before any record value is applied.
    Option1->setChecked(true);
    const Datensatz d(strAktLinie);
    const QString st = d.feld(PLinieFeld::Status);
    const QStringList codes = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                               QStringLiteral("3")};
    // "1" to "3" check the matching option; "0", an empty field or any other text gives index 0 or
    // -1 and leaves the unmarried option checked.
    const int gewaehlt = int(codes.indexOf(st));
    if (gewaehlt > 0)
        optionen[gewaehlt]->setChecked(true);
    // For "1" the toggle calls Check1_Click and the dashed U replaces the solid one; otherwise the
    // solid picture set above stays.
    Check1->setChecked(d.feld(PLinieFeld::Distanziert) == QLatin1String("1"));
    const QStringList daten = d.feld(PLinieFeld::Daten).split(u'#');
    // Missing trailing dates leave their boxes empty, and parts beyond four are ignored; each
    // stored date passes through bereinigt, the same filtering typed text gets.
    for (int s = 0; s < 4 && s < daten.size(); ++s)
        datumsfeld(s)->setText(datumsfeld(s)->bereinigt(daten[s]));
}

// Status 0 and every value outside 1..3 give the unmarried box.
FilterZeile *PLinienDialog::datumsfeld(int s) const
{
    switch (s) {
    case 1: return txtGetrennt;
    case 2: return txtVerheiratet;
    case 3: return txtGeschieden;
    default: return txtNichtEhelich;
    }
}

// With none of the three later options checked, the result is 0.
int PLinienDialog::status() const
{
    if (Option4->isChecked())
        return 1;
    if (Option2->isChecked())
        return 2;
    if (Option5->isChecked())
        return 3;
    return 0;
}

bool PLinienDialog::timer1Aktiv() const
{
    return m_timer1->isActive();
}

// Centres the preview in Picture1: for status 0 the date alone, otherwise the mark and the date as
// one group, with the date abstand twips after the mark. Example: rings of 21 px (315 twips) and a
// date of 28 px (420 twips) in 3615 twips put the mark at 1807 - 367 = 1440 and the date at 1440 +
// 315 + 10 = 1765.
void PLinienDialog::vorschauPlatzieren(int s, int abstand)
{
    const QString text = datumsfeld(s)->text();
    lblDatum->setText(text);
    // The date's width is measured in the dialog's own font.
    const int breiteTw = QFontMetrics(font()).horizontalAdvance(text) * 15;
    const int bildBreite = Picture1->width() * 15;
    // tw(breiteTw) gives back the same pixel count, and the label is 4 pixels wider than that; 210
    // twips come to 14 pixels.
    lblDatum->resize(tw(breiteTw) + 4, tw(210));
    // Status 0 has no mark, so imgStatus keeps its last place; statusWahl has hidden it.
    if (s == 0) {
        m_datumLinks = bildBreite / 2 - breiteTw / 2;
    } else {
        m_statusLinks = bildBreite / 2 - (breiteTw + m_statusBreite) / 2;
        m_datumLinks = m_statusLinks + m_statusBreite + abstand;
        imgStatus->move(tw(m_statusLinks), tw(m_statusOben));
    }
    lblDatum->move(tw(m_datumLinks), tw(320));
}

// Applies a status: the mark picture with its top from MarkeOben, a preview gap of 10 twips for
// the rings and 40 otherwise, the chosen date box white and enabled, the others grey and disabled,
// and the focus 200 ms later.
void PLinienDialog::statusWahl(int s)
{
    if (s == 0) {
        imgStatus->hide();
    } else {
        const QPixmap bild = statusBild(s);
        m_statusOben = MarkeOben[s];
        // The mark width is stored in twips for vorschauPlatzieren, for example 315 for the
        // 21-pixel rings.
        m_statusBreite = bild.width() * 15;
        imgStatus->setPixmap(bild);
        imgStatus->resize(bild.size());
        imgStatus->show();
    }
    vorschauPlatzieren(s, s == 2 ? 10 : 40);
    // Greying all four boxes before whitening one is what leaves only the chosen box white.
    DatumsfelderGrau();
    QPalette pal = datumsfeld(s)->palette();
    pal.setColor(QPalette::Base, Qt::white);
    datumsfeld(s)->setPalette(pal);
    m_timer1->start(200);
    for (int i = 0; i < 4; ++i)
        datumsfeld(i)->setEnabled(i == s);
}

// Edits in another status's box, such as the constructor filling all four, leave the preview
// alone; this path always uses a gap of 40 twips.
void PLinienDialog::datumGeaendert(int s)
{
    if (status() != s)
        return;
    vorschauPlatzieren(s, 40);
}

void PLinienDialog::DatumsfelderGrau()
{
    for (int i = 0; i < 4; ++i) {
        QPalette pal = datumsfeld(i)->palette();
        pal.setColor(QPalette::Base, QColor(0xE0, 0xE0, 0xE0));
        datumsfeld(i)->setPalette(pal);
    }
}

// Focuses the date box of whichever status is checked when the 200 ms have run out.
void PLinienDialog::Timer1_Timer()
{
    m_timer1->stop();
    datumsfeld(status())->setFocus();
}

void PLinienDialog::Check1_Click()
{
    m_gestrichelt = Check1->isChecked();
    imgLine->setPixmap(m_gestrichelt ? Linienbilder::uDistanz() : Linienbilder::uNormal());
}

// Writes status "0" to "3", distance "1" or "0" and all four cleaned dates joined with '#',
// including those of statuses not chosen; empty boxes give empty parts, so the field always has
// four parts.
void PLinienDialog::Command1_Click()
{
    const QString typ = QString::number(status());
    QStringList daten;
    for (int i = 0; i < 4; ++i)
        daten << datumsfeld(i)->bereinigt(datumsfeld(i)->text());
    const QString distanziert = Check1->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    P_LinieAnpassen(m_e, distanziert, typ, daten.join(u'#'));
    done(QDialog::Accepted);
}

// Escape and the close box reach QDialog's own reject() and end the dialog the same way.
void PLinienDialog::Command2_Click()
{
    done(QDialog::Rejected);
}

// The dialog runs modally on the stack; only OK, which calls P_LinieAnpassen, returns true.
bool PLinienDialogZeigen(Editor &e, const QString &strAktLinie, QWidget *eltern)
{
    PLinienDialog dlg(e, strAktLinie, eltern);
    return dlg.exec() == QDialog::Accepted;
}

// ---------------------------------------------------------------------------------------
// Relationship line

BezLinienDialog::BezLinienDialog(Editor &e, const QString &linie, QWidget *eltern)
    : QDialog(eltern), strAktLinie(linie), m_e(e)
{
    // Kinds 0 to 3 form the left column of options and 4 to 7 the right one; checking the loaded
    // kind at the end draws the preview through the toggled signal.
    setWindowTitle(QStringLiteral("Beziehung"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setFixedSize(tw(6105), tw(3870));
    setFont(dialogSchrift(QStringLiteral("Segoe UI"), 9));

    Frame1 = new QWidget(this);
    platzieren(Frame1, 120, 120, 4335, 3615);
    Picture1 = linienBildflaeche(Frame1);
    imgBack2 = new QWidget(Picture1);
    // imgBack2 is 217 x 25 pixels and clips its children, so the 327-pixel zigzag shows only
    // across this strip.
    platzieren(imgBack2, 120, 240, 3255, 375);
    imgLine = new QLabel(imgBack2);
    imgLine->move(0, 0);
    imgKonflikt = new QLabel(imgBack2);
    imgKonflikt->setPixmap(Linienbilder::konflikt());
    // The zigzag label is 327 x 26 pixels, the size of the konflikt pixmap, and sits 2 pixels left
    // of and 5 pixels above the strip.
    imgKonflikt->setGeometry(tw(-25), tw(-70), tw(4905), tw(390));

    auto neueOption = [&](const char *text, int links, int oben, int breite) {
        auto *o = new QRadioButton(QString::fromUtf8(text), Frame1);
        platzieren(o, links, oben, breite, 255);
        return o;
    };
    optNormal = neueOption("Normal / gut", 240, 1560, 2040);
    optEng = neueOption("Eng", 240, 1920, 2040);
    optVerschmolzen = neueOption("Verschmolzen", 240, 2280, 2040);
    optDistanziert = neueOption("Distanziert", 240, 2640, 2040);
    optAbbruch = neueOption("Abbruch", 2400, 1560, 1935);
    optKonflikthaft = neueOption("Konflikthaft", 2400, 1920, 1935);
    optEng_Konflikt = neueOption("Konflikthaft / Eng", 2400, 2280, 1935);
    // In German the eighth text continues on a second line in Label1, placed under it 240 twips
    // further right.
    optVerschm_Konflikthaft = neueOption("Konflikthaft /", 2400, 2640, 1935);
    Label1 = new QLabel(Frame1);
    platzieren(Label1, 2640, 2880, 1215, 255);

    Command1 = new QPushButton(QStringLiteral("&OK"), this);
    platzieren(Command1, 4560, 240, 1455, 375);
    Command1->setDefault(true);
    Command3 = new QPushButton(QStringLiteral("Löschen"), this);
    platzieren(Command3, 4560, 720, 1455, 375);
    Command3->setAutoDefault(false);
    Command2 = new QPushButton(QStringLiteral("&Abbrechen"), this);
    platzieren(Command2, 4560, 1200, 1455, 375);
    Command2->setAutoDefault(false);

    // The kind number a follows option(a)'s order, and only an option turning on redraws.
    for (int a = 0; a < 8; ++a)
        connect(option(a), &QRadioButton::toggled, this, [this, a](bool an) {
            if (an)
                artWahl(a);
        });
    connect(Command1, &QPushButton::clicked, this, &BezLinienDialog::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &BezLinienDialog::Command3_Click);
    connect(Command2, &QPushButton::clicked, this, &BezLinienDialog::Command2_Click);

    // Loading: no person highlight stays on the page while the dialog is open.
    m_e.shpPerson.rect.moveLeft(-5.0);
    const QString code = Feld(strAktLinie, BezLinieFeld::Art);
    // Only a one-character code is read: "", "10" or a letter give -1, because digitValue is -1
    // for a non-digit, and "8" or "9" are out of range; then no option is checked, artWahl never
    // runs and art() stays -1.
    bool zahl = code.size() == 1;
    const int a = zahl ? code.at(0).digitValue() : -1;
    if (a >= 0 && a <= 7)
        option(a)->setChecked(true);
    if (englisch(m_e)) {
        setWindowTitle(QStringLiteral("Relationship"));
        const char *const texte[8] = {"Normal / Good", "Close", "Fused", "Distant", "Cutoff",
                                      "Conflict / Hostile", "Conflict / Close",
                                      "Conflict / Fused"};
        for (int i = 0; i < 8; ++i)
            option(i)->setText(QString::fromLatin1(texte[i]));
        Command3->setText(QStringLiteral("Delete"));
        Command2->setText(QStringLiteral("Cancel"));
        // The English eighth text is complete in its option, so the second-line label is emptied.
        Label1->clear();
    } else {
        Label1->setText(QStringLiteral("verschmolzen"));
    }
}

// Gives the option of a kind 0 to 7 in column order, or null for any other number.
QRadioButton *BezLinienDialog::option(int a) const
{
    QRadioButton *const alle[8] = {optNormal, optEng, optVerschmolzen, optDistanziert,
                                   optAbbruch, optKonflikthaft, optEng_Konflikt,
                                   optVerschm_Konflikthaft};
    return a >= 0 && a < 8 ? alle[a] : nullptr;
}

// isHidden reads the widget's own hide flag, so the answer holds even before the dialog is shown,
// while isVisible would still be false.
bool BezLinienDialog::konfliktSichtbar() const
{
    return !imgKonflikt->isHidden();
}

// The options share Frame1 and so exclude each other; the first checked one gives the kind, and -1
// means none is checked.
int BezLinienDialog::art() const
{
    for (int a = 0; a < 8; ++a)
        if (option(a)->isChecked())
            return a;
    return -1;
}

// Kinds 5 to 7 carry the zigzag. Example: kind 6 maps to picture 2, two green lines under the
// zigzag, while kind 5 maps to 0, so only the zigzag shows.
void BezLinienDialog::artWahl(int a)
{
    imgKonflikt->setVisible(a >= 5);
    // Kind -> picture: 0 none, 1 one line, 2 two, 3 three, 4 dashed, 5 cut off.
    static const int bilder[8] = {1, 2, 3, 4, 5, 0, 2, 3};
    m_linienbild = bilder[a];
    QPixmap pm;
    switch (m_linienbild) {
    case 1: pm = Linienbilder::bezNormal(); break;
    case 2: pm = Linienbilder::bezEng(); break;
    case 3: pm = Linienbilder::bezVerschmolzen(); break;
    case 4: pm = Linienbilder::bezDistanz(); break;
    case 5: pm = Linienbilder::bezAbbruch(); break;
    default: break;
    }
    imgLine->setPixmap(pm);
    // A null picture leaves a label of zero size.
    imgLine->resize(pm.isNull() ? QSize(0, 0) : pm.size());
    // The zigzag lies over the line.
    imgKonflikt->raise();
}

void BezLinienDialog::Command1_Click()
{
    const int a = art();
    if (a < 0) {
        // No kind chosen (a record with an unknown kind): nothing to write.
        done(QDialog::Rejected);
        return;
    }
    // The kind goes back as its single digit, the form the constructor reads.
    Bez_LinieAnpassen(m_e, QString::number(a));
    done(QDialog::Accepted);
}

void BezLinienDialog::Command3_Click()
{
    BezLinieLoeschen(m_e);
    // Result 2 is neither Accepted nor Rejected, and BezLinienDialogZeigen counts it as a change.
    done(2);
}

void BezLinienDialog::Command2_Click()
{
    // BezLAbbrechen runs before done(), which sets m_fertig, so closeEvent cannot call it a second
    // time.
    BezLAbbrechen(m_e);
    done(QDialog::Rejected);
}

void BezLinienDialog::done(int r)
{
    // Records that the dialog has ended; QDialog's reject() from Escape or the close box also
    // lands here.
    m_fertig = true;
    QDialog::done(r);
}

void BezLinienDialog::closeEvent(QCloseEvent *ev)
{
    // The close box acts as Cancel: a line that has just been drawn goes again.
    if (!m_fertig)
        BezLAbbrechen(m_e);
    // The check must stay before this call, because QDialog's close handler ends the dialog
    // through reject() and done(), which set m_fertig.
    QDialog::closeEvent(ev);
}

void BezLinienDialog::keyPressEvent(QKeyEvent *ev)
{
    // No button answers the Escape key.
    if (ev->key() == Qt::Key_Escape) {
        // Without this, QDialog would reject on Escape and reach done() without calling
        // BezLAbbrechen.
        ev->accept();
        return;
    }
    QDialog::keyPressEvent(ev);
}

bool BezLinienDialogZeigen(Editor &e, const QString &strAktLinie, QWidget *eltern)
{
    BezLinienDialog dlg(e, strAktLinie, eltern);
    // Returns true for OK with a kind (Accepted) and for Delete (result 2); Cancel, the close box
    // and OK without a kind give Rejected.
    return dlg.exec() != QDialog::Rejected;
}

} // namespace orv
