// Values owned by the optimisers and the sweeps that the analysis reads to decide what
// it does and draws, and the progress display it moves.
#pragma once

#include <string>

namespace tvx {

struct RunFlags {
    // Nonzero: the fed element sits at directorSpacing[0]. The Best gain/pattern choice
    // sets it to the element count, which the analysis reads as a number.
    float optimizeMode = 0;
    float bandUpperFrequency = 0;  // nonzero while an optimisation runs
    bool sweepActive = false;      // results are computed but not shown
    int bandwidthIndex = 0;        // nonzero while the bandwidth table is computed
    bool viewChanges = false;      // the form's values are redrawn after every trial
    bool optimizerSilent = false;  // no progress mark
    int progressElement = 0;       // element whose mark alternates; 0 none
    int progressColumn = 0;        // screen column of element 1 in the progress row
    bool markPhase = false;        // which face the mark shows: false the first
    std::string lastKey;           // key found pending before the last re-analysis
};

}  // namespace tvx
