#pragma once
// Rounding to two decimals, halves to even, exactly as Runden(v, 2) rounds, for the values
// the render steps round on every redraw (curve points, symbol corners): the same result
// without working out the power of ten on every call.

#include <cmath>

namespace orv {

inline double RundenHundertstel(double v)
{
    if (!std::isfinite(v))
        return 0.0;
    return std::nearbyint(v * 100.0) / 100.0;
}

} // namespace orv
