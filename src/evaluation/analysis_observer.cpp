/*
 * A non-zero band upper frequency counts as optimising, which drops both the whole box and the
 * stop on failure.
 */
#include "evaluation/analysis_observer.h"

namespace tvx {

Showing showingOf(const RunFlags& run) {
    const bool optimising = run.bandUpperFrequency != 0;
    return {run.bandwidthIndex == 0 && !run.sweepActive && !(run.bandUpperFrequency > 1),
            !run.sweepActive, !run.sweepActive && !optimising, !optimising};
}

}  // namespace tvx
