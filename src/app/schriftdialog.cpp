/*
 * Builds and runs the default-font dialog. The constructor creates the widgets with German texts,
 * switches them to English when ProgLanguage is "en", fits the row captions, then fills the fields
 * from the editor's defaults and draws the three samples. Bereit stays false during this setup and
 * becomes true last, and the activated handlers redraw samples only when it is true. Row index z
 * means 0 large, 1 medium, 2 small in every array. Only Command4_Click writes back to the editor;
 * Cancel and the reset button leave it untouched.
 */
#include "schriftdialog.h"

#include "document/genogramm.h"
#include "document/zahlen.h"
#include "fenstermass.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace orv {

using namespace fenster;

// A fixed list of suggestions; because the field is editable, any other name can be typed.
QStringList SchriftDialog::Schriftarten()
{
    return {QStringLiteral("Arial"), QStringLiteral("Calibri"), QStringLiteral("Courier New"),
            QStringLiteral("Franklin Gothic Medium"), QStringLiteral("Georgia"),
            QStringLiteral("Impact"), QStringLiteral("Lucida Console"), QStringLiteral("Segoe UI"),
            QStringLiteral("Tahoma"), QStringLiteral("Times New Roman"), QStringLiteral("Verdana")};
}

// The sizes are kept as text, in the same form the editor stores them.
QStringList SchriftDialog::Schriftgroessen()
{
    return {QStringLiteral("8"),  QStringLiteral("9"),  QStringLiteral("10"), QStringLiteral("11"),
            QStringLiteral("12"), QStringLiteral("14"), QStringLiteral("16"), QStringLiteral("18"),
            QStringLiteral("20"), QStringLiteral("22"), QStringLiteral("24"), QStringLiteral("26"),
            QStringLiteral("28"), QStringLiteral("36")};
}

SchriftDialog::SchriftDialog(Editor &e, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_e(e)
{
    setObjectName(QStringLiteral("frmSchrift"));
    setFixedSize(tw(7575), tw(4350));
    setFont(schrift(QStringLiteral("Arial"), 9));
    setWindowTitle(QStringLiteral("Standardeinstellungen für Schrift "));
    Bereit = false;

    const QFont segoe = schrift(QStringLiteral("Segoe UI"), 9.75);
    auto beschriftung = [this, &segoe](const QString &text, const QRect &r) {
        auto *l = new QLabel(text, this);
        l->setFont(segoe);
        l->setGeometry(r);
        return l;
    };
    auto feld = [this, &segoe](const QRect &r) {
        auto *c = new QComboBox(this);
        // With an editable field and NoInsert, typed text becomes the current text but is never
        // added to the list.
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setFont(segoe);
        c->setGeometry(r);
        return c;
    };
    Label4[0] = beschriftung(QStringLiteral("Schriftart"), twRect(600, 200, 975, 255));
    cboSchriftart = feld(twRect(600, 480, 6375, 375));
    // Top positions per row; the medium row, for example, has its field at 1920 and its caption at
    // 1980.
    const int zeilenOben[] = {1320, 1920, 2520};
    const int labelOben[] = {1380, 1980, 2570};
    const int labelBreite[] = {495, 615, 495};
    const char *zeilenText[] = {"Groß", "Mittel", "Klein"};
    const double aPunkte[] = {15.75, 12, 8.25};
    const int aOben[] = {1280, 1920, 2570};
    for (int z = 0; z < 3; ++z) {
        Label4[z + 1] = beschriftung(QString::fromUtf8(zeilenText[z]),
                                     twRect(600, labelOben[z], labelBreite[z], 255));
        Label1[z] = new QLabel(QStringLiteral("A"), this);
        Label1[z]->setFont(schrift(QStringLiteral("Times New Roman"), aPunkte[z]));
        // Only the small row's "A" gets the smaller 255 box.
        Label1[z]->setGeometry(twRect(1200, aOben[z], z == 2 ? 255 : 375, z == 2 ? 255 : 375));
        cboFontsize[z] = feld(twRect(1560, zeilenOben[z], 855, 375));
        picBox[z] = new QWidget(this);
        picBox[z]->setGeometry(twRect(2520, zeilenOben[z], 4455, 375));
        // The sample sits at the box's origin, so the box clips it and the box's size decides how
        // much of it shows.
        lblBeispiel[z] = new QLabel(picBox[z]);
        lblBeispiel[z]->move(0, 0);
    }
    cmdStandardWerte = new QPushButton(QStringLiteral("Auf Standardwerte zurücksetzen"), this);
    cmdStandardWerte->setGeometry(twRect(600, 3720, 3255, 375));
    // Without auto-default, only OK answers the Enter key.
    cmdStandardWerte->setAutoDefault(false);
    Command5 = new QPushButton(QStringLiteral("Abbrechen"), this);
    Command5->setGeometry(twRect(3960, 3720, 1455, 375));
    Command5->setAutoDefault(false);
    Command4 = new QPushButton(QStringLiteral("OK"), this);
    Command4->setGeometry(twRect(5520, 3720, 1455, 375));
    Command4->setDefault(true);
    connect(cmdStandardWerte, &QPushButton::clicked, this, &SchriftDialog::cmdStandardWerte_Click);
    connect(Command4, &QPushButton::clicked, this, &SchriftDialog::Command4_Click);
    // Cancel only rejects the dialog; the editor keeps its values.
    connect(Command5, &QPushButton::clicked, this, &QDialog::reject);

    const bool en = e.ProgLanguage == QLatin1String("en");
    if (en) {
        setWindowTitle(QStringLiteral("Default Font Settings"));
        Label4[0]->setText(QStringLiteral("Font"));
        Label4[1]->setText(QStringLiteral("Large"));
        Label4[2]->setText(QStringLiteral("Medium"));
        Label4[3]->setText(QStringLiteral("Small"));
        cmdStandardWerte->setText(QStringLiteral("Reset To Default Values"));
        Command5->setText(QStringLiteral("Cancel"));
    }
    // Called after the English texts are set, so the widths are measured on the words actually
    // shown.
    zeilenBeschriftungenEinpassen();
    m_beispieltext = en ? std::array<QString, 3>{QStringLiteral("Sample text in large size"),
                                                 QStringLiteral("Sample text in medium size"),
                                                 QStringLiteral("Sample text in small size")}
                        : std::array<QString, 3>{QStringLiteral("Beispieltext in großer Textgröße"),
                                                 QStringLiteral("Beispieltext in mittlerer Textgröße"),
                                                 QStringLiteral("Beispieltext in kleiner Textgröße")};
    const std::array<QString, 3> groessen{e.StdFontGr_Gross, e.StdFontGr_Mittel, e.StdFontGr_Klein};
    for (int z = 0; z < 3; ++z) {
        cboFontsize[z]->addItems(Schriftgroessen());
        // setEditText shows a stored size even when it is not in the list, such as "13".
        cboFontsize[z]->setEditText(groessen[z]);
    }
    cboSchriftart->addItems(Schriftarten());
    // An empty stored font shows Arial.
    cboSchriftart->setEditText(e.StdSchriftart.isEmpty() ? QStringLiteral("Arial") : e.StdSchriftart);
    // The samples are drawn once before the handlers are connected.
    for (int z = 0; z < 3; ++z)
        VorschauAktualisieren(z);

    // Only picks from a list lay out the samples; typed text waits for the next pick.
    connect(cboSchriftart, &QComboBox::activated, this, [this] {
        if (Bereit)
            for (int z = 0; z < 3; ++z)
                VorschauAktualisieren(z);
    });
    for (int z = 0; z < 3; ++z)
        connect(cboFontsize[z], &QComboBox::activated, this, [this, z] {
            if (Bereit)
                VorschauAktualisieren(z);
        });
    Command4->setFocus();
    Bereit = true;
}

void SchriftDialog::zeilenBeschriftungenEinpassen()
{
    // The row captions get the room their words need in either language: when the
    // widest does not fit before the size signs, the signs, size fields and samples move
    // right by the difference and the samples' boxes give up that width.
    const int luecke = tw(90);
    int breiteste = 0;
    for (int z = 1; z <= 3; ++z)
        breiteste = qMax(breiteste, Label4[z]->fontMetrics().horizontalAdvance(Label4[z]->text()));
    const int links = Label4[1]->x();
    // Shift = max(0, caption left + widest caption + gap − x of "A"). For example, 40 + 50 + 6
    // against "A" at 80 gives 16; when the captions fit, the shift is 0 and nothing moves.
    const int verschub = qMax(0, links + breiteste + luecke - Label1[0]->x());
    for (int z = 0; z < 3; ++z) {
        QLabel *l = Label4[z + 1];
        // A caption is widened to the widest caption and never narrowed.
        l->resize(qMax(l->width(), breiteste), l->height());
        for (QWidget *w : {static_cast<QWidget *>(Label1[z]), static_cast<QWidget *>(cboFontsize[z])})
            w->move(w->x() + verschub, w->y());
        // The box keeps its right edge: x grows by the shift and the width shrinks by the same
        // amount.
        picBox[z]->setGeometry(picBox[z]->x() + verschub, picBox[z]->y(),
                               picBox[z]->width() - verschub, picBox[z]->height());
    }
}

void SchriftDialog::VorschauAktualisieren(int zeile)
{
    // A row outside 0 to 2 is ignored.
    if (zeile < 0 || zeile > 2)
        return;
    QLabel *l = lblBeispiel[zeile];
    // The family is taken as typed; Qt's font matching decides what an unknown name shows.
    QFont f(cboSchriftart->currentText());
    // A size that is no usable number shows the sample in the dialog's own size.
    double punkte = Val(cboFontsize[zeile]->currentText());
    // The negated test also catches NaN; 0, negative values and values above 400 all fall back to
    // 9 points.
    if (!(punkte > 0.0) || punkte > 400.0)
        punkte = 9.0;
    f.setPointSizeF(punkte);
    l->setFont(f);
    l->setText(m_beispieltext[zeile]);
    l->adjustSize();
    // Only the box's height follows the sample, plus a margin; its width stays as laid out.
    picBox[zeile]->resize(picBox[zeile]->width(), l->height() + tw(40));
}

void SchriftDialog::cmdStandardWerte_Click()
{
    // Sets the fields to Arial, 11, 10 and 8; the editor changes only if OK follows.
    cboSchriftart->setEditText(QStringLiteral("Arial"));
    cboFontsize[0]->setEditText(QStringLiteral("11"));
    cboFontsize[1]->setEditText(QStringLiteral("10"));
    cboFontsize[2]->setEditText(QStringLiteral("8"));
    for (int z = 0; z < 3; ++z)
        VorschauAktualisieren(z);
}

void SchriftDialog::Command4_Click()
{
    // The texts go into text-box records as typed, but never with a field separator or
    // a line break.
    m_e.StdSchriftart = FeldBereinigen(cboSchriftart->currentText());
    // The sizes are stored even when empty or not a number; the 9-point fallback applies only to
    // the sample.
    m_e.StdFontGr_Gross = FeldBereinigen(cboFontsize[0]->currentText());
    m_e.StdFontGr_Mittel = FeldBereinigen(cboFontsize[1]->currentText());
    m_e.StdFontGr_Klein = FeldBereinigen(cboFontsize[2]->currentText());
    accept();
}

} // namespace orv
