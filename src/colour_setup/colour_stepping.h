// How tvxcolor steps a colour with the arrow keys, and which colour each screen row sets.
#pragma once

#include "colour_setup/colour_file.h"

namespace tvx {

// The rows of the CUSTOM COLOR SETUP box that can be selected.
inline constexpr int kFirstColourRow = 8;
inline constexpr int kLastColourRow = 14;
inline constexpr int kHighlightRow = 12;

// The colour-file line that a box row sets (the HIGHLIGHT row sets the foreground line;
// its background follows when the foreground wraps).
ColourLine colourLineOfRow(int row);

// Steps the colour of a box row by one (direction +1 Right, -1 Left). Foregrounds run
// 0..15, backgrounds 0..7, wrapping at the ends; on the HIGHLIGHT row a wrapping
// foreground carries one step in the same direction into the highlight background.
// A value outside its range (99, -3, 1e30, 2.5 past the end) counts as having run off
// the end in the direction of the step, so the step lands on 0 going right and on the
// top of the range going left: it never sticks or grows.
void stepColour(ColourValues& values, int row, int direction);

}  // namespace tvx
