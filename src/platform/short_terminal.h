// The 25-row text screen on a terminal of 24 rows (what most terminal windows open
// with): one row is left out, chosen so that nothing the user needs goes missing.
#pragma once

#include "platform/text_screen.h"

namespace tvx {

// The rows a terminal of 24 rows can show: all but one.
inline constexpr int kShortTerminalRows = TextScreen::kRows - 1;

// The row to leave out, never the row of a visible cursor: the row the program marked
// spare; else the first row that shows nothing (blanks on one background); else the
// first row that repeats the row below it (the sides of an empty frame); else the top
// row, the bottom one when the cursor is on the top row.
int rowLeftOut(const TextScreen& screen);

// The terminal row (from 1) where a screen row shows, 0 for the row left out.
int terminalRowOf(int screenRow, int rowLeftOut);

}  // namespace tvx
