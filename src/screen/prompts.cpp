// Prompts and panels drawn in the message box and on the bottom line.
#include "model/number_text.h"
#include "screen/screen_toolkit.h"

namespace tvx {

void showRestartPrompt(Tvx& tvx) {
    printIn(tvx, tvx.colours.titleColor, 19, 55, " Restarting program ");
    printIn(tvx, tvx.colours.promptColor, 21, 54, " Press <R> to confirm ");
    // Turns the bottom line's "Esc: Restart" into "Esc: Restore".
    printIn(tvx, tvx.colours.promptColor, 25, 30, " Restore");
    drawSeparators(tvx);
    clearBottomRight(tvx);
}

void clearForWarning(Tvx& tvx) {
    clearMessageBox(tvx);
    drawSeparators(tvx);
    drawMenuBottomLine(tvx);
    printIn(tvx, tvx.colours.borderColor, 25, 2, repeated("─", 26));
}

void showUnsavedWarning(Tvx& tvx) {
    clearForWarning(tvx);
    printIn(tvx, tvx.colours.promptColor, 18, 53, "WARNING!");
    useColour(tvx, tvx.colours.titleColor);
    TextScreen& screen = screenOf(tvx);
    screen.print(" The current data ");
    screen.printAt(19, 53, "is not saved.  Press <F1> ");
    screen.printAt(20, 53, "to save it now - or press ");
    screen.printAt(21, 53, "any other key to continue ");
}

void showAbortPrompt(Tvx& tvx) {
    printIn(tvx, tvx.colours.promptColor, 21, 55, "<Esc> to abort or any ");
    printIn(tvx, tvx.colours.promptColor, 22, 55, "other key to continue ");
}

void showHighlightError(Tvx& tvx) {
    printIn(tvx, tvx.colours.promptColor, 18, 56, "HILIGHT POS. ERROR");
    printIn(tvx, tvx.colours.titleColor, 20, 54, "Move the Hilight Bar to");
    printIn(tvx, tvx.colours.titleColor, 21, 54, "D 1 position or higher.");
}

void showFactorPrompt(Tvx& tvx, std::string_view name) {
    printIn(tvx, tvx.colours.titleColor, 18, 54, "Each " + std::string(name) + " by");
    printIn(tvx, tvx.colours.textColor, 20, 54, "Factor:");
    printIn(tvx, tvx.colours.promptColor, 24, 55, "     ENTER: = OK        ");
    printIn(tvx, tvx.colours.promptColor, 16, 57, "Adj with +/- keys ");
    printIn(tvx, tvx.colours.borderColor, 25, 3, repeated("─", 35));
}

void showFactorField(Tvx& tvx) {
    useHighlight(tvx);
    screenOf(tvx).printAt(20, 62, std::string(6, ' '));
}

void viewChangesToggle(Tvx& tvx, float& flag, const std::string& keyJustRead) {
    printIn(tvx, tvx.colours.promptColor, 24, 53, "Spacebar: ");
    useColour(tvx, tvx.colours.titleColor);
    screenOf(tvx).print("View changes..");
    if (keyJustRead == " ") flag = float(nearestInt(flag) ^ 1);
    printIn(tvx, tvx.colours.dataColor, 24, 77, flag != 0 ? "Y" : "N");
}

void showFileEntryHint(Tvx& tvx) {
    printIn(tvx, 31, 24, 23, "_");  // a blinking cursor mark
    printIn(tvx, tvx.colours.promptColor, 24, 32, "or SELECT [↑↓←→] ");
}

}  // namespace tvx
