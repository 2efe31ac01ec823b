// The bandwidth sweep without a screen: the sample frequencies around the design
// frequency and the analysis of the design at each of them.
//
// The sweep works on a metric copy of the design, so the design record itself is never
// touched: no frequency to put back, no unit round trip, nothing left behind when a
// sample cannot be analysed.
#pragma once

#include <vector>

#include "analysis/analysis_core.h"
#include "model/design.h"
#include "model/results.h"

namespace tvx {

// The bandwidth table: 21 samples from 1.25 % above to 1.25 % below the design frequency.
inline constexpr int kBandwidthSamples = 21;

// Which frequencies a sweep takes. The F6 table's: the first is the design frequency
// times upperFactor, each next one the previous minus the design frequency times
// stepFactor. A plan with a span instead places each sample on its own, in double
// precision from the design frequency, so that thousands of steps carry no rounding.
struct SweepPlan {
    int points = kBandwidthSamples;
    double upperFactor = 1.0125;
    double stepFactor = 0.00125;
    double span = 0;  // above 0: the whole width as a fraction of the design frequency
};

// Limits of a plan asked for on the command line.
inline constexpr int kMinSweepPoints = 2;
inline constexpr int kMaxSweepPoints = 10001;
inline constexpr double kMaxSweepSpanPercent = 50;

// `points` samples spread evenly over `spanPercent` of the design frequency, the whole
// width from the highest to the lowest, centred on the design frequency (the middle
// sample of an odd count is the design frequency itself). Points and span must lie
// within the limits above (the caller checks).
SweepPlan sweepPlanFor(int points, double spanPercent);

// The frequencies of a plan, highest first, as singles. In the F6 table's plan each
// step is taken from the one before, as the table has always done, so the steps carry
// the rounding; a planned span rounds each sample once.
std::vector<float> sweepFrequencies(float designFrequency, const SweepPlan& plan);

struct SweepSample {
    float frequency = 0;
    bool analysed = false;  // false: outside the range of the analysis; results are 0
    Results results;
};

// A metric copy of a design and the arrays its analyses fill.
struct SweepWork {
    Design design;
    AnalysisSettings settings;
    AnalysisArrays arrays;
};

// The working copy of a design held in feet (unitsFeet) or metres.
SweepWork prepareSweep(const Design& design, bool unitsFeet, float pi);

// Analyses the working copy at one frequency; work.arrays then hold its currents and
// element distances when it was analysed.
SweepSample analyseSweepSample(SweepWork& work, float frequency);

// The whole sweep of a plan.
std::vector<SweepSample> sweepDesign(const Design& design, bool unitsFeet, float pi,
                                     const SweepPlan& plan);

}  // namespace tvx
