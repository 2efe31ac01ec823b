// The 80 x 25 colour text screen every program draws on.
//
// Cells hold CP437 codes and DOS colours (foreground 0-15, background 0-7, blink).
// Drawing works like the PC's text console: set a colour, place the cursor, print;
// printing runs on at the cursor, wraps at column 80 and stops at the end of the
// screen. Rows and columns count from 1. Presenting the cells on a real terminal is
// the business of a backend (curses_terminal.h); this class knows nothing of terminals.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tvx {

struct Cell {
    std::uint8_t code = ' ';      // CP437
    std::uint8_t foreground = 7;  // 0-15
    std::uint8_t background = 0;  // 0-7
    bool blink = false;
    friend bool operator==(const Cell&, const Cell&) = default;
};

class TextScreen {
  public:
    static constexpr int kRows = 25;
    static constexpr int kColumns = 80;

    TextScreen();

    // Colour as the console takes it: a foreground of 16 or more blinks (fg - 16).
    // Values outside the ranges wrap into them instead of failing.
    void setColour(int foreground, int background);
    void setForeground(int foreground);
    int foreground() const { return foreground_ + (blink_ ? 16 : 0); }
    int background() const { return background_; }

    // Cursor position, clamped to the screen.
    void locate(int row, int column);
    int cursorRow() const { return row_; }
    int cursorColumn() const { return column_; }
    void showCursor(bool visible) { cursorVisible_ = visible; }
    bool cursorVisible() const { return cursorVisible_; }

    // Fills the screen with blanks in the current colours; cursor to row 1, column 1.
    void clear();

    // Prints UTF-8 text (box characters, arrows, Ω ... become their CP437 codes).
    void print(std::string_view utf8);
    // Prints CP437 codes as they are.
    void printCodes(std::string_view cp437);
    void putCode(std::uint8_t code);
    // locate + print, the common case.
    void printAt(int row, int column, std::string_view utf8);

    // A row whose text may be left out where the terminal has a row too few (24): a
    // program marks it after drawing it. The mark lasts until that row is printed on
    // again or the screen is cleared; 0 means no row is marked.
    void markSpareRow(int row) { spareRow_ = std::clamp(row, 0, kRows); }
    int spareRow() const { return spareRow_; }

    // The terminal bell; the backend rings it when it next presents the screen.
    void beep() { ++beeps_; }
    unsigned beepCount() const { return beeps_; }

    const Cell& cell(int row, int column) const;
    // The characters of a stretch of a row, as UTF-8.
    std::string text(int row, int column, int length) const;
    std::string rowText(int row) const { return text(row, 1, kColumns); }

  private:
    std::array<Cell, kRows * kColumns> cells_;
    int row_ = 1;
    int column_ = 1;
    std::uint8_t foreground_ = 7;
    std::uint8_t background_ = 0;
    bool blink_ = false;
    bool cursorVisible_ = true;
    unsigned beeps_ = 0;
    int spareRow_ = 0;
};

}  // namespace tvx
