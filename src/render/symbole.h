#pragma once
// Person symbols: one symbol shape with its marks, as drawn on the page by the person
// step and as a sample in the legend.

#include "render/felder.h"
#include "render/zeichenflaeche.h"

#include <QSizeF>
#include <QStringList>

namespace orv {

// The fill colour of person symbols in the current colour scheme.
Farbe SymbolFuellfarbe(const Editor &e);

// Draws the person symbol of symboltyp (1-7, 9, 10, 11, 12) centred on (x, y) in page
// centimetres with the side / diameter groesse, with the index, death, addiction and
// illness marks, in the colours of e.Farbschema and with the pen width e.Strichstaerke
// (the printing width when e.DruckAktiv). Draws no selection frame and no texts. An
// unknown symboltyp draws nothing. Leaves the target's drawing state as the symbol
// leaves it (FillStyle, ForeColor, DrawWidth).
void PersonSymbolZeichnen(Editor &e, Zeichenflaeche &ziel, double skala, int symboltyp,
                          double x, double y, double groesse, bool index, bool tot,
                          bool sucht, bool krank);

} // namespace orv

namespace orv {

// Parts of the person step, each callable on its own (the step runs them in this order
// for every person, then the text boxes once).

// The working values of one person record; gueltig is false when nothing of the person
// is drawn (too few fields, symbol type 8, a number or position that is no number or
// far off the page). A size that is no usable size counts as 0; a symbol type without a
// symbol draws no symbol, and only its texts where the type carries texts.
struct PersonWerte {
    bool gueltig = false;
    int nr = 0;          // person number as a 16-bit integer
    int code = 0;        // symbol type 1-7, 9-12 ("1.1", "2.1", "1.2" read as 10, 11, 12);
                         // 0 for a type that has no symbol
    bool mitTexten = false; // types up to 2 and from 9 on carry names and inner texts
    float s = 0;         // size
    double x = 0;        // centre x
    float y = 0;         // centre y
    float L = 0, T = 0;  // top-left of the symbol's box
    float r = 0;         // radius of circular symbols
    float k = 0;         // inset of the death cross in circular symbols
    QString index;       // field 5 as stored ("1", "21", ...)
    bool tot = false;
    bool sucht = false;
    bool krank = false;
};
PersonWerte PersonWerteLesen(const Felder &felder);

// The texts of one person record: the names, and the age, year of birth and death text
// as the record and today's date give them.
struct PersonTexte {
    QString vorname;
    QString nachname;
    bool verstorben = false;
    QString todText;    // the death field without its "$"
    QString alterText;  // age in years, "" without a readable birth date
    QString geburtText; // "* " and the year of birth, or ""
};
PersonTexte PersonTexteLesen(const Felder &felder);

// The names beside and the age, year and death texts inside one person's symbol.
void PersonTexteZeichnen(Editor &e, Zeichenflaeche &ziel, double skala,
                         const PersonTexte &t, const PersonWerte &w);

// The text-box layer: draws every box, stores measured sizes, frames selected boxes on
// the screen and resets the text-box action modes.
void TextboxenZeichnen(Editor &e, Zeichenflaeche &ziel, double skala);

// Size of a text box's lines in page centimetres, measured in the font independently
// of zoom and device (width of the widest line, height of the first line times the
// number of lines, before the 0.35 minimum). text: the text as the record stores it.
QSizeF TextboxTextGroesse(const QString &schrift, double punkte, bool fett, bool kursiv,
                          bool unterstrichen, QStringView text);

} // namespace orv
