// The two unit systems of the design and the in-place conversion between them.
// Metric: lengths, spacings and positions in m, diameters in mm, taper sections in cm.
// Feet/inches: lengths in ft, diameters in in, taper sections in in. Frequency, counts
// and flags are never converted. The factors are not exact inverses of each other.
#pragma once

#include "model/design.h"

namespace tvx {

// A foot in metres, exactly; the design conversions below use their own factors.
inline constexpr double kMetresPerFoot = 0.3048;

void convertToFeet(Design& design);
void convertToMetric(Design& design);

}  // namespace tvx
