// The main window's services to the commands: command states, recent files, file
// dialogs, message boxes, the caption, the close question and the command-line file.

#include "hauptfenster.h"

#include "einstellungen.h"
#include "output/ausgabedatei.h"
#include "projektbefehle.h"
#include "render/seite.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>

namespace orv {

namespace {

// "description|pattern|description|pattern" as name filters of a file dialog.
QStringList namensFilter(const QString &filter)
{
    // Reads the string as description and pattern pairs. For example, "Bilder|*.png|Alle|*.*"
    // gives "Bilder (*.png)" and "Alle (*.*)". A description that already has "(" is kept
    // unchanged, and an unpaired last part is dropped.
    QStringList liste;
    const QStringList teile = filter.split(u'|');
    for (qsizetype i = 0; i + 1 < teile.size(); i += 2) {
        const QString &text = teile[i];
        liste.append(text.contains(u'(') ? text : text + QStringLiteral(" (") + teile[i + 1] + u')');
    }
    return liste;
}

QString dateiDialog(QWidget *eltern, bool speichern, const QString &titel, const QString &filter,
                    const QString &ordner, const QString &name)
{
    QFileDialog dlg(eltern, titel, ordner);
    // Uses Qt's own dialog, so the options and the texts of any loaded Qt translator apply.
    dlg.setOption(QFileDialog::DontUseNativeDialog, true);
    // The program asks its own overwrite question and adds no suffix.
    dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
    dlg.setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // AnyFile lets the open dialog return names that do not exist yet; the caller has to check
    // them.
    dlg.setFileMode(QFileDialog::AnyFile);
    const QStringList filter2 = namensFilter(filter);
    if (!filter2.isEmpty())
        dlg.setNameFilters(filter2);
    if (!name.isEmpty())
        dlg.selectFile(name);
    // Cancel or close returns an empty string, and callers treat that as no choice.
    if (dlg.exec() != QDialog::Accepted)
        return {};
    return dlg.selectedFiles().value(0);
}

// Menu captions show "&" as it stands.
QString ohneKuerzel(QString text)
{
    // A single "&" would become a mnemonic; doubling it shows it as it stands, so "A&B.orv"
    // becomes "A&&B.orv".
    return text.replace(u'&', QStringLiteral("&&"));
}

} // namespace

// Undo and redo each drive both the menu item and the toolbar button; a missing control is
// skipped.
void Hauptfenster::befehleAktualisieren()
{
    const bool undo = m_editor.undoMoeglich();
    const bool redo = m_editor.redoMoeglich();
    for (QAction *a : {aktion(QStringLiteral("mnuRueckgaengig")), knopf(QStringLiteral("btnUndo"))})
        if (a)
            a->setEnabled(undo);
    for (QAction *a : {aktion(QStringLiteral("mnuWiederholen")), knopf(QStringLiteral("btnRedo"))})
        if (a)
            a->setEnabled(redo);
    // The Edit menu and the palette are refreshed along with undo and redo, so one call brings
    // every command control up to date.
    bearbeitenMenueAktualisieren();
    paletteAktualisieren();
}

Knopf Hauptfenster::meldung(const QString &text, const QString &titel, Knoepfe knoepfe,
                            Symbol symbol)
{
    m_editor.VorschauNachholen(); // the window opens over the page as it now is
    QMessageBox box(this);
    box.setWindowTitle(titel);
    box.setText(text);
    switch (symbol) {
    case Symbol::Information: box.setIcon(QMessageBox::Information); break;
    case Symbol::Ausruf: box.setIcon(QMessageBox::Warning); break;
    case Symbol::Frage: box.setIcon(QMessageBox::Question); break;
    case Symbol::Kritisch: box.setIcon(QMessageBox::Critical); break;
    case Symbol::Keines: break;
    }
    // Yes is the default wherever there is a Yes button; Escape maps to Cancel only in the
    // three-button box.
    switch (knoepfe) {
    case Knoepfe::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Knoepfe::JaNein:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        break;
    case Knoepfe::JaNeinAbbrechen:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case Knoepfe::OkAbbrechen:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
        break;
    }
    // Only the three buttons that can appear get German captions; OK keeps its own text.
    if (m_editor.ProgLanguage == QLatin1String("de")) {
        // Alt and the underlined letter answer the box, as "&Yes" and "&No" do in English.
        const std::pair<QMessageBox::StandardButton, const char *> deutsch[] = {
            {QMessageBox::Yes, "&Ja"}, {QMessageBox::No, "&Nein"}, {QMessageBox::Cancel, "&Abbrechen"}};
        for (const auto &[knopf, text] : deutsch)
            if (QAbstractButton *b = box.button(knopf))
                b->setText(QString::fromUtf8(text));
    }
    // Anything else, such as Cancel, Escape or closing the box, falls through to the default
    // branch.
    switch (box.exec()) {
    case QMessageBox::Ok: return Knopf::Ok;
    case QMessageBox::Yes: return Knopf::Ja;
    case QMessageBox::No: return Knopf::Nein;
    default:
        // Closed without a button: Cancel where there is one.
        return knoepfe == Knoepfe::JaNein ? Knopf::Nein
               : knoepfe == Knoepfe::Ok   ? Knopf::Ok
                                          : Knopf::Abbrechen;
    }
}

QString Hauptfenster::dateiOeffnenDialog(const QString &titel, const QString &filter,
                                         const QString &ordner, const QString &name)
{
    // Pending page drawing is done first so the dialog opens over the current page.
    m_editor.VorschauNachholen();
    return dateiDialog(this, false, titel, filter, ordner, name);
}

QString Hauptfenster::dateiSpeichernDialog(const QString &titel, const QString &filter,
                                           const QString &ordner, const QString &name)
{
    m_editor.VorschauNachholen();
    return dateiDialog(this, true, titel, filter, ordner, name);
}

void Hauptfenster::titelAktualisieren()
{
    setWindowTitle(m_editor.Fenstertitel);
}

void Hauptfenster::zuletztGeoeffnetAnzeigen()
{
    QMenu *zuletzt = menue(QStringLiteral("mnuZuletztGeoeffnet"));
    if (!zuletzt)
        return;
    // There are four recent-file slots; the editor's arrays give each slot's caption and whether
    // it shows.
    for (int i = 0; i < 4; ++i) {
        mnuRecent[i]->setText(ohneKuerzel(m_editor.mnuRecentText[i]));
        mnuRecent[i]->setVisible(m_editor.mnuRecentSichtbar[i]);
    }
    zuletzt->setEnabled(m_editor.mnuZuletztGeoeffnetAktiv);
    // The separator before the recent entries shows or hides with them.
    aktion(QStringLiteral("mnuStr3"))->setVisible(m_editor.mnuStr3Sichtbar);
}

void Hauptfenster::closeEvent(QCloseEvent *ereignis)
{
    // The editor may refuse, for example after a cancelled save question; the window then stays
    // open.
    if (!SchliessenErlaubt(m_editor)) {
        ereignis->ignore();
        return;
    }
    // Settings that could not be written (the default fonts and view settings are kept only
    // here) are reported; the program still ends.
    Schreibfehler fehler;
    // Settings are saved only once closing is allowed, and a failed write is reported but does not
    // stop the close.
    if (!EinstellungenSpeichern(m_editor, fensterEinstellungen(), m_progIni, &fehler))
        SchreibfehlerMelden(m_editor, m_progIni, fehler);
    ereignis->accept();
}

void Hauptfenster::showEvent(QShowEvent *ereignis)
{
    QMainWindow::showEvent(ereignis);
    // Only the first show opens the start file; later shows, such as after restoring from
    // minimised, do nothing.
    if (!m_ersteAnzeige)
        return;
    m_ersteAnzeige = false;
    if (m_startDatei.trimmed().isEmpty())
        return;
    // The 200 ms delay lets the window appear before the file opens. The Benutzeraktion object
    // lives for the whole call, so the open runs as one user action.
    QTimer::singleShot(200, this, [this] {
        Editor::Benutzeraktion aktion(m_editor);
        KommandozeileOeffnen(m_editor, m_startDatei);
    });
}

} // namespace orv
