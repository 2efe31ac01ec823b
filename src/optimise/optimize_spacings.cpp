// The spacings for the best gain: choice S, and the first stage of Best gain/pattern.
#include <cmath>

#include "model/number_text.h"
#include "optimise/optimiser_rules.h"
#include "optimise/optimiser_trial.h"
#include "optimise/progress_display.h"
#include "optimise/search_routines.h"
#include "screen/screen_toolkit.h"

namespace tvx {

namespace {

// The first three cycles each end in a restart. From the fourth cycle on, a restart happens only
// while the ratio is below selectedTarget, and each such restart counts against passLimit.
constexpr int kCyclesBeforeTargetTest = 4;

// What survives a restart: the cycle and restart counts and the best gain and ratio.
struct SpacingSearch {
    Tvx& tvx;
    int n = 0;
    int passLimit = 0;  // P
    int cycles = 0;
    int restarts = 0;
    // This only ever rises; a trial whose gain falls below it ends the current shrink or grow
    // loop.
    float bestGain = 0;   // Gb
    float bestRatio = 0;  // Fb
    // Set again at every restart.
    bool flag = false;  // the direction flag
    // This counts the completed passes of the current restart. Zero marks the first pass, which
    // starts at element 2.
    int passes = 0;
    // These hold the gain and ratio before the latest trial, which each trial is compared against.
    float gain0 = 0;
    float ratio0 = 0;

    float ratio() const { return tvx.results.frontToBack; }
    float gain() const { return tvx.results.forwardGain; }
    float resistance() const { return tvx.results.feedResistance; }
    float target() const { return tvx.optimiser.frontToBackTarget; }
    // Each trial moves a spacing by three times trialStep.
    float step() const { return 3 * tvx.optimiser.trialStep; }
    bool spacingsOnly() const { return tvx.run.optimizeMode == -1; }
};

enum class Loop { shrink, grow, done };

// The element's spacing S and its guard length Q.
struct Spacing {
    float& value;
    float guard;
};

// Elements are numbered from 1, so element e uses slot e - 1. The guard is a quarter of that
// element's length: a length of 2.0 gives a guard of 0.5, below which the spacing stops moving.
Spacing spacingOf(Design& design, int element) {
    return {design.directorSpacing[element - 1], 0.25f * design.elementLength[element - 1]};
}

// If the best ratio already meets the target, the gain alone picks the direction. Otherwise a
// ratio that did not drop keeps shrinking, and a drop moves the spacing up one step and grows it.
Loop afterFirstTrial(SpacingSearch& s, Spacing sp) {
    if (s.bestRatio >= s.target()) return s.gain() >= s.gain0 ? Loop::shrink : Loop::grow;
    if (s.ratio() >= s.ratio0) return Loop::shrink;
    stepValue(s.tvx, sp.value, s.step());
    return Loop::grow;
}

bool counterDone(const SpacingSearch& s, int count) {
    // The trial cap is n + 20 per loop, so 6 elements allow 26 trials. A ratio below the best so
    // far or a resistance under 10 ohms also ends the loop.
    return count >= s.n + 20 || s.ratio() < s.bestRatio || s.resistance() < 10;
}

Loop shrinkOnce(SpacingSearch& s, Spacing sp, int& count) {
    // A spacing already under its guard hands over to growing instead of shrinking further.
    if (sp.value < sp.guard) return Loop::grow;
    s.gain0 = s.gain();
    if (counterDone(s, ++count)) return Loop::done;
    stepValue(s.tvx, sp.value, -s.step());
    if (abortRequested(s.tvx) || s.gain() < s.bestGain) return Loop::done;
    if (s.bestRatio >= s.target()) {
        if (s.gain() > s.gain0 && s.resistance() >= 10) return Loop::shrink;
    } else {
        if (s.gain() <= s.gain0) return Loop::grow;
        if ((s.flag && s.resistance() > 10) || (s.ratio() >= s.ratio0 && s.resistance() >= 10))
            return Loop::shrink;
    }
    stepValue(s.tvx, sp.value, -s.step());
    return Loop::grow;
}

Loop growOnce(SpacingSearch& s, Spacing sp, int& count) {
    if (sp.value < sp.guard) return Loop::done;
    s.gain0 = s.gain();
    if (counterDone(s, ++count)) return Loop::done;
    stepValue(s.tvx, sp.value, s.step());
    if (abortRequested(s.tvx) || s.gain() < s.bestGain) return Loop::done;
    if (s.bestRatio >= s.target())
        return s.gain() > s.gain0 && s.resistance() > 10 ? Loop::grow : Loop::done;
    // A grow trial that gained nothing ends the element. A trial that gained gain but not ratio
    // steps back down and hands over to shrinking.
    if (s.gain() <= s.gain0) return Loop::done;
    if ((s.flag && s.resistance() > 10) || (s.ratio() > s.ratio0 && s.resistance() > 10))
        return Loop::grow;
    stepValue(s.tvx, sp.value, -s.step());
    return Loop::shrink;
}

// One element's spacing; false on abort.
bool stepSpacing(SpacingSearch& s, int element) {
    Tvx& tvx = s.tvx;
    // The references and the best gain and ratio are refreshed before each element's first trial.
    s.ratio0 = s.ratio();
    s.gain0 = s.gain();
    if (s.gain0 > s.bestGain) s.bestGain = s.gain0;
    if (s.ratio0 > s.bestRatio) s.bestRatio = s.ratio0;
    const Spacing sp = spacingOf(tvx.design, element);
    // The first trial widens the spacing only when the direction flag is set and the ratio exceeds
    // 12 dB; otherwise it narrows it.
    stepValue(tvx, sp.value, s.flag && s.ratio() > 12 ? s.step() : -s.step());
    if (abortRequested(tvx)) return false;
    Loop loop = afterFirstTrial(s, sp);
    int shrinks = 0;
    int grows = 0;
    while (loop != Loop::done && !abortRequested(tvx))
        loop = loop == Loop::shrink ? shrinkOnce(s, sp, shrinks) : growOnce(s, sp, grows);
    return !abortRequested(tvx);
}

// Step 3 of a restart: the direction flag, and the ratio raised first when a small
// array restarts for the first time below its target.
void setDirection(SpacingSearch& s) {
    // A first-cycle run of the full design stage uses a fixed 25 dB as the threshold instead of
    // the working target.
    const float t0 = s.spacingsOnly() || s.restarts > 0 ? s.target() : 25;
    s.flag = s.ratio() > t0;
    if (s.n < 7 && s.restarts == 1 && s.ratio() < t0) {
        const float kept = s.tvx.optimiser.frontToBackTarget;
        // The target is lent to raiseFrontToBack and then put back, so the working target is
        // unchanged afterwards.
        s.tvx.optimiser.frontToBackTarget = t0;
        raiseFrontToBack(s.tvx);
        s.tvx.optimiser.frontToBackTarget = kept;
        s.flag = true;
    }
}

bool anotherPass(const SpacingSearch& s) {
    // Passes continue while the target is unmet and within five times passLimit, while the ratio
    // beats the best so far, or while the flag is set and the limit is not reached.
    const int limit = 5 * s.passLimit;
    return (s.bestRatio <= s.target() && s.passes <= limit) || s.ratio() > s.bestRatio ||
           (s.flag && s.passes < limit);
}

// The passes of one restart; false on abort.
bool runRestart(SpacingSearch& s) {
    Tvx& tvx = s.tvx;
    s.passes = 0;
    tvx.run.optimizerSilent = false;
    s.passLimit = spacingPassLimit(s.n);
    setDirection(s);
    if (abortRequested(tvx)) return false;
    // From here on the analysis takes the fed element's position from this slot.
    tvx.design.directorSpacing[0] = tvx.design.elementPosition[2];
    const LoopBound bound(tvx);
    do {
        const int first = s.passes == 0 ? 2 : 1;
        for (int element = first; element <= s.n; ++element) {
            // On the first pass, element 2 is shown as the first progress mark.
            tvx.run.progressElement = s.passes == 0 && element == 2 ? 1 : element;
            if (!stepSpacing(s, element)) return false;
        }
        ++s.passes;
        showPercent(tvx, 61, spacingPercentText(s.cycles, s.passes, s.passLimit, s.spacingsOnly()));
    } while (anotherPass(s) && !bound.reached(tvx));
    return true;
}

void finish(SpacingSearch& s) {
    Tvx& tvx = s.tvx;
    s.restarts = 0;
    // Only the spacings-only choice reports 100% and beeps; as the first stage of Best
    // gain/pattern it leaves " 10".
    if (s.spacingsOnly()) {
        showPercent(tvx, 61, "100");
        screenOf(tvx).beep();
    } else {
        showPercent(tvx, 61, " 10");
    }
    showArrayLength(tvx);
    resonateFedElement(tvx);
}

}  // namespace

void optimizeSpacings(Tvx& tvx) {
    SpacingSearch s{tvx};
    // The element count is rounded to an integer once and then bounds every pass.
    s.n = nearestInt(tvx.design.elementCount);
    tvx.run.progressColumn = progressColumnFor(tvx.design.elementCount);
    showProgressRow(tvx);
    showPercentLabel(tvx);
    for (;;) {
        if (!runRestart(s)) return;
        ++s.cycles;
        bool restart = s.cycles < kCyclesBeforeTargetTest;
        if (!restart && s.ratio() < tvx.optimiser.selectedTarget)
            restart = ++s.restarts <= s.passLimit;
        if (!restart) break;
        // The fed element is brought back to resonance before each new restart measures its
        // direction.
        resonateFedElement(tvx);
    }
    finish(s);
}

}  // namespace tvx
