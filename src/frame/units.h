// The two unit systems of the design and the in-place conversion between them.
// Metric: lengths, spacings and positions in m, diameters in mm, taper sections in cm.
// Feet/inches: lengths in ft, diameters in in, taper sections in in. Frequency, counts
// and flags are never converted. The factors are not exact inverses of each other.
#pragma once

#include "frame/tvx.h"

namespace tvx {

void convertToFeet(Design& design);
void convertToMetric(Design& design);

// The units command: flips the units, converts the design, rewrites TVXD.INF.
// The caller refreshes the labels and redraws the form.
void switchUnits(Tvx& tvx);

// Fills the unit-dependent label texts for the current units.
void setUnitLabels(Tvx& tvx);

}  // namespace tvx
