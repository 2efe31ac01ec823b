#include "precise/precise_engine.h"

namespace tvx::precise {

const Solution& PreciseEngine::analyse(const Design& design, bool feet) {
    const auto fault = buildDesignGeometry(design, feet, segmentation_, geometry_);
    if (!fault.empty()) {
        refused_ = Solution{};
        refused_.cause = fault;
        return refused_;
    }
    return solver_.solve(geometry_);
}

}  // namespace tvx::precise
