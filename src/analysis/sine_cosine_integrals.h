// The sine and cosine integrals Si(x) and Ci(x) for x > 0, in the short forms the
// element model was fitted with: a truncated series below 1, rational approximations
// of the auxiliary functions from 1 upwards.
#pragma once

#include "analysis/vector_math.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"

namespace tvx {

struct SineCosine {
    double si = 0;
    double ci = 0;
};

SineCosine sineCosineIntegrals(double x);

namespace vm {

// Both forms for every lane, the one that applies kept: one value or a pack of eight.
template <class V>
TVX_INLINE void sineCosineIntegrals(V x, V& si, V& ci) {
    const V x2 = x * x;
    const V x3 = x2 * x;
    const V x5 = x3 * x2;
    const V x7 = x5 * x2;
    // Only the first two terms of Ci's series: the model was calibrated with them.
    const V seriesSi = x - x3 / 18.0 + x5 / 600.0 - x7 / 35280.0;
    const V seriesCi = logarithm(x) + 0.57722;
    const V x4 = x2 * x2;
    const V f = (x4 + 7.24116 * x2 + 2.46394) / (x * (x4 + 9.068579 * x2 + 7.15743));
    const V g = (x4 + 7.54748 * x2 + 1.56407) / (x2 * (x4 + 12.72368 * x2 + 15.72361));
    V s, c;
    sinCos(x, s, c);
    const auto series = x < 1.0;
    si = select(series, seriesSi, 1.57079 - f * c - g * s);
    ci = select(series, seriesCi, f * s - g * c);
}

}  // namespace vm

}  // namespace tvx

#pragma GCC diagnostic pop
