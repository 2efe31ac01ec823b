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
#include <functional>
#include <string>
#include <string_view>

namespace tvx {

class TextScreen;

// Drawing that may wait until the screen is next used. A run that redraws the same cells
// after every step (a results box, a progress mark) defers the drawing instead: only the
// last deferral is drawn, when anything next draws on the screen or looks at it, so
// nothing anyone sees differs from drawing at once. The drawing must put every cell it
// touches and set its own colours and cursor; it may read state its owner keeps beside
// it. Destroying a drawing that is still pending draws it then.
class DeferredDrawing {
  public:
    explicit DeferredDrawing(std::function<void(TextScreen&)> draw) : draw_(std::move(draw)) {}
    DeferredDrawing(const DeferredDrawing&) = delete;
    DeferredDrawing& operator=(const DeferredDrawing&) = delete;
    ~DeferredDrawing();

    // Puts the drawing off on `screen` (a drawing already pending there moves behind the
    // others: drawn last, as if drawn now).
    void deferOn(TextScreen& screen);

  private:
    friend class TextScreen;
    std::function<void(TextScreen&)> draw_;
    TextScreen* pendingOn_ = nullptr;
};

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
    TextScreen(const TextScreen& other);
    TextScreen& operator=(const TextScreen& other);
    ~TextScreen();

    // Draws whatever was deferred, now. Every other member does this first, so callers
    // need it only to be sure no DeferredDrawing is pending. It is const because what was
    // deferred is part of what the screen already shows.
    void settle() const {
        if (deferredCount_ != 0) drawDeferred();
    }

    // Colour as the console takes it: a foreground of 16 or more blinks (fg - 16).
    // Values outside the ranges wrap into them instead of failing.
    void setColour(int foreground, int background);
    void setForeground(int foreground);
    int foreground() const {
        settle();
        return foreground_ + (blink_ ? 16 : 0);
    }
    int background() const {
        settle();
        return background_;
    }

    // Cursor position, clamped to the screen.
    void locate(int row, int column);
    int cursorRow() const {
        settle();
        return row_;
    }
    int cursorColumn() const {
        settle();
        return column_;
    }
    void showCursor(bool visible) {
        settle();
        cursorVisible_ = visible;
    }
    bool cursorVisible() const {
        settle();
        return cursorVisible_;
    }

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
    void markSpareRow(int row) {
        settle();
        spareRow_ = std::clamp(row, 0, kRows);
    }
    int spareRow() const {
        settle();
        return spareRow_;
    }

    // The terminal bell; the backend rings it when it next presents the screen.
    void beep() {
        settle();
        ++beeps_;
    }
    unsigned beepCount() const {
        settle();
        return beeps_;
    }

    const Cell& cell(int row, int column) const;
    // The characters of a stretch of a row, as UTF-8.
    std::string text(int row, int column, int length) const;
    std::string rowText(int row) const { return text(row, 1, kColumns); }

  private:
    friend class DeferredDrawing;
    static constexpr int kDeferredSlots = 4;

    void defer(DeferredDrawing& drawing);
    void forget(const DeferredDrawing& drawing);
    void drawDeferred() const;
    void copyShownFrom(const TextScreen& other);

    std::array<Cell, kRows * kColumns> cells_;
    int row_ = 1;
    int column_ = 1;
    std::uint8_t foreground_ = 7;
    std::uint8_t background_ = 0;
    bool blink_ = false;
    bool cursorVisible_ = true;
    unsigned beeps_ = 0;
    int spareRow_ = 0;
    std::array<DeferredDrawing*, kDeferredSlots> deferred_{};
    int deferredCount_ = 0;
};

}  // namespace tvx
