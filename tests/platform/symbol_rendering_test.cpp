// Graphics screens as character cells: solid drawing as quadrant blocks, fine drawing
// (dots, dotted grids) as braille dots, what was drawn last in front, labels kept
// apart, and the picture's colours on a 256-colour terminal.
#include <gtest/gtest.h>

#include <vector>

#include "platform/graphics_mode.h"
#include "platform/symbol_output.h"
#include "platform/xterm_colours.h"

namespace tvx {
namespace {

constexpr std::uint16_t kDotted = 0x8888;

TEST(SymbolRendering, SolidDrawingLightsQuadrantsDotsLightBrailleAndTheLastDrawnLiesInFront) {
    struct Mark {
        int x, y, colour;
        bool dot;  // a single dot (fine) rather than a solid line of one pixel
    };
    struct Case {
        const char* what;
        std::vector<Mark> marks;  // in the first cell: x 0-7, y 0-19 on 640 x 480 / 80 x 25
        SymbolCell expected;
    };
    const Case cases[] = {
        {"upper left", {{0, 0, 15, false}}, {U'\u2598', 15, 0, false}},
        {"upper right", {{7, 0, 15, false}}, {U'\u259D', 15, 0, false}},
        {"lower left", {{0, 19, 15, false}}, {U'\u2596', 15, 0, false}},
        {"lower right", {{4, 10, 15, false}}, {U'\u2597', 15, 0, false}},
        {"all four",
         {{3, 9, 9, false}, {4, 9, 9, false}, {3, 10, 9, false}, {4, 10, 9, false}},
         {U'\u2588', 9, 0, false}},
        {"dot, top left", {{0, 0, 15, true}}, {U'\u2801', 15, 0, false}},
        {"dot, bottom right", {{7, 19, 15, true}}, {U'\u2880', 15, 0, false}},
        {"two dots down the left",
         {{0, 5, 14, true}, {0, 10, 14, true}},
         {U'\u2806', 14, 0, false}},
        {"the commoner colour drawn first lies behind",
         {{0, 0, 4, false}, {1, 0, 4, false}, {7, 19, 2, false}},
         {U'\u2597', 2, 0, false}},
        {"drawn last in front", {{7, 19, 2, false}, {0, 0, 4, false}}, {U'\u2598', 4, 0, false}},
        {"solid in front of a later dot",
         {{0, 0, 4, false}, {7, 19, 2, true}},
         {U'\u2598', 4, 0, false}},
        {"of two dots the later", {{0, 0, 3, true}, {7, 19, 5, true}}, {U'\u2880', 5, 0, false}},
        {"nothing", {}, {U' ', 0, 0, false}},
    };
    for (const Case& c : cases) {
        Framebuffer fb(GraphicsMode::Vga640x480x16, nullptr);
        for (const Mark& m : c.marks) {
            const PointD at{double(m.x), double(m.y)};
            if (m.dot)
                fb.point(at, m.colour);
            else
                fb.line(at, at, m.colour);
        }
        const SymbolGrid grid = renderSymbols(fb, 80, 25);
        EXPECT_EQ(grid.at(1, 1), c.expected) << c.what;
        EXPECT_EQ(grid.at(1, 2).symbol, U' ') << c.what;
        EXPECT_EQ(grid.at(2, 1).symbol, U' ') << c.what;
    }
}

// A graph as the bandwidth screen draws it: a dotted grid, then a curve across it.
TEST(SymbolRendering, DottedGridStaysThinAndTheCurveLiesOverIt) {
    Framebuffer fb(GraphicsMode::Vga640x480x16, nullptr);
    fb.line({0, 100}, {639, 100}, 10, kDotted);  // y 100: terminal row 6, top dots
    fb.line({0, 200}, {639, 200}, 10, kDotted);
    fb.line({0, 300}, {639, 300}, 10, kDotted);
    fb.line({0, 80}, {639, 320}, 15);  // the curve, drawn last
    const SymbolGrid grid = renderSymbols(fb, 80, 25);
    int curveCells = 0;
    for (int row = 1; row <= 25; ++row) {
        const bool gridRow = row == 6 || row == 11 || row == 16;
        for (int column = 1; column <= 80; ++column) {
            const SymbolCell& cell = grid.at(row, column);
            if (cell.foreground == 15) {
                ++curveCells;
                EXPECT_TRUE(cell.symbol >= U'\u2580' && cell.symbol <= U'\u259F') << row;
            } else if (gridRow) {
                // Thin: one row of braille dots, never a block.
                EXPECT_EQ(cell.foreground, 10) << row << "," << column;
                EXPECT_TRUE(cell.symbol == U'\u2809' || cell.symbol == U'\u2812' ||
                            cell.symbol == U'\u2824' || cell.symbol == U'\u28C0')
                    << row << "," << column << " U+" << std::hex << unsigned(cell.symbol);
            } else {
                EXPECT_EQ(cell.symbol, U' ') << row << "," << column;
            }
        }
    }
    EXPECT_GE(curveCells, 80);  // unbroken across the screen
    EXPECT_EQ(grid.at(6, 1), (SymbolCell{U'\u2809', 10, 0, false}));
}

TEST(SymbolRendering, LabelsOfTextRowsSharingATerminalRowStayApart) {
    Framebuffer fb(GraphicsMode::Vga640x480x16, nullptr);
    // Rows 13 and 14 of 30 both fall on terminal row 11 of 25.
    fb.printText(13, 39, "-30", 15);
    fb.printText(14, 39, "-40", 15);
    fb.printText(16, 1, "LEFT", 7);  // row 16 of 30 is row 13 of 25: stays there
    const SymbolGrid grid = renderSymbols(fb, 80, 25);
    auto text = [&](int row, int column, int length) {
        std::u32string out;
        for (int c = column; c < column + length; ++c)
            out += grid.at(row, c).symbol;
        return out;
    };
    EXPECT_EQ(text(11, 39, 3), U"-30");
    EXPECT_EQ(text(12, 39, 3), U"-40");
    EXPECT_EQ(text(13, 1, 4), U"LEFT");
}

TEST(SymbolRendering, PaletteColoursOnTheFixedColoursOf256ColourTerminals) {
    struct Case {
        int dos;
        int xterm;
    };
    // Grey and white (a pattern's grid and trace) come out apart, as in the picture.
    const Case cases[] = {{7, 248}, {15, 231}, {8, 240}, {10, 83}, {6, 130}, {1, 19}, {0, 16}};
    for (const Case& c : cases)
        EXPECT_EQ(nearestXtermColour(kDosPalette[c.dos]), c.xterm) << c.dos;
    EXPECT_EQ(xtermColour(231), (Rgb{255, 255, 255}));
    EXPECT_EQ(xtermColour(248), (Rgb{168, 168, 168}));
}

}  // namespace
}  // namespace tvx
