// The frequency scaler: moves a finished design to another frequency.
#pragma once

#include "program/tvx.h"

namespace tvx {

// Asks the new frequency and the depth of the scaling (E lengths only, B lengths and
// spacings, A everything), then scales the design. True when the design was scaled;
// false when Esc left it unchanged. The caller re-analyses a scaled design. The form
// row is the same afterwards.
bool scaleDesign(Tvx& tvx);

}  // namespace tvx
