// Raising the front-to-back ratio towards the working target.
#include "model/number_text.h"
#include "optimise/optimiser_trial.h"
#include "optimise/search_routines.h"

namespace tvx {

namespace {

constexpr int kPassLimit = 200;
constexpr int kStepsPerLoop = 100;

struct Search {
    Tvx& tvx;
    bool wide;     // the Wide bandwidth stage runs: the gain may not rise
    float target;  // frontToBackTarget
    float step;    // trialStep
    float ratio0 = 0;
    float gain0 = 0;

    float ratio() const { return tvx.results.frontToBack; }
    float gain() const { return tvx.results.forwardGain; }
    void keep() {
        ratio0 = ratio();
        gain0 = gain();
    }
    bool better() const { return ratio() > ratio0 && (wide ? gain() <= gain0 : gain() > gain0); }
};

enum class Direction { shorten, lengthen };

Direction firstDirection(const Search& s) {
    const float f = s.ratio();
    const float g = s.gain();
    if (s.wide) {
        if (f < s.target) return Direction::lengthen;
        return g <= s.gain0 ? Direction::shorten : Direction::lengthen;
    }
    if (f >= s.target) return g <= s.gain0 ? Direction::shorten : Direction::lengthen;
    if (f > s.ratio0 || g < s.gain0) return Direction::lengthen;
    return g <= s.gain0 ? Direction::shorten : Direction::lengthen;
}

enum class ElementEnd { next, aborted };

// The shortening loop, which hands over to the lengthening loop when a trial is not
// better; the lengthening loop takes back a last step that lowered the ratio.
ElementEnd stepElement(Search& s, int element) {
    Tvx& tvx = s.tvx;
    float& length = tvx.design.elementLength[element];
    s.keep();
    stepValue(tvx, length, s.wide ? -2.075 * s.step : -2.0 * s.step);
    if (abortRequested(tvx)) return ElementEnd::aborted;
    Direction direction = firstDirection(s);
    for (int count = 1; direction == Direction::shorten; ++count) {
        if (abortRequested(tvx)) {
            resonateFedElement(tvx);
            return ElementEnd::aborted;
        }
        s.keep();
        if (count > kStepsPerLoop || s.ratio() >= s.target) return ElementEnd::next;
        stepValue(tvx, length, -2.0 * s.step);
        if (abortRequested(tvx)) return ElementEnd::aborted;
        if (!s.better()) direction = Direction::lengthen;
    }
    for (int count = 1;; ++count) {
        s.keep();
        if (count > kStepsPerLoop || s.ratio() >= s.target) return ElementEnd::next;
        stepValue(tvx, length, 2.0 * s.step);
        if (abortRequested(tvx)) return ElementEnd::aborted;
        if (s.better()) continue;
        if (s.ratio() < s.ratio0) stepValue(tvx, length, -2.0 * s.step);
        return ElementEnd::next;
    }
}

enum class PassEnd { targetMet, notMet, aborted };

PassEnd runPass(Search& s) {
    Tvx& tvx = s.tvx;
    const int n = nearestInt(tvx.design.elementCount);
    for (int element = 1; element <= n; ++element) {
        tvx.run.progressElement = element;
        if (element == 2) {
            if (!s.wide) resonateFedElement(tvx);
        } else if (stepElement(s, element) == ElementEnd::aborted) {
            return PassEnd::aborted;
        }
        if (s.ratio() >= s.target) return PassEnd::targetMet;
        if (abortRequested(tvx)) return PassEnd::aborted;
    }
    return PassEnd::notMet;
}

}  // namespace

void raiseFrontToBack(Tvx& tvx) {
    Search s{tvx, tvx.optimiser.menuKey == "W", tvx.optimiser.frontToBackTarget,
             tvx.optimiser.trialStep};
    // Another pass follows while at most kPassLimit passes have missed the target.
    for (int missed = 1;; ++missed) {
        if (runPass(s) != PassEnd::notMet) return;
        if (s.ratio() <= 0) return;
        // The next pass starts its first element from a reference of 0 dB.
        tvx.results.frontToBack = 0;
        if (missed > kPassLimit) break;
    }
    // The last pass left the ratio at 0: the results are made those of the design again.
    runAnalysis(tvx);
}

}  // namespace tvx
