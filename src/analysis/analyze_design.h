// The analysis as the rest of the designer calls it: on the design in whatever units
// it is held, with the program's flags, leaving the results record behind.
#pragma once

#include "analysis/analysis_core.h"
#include "frame/tvx.h"

namespace tvx {

// Analyses the current design. The caller shows the outcome: the results box after
// `analysed`; `inputError` has already beeped and set the fed element's diameter to 0.
AnalysisOutcome analyzeDesign(Tvx& tvx);

// The analysis entry of the optimisers, compensations and sweeps: takes one pending key
// into run.lastKey first, marks the design changed and moves the progress mark.
AnalysisOutcome reanalyze(Tvx& tvx);

}  // namespace tvx
