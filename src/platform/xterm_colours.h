// The fixed colours of 256-colour terminals (the 6 x 6 x 6 cube and the grey ramp,
// numbers 16-255), which every such terminal shows alike, unlike the 16 numbered
// colours that each terminal's theme chooses.
#pragma once

#include "platform/graphics_mode.h"

namespace tvx {

// The number (16-255) of the fixed colour nearest to `colour`.
int nearestXtermColour(Rgb colour);

// The fixed colour a number (16-255) shows.
Rgb xtermColour(int number);

}  // namespace tvx
