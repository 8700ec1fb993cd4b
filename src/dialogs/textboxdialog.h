#pragma once
// The text box dialog (frmKommentar): the text of one text box with its font, size,
// colour, bold, italic, underline and alignment. A new box (Editor::NeueTextbox) is
// placed at Marker_X, Marker_Y; an existing one (AktuelleTextBox, its record in
// AktuellerTextBoxString) keeps its place. OK writes a record of ten fields into
// cboTextboxen, takes the undo snapshot and redraws. The settings button hands over to
// the default font dialog of the main window and comes back.

#include "dialoghilfe.h"

#include <QDialog>
#include <QTextEdit>
#include <functional>
#include <optional>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QTimer;

namespace orv {

// Shows the text box dialog modally; true when OK wrote a record.
bool TextboxDialogZeigen(Editor &e, QWidget *eltern);

// The editing box: several lines, no word wrap, at most 800 characters; "#" and "¶"
// typed on the keyboard do not reach it.
class TextFeld : public QTextEdit {
public:
    explicit TextFeld(QWidget *eltern = nullptr);
    static constexpr int MaxZeichen = 800;

protected:
    void keyPressEvent(QKeyEvent *ev) override;
    void insertFromMimeData(const QMimeData *quelle) override;
};

// The colour button: the swatch in the text colour under a square outline with a small
// down arrow.
class FarbKnopf : public QWidget {
    Q_OBJECT
public:
    explicit FarbKnopf(QWidget *eltern = nullptr);
    void setFarbe(const QColor &f);
    QColor farbe() const { return m_farbe; }

signals:
    void geklickt();

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseReleaseEvent(QMouseEvent *ev) override;

private:
    QColor m_farbe = Qt::black;
};

class TextboxDialog : public QDialog {
    Q_OBJECT
public:
    TextboxDialog(Editor &e, QWidget *eltern = nullptr);

    static const QStringList Schriftarten;
    static const QStringList Schriftgroessen;

    // Runs the dialog modally in its own loop (the dialog may hide itself while the
    // default font dialog is open); returns the result code.
    int ausfuehren();

    // The colour choice; by default the colour dialog. Returns no value on cancel.
    std::function<std::optional<QColor>(const QColor &, QWidget *)> farbWahl;

    // ---- controls ----
    QLabel *Label1_0 = nullptr, *Label1_1 = nullptr;
    QComboBox *cboSchriftart = nullptr, *cboFontSize = nullptr;
    Schwebeknopf *btnSchriftgroesse[3] = {};
    FarbKnopf *frameColor1 = nullptr;
    Schwebeknopf *btnStyle[3] = {};
    Schwebeknopf *btnLeft = nullptr, *btnMid = nullptr, *btnRight = nullptr;
    Schwebeknopf *cmdEigenschaften = nullptr;
    TextFeld *Text1 = nullptr;
    QWidget *frameButtons = nullptr;
    QPushButton *Command3 = nullptr, *Command2 = nullptr;
    QFrame *picToolTip = nullptr;
    QLabel *lblToolTipp = nullptr;

    // ---- state ----
    QString TextFett = QStringLiteral("0");
    QString TextKursiv = QStringLiteral("0");
    QString TextUnterstrichen = QStringLiteral("0");
    int TextAusrichtung = 0;
    float TextboxLinks = 0.0f;
    float TextboxOben = 0.0f;
    Farbe textFarbe() const { return m_farbe; }
    QString schriftart() const;
    QString schriftgroesse() const;
    QString tipCode() const { return m_tipCode; }
    bool tipTimerAktiv() const;

    // ---- event procedures ----
    void cboSchriftart_Click();
    void cboFontSize_Click();
    void btnSchriftgroesse_Click(int i);
    void btnStyle_Click(int i);
    void btnLeft_Click() { ausrichtungKlick(0, btnLeft); }
    void btnMid_Click() { ausrichtungKlick(2, btnMid); }
    void btnRight_Click() { ausrichtungKlick(1, btnRight); }
    void imgColor_Click();
    void cmdEigenschaften_Click();
    void Command2_Click();
    void Command3_Click();
    void setTipCode(const QString &code);
    void ToolTipAnzeigen();

    void done(int r) override;

protected:
    void resizeEvent(QResizeEvent *ev) override;
    void mouseMoveEvent(QMouseEvent *ev) override;
    bool eventFilter(QObject *o, QEvent *ev) override;

private:
    void aufbauen();
    void Form_Load();
    void TextboxLaden();
    void schriftartSetzen(const QString &name);
    void groesseSetzen(const QString &groesse);
    void farbeSetzen(Farbe f);
    void text1Schrift();
    void ausrichtungKlick(int code, Schwebeknopf *knopf);
    QString standardGroesse(int i) const;
    void Form_Unload();

    Editor &m_e;
    Farbe m_farbe = 0;
    QString m_tipCode;
    QTimer *m_tmrToolTip = nullptr;
    bool m_entladen = false;
    QMap<QObject *, QString> m_tipCodes;
};

} // namespace orv
