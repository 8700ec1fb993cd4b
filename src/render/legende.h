#pragma once
// The legend: the codes of the symbols, marks and line kinds in use, the box on the
// page with one sample and label per code, and switching the legend on and off.
// LegendeZeichnen and LegendeListeAufbauen themselves are declared with the other
// render steps in rendersteps.h.

#include "render/zeichenflaeche.h"

#include <QPointF>
#include <QString>

namespace orv {

// Legend geometry in centimetres.
namespace LegendeMass {
inline constexpr double Spaltenbreite = 4.7;
inline constexpr double Zeilenabstand = 0.5;
inline constexpr double Innenrand = 0.2;
inline constexpr int ZeilenJeSpalte = 5;
inline constexpr double Hoehenzugabe = 0.25;
inline constexpr double Seitenrand = 0.6;
} // namespace LegendeMass

// Switches the legend on or off: sets LegendeAnzeigen, rebuilds the legend codes when
// switched on (a hidden legend keeps its codes), sets and returns the caption of the
// show/hide menu item (Editor::mnuLegendeAnzeigenText) and redraws through the host.
QString Legende(Editor &e, bool anzeigen);

// Caption of the show/hide menu item while the legend is shown or hidden.
QString LegendeMenueText(bool angezeigt, const QString &sprache);

// Label of a legend code: English when sprache is exactly "en", German otherwise;
// "" for a code that has no row content.
QString LegendeBeschriftung(const QString &code, const QString &sprache);
bool LegendeCodeBekannt(const QString &code);

// Page size that keeps the legend inside the page, from paper code and orientation.
void LegendeSeitengroesse(const Editor &e, double &breite, double &hoehe);

// Sizes the legend box for the current codes and layout, keeps it inside the page,
// snaps its corner to the grid and writes LegendeX/Y/Breite/Hoehe. Returns false, and
// changes nothing, when there are no codes.
bool LegendePlatzieren(Editor &e);

// Left edge and top of row i (0-based) of the legend placed at LegendeX, LegendeY.
QPointF LegendeZeilenPosition(const Editor &e, int i);

// Fill colour of the person samples in the current colour scheme.
Farbe LegendePersonFuellfarbe(const Editor &e);

// Draws the sample of one code with the row's left edge x and top y and leaves the text
// position at the row's label position. Returns false, drawing nothing, for a code
// without a sample.
bool LegendeMusterZeichnen(const Editor &e, Zeichenflaeche &ziel, double skala,
                           const QString &code, float x, float y);

} // namespace orv
