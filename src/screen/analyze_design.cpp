#include "screen/analyze_design.h"

#include "model/number_text.h"
#include "model/units.h"
#include "platform/keyboard.h"
#include "platform/text_screen.h"
#include "screen/results_box.h"

namespace tvx {

AnalysisOutcome analyzeDesign(Tvx& tvx) {
    const bool feet = tvx.state.unitsFeet != 0;
    const bool drawing = tvx.console.screen && tvx.console.keyboard;
    if (feet) convertToMetric(tvx.design);
    tvx.state.designReady = 1;
    tvx.state.savedFormRow = 0;
    if (drawing) showWorkingNotice(tvx);
    tvx.state.analysedMarker = 1;
    const AnalysisSettings settings{tvx.run.optimizeMode, tvx.state.pi};
    const AnalysisOutcome outcome =
        analyseMetricDesign(tvx.design, settings, tvx.analysis, tvx.results);
    // A failed analysis leaves the previous design's results in the record.
    tvx.state.resultsCurrent = outcome == AnalysisOutcome::analysed;
    if (drawing && outcome == AnalysisOutcome::analysed) showImpedance(tvx);
    if (feet) convertToFeet(tvx.design);
    if (!drawing) return outcome;
    switch (outcome) {
        case AnalysisOutcome::analysed:
            // Gain, ratio and array length once the design is back in its own units.
            showResults(tvx);
            refreshAfterAnalysis(tvx);
            break;
        case AnalysisOutcome::inputError:
            tvx.console.screen->beep();
            showFoldError(tvx);
            break;
        case AnalysisOutcome::notAnalysable:
            // An optimisation goes on past a trial it cannot analyse (the trial counts
            // as not better), so it must not stop for a key.
            if (tvx.run.bandUpperFrequency == 0) showNotAnalysable(tvx);
            break;
    }
    // The results box no longer shows figures of a design that is gone (an optimisation
    // puts back the last design it could analyse, and its results, itself).
    if (outcome != AnalysisOutcome::analysed && tvx.run.bandUpperFrequency == 0) {
        showImpedance(tvx);
        showResults(tvx);
    }
    return outcome;
}

namespace {

void moveProgressMark(Tvx& tvx) {
    RunFlags& run = tvx.run;
    run.markPhase = nearestInt(run.markPhase) == 0 ? 1.0f : 0.0f;
    TextScreen* screen = tvx.console.screen;
    if (!screen) return;
    screen->setForeground(tvx.colours.textColor);
    const int element = nearestInt(run.progressElement);
    if (element != 0 && run.progressElement <= tvx.design.elementCount) {
        screen->locate(20, nearestInt(run.progressColumn) - 1 + element);
        screen->putCode(static_cast<std::uint8_t>(nearestInt(run.markPhase) + 1));
    }
}

}  // namespace

AnalysisOutcome reanalyze(Tvx& tvx) {
    tvx.run.lastKey = tvx.console.keyboard ? tvx.console.keyboard->pendingKey() : std::string();
    const AnalysisOutcome outcome = analyzeDesign(tvx);
    if (tvx.run.viewChanges != 0 && tvx.console.showFormValues) tvx.console.showFormValues(tvx);
    tvx.state.unsavedChanges = 1;
    if (tvx.run.optimizerSilent == 0) moveProgressMark(tvx);
    return outcome;
}

}  // namespace tvx
