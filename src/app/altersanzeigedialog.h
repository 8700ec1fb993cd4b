#pragma once
// The age display dialog (frmSymbGlobal): current age, year of birth or both, with an
// example on a sketched person. OK applies the choice, stores it in the settings file at
// once and redraws the page.

#include "document/editor.h"

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;
class QRadioButton;

namespace orv {

class AltersanzeigeDialog : public QDialog {
    Q_OBJECT
public:
    AltersanzeigeDialog(Editor &e, const QString &progIni, QWidget *parent = nullptr);

    // The example's year of birth: "*" and the current year minus 24.
    static QString BeispielJahr(int aktuellesJahr);

    std::array<QRadioButton *, 3> optAltersanzeige{};
    QLabel *Label3 = nullptr; // year of birth
    QLabel *Label4 = nullptr; // age
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;

    void Command1_Click();

private:
    void VorschauAnzeigen();
    Editor &m_e;
    QString m_progIni;
};

} // namespace orv
