// B in the bandwidth menu: the pattern sweep. After the plot parameters dialog the
// design's pattern is drawn at the sweep frequencies, every trace over the same frame,
// so that the user sees the lobe move across the band.
#pragma once

#include "program/tvx.h"

namespace tvx {

// Needs the bandwidth tables of the design (sweepFrequency). `plane` is the menu's
// sweep plane (in/out, through the dialog). False when the dialog ended with Esc:
// nothing was plotted. Otherwise the samples 1, 3, ..., 21 (sweepStep on) or all 21 are
// drawn until the last one or Esc, a key is awaited, and the 80 x 25 text screen comes
// back; the design record, its results and its arrays are then exactly as before, and
// sweepActive stays 1 until the bandwidth menu is left.
bool runPatternSweep(Tvx& tvx, float& plane);

}  // namespace tvx
