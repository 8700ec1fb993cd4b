#pragma once
// The fonts a drawing state has drawn with and the lines of text measured and laid out in
// them: the screen image draws a text from its glyphs laid out once and kept from one
// repaint to the next, as long as the repaints draw it.

#include "render/felder.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QString>
#include <memory>
#include <unordered_map>
#include <vector>

namespace orv {

// One line of text in one font: its width and, for the screen image, how it is drawn.
struct TextEintrag {
    qreal breite = -1; // not measured yet while negative
    enum Art : quint8 {
        Offen,    // not laid out yet
        Glyphen,  // drawn from the kept glyphs
        Zeichnen, // handed to drawText each time
        Nichts,   // blanks whose glyphs have no ink: nothing to draw
    };
    Art art = Offen;
    // The glyphs, their places from the start of the baseline, whole 64ths of a pixel.
    QGlyphRun glyphen;
    quint64 zeichnung = 0; // the last drawing that used it
};

// One font state on one device resolution: the font, its metrics and the lines of text
// measured and laid out in it.
struct SchriftEintrag {
    QString name;
    double groesse = 0;
    bool fett = false;
    bool kursiv = false;
    bool unterstrichen = false;
    int dpi = 0;
    QFont font;
    std::unique_ptr<QFontMetricsF> fm;
    qreal aufstieg = 0;
    qreal hoehe = 0;
    std::unordered_map<QString, TextEintrag, KurzerTextHash> texte;
    quint64 zeichnung = 0; // the last drawing that used it
    // The font as the painter took it when the kept glyphs were laid out.
    QFont gelegtIn;

    TextEintrag &text(const QString &zeile, quint64 zeichnung)
    {
        auto it = texte.find(zeile);
        if (it == texte.end()) {
            // The table holds the texts of the last drawing; keep it bounded all the same.
            if (texte.size() >= 20000)
                texte.clear();
            it = texte.emplace(zeile, TextEintrag()).first;
        }
        it->second.zeichnung = zeichnung;
        return it->second;
    }

    qreal breite(TextEintrag &t, const QString &zeile)
    {
        if (t.breite < 0)
            t.breite = fm->horizontalAdvance(zeile);
        return t.breite;
    }
    qreal breite(const QString &zeile, quint64 zeichnung)
    {
        return breite(text(zeile, zeichnung), zeile);
    }

    // Lays every text out anew when it is next drawn (the painter completed the font
    // otherwise than when they were laid out).
    void neuLegen();
};

struct Schriftspeicher {
    std::vector<std::unique_ptr<SchriftEintrag>> eintraege;
    // Counts the times the entries were thrown away, so that no drawing target keeps
    // using one of them.
    quint64 generation = 0;
    // Counts the drawings on this state; the texts remember the last one that used them.
    quint64 zeichnungen = 0;

    // A new, empty entry at the end. A document uses a handful of fonts; text boxes may
    // bring more, so the entries are bounded: when they are full, all of them are thrown
    // away first.
    SchriftEintrag &neuerEintrag();
    // Drops the texts that the drawing number zeichnung did not use, and every text of a
    // font it did not draw with.
    void nichtGenutzteLoslassen(quint64 zeichnung);
};

// Lays out one line in the font set on the painter, as drawText shapes it, and tells how
// the screen image draws it; keeps its glyphs in t where they are drawn from there.
TextEintrag::Art ZeileLegen(QPainter &p, TextEintrag &t, const QString &zeile,
                            bool unterstrichen);

} // namespace orv
