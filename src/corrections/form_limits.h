// Whether a corrected design still holds only values a design may hold: each one the
// form takes in metric or in feet and inches (whichever it was typed in), as a design
// file holds them. A correction that would leave them (a scaling far down in frequency,
// a huge mounting plate) is refused: its file would not load again. Each check covers
// elements 1..directorCount + 2; `feet` says which units the design is held in.
#pragma once

#include "model/design.h"

namespace tvx {

bool lengthsWithinFormLimits(const Design& design, bool feet);
// Director spacings and the reflector spacing.
bool spacingsWithinFormLimits(const Design& design, bool feet);
// Element diameters; a diameter of 0 (a fed element the analysis refused) is passed
// over, as no correction makes it any other value.
bool diametersWithinFormLimits(const Design& design, bool feet);
// One diameter as typed in the design's units (a taper section's, which becomes the
// elements'): the form's limits in those units.
bool diameterWithinFormLimits(float diameter, bool feet);

}  // namespace tvx
