// The main window's Edit commands (cut, copy, paste, delete) and the View menu's legend
// submenu.

#include "hauptfenster.h"

#include "document/loeschen.h"
#include "document/zwischenablage.h"
#include "render/legende.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace orv {

// Adds Cut, Copy and Paste (Ctrl+X, Ctrl+C, Ctrl+V) and Delete (Del) to the Edit menu, each wired
// to its command function on m_editor, and builds a View menu with a Legend submenu. The captions
// are chosen once: a ProgLanguage of "de" gives German texts, and any other value gives English
// ones. The method ends by setting the Edit items' enabled state.
void Hauptfenster::bearbeitenBefehleEinrichten()
{
    const bool de = m_editor.ProgLanguage == QLatin1String("de");
    // Picks one of the two UTF-8 literals by the language read above, so umlauts such as in
    // "Einfügen" survive.
    auto text = [de](const char *deutsch, const char *englisch) {
        return de ? QString::fromUtf8(deutsch) : QString::fromUtf8(englisch);
    };

    mnuBearbeiten->addSeparator();
    mnuAusschneiden = mnuBearbeiten->addAction(text("Ausschneiden", "Cut"));
    mnuAusschneiden->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    connect(mnuAusschneiden, &QAction::triggered, this, [this] { mnuAusschneiden_Click(m_editor); });
    mnuKopieren = mnuBearbeiten->addAction(text("Kopieren", "Copy"));
    mnuKopieren->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    connect(mnuKopieren, &QAction::triggered, this, [this] { mnuKopieren_Click(m_editor); });
    mnuEinfuegen = mnuBearbeiten->addAction(text("Einfügen", "Paste"));
    mnuEinfuegen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    connect(mnuEinfuegen, &QAction::triggered, this, [this] { mnuEinfuegen_Click(m_editor); });
    mnuBearbeiten->addSeparator();
    mnuLoeschen1 = mnuBearbeiten->addAction(text("Löschen", "Delete        Del"));
    mnuLoeschen1->setShortcut(QKeySequence(Qt::Key_Delete));
    connect(mnuLoeschen1, &QAction::triggered, this, [this] { mnuLoeschen1_Click(m_editor); });
    // Opening the menu sets what can be cut, copied and pasted.
    connect(mnuBearbeiten, &QMenu::aboutToShow, this, [this] {
        bearbeitenMenueAktualisieren();
        personenleisteVerstecken();
    });

    mnuAnsicht = menuBar()->addMenu(text("Ansicht", "View"));
    mnuAnsicht->setObjectName(QStringLiteral("mnuAnsicht"));
    mnuLegende = mnuAnsicht->addMenu(text("Legende", "Legend"));
    mnuLegende->setObjectName(QStringLiteral("mnuLegende"));
    // The legend settings dialog comes with the settings dialogs.
    mnuLegendeEinstellungen = mnuLegende->addAction(text("Legende bearbeiten", "Edit Legend"));
    // Starts disabled; nothing is connected to this item here.
    mnuLegendeEinstellungen->setEnabled(false);
    mnuLegendeAktualisieren = mnuLegende->addAction(text("Legende aktualisieren", "Update Legend"));
    // Redraws the legend with its current visibility, then copies the caption that Legende left in
    // mnuLegendeAnzeigenText.
    connect(mnuLegendeAktualisieren, &QAction::triggered, this, [this] {
        Legende(m_editor, m_editor.LegendeAnzeigen);
        mnuLegendeAnzeigen->setText(m_editor.mnuLegendeAnzeigenText);
    });
    // The caption is stored in the editor before the item is made, so the item starts with the
    // same text that Legende later rewrites.
    m_editor.mnuLegendeAnzeigenText = text("Legende einblenden", "Show Legend");
    mnuLegendeAnzeigen = mnuLegende->addAction(m_editor.mnuLegendeAnzeigenText);
    mnuLegendeAnzeigen->setObjectName(QStringLiteral("mnuLegendeAnzeigen"));
    // Flips the legend's visibility; the caption must be read back after the call because Legende
    // changes it.
    connect(mnuLegendeAnzeigen, &QAction::triggered, this, [this] {
        Legende(m_editor, !m_editor.LegendeAnzeigen);
        mnuLegendeAnzeigen->setText(m_editor.mnuLegendeAnzeigenText);
    });
    bearbeitenMenueAktualisieren();
}

void Hauptfenster::bearbeitenMenueAktualisieren()
{
    // Before bearbeitenBefehleEinrichten has built the items there is nothing to update.
    if (!mnuAusschneiden)
        return;
    // Cut and Copy share one test, since both need something to take; Paste has its own test.
    const bool auswahl = AusschneidenKopierenMoeglich(m_editor);
    mnuAusschneiden->setEnabled(auswahl);
    mnuKopieren->setEnabled(auswahl);
    mnuEinfuegen->setEnabled(EinfuegenMoeglich(m_editor));
    mnuLoeschen1->setEnabled(m_editor.mnuLoeschen1Aktiv);
}

// Reapplies the legend flag of the document now loaded and refreshes the menu caption once the
// item exists.
void Hauptfenster::legendeUmschalten()
{
    // The loaded or renewed document says whether the legend shows.
    Legende(m_editor, m_editor.LegendeAnzeigen);
    if (mnuLegendeAnzeigen)
        mnuLegendeAnzeigen->setText(m_editor.mnuLegendeAnzeigenText);
}

} // namespace orv
