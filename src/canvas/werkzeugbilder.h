#pragma once
// The pictures of the palette buttons, the twins button and the person flag buttons,
// drawn with QPainter (the person symbols by the same drawing as on the page), and the
// pointer of the text tool.

#include <QPixmap>

namespace orv {

// Picture of palette button index (1..20); a null pixmap for an index without a tool.
QPixmap WerkzeugBild(int index, int seite);
QPixmap ZwillingeBild(int seite);
// Picture of person flag button index (1 index person, 2 deceased, 3 addiction, 4 illness).
QPixmap EigenschaftBild(int index, int seite);
// The pointer shown while the text tool is armed (imgTextbox).
QPixmap TextwerkzeugZeiger();

} // namespace orv
