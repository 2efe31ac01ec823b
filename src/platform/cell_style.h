// How one text-screen cell looks on a terminal: curses colours and attributes.
#pragma once

#include "platform/text_screen.h"

namespace tvx {

struct CellStyle {
    bool colour = false;   // false: the terminal's own colours, attributes only
    short foreground = 0;  // curses colour numbers, when `colour`
    short background = 0;
    bool bold = false;
    bool reverse = false;
    bool blink = false;
    friend bool operator==(const CellStyle&, const CellStyle&) = default;
};

// DOS colour order (black, blue, green, cyan, red, magenta, brown, grey) as curses
// numbers them (ANSI 1 is red).
short cursesColour(int dosColour);

// `colourOutput`: the program wants colour; `terminalColours`: what the terminal offers.
// Bright foregrounds (8-15) use curses colours 8-15 where there are 16 or more, else
// the dark colour in bold. Without colour, bright foregrounds are bold and a light
// background (7) is reverse video; blink stays blink either way.
CellStyle cellStyle(const Cell& cell, bool colourOutput, int terminalColours);

}  // namespace tvx
