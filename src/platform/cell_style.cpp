/*
 * Maps a DOS-style text cell to curses colours and attributes, falling back to bold and reverse
 * video when colour is off or the terminal offers fewer than eight colours.
 */
#include "platform/cell_style.h"

namespace tvx {

short cursesColour(int dosColour) {
    // curses: 0 black, 1 red, 2 green, 3 yellow, 4 blue, 5 magenta, 6 cyan, 7 white.
    static constexpr short kFromDos[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    // Only the low three bits index the table, so a bright colour such as 12 maps like 4.
    return kFromDos[dosColour & 7];
}

CellStyle cellStyle(const Cell& cell, bool colourOutput, int terminalColours) {
    CellStyle style;
    style.blink = cell.blink;
    const bool bright = cell.foreground >= 8;
    if (!colourOutput || terminalColours < 8) {
        style.bold = bright;
        // The low three bits of the background decide, so backgrounds 7 and 15 both give reverse
        // video.
        style.reverse = (cell.background & 7) == 7;
        return style;
    }
    style.colour = true;
    style.foreground = cursesColour(cell.foreground);
    if (bright) {
        if (terminalColours >= 16)
            style.foreground = static_cast<short>(style.foreground + 8);
        else
            style.bold = true;
    }
    style.background = cursesColour(cell.background);
    return style;
}

}  // namespace tvx
