// Trading gain for a feed resistance above 12.5 ohms.
#include "model/number_text.h"
#include "optimise/optimiser_trial.h"
#include "optimise/search_routines.h"

namespace tvx {

namespace {

constexpr float kWantedResistance = 12.5f;
constexpr int kStepsPerElement = 25;

struct Reference {
    float gain = 0;
    float ratio = 0;
    float resistance = 0;
};

Reference current(const Results& results) {
    return {results.forwardGain, results.frontToBack, results.feedResistance};
}

// Trials go on in one direction while they raise the resistance and cost gain.
bool worthGoingOn(const Results& results, const Reference& before) {
    return results.feedResistance > before.resistance && results.forwardGain < before.gain;
}

enum class Direction { shorten, lengthen };

// One element: a first shortening trial, then the shortening loop (which may turn
// into the lengthening loop) or the lengthening loop. False on abort.
bool stepElement(Tvx& tvx, int element) {
    float& length = tvx.design.elementLength[element];
    const float step = tvx.optimiser.trialStep;
    tvx.run.progressElement = element;
    Reference before = current(tvx.results);
    stepValue(tvx, length, -step);
    if (abortRequested(tvx)) return false;
    const Results& r = tvx.results;
    Direction direction = r.feedResistance >= before.resistance ||
                                  (r.frontToBack > before.ratio && r.forwardGain < before.gain)
                              ? Direction::shorten
                              : Direction::lengthen;
    for (int count = 1;; ++count) {  // one counter for both loops of the element
        before = current(tvx.results);
        if (count > kStepsPerElement || r.feedResistance > kWantedResistance) return true;
        stepValue(tvx, length, direction == Direction::shorten ? -step : step);
        if (abortRequested(tvx)) return false;
        if (worthGoingOn(tvx.results, before)) continue;
        if (direction == Direction::lengthen) return true;
        direction = Direction::lengthen;
    }
}

}  // namespace

void raiseFeedResistance(Tvx& tvx) {
    const LoopBound bound(tvx);
    const int n = nearestInt(tvx.design.elementCount);
    do {
        for (int element = 1; element <= n; ++element) {
            if (element == 2)
                resonateFedElement(tvx);
            else if (!stepElement(tvx, element))
                return;
        }
    } while (tvx.results.feedResistance <= kWantedResistance && !bound.reached(tvx));
}

}  // namespace tvx
