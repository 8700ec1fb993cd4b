#pragma once
// The zoom steps of the page view: 80 % to 250 % in steps of 10, step 2 = 100 %.

#include <QSize>
#include <QString>
#include <QStringList>

namespace orv {

inline constexpr int ZoomStufenAnzahl = 18;
inline constexpr int ZoomStufe100 = 2;

// The texts of the zoom list: "  80 %", "  90 %", "100 %" ... "250 %".
QStringList ZoomListenTexte();
// Captions of the zoom button's drop-down items ("120%" without a blank, as it always was).
QStringList ZoomEintragTexte();
// Text the zoom button shows right after item k (1 to 18) was chosen: " 80%", "100%".
QString ZoomKnopfKurztext(int k);
// Line-width mode of a zoom step: 1 up to 150 %, 2 above (also 1 for no step, -1).
int StrichstaerkeFuerZoom(int stufe);
// The percentage a zoom text names: every "%" removed, then read as a number.
double ZoomProzent(const QString &text);
// Canvas size before the page fit: nine tenths of the screen, times the zoom.
QSize ZoomFlaeche(QSize bildschirm, double prozent);

} // namespace orv
