#pragma once
// What the program sets up first, before its window.

namespace orv {

// A write beyond a size limit for files (ulimit -f, or one the administrator set) fails
// with "File too large", as a write to a full disk fails, and the save, export or
// settings file that wrote it reports it with its usual message. Without this the
// system would end the program at once, and every change not yet saved with it.
void ProgrammstartVorbereiten();

} // namespace orv
