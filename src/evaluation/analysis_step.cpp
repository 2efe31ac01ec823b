/*
 * Runs the designer's analysis on the program's design, with the unit round trip, the state marks
 * and observer calls around it, the optional swap to the precise model's figures, and each trial's
 * key and progress mark during a run.
 */
#include "evaluation/analysis_step.h"

#include <memory>

#include "model/units.h"
#include "precise/precise_engine.h"

namespace tvx {

AnalysisOutcome analyseInOwnUnits(Design& design, bool feet, const AnalysisSettings& settings,
                                  AnalysisArrays& arrays, Results& results) {
    if (feet) convertToMetric(design);
    const AnalysisOutcome outcome = analyseMetricDesign(design, settings, arrays, results);
    // The design is converted back whatever the outcome, so even a failed analysis leaves it in
    // feet.
    if (feet) convertToFeet(design);
    return outcome;
}

namespace {

// The precise model's figures in place of the designer's, or notAnalysable with the
// results record as it was before.
AnalysisOutcome takePreciseFigures(Tvx& tvx, const Results& before) {
    const precise::Solution& solution =
        preciseEngineOf(tvx).analyse(tvx.design, tvx.state.unitsFeet != 0);
    // Any status but solved restores the record as it was saved before the designer's analysis.
    if (solution.status != precise::Status::solved) {
        tvx.results = before;
        return AnalysisOutcome::notAnalysable;
    }
    tvx.results = precise::resultsOf(solution);
    return AnalysisOutcome::analysed;
}

}  // namespace

AnalysisOutcome analyseProgramDesign(Tvx& tvx, AnalysisObserver& observer) {
    ProgramState& state = tvx.state;
    state.designReady = true;
    state.savedFormRow = 0;
    const Showing showing = showingOf(tvx.run);
    observer.analysing(showing);
    state.analysedMarker = true;
    const AnalysisSettings settings{tvx.run.optimizeMode, state.pi};
    // The record is copied before the analysis writes it, so that takePreciseFigures can restore
    // it.
    const Results before = tvx.results;
    AnalysisOutcome outcome =
        analyseInOwnUnits(tvx.design, state.unitsFeet != 0, settings, tvx.analysis, tvx.results);
    if (outcome == AnalysisOutcome::analysed && tvx.model.model == AnalysisModel::precise)
        outcome = takePreciseFigures(tvx, before);
    // A failed analysis leaves the previous design's results in the record.
    state.resultsCurrent = outcome == AnalysisOutcome::analysed;
    observer.analysed(outcome, showing);
    return outcome;
}

precise::PreciseEngine& preciseEngineOf(Tvx& tvx) {
    // The engine is made on first use and kept in tvx, so later calls reuse the same one.
    if (!tvx.preciseEngine) tvx.preciseEngine = std::make_shared<precise::PreciseEngine>();
    return *tvx.preciseEngine;
}

AnalysisOutcome analyseTrial(Tvx& tvx, RunObserver& observer) {
    tvx.run.lastKey = observer.pendingKey();
    const AnalysisOutcome outcome = analyseProgramDesign(tvx, observer);
    // Every trial marks the design changed, whatever the outcome.
    tvx.state.unsavedChanges = true;
    RunFlags& run = tvx.run;
    TrialProgress progress{run.viewChanges, !run.optimizerSilent};
    if (progress.mark) {
        // The face flips only on shown trials; a silent optimiser leaves the phase unchanged and
        // the mark fields at 0.
        run.markPhase = !run.markPhase;
        progress.markElement = run.progressElement;
        progress.markColumn = run.progressColumn;
        progress.markFace = run.markPhase;
    }
    observer.trialDone(progress);
    return outcome;
}

}  // namespace tvx
