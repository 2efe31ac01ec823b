// The pattern tables and the sweep of a loaded, analysed design (batch_analysis.h) by
// the model a command line chose: the designer's from the analysis the loading made,
// the precise model's solved here. The tables are the same either way, so the texts
// and pictures made from them do not depend on the model.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "commands/batch_analysis.h"
#include "figures/bandwidth_sweep.h"
#include "figures/pattern_tables.h"

namespace tvx {

struct ModelPattern {
    PatternTables tables;
    float forwardGain = 0;  // dBi, by the same model
};

// Nothing when the precise model cannot solve the design; `error` then holds the
// error text of --analyze.
std::optional<ModelPattern> modelPattern(const LoadedDesign& loaded, AnalysisModel model,
                                         std::string& error);

// The samples of `plan`, highest frequency first. Nothing, with `error`, when the
// precise model cannot solve the design at its own frequency.
std::optional<std::vector<SweepSample>> modelSweep(const Design& design, const ProgramState& state,
                                                   AnalysisModel model, const SweepPlan& plan,
                                                   std::string& error);

}  // namespace tvx
