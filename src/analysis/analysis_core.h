// The whole electrical analysis of a design held in metric units, with no screen and
// no keyboard: geometry preparation, impedance matrix, currents, feed impedance, gain
// and front-to-back ratio. It works only in the fixed arrays of the records.
#pragma once

#include "analysis/pack_variant.h"
#include "model/design.h"
#include "model/results.h"

namespace tvx {

enum class AnalysisOutcome {
    analysed,
    inputError,     // folded fed element too thick for its separation
    notAnalysable,  // outside the formulas' range: some result came out non-finite
};

struct AnalysisSettings {
    float optimizeMode = 0;  // nonzero: the fed element goes to directorSpacing[0]
    float pi = 3.1415927f;
    PackVariant packVariant = PackVariant::automatic;
};

// Lasting changes to the design: director positions re-derived (and the fed element
// moved to a trial position when optimising), elementCount set; on the input error
// the fed element's diameter becomes 0. The boom compensation is taken off the lengths
// for the analysis and put back before returning, on every path.
// Results, currents and lastFrontDistance change only when the outcome is `analysed`;
// frontDistance is re-created every time.
AnalysisOutcome analyseMetricDesign(Design& design, const AnalysisSettings& settings,
                                    AnalysisArrays& arrays, Results& results);

}  // namespace tvx
