#pragma once
// Positions and sizes of the small dialogs, designed in twips (15 per screen pixel).

#include <QFont>
#include <QRect>
#include <QString>

namespace orv::fenster {

inline int tw(int twips) { return (twips + (twips >= 0 ? 7 : -7)) / 15; }
inline QRect twRect(int links, int oben, int breite, int hoehe)
{
    return {tw(links), tw(oben), tw(breite), tw(hoehe)};
}
// A font of the design (the face name stays; the system substitutes a similar one).
inline QFont schrift(const QString &name, double punkte, bool unterstrichen = false)
{
    QFont f(name);
    f.setPointSizeF(punkte);
    f.setUnderline(unterstrichen);
    return f;
}

} // namespace orv::fenster
