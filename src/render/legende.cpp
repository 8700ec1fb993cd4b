// The legend box: placeholder until the step is written.
#include "render/rendersteps.h"

namespace orv {
void LegendeZeichnen(Editor &, Zeichenflaeche &, double) {}
void LegendeListeAufbauen(Editor &e) { e.lstLegende.clear(); }
} // namespace orv
