#include "frame/automatic_design_command.h"

#include "frame/main_form.h"
#include "frame/screen_restore.h"
#include "optimise/automatic_design.h"
#include "optimise/optimize_design.h"
#include "optimise/taper_set_up.h"
#include "screen/analyze_design.h"

namespace tvx {

namespace {

bool tapered(const Design& design) {
    return design.compensationState == 2;
}

// The completion of the first pass: the design analysed and ready. A tapered design
// comes back from the full-screen schedule editor and gets the whole main screen.
bool completeDesign(Tvx& tvx) {
    tvx.form.directorIndex = 1;
    const AnalysisOutcome outcome = analyzeDesign(tvx);
    tvx.state.designReady = true;
    if (tapered(tvx.design))
        restoreAfterAction(tvx);
    else
        drawForm(tvx);
    return outcome == AnalysisOutcome::analysed && tvx.analysis.lastFrontDistance[1] > 0;
}

}  // namespace

CommandResult runAutomaticDesign(Tvx& tvx) {
    computeDefaultDesign(tvx.commands, tvx.design, tvx.state);
    if (tapered(tvx.design)) {
        askTaperSections(tvx);
        if (!taperSetUpComplete(tvx.design)) return CommandResult::restart;
    }
    // A design the analysis refuses has shown its message; it stays on the form as it
    // is, for the user to mend, without an optimisation of nothing.
    if (completeDesign(tvx)) {
        optimizeDesign(tvx);
    } else {
        // As the optimiser's ending would: the design is an ordinary manual one now.
        tvx.commands.autoMode = false;
        tvx.state.modeCode = EntryMode::manual;
        tvx.commands.autoDesignChoice = AutoDesignChoice::none;
    }
    return restoreAfterAction(tvx);
}

CommandResult runTaperedEntry(Tvx& tvx) {
    askTaperSections(tvx);
    if (!taperSetUpComplete(tvx.design)) return CommandResult::restart;
    rebuildMainScreen(tvx);
    drawForm(tvx);
    return CommandResult::reopenField;
}

void runAutoFill(Tvx& tvx) {
    fillDirectors(tvx.commands, tvx.design, tvx.state);
    drawForm(tvx);
}

}  // namespace tvx
