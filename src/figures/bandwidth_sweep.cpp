/*
 * Lays out the sweep frequencies from a plan, highest first, and analyses one metric working copy
 * at each of them. The same copy and its arrays are reused from sample to sample.
 */
#include "figures/bandwidth_sweep.h"

#include "model/units.h"

namespace tvx {

SweepPlan sweepPlanFor(int points, double spanPercent) {
    SweepPlan plan;
    plan.points = points;
    // Example: 5 points over 2 % give a span of 0.02, an upperFactor of 1.01 and a stepFactor of
    // 0.005.
    const double span = spanPercent / 100;
    plan.upperFactor = 1 + span / 2;
    plan.stepFactor = span / (points - 1);
    plan.span = span;
    return plan;
}

std::vector<float> sweepFrequencies(float designFrequency, const SweepPlan& plan) {
    std::vector<float> frequencies;
    frequencies.reserve(static_cast<std::size_t>(plan.points));
    if (plan.span > 0) {
        const int intervals = plan.points - 1;
        for (int i = 0; i < plan.points; ++i) {
            // Counted from the centre: the middle offset is exactly 0, the ends exactly
            // half the span either side.
            const double offset = plan.span * double(intervals - 2 * i) / (2.0 * intervals);
            frequencies.push_back(static_cast<float>(double(designFrequency) * (1 + offset)));
        }
        return frequencies;
    }
    // In the F6 plan at 100 MHz the first sample is 101.25 MHz, and each next one is 0.125 MHz
    // lower, reaching 98.75 MHz after 20 steps before rounding.
    const double step = double(designFrequency) * plan.stepFactor;
    float frequency = static_cast<float>(double(designFrequency) * plan.upperFactor);
    for (int i = 0; i < plan.points; ++i) {
        frequencies.push_back(frequency);
        frequency = static_cast<float>(double(frequency) - step);
    }
    return frequencies;
}

SweepWork prepareSweep(const Design& design, bool unitsFeet, float pi) {
    // Optimise mode 0 is used whatever the run flags say, and the copy is converted once and never
    // back.
    SweepWork work{design, AnalysisSettings{0, pi}, AnalysisArrays{}};
    if (unitsFeet) convertToMetric(work.design);
    return work;
}

SweepSample analyseSweepSample(SweepWork& work, float frequency) {
    SweepSample sample;
    sample.frequency = frequency;
    work.design.frequency = frequency;
    // The fed element's diameter is saved because the analysis may change it, and it is restored
    // before the copy serves the next sample.
    const float fedDiameter = work.design.elementDiameter[2];
    const AnalysisOutcome outcome =
        analyseMetricDesign(work.design, work.settings, work.arrays, sample.results);
    // The fold check does not depend on the frequency, but the copy must stay the design
    // it was for the next sample all the same.
    work.design.elementDiameter[2] = fedDiameter;
    sample.analysed = outcome == AnalysisOutcome::analysed;
    // A failed sample's results are zeroed rather than left as the analysis wrote them.
    if (!sample.analysed) sample.results = Results{};
    return sample;
}

std::vector<SweepSample> sweepDesign(const Design& design, bool unitsFeet, float pi,
                                     const SweepPlan& plan) {
    SweepWork work = prepareSweep(design, unitsFeet, pi);
    std::vector<SweepSample> samples;
    samples.reserve(static_cast<std::size_t>(plan.points));
    for (const float frequency : sweepFrequencies(design.frequency, plan))
        samples.push_back(analyseSweepSample(work, frequency));
    return samples;
}

}  // namespace tvx
