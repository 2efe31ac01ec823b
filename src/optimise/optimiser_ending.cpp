// The common ending of every optimisation.
#include "corrections/taper_compensation.h"
#include "model/number_text.h"
#include "optimise/optimiser_rules.h"
#include "optimise/optimiser_trial.h"
#include "optimise/optimize_design.h"
#include "platform/keys.h"
#include "screen/analyze_design.h"
#include "screen/screen_toolkit.h"

namespace tvx {

namespace {

// Step 1: the taper schedule follows the new lengths.
void refitTaperSchedule(Tvx& tvx) {
    tvx.run.optimizerSilent = true;
    if (tvx.design.compensationState > 1) {
        fitTaperTips(tvx.design, tvx.state);
        runAnalysis(tvx);
    }
}

// Steps 2 to 4: the design marked changed, the modes back to manual entry.
void resetModes(Tvx& tvx) {
    if (tvx.optimiser.menuKey != keys::Esc) {
        tvx.state.unsavedChanges = true;
        tvx.commands.warningDeclined = false;
    }
    CommandState& commands = tvx.commands;
    if (!(commands.autoMode && commands.autoOption.empty())) {
        commands.autoMode = false;
        tvx.state.modeCode = EntryMode::manual;
    }
    // An automatic design hands over its choice once; a later F4 asks again.
    commands.autoDesignChoice = AutoDesignChoice::none;
    tvx.run.optimizeMode = 0;
    tvx.run.bandwidthIndex = 0;
}

// Step 6: the reflector and the fed element as the form shows them. The design is
// analysed again, so that the results box shows the design that now exists.
void roundFirstLengths(Tvx& tvx) {
    Design& design = tvx.design;
    design.elementLength[1] = shownLength(design.elementLength[1]);
    design.elementLength[2] = shownLength(design.elementLength[2]);
    design.frequency = tvx.optimiser.optimizeFrequency;
    analyzeDesign(tvx);
}

// Step 8: a shared diameter label shows the reflector's prefix again.
void restoreDiameterPrefix(Painter paint, FormState& form, const UnitLabels& labels) {
    if (form.diameterPrefix != "    ") return;
    form.diameterPrefix = "Rfl ";
    printIn(paint, paint.colours.textColor, 8, 23, form.diameterPrefix + labels.diameterLabel);
}

}  // namespace

OptimiseEnd endOptimisation(Tvx& tvx) {
    refitTaperSchedule(tvx);
    resetModes(tvx);
    drawSeparators(tvx);
    drawKeyHelp(tvx);
    roundFirstLengths(tvx);
    tvx.sweep.savedFrequency = 0;
    clearMessageBox(tvx);
    drawStatusLine(tvx);
    restoreDiameterPrefix(tvx, tvx.form, tvx.labels);
    tvx.optimiser.abortHeld = false;
    const bool rebuild = nearestInt(tvx.run.bandUpperFrequency) != 0 || tvx.commands.autoMode;
    // The run is over either way: the analysis must not go on taking it for running.
    tvx.run.bandUpperFrequency = 0;
    return rebuild ? OptimiseEnd::restoreScreen : OptimiseEnd::resumeField;
}

}  // namespace tvx
