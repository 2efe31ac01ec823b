// Forward gain and front-to-back ratio from the element currents: the far fields along
// the boom, forwards and backwards, with the sinusoidal element's pattern weights.
#pragma once

#include "analysis/impedance_matrix.h"

namespace tvx {

struct GainResults {
    float forwardGain = 0;  // dBi
    float frontToBack = 0;  // dB
};

// Decibels the way the whole program takes them: 10 ln x 0.4343.
double decibels(double ratio);

GainResults forwardGainAndRatio(const ElementGeometry& g, const ElementArray& currentRe,
                                const ElementArray& currentIm, float pi);

}  // namespace tvx
