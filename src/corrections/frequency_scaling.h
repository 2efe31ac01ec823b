// Moving a finished design to another frequency: its dimensions are multiplied by the
// ratio of the old to the new frequency. Pure code; the dialog is scaling_dialog.h.
#pragma once

#include "model/design.h"

namespace tvx {

enum class ScaleOption {
    elementLengths,      // E: lengths only
    lengthsAndSpacings,  // B: lengths, spacings and positions
    all,                 // A: also the diameters and the fold separation
};

// The frequencies the scaler accepts: 1.5 to 999.999 MHz (the single value).
bool scaleFrequencyAccepted(float frequency);

// Whether the option may take the design from oldFrequency to newFrequency: the partial
// options only within 0.755 to 1.125 times the old frequency, All always.
bool scaleOptionAllowed(ScaleOption option, float oldFrequency, float newFrequency);

// The new frequencies E and B accept from oldFrequency, to the three decimals a typed
// frequency has, within what the dialog takes at all: the lowest and the highest.
struct ScaleRange {
    double lowest = 0;
    double highest = 0;
};
ScaleRange partialScaleRange(float oldFrequency);

// Scales the design to newFrequency and sets its frequency. A design with only a taper
// compensation scales its physical lengths and keeps the taper correction. Every product
// is (value x old) / new in single precision. False, with the design unchanged, when a
// scaled value would leave the form's limits (feet: the design is in feet and inches),
// so that a design far down in frequency never holds lengths the form cannot edit.
bool scaleDesignTo(Design& design, ScaleOption option, float newFrequency, bool feet);

// Option All on a tapered design: the taper diameters and every section length are
// scaled as well, so that the whole antenna, tubes included, is the same electrical
// design at the new frequency. (value x old) / new as above.
void scaleTaperData(Design& design, float oldFrequency, float newFrequency);

}  // namespace tvx
