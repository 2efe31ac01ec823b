// Values owned by the optimisers and the sweeps that the analysis reads to decide what
// it does and draws, and the progress display it moves.
#pragma once

#include <string>

namespace tvx {

struct RunFlags {
    float optimizeMode = 0;        // nonzero: the fed element sits at directorSpacing[0]
    float bandUpperFrequency = 0;  // nonzero while an optimisation runs
    float sweepActive = 0;         // 1: results are computed but not shown
    float bandwidthIndex = 0;      // nonzero while the bandwidth table is computed
    float viewChanges = 0;         // 1: the form's values are redrawn after every trial
    float optimizerSilent = 0;     // 1: no progress mark
    float progressElement = 0;     // element whose mark alternates; 0 none
    float progressColumn = 0;      // screen column of element 1 in the progress row
    float markPhase = 0;           // 0 or 1: which face the mark shows
    std::string lastKey;           // key found pending before the last re-analysis
};

}  // namespace tvx
