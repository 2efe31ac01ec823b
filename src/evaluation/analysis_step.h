// The designer's analysis step: the design as the designer holds it (metric, or feet
// and inches) through the engine, with nothing drawn. The units round trip is the
// designer's own, bit for bit: a design held in feet is converted to metric, analysed
// and converted back.
#pragma once

#include "analysis/analysis_core.h"
#include "evaluation/analysis_observer.h"
#include "program/tvx.h"

namespace tvx {

// The design in its own units (`feet` true: feet and inches) analysed in place; see
// analyseMetricDesign for what it changes.
AnalysisOutcome analyseInOwnUnits(Design& design, bool feet, const AnalysisSettings& settings,
                                  AnalysisArrays& arrays, Results& results);

// The designer's design analysed with the program's settings, its state marked analysed
// and the results record current when the analysis worked; `observer` hears of the
// start and the end. With the precise model chosen (tvx.model) the designer's analysis
// still runs first, for what it leaves in the design (positions, element count, the
// checks of a design it cannot analyse) and in the arrays; the results record then
// takes the precise model's figures. A design the precise model cannot solve is not
// analysable, and the record keeps the results it had.
AnalysisOutcome analyseProgramDesign(Tvx& tvx, AnalysisObserver& observer);

// One trial of a run (an optimiser's, a compensation's): the key pressed since the last
// trial taken into run.lastKey first, then analyseProgramDesign, the design marked
// changed, and the observer told the trial is over.
AnalysisOutcome analyseTrial(Tvx& tvx, RunObserver& observer);

// The program's precise workspace, made at its first use (see Tvx::preciseEngine).
precise::PreciseEngine& preciseEngineOf(Tvx& tvx);

}  // namespace tvx
