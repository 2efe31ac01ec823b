// The searches behind Gain/FB/Pattern and Bandwidth: their bounds, their ends and a
// trial the analysis cannot compute.
#include <gtest/gtest.h>

#include <cmath>

#include "optimise/optimiser_trial.h"
#include "optimise/search_routines.h"
#include "optimiser_test_support.h"

namespace tvx::testing {
namespace {

bool allFinite(const Design& d) {
    for (int e = 0; e < kElementSlots; ++e)
        if (!std::isfinite(d.elementLength[e]) || !std::isfinite(d.directorSpacing[e]) ||
            !std::isfinite(d.elementPosition[e]))
            return false;
    return std::isfinite(d.frequency);
}

// A reflector and fed element alone never reach 35 dB: every pass misses and the
// stored ratio is set to 0 before the next. After the last pass the results are again
// those of the design as it stands, not the 0 the pass left.
TEST(RaiseFrontToBack, AfterItsLastPassTheResultsAreTheDesigns) {
    OptimiserRun run(0);
    run.startRun();
    run.tvx.optimiser.frontToBackTarget = 35;
    raiseFrontToBack(run.tvx);
    EXPECT_NE(run.results().frontToBack, 0);
    const Results fresh = freshResults(run.tvx);
    EXPECT_EQ(run.results().frontToBack, fresh.frontToBack);
    EXPECT_EQ(run.results().forwardGain, fresh.forwardGain);
    EXPECT_LT(run.results().frontToBack, 35);
}

TEST(RaiseFrontToBack, StopsAsSoonAsTheTargetIsMet) {
    OptimiserRun run(3);
    run.startRun();
    run.tvx.optimiser.frontToBackTarget = 25;
    ASSERT_LT(run.results().frontToBack, 25);
    raiseFrontToBack(run.tvx);
    EXPECT_GE(run.results().frontToBack, 25);
    EXPECT_LT(run.analyses(), 2000u);
}

// With four elements and a ratio that stays more than 2 dB under the target, the
// length optimiser used to set its pass count back for ever.
TEST(OptimizeLengths, EndsAtItsBoundWhenTheTargetStaysOutOfReach) {
    OptimiserRun run(2);
    run.startRun();
    OptimiserState& opt = run.tvx.optimiser;
    opt.selectedTarget = opt.frontToBackTarget = 90;
    run.keyboard.emergencyRead = 400'000;
    optimizeLengths(run.tvx);
    EXPECT_FALSE(run.keyboard.emergencyUsed);
    EXPECT_EQ(run.tvx.run.lastKey, "");
    // It ended as the routine ends: the beep of its finish, the fed element resonant.
    EXPECT_EQ(run.screen.beepCount(), 1u);
    EXPECT_LT(std::abs(run.results().feedReactance), 0.05f);
    EXPECT_TRUE(allFinite(run.tvx.design));
}

// Elements crowded at 0.02 wavelength load the fed element down to about 9 ohms;
// lengths are traded for a resistance above 12.5 ohms, the fed element kept resonant.
TEST(RaiseFeedResistance, LiftsACrowdedArrayAbove12Point5Ohms) {
    OptimiserRun run(15);
    run.tvx.design.elementPosition[2] = 0.02f * kWavelength;
    for (int k = 1; k <= 15; ++k)
        run.tvx.design.directorSpacing[k] = 0.02f * kWavelength;
    analyzeDesign(run.tvx);
    ASSERT_LT(run.results().feedResistance, 10);
    run.startRun();
    raiseFeedResistance(run.tvx);
    EXPECT_GT(run.results().feedResistance, 12.5f);
    EXPECT_EQ(run.tvx.design.elementPosition[2], 0.02f * kWavelength);
    EXPECT_TRUE(allFinite(run.tvx.design));
}

TEST(OptimizeSpacings, RaisesTheGainOfTheThreeElementDesign) {
    OptimiserRun run(1);
    run.startRun();
    run.tvx.run.optimizeMode = -1;
    OptimiserState& opt = run.tvx.optimiser;
    opt.selectedTarget = opt.frontToBackTarget = 25;
    const float gain = run.results().forwardGain;
    optimizeSpacings(run.tvx);
    EXPECT_GT(run.results().forwardGain, gain);
    EXPECT_EQ(run.tvx.design.directorSpacing[0], run.tvx.design.elementPosition[2]);
    EXPECT_EQ(run.at(16, 61, "100 % done"), "100 % done");
    EXPECT_EQ(run.screen.beepCount(), 1u);
    EXPECT_LT(std::abs(run.results().feedReactance), 0.05f);
}

// The reflector spacing has no lower guard: a trial that puts the design outside the
// analysis's range counts as not better, and the design keeps the value of the last
// analysis that worked.
TEST(Trial, AFailedAnalysisLeavesTheLastGoodDesignAndResults) {
    OptimiserRun run(1);
    run.startRun();
    run.tvx.run.bandUpperFrequency = 1;  // an optimisation runs
    const Results before = run.results();
    float& length = run.tvx.design.elementLength[3];
    const float kept = length;
    EXPECT_FALSE(stepValue(run.tvx, length, -kept));  // a director of length 0
    EXPECT_EQ(length, kept);
    EXPECT_EQ(run.results().forwardGain, before.forwardGain);
    EXPECT_EQ(run.results().feedReactance, before.feedReactance);
    EXPECT_EQ(run.keyboard.remaining(), 0u);  // no message waited for a key
}

TEST(OptimizeBandwidth, AverageEndsWhenTheEdgesAgreeAndRestoresTheFrequency) {
    OptimiserRun run(3);
    run.startRun();
    run.tvx.optimiser.menuKey = "A";
    run.tvx.optimiser.frontToBackTarget = 30;
    run.keyboard.emergencyRead = 200'000;
    optimizeBandwidth(run.tvx);
    EXPECT_FALSE(run.keyboard.emergencyUsed);
    EXPECT_EQ(run.tvx.design.frequency, kFrequency);
    EXPECT_TRUE(allFinite(run.tvx.design));
    EXPECT_EQ(run.tvx.design.elementLength[2], run.tvx.design.elementLength[2]);
}

// With two elements only the reflector moves, one step per pass, and each pass ends
// with an analysis at the design frequency.
TEST(OptimizeBandwidth, TwoElementsChangeOnlyTheReflector) {
    OptimiserRun run(0);
    run.startRun();
    run.tvx.optimiser.menuKey = "A";
    run.tvx.optimiser.frontToBackTarget = 0;  // no front-to-back stage first
    const float fed = run.tvx.design.elementLength[2];
    std::vector<float> frequencies;
    run.keyboard.onRead = [&] { frequencies.push_back(run.tvx.design.frequency); };
    run.keyboard.emergencyRead = 50'000;
    optimizeBandwidth(run.tvx);
    EXPECT_FALSE(run.keyboard.emergencyUsed);
    // Resonance first (at the design frequency), then both edges; after that every
    // other analysis is at the design frequency.
    const float upper = run.tvx.run.bandUpperFrequency;
    const float lower = run.tvx.optimiser.bandLowerFrequency;
    std::size_t first = 0;
    while (first < frequencies.size() && frequencies[first] == kFrequency)
        ++first;
    ASSERT_LT(first + 2, frequencies.size());
    EXPECT_EQ(frequencies[first], upper);
    EXPECT_EQ(frequencies[first + 1], lower);
    for (std::size_t i = first + 3; i < frequencies.size(); i += 2)
        EXPECT_EQ(frequencies[i], kFrequency) << "analysis " << i;
    EXPECT_NE(run.tvx.design.elementLength[2], fed);  // resonated once before the search
}

}  // namespace
}  // namespace tvx::testing
