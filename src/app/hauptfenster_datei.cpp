// The main window's file commands: File menu, Undo and Redo, recent files, file dialogs,
// message boxes, the caption, the close question and the command-line file.

#include "hauptfenster.h"

#include "einstellungen.h"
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
    dlg.setOption(QFileDialog::DontUseNativeDialog, true);
    // The program asks its own overwrite question and adds no suffix.
    dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
    dlg.setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(QFileDialog::AnyFile);
    const QStringList filter2 = namensFilter(filter);
    if (!filter2.isEmpty())
        dlg.setNameFilters(filter2);
    if (!name.isEmpty())
        dlg.selectFile(name);
    if (dlg.exec() != QDialog::Accepted)
        return {};
    return dlg.selectedFiles().value(0);
}

// Menu captions show "&" as it stands.
QString ohneKuerzel(QString text)
{
    return text.replace(u'&', QStringLiteral("&&"));
}

} // namespace

void Hauptfenster::dateiBefehleEinrichten()
{
    m_progIni = ProgIniPfadErmitteln();
    EinstellungenLaden(m_editor, m_progIni);
    const bool de = m_editor.ProgLanguage == QLatin1String("de");
    auto text = [de](const char *deutsch, const char *englisch) {
        return de ? QString::fromUtf8(deutsch) : QString::fromUtf8(englisch);
    };

    mnuDatei = menuBar()->addMenu(text("Datei", "File"));
    mnuDatei->setObjectName(QStringLiteral("mnuDatei"));
    mnuNeu = mnuDatei->addAction(text("Neu", "New"));
    mnuNeu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    connect(mnuNeu, &QAction::triggered, this, [this] { mnuNeu_Click(m_editor); });
    mnuOeffnen = mnuDatei->addAction(text("Öffnen...", "Open..."));
    mnuOeffnen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    connect(mnuOeffnen, &QAction::triggered, this, [this] { mnuOeffnen_Click(m_editor); });
    mnuSpeichern = mnuDatei->addAction(text("Speichern", "Save"));
    mnuSpeichern->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(mnuSpeichern, &QAction::triggered, this, [this] { GenogrammSpeichern(m_editor); });
    mnuSichernUnter = mnuDatei->addAction(text("Speichern unter ...", "Save As ..."));
    connect(mnuSichernUnter, &QAction::triggered, this,
            [this] { GenogrammSpeichernUnter(m_editor); });
    // Filled in by the export features.
    mnuExportieren = mnuDatei->addAction(text("Als Bild exportieren", "Export as image"));
    mnuExportieren->setObjectName(QStringLiteral("mnuExportieren"));
    mnuExportieren->setEnabled(false);
    mnuPDF_Export = mnuDatei->addAction(text("Als PDF exportieren", "Export as PDF"));
    mnuPDF_Export->setObjectName(QStringLiteral("mnuPDF_Export"));
    mnuPDF_Export->setEnabled(false);
    mnuZuletztGeoeffnet = mnuDatei->addMenu(text("Zuletzt geöffnete Dateien ...",
                                                 "Last Open Files ..."));
    for (int i = 0; i < 4; ++i) {
        mnuRecent[i] = mnuZuletztGeoeffnet->addAction(QString());
        connect(mnuRecent[i], &QAction::triggered, this,
                [this, i] { mnuRecent_Click(m_editor, i + 1); });
    }
    mnuStr6 = mnuDatei->addSeparator();
    mnuDrucken = mnuDatei->addAction(text("Drucken", "Print"));
    mnuDrucken->setObjectName(QStringLiteral("mnuDrucken"));
    mnuDrucken->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    mnuDrucken->setEnabled(false);
    mnuStr3 = mnuDatei->addSeparator();
    mnuBeenden = mnuDatei->addAction(text("Beenden", "Exit"));
    connect(mnuBeenden, &QAction::triggered, this, &QWidget::close);

    mnuBearbeiten = menuBar()->addMenu(text("Bearbeiten", "Edit "));
    mnuBearbeiten->setObjectName(QStringLiteral("mnuBearbeiten"));
    mnuRueckgaengig = mnuBearbeiten->addAction(text("Rückgängig", "Undo      "));
    mnuRueckgaengig->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    connect(mnuRueckgaengig, &QAction::triggered, this,
            [this] { m_editor.RueckgaengigAusfuehren(); });
    mnuWiederholen = mnuBearbeiten->addAction(text("Wiederherstellen", "Redo"));
    mnuWiederholen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
    connect(mnuWiederholen, &QAction::triggered, this,
            [this] { m_editor.WiederholenAusfuehren(); });

    bearbeitenBefehleEinrichten();
    zuletztGeoeffnetAnzeigen();
    // Every start shows the page in colour and in landscape, whatever the settings held,
    // so a new project is saved as landscape.
    m_editor.Farbschema = 2;
    FarbschemaFarbenSetzen(m_editor);
    m_editor.Ausrichtung = 2;
    // The empty start page is the first undo snapshot and counts as unchanged.
    m_editor.Sichern();
    m_editor.ProjektGeaendert = false;
    titelAktualisieren();
}

void Hauptfenster::befehleAktualisieren()
{
    if (mnuRueckgaengig)
        mnuRueckgaengig->setEnabled(m_editor.undoMoeglich());
    if (mnuWiederholen)
        mnuWiederholen->setEnabled(m_editor.redoMoeglich());
    bearbeitenMenueAktualisieren();
}

Knopf Hauptfenster::meldung(const QString &text, const QString &titel, Knoepfe knoepfe,
                            Symbol symbol)
{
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
    if (m_editor.ProgLanguage == QLatin1String("de")) {
        const std::pair<QMessageBox::StandardButton, const char *> deutsch[] = {
            {QMessageBox::Yes, "Ja"}, {QMessageBox::No, "Nein"}, {QMessageBox::Cancel, "Abbrechen"}};
        for (const auto &[knopf, text] : deutsch)
            if (QAbstractButton *b = box.button(knopf))
                b->setText(QString::fromUtf8(text));
    }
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
    return dateiDialog(this, false, titel, filter, ordner, name);
}

QString Hauptfenster::dateiSpeichernDialog(const QString &titel, const QString &filter,
                                           const QString &ordner, const QString &name)
{
    return dateiDialog(this, true, titel, filter, ordner, name);
}

void Hauptfenster::titelAktualisieren()
{
    setWindowTitle(m_editor.Fenstertitel);
}

void Hauptfenster::zuletztGeoeffnetAnzeigen()
{
    if (!mnuZuletztGeoeffnet)
        return;
    for (int i = 0; i < 4; ++i) {
        mnuRecent[i]->setText(ohneKuerzel(m_editor.mnuRecentText[i]));
        mnuRecent[i]->setVisible(m_editor.mnuRecentSichtbar[i]);
    }
    mnuZuletztGeoeffnet->setEnabled(m_editor.mnuZuletztGeoeffnetAktiv);
    mnuStr3->setVisible(m_editor.mnuStr3Sichtbar);
}

void Hauptfenster::closeEvent(QCloseEvent *ereignis)
{
    if (!SchliessenErlaubt(m_editor)) {
        ereignis->ignore();
        return;
    }
    EinstellungenSpeichern(m_editor, m_progIni);
    ereignis->accept();
}

void Hauptfenster::showEvent(QShowEvent *ereignis)
{
    QMainWindow::showEvent(ereignis);
    if (!m_ersteAnzeige)
        return;
    m_ersteAnzeige = false;
    if (m_startDatei.trimmed().isEmpty())
        return;
    QTimer::singleShot(200, this, [this] { KommandozeileOeffnen(m_editor, m_startDatei); });
}

} // namespace orv
