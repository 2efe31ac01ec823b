#include "evaluation/analysis_step.h"

#include "model/units.h"

namespace tvx {

AnalysisOutcome analyseInOwnUnits(Design& design, bool feet, const AnalysisSettings& settings,
                                  AnalysisArrays& arrays, Results& results) {
    if (feet) convertToMetric(design);
    const AnalysisOutcome outcome = analyseMetricDesign(design, settings, arrays, results);
    if (feet) convertToFeet(design);
    return outcome;
}

AnalysisOutcome analyseProgramDesign(Tvx& tvx, AnalysisObserver& observer) {
    ProgramState& state = tvx.state;
    state.designReady = 1;
    state.savedFormRow = 0;
    observer.analysing();
    state.analysedMarker = 1;
    const AnalysisSettings settings{tvx.run.optimizeMode, state.pi};
    const AnalysisOutcome outcome =
        analyseInOwnUnits(tvx.design, state.unitsFeet != 0, settings, tvx.analysis, tvx.results);
    // A failed analysis leaves the previous design's results in the record.
    state.resultsCurrent = outcome == AnalysisOutcome::analysed;
    observer.analysed(outcome);
    return outcome;
}

AnalysisOutcome analyseTrial(Tvx& tvx, RunObserver& observer) {
    tvx.run.lastKey = observer.pendingKey();
    const AnalysisOutcome outcome = analyseProgramDesign(tvx, observer);
    tvx.state.unsavedChanges = 1;
    observer.trialDone();
    return outcome;
}

}  // namespace tvx
