// Presenting the text screen on a terminal (a pseudo-terminal with the xterm-256color
// description): only what changed goes out, colours and attributes as the display
// allows, the bell, the cursor, and the notice of a terminal too small.
#include <gtest/gtest.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <vector>

#include "platform/curses_keyboard.h"
#include "platform/curses_terminal.h"
#include "platform/pseudo_terminal.h"
#include "platform/terminal_session.h"
#include "support/sgr_sequences.h"

namespace tvx {
namespace {

// Every parameter of the SGR (attribute and colour) sequences in the output.
std::vector<int> sgrParameters(const std::string& output) {
    std::vector<int> values;
    for (const std::string& text : test::sgrParameterTexts(output)) {
        std::stringstream parameters(text);
        for (std::string number; std::getline(parameters, number, ';');) {
            // Empty fields are skipped rather than read as zero, so the text "0;;1" yields {0, 1};
            // "0;1;7" yields {0, 1, 7}.
            if (!number.empty()) values.push_back(std::stoi(number));
        }
    }
    return values;
}

// Matches the number wherever it appears among all parameters of all sequences, so 1 is found both
// in "\x1b[1m" and in "\x1b[0;1;7m".
bool hasParameter(const std::string& output, int wanted) {
    const auto values = sgrParameters(output);
    return std::find(values.begin(), values.end(), wanted) != values.end();
}

// Whether SGR sequences set a colour (30-38, 40-48, 90-97, 100-107; 39 and 49 only
// go back to the terminal's own colours).
bool hasColourEscape(const std::string& output) {
    // A parameter counts as a colour when it is 30 to 48 except 39, or 90 to 107. Each number is
    // judged alone, not by the sequence it came from, so "0;1;7" gives false and "0;33;44" gives
    // true.
    for (int value : sgrParameters(output)) {
        if ((value >= 30 && value <= 48 && value != 39) || (value >= 90 && value <= 107))
            return true;
    }
    return false;
}

// Members are built in declaration order, so the pseudo-terminal and the screen exist before the
// terminal that takes them; moving terminal above them would hand it unbuilt objects.
class PresentTest : public ::testing::Test {
  protected:
    testing::PseudoTerminal pty;
    TextScreen screen;
    CursesTerminal terminal{screen, pty.input(), pty.output(), "xterm-256color"};

    // Draining the pseudo-terminal after each present means every returned string holds the bytes
    // of that one present only; tests that ignore the result still rely on this to start the next
    // present with an empty buffer.
    std::string presentAndTake() {
        terminal.present();
        return pty.takeOutput();
    }
};

// Nothing has been sent yet, so the first present counts every cell of the kRows by kColumns grid
// as changed, not only the printed line; the finds check that the multi-byte box and Greek
// characters arrive whole.
TEST_F(PresentTest, FirstPresentDrawsEveryCellWithBoxCharacters) {
    screen.setColour(14, 1);
    screen.clear();
    screen.printAt(3, 5, "┌─ HELLO Ω ─┐");
    const std::string output = presentAndTake();
    EXPECT_EQ(terminal.cellsDrawnLastPresent(), TextScreen::kRows * TextScreen::kColumns);
    EXPECT_NE(output.find("HELLO"), std::string::npos);
    EXPECT_NE(output.find("┌─"), std::string::npos);
    EXPECT_NE(output.find("Ω"), std::string::npos);
    // Bright yellow on blue: 16-colour foreground 11, background 4.
    EXPECT_NE(output.find("\x1b[93m"), std::string::npos);
    EXPECT_NE(output.find("\x1b[44m"), std::string::npos);
}

// A present with no changed cell may still send a few bytes, hence the limit of 16 rather than an
// empty string; a single changed cell must stay under 40 bytes, which a full row redraw would
// exceed, and under 60 once a colour escape is added.
TEST_F(PresentTest, LaterPresentsSendOnlyTheChangedCells) {
    screen.printAt(10, 10, "some text on the screen");
    presentAndTake();

    EXPECT_LT(presentAndTake().size(), 16u) << "nothing changed";
    EXPECT_EQ(terminal.cellsDrawnLastPresent(), 0);

    screen.printAt(12, 40, "Z");
    const std::string oneCharacter = presentAndTake();
    EXPECT_EQ(terminal.cellsDrawnLastPresent(), 1);
    EXPECT_NE(oneCharacter.find('Z'), std::string::npos);
    EXPECT_LT(oneCharacter.size(), 40u);

    // The same character in another colour is a change too.
    screen.setColour(12, 0);
    screen.printAt(12, 40, "Z");
    const std::string recoloured = presentAndTake();
    EXPECT_EQ(terminal.cellsDrawnLastPresent(), 1);
    EXPECT_TRUE(hasColourEscape(recoloured)) << recoloured;
    EXPECT_LT(recoloured.size(), 60u);
}

// invalidate drops what the terminal is known to show, so the next present counts all cells again
// even though nothing on the screen changed.
TEST_F(PresentTest, InvalidateRedrawsEverything) {
    screen.printAt(1, 1, "top left");
    presentAndTake();
    terminal.invalidate();
    const std::string output = presentAndTake();
    EXPECT_EQ(terminal.cellsDrawnLastPresent(), TextScreen::kRows * TextScreen::kColumns);
    EXPECT_NE(output.find("top left"), std::string::npos);
}

// While held, presents send no cells but still ring the bell; on release nothing drawn meanwhile
// is trusted, so the whole grid goes out again and the count is the full kRows times kColumns.
TEST_F(PresentTest, HeldScreenLeavesTheTerminalToAGraphicsScreen) {
    presentAndTake();
    terminal.hold(true);
    screen.printAt(5, 5, "under the picture");
    screen.beep();
    const std::string held = presentAndTake();
    EXPECT_EQ(held.find("under the picture"), std::string::npos);
    EXPECT_NE(held.find('\a'), std::string::npos);
    terminal.hold(false);
    EXPECT_NE(presentAndTake().find("under the picture"), std::string::npos);
    EXPECT_EQ(terminal.cellsDrawnLastPresent(), TextScreen::kRows * TextScreen::kColumns);
}

// A beep is rung by the first present after it and then forgotten, so the next present sends no
// bell.
TEST_F(PresentTest, BeepsRingTheBellOnceEach) {
    presentAndTake();
    screen.beep();
    EXPECT_NE(presentAndTake().find('\a'), std::string::npos);
    EXPECT_EQ(presentAndTake().find('\a'), std::string::npos);
}

// Hiding and showing use the private cursor modes 25l and 25h; locate(5, 7) becomes the
// cursor-position sequence "5;7H", so locate takes row then column, counted from 1 as the terminal
// counts them.
TEST_F(PresentTest, CursorVisibilityAndPlaceFollowTheScreen) {
    screen.showCursor(false);
    EXPECT_NE(presentAndTake().find("\x1b[?25l"), std::string::npos);
    screen.showCursor(true);
    screen.locate(5, 7);
    const std::string shown = presentAndTake();
    EXPECT_NE(shown.find("\x1b[?25h"), std::string::npos);
    EXPECT_NE(shown.find("\x1b[5;7H"), std::string::npos) << shown;
}

// With colour output off, 15 on 7 becomes bold (bright foreground) and reverse (light background).
// 16 + 14 = 30 on 1 becomes bold for the bright 14 and blink for the added 16, with no reverse
// because 1 is not light. Each sequence starts with 0 so attributes of the previous cell never
// carry over.
TEST_F(PresentTest, MonochromeOutputUsesAttributesOnly) {
    terminal.setColourOutput(false);
    screen.setColour(15, 7);
    screen.printAt(2, 2, "highlighted");
    screen.setColour(16 + 14, 1);
    screen.printAt(3, 2, "blinking");
    const std::string output = presentAndTake();
    EXPECT_FALSE(hasColourEscape(output)) << output;
    EXPECT_NE(output.find("highlighted"), std::string::npos);
    // Bold for the bright foreground, reverse for the light background, blink.
    EXPECT_NE(output.find("\x1b[0;1;7m"), std::string::npos);
    EXPECT_NE(output.find("\x1b[0;1;5m"), std::string::npos);
}

// waitKey presents before it blocks, so text printed after the last present reaches the terminal
// before the typed "x" is returned.
TEST_F(PresentTest, KeyWaitPresentsFirst) {
    CursesKeyboard keyboard(terminal);
    presentAndTake();
    screen.printAt(20, 1, "Press a key");
    pty.type("x");
    EXPECT_EQ(keyboard.waitKey(), "x");
    EXPECT_NE(pty.takeOutput().find("Press a key"), std::string::npos);
}

// CPU time of the whole process in seconds; comparing it with steady-clock time tells a loop that
// sleeps from one that spins.
double processCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec / 1e9;
}

// A program that polls for keys while nothing happens must sleep, not spin.
TEST_F(PresentTest, IdlePollingLoopLeavesTheProcessorAlone) {
    // Each pass changes the screen so every pollKey has something to present. Fifty empty polls
    // must take at least 90% of fifty poll waits, which is 0.045 s for each millisecond of
    // kPollWaitMs, and use under a quarter of that wall time in CPU.
    CursesKeyboard keyboard(terminal);
    const auto wallStart = std::chrono::steady_clock::now();
    const double cpuStart = processCpuSeconds();
    for (int i = 0; i < 50; ++i) {
        screen.printAt(1, 1, std::to_string(i));
        ASSERT_EQ(keyboard.pollKey(), "");
    }
    const double cpu = processCpuSeconds() - cpuStart;
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    EXPECT_GE(wall, 50 * CursesKeyboard::kPollWaitMs / 1000.0 * 0.9);
    EXPECT_LT(cpu, 0.25 * wall) << "cpu " << cpu << " s in " << wall << " s";
}

// A 60 by 20 terminal is below the needed size: present shows the notice with the actual size
// instead of the form, and a typed key is not returned by any of ten polls.
TEST(SmallTerminalTest, NoticeInsteadOfScreenAndKeysAreDropped) {
    testing::PseudoTerminal pty(60, 20);
    TextScreen screen;
    CursesTerminal terminal(screen, pty.input(), pty.output(), "xterm-256color");
    CursesKeyboard keyboard(terminal);
    EXPECT_FALSE(terminal.largeEnough());
    screen.printAt(1, 1, "form text");
    terminal.present();
    const std::string output = pty.takeOutput();
    EXPECT_NE(output.find("too small"), std::string::npos);
    EXPECT_NE(output.find("60 x 20"), std::string::npos);
    EXPECT_EQ(output.find("form text"), std::string::npos);
    pty.type("y");
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(keyboard.pollKey(), "");
}

// The error names the unknown type in quotes, and each line of its message must fit in 80 columns
// so it can be read on the terminal it was meant for.
TEST(CursesTerminalStartTest, UnknownTerminalTypeIsAClearError) {
    testing::PseudoTerminal pty;
    TextScreen screen;
    try {
        CursesTerminal terminal(screen, pty.input(), pty.output(), "no-such-terminal-type");
        FAIL() << "a terminal type nobody knows was accepted";
    } catch (const TerminalError& error) {
        EXPECT_NE(std::string(error.what()).find("\"no-such-terminal-type\" is unknown"),
                  std::string::npos)
            << error.what();
        std::istringstream lines(error.what());
        for (std::string line; std::getline(lines, line);)
            EXPECT_LE(line.size(), 80u) << "wider than the terminal: " << line;
    }
}

// An 8-colour terminal gets bright yellow (14) as yellow 33 plus bold 1 on blue 44; the 16-colour
// code 93 must not appear.
TEST(CursesTerminalStartTest, EightColourTerminalShowsBrightColoursInBold) {
    testing::PseudoTerminal pty;
    TextScreen screen;
    CursesTerminal terminal(screen, pty.input(), pty.output(), "xterm");
    EXPECT_EQ(terminal.colours(), 8);
    screen.setColour(14, 1);
    screen.printAt(1, 1, "bright");
    terminal.present();
    const std::string output = pty.takeOutput();
    // Yellow (curses 3) in bold on blue, no 16-colour code.
    EXPECT_TRUE(hasParameter(output, 33)) << output;
    EXPECT_TRUE(hasParameter(output, 44)) << output;
    EXPECT_TRUE(hasParameter(output, 1)) << output;
    EXPECT_FALSE(hasParameter(output, 93)) << output;
}

// How the terminal is left, at the end and from a signal handler: the alternate screen
// is left where there is one, else the screen is cleared; the delays old terminal
// descriptions ask for ("$<2>") are never written as text.
TEST(CursesTerminalEndTest, TerminalIsLeftWithoutTheProgramsScreen) {
    // For each terminal type, restoreSequence is captured before drawing and the drawing output is
    // drained inside the inner block, so ending holds only what the terminal's destructor wrote;
    // both must contain the way out and no "$<" padding text.
    struct Case {
        const char* type;
        const char* leave;  // what takes the program's screen away
    };
    const Case cases[] = {
        {"xterm-256color", "\x1b[?1049l"},
        {"vt100", "\x1b[H\x1b[J"},
        {"linux", "\x1b[H\x1b[J"},
    };
    for (const Case& c : cases) {
        testing::PseudoTerminal pty;
        TextScreen screen;
        std::string restore;
        {
            CursesTerminal terminal(screen, pty.input(), pty.output(), c.type);
            restore = terminal.restoreSequence();
            screen.printAt(1, 1, "drawn");
            terminal.present();
            pty.takeOutput();
        }
        const std::string ending = pty.takeOutput();
        EXPECT_NE(restore.find(c.leave), std::string::npos) << c.type;
        EXPECT_EQ(restore.find("$<"), std::string::npos) << c.type;
        EXPECT_NE(ending.rfind(c.leave), std::string::npos) << c.type;
        EXPECT_EQ(ending.find("$<"), std::string::npos) << c.type;
    }
}

}  // namespace
}  // namespace tvx
