// The impedance at the fed element's terminals for a 1 V source, from its current.
#pragma once

#include "analysis/folded_dipole.h"

namespace tvx {

struct FeedImpedance {
    float resistance = 0;
    float reactance = 0;
};

// Simple dipole: 1 / I, with the model's 12.8 % resistance correction.
FeedImpedance dipoleFeedImpedance(float currentRe, float currentIm);

// Folded dipole: the dipole-mode impedance stepped up by (1 + u)^2 in parallel with
// the shorted stub, then a further 4.4 % on the resistance.
FeedImpedance foldedFeedImpedance(const FeedImpedance& dipoleMode, const FoldedDipole& fold);

}  // namespace tvx
