// Person symbols, person texts and text boxes: placeholder until the step is written.
#include "render/rendersteps.h"

namespace orv {
void SymboleUndTexteZeichnen(Editor &, Zeichenflaeche &, double) {}
} // namespace orv
