/*
 * Asks for a cable's velocity factor: askChecked repeats the question until velocityFactorAccepted
 * passes, and the accepted double is narrowed to float.
 */
#include "utilities/velocity_factor.h"

#include <cmath>

#include "utilities/calculators.h"
#include "utilities/checked_entry.h"

namespace tvx {

bool velocityFactorAccepted(double factor) {
    // isfinite rejects NaN and infinities, which the range comparisons alone would not all catch.
    return std::isfinite(factor) && factor > 0 && factor <= 1;
}

std::optional<float> askVelocityFactor(Utilities& u) {
    const std::optional<double> factor =
        askChecked(u, {kVelocityFactorPrompt, "VELOCITY FACTOR ABOVE 0 TO 1 (COAX: ABOUT .66)",
                       velocityFactorAccepted});
    if (!factor) return std::nullopt;
    return static_cast<float>(*factor);
}

}  // namespace tvx
