// The precise model's figures of the design on the form beside the designer's: what the
// precise figures screen (F7) shows, without the screen.
#pragma once

#include <optional>
#include <string>

#include "model/design.h"
#include "model/results.h"

namespace tvx {

struct ModelComparison {
    // Nothing where the designer's analysis has no results for the design.
    std::optional<Results> designer;
    // Nothing where the precise model cannot solve the design; preciseCause says why.
    std::optional<Results> precise;
    std::string preciseCause;
    // The frequency (MHz) where the precise feed reactance is zero, within
    // precise::kResonanceSpan of the design frequency; nothing when there is none.
    std::optional<double> zeroReactance;
};

// The design held in feet and inches when `feet`, else metric; `designer` the results of
// its designer's analysis, or null when it has none.
ModelComparison compareModels(const Design& design, bool feet, const Results* designer);

// The VSWR of a model's feed impedance on a line of z0 ohms; nothing where it has no
// finite value (no resistance, or no reference).
std::optional<double> vswrOn(const Results& results, double z0);

}  // namespace tvx
