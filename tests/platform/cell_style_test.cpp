// Colours and attributes of a cell on colour, 8-colour and monochrome displays.
#include <gtest/gtest.h>

#include "platform/cell_style.h"

namespace tvx {
namespace {

TEST(CursesColourTest, DosOrderMapsOntoCursesOrder) {
    // DOS: black, blue, green, cyan, red, magenta, brown, grey.
    // curses: 0 black, 1 red, 2 green, 3 yellow, 4 blue, 5 magenta, 6 cyan, 7 white.
    const short expected[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    for (int dos = 0; dos < 8; ++dos) {
        EXPECT_EQ(cursesColour(dos), expected[dos]) << dos;
        // Bright DOS colours 8 to 15 lose their intensity here: 14 maps to the same curses colour
        // as 6, which is 3.
        EXPECT_EQ(cursesColour(dos + 8), expected[dos]) << dos + 8;
    }
}

// One display case: a cell, whether colour output is wanted, how many colours the terminal
// reports, and the style it must produce.
struct StyleCase {
    const char* what;
    Cell cell;
    bool colourOutput;
    int terminalColours;
    CellStyle expected;
};

// Every case shows the letter A, so only the colours and blink vary.
Cell cell(int foreground, int background, bool blink = false) {
    return Cell{'A', static_cast<std::uint8_t>(foreground), static_cast<std::uint8_t>(background),
                blink};
}

TEST(CellStyleTest, ColoursAndAttributesPerDisplay) {
    // With 16 colours, yellow 14 becomes curses 3 plus 8, which is 11. With 8 colours it stays 3
    // and the fourth flag is set instead. Without colour output, or with only 2 or 0 terminal
    // colours, the first flag is false and both colours are 0. Then only the flags carry
    // brightness, the black-on-grey highlight and blink.
    const StyleCase cases[] = {
        {"grey on black, 256 colours", cell(7, 0), true, 256, {true, 7, 0, false, false, false}},
        {"yellow on blue, 16 colours", cell(14, 1), true, 16, {true, 11, 4, false, false, false}},
        {"yellow on blue, 8 colours", cell(14, 1), true, 8, {true, 3, 4, true, false, false}},
        {"dark grey, 8 colours", cell(8, 0), true, 8, {true, 0, 0, true, false, false}},
        {"white on red blinking", cell(15, 4, true), true, 256, {true, 15, 1, false, false, true}},
        {"black on grey, colour", cell(0, 7), true, 256, {true, 0, 7, false, false, false}},
        {"monochrome highlight", cell(0, 7), false, 256, {false, 0, 0, false, true, false}},
        {"monochrome bright", cell(14, 0), false, 256, {false, 0, 0, true, false, false}},
        {"monochrome plain", cell(7, 1), false, 256, {false, 0, 0, false, false, false}},
        {"monochrome blink", cell(7, 0, true), false, 256, {false, 0, 0, false, false, true}},
        {"colour wanted, 2-colour terminal",
         cell(15, 7),
         true,
         2,
         {false, 0, 0, true, true, false}},
        {"colour wanted, no colour at all",
         cell(3, 0),
         true,
         0,
         {false, 0, 0, false, false, false}},
    };
    for (const StyleCase& c : cases) {
        EXPECT_EQ(cellStyle(c.cell, c.colourOutput, c.terminalColours), c.expected) << c.what;
    }
}

}  // namespace
}  // namespace tvx
