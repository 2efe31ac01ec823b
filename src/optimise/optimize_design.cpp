#include "optimise/optimize_design.h"

#include "corrections/taper_compensation.h"
#include "optimise/optimiser_menus.h"
#include "optimise/optimiser_rules.h"
#include "optimise/optimiser_trial.h"
#include "optimise/progress_display.h"
#include "optimise/search_routines.h"
#include "platform/keys.h"
#include "platform/restore_on_unwind.h"
#include "screen/analysis_presenter.h"
#include "screen/screen_toolkit.h"

namespace tvx {

namespace {

bool aborted(const RunFlags& run) {
    return run.lastKey == keys::Esc;
}

void refitTaper(Design& design, ProgramState& state) {
    if (design.compensationState > 1) fitTaperTips(design, state);
}

// Steps 1 to 3: the start values and the bottom line.
void prepareRun(Tvx& tvx) {
    drawSeparators(tvx);
    clearMessageBox(tvx);
    tvx.optimiser.optimizeFrequency = tvx.design.frequency;
    printIn(tvx, tvx.colours.borderColor, 25, 3, repeated("─", 75));
    screenOf(tvx).setColour(tvx.colours.promptColor, tvx.colours.backgroundColor);
    screenOf(tvx).printAt(25, 36, " Esc: Abort ");
    setStartValues(tvx.optimiser, tvx.run, tvx.design);
    startRunCount(tvx);
    useColour(tvx, tvx.colours.titleColor);
}

// Lengths only.
void lengthsOnly(Tvx& tvx) {
    chooseFrontToBackTarget(tvx);
    drawSeparators(tvx);
    if (aborted(tvx.run)) return;
    optimizeLengths(tvx);
    if (aborted(tvx.run)) resonateFedElement(tvx);
}

// Spacings only (steps 11 and 12).
void spacingsOnly(Tvx& tvx) {
    OptimiserState& opt = tvx.optimiser;
    chooseFrontToBackTarget(tvx);
    clearMessageBox(tvx);
    if (aborted(tvx.run)) return;
    // A refused impedance check does not stop the spacings: they aim at 30 dB.
    if (opt.selectedTarget == 0) opt.selectedTarget = 30;
    if (tvx.results.frontToBack < 15) {
        if (!showLowRatioWarning(tvx, *tvx.console.keyboard)) return;
        clearMessageBox(tvx);
        tvx.run.progressColumn = progressColumnFor(tvx.design.elementCount);
        showProgressRow(tvx);
        raiseFrontToBack(tvx);
    }
    clearMessageBox(tvx);
    opt.frontToBackTarget = opt.selectedTarget;
    optimizeSpacings(tvx);
    if (aborted(tvx.run)) resonateFedElement(tvx);
}

// Best gain/pattern: spacings, lengths, then the bandwidth stage.
void bestGainPattern(Tvx& tvx) {
    chooseFrontToBackTarget(tvx);
    if (tvx.optimiser.selectedTarget == 0) return;
    drawSeparators(tvx);
    optimizeSpacings(tvx);
    if (aborted(tvx.run)) {
        resonateFedElement(tvx);
        return;
    }
    refitTaper(tvx.design, tvx.state);
    optimizeLengths(tvx);
    if (aborted(tvx.run)) {
        resonateFedElement(tvx);
        return;
    }
    refitTaper(tvx.design, tvx.state);
    chooseBandwidth(tvx);
}

// Step 10: the second menu and the choice made there.
void gainChoices(Tvx& tvx) {
    if (!selectGainMenu(tvx)) return;
    const float mode = tvx.run.optimizeMode;
    if (mode == 0)
        lengthsOnly(tvx);
    else if (mode == -1)
        spacingsOnly(tvx);
    else
        bestGainPattern(tvx);
}

// Steps 8 and 9: the chosen optimisation.
void runChoice(Tvx& tvx) {
    clearMessageBox(tvx);
    drawSeparators(tvx);
    tvx.run.lastKey.clear();
    tvx.optimiser.abortHeld = false;
    const std::string& choice = tvx.optimiser.menuKey;
    if (choice == "D") {
        tvx.run.optimizerSilent = true;
        resonateFedElement(tvx);
        clearMessageBox(tvx);
    } else if (choice == "B") {
        chooseBandwidth(tvx);
    } else {
        gainChoices(tvx);
    }
}

}  // namespace

OptimiseEnd optimizeDesign(Tvx& tvx) {
    // The bandwidth stages analyse at the band edges; a hang-up that ends the program
    // there leaves the design at its own frequency for the rescue.
    const RestoreOnUnwind keepFrequency(tvx.design.frequency);
    const RunPresenterScope presenter(tvx);
    prepareRun(tvx);
    const AutoDesignChoice choice = tvx.commands.autoDesignChoice;
    if (choice == AutoDesignChoice::manual) {
        tvx.run.lastKey.clear();
        tvx.optimiser.abortHeld = false;
        maximizeFrontToBack(tvx);
        resonateFedElement(tvx);
        return endOptimisation(tvx);
    }
    if (choice == AutoDesignChoice::optimised) {
        tvx.optimiser.menuKey.assign(1, 'G');  // assign: GCC 12 misreads = "G" (-Wrestrict)
    } else {
        selectOptimizeMenu(tvx);
        if (tvx.optimiser.menuKey == keys::Esc) {
            tvx.run.bandUpperFrequency = 0;
            clearMessageBox(tvx);
            return endOptimisation(tvx);
        }
    }
    runChoice(tvx);
    return endOptimisation(tvx);
}

}  // namespace tvx
