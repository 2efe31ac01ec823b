// Prompts and panels drawn in the message box and on the bottom line.
#include "model/number_text.h"
#include "screen/screen_toolkit.h"

namespace tvx {

void showRestartPrompt(Painter paint) {
    // The restart prompt fills rows 19 and 21 of the message box.
    printIn(paint, paint.colours.titleColor, 19, 55, " Restarting program ");
    printIn(paint, paint.colours.promptColor, 21, 54, " Press <R> to confirm ");
    // Turns the bottom line's "Esc: Restart" into "Esc: Restore".
    printIn(paint, paint.colours.promptColor, 25, 30, " Restore");
    drawSeparators(paint);
    clearBottomRight(paint);
}

void clearForWarning(Painter paint) {
    clearMessageBox(paint);
    drawSeparators(paint);
    drawMenuBottomLine(paint);
    // 26 dashes over columns 2 to 27 of the bottom line cover that part of the menu bottom line
    // just drawn.
    printIn(paint, paint.colours.borderColor, 25, 2, repeated("─", 26));
}

void showUnsavedWarning(Painter paint) {
    clearForWarning(paint);
    // The heading continues on row 18 in the title colour after "WARNING!", and the rest of the
    // message follows on rows 19 to 21.
    printIn(paint, paint.colours.promptColor, 18, 53, "WARNING!");
    useColour(paint, paint.colours.titleColor);
    TextScreen& screen = paint.screen;
    screen.print(" The current data ");
    screen.printAt(19, 53, "is not saved.  Press <F1> ");
    screen.printAt(20, 53, "to save it now - or press ");
    screen.printAt(21, 53, "any other key to continue ");
}

void showAbortPrompt(Painter paint) {
    printIn(paint, paint.colours.promptColor, 21, 55, "<Esc> to abort or any ");
    printIn(paint, paint.colours.promptColor, 22, 55, "other key to continue ");
}

void showHighlightError(Painter paint) {
    printIn(paint, paint.colours.promptColor, 18, 56, "HILIGHT POS. ERROR");
    printIn(paint, paint.colours.titleColor, 20, 54, "Move the Hilight Bar to");
    printIn(paint, paint.colours.titleColor, 21, 54, "D 1 position or higher.");
}

void showFactorPrompt(Painter paint, std::string_view name) {
    // A name of "length" gives "Each length by".
    printIn(paint, paint.colours.titleColor, 18, 54, "Each " + std::string(name) + " by");
    printIn(paint, paint.colours.textColor, 20, 54, "Factor:");
    printIn(paint, paint.colours.promptColor, 24, 55, "     ENTER: = OK        ");
    printIn(paint, paint.colours.promptColor, 16, 57, "Adj with +/- keys ");
    // 35 dashes over columns 3 to 37 of the bottom line replace what stood there.
    printIn(paint, paint.colours.borderColor, 25, 3, repeated("─", 35));
}

void showFactorField(Painter paint) {
    useHighlight(paint);
    // Six highlighted blanks, columns 62 to 67 of row 20, make the entry field after "Factor:",
    // which ends at column 60.
    paint.screen.printAt(20, 62, std::string(6, ' '));
}

// The toggle is redrawn on each call, and the flag flips only when the key just read is the
// spacebar, so each key must be passed once. The Y or N at column 77 shows the flag after any
// flip.
void viewChangesToggle(Painter paint, bool& flag, const std::string& keyJustRead) {
    printIn(paint, paint.colours.promptColor, 24, 53, "Spacebar: ");
    useColour(paint, paint.colours.titleColor);
    paint.screen.print("View changes..");
    if (keyJustRead == " ") flag = !flag;
    printIn(paint, paint.colours.dataColor, 24, 77, flag ? "Y" : "N");
}

void showFileEntryHint(Painter paint) {
    printIn(paint, 31, 24, 23, "_");  // a blinking cursor mark
    printIn(paint, paint.colours.promptColor, 24, 32, "or SELECT [↑↓←→] ");
}

}  // namespace tvx
