// The Auto Options menu (director spacing and length factors, default dimensions, the
// automatic design) and the Select Options dialog of the automatic design.
#include <optional>

#include "frame/menus.h"
#include "frame/quit_restart.h"
#include "frame/screen_restore.h"
#include "platform/keys.h"
#include "screen/menu_keys.h"
#include "screen/screen_toolkit.h"

namespace tvx {

namespace {

AutoOptionsOutcome applied(Tvx& tvx) {
    return {AutoOptionsExit::applied, applyMode(tvx)};
}
AutoOptionsOutcome goTo(CommandResult result) {
    return {AutoOptionsExit::result, result};
}

void drawAutoOptions(Painter paint, const ProgramState& state, const CommandState& commands) {
    printIn(paint, paint.colours.titleColor, 15, 59, " Auto Options ");
    printIn(paint, paint.colours.borderColor, 25, 4, repeated("─", 75));
    printIn(paint, paint.colours.promptColor, 25, 38, " Esc: Exit ");
    const bool autoDesign = !state.dimensionsGiven && commands.autoOption.empty();
    if (!autoDesign) drawDisabledItems(paint, {"", "", "", "_uto Design a Yagi "});
    drawMenu(paint, {" S", " L", " D", autoDesign ? " A" : ""},
             {"pacing (directors)", "ength  (directors)", "efault len & space",
              autoDesign ? "uto-design a Yagi" : ""});
}

// A and Enter choose the automatic mode; unless a factor was just confirmed, this arms
// the automatic design of the first pass.
void chooseAutoMode(ProgramState& state, CommandState& commands) {
    CommandState& c = commands;
    c.autoMode = true;
    state.modeCode = EntryMode::automatic;
    if (!c.factorEndedWithEnter) {
        state.dimensionsGiven = false;
        c.autoOption = "D";
    }
}

void drawSelectOptions(Painter paint, const std::string& tapered) {
    printIn(paint, paint.colours.titleColor, 15, 57, " Select Options ");
    printIn(paint, paint.colours.promptColor, 23, 53, "Tab: ");
    useColour(paint, paint.colours.titleColor);
    paint.screen.print("Tapered diameters..");
    drawMenu(paint, {" O", " M", "", ""},
             {"ptimized Spacings", "ax FB & BandWidth", "(W/Default Spacings)", ""});
    printIn(paint, paint.colours.dataColor, 23, 77, tapered);
}

// The kind of automatic design; the design itself runs in the first pass.
std::optional<AutoOptionsOutcome> selectOptionsDialog(Tvx& tvx) {
    CommandState& c = tvx.commands;
    std::string tapered = "N";
    // Esc gives up the automatic design: a tapered choice made here must not stay
    // behind, or a manual entry would skip the diameters as if it were tapered.
    const float compensationBefore = tvx.design.compensationState;
    clearMessageBox(tvx);
    drawSelectOptions(tvx, tapered);
    for (;;) {
        const std::string key = readMenuKey(*tvx.console.keyboard, true);
        viewChangesToggle(tvx, tvx.run.viewChanges, key);
        if (key.empty()) continue;
        c.autoDesignChoice = autoDesignChoiceOf(key);
        if (key == keys::Tab) {
            tapered = tapered == "Y" ? "N" : "Y";
            tvx.design.compensationState = tapered == "Y" ? 2 : 0;
            printIn(tvx, tvx.colours.dataColor, 23, 77, tapered);
        } else if (key == "O" || key == "M") {
            return applied(tvx);
        } else if (key == keys::Esc) {
            tvx.design.compensationState = compensationBefore;
            c.autoDesignChoice = AutoDesignChoice::none;
            c.autoOption.clear();
            clearMessageBox(tvx);
            drawSeparators(tvx);
            drawStatusLine(tvx);
            return std::nullopt;
        } else if (key == keys::CtrlQ) {
            if (quitCommand(tvx) == CommandResult::quit) return goTo(CommandResult::quit);
            drawSelectOptions(tvx, tapered);
        }
    }
}

// Enter once the design is ready: the directors are generated again from director 1
// by the factor of the dialog last opened, and the highlight goes to director 1. The
// form stores director 1 again (a forced Enter), which in the automatic mode generates
// the other directors and analyses the design, as an edit of director 1 does.
AutoOptionsOutcome refillDirectors(Tvx& tvx) {
    tvx.state.unsavedChanges = true;
    tvx.commands.warningDeclined = false;
    clearMessageBox(tvx);
    drawSeparators(tvx);
    drawStatusLine(tvx);  // the cleared message box took the status line with it
    drawKeyHelp(tvx);
    const bool spacing = tvx.commands.lastFactorDialog == 1;
    tvx.state.formRow = 9;
    tvx.state.formColumn = spacing ? 17 : 41;
    tvx.state.labelColumn = spacing ? 4 : 27;
    tvx.commands.forcedEnter = true;
    return goTo(CommandResult::reopenField);
}

AutoOptionsOutcome leave(Tvx& tvx, bool openedByCtrlA) {
    CommandState& c = tvx.commands;
    const EntryMode mode = tvx.state.modeCode;
    if (!tvx.state.dimensionsGiven && mode == EntryMode::none) c.autoOption.clear();
    if (mode == EntryMode::manual || mode == EntryMode::none) c.autoMode = false;
    clearMessageBox(tvx);
    drawSeparators(tvx);
    drawBottomKeys(tvx);
    if (openedByCtrlA) {
        drawKeyHelp(tvx);
        return goTo(CommandResult::resumeField);
    }
    printIn(tvx, tvx.colours.promptColor, 25, 31, "To Main");
    return {AutoOptionsExit::toSelectMode, CommandResult::resumeField};
}

}  // namespace

AutoOptionsOutcome autoOptionsMenu(Tvx& tvx, bool openedByCtrlA) {
    CommandState& c = tvx.commands;
    clearMessageBox(tvx);
    drawAutoOptions(tvx, tvx.state, tvx.commands);
    for (;;) {
        const std::string key = readMenuKey(*tvx.console.keyboard, true);
        if (key.empty()) continue;
        c.autoOption = key;
        if (key == "S" || key == "L") {
            clearMessageBox(tvx);
            drawSeparators(tvx);
            if (!factorDialog(tvx, key == "S" ? FactorKind::spacing : FactorKind::length))
                return goTo(CommandResult::quit);
        } else if (key == "D") {
            tvx.state.modeCode = EntryMode::automatic;
            tvx.state.dimensionsGiven = true;
            return applied(tvx);
        } else if (key == "A") {
            if (tvx.design.frequency != 0) continue;
            chooseAutoMode(tvx.state, tvx.commands);
            if (const auto outcome = selectOptionsDialog(tvx)) return *outcome;
            return {AutoOptionsExit::toSelectMode, CommandResult::resumeField};
        } else if (key == keys::Enter) {
            chooseAutoMode(tvx.state, tvx.commands);
            if (!tvx.state.designReady) return applied(tvx);
            if (c.lastFactorDialog != 0) return refillDirectors(tvx);
        } else if (key == keys::Esc) {
            return leave(tvx, openedByCtrlA);
        } else if (key == keys::CtrlQ) {
            if (quitCommand(tvx) == CommandResult::quit) return goTo(CommandResult::quit);
        } else {
            continue;
        }
        clearMessageBox(tvx);
        drawAutoOptions(tvx, tvx.state, tvx.commands);
    }
}

}  // namespace tvx
