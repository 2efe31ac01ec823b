/*
 * Fills pattern tables and frequency sweeps from the chosen model. The designer's model reuses the
 * analysis that loading made. The precise model is solved here by a fresh engine, and its failure
 * becomes the --analyze error text. Either way the tables have the same form.
 */
#include "commands/model_figures.h"

#include "commands/model_option.h"
#include "figures/precise_pattern_tables.h"
#include "figures/precise_sweep.h"
#include "plots/pattern_plot.h"
#include "precise/precise_engine.h"

namespace tvx {

std::optional<ModelPattern> modelPattern(const LoadedDesign& loaded, AnalysisModel model,
                                         std::string& error) {
    if (model == AnalysisModel::designer)
        return ModelPattern{patternTables(patternSourceOf(loaded.design, loaded.analysis)),
                            loaded.results.forwardGain};
    precise::PreciseEngine engine;
    // The state's units flag is passed as the engine's feet switch.
    const precise::Solution& s = engine.analyse(loaded.design, loaded.state.unitsFeet != 0);
    if (s.status != precise::Status::solved) {
        error = preciseFailure(s.cause);
        return std::nullopt;
    }
    // The tables are built from engine.solver() while the local engine still holds its solution.
    return ModelPattern{precisePatternTables(engine.solver()), static_cast<float>(s.forwardGain)};
}

std::optional<std::vector<SweepSample>> modelSweep(const Design& design, const ProgramState& state,
                                                   AnalysisModel model, const SweepPlan& plan,
                                                   std::string& error) {
    const bool feet = state.unitsFeet != 0;
    if (model == AnalysisModel::designer) return sweepDesign(design, feet, state.pi, plan);
    PreciseSweep sweep = preciseSweep(design, feet, sweepFrequencies(design.frequency, plan));
    // An empty precise sweep counts as the design not solving, with the sweep's own cause.
    if (sweep.samples.empty()) {
        error = preciseFailure(sweep.cause);
        return std::nullopt;
    }
    return std::move(sweep.samples);
}

}  // namespace tvx
