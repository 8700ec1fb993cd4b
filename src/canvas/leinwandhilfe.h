#pragma once
// Number forms and small record helpers shared by the canvas features.

#include "document/editor.h"
#include "document/genogramm.h"
#include "document/zahlen.h"

#include <QString>
#include <QStringList>

#include <cmath>

namespace orv::lw {

// Rounding to n decimals (halves to even), kept in single precision.
inline float r(double v, int n) { return static_cast<float>(Runden(v, n)); }
// Grid snap, and grid snap followed by rounding to one decimal.
inline float fang(double v, float raster) { return RasterFang(static_cast<float>(v), raster); }
inline float fangEinDezimal(double v, float raster) { return r(fang(v, raster), 1); }

// Plain form: "0.6", "3.3", "12".
inline QString plain(float v) { return KurzText(v); }
// Padded form: " .6", "-.6", " 3.3".
inline QString padded(float v) { return StrText(v); }
inline QString paddedD(double v) { return StrTextD(v); }
// Compact form: ".6", "-.6", "3.3".
inline QString compact(float v) { return StrText(v).trimmed(); }
inline QString compactD(double v) { return StrTextD(v).trimmed(); }

inline float num(const QString &t) { return static_cast<float>(Val(t)); }

// The symbol type of a person record; the file texts "1.1", "2.1", "1.2" stand for 10, 11, 12.
inline int symboltyp(const QString &feld)
{
    return static_cast<int>(qBound(0LL, GanzRunden(SymboltypWert(feld)), 255LL));
}

// Visits the text boxes in list order with the areas the page measured for them: a due
// redraw that would measure a box runs first, so no caller reads a size before it is
// there. besuch(i, x, y, breite, hoehe) in page centimetres returns false to stop.
template <typename Besuch>
void gemesseneTextboxen(Editor &e, Besuch &&besuch)
{
    e.TextboxGroessenNachholen();
    const QStringList &boxen = e.doc.cboTextboxen;
    for (int i = 0; i < boxen.size(); ++i) {
        const Datensatz d(boxen[i]);
        if (!besuch(i, d.wert(TextboxFeld::X), d.wert(TextboxFeld::Y), d.wert(TextboxFeld::Breite),
                    d.wert(TextboxFeld::Hoehe)))
            return;
    }
}

// The first text box whose measured area holds the mouse position (strict bounds, single
// precision), or -1; its area in page centimetres goes to rahmen.
inline int textboxUnterMaus(Editor &e, QRectF &rahmen)
{
    int treffer = -1;
    gemesseneTextboxen(e, [&](int i, double bx, double by, double bw, double bh) {
        const float x = float(bx), y = float(by), w = float(bw), h = float(bh);
        if (!(x < e.MausX && e.MausX < x + w && y < e.MausY && e.MausY < y + h))
            return true;
        rahmen = QRectF(x, y, w, h);
        treffer = i;
        return false;
    });
    return treffer;
}

// The 0-based position an entry of a selection list names, -1 when it names none.
inline int position(const QString &eintrag, int anzahl)
{
    const double v = Val(eintrag);
    if (v < 0 || v >= anzahl)
        return -1;
    return static_cast<int>(v);
}

// One point of a circle-line record: "x^y"; false for a part that is no point.
inline bool punktLesen(const QString &teil, float &x, float &y)
{
    const int i = teil.indexOf(u'^');
    if (i < 0)
        return false;
    x = static_cast<float>(Val(QStringView(teil).left(i)));
    y = static_cast<float>(Val(QStringView(teil).mid(i + 1)));
    return true;
}

} // namespace orv::lw
