/*
 * Chooses which text-screen row a 24-row terminal drops, then maps the other screen rows onto
 * terminal rows around that gap.
 */
#include "platform/short_terminal.h"

namespace tvx {
namespace {

bool isBlankCode(std::uint8_t code) {
    return code == ' ' || code == 0 || code == 255;
}

bool isBlankRow(const TextScreen& screen, int row) {
    // Column 1's background is the reference: blanks on a changing background still show
    // something.
    const int background = screen.cell(row, 1).background;
    for (int column = 1; column <= TextScreen::kColumns; ++column) {
        const Cell& cell = screen.cell(row, column);
        if (!isBlankCode(cell.code) || cell.background != background) return false;
    }
    return true;
}

bool repeatsNextRow(const TextScreen& screen, int row) {
    // The last row has no row below it, so it never counts as a repeat.
    if (row >= TextScreen::kRows) return false;
    for (int column = 1; column <= TextScreen::kColumns; ++column) {
        if (!(screen.cell(row, column) == screen.cell(row + 1, column))) return false;
    }
    return true;
}

}  // namespace

int rowLeftOut(const TextScreen& screen) {
    // A hidden cursor gives 0, which matches no row, so no row is protected.
    const int cursorRow = screen.cursorVisible() ? screen.cursorRow() : 0;
    const int spare = screen.spareRow();
    if (spare != 0 && spare != cursorRow) return spare;
    for (int row = 1; row <= TextScreen::kRows; ++row) {
        if (row != cursorRow && isBlankRow(screen, row)) return row;
    }
    for (int row = 1; row < TextScreen::kRows; ++row) {
        if (row != cursorRow && repeatsNextRow(screen, row)) return row;
    }
    return cursorRow == 1 ? TextScreen::kRows : 1;
}

int terminalRowOf(int screenRow, int rowLeftOut) {
    // With row 5 left out: rows 1-4 keep their numbers, row 6 shows on terminal row 5, row 25 on
    // 24.
    if (rowLeftOut == 0 || screenRow < rowLeftOut) return screenRow;
    return screenRow == rowLeftOut ? 0 : screenRow - 1;
}

}  // namespace tvx
