/*
 * Shows the language dialog. The constructor offers Deutsch and English and preselects the entry
 * that matches ProgLanguage. OK writes the "language" key into the settings file at progIni, or
 * removes the key when no entry is selected. It then closes the dialog and either reports the
 * write error or asks for a restart. The Escape key is swallowed, so only the buttons and the
 * close box end the dialog.
 */
#include "sprachdialog.h"

#include "einstellungen.h"
#include "fenstermass.h"
#include "output/ausgabedatei.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace orv {

using namespace fenster;

SprachDialog::SprachDialog(Editor &e, const QString &progIni, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_e(e), m_progIni(progIni)
{
    setObjectName(QStringLiteral("frmEinstellungen"));
    setFixedSize(tw(4470), tw(2400));
    setFont(schrift(QStringLiteral("Arial"), 9));
    setWindowTitle(QStringLiteral("Einstellungen"));

    Label1 = new QLabel(QStringLiteral("Sprache /  Language"), this);
    Label1->setFont(schrift(QStringLiteral("Segoe UI"), 9.75));
    Label1->setGeometry(twRect(540, 405, 2655, 255));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setFont(schrift(QStringLiteral("Segoe UI"), 9.75));
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setGeometry(tw(480), tw(720), tw(3495), Combo1->sizeHint().height());
    cmdAbbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    cmdAbbrechen->setGeometry(twRect(960, 1800, 1455, 375));
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setGeometry(twRect(2520, 1800, 1455, 375));
    cmdOK->setDefault(true);
    // The tab order runs OK, then Cancel, then the field.
    setTabOrder(cmdOK, cmdAbbrechen);
    setTabOrder(cmdAbbrechen, Combo1);
    connect(cmdOK, &QPushButton::clicked, this, &SprachDialog::cmdOK_Click);
    connect(cmdAbbrechen, &QPushButton::clicked, this, &QDialog::reject);

    Combo1->addItems({QStringLiteral("Deutsch"), QStringLiteral("English")});
    // Index 0 is preset, so a ProgLanguage that is neither "de" nor "en" shows Deutsch.
    Combo1->setCurrentIndex(0);
    if (e.ProgLanguage == QLatin1String("de")) {
        setWindowTitle(QStringLiteral("Einstellungen"));
        Label1->setText(QStringLiteral("Sprache / Language"));
        Combo1->setCurrentIndex(0);
    }
    if (e.ProgLanguage == QLatin1String("en")) {
        setWindowTitle(QStringLiteral("Settings"));
        Label1->setText(QStringLiteral("Language"));
        Combo1->setCurrentIndex(1);
        cmdAbbrechen->setText(QStringLiteral("Cancel"));
    }
}

void SprachDialog::cmdOK_Click()
{
    // A text typed into the field selects no entry: then there is no language to store.
    const int i = Combo1->currentIndex();
    QString wert;
    // An entry counts only when the shown text equals that entry's text. With English selected and
    // "Englisch" typed, no value results and the key is removed.
    if (i >= 0 && Combo1->currentText() == Combo1->itemText(i))
        wert = i == 0 ? QStringLiteral("de") : QStringLiteral("en");
    Schreibfehler fehler;
    // An empty value removes the key rather than writing an empty setting.
    const bool geschrieben = wert.isEmpty()
        ? EinstellungEntfernen(m_progIni, QStringLiteral("language"), &fehler)
        : EinstellungSchreiben(m_progIni, QStringLiteral("language"), wert, &fehler);
    // The dialog closes before any message, whatever the outcome of the write.
    accept();
    // The next start would keep the old language: no restart is asked for.
    if (!geschrieben) {
        SchreibfehlerMelden(m_e, m_progIni, fehler);
        return;
    }
    // The message speaks the language just chosen.
    if (wert == QLatin1String("de"))
        m_e.host().meldung(QStringLiteral("Bitte starten Sie Orvenda neu um die Sprache zu wechseln"),
                           QStringLiteral("Orvenda Information"), Knoepfe::Ok, Symbol::Information);
    else if (wert == QLatin1String("en"))
        m_e.host().meldung(QStringLiteral("Please restart Orvenda to change the language"),
                           QStringLiteral("Orvenda Information"), Knoepfe::Ok, Symbol::Information);
}

// Escape is ignored and never reaches QDialog::keyPressEvent, which would reject the dialog on
// that key.
void SprachDialog::keyPressEvent(QKeyEvent *ereignis)
{
    // No button of this dialog answers the Escape key.
    if (ereignis->key() == Qt::Key_Escape) {
        ereignis->ignore();
        return;
    }
    QDialog::keyPressEvent(ereignis);
}

} // namespace orv
