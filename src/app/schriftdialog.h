#pragma once
// The default font dialog (frmSchrift): font and the small, medium and large sizes of
// new text boxes, each with a sample. OK stores the four texts in the editor as typed
// or chosen, without "_" and line breaks (they go into text-box records); the settings
// file gets them when the program ends.

#include "document/editor.h"

#include <QDialog>
#include <array>

class QComboBox;
class QLabel;
class QPushButton;

namespace orv {

class SchriftDialog : public QDialog {
    Q_OBJECT
public:
    SchriftDialog(Editor &e, QWidget *parent = nullptr);

    static QStringList Schriftarten();
    static QStringList Schriftgroessen();

    // Captions: 0 the font field, 1 to 3 the rows large, medium, small.
    std::array<QLabel *, 4> Label4{};
    // The size signs "A" of the rows.
    std::array<QLabel *, 3> Label1{};
    QComboBox *cboSchriftart = nullptr;
    // Rows: 0 large (cboFontsize1), 1 medium (cboFontsize2), 2 small (cboFontsize3).
    std::array<QComboBox *, 3> cboFontsize{};
    std::array<QWidget *, 3> picBox{};
    std::array<QLabel *, 3> lblBeispiel{};
    QPushButton *cmdStandardWerte = nullptr;
    QPushButton *Command4 = nullptr; // OK
    QPushButton *Command5 = nullptr; // Cancel
    bool Bereit = false;

    void cmdStandardWerte_Click();
    void Command4_Click();
    // Lays out the sample of one row (0 to 2).
    void VorschauAktualisieren(int zeile);

private:
    void zeilenBeschriftungenEinpassen();

    Editor &m_e;
    std::array<QString, 3> m_beispieltext;
};

} // namespace orv
