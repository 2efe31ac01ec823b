// The main program's screen toolkit: the fixed regions of the 80 x 25 screen and the
// small drawing, prompt, menu and number-entry operations every dialog uses.
//
// Regions: title rows 1-2; form rows 4-23, columns 2-49; results box rows 3-14,
// columns 50-80; message box rows 15-24, columns 50-80 (its row 24 carries the status
// line); key help line row 24, columns 1-49; bottom line row 25.
//
// Every operation draws on the painter's screen (tvx.console.screen for the designer),
// sets its own colours from the colour roles (always on backgroundColor unless said
// otherwise) and places the cursor itself. None keeps state of its own. Operations that
// only draw take a Painter; those that read the program's records or keys take them.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/text_screen.h"
#include "program/tvx.h"
#include "screen/painter.h"

namespace tvx {

// ---- Small helpers shared by the toolkit and its users -------------------------------

inline TextScreen& screenOf(Tvx& tvx) {
    return *tvx.console.screen;
}
// Sets the foreground to a colour role on the background colour.
void useColour(Painter paint, int foreground);
// useColour, then prints at the position.
void printIn(Painter paint, int foreground, int row, int column, std::string_view utf8);
// The highlight colours of the form and the menus.
void useHighlight(Painter paint);
// The text repeated count times (UTF-8 pieces such as "─" included).
std::string repeated(std::string_view piece, int count);
// The four arrow symbols (up, down, left, right) as UTF-8.
std::string arrowSymbols();

// ---- Frame and boxes (borderColor) ----------------------------------------------------

// Row 1: the outer frame top.
void drawTitleTop(Painter paint);
// The full-screen frame: cleared screen, title on row 1, sides on rows 3-24, bottom 25.
void drawMainFrame(Painter paint);
// The attribution line of the main screen on row 2, in dimColor.
void drawAttributionLine(Painter paint);
// Prints text on the row from column 41 - floor(length / 2), in the current colour.
void centreText(Painter paint, int row, std::string_view text);
void drawResultsBox(Tvx& tvx);
void drawMessageBox(Painter paint);
void clearMessageBox(Painter paint);
void drawSeparators(Painter paint);
void clearFormArea(Painter paint);
void clearPanelRows(Painter paint);
// The design file name on the results box's top line; an empty name draws only the line.
void drawFileTitle(Painter paint, std::string_view name);

// ---- Status and key lines -------------------------------------------------------------

// Row 24 of the message box: units, fed element type, compensations, adapter.
void drawStatusLine(Tvx& tvx);
void drawBottomKeys(Painter paint);
void showQuitKey(Painter paint);
void drawMenuBottomLine(Painter paint);
// "──" and the text on the bottom line; leaves the colour at dataColor during the first
// pass and at textColor once the design is ready (designReady).
void showBottomMessage(Painter paint, bool designReady, std::string_view text);
void clearBottomLine(Painter paint);
void clearBottomRight(Painter paint);
// The key help line of the form's current phase, and the key labels on the box borders.
void drawKeyHelp(Tvx& tvx);
// " F5: Mode " and the entry mode (state.modeCode) on the message box's top line.
void showModeIndicator(Painter paint, const ProgramState& state, const CommandState& commands);

// ---- Field display --------------------------------------------------------------------

// Nine blanks, then nothing for 0, the first 8 characters of the number text for values
// above 0.0999, and " .######" otherwise; in the current colour.
void showValue(Painter paint, int row, int column, float value);
// The open field's value (form.fieldValue) padded to 9 cells at the highlight's place
// (state.formRow, state.formColumn), in dataColor.
void showFieldValue(Painter paint, const ProgramState& state, const FormState& form);
// Eight blanks at the open field (state.formRow, state.formColumn), in the current colour.
void blankField(Painter paint, const ProgramState& state);

// ---- Prompts and panels ---------------------------------------------------------------

void showRestartPrompt(Painter paint);
void clearForWarning(Painter paint);
void showUnsavedWarning(Painter paint);
void showAbortPrompt(Painter paint);
void showHighlightError(Painter paint);
void showFactorPrompt(Painter paint, std::string_view name);
void showFactorField(Painter paint);
// A blank key just read toggles the flag (bit 0 of its rounded value); the flag's state
// is shown as Y or N.
void viewChangesToggle(Painter paint, bool& flag, const std::string& keyJustRead);
void showFileEntryHint(Painter paint);

// ---- Menus ----------------------------------------------------------------------------

// Item k (1..4) at row 15 + 2k, column 56: hot key in the highlight colours followed by
// the rest of its text in textColor. An item with both texts empty draws nothing.
using MenuTexts = std::array<std::string, 4>;
void drawMenu(Painter paint, const MenuTexts& hotKeys, const MenuTexts& texts);
// Greyed items (label with "_" for the hot letter) at rows 17, 19, 21, 23, column 57,
// in dimColor; empty texts draw nothing. Draw these first, then the enabled items.
void drawDisabledItems(Painter paint, const MenuTexts& texts);

// ---- Number entry box -----------------------------------------------------------------

struct NumberEntry {
    std::string key;   // the key that ended the entry: Enter, Esc or Ctrl+Q
    std::string text;  // the text typed; the caller reads the number from it
};
// Edits one positive number in a 10-cell field from column + 24 of the row (blocking
// reads). Enter returns a value of at least 0.0001, or the text "0" (an empty entry);
// Esc returns at once (cancelled); Ctrl+Q returns while the text is shorter than 8.
NumberEntry numberEntry(Painter paint, Keyboard& keyboard, std::string_view text, int row,
                        int column);

}  // namespace tvx
