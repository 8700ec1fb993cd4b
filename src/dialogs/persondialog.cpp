/*
 * Runs the property dialog for the person symbol or institution in m_e.AktuellerPersonenString.
 * The constructor builds the widgets, loads the record (Form_Load), sets the type list from the
 * loaded type (Timer1_Timer, skipped when TypPosition is 9) and ends the loading state
 * (Timer2_Timer), in that order. While the dialog is open, name, date, age and mark changes redraw
 * a preview image with the shared symbol drawing. The birth-date and age boxes compute each other,
 * and red frames mark values that block OK. OK rebuilds the '_'-joined 14-field record in the
 * person list, Delete removes the symbol, and OK, Delete, Cancel and the close box all end through
 * done(), which runs Form_Unload once.
 */
#include "persondialog.h"

#include "document/genogramm.h"
#include "document/loeschen.h"
#include "document/zahlen.h"
#include "render/seite.h"
#include "render/symbole.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>

namespace orv {

namespace {

// Type list texts in list order; PersonDialog::TypCodes gives the type code for each position.
const char *const TypenDeutsch[10] = {
    "Männlich", "Weiblich", "Transgender - weiblich zu männlich",
    "Transgender - männlich zu weiblich", "Divers", "Schwangerschaft", "Fehlgeburt",
    "Totgeburt männlich", "Totgeburt weiblich", "Abtreibung"};
const char *const TypenEnglisch[10] = {
    "Male", "Female", "Transgender - Female to Male", "Transgender - Male to Female",
    "Gender Nonconforming", "Pregnancy", "Miscarriage", "Stillbirth Male", "Stillbirth Female",
    "Abortion"};

// Screen pixels per centimetre of the preview boxes.
constexpr double PxProCm = BildschirmPixelProCm;

// Base colour of inactive text boxes, the grey of button faces.
constexpr QRgb Knopfflaeche = 0xF0F0F0;

// The type code of field 1 as a whole number; the older codes 1.1, 2.1 and 1.2 of the
// transgender and gender-nonconforming symbols are read as 10, 11 and 12, as the page
// drawing reads them.
int typAusFeld(const QString &feld)
{
    return int(GanzRunden(SymboltypWert(feld)));
}

// 1-based position in the type list of a type code; 9 for an institution, 0 for none.
int typPosition(int typ)
{
    // Inverse of PersonDialog::TypCodes, shifted to 1-based: code 10 sits at TypCodes[2] and so
    // gets position 3, and code 3 sits at TypCodes[5] and gets position 6.
    switch (typ) {
    case 1: return 1;
    case 2: return 2;
    case 3: return 6;
    case 4: return 7;
    case 5: return 8;
    case 6: return 9;
    case 7: return 10;
    case 10: return 3;
    case 11: return 4;
    case 12: return 5;
    case 9: return 9;
    default: return 0;
    }
}

QFont schrift(const char *name, double punkte, bool fett = false)
{
    return dialogSchrift(QString::fromLatin1(name), punkte, fett);
}

// The 11 x 7 picture between the birth-date and age boxes: for gleich, two 2-pixel bars like an
// equals sign; otherwise two antialiased wavy strokes 3.2 pixels apart.
QPixmap vergleichsPixmap(bool gleich)
{
    QPixmap pm(11, 7);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    if (gleich) {
        p.drawLine(1, 1, 9, 1);
        p.drawLine(1, 2, 9, 2);
        p.drawLine(1, 4, 9, 4);
        p.drawLine(1, 5, 9, 5);
    } else {
        p.setRenderHint(QPainter::Antialiasing);
        for (int zeile = 0; zeile < 2; ++zeile) {
            QPainterPath pfad;
            const double y = 1.8 + zeile * 3.2;
            pfad.moveTo(0.5, y + 0.6);
            pfad.cubicTo(2.5, y - 1.6, 4.5, y - 1.0, 5.5, y + 0.2);
            pfad.cubicTo(6.5, y + 1.4, 8.5, y + 1.8, 10.5, y - 0.6);
            p.setPen(QPen(QColor(40, 40, 40), 1.3));
            p.drawPath(pfad);
        }
    }
    return pm;
}

// Changes only this box's own palette: white for active boxes, the button-face grey for inactive
// ones.
void grundfarbe(QLineEdit *feld, bool weiss)
{
    QPalette pal = feld->palette();
    pal.setColor(QPalette::Base, weiss ? QColor(Qt::white) : QColor(Knopfflaeche));
    feld->setPalette(pal);
}

} // namespace

// Positions 0 to 4 are the large symbols and 5 to 9 the small ones; SymbolVorschauZeichnen,
// cboSymbol_Click and cmdOK_Click all split the list at 5.
const int PersonDialog::TypCodes[10] = {1, 2, 10, 11, 12, 3, 4, 5, 6, 7};

Vorschaubild::Vorschaubild(QWidget *eltern) : QWidget(eltern)
{
    // The widget paints its whole area itself (the white fill, or the image that aufbauen sizes to
    // it), so Qt does not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Vorschaubild::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (bild.isNull())
        p.fillRect(rect(), Qt::white);
    else
        p.drawImage(0, 0, bild);
}

Fehlerrahmen::Fehlerrahmen(QWidget *eltern) : QWidget(eltern)
{
    // Clicks pass through the frame to the box under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Fehlerrahmen::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(QPen(QColor(255, 0, 0), 2));
    p.setBrush(Qt::NoBrush);
    // The 2-pixel pen centred 1 pixel inside the edge fills the outer 2 pixels, which is the strip
    // by which aufbauen makes the frame larger than its box.
    p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

PersonDialog::PersonDialog(Editor &e, QWidget *eltern) : QDialog(eltern), m_e(e)
{
    m_gleich = vergleichsPixmap(true);
    m_welle = vergleichsPixmap(false);
    aufbauen();
    Form_Load();
    // Timer1_Timer puts the loaded type into the list; it is skipped whenever TypPosition is 9,
    // the value Form_Load gives an institution.
    if (TypPosition != 9)
        Timer1_Timer();
    // Ends the loading state that Form_Load began; until then txtAlter_Change ignores every
    // change.
    Timer2_Timer();
}

void PersonDialog::aufbauen()
{
    setWindowTitle(QStringLiteral("Person > Eigenschaften"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    // 6555 x 5745 twips come to 437 x 383 pixels.
    setFixedSize(tw(6555), tw(5745));
    setFont(schrift("Arial", 9));
    const QFont segoe = schrift("Segoe UI", 9);

    auto label = [&](QWidget *in, const char *text, int l, int t, int w, int h) {
        auto *lb = new QLabel(QString::fromUtf8(text), in);
        lb->setFont(segoe);
        platzieren(lb, l, t, w, h);
        return lb;
    };
    auto zeile = [&](QWidget *in, int l, int t, int w, int h) {
        auto *z = new FilterZeile(in);
        platzieren(z, l, t, w, h);
        return z;
    };

    // Preview (drawn below the fields so that the frames lie on top).
    Picture4 = new QWidget(this);
    platzieren(Picture4, 120, 280, 2055, 2175);
    Label3 = label(Picture4, "Vorschau", 120, 0, 1095, 255);
    picBack = new Vorschaubild(Picture4);
    platzieren(picBack, 120, 240, 1920, 1770);
    // The preview is 128 x 118 pixels, and its image has exactly that size, so drawImage at 0,0
    // covers it.
    picBack->bild = QImage(picBack->size(), QImage::Format_RGB32);
    picBack->bild.fill(Qt::white);
    // The preview labels lie on the image and let clicks pass; Form_Load stretches them to the
    // image width, so their centred text is centred on the symbol.
    auto vorschauLabel = [&](bool fett) {
        auto *lb = new QLabel(picBack);
        lb->setFont(schrift("Arial", 9, fett));
        lb->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        lb->setAttribute(Qt::WA_TransparentForMouseEvents);
        return lb;
    };
    lblVorname = vorschauLabel(true);
    lblNachname = vorschauLabel(true);
    lblAlter = vorschauLabel(false);
    lblGebDat = vorschauLabel(false);
    lblGestorben = vorschauLabel(false);

    // Names and dates.
    Frame1 = new QWidget(this);
    // Frame1 starts 120 twips above the dialog's top edge, which tw turns into -8 pixels.
    platzieren(Frame1, 2400, -120, 4575, 4095);
    Label1 = label(Frame1, "Vorname", 480, 405, 975, 255);
    txtVorname = zeile(Frame1, 480, 645, 3375, 360);
    Label2 = label(Frame1, "Nachname", 480, 1005, 1455, 255);
    txtNachname = zeile(Frame1, 480, 1245, 3375, 360);
    Label4 = label(Frame1, "Symboltyp", 480, 1780, 975, 255);
    lblAlt0 = label(Frame1, "Geboren", 480, 2600, 1335, 255);
    lblAlt2 = label(Frame1, "Aktuelles Alter", 2295, 2600, 1320, 255);
    shpFalsch = new Fehlerrahmen(Frame1);
    // Each red frame is 2 pixels larger on every side than the box it marks; the boxes are created
    // afterwards and so lie on top, leaving only the frame's rim visible.
    shpFalsch->setGeometry(twRect(480, 2880, 1300, 330).adjusted(-2, -2, 2, 2));
    shpFalsch2 = new Fehlerrahmen(Frame1);
    shpFalsch2->setGeometry(twRect(2280, 2880, 1300, 330).adjusted(-2, -2, 2, 2));
    shpFalsch->hide();
    shpFalsch2->hide();
    txtGeburtsdatum = zeile(Frame1, 480, 2880, 1300, 330);
    txtAlter = zeile(Frame1, 2280, 2880, 1300, 330);
    imgVergleich = new QLabel(Frame1);
    imgVergleich->setAlignment(Qt::AlignCenter);
    platzieren(imgVergleich, 1800, 2880, 480, 330);
    chkVerstorben = new QCheckBox(QStringLiteral("verstorben"), Frame1);
    chkVerstorben->setFont(segoe);
    platzieren(chkVerstorben, 480, 3700, 1500, 255);
    Label5 = label(Frame1, "Gestorben", 2280, 3480, 975, 255);
    Label5->hide();
    txtSterbealter = zeile(Frame1, 2280, 3720, 1300, 315);
    txtSterbealter->hide();
    txtSterbealter->setEnabled(false);
    grundfarbe(txtSterbealter, false);

    // Names may not contain '_', the character cmdOK_Click joins the record's fields with.
    txtVorname->setVerboten(QStringLiteral("_"));
    txtNachname->setVerboten(QStringLiteral("_"));
    // The birth date allows digits and . - / with at most 10 typed characters (for example
    // 12.05.1980), the age up to three digits, and the death age digits and dots.
    txtGeburtsdatum->setErlaubt(QStringLiteral("0123456789.-/"));
    txtGeburtsdatum->setTippLaenge(10);
    txtAlter->setErlaubt(QStringLiteral("0123456789"));
    txtAlter->setTippLaenge(3);
    txtSterbealter->setErlaubt(QStringLiteral("0123456789."));

    // The type list belongs to the dialog rather than Frame1; its x of 2880 twips equals Frame1's
    // 2400 plus the 480 of its fields.
    cboSymbol = new QComboBox(this);
    cboSymbol->setFont(segoe);
    cboSymbol->setGeometry(tw(2880), tw(1940), tw(3375), tw(360));

    // Marks.
    frmEigenschaften = new QWidget(this);
    platzieren(frmEigenschaften, 240, 2280, 2580, 2655);
    auto marke = [&](const char *text, int t, int w, int h) {
        auto *c = new QCheckBox(QString::fromUtf8(text), frmEigenschaften);
        c->setFont(segoe);
        platzieren(c, 0, t, w, h);
        return c;
    };
    chkIndexPerson = marke("Indexperson", 240, 2000, 255);
    // 495 twips give room for two lines, and Form_Load wraps these texts to the box width.
    chkSucht = marke("Alkohol- oder Drogensucht", 660, 2580, 495);
    chkErkrankung = marke("Körperliche oder psychische Erkrankung", 1200, 2580, 495);

    // Institution layout, hidden until an institution is loaded.
    Frame2 = new QWidget(this);
    // Frame2 covers the preview and the fields; Form_Load shows and raises it only for an
    // institution.
    platzieren(Frame2, 140, 120, 6240, 3735);
    Frame2->hide();
    picBack2 = new Vorschaubild(Frame2);
    platzieren(picBack2, 1320, 360, 3375, 1575);
    picBack2->bild = QImage(picBack2->size(), QImage::Format_RGB32);
    picBack2->bild.fill(Qt::white);
    lblInstitution = new QLabel(picBack2);
    lblInstitution->setFont(schrift("Arial", 9, true));
    lblInstitution->setAttribute(Qt::WA_TransparentForMouseEvents);
    Label9 = label(Frame2, "Institution, Einrichtung, Behörde  etc.", 1320, 2400, 3375, 255);
    txtInstitution = zeile(Frame2, 1320, 2640, 3375, 375);
    txtInstitution->setVerboten(QStringLiteral("_"));

    // Buttons.
    auto knopf = [&](const char *text, int l) {
        auto *b = new QPushButton(QString::fromUtf8(text), this);
        // All three buttons sit on one row with autoDefault off, so only OK, the default button,
        // answers Enter.
        platzieren(b, l, 5160, 1455, 375);
        b->setAutoDefault(false);
        return b;
    };
    cmdLoeschen = knopf("Löschen", 1680);
    CancelButton = knopf("Abbrechen", 3240);
    cmdOK = knopf("OK", 4800);
    cmdOK->setDefault(true);

    // Tab order runs through the person fields and the buttons, and ends with the type list and
    // the institution box.
    setTabOrder(txtVorname, txtNachname);
    setTabOrder(txtNachname, txtGeburtsdatum);
    setTabOrder(txtGeburtsdatum, txtAlter);
    setTabOrder(txtAlter, chkIndexPerson);
    setTabOrder(chkIndexPerson, chkSucht);
    setTabOrder(chkSucht, chkErkrankung);
    setTabOrder(chkErkrankung, chkVerstorben);
    setTabOrder(chkVerstorben, txtSterbealter);
    setTabOrder(txtSterbealter, cmdLoeschen);
    setTabOrder(cmdLoeschen, CancelButton);
    setTabOrder(CancelButton, cmdOK);
    setTabOrder(cmdOK, cboSymbol);
    setTabOrder(cboSymbol, txtInstitution);

    m_timer3 = new QTimer(this);
    m_timer3->setSingleShot(true);
    connect(m_timer3, &QTimer::timeout, this, &PersonDialog::Timer3_Timer);

    // Names go straight into the preview labels, without redrawing the image.
    connect(txtVorname, &FilterZeile::geaendert, this,
            [this](const QString &t) { lblVorname->setText(t); });
    connect(txtNachname, &FilterZeile::geaendert, this,
            [this](const QString &t) { lblNachname->setText(t); });
    connect(txtInstitution, &FilterZeile::geaendert, this, &PersonDialog::txtInstitution_Change);
    connect(txtGeburtsdatum, &FilterZeile::geaendert, this, &PersonDialog::txtGeburtsdatum_Change);
    connect(txtAlter, &FilterZeile::geaendert, this, &PersonDialog::txtAlter_Change);
    connect(txtSterbealter, &FilterZeile::geaendert, this, &PersonDialog::txtSterbealter_Change);
    connect(txtGeburtsdatum, &FilterZeile::fokusErhalten, this,
            &PersonDialog::txtGeburtsdatum_GotFocus);
    connect(txtAlter, &FilterZeile::fokusErhalten, this, &PersonDialog::txtAlter_GotFocus);
    connect(txtAlter, &FilterZeile::fokusVerloren, this, &PersonDialog::txtAlter_LostFocus);
    // Mouse tracking makes the boxes report moves without a pressed button, which datumsfeldMaus
    // needs.
    txtGeburtsdatum->setMouseTracking(true);
    txtAlter->setMouseTracking(true);
    connect(txtGeburtsdatum, &FilterZeile::mausBewegt, this,
            [this] { datumsfeldMaus(txtGeburtsdatum); });
    connect(txtAlter, &FilterZeile::mausBewegt, this, [this] { datumsfeldMaus(txtAlter); });
    connect(chkVerstorben, &QCheckBox::toggled, this, &PersonDialog::chkVerstorben_Click);
    // The marks are part of the symbol, so any change of them redraws the preview.
    for (QCheckBox *c : {chkIndexPerson, chkSucht, chkErkrankung})
        connect(c, &QCheckBox::toggled, this, &PersonDialog::SymbolVorschauZeichnen);
    connect(cmdOK, &QPushButton::clicked, this, &PersonDialog::cmdOK_Click);
    connect(cmdLoeschen, &QPushButton::clicked, this, &PersonDialog::cmdLoeschen_Click);
    connect(CancelButton, &QPushButton::clicked, this, &PersonDialog::CancelButton_Click);
}

void PersonDialog::Form_Load()
{
    const bool en = englisch(m_e);
    if (en) {
        setWindowTitle(QStringLiteral("Person > Characteristics"));
        Label3->setText(QStringLiteral("Preview"));
        Label1->setText(QStringLiteral("First Name"));
        Label2->setText(QStringLiteral("Family Name"));
        Label4->setText(QStringLiteral("Icon Type"));
        lblAlt0->setText(QStringLiteral("Born"));
        lblAlt2->setText(QStringLiteral("Current Age"));
        chkIndexPerson->setText(QStringLiteral("Index Person"));
        chkSucht->setText(QStringLiteral("Alcohol or Drug Addiction"));
        chkErkrankung->setText(QStringLiteral("Physical or Mental Illness"));
        chkVerstorben->setText(QStringLiteral("Deceased"));
        Label5->setText(QStringLiteral("Died"));
        cmdLoeschen->setText(QStringLiteral("Delete"));
        CancelButton->setText(QStringLiteral("Cancel"));
    }
    // Wrapping comes after the language switch, so the text actually shown is the one broken into
    // lines.
    textUmbrechen(chkSucht, chkSucht->width());
    textUmbrechen(chkErkrankung, chkErkrankung->width());

    alter.AlterText.clear();
    // WirdGeladen stays true until Timer2_Timer; meanwhile txtAlter_Change ignores the age that
    // loading writes, so that age does not write a birth date back.
    WirdGeladen = true;

    // Each preview label spans the full image width, at the height its current font needs.
    for (QLabel *lb : {lblVorname, lblNachname, lblAlter, lblGebDat, lblGestorben})
        lb->setGeometry(0, 0, picBack->width(), lb->sizeHint().height());
    lblAlter->clear();
    lblGebDat->clear();

    // The person bar and its menu entry stay hidden while the dialog is open.
    m_e.PersonenleisteSichtbar = false;
    m_e.mnustr14Sichtbar = false;
    m_e.host().personenleisteVerstecken();

    for (int i = 0; i < 10; ++i)
        cboSymbol->addItem(QString::fromUtf8(en ? TypenEnglisch[i] : TypenDeutsch[i]));
    cboSymbol->setCurrentIndex(0);
    // Connected only after filling, because adding the first item already sets the current index
    // and would fire the handler; the explicit call then draws the first preview.
    connect(cboSymbol, &QComboBox::currentIndexChanged, this, &PersonDialog::cboSymbol_Click);
    cboSymbol_Click();

    const Datensatz d(m_e.AktuellerPersonenString);
    GeladenerTyp = typAusFeld(d.feld(PersonFeld::Symboltyp));
    GeladeneGroesse = float(d.wert(PersonFeld::Groesse));
    TypPosition = typPosition(GeladenerTyp);

    // The title is set only for "en" and "de"; other language codes keep the German title and
    // label built in aufbauen.
    if (GeladenerTyp == 9) {
        TypPosition = 9;
        QString titel;
        if (en)
            titel = QStringLiteral("Institution / Facility / Authority");
        else if (m_e.ProgLanguage == QLatin1String("de"))
            titel = QStringLiteral("Institution / Einrichtung / Behörde etc.");
        if (!titel.isEmpty()) {
            setWindowTitle(titel);
            Label9->setText(titel);
        }
        // The institution layout covers the preview, the fields and the type list; the
        // marks are hidden.
        Frame2->show();
        Frame2->raise();
        for (QWidget *w : {Picture4, Frame1, static_cast<QWidget *>(cboSymbol), frmEigenschaften})
            w->hide();
        // The institution's name is stored in the first-name field.
        txtInstitution->setText(d.feld(PersonFeld::Vorname));
        txtInstitution->deselect();
        txtInstitution->setCursorPosition(int(txtInstitution->text().size()));
        // Returns before the person fields are filled; WirdGeladen stays true until Timer2_Timer.
        return;
    }

    // Symbol size of the preview in centimetres, the unit SymbolVorschauZeichnen works in.
    SymbolgroesseVorschau = 1.2f;
    txtVorname->setText(d.feld(PersonFeld::Vorname));
    txtNachname->setText(d.feld(PersonFeld::Nachname));
    // A non-empty date already runs txtGeburtsdatum_Change here.
    txtGeburtsdatum->setText(d.feld(PersonFeld::Geburtsdatum));
    chkIndexPerson->setChecked(d.feld(PersonFeld::Index) == QLatin1String("1"));
    const QString tod = d.feld(PersonFeld::Tod);
    // A death field starting with '$' marks a deceased person; the rest, with '$' removed, is the
    // death-age text, which is loaded even when the mark is off.
    chkVerstorben->setChecked(tod.startsWith(u'$'));
    txtSterbealter->setText(QString(tod).remove(u'$'));
    chkSucht->setChecked(d.feld(PersonFeld::Sucht) == QLatin1String("1"));
    chkErkrankung->setChecked(d.feld(PersonFeld::Krankheit) == QLatin1String("1"));
    AlterAnzeigen();
}

// Sets the list to the loaded type and then calls cboSymbol_Click itself, because setCurrentIndex
// fires no signal when the index stays the same (position 1 stays at index 0).
void PersonDialog::Timer1_Timer()
{
    cboSymbol->setCurrentIndex(TypPosition - 1); // -1: no entry
    const bool tot = chkVerstorben->isChecked();
    txtSterbealter->setEnabled(tot);
    grundfarbe(txtSterbealter, tot);
    altersLabelsZeigen();
    cboSymbol_Click();
}

void PersonDialog::altersLabelsZeigen()
{
    // The age and the year labels follow the age display; a deceased person shows the
    // year and the death age instead of the age.
    const bool tot = chkVerstorben->isChecked();
    const int anzeige = m_e.AktAltersanzeige;
    // 0 shows the age, 1 the year and 2 both, and any other value leaves the labels as they are;
    // for example, 1 for a living person hides the age and shows the year.
    if (anzeige < 0 || anzeige > 2)
        return;
    lblAlter->setVisible(!tot && anzeige != 1);
    lblGebDat->setVisible(tot || anzeige != 0);
}

void PersonDialog::Timer2_Timer()
{
    // Loading ends here, and any error frames that loading switched on are cleared.
    WirdGeladen = false;
    falschZeigen(false);
    falsch2Zeigen(false);
    if (TypPosition == 9) {
        SymbolVorschauZeichnen();
        // The focus is given now and again after 300 ms.
        txtInstitution->setFocus();
        QTimer::singleShot(300, this, [this] {
            // The name gets the focus with the caret at its end and nothing selected.
            txtInstitution->setFocus();
            txtInstitution->deselect();
            txtInstitution->setCursorPosition(int(txtInstitution->text().size()));
        });
    }
}

bool PersonDialog::Timer3Aktiv() const
{
    return m_timer3->isActive();
}

// Redraws, then sets the boxes by symbol size: positions 5 to 9 are small symbols without names,
// dates or marks, so their boxes go grey and every preview label hides; position -1 counts as
// large.
void PersonDialog::cboSymbol_Click()
{
    SymbolVorschauZeichnen();
    const int pos = cboSymbol->currentIndex();
    const bool klein = pos >= 5;
    for (QWidget *w : {static_cast<QWidget *>(chkIndexPerson), static_cast<QWidget *>(chkErkrankung),
                       static_cast<QWidget *>(chkSucht), static_cast<QWidget *>(chkVerstorben)})
        w->setEnabled(!klein);
    for (FilterZeile *z : {txtVorname, txtNachname, txtGeburtsdatum, txtAlter, txtSterbealter}) {
        z->setEnabled(!klein);
        grundfarbe(z, !klein);
    }
    if (klein) {
        for (QLabel *lb : {lblAlter, lblGebDat, lblVorname, lblNachname, lblGestorben})
            lb->hide();
    } else {
        lblVorname->show();
        lblNachname->show();
        altersLabelsZeigen();
        lblGestorben->setVisible(chkVerstorben->isChecked());
    }
    // With no birth date the age label is emptied (the comparison picture shows, since the text is
    // not "?") and the year is cleared.
    if (txtGeburtsdatum->text().trimmed().isEmpty()) {
        lblAlterSetzen(QString());
        lblGebDat->clear();
    }
}

// The name also goes to lblVorname; the institution label is sized to its text and centred on x
// 111 pixels (tw(1660)) at 72 pixels down, under the house drawn with its centre at x 110.
void PersonDialog::txtInstitution_Change()
{
    const QString name = txtInstitution->text();
    lblInstitution->setText(name);
    lblVorname->setText(name);
    lblInstitution->adjustSize();
    lblInstitution->move(tw(1660) - lblInstitution->width() / 2, tw(1080));
}

// Every age text except "?" shows the comparison picture, and "?" hides it.
void PersonDialog::lblAlterSetzen(const QString &text)
{
    lblAlter->setText(text);
    m_vergleichSichtbar = text != QLatin1String("?");
    imgVergleich->setVisible(m_vergleichSichtbar);
}

void PersonDialog::falschZeigen(bool an)
{
    // m_falsch and m_falsch2 are the flags cmdOK_Click checks; the frames only show them.
    m_falsch = an;
    shpFalsch->setVisible(an);
}

void PersonDialog::falsch2Zeigen(bool an)
{
    m_falsch2 = an;
    shpFalsch2->setVisible(an);
}

void PersonDialog::txtGeburtsdatum_Change()
{
    const QString text = txtGeburtsdatum->text();
    // An empty birth date is a valid state: it clears the invalid-date mark of an earlier
    // text, so that OK can write the person without a date.
    if (text.isEmpty())
        alter.DatumUngueltig = false;
    // When AktivesDatumsfeld is 2 the handler stops here, and the age box is not rewritten from
    // the date.
    if (AktivesDatumsfeld == 2)
        return;
    falschZeigen(false);
    // With fewer than four characters no age is computed and the age box is emptied; from four
    // characters on, for example "1980", AlterAnzeigen computes the age.
    if (text.size() < 4)
        txtAlter->setText(QString());
    else
        AlterAnzeigen();
    if (text.isEmpty()) {
        falschZeigen(false);
        lblAlterSetzen(QString());
        lblGebDat->clear();
    }
    // An age below -1 puts the second red frame on the age box and shows "?".
    if (Val(txtAlter->text()) < -1) {
        falsch2Zeigen(true);
        lblAlterSetzen(QStringLiteral("?"));
        lblGebDat->clear();
    } else {
        falsch2Zeigen(false);
    }
}

void PersonDialog::AlterAnzeigen()
{
    // AlterAusDatum sets AlterText, JahrText and DatumUngueltig, all read below.
    alter.AlterAusDatum(txtGeburtsdatum->text());
    lblAlterSetzen(alter.AlterText);
    txtAlter->setText(alter.AlterText);
    lblGebDat->setText(QStringLiteral("* ") + alter.JahrText);
    if (!alter.DatumUngueltig) {
        falschZeigen(false);
        DatumGenauPruefen();
    } else {
        falschZeigen(true);
        lblAlterSetzen(QStringLiteral("?"));
        lblGebDat->clear();
        txtAlter->setText(QString());
    }
}

// Rates the date: the wave picture and m_vergleich 2 by default, while a day.month.year date with
// day 1 to 31, month 1 to 12 and year 1800 to 3000 gets the equals picture and 1. "12.05.1980"
// gives equals, "32.05.1980" the red frame, and "05/1980" (not three dot parts) the wave with the
// frame untouched.
void PersonDialog::DatumGenauPruefen()
{
    imgVergleich->setPixmap(m_welle);
    m_vergleich = 2;
    const QStringList teile = txtGeburtsdatum->text().split(u'.');
    if (teile.size() != 3)
        return;
    const long long tag = static_cast<long long>(Val(teile[0]));
    const long long monat = static_cast<long long>(Val(teile[1]));
    const long long jahr = static_cast<long long>(Val(teile[2]));
    if (tag >= 1 && tag <= 31 && monat >= 1 && monat <= 12 && jahr >= 1800 && jahr <= 3000) {
        falschZeigen(false);
        imgVergleich->setPixmap(m_gleich);
        m_vergleich = 1;
    } else {
        falschZeigen(true);
    }
}

// Writes the birth date as the year of Altersberechnung::heute() minus the typed age, so age 40
// gives the year 40 years before the current one.
void PersonDialog::txtAlter_Change()
{
    // Skipped while loading and when AktivesDatumsfeld is 1; otherwise the age that the birth-date
    // handler writes also reaches this point.
    if (WirdGeladen || AktivesDatumsfeld == 1)
        return;
    const QString text = txtAlter->text();
    const double wert = Val(text);
    // Ages up to 120 are accepted; above that, for example 130, the age box gets the red frame,
    // the label shows "?" and the birth date is emptied.
    if (wert <= 120) {
        falsch2Zeigen(false);
        txtGeburtsdatum->setText(
            QString::number(Altersberechnung::heute().year() - static_cast<long long>(wert)));
        // An empty age clears the year just written and shows "?"; otherwise AlterAnzeigen
        // recomputes the age from that year.
        if (text.isEmpty())
            txtGeburtsdatum->setText(QString());
        else
            AlterAnzeigen();
        if (text.isEmpty()) {
            lblAlterSetzen(QStringLiteral("?"));
            lblGebDat->clear();
        }
        WirdGeladen = false;
    } else {
        falsch2Zeigen(true);
        lblAlterSetzen(QStringLiteral("?"));
        lblGebDat->clear();
        txtGeburtsdatum->setText(QString());
    }
}

void PersonDialog::txtAlter_LostFocus()
{
    if (txtAlter->text().isEmpty()) {
        lblAlterSetzen(QStringLiteral("?"));
        lblGebDat->clear();
    }
}

// Moving the mouse over an empty box (blanks count as empty) starts a 60 ms timer, and
// Timer3_Timer then empties both the birth-date box and the age box.
void PersonDialog::datumsfeldMaus(FilterZeile *feld)
{
    if (feld->text().trimmed().isEmpty())
        m_timer3->start(60);
}

void PersonDialog::Timer3_Timer()
{
    m_timer3->stop();
    txtGeburtsdatum->setText(QString());
    txtAlter->setText(QString());
}

// Redraws first; a deceased person then gets the death-age row and no age label, while clearing
// the mark hides the row and restores the age labels.
void PersonDialog::chkVerstorben_Click()
{
    SymbolVorschauZeichnen();
    if (chkVerstorben->isChecked()) {
        grundfarbe(txtSterbealter, true);
        lblAlter->hide();
        Label5->show();
        txtSterbealter->show();
    } else {
        Label5->hide();
        altersLabelsZeigen();
        grundfarbe(txtSterbealter, false);
        txtSterbealter->hide();
    }
}

void PersonDialog::txtSterbealter_Change()
{
    const QString text = txtSterbealter->text();
    // The death label shows "+ " and the text, and is visible only when the text is not blank; two
    // characters such as "85" get four trailing blanks, which move the centred label's visible
    // text to the left.
    lblGestorben->setVisible(!text.trimmed().isEmpty());
    QString beschriftung = QStringLiteral("+ ") + text;
    if (text.size() == 2)
        beschriftung += QStringLiteral("    ");
    lblGestorben->setText(beschriftung);
}

// Works in centimetres: S = 1.2 gives h = 0.6 and q = 0.3. The centre lies at half the width and a
// third of the height, and the tops of the first name and family name lie 0.63 cm and 0.95 cm
// below it.
void PersonDialog::SymbolVorschauZeichnen()
{
    QImage &bild = picBack->bild;
    bild.fill(Qt::white);
    const double S = SymbolgroesseVorschau;
    const double h = S / 2.0;
    const double q = S / 4.0;
    const double breite = picBack->width() / PxProCm;
    const double hoehe = picBack->height() / PxProCm;
    const double CX = breite / 2.0;
    const double CY = hoehe / 3.0;
    // A loaded institution draws only the house, into picBack2.
    if (GeladenerTyp == 9) {
        institutionVorschauZeichnen();
        picBack->update();
        return;
    }
    // Moves a label's top to the given centimetres below the image top, rounded to whole pixels.
    auto oben = [](QLabel *lb, double cm) { lb->move(lb->x(), int(cm * PxProCm + 0.5)); };
    oben(lblVorname, CY + h + 0.03);
    oben(lblNachname, CY + h + 0.35);
    lblGestorben->move(0, lblGestorben->y());
    lblAlter->setFont(schrift("Arial", 11));
    lblGebDat->setFont(schrift("Arial", 8));
    // The heights follow the fonts just set.
    for (QLabel *lb : {lblAlter, lblGebDat})
        lb->resize(lb->width(), lb->sizeHint().height());
    // Uses the same display numbers as altersLabelsZeigen: the age alone 0.2 cm above the centre,
    // the year alone 0.15 cm above it, or the age 0.36 cm above and the year 0.09 cm below.
    switch (m_e.AktAltersanzeige) {
    case 0:
        oben(lblAlter, CY - 0.2);
        lblAlter->show();
        lblGebDat->hide();
        break;
    case 1:
        lblAlter->hide();
        oben(lblGebDat, CY - 0.15);
        lblGebDat->show();
        break;
    case 2:
        oben(lblAlter, CY - 0.36);
        lblAlter->show();
        oben(lblGebDat, CY + 0.09);
        lblGebDat->show();
        break;
    default:
        break;
    }
    lblGestorben->hide();
    // For a deceased person the year moves 0.32 cm above the centre, the death label goes 0.04 cm
    // below it, the age label hides and the death-age box is enabled.
    if (chkVerstorben->isChecked()) {
        oben(lblGebDat, CY - 0.32);
        lblGebDat->show();
        oben(lblGestorben, CY + 0.04);
        lblGestorben->show();
        lblAlter->hide();
        txtSterbealter->setEnabled(true);
    }

    // Position -1, the list without an entry, draws no symbol.
    const int pos = cboSymbol->currentIndex();
    if (pos >= 0 && pos < 10) {
        QPainter p(&bild);
        Zeichenzustand zustand;
        Zeichenflaeche ziel(p, zustand, PxProCm, 1.0, breite, hoehe);
        const int code = TypCodes[pos];
        // Large symbols (positions 0 to 4) are drawn at size S with all four marks; small ones at
        // half size, a quarter of S lower and without marks.
        if (pos < 5)
            PersonSymbolZeichnen(m_e, ziel, 1.0, code, CX, CY, S, chkIndexPerson->isChecked(),
                                 chkVerstorben->isChecked(), chkSucht->isChecked(),
                                 chkErkrankung->isChecked());
        else
            PersonSymbolZeichnen(m_e, ziel, 1.0, code, CX, CY + q, h, false, false, false, false);
    }
    picBack->update();
}

void PersonDialog::institutionVorschauZeichnen()
{
    QImage &bild = picBack2->bild;
    bild.fill(Qt::white);
    QPainter p(&bild);
    Zeichenzustand zustand;
    Zeichenflaeche ziel(p, zustand, PxProCm, 1.0, bild.width() / PxProCm,
                        bild.height() / PxProCm);
    // A grey house 48 pixels wide with its centre at (110, 38) pixels.
    PersonSymbolZeichnen(m_e, ziel, 1.0, 9, 110.0 / PxProCm, 38.0 / PxProCm, 48.0 / PxProCm,
                         false, false, false, false);
    picBack2->update();
}

void PersonDialog::cmdOK_Click()
{
    // The flag is read before the age check below can empty the birth date, whose change handler
    // resets it; an invalid date therefore stops this OK with the focus on the date, and only a
    // later OK goes on.
    const bool warUngueltig = alter.DatumUngueltig;
    if (txtAlter->text().isEmpty())
        txtGeburtsdatum->setText(QString());
    // A red frame on either box stops OK here and the dialog stays open.
    if (m_falsch || m_falsch2)
        return;
    if (warUngueltig || alter.DatumUngueltig) {
        txtGeburtsdatum->setFocus();
        return;
    }
    const QString geburtsdatum = txtGeburtsdatum->text();
    Datensatz alt(m_e.AktuellerPersonenString);
    alt.aufLaenge(PersonFeld::Anzahl);
    // Whether the record is an institution follows the stored record, not the list.
    const bool institution = typAusFeld(alt.feld(PersonFeld::Symboltyp)) == 9;
    const int pos = cboSymbol->currentIndex();

    QString code;
    bool typGleich;
    if (institution) {
        code = QStringLiteral("9");
        typGleich = GeladenerTyp == 9;
    } else if (pos < 0 || pos >= 10) {
        // No entry chosen (a type without entry was loaded): the person keeps its type.
        code = alt.feld(PersonFeld::Symboltyp);
        typGleich = true;
    } else {
        code = QString::number(TypCodes[pos]);
        typGleich = TypCodes[pos] == GeladenerTyp;
    }
    float groesse = GeladeneGroesse;
    // Only a change of type resets the size: to the editor's large default for positions 0 to 4,
    // and to the small one otherwise.
    if (!typGleich)
        groesse = pos < 5 ? m_e.GrosseSymbolStandardgroesse : m_e.KleineSymbolStandardgroesse;

    // Both layouts have 14 fields in the same order; an institution keeps its number, position and
    // size, stores its name in the first-name place and leaves the other fields empty.
    QStringList f;
    if (institution) {
        f << alt.feld(PersonFeld::Nummer) << code << alt.feld(PersonFeld::X)
          << alt.feld(PersonFeld::Y) << KurzText(groesse) << QString() << QString() << QString()
          << QString() << FeldBereinigen(txtInstitution->text()) << QString() << QString()
          << QString() << QString();
    } else {
        const QString sterbealter = FeldBereinigen(txtSterbealter->text().trimmed());
        // A deceased person gets "$" plus the death age; otherwise the bare death-age text is
        // still stored.
        const QString tod = chkVerstorben->isChecked() ? QStringLiteral("$") + sterbealter
                                                       : sterbealter;
        auto wert = [](QCheckBox *c) { return c->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); };
        f << alt.feld(PersonFeld::Nummer) << code << alt.feld(PersonFeld::X)
          << alt.feld(PersonFeld::Y) << KurzText(groesse) << wert(chkIndexPerson) << tod
          << wert(chkSucht) << wert(chkErkrankung) << FeldBereinigen(txtVorname->text())
          << FeldBereinigen(txtNachname->text()) << FeldBereinigen(geburtsdatum)
          << alt.feld(PersonFeld::ElternLinie) << alt.feld(PersonFeld::Zwilling);
    }
    // AktuellePerson is 1-based; outside the list the dialog ends rejected and nothing is written.
    const int index = m_e.AktuellePerson - 1;
    if (index < 0 || index >= m_e.doc.cboPersonen.size()) {
        done(QDialog::Rejected);
        return;
    }
    // The new record replaces the person's list entry, and Sichern and Vorschau run after the
    // write.
    m_e.doc.cboPersonen[index] = f.join(u'_');
    m_e.Sichern();
    m_e.Vorschau();
    done(QDialog::Accepted);
}

void PersonDialog::cmdLoeschen_Click()
{
    // Sichern runs before the symbol is removed; result 2 counts as a change in
    // PersonDialogZeigen.
    m_e.Sichern();
    mnuSymbolLoeschen_Click(m_e);
    m_e.KeineAktion();
    done(2);
}

void PersonDialog::CancelButton_Click()
{
    done(QDialog::Rejected);
}

void PersonDialog::Form_Unload()
{
    // Clears the marking list boxes and resets the editor's action; done() makes sure this runs
    // only once.
    m_e.MarkierungsListBoxenLoeschen();
    m_e.KeineAktion();
}

// OK, Delete, Cancel and the close box (through reject()) all end here; m_entladen keeps
// Form_Unload to one run, and stopping timer3 drops any pending clear of the date boxes.
void PersonDialog::done(int r)
{
    if (!m_entladen) {
        m_entladen = true;
        m_timer3->stop();
        Form_Unload();
    }
    QDialog::done(r);
}

void PersonDialog::keyPressEvent(QKeyEvent *ev)
{
    // No button answers the Escape key.
    if (ev->key() == Qt::Key_Escape) {
        // Without this, QDialog would reject on Escape and close the dialog.
        ev->accept();
        return;
    }
    QDialog::keyPressEvent(ev);
}

bool PersonDialogZeigen(Editor &e, QWidget *eltern)
{
    PersonDialog dlg(e, eltern);
    // Returns true for OK that wrote the record and for Delete (result 2); Cancel, the close box
    // and OK without a valid person index give Rejected.
    return dlg.exec() != QDialog::Rejected;
}

} // namespace orv
