/*
 * Runs the analysis step with a screen presenter. Each call makes a new presenter, except that
 * reanalyze uses the run's installed presenter when there is one.
 */
#include "screen/analyze_design.h"

#include "evaluation/analysis_step.h"
#include "screen/analysis_presenter.h"

namespace tvx {

AnalysisOutcome analyzeDesign(Tvx& tvx) {
    AnalysisPresenter presenter(tvx);
    return analyseProgramDesign(tvx, presenter);
}

AnalysisOutcome reanalyze(Tvx& tvx) {
    if (tvx.console.run != nullptr) return analyseTrial(tvx, *tvx.console.run);
    AnalysisPresenter presenter(tvx);
    return analyseTrial(tvx, presenter);
}

}  // namespace tvx
