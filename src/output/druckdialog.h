#pragma once
// The print dialog (frmDrucken): printer and number of copies. OK prints one complete
// job per copy on the chosen printer, which then stays the program's current printer;
// paper and orientation are those of the page (toolbar).

#include "document/editor.h"
#include "output/druckausgabe.h"

#include <QDialog>
#include <QStringList>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace orv {

class DruckDialog : public QDialog {
    Q_OBJECT
public:
    // With the system's printers and the program's current printer.
    explicit DruckDialog(Editor &e, QWidget *parent = nullptr);
    // With the given printers (device names) and current printer.
    DruckDialog(Editor &e, const QStringList &drucker, const QString &aktueller,
                QWidget *parent = nullptr);

    // One print job on the named printer; GenogrammDrucken on that system printer unless
    // replaced.
    using Auftrag = std::function<bool(Editor &, const QString &, const Seiteneinrichtung &)>;
    void setAuftrag(Auftrag auftrag) { m_auftrag = std::move(auftrag); }

    int Exemplare() const { return m_exemplare; }
    bool Bereit() const { return m_bereit; }

    void cboDrucker_Click();
    void cmdDBBildUp_Click();
    void cmdDBBildDown_Click();
    void cmdOK_Click();
    void Command1_Click();
    void Timer1_Timer();

private:
    void aufbauen();
    void laden(const QStringList &drucker, const QString &aktueller);

    Editor &m_e;
    Auftrag m_auftrag;
    bool m_bereit = false;
    int m_exemplare = 1;

    QComboBox *cboDrucker = nullptr;
    QLabel *lblKeinDrucker = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *txtCopies = nullptr;
    QToolButton *cmdDBBildUp = nullptr;
    QToolButton *cmdDBBildDown = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *cmdDummy = nullptr;
};

// The File menu's print item and the toolbar's print button: shows the print dialog
// modally.
void mnuDrucken_Click(Editor &e, QWidget *parent);

} // namespace orv
