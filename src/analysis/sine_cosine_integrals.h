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

// The truncated series, for arguments below 1.
template <class V>
TVX_INLINE void seriesIntegrals(V x, V& si, V& ci) {
    const V x2 = x * x;
    const V x3 = x2 * x;
    const V x5 = x3 * x2;
    const V x7 = x5 * x2;
    si = x - x3 / 18.0 + x5 / 600.0 - x7 / 35280.0;
    // Only the first two terms of Ci's series: the model was calibrated with them.
    ci = logarithm(x) + 0.57722;
}

// The rational approximations of the auxiliary functions, for arguments from 1 up.
template <class V>
TVX_INLINE void rationalIntegrals(V x, V& si, V& ci) {
    const V x2 = x * x;
    const V x4 = x2 * x2;
    const V f = (x4 + 7.24116 * x2 + 2.46394) / (x * (x4 + 9.068579 * x2 + 7.15743));
    const V g = (x4 + 7.54748 * x2 + 1.56407) / (x2 * (x4 + 12.72368 * x2 + 15.72361));
    V s, c;
    sinCos(x, s, c);
    si = 1.57079 - f * c - g * s;
    ci = f * s - g * c;
}

// Both forms for every lane, the one that applies kept: one value or a pack of eight.
template <class V>
TVX_INLINE void sineCosineIntegrals(V x, V& si, V& ci) {
    V seriesSi, seriesCi, rationalSi, rationalCi;
    seriesIntegrals(x, seriesSi, seriesCi);
    rationalIntegrals(x, rationalSi, rationalCi);
    const auto series = x < 1.0;
    si = select(series, seriesSi, rationalSi);
    ci = select(series, seriesCi, rationalCi);
}

// A pack whose lanes all take the same form computes only that one.
TVX_INLINE void sineCosineIntegralsOfPack(Pack x, Pack& si, Pack& ci) {
    if (allLanes(rangeMask(x, 0.0, 0.99999999999999989)))
        seriesIntegrals(x, si, ci);
    else if (allLanes(rangeMask(x, 1.0, __builtin_inf())))
        rationalIntegrals(x, si, ci);
    else
        sineCosineIntegrals(x, si, ci);
}

}  // namespace vm

}  // namespace tvx

#pragma GCC diagnostic pop
