#pragma once
// Which inputs the drawing target draws at the largest zoom step as well.

#include <cstddef>
#include <cstdint>

namespace orvfuzz {

// Whether the input, loaded and drawn at 100 % so far, is drawn at 250 % too: when it
// passed a branch, or passed it a number of times (in libFuzzer's classes 1, 2, 3, 4-7,
// 8-15, 16-31, 32-127, 128 and more), that no input before it did, and for every eighth
// input by its bytes. The classes seen are kept for the next inputs. The same input run
// again at once (libFuzzer does so to look for a leak) gets the same answer. Every input
// is new in a program without coverage counters.
bool grossZeichnen(const uint8_t *daten, size_t groesse);

} // namespace orvfuzz
