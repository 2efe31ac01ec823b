// The driven-element optimiser.
#include <cmath>

#include "optimise/optimiser_rules.h"
#include "optimise/optimiser_trial.h"
#include "optimise/progress_display.h"
#include "optimise/search_routines.h"

namespace tvx {

void resonateFedElement(Tvx& tvx) {
    tvx.design.frequency = tvx.optimiser.optimizeFrequency;
    tvx.run.progressElement = 2;
    takePendingKey(tvx);
    if (abortRequested(tvx)) showOneMoment(tvx);
    float& length = tvx.design.elementLength[2];
    const LoopBound bound(tvx);
    // The step is chosen afresh from every analysis's reactance; at least one step is
    // taken unless the reactance is exactly 0. The abort key is not tested here.
    for (;;) {
        const float reactance = tvx.results.feedReactance;
        if (reactance == 0) return;
        const float step = resonanceStep(tvx.optimiser, reactance);
        if (!stepValue(tvx, length, reactance < 0 ? step : -step)) return;
        if (std::abs(tvx.results.feedReactance) < 0.05f || bound.reached(tvx)) return;
    }
}

}  // namespace tvx
