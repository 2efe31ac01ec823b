/*
 * Draws the optimisation menus and warnings in the message box and reads the user's answer. Each
 * menu prints a title, lays out its letters and labels with drawMenu, then reads keys in a loop
 * that writes every key into tvx.optimiser.menuKey before deciding whether to stop, so the choice
 * is read from there afterwards. selectGainMenu writes run.optimizeMode and
 * chooseFrontToBackTarget writes the targets; on Esc both set run.lastKey to Esc, which the
 * optimise code tests to stop a run.
 */
#include "optimise/optimiser_menus.h"

#include "platform/keyboard.h"
#include "platform/keys.h"
#include "screen/analyze_design.h"
#include "screen/menu_keys.h"
#include "screen/results_box.h"
#include "screen/screen_toolkit.h"

namespace tvx {

namespace {

// Waits until the key is Esc or one of the letters; the key stays in menuKey.
std::string waitForChoice(Keyboard& keyboard, OptimiserState& optimiser, std::string_view letters) {
    // The loop has no bound: only Esc or one of the given letters leaves it, and each rejected key
    // still overwrites menuKey. With letters "LSB", a typed X keeps waiting and S returns "S"; any
    // key longer than one character other than Esc never matches.
    for (;;) {
        std::string key = readMenuKey(keyboard, false);
        optimiser.menuKey = key;
        if (key == keys::Esc) return key;
        if (key.size() == 1 && letters.find(key[0]) != std::string_view::npos) return key;
    }
}

// Blocks on any key, then clears the box and sets selectedTarget to 0. That zero is the only sign
// of a refusal that chooseFrontToBackTarget gives back: bestGainPattern stops on it, spacingsOnly
// replaces it.
void showCriticalProblem(Painter paint, Keyboard& keyboard, OptimiserState& optimiser,
                         std::string_view first, std::string_view second) {
    TextScreen& screen = paint.screen;
    useColour(paint, paint.colours.promptColor);
    screen.beep();
    screen.printAt(17, 56, "A CRITICAL PROBLEM!");
    printIn(paint, paint.colours.titleColor, 19, 54, first);
    screen.printAt(20, 54, second);
    printIn(paint, paint.colours.promptColor, 22, 55, "Any key continues.....  ");
    keyboard.waitKey();
    clearMessageBox(paint);
    optimiser.selectedTarget = 0;
}

}  // namespace

// Before each read, viewChangesToggle is given the key from the previous turn, which is empty on
// the first turn. Any key other than Esc, D, G or B keeps the loop going.
void selectOptimizeMenu(Tvx& tvx) {
    printIn(tvx, tvx.colours.titleColor, 15, 57, " Select Optimize ");
    drawMenu(tvx, {" B", " D", " G", ""},
             {"andwidth       ", "riven element  ", "ain/FB/Pattern ", std::string(15, ' ')});
    // Cleared before the first read, so nothing later in the run sees an automatic choice once
    // this menu has been shown.
    tvx.commands.autoDesignChoice = AutoDesignChoice::none;
    std::string key;
    for (;;) {
        viewChangesToggle(tvx, tvx.run.viewChanges, key);
        key = readMenuKey(*tvx.console.keyboard, false);
        tvx.optimiser.menuKey = key;
        if (key == keys::Esc || key == "D" || key == "G" || key == "B") return;
    }
}

// Impedance and results are redrawn first, so the box behind the menu matches the current design.
bool selectGainMenu(Tvx& tvx) {
    const Showing showing = showingOf(tvx.run);
    showImpedance(tvx, showing);
    showResults(tvx, showing);
    drawSeparators(tvx);
    clearMessageBox(tvx);
    printIn(tvx, tvx.colours.titleColor, 15, 57, " Select Optimize ");
    drawMenu(tvx, {" B", " S", " L", ""},
             {"est gain/pattern", "pacings only    ", "engths only     ", std::string(16, ' ')});
    const std::string key = waitForChoice(*tvx.console.keyboard, tvx.optimiser, "LSB");
    if (key == keys::Esc) {
        clearMessageBox(tvx);
        tvx.run.lastKey = keys::Esc;
        return false;
    }
    // The choice is encoded in a float. B stores the element count (6 for a six-element design), S
    // stores -1 and L stores 0. gainChoices tests for 0 and -1 and treats any other value as B.
    tvx.run.optimizeMode = key == "B" ? tvx.design.elementCount : key == "S" ? -1.0f : 0.0f;
    return true;
}

void chooseFrontToBackTarget(Tvx& tvx) {
    clearMessageBox(tvx);
    const Results& r = tvx.results;
    // Resistance is tested before reactance, so a design that fails both checks shows only the
    // impedance message.
    if (r.feedResistance < 10) {
        showCriticalProblem(tvx, *tvx.console.keyboard, tvx.optimiser, "The feedpoint impedance",
                            "is too low to optimize ");
        return;
    }
    if (r.feedReactance > 50) {
        showCriticalProblem(tvx, *tvx.console.keyboard, tvx.optimiser, "The array too far out   ",
                            "of resonance to optimize");
        return;
    }
    printIn(tvx, tvx.colours.titleColor, 15, 56, " Select Target F/B ");
    screenOf(tvx).showCursor(false);
    drawMenu(tvx, {" A", " B", " C", ""},
             {" 35 dB         ", " 30 dB         ", " 25 dB         ", ""});
    const std::string key = waitForChoice(*tvx.console.keyboard, tvx.optimiser, "ABC");
    OptimiserState& opt = tvx.optimiser;
    if (key == keys::Esc) {
        clearMessageBox(tvx);
        opt.selectedTarget = 0;
        tvx.run.lastKey = keys::Esc;
        return;
    }
    // waitForChoice returns only A, B, C or Esc, and Esc has already returned, so the last branch
    // is C and gives 25. selectedTarget keeps the user's choice because afterPass in the length
    // search compares against it.
    opt.selectedTarget = key == "A" ? 35.0f : key == "B" ? 30.0f : 25.0f;
    opt.frontToBackTarget = opt.selectedTarget;
    clearMessageBox(tvx);
    drawSeparators(tvx);
}

// Any key other than Enter, Esc included, returns false, and spacingsOnly then stops without
// optimising.
bool showLowRatioWarning(Painter paint, Keyboard& keyboard) {
    clearForWarning(paint);
    TextScreen& screen = paint.screen;
    screen.beep();
    printIn(paint, paint.colours.promptColor, 17, 59, "A PROBLEM!");
    useColour(paint, paint.colours.titleColor);
    screen.printAt(19, 53, "The current FB ratio is ");
    screen.printAt(20, 53, "too low to optimize spac!");
    screen.printAt(21, 53, "Press <Enter> to adjust ");
    screen.printAt(22, 53, "lengths for a better FB. ");
    printIn(paint, paint.colours.promptColor, 25, 59, " Esc: Cancel ");
    return keyboard.waitKey() == keys::Enter;
}

}  // namespace tvx
