/*
 * Builds the F7 comparison from the designer's results as given and the precise engine's solution
 * of the design; only a solved design gets precise results and a zero-reactance search, otherwise
 * the engine's cause is kept.
 */
#include "frame/precise_comparison.h"

#include <cmath>

#include "figures/bandwidth_vswr.h"
#include "precise/precise_engine.h"
#include "precise/resonance_search.h"

namespace tvx {

ModelComparison compareModels(const Design& design, bool feet, const Results* designer) {
    ModelComparison out;
    if (designer) out.designer = *designer;
    precise::PreciseEngine engine;
    const precise::Solution& s = engine.analyse(design, feet);
    // An unsolved design returns with precise and zeroReactance left empty.
    if (s.status != precise::Status::solved) {
        out.preciseCause = s.cause;
        return out;
    }
    out.precise = precise::resultsOf(s);
    out.zeroReactance = precise::zeroReactanceFrequency(design, feet);
    return out;
}

std::optional<double> vswrOn(const Results& results, double z0) {
    const double vswr = vswrOf(results.feedResistance, results.feedReactance, z0);
    if (!std::isfinite(vswr)) return std::nullopt;
    return vswr;
}

}  // namespace tvx
