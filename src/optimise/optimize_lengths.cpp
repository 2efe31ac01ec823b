// The element lengths for the best gain at the front-to-back target: choice L, and the
// second stage of Best gain/pattern.
#include <cmath>

#include "model/number_text.h"
#include "optimise/optimiser_rules.h"
#include "optimise/optimiser_trial.h"
#include "optimise/progress_display.h"
#include "optimise/search_routines.h"
#include "screen/screen_toolkit.h"

namespace tvx {

namespace {

// After each pass, a count of up to 4 always runs another pass. Setting the count back to 4 grants
// one more pass before the later tests apply again, because the next increment makes it 5.
constexpr int kPassLimit = 4;  // P
// loopOver tests ++count > 150, so each direction takes at most 150 steps per element.
constexpr int kStepsPerLoop = 150;
constexpr float kLowestResistance = 11;

struct LengthSearch {
    Tvx& tvx;
    int n = 0;
    int passes = 0;
    bool extraPass = true;
    float gain0 = 0;
    float ratio0 = 0;

    float ratio() const { return tvx.results.frontToBack; }
    float gain() const { return tvx.results.forwardGain; }
    float resistance() const { return tvx.results.feedResistance; }
    float target() const { return tvx.optimiser.frontToBackTarget; }
    float step() const { return tvx.optimiser.trialStep; }
    // Once adjustStep sets trialStep to coarse / 2, a loop step becomes 0.75 × coarse.
    float loopStep() const { return 1.5f * step(); }
    void adjustStep() { adjustLengthStep(tvx.optimiser, ratio(), passes, tvx.commands.autoOption); }
    bool loopOver(int count) const {
        return count > kStepsPerLoop || ratio() <= target() || resistance() <= kLowestResistance;
    }
};

enum class Loop { shorten, lengthen, done };

// When a shortening fails to help, it is not undone: the lengthening loop starts from the
// shortened length.
Loop shortenOnce(LengthSearch& s, float& length, int& count) {
    s.gain0 = s.gain();
    if (s.loopOver(++count)) return Loop::done;
    stepValue(s.tvx, length, -s.loopStep());
    if (abortRequested(s.tvx)) return Loop::done;
    s.adjustStep();
    // ratio0 is still the element's reference from before its first trial.
    if (s.gain() > s.gain0 && s.ratio() >= s.ratio0 && s.resistance() > kLowestResistance)
        return Loop::shorten;
    return Loop::lengthen;
}

Loop lengthenOnce(LengthSearch& s, float& length, int& count) {
    s.gain0 = s.gain();
    if (s.loopOver(++count)) return Loop::done;
    stepValue(s.tvx, length, s.loopStep());
    if (abortRequested(s.tvx)) return Loop::done;
    s.adjustStep();
    if (s.gain() > s.gain0 && s.resistance() > kLowestResistance) return Loop::lengthen;
    // A failed lengthening is stepped back once, and once more if the ratio is below the element's
    // reference. With a loop step of 0.1875, a failed step to L + 0.1875 returns to L, and then to
    // L - 0.1875.
    stepValue(s.tvx, length, -s.loopStep());
    if (s.ratio() < s.ratio0) stepValue(s.tvx, length, -s.loopStep());
    return Loop::done;
}

// One element other than the fed element; false on abort.
bool stepElement(LengthSearch& s, int element) {
    Tvx& tvx = s.tvx;
    float& length = tvx.design.elementLength[element];
    s.ratio0 = s.ratio();
    s.gain0 = s.gain();
    stepValue(tvx, length, -s.step());
    if (abortRequested(tvx)) return false;
    // raiseFrontToBack runs before the direction is chosen, so the comparison on the next line
    // sees the raised design.
    if (s.ratio() < s.target()) raiseFrontToBack(tvx);
    // Ties count as help: equal gain and equal ratio choose shortening.
    Loop loop = s.gain() >= s.gain0 && s.ratio() >= s.ratio0 ? Loop::shorten : Loop::lengthen;
    int shortenings = 0;
    int lengthenings = 0;
    // lengthenOnce never returns shorten, so an element goes through at most one switch: from
    // shortening to lengthening to done.
    while (loop != Loop::done)
        loop = loop == Loop::shorten ? shortenOnce(s, length, shortenings)
                                     : lengthenOnce(s, length, lengthenings);
    return !abortRequested(tvx);
}

// One pass from the first element on; false on abort.
bool runPass(LengthSearch& s, int first) {
    Tvx& tvx = s.tvx;
    // The first pass starts at element 2, so element 1 is adjusted only from the second pass on.
    for (int element = first; element <= s.n; ++element) {
        tvx.run.progressElement = element;
        if (element == 2)
            resonateFedElement(tvx);
        else if (!stepElement(s, element))
            return false;
        if (abortRequested(tvx)) return false;
        // Because of floor, a resistance of 11.9 counts as 11 and triggers raiseFeedResistance,
        // while 12.0 does not.
        if (std::floor(s.resistance()) <= kLowestResistance) raiseFeedResistance(tvx);
    }
    return true;
}

enum class Next { pass, finish, aborted };

// Steps 5 to 7 after a pass: finish, or another pass (the pass count perhaps set back).
Next afterPass(LengthSearch& s) {
    const float f = s.ratio();
    const float t = s.target();
    // gain0 is the value the element searches stored last, not a reference taken when the pass
    // began.
    if (s.gain0 > s.gain() && f >= s.tvx.optimiser.selectedTarget) return Next::finish;
    if (s.passes <= kPassLimit) return Next::pass;
    // With a target of 18, a ratio of 19.5 floors to 19, which is above 18 and below 21, so
    // another pass runs.
    if (std::floor(f) > std::floor(t) && std::floor(f) < 21) return Next::pass;
    // With 6 elements the limit is nearestInt(9) = 9, so the tenth pass raises the ratio and
    // finishes.
    if (s.passes > nearestInt(1.5 * s.n)) {
        raiseFrontToBack(s.tvx);
        return Next::finish;
    }
    if (nearest(f) > t + 5) return Next::pass;
    if (nearest(f) < t - 2) {
        s.passes = kPassLimit;
        return Next::pass;
    }
    // extraPass allows this reset only once per search.
    if (s.extraPass && s.resistance() > 30) {
        s.extraPass = false;
        s.passes = kPassLimit;
        return Next::pass;
    }
    return abortRequested(s.tvx) ? Next::aborted : Next::finish;
}

void finish(LengthSearch& s) {
    Tvx& tvx = s.tvx;
    // With a target of 30, a ratio of 28.4 rounds to 28, which is below 29, so the ratio is
    // raised; 28.6 rounds to 29 and is left as it is.
    if (nearest(s.ratio()) < s.target() - 1) raiseFrontToBack(tvx);
    showPercent(tvx, 59, "  100");
    resonateFedElement(tvx);
    screenOf(tvx).beep();
    clearMessageBox(tvx);
}

}  // namespace

void optimizeLengths(Tvx& tvx) {
    LengthSearch s{tvx};
    s.n = nearestInt(tvx.design.elementCount);
    showProgressRow(tvx);
    tvx.run.optimizerSilent = false;
    showPercentLabel(tvx);
    // A ratio below the target is raised before any pass, so each element's reference ratio starts
    // from that raised design.
    if (s.ratio() < s.target()) {
        raiseFrontToBack(tvx);
        if (abortRequested(tvx)) return;
    }
    const LoopBound bound(tvx);
    for (int first = 2;; first = 1) {
        if (!runPass(s, first)) return;
        ++s.passes;
        showPercent(tvx, 61, lengthPercentText(s.passes, kPassLimit));
        const Next next = afterPass(s);
        if (next == Next::aborted) return;
        // The loop bound is checked only after a whole pass has run.
        if (next == Next::finish || bound.reached(tvx)) break;
    }
    finish(s);
}

}  // namespace tvx
