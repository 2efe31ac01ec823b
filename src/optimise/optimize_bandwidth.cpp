// Balancing the front-to-back ratio at the two band edges, 1.09 % either side of the
// design frequency.
#include <cmath>

#include "model/number_text.h"
#include "optimise/optimiser_trial.h"
#include "optimise/progress_display.h"
#include "optimise/search_routines.h"

namespace tvx {

namespace {

struct BandSearch {
    Tvx& tvx;
    int n = 0;
    bool wide = false;
    float tolerance = 0;   // m
    int edge = 0;          // 1 lower, 2 upper; 0 before the first element
    float lowerRatio = 0;  // Fm
    float upperRatio = 0;  // Fp
    float bestLower = 0;
    float bestUpper = 0;
    int missedPasses = 0;  // Wide passes balanced within 1 dB but below the goal

    float ratio() const { return tvx.results.frontToBack; }
    // The ratio of the last analysis goes to the edge its reactance's sign points to.
    void record() { (tvx.results.feedReactance < 0 ? lowerRatio : upperRatio) = ratio(); }
};

enum class Trial { none, shorten, lengthen };

// Step 6.6: which way the element goes and the edge its trial is judged at next.
Trial chooseTrial(BandSearch& s, int element) {
    if (element >= 3) {
        if (s.lowerRatio >= s.upperRatio) {
            s.edge = 2;
            return Trial::shorten;
        }
        s.edge = 3 - s.edge;
        return Trial::lengthen;
    }
    if (s.lowerRatio == s.upperRatio) {
        s.edge = 1;
        return Trial::none;
    }
    s.edge = s.lowerRatio > s.upperRatio ? 2 : 1;
    return Trial::lengthen;
}

enum class ElementEnd { next, passOver, aborted };

ElementEnd stepElement(BandSearch& s, int element) {
    Tvx& tvx = s.tvx;
    OptimiserState& opt = tvx.optimiser;
    tvx.run.progressElement = element;
    s.edge = s.edge % 2 + 1;
    if (s.edge == 1) tvx.design.frequency = opt.bandLowerFrequency;
    if (s.edge == 2) tvx.design.frequency = tvx.run.bandUpperFrequency;
    s.record();
    if (element != 2) {
        if (abortRequested(tvx)) return ElementEnd::aborted;
        const Trial trial = chooseTrial(s, element);
        if (trial != Trial::none) {
            float& length = tvx.design.elementLength[element];
            stepValue(tvx, length, trial == Trial::shorten ? -opt.trialStep : opt.trialStep);
            if (abortRequested(tvx)) return ElementEnd::aborted;
            s.record();
            if (std::abs(s.lowerRatio - s.upperRatio) < s.tolerance)
                s.edge = trial == Trial::shorten ? 1 : 2;
        }
    }
    if (s.n == 2) {
        tvx.design.frequency = opt.optimizeFrequency;
        runAnalysis(tvx);
        return ElementEnd::passOver;
    }
    invertMarkPhase(tvx);
    if (s.lowerRatio < s.bestLower && s.upperRatio < s.bestUpper) return ElementEnd::passOver;
    s.bestUpper = s.upperRatio;
    s.bestLower = s.lowerRatio;
    return ElementEnd::next;
}

// Step 7: true when the search is over.
bool balanced(BandSearch& s) {
    if (s.wide && std::abs(s.upperRatio - s.lowerRatio) <= 1) {
        if (s.ratio() >= s.tvx.optimiser.bandwidthGoal) return true;
        ++s.missedPasses;
    } else if (std::floor(s.upperRatio) == std::floor(s.lowerRatio)) {
        return true;
    }
    return s.missedPasses > 10 * s.n;
}

// Steps 2 to 5: resistance and ratio raised at the design frequency, the fed element
// resonant, then both edges analysed. False on abort.
bool prepare(BandSearch& s) {
    Tvx& tvx = s.tvx;
    OptimiserState& opt = tvx.optimiser;
    if (tvx.results.feedResistance < 12) {
        tvx.design.frequency = opt.optimizeFrequency;
        raiseFeedResistance(tvx);
    }
    if (s.ratio() < opt.frontToBackTarget) {
        tvx.design.frequency = opt.optimizeFrequency;
        raiseFrontToBack(tvx);
    }
    if (abortRequested(tvx)) return false;
    resonateFedElement(tvx);
    tvx.design.frequency = tvx.run.bandUpperFrequency;
    runAnalysis(tvx);
    s.upperRatio = s.ratio();
    tvx.design.frequency = opt.bandLowerFrequency;
    runAnalysis(tvx);
    s.lowerRatio = s.ratio();
    return true;
}

}  // namespace

void optimizeBandwidth(Tvx& tvx) {
    BandSearch s{tvx};
    s.n = nearestInt(tvx.design.elementCount);
    s.wide = tvx.optimiser.menuKey == "W";
    s.tolerance = s.wide ? 1.0f : 3.0f;
    showProgressRow(tvx);
    if (!prepare(s)) return;
    const LoopBound bound(tvx);
    for (;;) {
        for (int element = 1; element <= s.n; ++element) {
            const ElementEnd end = stepElement(s, element);
            if (end == ElementEnd::aborted) return;
            if (end == ElementEnd::passOver) break;
        }
        if (balanced(s) || bound.reached(tvx)) break;
    }
    tvx.design.frequency = tvx.optimiser.optimizeFrequency;
    if (s.ratio() < tvx.optimiser.frontToBackTarget)
        raiseFrontToBack(tvx);
    else
        runAnalysis(tvx);
}

}  // namespace tvx
