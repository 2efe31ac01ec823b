/*
 * Builds a design's wire geometry into the engine's own buffer and solves it with the reused
 * solver. A build fault is returned through a separate stored Solution.
 */
#include "precise/precise_engine.h"

namespace tvx::precise {

const Solution& PreciseEngine::analyse(const Design& design, bool feet) {
    const auto fault = buildDesignGeometry(design, feet, segmentation_, geometry_);
    if (!fault.empty()) {
        // Reset so that no figures from an earlier refusal survive alongside the new cause.
        refused_ = Solution{};
        refused_.cause = fault;
        return refused_;
    }
    return solver_.solve(geometry_);
}

Results resultsOf(const Solution& solution) {
    Results r;
    // Narrowed to floats for the results record.
    r.forwardGain = static_cast<float>(solution.forwardGain);
    r.frontToBack = static_cast<float>(solution.frontToBack);
    r.feedResistance = static_cast<float>(solution.feedImpedance.real());
    r.feedReactance = static_cast<float>(solution.feedImpedance.imag());
    return r;
}

}  // namespace tvx::precise
