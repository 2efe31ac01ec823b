// The element lengths for the highest front-to-back ratio: the automatic design's Max
// FB & BandWidth.
#include "model/number_text.h"
#include "optimise/optimiser_rules.h"
#include "optimise/optimiser_trial.h"
#include "optimise/progress_display.h"
#include "optimise/search_routines.h"
#include "screen/screen_toolkit.h"

namespace tvx {

namespace {

// Ratios above 50 dB count as good enough and stop a loop.
constexpr float kHighestRatio = 50;
constexpr int kStepsPerLoop = 40;
constexpr int kStepsBeforeSecondTrial = 10;

struct RatioSearch {
    Tvx& tvx;
    int n = 0;
    int passes = 0;
    float ratio0 = 0;

    float ratio() const { return tvx.results.frontToBack; }
    float gain() const { return tvx.results.forwardGain; }
};

// One element's shortening (direction -1) or lengthening (+1) loop; false on abort.
bool runLoop(RatioSearch& s, float& length, float direction) {
    Tvx& tvx = s.tvx;
    for (int count = 1;; ++count) {
        const float gain0 = s.gain();
        if (count > kStepsPerLoop || s.ratio() > kHighestRatio) return true;
        const float step = direction * tvx.optimiser.trialStep;
        stepValue(tvx, length, step);
        if (abortRequested(tvx)) return false;
        adjustLengthStep(tvx.optimiser, s.ratio(), s.passes, tvx.commands.autoOption);
        // A step that raised the gain without dropping the ratio below the reference keeps going
        // the same way.
        if (s.gain() > gain0 && s.ratio() >= s.ratio0) continue;
        s.ratio0 = s.ratio();
        // Otherwise the new ratio becomes the reference and one more step is tried, but only
        // within the first 10 steps; the loop stops unless that step beats the reference.
        if (count > kStepsBeforeSecondTrial || s.ratio() > kHighestRatio) return true;
        stepValue(tvx, length, direction * tvx.optimiser.trialStep);
        if (abortRequested(tvx)) return false;
        if (s.ratio() <= s.ratio0) return true;
    }
}

// One pass over the elements; false on abort.
bool runPass(RatioSearch& s) {
    Tvx& tvx = s.tvx;
    for (int element = 1; element <= s.n; ++element) {
        tvx.run.progressElement = element;
        if (element == 2) {
            // The fed element is never stepped; it is resonated again at its turn in each pass.
            resonateFedElement(tvx);
        } else {
            float& length = tvx.design.elementLength[element];
            s.ratio0 = s.ratio();
            // A probe step shortens the element and is not undone. If the ratio fell, the loop
            // lengthens, and its first step brings the element back to where it started.
            stepValue(tvx, length, -tvx.optimiser.trialStep);
            if (abortRequested(tvx)) return false;
            if (!runLoop(s, length, s.ratio0 > s.ratio() ? 1.0f : -1.0f)) return false;
        }
        // The 25% mark appears only once, halfway through the first pass.
        if (s.passes == 0 && element == s.n / 2) showPercent(tvx, 61, " 25");
    }
    return true;
}

}  // namespace

void maximizeFrontToBack(Tvx& tvx) {
    RatioSearch s{tvx};
    s.n = nearestInt(tvx.design.elementCount);
    showPercentLabel(tvx);
    showProgressRow(tvx);
    float& target = tvx.optimiser.frontToBackTarget;
    // The ratio is first raised to the kept target and, if it is still below 30, raised again with
    // the target set to 30.
    if (s.ratio() < target) raiseFrontToBack(tvx);
    if (s.ratio() < 30) {
        target = 30;
        raiseFrontToBack(tvx);
    }
    showProgressRow(tvx);
    tvx.run.optimizerSilent = false;
    const LoopBound bound(tvx);
    // Passes go on until the rounded ratio stays the same over a pass.
    while (!(s.passes > s.n && nearest(s.ratio()) == nearest(s.ratio0)) && !bound.reached(tvx)) {
        if (!runPass(s)) return;
        ++s.passes;
        showPercent(tvx, 61, " 50");
    }
    // A search that ended after exactly n³ passes returns without the final resonance, the message
    // clearing and the beep.
    if (s.passes == s.n * s.n * s.n) return;
    showPercent(tvx, 60, " 100");
    resonateFedElement(tvx);
    clearMessageBox(tvx);
    screenOf(tvx).beep();
}

}  // namespace tvx
