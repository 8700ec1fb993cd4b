#pragma once
// The two line dialogs: the partnership line (frmPLinien: status, distance and the four
// status dates, with a preview of the "U", the status mark and the date) and the
// relationship line (frmBezLinien: one of eight kinds with a preview, or delete). Both
// act on the document only through the editing commands P_LinieAnpassen,
// Bez_LinieAnpassen, BezLinieLoeschen and BezLAbbrechen.

#include "dialoghilfe.h"

#include <QDialog>
#include <QPixmap>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QTimer;

namespace orv {

// Shows the partnership-line dialog modally for the record strAktLinie (the line at
// AktPLinienIndex); true when OK wrote it back.
bool PLinienDialogZeigen(Editor &e, const QString &strAktLinie, QWidget *eltern);
// Shows the relationship-line dialog modally for the record strAktLinie (the line at
// AktBezLinienIndex); true when OK or Delete changed the document.
bool BezLinienDialogZeigen(Editor &e, const QString &strAktLinie, QWidget *eltern);

// The pictures of the two dialogs, drawn here.
namespace Linienbilder {
QPixmap uNormal();      // 225 x 43: the partnership "U", solid
QPixmap uDistanz();     // 225 x 43: the same, dashed
QPixmap verheiratet();  // 21 x 25: two interlocked rings
QPixmap getrennt();     // 22 x 23: one slash
QPixmap geschieden();   // 30 x 23: two slashes
QPixmap bezNormal();    // 236 x 15: one green line
QPixmap bezEng();       // two green lines
QPixmap bezVerschmolzen(); // three green lines
QPixmap bezDistanz();   // 280 x 11: black dashed line
QPixmap bezAbbruch();   // red line cut by two short bars
QPixmap konflikt();     // 327 x 26: red zigzag
} // namespace Linienbilder

class PLinienDialog : public QDialog {
    Q_OBJECT
public:
    PLinienDialog(Editor &e, const QString &strAktLinie, QWidget *eltern = nullptr);

    QString strAktLinie;

    QWidget *Frame1 = nullptr;
    QFrame *Picture1 = nullptr;
    QLabel *imgLine = nullptr, *imgStatus = nullptr, *lblDatum = nullptr;
    QCheckBox *Check1 = nullptr;
    QRadioButton *Option1 = nullptr, *Option4 = nullptr, *Option2 = nullptr, *Option5 = nullptr;
    QLabel *Label1[4] = {};
    FilterZeile *txtNichtEhelich = nullptr, *txtGetrennt = nullptr, *txtVerheiratet = nullptr,
                *txtGeschieden = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr;

    // The chosen status 0..3, the date box of a status, and the preview in twips.
    int status() const;
    FilterZeile *datumsfeld(int status) const;
    bool gestrichelt() const { return m_gestrichelt; }
    int statusLinksTw() const { return m_statusLinks; }
    int statusObenTw() const { return m_statusOben; }
    int statusBreiteTw() const { return m_statusBreite; }
    int datumLinksTw() const { return m_datumLinks; }
    bool timer1Aktiv() const;

    void Command1_Click();
    void Command2_Click();

private:
    void statusWahl(int status);
    void datumGeaendert(int status);
    void vorschauPlatzieren(int status, int abstand);
    void DatumsfelderGrau();
    void Check1_Click();
    void Timer1_Timer();

    Editor &m_e;
    bool m_gestrichelt = false;
    int m_statusLinks = 0, m_statusOben = 0, m_statusBreite = 0, m_datumLinks = 0;
    QTimer *m_timer1 = nullptr;
};

class BezLinienDialog : public QDialog {
    Q_OBJECT
public:
    BezLinienDialog(Editor &e, const QString &strAktLinie, QWidget *eltern = nullptr);

    QString strAktLinie;

    QWidget *Frame1 = nullptr;
    QFrame *Picture1 = nullptr;
    QWidget *imgBack2 = nullptr;
    QLabel *imgLine = nullptr, *imgKonflikt = nullptr;
    QRadioButton *optNormal = nullptr, *optEng = nullptr, *optVerschmolzen = nullptr,
                 *optDistanziert = nullptr, *optAbbruch = nullptr, *optKonflikthaft = nullptr,
                 *optEng_Konflikt = nullptr, *optVerschm_Konflikthaft = nullptr;
    QLabel *Label1 = nullptr;
    QPushButton *Command1 = nullptr, *Command3 = nullptr, *Command2 = nullptr;

    // The chosen kind 0..7, -1 for none; the preview line picture (0 none, 1 one line,
    // 2 two, 3 three, 4 dashed, 5 cut off).
    int art() const;
    int linienbild() const { return m_linienbild; }
    bool konfliktSichtbar() const;
    QRadioButton *option(int art) const;

    void Command1_Click();
    void Command3_Click();
    void Command2_Click();

    void done(int r) override;

protected:
    void keyPressEvent(QKeyEvent *ev) override;
    void closeEvent(QCloseEvent *ev) override;

private:
    void artWahl(int art);

    Editor &m_e;
    int m_linienbild = 0;
    bool m_fertig = false;
};

} // namespace orv
