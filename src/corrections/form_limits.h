// Whether a corrected design still holds only values the form accepts. A correction
// that would leave them (a scaling far down in frequency, a huge mounting plate) is
// refused: the form could not edit such a design, nor a design file bring it back.
// Each check covers elements 1..directorCount + 2 against the form's limits in the
// design's units (feet: the feet/inch maximums).
#pragma once

#include "model/design.h"

namespace tvx {

bool lengthsWithinFormLimits(const Design& design, bool feet);
// Director spacings and the reflector spacing.
bool spacingsWithinFormLimits(const Design& design, bool feet);
// Element diameters; a diameter of 0 (a fed element the analysis refused) is passed
// over, as no correction makes it any other value.
bool diametersWithinFormLimits(const Design& design, bool feet);
// One diameter (an element's or a taper section's, which becomes the elements').
bool diameterWithinFormLimits(float diameter, bool feet);

}  // namespace tvx
