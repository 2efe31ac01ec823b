// The Select Mode menu: how a new design is entered (manual, manual with tapered
// elements, or through the Auto Options).
#include <optional>

#include "frame/menus.h"
#include "frame/quit_restart.h"
#include "frame/screen_restore.h"
#include "platform/keys.h"
#include "screen/menu_keys.h"
#include "screen/screen_toolkit.h"

namespace tvx {

namespace {

// Whether the design is ready decides which items and keys the menu offers.
bool ready(const ProgramState& state) {
    return state.designReady;
}

// Once the design is ready, the W item is drawn disabled and its slot in the live menu is left
// empty. The ^A hint appears only then.
void drawSelectMode(Painter paint, const ProgramState& state) {
    printIn(paint, paint.colours.titleColor, 15, 59, " Select Mode ");
    const bool done = ready(state);
    if (done) drawDisabledItems(paint, {"", "", "_ith Tapered el's ", ""});
    drawMenu(paint, {" A", " M", done ? "" : " W", ""},
             {done ? "uto Mode menu " : "uto Mode menu      ", "anual entry    ",
              done ? "" : "ith Tapered el's ", ""});
    useColour(paint, paint.colours.promptColor);
    TextScreen& screen = paint.screen;
    screen.locate(19, 73);
    screen.printCodes("\x11\xC4\xD9");  // Enter chooses manual entry
    if (done) screen.printAt(17, 73, " ^A ");
}

// The A choice: the Auto Options, unless the highlight stands too far down the form
// for the automatic re-fill of the directors.
std::optional<CommandResult> chooseAuto(Tvx& tvx, bool openedByCtrlA) {
    // The flag is set so later code knows the highlight error is on screen. The Auto Options are
    // not opened at all.
    if (ready(tvx.state) && tvx.state.formRow > 9) {
        clearMessageBox(tvx);
        showHighlightError(tvx);
        tvx.commands.highlightErrorShown = true;
        return CommandResult::resumeField;
    }
    tvx.commands.autoMode = true;
    const AutoOptionsOutcome outcome = autoOptionsMenu(tvx, openedByCtrlA);
    // Returning to Select Mode gives no result, so the caller draws the menu again instead of
    // ending.
    if (outcome.exit == AutoOptionsExit::toSelectMode) return std::nullopt;
    return outcome.result;
}

}  // namespace

// Loops until a key ends the menu. Keys that match nothing are read again.
CommandResult selectModeMenu(Tvx& tvx) {
    CommandState& c = tvx.commands;
    for (;;) {
        drawSelectMode(tvx, tvx.state);
        const std::string key = readMenuKey(*tvx.console.keyboard, true);
        // Manual entry clears both the tapered and auto flags, so an earlier choice does not
        // linger.
        if (key == "M" || key == keys::Enter) {
            c.taperedEntry = false;
            c.autoMode = false;
            tvx.state.modeCode = EntryMode::manual;
            return applyMode(tvx);
        }
        // Tapered entry is only offered before the design is ready, matching the item
        // drawSelectMode hides once it is.
        if (key == "W" && !ready(tvx.state)) {
            c.taperedEntry = true;
            c.autoMode = false;
            tvx.state.modeCode = EntryMode::tapered;
            return applyMode(tvx);
        }
        // Ctrl+A counts as the A choice only once the design is ready.
        if (key == "A" || (key == keys::CtrlA && ready(tvx.state))) {
            if (const auto result = chooseAuto(tvx, false)) return *result;
            clearMessageBox(tvx);
            continue;
        }
        // Esc leaves the entry mode as it was and just restores the screen.
        if (key == keys::Esc) return applyMode(tvx);
        if (key == keys::F1 || key == keys::F2) {
            clearMessageBox(tvx);
            return key == keys::F1 ? fileMenu(tvx) : optionsMenu(tvx);
        }
        // When quitting is refused, the loop redraws the menu and reads again.
        if (key == keys::CtrlQ && quitCommand(tvx) == CommandResult::quit)
            return CommandResult::quit;
    }
}

// Ctrl+A goes straight to the Auto Options. Leaving them back to Select Mode opens the full menu.
CommandResult autoOptionsByCtrlA(Tvx& tvx) {
    drawSeparators(tvx);
    screenOf(tvx).showCursor(false);
    if (const auto result = chooseAuto(tvx, true)) return *result;
    return selectModeMenu(tvx);  // Esc in the Select Options dialog
}

}  // namespace tvx
