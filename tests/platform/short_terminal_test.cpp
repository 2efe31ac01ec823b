// The 25-row screen on a terminal of 24 rows: which row is left out, and the terminal
// backend presenting the rest; a terminal that cannot place the cursor is refused.
#include <gtest/gtest.h>

#include <string>

#include "platform/curses_terminal.h"
#include "platform/pseudo_terminal.h"
#include "platform/short_terminal.h"
#include "platform/terminal_session.h"

namespace tvx {
namespace {

// A screen whose every row holds its own text inside a frame, so that no row is blank
// and none repeats its neighbour.
void fillFramedRows(TextScreen& screen) {
    // Clearing also drops any spare-row mark, so a mark from earlier drawing cannot leak in.
    screen.clear();
    for (int row = 1; row <= TextScreen::kRows; ++row)
        screen.printAt(row, 1, "│ row " + std::to_string(row) + std::string(70, ' ') + "│");
    // With the cursor hidden, no row is held back for it unless a case shows the cursor again.
    screen.showCursor(false);
}

// The cases rank the choices. A marked spare row goes first, unless it was printed on again or
// holds the cursor. Then the first blank row not under the cursor goes, then the first of two
// equal rows. Otherwise the top row goes, or the bottom row when the cursor sits on the top one.
TEST(ShortTerminal, RowLeftOutIsTheSpareOneElseABlankOrRepeatedRowNeverTheCursorRow) {
    struct Case {
        const char* what;
        void (*prepare)(TextScreen&);
        int expected;
    };
    const Case cases[] = {
        {"every row needed: the top row goes", [](TextScreen&) {}, 1},
        {"the cursor on the top row keeps it: the bottom row goes",
         [](TextScreen& s) {
             s.showCursor(true);
             s.locate(1, 5);
         },
         25},
        {"a marked spare row", [](TextScreen& s) { s.markSpareRow(2); }, 2},
        {"a spare row printed on again is needed",
         [](TextScreen& s) {
             s.markSpareRow(2);
             s.printAt(2, 3, "heading");
         },
         1},
        {"a spare row under the cursor stays",
         [](TextScreen& s) {
             s.markSpareRow(2);
             s.printAt(7, 1, std::string(80, ' '));
             s.showCursor(true);
             s.locate(2, 10);
         },
         7},
        {"a blank row", [](TextScreen& s) { s.printAt(9, 1, std::string(80, ' ')); }, 9},
        {"a blank row under the cursor stays; the next blank one goes",
         [](TextScreen& s) {
             s.printAt(9, 1, std::string(80, ' '));
             s.printAt(12, 1, std::string(80, ' '));
             s.showCursor(true);
             s.locate(9, 1);
         },
         12},
        {"blanks on two backgrounds show a bar: not blank",
         [](TextScreen& s) {
             s.printAt(9, 1, std::string(80, ' '));
             // Three cells in another colour turn row 9 from blank into a bar, so no row qualifies
             // and the top row goes.
             s.setColour(7, 1);
             s.printAt(9, 30, "   ");
         },
         1},
        {"an empty stretch of frame: the first of two equal rows",
         [](TextScreen& s) {
             // The frame edge with 78 blanks inside makes rows 20 and 21 identical, and neither is
             // blank.
             const std::string side = "│" + std::string(78, ' ') + "│";
             s.printAt(20, 1, side);
             s.printAt(21, 1, side);
         },
         20},
    };
    for (const Case& c : cases) {
        // A fresh screen for each case, so no mark, cursor or colour carries over.
        TextScreen screen;
        fillFramedRows(screen);
        c.prepare(screen);
        EXPECT_EQ(rowLeftOut(screen), c.expected) << c.what;
    }
}

TEST(ShortTerminal, SpareMarkEndsWithTheScreenCleared) {
    TextScreen screen;
    // A mark outlives printing on other rows and is dropped only by clear.
    screen.markSpareRow(2);
    EXPECT_EQ(screen.spareRow(), 2);
    screen.clear();
    EXPECT_EQ(screen.spareRow(), 0);
    screen.markSpareRow(2);
    screen.printAt(3, 1, "elsewhere");
    EXPECT_EQ(screen.spareRow(), 2);
}

TEST(ShortTerminal, RowsBelowTheOneLeftOutMoveUp) {
    // The left-out row maps to 0 and rows below it move up one. With 2 left out, row 3 lands on 2
    // and row 25 on 24. A left-out row of 0 keeps every row in place.
    EXPECT_EQ(terminalRowOf(1, 2), 1);
    EXPECT_EQ(terminalRowOf(2, 2), 0);
    EXPECT_EQ(terminalRowOf(3, 2), 2);
    EXPECT_EQ(terminalRowOf(25, 2), 24);
    EXPECT_EQ(terminalRowOf(25, 25), 0);
    EXPECT_EQ(terminalRowOf(25, 0), 25);
}

// On 24 rows one screen row is dropped, so exactly 24 x 80 cells are drawn.
TEST(ShortTerminal, TwentyFourRowsShowTheScreenLessTheSpareRowAndFewerShowTheNotice) {
    {
        testing::PseudoTerminal pty(80, 24);
        TextScreen screen;
        CursesTerminal terminal(screen, pty.input(), pty.output(), "xterm-256color");
        EXPECT_TRUE(terminal.largeEnough());
        fillFramedRows(screen);
        screen.printAt(2, 3, "SPARE-TEXT");
        screen.markSpareRow(2);
        terminal.present();
        const std::string output = pty.takeOutput();
        EXPECT_EQ(terminal.cellsDrawnLastPresent(), 24 * TextScreen::kColumns);
        EXPECT_EQ(output.find("too small"), std::string::npos);
        // The spare row's text never reaches the terminal, yet row 25 still does.
        EXPECT_EQ(output.find("SPARE-TEXT"), std::string::npos);
        EXPECT_NE(output.find("row 25"), std::string::npos);
        // The spare row printed on again: every row moves back down by one.
        screen.printAt(2, 3, "NEEDED");
        // Printing on the spare row makes it needed again, so the top row is left out instead.
        terminal.present();
        EXPECT_NE(pty.takeOutput().find("NEEDED"), std::string::npos);
    }
    testing::PseudoTerminal pty(80, 23);
    TextScreen screen;
    CursesTerminal terminal(screen, pty.input(), pty.output(), "xterm-256color");
    // With 23 rows the screen cannot fit even with one row left out. The notice names both the
    // size needed and the size found.
    EXPECT_FALSE(terminal.largeEnough());
    terminal.present();
    const std::string output = pty.takeOutput();
    EXPECT_NE(output.find("too small"), std::string::npos);
    EXPECT_NE(output.find("80 x 24"), std::string::npos) << output;
    EXPECT_NE(output.find("80 x 23"), std::string::npos) << output;
}

TEST(ShortTerminal, TerminalThatCannotPlaceTheCursorIsRefused) {
    testing::PseudoTerminal pty;
    TextScreen screen;
    try {
        // The "dumb" terminal type cannot place the cursor, so the constructor throws
        // TerminalError naming that type.
        CursesTerminal terminal(screen, pty.input(), pty.output(), "dumb");
        FAIL() << "a terminal that can only print lines was taken for a screen";
    } catch (const TerminalError& error) {
        EXPECT_NE(std::string(error.what()).find("\"dumb\" cannot place the cursor"),
                  std::string::npos)
            << error.what();
    }
}

}  // namespace
}  // namespace tvx
