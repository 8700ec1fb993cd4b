#include "schriftspeicher.h"
#include "zeichenflaeche.h"

#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <cmath>

namespace orv {

QStringList BehalteneTexte(const Zeichenzustand &zustand)
{
    QStringList texte;
    if (!zustand.behaltenes.schriften)
        return texte;
    for (const auto &s : zustand.behaltenes.schriften->eintraege)
        for (const auto &[text, t] : s->texte)
            if (t.art == TextEintrag::Glyphen)
                texte.append(text);
    return texte;
}

void SchriftEintrag::neuLegen()
{
    for (auto &[text, t] : texte) {
        t.art = TextEintrag::Offen;
        t.glyphen = QGlyphRun();
    }
}

SchriftEintrag &Schriftspeicher::neuerEintrag()
{
    if (eintraege.size() >= 64) {
        eintraege.clear();
        ++generation;
    }
    eintraege.push_back(std::make_unique<SchriftEintrag>());
    return *eintraege.back();
}

void Schriftspeicher::nichtGenutzteLoslassen(quint64 zeichnung)
{
    for (const auto &s : eintraege) {
        if (s->zeichnung != zeichnung) {
            s->texte.clear();
            continue;
        }
        for (auto it = s->texte.begin(); it != s->texte.end();) {
            if (it->second.zeichnung != zeichnung)
                it = s->texte.erase(it);
            else
                ++it;
        }
    }
}

namespace {

// Characters that drawText and a text layout shape and place alike: no controls, format
// characters, line breaks, marks, right-to-left text or characters beyond the basic plane.
// Such a line runs left to right whether the painter's direction is automatic or not.
bool einfacheZeichen(const QString &text)
{
    for (const QChar c : text) {
        if (c.isSurrogate())
            return false;
        switch (c.category()) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_NotAssigned:
        case QChar::Other_PrivateUse:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing:
            return false;
        default:
            break;
        }
        switch (c.direction()) {
        case QChar::DirL:
        case QChar::DirEN:
        case QChar::DirES:
        case QChar::DirET:
        case QChar::DirCS:
        case QChar::DirWS:
        case QChar::DirON:
            break;
        default:
            return false;
        }
    }
    return true;
}

bool nurLeerraum(const QString &text)
{
    for (const QChar c : text)
        if (c.category() != QChar::Separator_Space)
            return false;
    return true;
}

// Lines longer than this are drawn each time, not kept.
constexpr qsizetype LaengsteGelegteZeile = 500;

} // namespace

TextEintrag::Art ZeileLegen(QPainter &p, TextEintrag &t, const QString &z, bool unterstrichen)
{
    // Underlines are drawn by drawText with the text; long and unusual lines too.
    if (unterstrichen || z.size() > LaengsteGelegteZeile || !einfacheZeichen(z))
        return TextEintrag::Zeichnen;
    QTextLayout layout(z, p.font(), p.device());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine zeile = layout.createLine();
    if (!zeile.isValid()) {
        layout.endLayout();
        return TextEintrag::Zeichnen;
    }
    zeile.setLineWidth(1e6);
    layout.endLayout();
    const QList<QGlyphRun> laeufe = zeile.glyphRuns();
    // One run in one font; several fonts (characters the font lacks) are left to drawText.
    if (zeile.textLength() != z.size() || laeufe.size() != 1)
        return TextEintrag::Zeichnen;
    QGlyphRun lauf = laeufe.first();
    const QList<quint32> glyphen = lauf.glyphIndexes();
    QList<QPointF> orte = lauf.positions();
    if (glyphen.isEmpty() || glyphen.size() != orte.size())
        return TextEintrag::Zeichnen;
    // Blanks whose glyphs have no ink draw nothing (the font says so, glyph by glyph).
    if (nurLeerraum(z)) {
        const QRawFont font = lauf.rawFont();
        for (const quint32 g : glyphen)
            if (!font.boundingRect(g).isEmpty() || !font.pathForGlyph(g).isEmpty())
                return TextEintrag::Zeichnen;
        return TextEintrag::Nichts;
    }
    const QPointF ursprung(zeile.x(), zeile.y() + zeile.ascent());
    for (QPointF &o : orte) {
        o -= ursprung;
        const double x = o.x() * 64.0;
        const double y = o.y() * 64.0;
        if (x != std::floor(x) || y != std::floor(y))
            return TextEintrag::Zeichnen;
    }
    lauf.setPositions(orte);
    t.glyphen = lauf;
    return TextEintrag::Glyphen;
}

} // namespace orv
