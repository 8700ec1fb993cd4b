#pragma once
// The small pictures beside the menu items and on the toolbar buttons, drawn here so
// the program needs no image files.

#include <QIcon>
#include <QString>
#include <utility>
#include <vector>

namespace orv {

// Picture number n (0 to 51) of the menu pictures; an empty icon for a number that has
// no picture.
QIcon MenueBild(int nummer);
// The menu items that carry a picture, with the picture's number.
const std::vector<std::pair<const char *, int>> &MenueBildTabelle();
// Pictures of the toolbar buttons by key; an empty icon for a key without one.
QIcon WerkzeugBild(const QString &key);

} // namespace orv
