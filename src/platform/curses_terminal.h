// The text screen on a real terminal through ncursesw: presenting the cells that
// changed, and reading keys.
#pragma once

#include <array>
#include <chrono>
#include <cstdio>
#include <string>

#include "platform/terminal_error.h"
#include "platform/text_screen.h"

struct screen;  // curses' SCREEN

namespace tvx {

class CursesTerminal {
  public:
    // Takes over the terminal reading `in` and writing `out`; `typeName` null means
    // TERM. Throws TerminalError when the terminal type is unknown or cannot place the
    // cursor. `shown` is the screen this terminal presents; it must outlive the
    // terminal.
    CursesTerminal(const TextScreen& shown, std::FILE* in, std::FILE* out,
                   const char* typeName = nullptr);
    ~CursesTerminal();  // leaves curses mode
    CursesTerminal(const CursesTerminal&) = delete;
    CursesTerminal& operator=(const CursesTerminal&) = delete;

    // Colours the terminal offers (0 without colour).
    int colours() const { return colours_; }
    // 80 x 24 at least; with 24 rows one row of the screen is left out (see
    // short_terminal.h).
    bool largeEnough() const;
    void setColourOutput(bool colour);
    bool colourOutput() const { return colourOutput_; }

    // Brings the terminal up to date: changed cells, cursor and bell.
    void present();
    // present(), unless one ran less than a sixtieth of a second ago.
    void presentThrottled();
    // The next present redraws every cell.
    void invalidate();
    // While held, present() only rings the bell (a graphics screen is shown);
    // releasing invalidates.
    void hold(bool held);

    // The next key as a key text, waiting up to `timeoutMs` (negative: for ever, 0:
    // not at all); "" when none came. A resize is handled here and never returned,
    // and keys typed while the terminal is too small are dropped.
    std::string readKey(int timeoutMs);

    // The escape sequences that undo curses' full-screen mode (for signal handlers);
    // on a terminal without an alternate screen they clear the screen.
    std::string restoreSequence() const;
    // Cells drawn by the last present (for tests of difference-only output).
    int cellsDrawnLastPresent() const { return cellsDrawn_; }

  private:
    void drawCell(int row, int column, const Cell& cell);
    short pairFor(short foreground, short background);
    void showSizeNotice();
    void placeCursor(int leftOut);
    void handleResize();

    const TextScreen& shown_;
    std::FILE* out_;
    screen* screen_ = nullptr;
    int colours_ = 0;
    bool colourOutput_ = true;
    std::array<Cell, TextScreen::kRows * TextScreen::kColumns> presented_{};
    bool presentedValid_ = false;
    bool noticeShown_ = false;
    bool held_ = false;
    int cursorState_ = -1;
    unsigned beepsRung_ = 0;
    int cellsDrawn_ = 0;
    std::array<short, 16 * 16> pairs_{};  // by (foreground, background); 0: none yet
    short nextPair_ = 1;
    std::chrono::steady_clock::time_point lastPresent_{};
};

}  // namespace tvx
