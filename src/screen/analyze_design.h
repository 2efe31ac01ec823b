// The analysis as the rest of the designer calls it: the analysis step (on the design in
// whatever units it is held, with the program's flags, leaving the results record
// behind) shown on the designer's screen by an AnalysisPresenter.
#pragma once

#include "analysis/analysis_core.h"
#include "program/tvx.h"

namespace tvx {

// Analyses the current design and, when the program has a console, shows it: the
// working notice, the results box, or the message of a design that cannot be analysed
// (which waits for a key, except while an optimisation runs: bandUpperFrequency
// nonzero). On `inputError` the fed element's diameter is 0 afterwards.
// Without a console (batch analysis) nothing is drawn.
AnalysisOutcome analyzeDesign(Tvx& tvx);

// The analysis entry of the optimisers, compensations and sweeps (analyseTrial): takes
// one pending key into run.lastKey first, redraws the form's values while viewChanges is
// on, marks the design changed and moves the progress mark. Reports to the run's
// presenter when one is installed (RunPresenterScope).
AnalysisOutcome reanalyze(Tvx& tvx);

}  // namespace tvx
