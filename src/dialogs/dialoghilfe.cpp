/*
 * Dialog helpers: geometry from twips, fonts with a Liberation fallback, a line edit that filters
 * characters, a checkable tool button, and word wrapping for button captions. FilterZeile checks
 * each keystroke against its allow list, deny list and length limit. It cleans any other user
 * change afterwards in textGeaendert and passes the result on as geaendert.
 */
#include "dialoghilfe.h"

#include <QAbstractButton>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionButton>

namespace orv {

void platzieren(QWidget *w, int links, int oben, int breite, int hoehe)
{
    w->setGeometry(twRect(links, oben, breite, hoehe));
}

QFont dialogSchrift(const QString &name, double punkte, bool fett)
{
    QFont f(name);
    // The requested name is tried first. Names containing "Times", or exactly "Georgia", fall back
    // to Liberation Serif; "Courier" or "Console" fall back to Liberation Mono; all others to
    // Liberation Sans.
    const bool serif = name.contains(QLatin1String("Times")) || name == QLatin1String("Georgia");
    const bool mono = name.contains(QLatin1String("Courier")) || name.contains(QLatin1String("Console"));
    f.setFamilies({name, serif  ? QStringLiteral("Liberation Serif")
                         : mono ? QStringLiteral("Liberation Mono")
                                : QStringLiteral("Liberation Sans")});
    f.setPointSizeF(punkte);
    f.setBold(fett);
    return f;
}

FilterZeile::FilterZeile(QWidget *eltern) : QLineEdit(eltern)
{
    connect(this, &QLineEdit::textChanged, this, &FilterZeile::textGeaendert);
}

bool FilterZeile::zeichenErlaubt(QChar c) const
{
    // Line breaks are always refused. The deny list wins over the allow list, and an empty allow
    // list allows every other character.
    if (c == u'\r' || c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
        return false;
    if (m_verboten.contains(c))
        return false;
    return m_erlaubt.isEmpty() || m_erlaubt.contains(c);
}

QString FilterZeile::bereinigt(const QString &text) const
{
    QString s;
    s.reserve(text.size());
    for (QChar c : text)
        if (zeichenErlaubt(c))
            s.append(c);
    // A limit of 0 or less means no limit.
    if (m_tippLaenge > 0 && s.size() > m_tippLaenge)
        s.truncate(m_tippLaenge);
    return s;
}

void FilterZeile::keyPressEvent(QKeyEvent *ev)
{
    const QString t = ev->text();
    if (!t.isEmpty()) {
        for (QChar c : t) {
            // Backspace always passes. Control characters are refused only when an allow list is
            // set.
            if (c == u'\b')
                continue;
            const bool steuer = c.category() == QChar::Other_Control;
            if (m_verboten.contains(c) || (!m_erlaubt.isEmpty() && (steuer || !m_erlaubt.contains(c)))) {
                ev->accept();
                return;
            }
            // Typed text replaces the selection, so the selection's length is subtracted. At a
            // limit of 5, "abcde" with "cd" selected leaves 3, so the key is accepted. Keys with
            // no text, such as arrows, go straight to QLineEdit.
            if (!steuer && m_tippLaenge > 0
                && text().size() - selectedText().size() >= m_tippLaenge) {
                ev->accept();
                return;
            }
        }
    }
    QLineEdit::keyPressEvent(ev);
}

void FilterZeile::textGeaendert(const QString &text)
{
    // Only what the user typed, pasted or dropped is cleaned; isModified() tells it from
    // a text set by code.
    if (isModified()) {
        const QString sauber = bereinigt(text);
        if (sauber != text) {
            // The cursor moves back by the number of removed characters, clamped to the clean
            // text: "ab\ncd" with the cursor at 5 becomes "abcd" at 4.
            const int pos = qMin(cursorPosition() - int(text.size() - sauber.size()),
                                 int(sauber.size()));
            setText(sauber); // emits geaendert with the clean text
            // setText clears the modified flag and re-enters this method, which then emits
            // geaendert once. The flag is set again here, and the return avoids a second emit.
            setModified(true);
            setCursorPosition(qMax(0, pos));
            return;
        }
    }
    emit geaendert(text);
}

void FilterZeile::focusInEvent(QFocusEvent *ev)
{
    QLineEdit::focusInEvent(ev);
    emit fokusErhalten();
}

void FilterZeile::focusOutEvent(QFocusEvent *ev)
{
    QLineEdit::focusOutEvent(ev);
    emit fokusVerloren();
}

void FilterZeile::mouseMoveEvent(QMouseEvent *ev)
{
    QLineEdit::mouseMoveEvent(ev);
    emit mausBewegt();
}

Schwebeknopf::Schwebeknopf(QWidget *eltern) : QToolButton(eltern)
{
    setCheckable(true);
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
}

QString einzeilig(const QString &text)
{
    QString s = text;
    s.replace(u'\n', u' ');
    return s;
}

void textUmbrechen(QAbstractButton *knopf, int breitePx)
{
    QStyleOptionButton opt;
    opt.initFrom(knopf);
    const int indikator = knopf->style()->pixelMetric(QStyle::PM_IndicatorWidth, &opt, knopf)
                        + knopf->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &opt, knopf)
                        + 4;
    // The room for text is the width minus the check indicator, its label spacing and 4 px.
    const int platz = breitePx - indikator;
    const QFontMetrics fm(knopf->font());
    const QStringList woerter = einzeilig(knopf->text()).split(u' ', Qt::SkipEmptyParts);
    QStringList zeilen;
    QString zeile;
    for (const QString &w : woerter) {
        const QString versuch = zeile.isEmpty() ? w : zeile + u' ' + w;
        // A word starts a new line only when the current line is not empty and would grow too
        // wide, so one over-wide word keeps a line of its own. Runs of spaces and old breaks
        // collapse.
        if (!zeile.isEmpty() && fm.horizontalAdvance(versuch) > platz) {
            zeilen << zeile;
            zeile = w;
        } else {
            zeile = versuch;
        }
    }
    if (!zeile.isEmpty())
        zeilen << zeile;
    knopf->setText(zeilen.join(u'\n'));
}

} // namespace orv
