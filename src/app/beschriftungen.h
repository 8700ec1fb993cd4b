#pragma once
// The German and English texts of the main window: menu captions by item name, tool
// tips of the toolbar buttons by key, and the colour-scheme items of the toolbar.

#include <QString>
#include <vector>

namespace orv {

struct Beschriftung {
    const char *name;     // object name of the menu item or toolbar button
    const char *deutsch;  // UTF-8
    const char *englisch; // UTF-8
    QString text(bool deutschGewuenscht) const
    {
        return QString::fromUtf8(deutschGewuenscht ? deutsch : englisch);
    }
};

// Every menu caption the caption tables set (the menus, their items and the items of
// the context menus), in menu order.
const std::vector<Beschriftung> &MenueBeschriftungen();
// Tool tips of the toolbar buttons (the margins button apart) and the captions of the
// colour-scheme items.
const std::vector<Beschriftung> &WerkzeugBeschriftungen();
// The margins button's tool tip with printer information: the text followed directly
// by the printer's name.
QString DruckrandTooltip(bool deutsch, const QString &druckername);
// Without printer information, in both languages.
QString DruckrandTooltipOhneDrucker();

} // namespace orv
