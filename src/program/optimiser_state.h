// What the optimisers share: the values fixed when an optimisation starts (band edges,
// step sizes), the targets, the last menu key, and the run's own bookkeeping. Lives for
// the whole program run; each optimisation sets again what it needs at its start.
//
// The values the analysis itself reads (optimizeMode, bandUpperFrequency, the progress
// mark, lastKey) are in RunFlags.
#pragma once

#include <cstdint>
#include <string>

namespace tvx {

struct OptimiserState {
    float optimizeFrequency = 0;   // the design frequency when the optimisation started
    float bandLowerFrequency = 0;  // frequency - 1.09 %
    float coarseStep = 0;          // 0.001 x the fed element's length
    float trialStep = 0;           // 0.000125 x the fed element's length, or coarseStep / 2
    float defaultTrialStep = 0;    // trialStep as the optimisation started
    float fineStep = 0;            // 0.00005 x the fed element's length
    float selectedTarget = 0;      // front-to-back target chosen (35, 30, 25 dB); 0 none
    float frontToBackTarget = 0;   // working target of the routine that runs, dB
    float bandwidthGoal = 0;       // front-to-back goal of the Wide bandwidth choice, dB
    std::string menuKey;           // last key of an optimiser menu, upper case

    // An Esc read by any analysis of the run stays the run's lastKey until the run
    // ends, so no routine's own analyses can swallow it before the abort test sees it.
    bool abortHeld = false;
    // Analyses made by the optimisers since program start: the loops without a bound
    // of their own measure their length in it.
    std::uint64_t analysisCount = 0;
    // analysisCount when the running optimisation started: the whole run is bounded too.
    std::uint64_t runStartCount = 0;
};

}  // namespace tvx
