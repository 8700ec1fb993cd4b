// Built without coverage instrumentation: the instrumentation declares the two counter
// symbols itself, and a second declaration of them in an instrumented file leaves
// libFuzzer without its counters; and the fuzzer learns nothing from the comparisons of
// this bookkeeping.
#include "stufenwahl.h"

#include <vector>

// The instrumentation's pass counter of each branch of the program, which libFuzzer sets
// to zero before each input; the linker places them between these two symbols.
extern "C" {
extern uint8_t __start___sancov_cntrs[] __attribute__((weak));
extern uint8_t __stop___sancov_cntrs[] __attribute__((weak));
}

namespace orvfuzz {
namespace {

bool neuerCode()
{
    static std::vector<uint8_t> gesehen;
    const uint8_t *anfang = __start___sancov_cntrs;
    const uint8_t *ende = __stop___sancov_cntrs;
    if (!anfang || ende <= anfang)
        return true;
    const size_t n = size_t(ende - anfang);
    gesehen.resize(n);
    bool neu = false;
    for (size_t i = 0; i < n; ++i) {
        const uint8_t c = anfang[i];
        if (!c)
            continue;
        const int klasse = c >= 128 ? 7
                           : c >= 32 ? 6
                           : c >= 16 ? 5
                           : c >= 8  ? 4
                           : c >= 4  ? 3
                           : c >= 3  ? 2
                           : c >= 2  ? 1
                                     : 0;
        const auto bit = uint8_t(1u << klasse);
        if (!(gesehen[i] & bit)) {
            gesehen[i] |= bit;
            neu = true;
        }
    }
    return neu;
}

// FNV-1a, 64 bits.
uint64_t pruefsumme(const uint8_t *daten, size_t groesse)
{
    uint64_t h = 14695981039346656037ull;
    for (size_t i = 0; i < groesse; ++i)
        h = (h ^ daten[i]) * 1099511628211ull;
    return h;
}

} // namespace

bool grossZeichnen(const uint8_t *daten, size_t groesse)
{
    static uint64_t letzteSumme = 0;
    static size_t letzteGroesse = 0;
    static bool letzteAntwort = false;
    static bool erste = true;
    const uint64_t summe = pruefsumme(daten, groesse);
    if (!erste && summe == letzteSumme && groesse == letzteGroesse)
        return letzteAntwort;
    erste = false;
    letzteSumme = summe;
    letzteGroesse = groesse;
    // neuerCode first: it also records what this input reached.
    letzteAntwort = neuerCode() || summe % 8 == 0;
    return letzteAntwort;
}

} // namespace orvfuzz
