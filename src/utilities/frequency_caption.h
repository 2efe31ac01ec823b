// The line that names the frequency a result screen was computed for.
#pragma once

#include "utilities/utilities_state.h"

namespace tvx {

// Prints "FOR CENTER FREQUENCY OF ###.## MHZ." with operatingFrequency on captionRow,
// centred on the template's length, in the colour currently set.
void showFrequencyCaption(Utilities& utilities);

}  // namespace tvx
