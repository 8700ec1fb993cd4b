#pragma once
// The tool palette (frmToolbar) with the buttons cmdSymb 1..11, 15..20 and the twins
// button, the person bar (Frame1(0)) with the line tools cmdSymb 12..14 and the four
// person flag buttons cmdEigenschaften 1..4, and the palette's own tool tip
// (picToolTipp). Button presses go to the canvas controller; the looks follow the
// Editor (cmdSymbGedrueckt, PersonenleisteSichtbar, cmdSymb14Sichtbar,
// cmdEigenschaftenGedrueckt) whenever the controller reports a change or
// aktualisieren() is called.

#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <array>

namespace orv {

class Editor;
class Leinwand;

// A hover button with a picture and no caption: a normal (raised) and a pressed
// (sunken) look; moves and releases over it are reported.
class PaletteKnopf : public QAbstractButton {
    Q_OBJECT
public:
    PaletteKnopf(const QPixmap &bild, QWidget *parent);
    void setGedrueckt(bool gedrueckt);
    bool gedrueckt() const { return m_gedrueckt; }
    void setHintergrund(const QColor &farbe);
    QSize sizeHint() const override;

signals:
    void mausBewegt();
    void losgelassen();   // before clicked(), as the MouseUp event comes before Click

protected:
    void paintEvent(QPaintEvent *ereignis) override;
    void mouseMoveEvent(QMouseEvent *ereignis) override;
    void mouseReleaseEvent(QMouseEvent *ereignis) override;
    void enterEvent(QEnterEvent *ereignis) override;
    void leaveEvent(QEvent *ereignis) override;

private:
    QPixmap m_bild;
    bool m_gedrueckt = false;
    bool m_ueber = false;
    QColor m_hintergrund;
};

class Werkzeugpalette : public QWidget {
    Q_OBJECT
public:
    // Sizes in twips of the design (15 twips per screen pixel).
    static constexpr int TwipsProPixel = 15;

    explicit Werkzeugpalette(Leinwand &leinwand, QWidget *parent = nullptr);

    // Shows the looks and the person bar as the Editor holds them.
    void aktualisieren();
    // Hides the tool tip (mouse moves over the window background, the viewport, the page).
    void toolTippVerstecken();

    QFrame *frmToolbar() const { return m_frmToolbar; }
    QFrame *personenleiste() const { return m_frame1; }
    PaletteKnopf *cmdSymb(int index) const;
    PaletteKnopf *cmdZwillinge() const { return m_zwillinge; }
    PaletteKnopf *cmdEigenschaften(int index) const;
    QLabel *picToolTipp() const { return m_toolTipp; }
    // The text of a tool tip: palette button i (1..20), flag button i ("E1".."E4"), the
    // twins button ("Z"); English exactly for the language "en".
    static QString ToolTippText(const QString &knopf, const QString &sprache);

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    Leinwand &m_leinwand;
    Editor &m_editor;
    QFrame *m_frmToolbar;
    QFrame *m_frame1;
    std::array<PaletteKnopf *, 21> m_symb{};
    std::array<PaletteKnopf *, 5> m_eigenschaften{};
    PaletteKnopf *m_zwillinge;
    QLabel *m_toolTipp;
    QTimer m_tmrToolTipp;
    QString m_lblTool;   // the hovered button: "1".."20", "E1".."E4"

    void knopfBewegt(const QString &knopf);
    void zwillingeBewegt();
    void toolTippPlatzieren(QWidget *knopf, int dxTwips, int dyTwips, bool linksBehalten);
    void tmrToolTipp_Timer();
    QWidget *knopfZu(const QString &knopf) const;
};

} // namespace orv
