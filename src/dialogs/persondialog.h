#pragma once
// The person dialog (frmSymbol): type, names, birth date or age, deceased mark with the
// death age and the marks index person, addiction and illness of the selected person,
// with a preview of the symbol; an institution gets its own layout with one name field.
// It reads AktuellerPersonenString, writes the rebuilt record into cboPersonen at
// AktuellePerson - 1 on OK, and deletes the person on Delete.

#include "dialoghilfe.h"
#include "document/alter.h"

#include <QDialog>
#include <QImage>
#include <QPixmap>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QTimer;

namespace orv {

// Shows the person dialog modally for the selected person; true when OK wrote the record.
bool PersonDialogZeigen(Editor &e, QWidget *eltern);

// The white preview box of a person or institution: paints its picture, the labels are
// its children.
class Vorschaubild : public QWidget {
public:
    explicit Vorschaubild(QWidget *eltern = nullptr);
    QImage bild;

protected:
    void paintEvent(QPaintEvent *) override;
};

// The frame around a date box that marks invalid input.
class Fehlerrahmen : public QWidget {
public:
    explicit Fehlerrahmen(QWidget *eltern = nullptr);

protected:
    void paintEvent(QPaintEvent *) override;
};

class PersonDialog : public QDialog {
    Q_OBJECT
public:
    PersonDialog(Editor &e, QWidget *eltern = nullptr);

    // Symboltyp codes of the ten entries of the type list, in list order.
    static const int TypCodes[10];

    // ---- controls (names of the form) ----
    QWidget *Frame1 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    QLabel *Label5 = nullptr, *Label9 = nullptr;
    QLabel *lblAlt0 = nullptr, *lblAlt2 = nullptr;
    FilterZeile *txtVorname = nullptr, *txtNachname = nullptr;
    FilterZeile *txtGeburtsdatum = nullptr, *txtAlter = nullptr, *txtSterbealter = nullptr;
    FilterZeile *txtInstitution = nullptr;
    QComboBox *cboSymbol = nullptr;
    Fehlerrahmen *shpFalsch = nullptr, *shpFalsch2 = nullptr;
    QLabel *imgVergleich = nullptr;
    QCheckBox *chkVerstorben = nullptr;
    QWidget *frmEigenschaften = nullptr;
    QCheckBox *chkIndexPerson = nullptr, *chkSucht = nullptr, *chkErkrankung = nullptr;
    QWidget *Picture4 = nullptr;
    Vorschaubild *picBack = nullptr;
    QLabel *lblVorname = nullptr, *lblNachname = nullptr, *lblAlter = nullptr;
    QLabel *lblGebDat = nullptr, *lblGestorben = nullptr;
    QWidget *Frame2 = nullptr;
    Vorschaubild *picBack2 = nullptr;
    QLabel *lblInstitution = nullptr;
    QPushButton *cmdLoeschen = nullptr, *CancelButton = nullptr, *cmdOK = nullptr;

    // ---- state ----
    int GeladenerTyp = 0;
    float GeladeneGroesse = 0.0f;
    int TypPosition = 0;
    bool WirdGeladen = false;
    int AktivesDatumsfeld = 0;
    float SymbolgroesseVorschau = 1.2f;
    // The dialog's own age computation; it starts with a cleared invalid-date flag.
    Altersberechnung alter;

    bool falschSichtbar() const { return m_falsch; }
    bool falsch2Sichtbar() const { return m_falsch2; }
    // Which picture the exactness marker shows: 0 none, 1 equals, 2 approximately.
    int vergleichsbild() const { return m_vergleich; }
    bool vergleichSichtbar() const { return m_vergleichSichtbar; }
    // Visibility of a preview label as the dialog set it (also while it is not shown).
    bool sichtbar(const QWidget *w) const { return !w->isHidden(); }

    // ---- event procedures (public so that tests can drive them) ----
    void cboSymbol_Click();
    void cmdOK_Click();
    void cmdLoeschen_Click();
    void CancelButton_Click();
    void txtGeburtsdatum_GotFocus() { AktivesDatumsfeld = 1; }
    void txtAlter_GotFocus() { AktivesDatumsfeld = 2; }
    void txtAlter_LostFocus();
    void Timer3_Timer();
    void SymbolVorschauZeichnen();
    bool Timer3Aktiv() const;

    void done(int r) override;

protected:
    void keyPressEvent(QKeyEvent *ev) override;

private:
    void aufbauen();
    void Form_Load();
    void Timer1_Timer();
    void Timer2_Timer();
    void txtGeburtsdatum_Change();
    void txtAlter_Change();
    void chkVerstorben_Click();
    void txtSterbealter_Change();
    void txtInstitution_Change();
    void AlterAnzeigen();
    void altersLabelsZeigen();
    void DatumGenauPruefen();
    void lblAlterSetzen(const QString &text);
    void falschZeigen(bool an);
    void falsch2Zeigen(bool an);
    void datumsfeldMaus(FilterZeile *feld);
    void Form_Unload();
    void institutionVorschauZeichnen();

    Editor &m_e;
    bool m_falsch = false;
    bool m_falsch2 = false;
    int m_vergleich = 0;
    bool m_vergleichSichtbar = true;
    bool m_entladen = false;
    QPixmap m_gleich;
    QPixmap m_welle;
    QTimer *m_timer3 = nullptr;
};

} // namespace orv
