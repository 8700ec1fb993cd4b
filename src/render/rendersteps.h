#pragma once
// The six render steps, in the order every redraw runs them: grid, lines, circle lines,
// arrows, persons with their texts and the text boxes, legend. Each step draws one layer
// of the page from the editor's lists onto the target; skala is the page scale (the
// ratio of canvas centimetres to page centimetres on the screen, 1 when printing).

#include "render/zeichenflaeche.h"

namespace orv {

void RasterZeichnen(Editor &e, Zeichenflaeche &ziel, double skala);
void LinienZeichnen(Editor &e, Zeichenflaeche &ziel, double skala);
void KreislinienZeichnen(Editor &e, Zeichenflaeche &ziel, double skala);
void PfeileZeichnen(Editor &e, Zeichenflaeche &ziel, double skala);
void SymboleUndTexteZeichnen(Editor &e, Zeichenflaeche &ziel, double skala);
void LegendeZeichnen(Editor &e, Zeichenflaeche &ziel, double skala);

// One circle line record drawn as the circle-line step draws it: its points rounded to
// hundredths and smoothed into a closed curve of the given colour and pen width.
void KreislinieZeichnen(Zeichenflaeche &ziel, const QString &satz, int glaettung, Farbe farbe,
                        int breite);

// Fills the legend codes (Editor::lstLegende) from the document.
void LegendeListeAufbauen(Editor &e);

// How many records the drawing state keeps the readings of, and the bytes they take: of
// the person list (values, names, ages) and of the three line lists (with the symbol
// sizes by person number). Each list keeps what takes up to GeleseneSaetzeBytes (the
// records after that are read again at every repaint).
struct Satzbilanz {
    qsizetype saetze = 0;
    qint64 bytes = 0;
};
Satzbilanz BehaltenePersonen(const Zeichenzustand &zustand);
Satzbilanz BehalteneLinien(const Zeichenzustand &zustand);

} // namespace orv
