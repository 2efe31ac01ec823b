/*
 * Analyses one design held in metres and MHz and fills its results, currents and element
 * distances. The director count is checked and rounded, then the geometry is prepared on the
 * design itself: boom compensation is taken off every length, director positions are chained from
 * their spacings, and the fed element may be moved to an optimiser trial position. The impedance
 * matrix is then filled, factorised in place and solved with a unit excitation on the fed element,
 * giving currents from which the feed impedance, gain and front-to-back ratio are computed.
 * Results and currents are written only when every figure is finite.
 */
#include "analysis/analysis_core.h"

#include <cmath>

#include "analysis/feed_impedance.h"
#include "analysis/forward_gain.h"
#include "analysis/impedance_matrix.h"
#include "analysis/symmetric_solver.h"
#include "model/number_text.h"

namespace tvx {

namespace {

// Unlike directorCount(), which clamps, the analysis takes a count outside 0..15 as a
// design it cannot analyse: clamping would analyse another antenna than the one held.
bool validDirectorCount(float count) {
    if (!std::isfinite(count)) return false;
    // The count is rounded as nearest() does before the range check, so 15.4 is accepted as 15
    // directors and 15.6 is rejected as 16.
    const double d = nearest(count);
    return d >= 0 && d <= kMaxDirectors;
}

void shiftLengths(Design& design, int n, double by) {
    for (int i = 1; i <= n; ++i)
        design.elementLength[i] = static_cast<float>(design.elementLength[i] + by);
}

// Wavelength, bare element lengths, director positions, trial fed-element position.
void prepareGeometry(Design& design, int directors, float optimizeMode) {
    const float lambda = static_cast<float>(300.0 / design.frequency);
    // The lengths are shifted back on both later returns, so they change only for the analysis
    // itself.
    if (design.boomCompensation != 0) shiftLengths(design, directors + 2, -design.boomCompensation);
    auto& position = design.elementPosition;
    // Positions accumulate: with the fed element at 3.169 and a spacing of 3.169, director 1 sits
    // at 6.338.
    for (int d = 1; d <= directors; ++d)
        position[d + 2] = static_cast<float>(double(position[d + 1]) + design.directorSpacing[d]);
    // Slot 0 of the spacings carries a trial fed-element position. It is used only in optimise
    // mode and only between 0.1 and 0.25 wavelength, about 2.11 to 5.28 at 14.2 MHz.
    const float trial = design.directorSpacing[0];
    if (optimizeMode != 0 && trial >= static_cast<float>(0.1 * lambda) &&
        trial <= static_cast<float>(0.25 * lambda))
        position[2] = trial;
    design.elementCount = static_cast<float>(directors + 2);
    position[0] = 0;
    position[1] = 0;
}

void describeElements(const Design& design, int n, double k, ElementGeometry& g) {
    g.n = n;
    g.k = k;
    for (int i = 1; i <= n; ++i) {
        g.trig[i] = elementTrig(double(design.elementLength[i]) / 2, k);
        // The diameter is in millimetres and the radius in metres, so 25 gives 0.0125.
        g.radius[i] = design.elementDiameter[i] * 0.001 / 2;
        g.position[i] = design.elementPosition[i];
    }
}

bool allFinite(const Results& r, const ElementArray& re, const ElementArray& im, int n) {
    bool finite = std::isfinite(r.forwardGain) && std::isfinite(r.frontToBack) &&
                  std::isfinite(r.feedResistance) && std::isfinite(r.feedReactance);
    for (int i = 1; i <= n; ++i)
        finite = finite && std::isfinite(re[i]) && std::isfinite(im[i]);
    return finite;
}

}  // namespace

AnalysisOutcome analyseMetricDesign(Design& design, const AnalysisSettings& settings,
                                    AnalysisArrays& arrays, Results& results) {
    arrays.frontDistance.fill(0);
    if (!validDirectorCount(design.directorCount)) return AnalysisOutcome::notAnalysable;
    const int directors = nearestInt(design.directorCount);
    const int n = directors + 2;
    prepareGeometry(design, directors, settings.optimizeMode);
    // At 14.2 MHz, k = 2 * pi * 14.2 / 300, about 0.297 radians per metre.
    const float k = static_cast<float>(double(settings.pi) * design.frequency * 2 / 300);

    ElementGeometry g;
    describeElements(design, n, k, g);
    FoldedDipole fold;
    const bool folded = design.foldedDipole != 0;
    if (folded) {
        // A fold too wide for its diameter zeroes the fed element's diameter and restores the
        // lengths before reporting an input error.
        if (foldedDiameterTooLarge(design.elementDiameter[2], design.foldSeparation)) {
            design.elementDiameter[2] = 0;
            if (design.boomCompensation != 0) shiftLengths(design, n, design.boomCompensation);
            return AnalysisOutcome::inputError;
        }
        fold = foldedDipole(design.elementDiameter[2], design.foldSeparation,
                            design.elementLength[2], k);
        g.radius[2] = fold.equivalentRadius;
    }

    ElementArray distance{};
    const PackVariant packs = chosenPackVariant(settings.packVariant);
    fillImpedanceMatrix(g, arrays.impedanceRe, arrays.impedanceIm, distance, packs);

    for (int i = 1; i <= n; ++i)
        arrays.excitation[i] = 0;
    arrays.excitation[2] = 1;
    ElementArray currentRe{}, currentIm{};
    for (int i = 1; i <= n; ++i)
        currentRe[i] = arrays.excitation[i];
    // The factorisation overwrites the impedance arrays, so they no longer hold the matrix after
    // this call.
    factoriseSymmetric(arrays.impedanceRe, arrays.impedanceIm, n, packs);
    solveFactorised(arrays.impedanceRe, arrays.impedanceIm, n, currentRe, currentIm);

    Results fresh;
    FeedImpedance feed = dipoleFeedImpedance(currentRe[2], currentIm[2]);
    if (folded) feed = foldedFeedImpedance(feed, fold);
    fresh.feedResistance = feed.resistance;
    fresh.feedReactance = feed.reactance;
    const GainResults gain = forwardGainAndRatio(g, currentRe, currentIm, settings.pi);
    fresh.forwardGain = gain.forwardGain;
    fresh.frontToBack = gain.frontToBack;

    if (design.boomCompensation != 0) shiftLengths(design, n, design.boomCompensation);
    // When any figure is not finite, the caller's results and currents keep their previous values.
    if (!allFinite(fresh, currentRe, currentIm, n)) return AnalysisOutcome::notAnalysable;

    results = fresh;
    for (int i = 1; i <= n; ++i) {
        arrays.currentRe[i] = currentRe[i];
        arrays.currentIm[i] = currentIm[i];
    }
    // Only n - 1 distances are copied, elements 1 to n - 1.
    for (int i = 1; i < n; ++i) {
        arrays.lastFrontDistance[i] = distance[i];
        arrays.frontDistance[i] = distance[i];
    }
    return AnalysisOutcome::analysed;
}

}  // namespace tvx
