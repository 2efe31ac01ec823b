#include "platform/curses_graphics_sink.h"

#include <unistd.h>

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <ncursesw/curses.h>

#include <algorithm>
#include <string>

#include "platform/xterm_colours.h"

namespace tvx {
namespace {

// DOS colour order (black, blue, green, cyan, red, magenta, brown, grey) in curses'.
constexpr short kCursesColour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

void writeAll(const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
        if (n <= 0) return;  // a terminal that cannot take it shows less, nothing worse
        done += static_cast<std::size_t>(n);
    }
}

}  // namespace

CursesGraphicsSink::CursesGraphicsSink(std::function<void(bool)> holdTextScreen, bool colour)
    : holdTextScreen_(std::move(holdTextScreen)), colour_(colour) {}

void CursesGraphicsSink::hold(bool held) {
    if (holdTextScreen_) holdTextScreen_(held);
}

void CursesGraphicsSink::writeRaw(std::string_view bytes) {
    hold(true);
    refresh();
    std::string out;
    out.reserve(bytes.size() + 64);
    for (char c : bytes) {
        if (c == '\n') out += '\r';
        out += c;
    }
    writeAll(out);
}

int CursesGraphicsSink::attributesOf(int foreground, int background, short& pair) {
    pair = 0;
    int attributes = A_NORMAL;
    const bool bright = foreground >= 8;
    if (!colour_ || !has_colors()) return bright ? A_BOLD : A_NORMAL;
    short fg = kCursesColour[foreground & 7];
    if (COLORS >= 256) {
        // The picture's own colours: the 16 numbered ones are the theme's, and in many
        // themes grey and white (a grid and its curve) look alike.
        fg = static_cast<short>(nearestXtermColour(kDosPalette[foreground & 15]));
    } else if (bright) {
        if (COLORS >= 16)
            fg = static_cast<short>(fg + 8);
        else
            attributes |= A_BOLD;
    }
    const short bg = kCursesColour[background & 7];
    const auto key = std::make_pair(int(fg), int(bg));
    auto found = pairs_.find(key);
    if (found == pairs_.end()) {
        // Pair numbers travel as shorts in setcchar; a terminal may offer more.
        if (nextPair_ < 0) nextPair_ = std::min(COLOR_PAIRS, 32767) - 1;
        if (nextPair_ < 1) return attributes;  // no pairs left: plain
        init_pair(static_cast<short>(nextPair_), fg, bg);
        found = pairs_.emplace(key, static_cast<short>(nextPair_--)).first;
    }
    pair = found->second;
    return attributes;
}

void CursesGraphicsSink::drawSymbols(const SymbolGrid& grid) {
    hold(true);
    const int rowCount = std::min(grid.rows, LINES);
    const int columnCount = std::min(grid.columns, COLS);
    for (int r = 1; r <= rowCount; ++r) {
        for (int c = 1; c <= columnCount; ++c) {
            const SymbolCell& cell = grid.at(r, c);
            short pair = 0;
            const int attributes = attributesOf(cell.foreground, cell.background, pair);
            const wchar_t text[2] = {static_cast<wchar_t>(cell.symbol), L'\0'};
            cchar_t shown;
            if (setcchar(&shown, text, static_cast<attr_t>(attributes), pair, nullptr) == OK) {
                mvadd_wch(r - 1, c - 1, &shown);
            }
        }
    }
    refresh();
}

// The symbols may cover more than the text screen's 80 x 25 cells: blank them all,
// then the session draws the text screen again from scratch.
void CursesGraphicsSink::restoreTextScreen() {
    erase();
    clearok(curscr, TRUE);
    hold(false);
}

int CursesGraphicsSink::columns() const {
    return COLS > 0 ? COLS : 80;
}

int CursesGraphicsSink::rows() const {
    return LINES > 0 ? LINES : 25;
}

}  // namespace tvx
