/*
 * Plain arithmetic for the optimisers, kept apart from the screen. setStartValues and
 * adjustLengthStep are the only functions here that write state. setStartValues has to run first,
 * because adjustLengthStep falls back to the defaultTrialStep that setStartValues stores, and
 * resonanceStep reads the steps it sets.
 */
#include "optimise/optimiser_rules.h"

#include <cmath>

#include "model/number_text.h"

namespace tvx {

void setStartValues(OptimiserState& state, RunFlags& run, const Design& design) {
    const float f = design.frequency;
    // The edges are computed as the frequency plus (minus) its 1.09 %, in this order.
    run.bandUpperFrequency = f + f * 0.0109f;
    state.bandLowerFrequency = f - f * 0.0109f;
    const float fed = design.elementLength[2];
    // The steps scale with the fed element's length: with a length of 1000 they are coarse 1,
    // trial 0.125 and fine 0.05.
    state.coarseStep = 0.001f * fed;
    state.trialStep = 0.000125f * fed;
    state.defaultTrialStep = state.trialStep;
    state.fineStep = 0.00005f * fed;
    run.progressColumn = progressColumnFor(design.elementCount);
}

int progressColumnFor(float elementCount) {
    // 7 elements give 66 - 3 = 63, and so do 6 elements.
    return 66 - static_cast<int>(std::floor(double(elementCount) * 0.5));
}

float resonanceStep(const OptimiserState& state, float reactance) {
    // The sign is ignored. A reactance of -3 selects trialStep, and 0.5 selects fineStep / 2
    // (0.025 for a fed length of 1000).
    const float size = std::abs(reactance);
    if (size > 5) return state.coarseStep;
    if (size > 1) return state.trialStep;
    return state.fineStep / 2;
}

int spacingPassLimit(int elementCount) {
    // 12 elements give nearestInt(3) + 7 = 10, and 7 elements give 2 + 7 = 9, while 6 elements
    // give 6, so the limit jumps between 6 and 7 elements.
    if (elementCount >= 7) return nearestInt(elementCount * 0.25) + 7;
    return elementCount;
}

namespace {

// A number on the "% done" line: the sign place, the digits, a trailing blank.
std::string percentNumber(int value) {
    return standardForm(float(value));
}

}  // namespace

std::string spacingPercentText(int cycleCount, int passCount, int passLimit, bool spacingsOnly) {
    // passCount = 5 × passLimit maps to 90. With P = 6, pass 34 gives nearest(102) and the text is
    // empty.
    if (nearest(double(passCount) / (5.0 * passLimit) * 90) > 99) return {};
    if (spacingsOnly) {
        const std::string lead = cycleCount == 0 ? " " : "";
        // Cycle 3 gives 60. Cycle 5 or more gives " 90".
        return 20 * cycleCount < 100 ? lead + percentNumber(20 * cycleCount) : lead + " 90";
    }
    return 2 * cycleCount < 10 ? " " + percentNumber(2 * cycleCount) : "  9";
}

std::string lengthPercentText(int passCount, int passLimit) {
    // With P = 4, pass 5 gives 120 and an empty text, so the percentage stops changing after the
    // fourth pass.
    const int q = nearestInt(double(passCount) / passLimit * 96);
    return q <= 99 ? percentNumber(q) : std::string();
}

float wideBandwidthGoal(int elementCount, float previousGoal) {
    if (elementCount <= 2) return previousGoal;
    if (elementCount == 3) return 23;
    if (elementCount == 4) return 24;
    if (elementCount == 5) return 24.5f;
    if (elementCount <= 8) return 25;
    return 25.5f;
}

void adjustLengthStep(OptimiserState& state, float frontToBack, int passesDone,
                      const std::string& autoOption) {
    if (frontToBack <= 30 && passesDone == 0 && autoOption == "D")
        state.trialStep = state.coarseStep / 2;
    else
        state.trialStep = state.defaultTrialStep;
}

float shownLength(float value) {
    const std::string text = numberText(value);
    // A text in exponent form is not cut, since cutting it at eight characters could lose its
    // exponent.
    if (text.find('E') != std::string::npos) return value;
    const double shown = readNumber(text.substr(0, 8));
    return std::isfinite(shown) ? static_cast<float>(shown) : value;
}

}  // namespace tvx
