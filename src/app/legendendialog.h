#pragma once
// The legend options (frmLegende): legend shown, portrait or landscape layout, standard
// male and female symbols included. OK writes the layout and the symbol choice into the
// editor; the main window then sets its legend button and switches the legend.

#include "document/editor.h"

#include <QDialog>
#include <QPixmap>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

namespace orv {

class LegendenDialog : public QDialog {
    Q_OBJECT
public:
    // legendeGedrueckt: the pressed state of the toolbar's legend button.
    LegendenDialog(Editor &e, bool legendeGedrueckt, QWidget *parent = nullptr);

    // After OK: the legend button's new pressed state.
    bool legendeAnzeigen() const { return m_legendeAnzeigen; }

    // The small pictures of the two layouts (24 x 36 and 46 x 23 pixels).
    static QPixmap BildHoch();
    static QPixmap BildQuer();

    QFrame *Frame2 = nullptr;
    QCheckBox *chkLegendeAnzeigen = nullptr;
    QRadioButton *optHoch = nullptr;
    QRadioButton *optQuer = nullptr;
    QLabel *imgAusrichtung = nullptr;
    QCheckBox *chkAlleSymbole = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;

    void Command1_Click();

private:
    void AusrichtungAnzeigen();
    Editor &m_e;
    bool m_legendeAnzeigen = false;
};

} // namespace orv
