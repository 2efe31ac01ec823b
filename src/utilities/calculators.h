// The result screens of the utilities program. Each reads operatingFrequency;
// the balun and feed-line calculators first ask for the cable's velocity factor and
// return with nothing drawn when that entry is cancelled.
#pragma once

#include "utilities/utilities_state.h"

namespace tvx {

void balunCalculator(Utilities& utilities);
void gammaCalculator(Utilities& utilities);
void feedlineCalculator(Utilities& utilities);
// Asks the beamwidths, the arrangement and the cable, then shows spacing, gain and lines.
void stackingCalculator(Utilities& utilities);

// The velocity-factor question both cable calculators ask.
inline constexpr const char* kVelocityFactorPrompt = "the velosity (k) factor ";

}  // namespace tvx
