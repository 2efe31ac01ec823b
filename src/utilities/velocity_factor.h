// The cable's velocity factor, asked by both cable calculators.
#pragma once

#include <optional>

#include "utilities/utilities_state.h"

namespace tvx {

// A velocity factor a cable can have: above 0 and at most 1.
bool velocityFactorAccepted(double factor);

// Asks for the velocity factor until the entry is one a cable can have; a refused entry
// beeps and a hint under the question names the range. Nothing when the user cancelled.
std::optional<float> askVelocityFactor(Utilities& utilities);

}  // namespace tvx
