/*
 * Maps the selectable rows of the colour box to colour-file lines and steps their values.
 * stepColour finds the row's line, steps its value with wrap-around inside that line's range, and
 * on the HIGHLIGHT line passes a wrap on to the highlight background line, like a carry.
 */
#include "colour_setup/colour_stepping.h"

#include <cmath>

namespace tvx {

namespace {

// Steps one value; returns whether it wrapped.
bool stepWrapping(float& value, int top, int direction) {
    value += static_cast<float>(direction);
    // NaN fails every comparison and infinity fails isfinite, so both wrap just as 99 or -3 do.
    // For example, a foreground at 15 stepped right gives 16, which is above 15, so it lands on 0.
    if (std::isfinite(value) && value >= 0 && value <= static_cast<float>(top)) return false;
    value = direction > 0 ? 0.0f : static_cast<float>(top);
    return true;
}

int topOfLine(ColourLine line) {
    // Backgrounds hold 8 colours (0..7) and foregrounds hold 16 (0..15).
    return line == backgroundLine || line == highlightBackLine ? 7 : 15;
}

}  // namespace

ColourLine colourLineOfRow(int row) {
    switch (row) {
        case 8:
            return dataLine;
        case 9:
            return textLine;
        case 10:
            return titleLine;
        case 11:
            return promptLine;
        case 12:
            return highlightForeLine;
        case 13:
            return backgroundLine;
        // Row 14, and any row outside 8..13, sets the border line.
        default:
            return borderLine;
    }
}

void stepColour(ColourValues& values, int row, int direction) {
    ColourLine line = colourLineOfRow(row);
    bool wrapped = stepWrapping(values[line], topOfLine(line), direction);
    // Only the foreground's wrap moves the highlight background. For example, 15 stepped right
    // gives 0 and the background goes up by one; a wrap of the background itself goes no further.
    if (line == highlightForeLine && wrapped) {
        stepWrapping(values[highlightBackLine], topOfLine(highlightBackLine), direction);
    }
}

}  // namespace tvx
