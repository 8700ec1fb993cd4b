#pragma once
// Small building blocks the property dialogs share: positions in twips, text boxes with
// key filters, the hover buttons with a pressed look, word-wrapped button texts and the
// little pictures the dialogs draw themselves.

#include "document/editor.h"

#include <QFont>
#include <QLineEdit>
#include <QRect>
#include <QToolButton>

class QAbstractButton;
class QWidget;

namespace orv {

// Screen geometry of the dialogs is laid out in twips at 15 twips per pixel.
inline int tw(int twips) { return (twips + (twips >= 0 ? 7 : -7)) / 15; }
inline QRect twRect(int links, int oben, int breite, int hoehe)
{
    return {tw(links), tw(oben), tw(breite), tw(hoehe)};
}
// Places a widget by its twips position inside its parent.
void platzieren(QWidget *w, int links, int oben, int breite, int hoehe);

// English texts for the language code "en", German otherwise.
inline bool englisch(const Editor &e) { return e.ProgLanguage == QLatin1String("en"); }

// A font of the dialogs by its face name; where the face is missing a face of the same
// kind and width stands in (Liberation Sans for the sans-serif faces).
QFont dialogSchrift(const QString &name, double punkte, bool fett = false);

// A single-line text box with the key filters of the dialogs.
//  - erlaubt: when set, only these typed characters and Backspace reach the box; every
//    other typed character is swallowed, control characters included.
//  - verboten: typed characters that never reach the box.
//  - tippLaenge: the most characters the user can type or paste (code may set more).
// Text that reaches the box by pasting or dropping is cleaned by the same rules, and a
// line break never enters. geaendert() is emitted for every change of the text after
// cleaning, for changes by code as well (not when the text stays the same).
class FilterZeile : public QLineEdit {
    Q_OBJECT
public:
    explicit FilterZeile(QWidget *eltern = nullptr);
    void setErlaubt(const QString &zeichen) { m_erlaubt = zeichen; }
    void setVerboten(const QString &zeichen) { m_verboten = zeichen; }
    void setTippLaenge(int n) { m_tippLaenge = n; }
    // The text as the filters leave it.
    QString bereinigt(const QString &text) const;

signals:
    void geaendert(const QString &text);
    void fokusErhalten();
    void fokusVerloren();
    void mausBewegt();

protected:
    void keyPressEvent(QKeyEvent *ev) override;
    void focusInEvent(QFocusEvent *ev) override;
    void focusOutEvent(QFocusEvent *ev) override;
    void mouseMoveEvent(QMouseEvent *ev) override;

private:
    void textGeaendert(const QString &text);
    bool zeichenErlaubt(QChar c) const;

    QString m_erlaubt;
    QString m_verboten;
    int m_tippLaenge = 0;
};

// A flat button that keeps a pressed or released look set by code; a click does not
// change the look by itself (the dialog decides).
class Schwebeknopf : public QToolButton {
    Q_OBJECT
public:
    explicit Schwebeknopf(QWidget *eltern = nullptr);
    bool gedrueckt() const { return isChecked(); }
    void setGedrueckt(bool g) { setChecked(g); }

protected:
    void nextCheckState() override {}
};

// Breaks the text of a check box or option button into lines that fit breitePx
// (indicator included), at blanks.
void textUmbrechen(QAbstractButton *knopf, int breitePx);
// The text with line breaks turned back into blanks (what the user reads).
QString einzeilig(const QString &text);

} // namespace orv
