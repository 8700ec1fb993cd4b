/*
 * Ignores SIGXFSZ, so an oversized write fails rather than ending the program.
 */
#include "programmstart.h"

#include <csignal>

namespace orv {

void ProgrammstartVorbereiten()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace orv
