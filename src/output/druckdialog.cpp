/*
 * Builds and runs the modal print dialog. The constructor lets aufbauen create and wire the
 * widgets, then laden fills the printer list and starts a 200 ms timer that sets m_bereit. The
 * arrow buttons keep the copy count between 1 and 10, show it in the read-only field and hand the
 * focus to the invisible cmdDummy button. On OK the chosen printer becomes AktuellerDrucker and
 * m_auftrag runs once per copy with the page's set-up; the first failing job shows a message and
 * leaves the dialog open.
 */
#include "druckdialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace orv {

// Delegates to the full constructor with the system's printers and the program's current printer.
DruckDialog::DruckDialog(Editor &e, QWidget *parent)
    : DruckDialog(e, SystemDrucker(), AktuellerDruckerName(e), parent)
{
}

// m_auftrag starts as AufDruckerDrucken; setAuftrag can put any other job in its place before OK
// is pressed.
DruckDialog::DruckDialog(Editor &e, const QStringList &drucker, const QString &aktueller,
                         QWidget *parent)
    : QDialog(parent), m_e(e),
      m_auftrag([](Editor &ed, const QString &name, const Seiteneinrichtung &s) {
          return AufDruckerDrucken(ed, name, s);
      })
{
    setObjectName(QStringLiteral("frmDrucken"));
    setModal(true);
    // aufbauen must come first: laden uses cboDrucker, txtCopies and lblKeinDrucker, which are
    // null until aufbauen creates them.
    aufbauen();
    laden(drucker, aktueller);
}

void DruckDialog::aufbauen()
{
    // Only the language "en" gets English texts here; every other value, an empty one included,
    // gets German.
    const bool en = m_e.ProgLanguage == QLatin1String("en");
    auto text = [en](const char *deutsch, const char *englisch) {
        return en ? QString::fromUtf8(englisch) : QString::fromUtf8(deutsch);
    };
    setWindowTitle(text("Drucken", "Print"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto *haupt = new QVBoxLayout(this);

    auto *Frame1 = new QGroupBox(text("Drucker", "Printer"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *druckerLayout = new QVBoxLayout(Frame1);
    cboDrucker = new QComboBox(Frame1);
    cboDrucker->setObjectName(QStringLiteral("cboDrucker"));
    cboDrucker->setMinimumWidth(300);
    druckerLayout->addWidget(cboDrucker);
    lblKeinDrucker = new QLabel(text("Es ist kein Drucker installiert. Als PDF-Datei lässt sich "
                                     "das Genogramm über \"Datei > Als PDF exportieren\" "
                                     "speichern.",
                                     "No printer is installed. The genogram can be saved as a "
                                     "PDF file with \"File > Export as PDF\"."),
                                Frame1);
    lblKeinDrucker->setObjectName(QStringLiteral("lblKeinDrucker"));
    lblKeinDrucker->setWordWrap(true);
    lblKeinDrucker->setStyleSheet(QStringLiteral("color: #a00000;"));
    // Shown only by laden, when the printer list is empty.
    lblKeinDrucker->hide();
    druckerLayout->addWidget(lblKeinDrucker);
    haupt->addWidget(Frame1);

    auto *Frame2 = new QGroupBox(text("Exemplare", "Copies"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto *kopienLayout = new QHBoxLayout(Frame2);
    Label1 = new QLabel(text("Anzahl:", "Number"), Frame2);
    Label1->setObjectName(QStringLiteral("Label1"));
    txtCopies = new QLineEdit(QStringLiteral("1"), Frame2);
    txtCopies->setObjectName(QStringLiteral("txtCopies"));
    // Only the arrow buttons change the number.
    txtCopies->setReadOnly(true);
    txtCopies->setFocusPolicy(Qt::NoFocus);
    txtCopies->setAlignment(Qt::AlignRight);
    txtCopies->setFixedWidth(48);
    cmdDBBildUp = new QToolButton(Frame2);
    cmdDBBildUp->setObjectName(QStringLiteral("cmdDBBildUp"));
    cmdDBBildUp->setArrowType(Qt::UpArrow);
    cmdDBBildDown = new QToolButton(Frame2);
    cmdDBBildDown->setObjectName(QStringLiteral("cmdDBBildDown"));
    cmdDBBildDown->setArrowType(Qt::DownArrow);
    kopienLayout->addWidget(Label1);
    kopienLayout->addWidget(txtCopies);
    kopienLayout->addWidget(cmdDBBildUp);
    kopienLayout->addWidget(cmdDBBildDown);
    kopienLayout->addStretch(1);
    haupt->addWidget(Frame2);

    auto *knoepfe = new QHBoxLayout;
    // Takes the keyboard focus away from the other controls; it is never seen.
    cmdDummy = new QPushButton(this);
    cmdDummy->setObjectName(QStringLiteral("cmdDummy"));
    // Zero size and flat keep it out of sight; without autoDefault it cannot become the default
    // button when it takes the focus, so Enter still presses cmdOK.
    cmdDummy->setFixedSize(0, 0);
    cmdDummy->setFlat(true);
    cmdDummy->setAutoDefault(false);
    knoepfe->addWidget(cmdDummy);
    knoepfe->addStretch(1);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    Command1 = new QPushButton(text("Abbrechen", "Cancel"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    knoepfe->addWidget(cmdOK);
    knoepfe->addWidget(Command1);
    haupt->addLayout(knoepfe);
    // The dialog keeps the layout's size and cannot be resized; showing lblKeinDrucker makes it
    // grow by that label.
    haupt->setSizeConstraint(QLayout::SetFixedSize);

    // activated fires only when the user picks an entry, not when laden sets the index.
    connect(cboDrucker, qOverload<int>(&QComboBox::activated), this, [this] { cboDrucker_Click(); });
    connect(cmdDBBildUp, &QToolButton::clicked, this, [this] { cmdDBBildUp_Click(); });
    connect(cmdDBBildDown, &QToolButton::clicked, this, [this] { cmdDBBildDown_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void DruckDialog::laden(const QStringList &drucker, const QString &aktueller)
{
    m_exemplare = 1;
    txtCopies->setText(QStringLiteral("1"));
    // Until the timer fires, 200 ms after laden, m_bereit is false and a printer choice leaves the
    // focus where it is; the dialog as context object stops the call once the dialog is gone.
    QTimer::singleShot(200, this, [this] { Timer1_Timer(); });

    cboDrucker->clear();
    cboDrucker->addItems(drucker);
    // The list position of a printer is its place among the system's printers; nothing
    // is chosen when the current printer is not among them.
    cboDrucker->setCurrentIndex(aktueller.isEmpty() ? -1 : int(drucker.indexOf(aktueller)));
    if (drucker.isEmpty()) {
        cboDrucker->setEnabled(false);
        lblKeinDrucker->show();
    }
}

void DruckDialog::Timer1_Timer()
{
    m_bereit = true;
}

void DruckDialog::cboDrucker_Click()
{
    if (m_bereit)
        cmdDummy->setFocus();
}

void DruckDialog::cmdDBBildUp_Click()
{
    // The count stays within 1 to 10: at 10 a click on the up arrow changes nothing and the field
    // keeps showing "10".
    if (m_exemplare < 10) {
        ++m_exemplare;
        txtCopies->setText(QString::number(m_exemplare));
    }
    cmdDummy->setFocus();
}

void DruckDialog::cmdDBBildDown_Click()
{
    if (m_exemplare > 1) {
        --m_exemplare;
        txtCopies->setText(QString::number(m_exemplare));
    }
    cmdDummy->setFocus();
}

void DruckDialog::cmdOK_Click()
{
    // The messages are German only for the language "de"; any other value gets English.
    const bool de = m_e.ProgLanguage == QLatin1String("de");
    // An empty list (no printer installed) is a printer not selected.
    const QString name = cboDrucker->currentIndex() >= 0 ? cboDrucker->currentText() : QString();
    // A name of blanks only also counts as no printer; after the message the dialog stays open.
    if (name.trimmed().isEmpty()) {
        m_e.host().meldung(de ? QStringLiteral("Es wurde kein Drucker ausgewählt! ")
                              : QStringLiteral("No printer was selected! "),
                           QStringLiteral("Orvenda"), Knoepfe::Ok, Symbol::Ausruf);
        return;
    }
    // Stored before any job runs, so the printer stays the program's current printer even when a
    // job then fails.
    m_e.AktuellerDrucker = name;
    // Paper and orientation are those of the page, so the job shows what the canvas shows.
    const Seiteneinrichtung s = SeiteAusDokument(m_e);
    // One complete job per copy; the printer's own copies setting is not used.
    for (int i = 0; i < m_exemplare; ++i) {
        // With 3 copies and a failing second job, one job has been printed, the message names the
        // printer and the dialog stays open for another try.
        if (!m_auftrag(m_e, name, s)) {
            m_e.host().meldung(de ? QStringLiteral("Der Druck auf ") + name
                                        + QStringLiteral(" ist fehlgeschlagen.")
                                  : QStringLiteral("Printing on ") + name
                                        + QStringLiteral(" failed."),
                               QStringLiteral("Orvenda"), Knoepfe::Ok, Symbol::Ausruf);
            return;
        }
    }
    // Closes the dialog only after every copy's job returned true.
    accept();
}

void DruckDialog::Command1_Click()
{
    reject();
}

void mnuDrucken_Click(Editor &e, QWidget *parent)
{
    // exec blocks until OK or Cancel closes the dialog; its result is not used.
    DruckDialog dlg(e, parent);
    dlg.exec();
}

} // namespace orv
