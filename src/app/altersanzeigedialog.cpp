/*
 * Builds the age display dialog: a sketched person with example labels, three options, and OK and
 * Cancel buttons, all placed at fixed coordinates. The constructor picks German or English texts
 * and fills the example year from today's date. It then checks the option stored in the editor and
 * lays out the preview. Checking another option moves and shows the example labels again. OK
 * copies the checked option into the editor, writes it under "agedisplay", reports a failed write,
 * redraws the page and closes the dialog.
 */
#include "altersanzeigedialog.h"

#include "document/zahlen.h"
#include "einstellungen.h"
#include "fenstermass.h"
#include "output/ausgabedatei.h"

#include <QDate>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace orv {

using namespace fenster;

namespace {

// The sketched person: a line down to a square, both dark grey, two pixels wide.
class Beispielperson : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // The example labels are children of this widget and sit inside the square drawn here (from
    // 720, 615 across), so changing the square means moving those labels with it.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setPen(QPen(QColor(0x40, 0x40, 0x40), 2));
        // Geometry of the frame in twips: line (1035, 960)-(1035, 1440), square at
        // (720, 1440) of 615.
        p.drawLine(QPointF(tw(1035), tw(960)), QPointF(tw(1035), tw(1440)));
        p.drawRect(QRectF(tw(720), tw(1440), tw(615), tw(615)));
    }
};

} // namespace

QString AltersanzeigeDialog::BeispielJahr(int aktuellesJahr)
{
    // The offset 24 matches the fixed age "24" that Label4 shows, so both example forms describe
    // one person: a current year N gives "*" followed by N - 24.
    return u'*' + QString::number(aktuellesJahr - 24);
}

AltersanzeigeDialog::AltersanzeigeDialog(Editor &e, const QString &progIni, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_e(e), m_progIni(progIni)
{
    setObjectName(QStringLiteral("frmSymbGlobal"));
    setFixedSize(tw(5400), tw(3570));
    setFont(schrift(QStringLiteral("Arial"), 8.25));
    setWindowTitle(QStringLiteral("Darstellung der Altersangabe"));

    auto *Frame3 = new Beispielperson(this);
    Frame3->setGeometry(twRect(120, 220, 5055, 2535));
    auto *Label1 = new QLabel(QStringLiteral("Hier legen Sie fest, wie die Altersangabe für "
                                             "Personen im Genogramm dargestellt werden soll"),
                              Frame3);
    Label1->setWordWrap(true);
    Label1->setGeometry(twRect(80, 0, 4935, 495));
    auto *Label2 = new QLabel(QStringLiteral("Vorschau:"), Frame3);
    Label2->setGeometry(twRect(80, 720, 1335, 255));
    Label4 = new QLabel(QStringLiteral("24"), Frame3);
    Label4->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label4->setFont(schrift(QStringLiteral("Arial"), 8));
    Label4->setGeometry(twRect(720, 1600, 600, 255));
    Label3 = new QLabel(Frame3);
    Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label3->setFont(schrift(QStringLiteral("Arial"), 6));
    Label3->setGeometry(twRect(825, 1680, 420, 210));

    auto *Frame1 = new QFrame(this);
    Frame1->setFrameShape(QFrame::StyledPanel);
    Frame1->setGeometry(twRect(2040, 960, 3015, 1695));
    const char *texte[] = {"Aktuelles Alter", "Geburtsjahr", "Aktuelles Alter + Geburtsjahr"};
    for (int i = 0; i < 3; ++i) {
        optAltersanzeige[i] = new QRadioButton(QString::fromUtf8(texte[i]), Frame1);
        optAltersanzeige[i]->setGeometry(twRect(240, 360 + 360 * i, 2700, 255));
        // Only the button being turned on acts. A change of selection emits toggled for two
        // buttons, and this way the preview is laid out once.
        connect(optAltersanzeige[i], &QRadioButton::toggled, this, [this](bool an) {
            if (an)
                VorschauAnzeigen();
        });
    }
    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setGeometry(twRect(3720, 3000, 1335, 375));
    Command1->setDefault(true);
    Command2 = new QPushButton(QStringLiteral("Abbrechen"), this);
    Command2->setGeometry(twRect(2040, 3000, 1335, 375));
    // Cancel never becomes the default button when it gets focus, so Enter keeps confirming with
    // OK.
    Command2->setAutoDefault(false);
    connect(Command1, &QPushButton::clicked, this, &AltersanzeigeDialog::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);

    // Any language code other than exactly "en" keeps the German texts set above.
    if (e.ProgLanguage == QLatin1String("en")) {
        setWindowTitle(QStringLiteral("Age Display"));
        Label1->setText(QStringLiteral("Here you determine how the age of the persons in the "
                                       "genogram should be displayed"));
        Label2->setText(QStringLiteral("Preview:"));
        optAltersanzeige[0]->setText(QStringLiteral("Current age"));
        optAltersanzeige[1]->setText(QStringLiteral("Year of birth"));
        optAltersanzeige[2]->setText(QStringLiteral("Current age + year of birth"));
        Command2->setText(QStringLiteral("Cancel"));
    }
    Label3->setText(BeispielJahr(QDate::currentDate().year()));
    // A value that names no option counts as the current age, as the settings reader
    // takes it.
    const int wahl = e.AktAltersanzeige >= 0 && e.AktAltersanzeige <= 2 ? e.AktAltersanzeige : 0;
    // Checking this still unchecked button emits toggled(true), which already lays out the preview
    // through the connection made above. The next call lays it out directly as well.
    optAltersanzeige[wahl]->setChecked(true);
    VorschauAnzeigen();
}

// Only the vertical place of each label changes, and each form shows just the labels it uses. Year
// alone puts the year at 1630. Both forms put the age at 1510 above the year at 1760. The else
// branch covers the current age and the case of no option checked, and puts the age at 1600.
void AltersanzeigeDialog::VorschauAnzeigen()
{
    const auto oben = [](QLabel *l, int twips) { l->move(l->x(), tw(twips)); };
    if (optAltersanzeige[1]->isChecked()) {
        Label3->show();
        Label4->hide();
        oben(Label3, 1630);
    } else if (optAltersanzeige[2]->isChecked()) {
        Label3->show();
        Label4->show();
        oben(Label4, 1510);
        oben(Label3, 1760);
    } else {
        Label3->hide();
        Label4->show();
        oben(Label4, 1600);
    }
}

void AltersanzeigeDialog::Command1_Click()
{
    // The last checked button wins. With none checked, the editor keeps the value it had.
    for (int i = 0; i < 3; ++i)
        if (optAltersanzeige[i]->isChecked())
            m_e.AktAltersanzeige = i;
    // The choice applies for this run also when the settings file cannot keep it.
    Schreibfehler fehler;
    // The index is stored with a sign column, as " 0", " 1" or " 2".
    if (!EinstellungSchreiben(m_progIni, QStringLiteral("agedisplay"),
                              ZahlMitVorzeichenstelle(m_e.AktAltersanzeige), &fehler))
        SchreibfehlerMelden(m_e, m_progIni, fehler);
    m_e.Vorschau();
    accept();
}

} // namespace orv
