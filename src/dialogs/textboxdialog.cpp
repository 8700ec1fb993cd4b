/*
 * Edits one text box record in a modal dialog: face, size, colour, bold, italic, underline,
 * alignment and the text itself. The constructor builds the controls, then Form_Load sets defaults
 * from the editor and, for an existing box, TextboxLaden reads AktuellerTextBoxString into them.
 * OK (Command2_Click) joins ten fields with '_' and writes the record into cboTextboxen, replacing
 * the entry at AktuelleTextBox or appending. Every close goes through done, which runs Form_Unload
 * once to reset the editor's text tool state. TextFeld limits typed and pasted text to MaxZeichen
 * characters, FarbKnopf is the colour swatch, and a 500 ms timer shows a home-made tool tip for
 * the controls listed in m_tipCodes.
 */
#include "textboxdialog.h"

#include "document/genogramm.h"
#include "document/zahlen.h"

#include <QColorDialog>
#include <QComboBox>
#include <QEventLoop>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace orv {

namespace {

// Farbe keeps red in the low byte, green in the next and blue in the third, so 0x0000FF becomes
// (255, 0, 0); ausFarbe packs a QColor back the same way through RGB.
QColor zuFarbe(Farbe f) { return QColor(int(f & 0xFF), int((f >> 8) & 0xFF), int((f >> 16) & 0xFF)); }
Farbe ausFarbe(const QColor &c) { return RGB(c.red(), c.green(), c.blue()); }

// A line break of any kind as the editing box may hold it, as "\n".
QString zeilenumbruecheVereinheitlichen(QString s)
{
    // "\r\n" must be replaced before the lone '\r', or a Windows break would turn into two "\n".
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(u'\r', u'\n');
    s.replace(QChar::LineSeparator, u'\n');
    s.replace(QChar::ParagraphSeparator, u'\n');
    return s;
}

// The pictures of the alignment buttons: six black lines aligned left, centred or right.
QIcon ausrichtungsBild(int art)
{
    // Art 0 starts every line at x 2 (left), art 2 centres it (an 8-pixel line starts at 2 + 4/2 =
    // 4), and any other art ends it at x 13 (an 8-pixel line starts at 14 - 8 = 6).
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QPen(Qt::black, 1));
    const int laengen[6] = {12, 8, 12, 8, 12, 8};
    for (int i = 0; i < 6; ++i) {
        const int l = laengen[i];
        const int x = art == 0 ? 2 : art == 2 ? 2 + (12 - l) / 2 : 14 - l;
        const int y = 2 + i * 2 + (i > 2 ? 1 : 0);
        p.drawLine(x, y, x + l - 1, y);
    }
    return QIcon(pm);
}

// The picture of the settings button: a small window with text lines and a grey hand.
QIcon einstellungsBild()
{
    // Window outline with a blue title bar and three grey text lines, then an antialiased grey
    // pointer polygon over its lower right.
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QColor(60, 60, 60));
    p.setBrush(Qt::white);
    p.drawRect(1, 1, 12, 11);
    p.fillRect(2, 2, 11, 2, QColor(40, 80, 160));
    p.setPen(QColor(90, 90, 90));
    for (int y = 6; y <= 10; y += 2)
        p.drawLine(3, y, 10, y);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(70, 70, 70), 0.8));
    p.setBrush(QColor(170, 170, 170));
    QPolygonF hand;
    hand << QPointF(9, 8) << QPointF(9, 15) << QPointF(11, 13) << QPointF(12.5, 15.5)
         << QPointF(14, 14.8) << QPointF(12.8, 12.4) << QPointF(15, 12.2);
    p.drawPolygon(hand);
    return QIcon(pm);
}

} // namespace

// Faces offered in cboSchriftart; schriftartSetzen appends any other face a record names.
const QStringList TextboxDialog::Schriftarten = {
    QStringLiteral("Arial"),         QStringLiteral("Calibri"),
    QStringLiteral("Courier New"),   QStringLiteral("Franklin Gothic Medium"),
    QStringLiteral("Georgia"),       QStringLiteral("Impact"),
    QStringLiteral("Lucida Console"), QStringLiteral("Segoe UI"),
    QStringLiteral("Tahoma"),        QStringLiteral("Times New Roman"),
    QStringLiteral("Verdana")};
// Index 2 ("10") is preselected in Form_Load before the medium standard size replaces it.
const QStringList TextboxDialog::Schriftgroessen = {
    QStringLiteral("8"),  QStringLiteral("9"),  QStringLiteral("10"), QStringLiteral("11"),
    QStringLiteral("12"), QStringLiteral("14"), QStringLiteral("16"), QStringLiteral("18"),
    QStringLiteral("20"), QStringLiteral("22"), QStringLiteral("24"), QStringLiteral("26"),
    QStringLiteral("28"), QStringLiteral("36")};

// ---------------------------------------------------------------------------------------

TextFeld::TextFeld(QWidget *eltern) : QTextEdit(eltern)
{
    // Plain text only, no wrapping, and Tab moves focus instead of inserting a tab character.
    setAcceptRichText(false);
    setLineWrapMode(QTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabChangesFocus(true);
}

void TextFeld::keyPressEvent(QKeyEvent *ev)
{
    const QString t = ev->text();
    // Typed keys whose text holds '#' or the Pilcrow are swallowed, so they cannot be typed into
    // the box.
    if (t.contains(u'#') || t.contains(QChar(Pilcrow))) {
        ev->accept();
        return;
    }
    // A printable character or a line break is refused once the text has reached MaxZeichen; with
    // a selection it goes through because it replaces the selection. Backspace, Delete and arrows
    // carry no printable text and always pass.
    const bool zeichen = !t.isEmpty() && !t.at(0).isNull() && t.at(0).category() != QChar::Other_Control;
    const bool umbruch = ev->key() == Qt::Key_Return || ev->key() == Qt::Key_Enter;
    if ((zeichen || umbruch) && !textCursor().hasSelection()
        && toPlainText().size() >= MaxZeichen) {
        ev->accept();
        return;
    }
    QTextEdit::keyPressEvent(ev);
}

void TextFeld::insertFromMimeData(const QMimeData *quelle)
{
    if (!quelle || !quelle->hasText())
        return;
    QString text = zeilenumbruecheVereinheitlichen(quelle->text());
    // Room left is the limit minus the current length plus the selected length, since the
    // selection is replaced; for a limit of 100, 98 characters used and 3 selected give 5, so an
    // 8-character paste is cut to its first 5.
    const int frei = MaxZeichen - int(toPlainText().size())
                   + int(textCursor().selectedText().size());
    if (frei <= 0)
        return;
    if (text.size() > frei)
        text.truncate(frei);
    // insertText replaces the selection, which frei already counted as free.
    textCursor().insertText(text);
    ensureCursorVisible();
}

// ---------------------------------------------------------------------------------------

FarbKnopf::FarbKnopf(QWidget *eltern) : QWidget(eltern)
{
    setCursor(Qt::PointingHandCursor);
}

void FarbKnopf::setFarbe(const QColor &f)
{
    m_farbe = f;
    update();
}

void FarbKnopf::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Swatch, square outline, and the neutral patch with the arrow in the corner.
    p.fillRect(QRect(3, 3, width() - 7, height() - 7), m_farbe);
    p.setPen(QColor(90, 90, 90));
    p.drawRect(QRect(2, 2, width() - 6, height() - 6));
    const QRect patch(width() - 13, height() - 10, 10, 7);
    p.fillRect(patch, palette().color(QPalette::Button));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    const int mx = patch.center().x();
    const int y = patch.top() + 2;
    p.drawPolygon(QPolygon({QPoint(mx - 3, y), QPoint(mx + 4, y), QPoint(mx, y + 4)}));
}

void FarbKnopf::mouseReleaseEvent(QMouseEvent *ev)
{
    // Emits only when the left button is released inside the widget, so dragging off the button
    // cancels the click.
    if (ev->button() == Qt::LeftButton && rect().contains(ev->position().toPoint()))
        emit geklickt();
}

// ---------------------------------------------------------------------------------------

TextboxDialog::TextboxDialog(Editor &e, QWidget *eltern) : QDialog(eltern), m_e(e)
{
    // The colour picker is a replaceable member; the default opens QColorDialog and turns a
    // cancelled dialog (an invalid colour) into nullopt.
    farbWahl = [](const QColor &start, QWidget *w) -> std::optional<QColor> {
        const QColor c = QColorDialog::getColor(start, w);
        if (!c.isValid())
            return std::nullopt;
        return c;
    };
    aufbauen();
    Form_Load();
}

void TextboxDialog::aufbauen()
{
    setWindowTitle(QStringLiteral("Textfeld"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::CustomizeWindowHint);
    setFont(dialogSchrift(QStringLiteral("Segoe UI"), 9.75));
    resize(tw(7800), tw(4815));
    setMinimumSize(tw(7800), tw(4815));
    setSizeGripEnabled(true);
    setMouseTracking(true);

    Label1_0 = new QLabel(QStringLiteral("Schriftart"), this);
    platzieren(Label1_0, 120, 100, 1335, 255);
    Label1_1 = new QLabel(QStringLiteral("Schriftgröße"), this);
    platzieren(Label1_1, 3240, 100, 1335, 255);

    cboSchriftart = new QComboBox(this);
    platzieren(cboSchriftart, 120, 435, 3045, 345);
    cboFontSize = new QComboBox(this);
    platzieren(cboFontSize, 3240, 435, 615, 345);

    // Three "A" buttons in rising font sizes; their index is both the tool tip code (0 to 2) and
    // the argument to standardGroesse.
    const double aGroessen[3] = {8.25, 12.0, 15.75};
    for (int i = 0; i < 3; ++i) {
        auto *b = new Schwebeknopf(this);
        b->setText(QStringLiteral("A"));
        b->setFont(dialogSchrift(QStringLiteral("Times New Roman"), aGroessen[i], true));
        platzieren(b, 3915 + 315 * i, 435, 315, 315);
        connect(b, &QToolButton::clicked, this, [this, i] { btnSchriftgroesse_Click(i); });
        btnSchriftgroesse[i] = b;
        // m_tipCodes maps each control with a tool tip to its code; codes 0 to 10 index the text
        // and anchor tables in ToolTipAnzeigen.
        m_tipCodes[b] = QString::number(i);
    }

    frameColor1 = new FarbKnopf(this);
    platzieren(frameColor1, 5235, 435, 375, 375);
    connect(frameColor1, &FarbKnopf::geklickt, this, &TextboxDialog::imgColor_Click);
    m_tipCodes[frameColor1] = QStringLiteral("3");

    // F, K and U toggle bold, italic and underline; their tool tip codes are 4 to 6, after the
    // colour button's 3.
    const char *stilBuchstaben[3] = {"F", "K", "U"};
    for (int i = 0; i < 3; ++i) {
        auto *b = new Schwebeknopf(this);
        b->setText(QString::fromLatin1(stilBuchstaben[i]));
        QFont f = dialogSchrift(QStringLiteral("Times New Roman"), 9.75, i != 1);
        f.setItalic(i == 1);
        b->setFont(f);
        platzieren(b, 5610 + 315 * i, 435, 315, 315);
        connect(b, &QToolButton::clicked, this, [this, i] { btnStyle_Click(i); });
        btnStyle[i] = b;
        m_tipCodes[b] = QString::number(i + 4);
    }

    auto bildKnopf = [&](const QIcon &bild, int l, int t, const char *code) {
        auto *b = new Schwebeknopf(this);
        b->setIcon(bild);
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        platzieren(b, l, t, 315, 315);
        m_tipCodes[b] = QString::fromLatin1(code);
        return b;
    };
    // Art 2 draws the centred picture and art 1 the right-aligned one, matching TextAusrichtung,
    // where 1 is right and 2 is centre.
    btnLeft = bildKnopf(ausrichtungsBild(0), 6600, 435, "7");
    btnMid = bildKnopf(ausrichtungsBild(2), 6915, 435, "8");
    btnRight = bildKnopf(ausrichtungsBild(1), 7230, 435, "9");
    connect(btnLeft, &QToolButton::clicked, this, &TextboxDialog::btnLeft_Click);
    connect(btnMid, &QToolButton::clicked, this, &TextboxDialog::btnMid_Click);
    connect(btnRight, &QToolButton::clicked, this, &TextboxDialog::btnRight_Click);
    cmdEigenschaften = bildKnopf(einstellungsBild(), 7080, 0, "10");
    cmdEigenschaften->setCheckable(false);
    connect(cmdEigenschaften, &QToolButton::clicked, this, &TextboxDialog::cmdEigenschaften_Click);

    Text1 = new TextFeld(this);
    Text1->document()->setDefaultFont(dialogSchrift(QStringLiteral("Verdana"), 11.25));

    frameButtons = new QWidget(this);
    frameButtons->resize(tw(4215), tw(375));
    Command3 = new QPushButton(QStringLiteral("&Abbrechen"), frameButtons);
    platzieren(Command3, 1080, 0, 1455, 375);
    Command2 = new QPushButton(QStringLiteral("&OK"), frameButtons);
    platzieren(Command2, 2640, 0, 1455, 375);
    // With auto-default off neither button becomes the default, so Return does not close the
    // dialog.
    Command2->setAutoDefault(false);
    Command3->setAutoDefault(false);
    connect(Command2, &QPushButton::clicked, this, &TextboxDialog::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &TextboxDialog::Command3_Click);

    // The tool tip box, drawn with ordinary controls.
    picToolTip = new QFrame(this);
    picToolTip->setFrameShape(QFrame::Box);
    picToolTip->setLineWidth(1);
    picToolTip->setAutoFillBackground(true);
    QPalette pal = picToolTip->palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 192));
    pal.setColor(QPalette::WindowText, Qt::black);
    picToolTip->setPalette(pal);
    picToolTip->setGeometry(0, tw(6000), tw(1095), tw(255));
    lblToolTipp = new QLabel(picToolTip);
    lblToolTipp->setFont(dialogSchrift(QStringLiteral("Arial"), 8.25));
    lblToolTipp->move(tw(60), tw(15));
    picToolTip->hide();
    m_tmrToolTip = new QTimer(this);
    m_tmrToolTip->setSingleShot(true);
    connect(m_tmrToolTip, &QTimer::timeout, this, &TextboxDialog::ToolTipAnzeigen);
    // Runs after every tip-coded control exists, so each of them gets the dialog as event filter.
    for (auto it = m_tipCodes.cbegin(); it != m_tipCodes.cend(); ++it)
        it.key()->installEventFilter(this);

    setTabOrder(Text1, Command3);
    setTabOrder(Command3, Command2);
    setTabOrder(Command2, cboSchriftart);
    setTabOrder(cboSchriftart, cboFontSize);
    Text1->setFocus();

    // activated fires only on a user's choice, so setCurrentIndex during loading does not run
    // these handlers.
    connect(cboSchriftart, &QComboBox::activated, this, &TextboxDialog::cboSchriftart_Click);
    connect(cboFontSize, &QComboBox::activated, this, &TextboxDialog::cboFontSize_Click);
}

void TextboxDialog::Form_Load()
{
    if (englisch(m_e)) {
        setWindowTitle(QStringLiteral("Insert Text"));
        Label1_0->setText(QStringLiteral("Font"));
        Label1_1->setText(QStringLiteral("Font Size"));
        Command3->setText(QStringLiteral("Cancel"));
    }
    // Styles are kept as the strings "0" and "1", the form they take in the record.
    TextFett = TextKursiv = TextUnterstrichen = QStringLiteral("0");
    TextAusrichtung = 0;
    cboSchriftart->addItems(Schriftarten);
    schriftartSetzen(m_e.StdSchriftart.isEmpty() ? QStringLiteral("Arial") : m_e.StdSchriftart);
    cboFontSize->addItems(Schriftgroessen);
    // Selects "10" and clears the size buttons; btnSchriftgroesse_Click(1) then presses the medium
    // button and replaces the size with the editor's medium standard size.
    cboFontSize->setCurrentIndex(2);
    cboFontSize_Click();
    btnSchriftgroesse_Click(1);
    farbeSetzen(0);
    text1Schrift();
    if (!m_e.NeueTextbox)
        TextboxLaden();
}

void TextboxDialog::TextboxLaden()
{
    // Position is kept from the record so that OK writes it back unchanged; only a new box takes
    // the marker position.
    const Datensatz d(m_e.AktuellerTextBoxString);
    TextboxLinks = float(d.wert(TextboxFeld::X));
    TextboxOben = float(d.wert(TextboxFeld::Y));
    schriftartSetzen(d.feld(TextboxFeld::Schrift));
    groesseSetzen(d.feld(TextboxFeld::Groesse));
    // A colour that is no RGB value reads as black.
    const double farbe = d.wert(TextboxFeld::Farbe);
    // 16777215 is 0xFFFFFF, the largest packed RGB value.
    farbeSetzen(farbe >= 0 && farbe <= 16777215.0 ? Farbe(farbe) : 0);
    text1Schrift();
    Text1->setPlainText(TextboxTextDekodieren(d.feld(TextboxFeld::Text)));
    TextFett = d.feld(TextboxFeld::Fett);
    TextKursiv = d.feld(TextboxFeld::Kursiv);
    TextUnterstrichen = d.feld(TextboxFeld::Unterstrichen);
    // btnStyle_Click toggles, so pressing each style marked "1" only works because a fresh dialog
    // starts with all three buttons unpressed; a value other than "0" or "1" stays in the field
    // with its button unpressed.
    const QString stile[3] = {TextFett, TextKursiv, TextUnterstrichen};
    for (int i = 0; i < 3; ++i)
        if (stile[i] == QLatin1String("1"))
            btnStyle_Click(i);
    // Only the values 1 and 2 themselves choose right or centre; "1.6" or "2x5" is no
    // alignment code and reads as left.
    const double ausrichtung = d.wert(TextboxFeld::Ausrichtung);
    if (ausrichtung == 1.0)
        btnRight_Click();
    else if (ausrichtung == 2.0)
        btnMid_Click();
    else
        btnLeft_Click();
    // Compares the raw field, so a size button is pressed only when the record's size text equals
    // that standard size, e.g. "12" with StdFontGr_Mittel "12" presses the middle button; an empty
    // size presses none.
    const QString groesse = d.feld(TextboxFeld::Groesse);
    for (int i = 0; i < 3; ++i)
        btnSchriftgroesse[i]->setGedrueckt(standardGroesse(i) == groesse);
    Text1->moveCursor(QTextCursor::End);
}

QString TextboxDialog::standardGroesse(int i) const
{
    // Indexes above 2 also give the large size.
    return i == 0 ? m_e.StdFontGr_Klein : i == 1 ? m_e.StdFontGr_Mittel : m_e.StdFontGr_Gross;
}

QString TextboxDialog::schriftart() const
{
    return cboSchriftart->currentText();
}

QString TextboxDialog::schriftgroesse() const
{
    return cboFontSize->currentText();
}

void TextboxDialog::schriftartSetzen(const QString &name)
{
    // A face that is not in the list (a record from elsewhere) is added, so that it is
    // kept when the box is written again.
    if (name.isEmpty())
        return; // a record without a face keeps the default face
    int i = cboSchriftart->findText(name);
    if (i < 0) {
        cboSchriftart->addItem(name);
        i = cboSchriftart->count() - 1;
    }
    cboSchriftart->setCurrentIndex(i);
}

void TextboxDialog::groesseSetzen(const QString &groesse)
{
    // An empty size falls back to "8"; an unknown size is appended so that it survives saving, as
    // with faces.
    const QString g = groesse.isEmpty() ? QStringLiteral("8") : groesse;
    int i = cboFontSize->findText(g);
    if (i < 0) {
        cboFontSize->addItem(g);
        i = cboFontSize->count() - 1;
    }
    cboFontSize->setCurrentIndex(i);
}

void TextboxDialog::farbeSetzen(Farbe f)
{
    // The packed value is kept for the record, which writes it as a decimal number.
    m_farbe = f;
    frameColor1->setFarbe(zuFarbe(f));
    QPalette pal = Text1->palette();
    pal.setColor(QPalette::Text, zuFarbe(f));
    Text1->setPalette(pal);
}

void TextboxDialog::text1Schrift()
{
    // The editing box always shows 11.25 point; the chosen size goes only into the record, while
    // face, styles and alignment are shown.
    QFont f = dialogSchrift(schriftart(), 11.25);
    f.setBold(TextFett == QLatin1String("1"));
    f.setItalic(TextKursiv == QLatin1String("1"));
    f.setUnderline(TextUnterstrichen == QLatin1String("1"));
    Text1->document()->setDefaultFont(f);
    Text1->setFont(f);
    QTextOption opt = Text1->document()->defaultTextOption();
    opt.setAlignment(TextAusrichtung == 1 ? Qt::AlignRight
                     : TextAusrichtung == 2 ? Qt::AlignHCenter
                                            : Qt::AlignLeft);
    opt.setWrapMode(QTextOption::NoWrap);
    Text1->document()->setDefaultTextOption(opt);
}

void TextboxDialog::cboSchriftart_Click()
{
    text1Schrift();
    Text1->setFocus();
}

void TextboxDialog::cboFontSize_Click()
{
    // A size picked from the list may be no standard size, so no size button stays pressed.
    for (Schwebeknopf *b : btnSchriftgroesse)
        b->setGedrueckt(false);
    Text1->setFocus();
}

void TextboxDialog::btnSchriftgroesse_Click(int i)
{
    for (Schwebeknopf *b : btnSchriftgroesse)
        b->setGedrueckt(false);
    // Exactly one size button is pressed, and the size comes from the editor's standard for that
    // button.
    btnSchriftgroesse[i]->setGedrueckt(true);
    groesseSetzen(standardGroesse(i));
}

void TextboxDialog::btnStyle_Click(int i)
{
    Schwebeknopf *b = btnStyle[i];
    b->setGedrueckt(!b->gedrueckt());
    // The pressed state decides the stored string, so the record's value always follows the
    // button.
    const QString wert = b->gedrueckt() ? QStringLiteral("1") : QStringLiteral("0");
    (i == 0 ? TextFett : i == 1 ? TextKursiv : TextUnterstrichen) = wert;
    text1Schrift();
}

void TextboxDialog::ausrichtungKlick(int code, Schwebeknopf *knopf)
{
    TextAusrichtung = code;
    text1Schrift();
    // Buttons are pressed exclusively only when the clicked one was not pressed yet; the code and
    // the font are set in either case.
    if (!knopf->gedrueckt()) {
        for (Schwebeknopf *b : {btnLeft, btnMid, btnRight})
            b->setGedrueckt(b == knopf);
    }
}

void TextboxDialog::imgColor_Click()
{
    // An empty picker or a cancelled choice leaves the colour unchanged.
    if (!farbWahl)
        return;
    const std::optional<QColor> c = farbWahl(zuFarbe(m_farbe), this);
    if (c && c->isValid())
        farbeSetzen(ausFarbe(*c));
}

void TextboxDialog::cmdEigenschaften_Click()
{
    // The dialog hides while the host's standard font dialog is shown at its position; only on OK
    // is the editor's default face taken over, with Arial when it is empty.
    const QPoint ort = pos();
    hide();
    const bool ok = m_e.host().standardSchriftDialogZeigen(ort.x(), ort.y());
    if (ok) {
        schriftartSetzen(m_e.StdSchriftart.isEmpty() ? QStringLiteral("Arial") : m_e.StdSchriftart);
        text1Schrift();
    }
    show();
    if (ok)
        Text1->setFocus();
}

void TextboxDialog::Command2_Click()
{
    // Text made only of line breaks, spaces and Pilcrows counts as empty: the dialog closes as
    // Cancel and nothing is written.
    QString rest = zeilenumbruecheVereinheitlichen(Text1->toPlainText());
    rest.remove(u'\n');
    rest.remove(u' ');
    rest.remove(QChar(Pilcrow));
    if (rest.isEmpty()) {
        Command3_Click();
        return;
    }
    const bool neu = m_e.NeueTextbox;
    auto zahl = [](float v) {
        double r = Runden(double(v), 1);
        // r == 0.0 also holds for -0.0, and assigning 0.0 makes it positive, so a value like -0.04
        // that rounds to zero is written as "0".
        if (r == 0.0)
            r = 0.0; // no "-0"
        return KurzTextD(r);
    };
    const QString text = TextboxTextKodieren(zeilenumbruecheVereinheitlichen(Text1->toPlainText()));
    // Field order: X, Y, face, size, colour, bold, italic, underline, alignment, encoded text.
    const QStringList felder = {
        zahl(neu ? m_e.Marker_X : TextboxLinks),
        zahl(neu ? m_e.Marker_Y : TextboxOben),
        FeldBereinigen(schriftart()),
        FeldBereinigen(schriftgroesse()),
        QString::number(m_farbe),
        FeldBereinigen(TextFett),
        FeldBereinigen(TextKursiv),
        FeldBereinigen(TextUnterstrichen),
        QString::number(TextAusrichtung),
        text};
    const QString satz = felder.join(u'_');
    QStringList &liste = m_e.doc.cboTextboxen;
    // An edited box with an index inside the list is replaced in place; a new box, or an index
    // outside the list, is appended.
    if (!neu && m_e.AktuelleTextBox >= 0 && m_e.AktuelleTextBox < liste.size())
        liste[m_e.AktuelleTextBox] = satz;
    else
        liste.append(satz);
    m_e.MarkerEntfernen();
    m_e.NeueTextbox = false;
    m_e.Sichern();
    // done runs Form_Unload before the preview is redrawn.
    done(QDialog::Accepted);
    m_e.Vorschau();
}

void TextboxDialog::Command3_Click()
{
    done(QDialog::Rejected);
}

void TextboxDialog::Form_Unload()
{
    // Runs for OK and Cancel alike: clears palette button 10, refreshes the host palette and
    // resets the current action and the new-box flag.
    m_e.cmdSymbGedrueckt[10] = false;
    m_e.host().paletteAktualisieren();
    m_e.Aktion_Nichts();
    m_e.NeueTextbox = false;
}

void TextboxDialog::done(int r)
{
    // The flag lets the unload steps run only once, however often done is called.
    if (!m_entladen) {
        m_entladen = true;
        m_tmrToolTip->stop();
        Form_Unload();
    }
    QDialog::done(r);
}

int TextboxDialog::ausfuehren()
{
    // Runs its own event loop until finished instead of exec; the result is what done set.
    setWindowModality(Qt::ApplicationModal);
    QEventLoop schleife;
    connect(this, &QDialog::finished, &schleife, &QEventLoop::quit);
    show();
    schleife.exec(QEventLoop::DialogExec);
    return result();
}

// ---- layout on resizing ----

void TextboxDialog::resizeEvent(QResizeEvent *ev)
{
    QDialog::resizeEvent(ev);
    const int b = width();
    const int h = height();
    // The editing box keeps 120 at each side and leaves 200 + 375 + 200 below for the button row,
    // never shrinking under 10 pixels.
    Text1->setGeometry(tw(120), tw(960), qMax(10, b - tw(240)), qMax(10, h - tw(960) - tw(200 + 375 + 200)));
    // The OK button ends at 2640 + 1455 = 4095 inside the frame, so this puts its right edge 120
    // from the window's right side, 200 below the editing box.
    frameButtons->move(b - tw(120) - tw(4095), Text1->geometry().bottom() + 1 + tw(200));
}

// ---- tool tips ----

bool TextboxDialog::tipTimerAktiv() const
{
    return m_tmrToolTip->isActive();
}

void TextboxDialog::setTipCode(const QString &code)
{
    // The same code does not restart the timer, so moving within one control does not delay its
    // tip; any new code, empty included, restarts the 500 ms wait.
    if (code == m_tipCode)
        return;
    m_tipCode = code;
    m_tmrToolTip->start(500);
}

bool TextboxDialog::eventFilter(QObject *o, QEvent *ev)
{
    // Only looks at the event and never consumes it, so the controls still get every event.
    if (ev->type() == QEvent::Enter || ev->type() == QEvent::MouseMove
        || ev->type() == QEvent::HoverMove) {
        const auto it = m_tipCodes.constFind(o);
        if (it != m_tipCodes.cend())
            setTipCode(it.value());
    }
    return QDialog::eventFilter(o, ev);
}

void TextboxDialog::mouseMoveEvent(QMouseEvent *ev)
{
    // Over the bare window the tool tip goes at once.
    if (!childAt(ev->position().toPoint())) {
        setTipCode(QString());
        picToolTip->hide();
    }
    QDialog::mouseMoveEvent(ev);
}

void TextboxDialog::ToolTipAnzeigen()
{
    m_tmrToolTip->stop();
    // An empty code, set over the bare window, shows nothing.
    if (m_tipCode.isEmpty())
        return;
    static const char *const deutsch[11] = {
        "Kleine Schriftgröße", "Mittlere Schriftgröße", "Große Schriftgröße", "Schriftfarbe",
        "Fett", "Kursiv", "Unterstrichen", "Linksbündig", "Zentriert", "Rechtsbündig",
        "Einstellungen"};
    static const char *const english[11] = {
        "Small Font Size", "Medium Font Size", "Large Font Size", "Font Color", "Bold",
        "Italic", "Underlined", "Left Aligned", "Centered", "Right Aligned", "Einstellungen"};
    const int code = m_tipCode.toInt();
    // Codes 0 to 10 match the order of both text tables and of the anchor list below.
    if (code < 0 || code > 10)
        return;
    const bool en = englisch(m_e);
    lblToolTipp->setText(QString::fromUtf8(en ? english[code] : deutsch[code]));
    lblToolTipp->adjustSize();
    QWidget *const anker[11] = {btnSchriftgroesse[0], btnSchriftgroesse[1], btnSchriftgroesse[2],
                                frameColor1, btnStyle[0], btnStyle[1], btnStyle[2], btnLeft,
                                btnMid, btnRight, cmdEigenschaften};
    QWidget *bezug = anker[code];
    // The tip opens 200 right of and 500 below its control; codes 9 and 10, the rightmost buttons,
    // are placed 240 from the window's right edge instead.
    int links = bezug->x() + tw(200);
    const int oben = bezug->y() + tw(500);
    if (code > 8)
        links = width() - (lblToolTipp->width() + tw(240));
    picToolTip->setGeometry(links, oben, lblToolTipp->width() + tw(120), tw(255));
    // The box is 120 wider than its label, and the label is centred vertically in it.
    lblToolTipp->move(tw(60), (picToolTip->height() - lblToolTipp->height()) / 2);
    picToolTip->raise();
    picToolTip->show();
}

bool TextboxDialogZeigen(Editor &e, QWidget *eltern)
{
    TextboxDialog dlg(e, eltern);
    // True only when OK wrote a record; empty text closes as Cancel and gives false.
    return dlg.ausfuehren() == QDialog::Accepted;
}

} // namespace orv
