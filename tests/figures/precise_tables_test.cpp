// The pattern tables and the sweep filled by the precise engine: they must say what the
// engine's own solution says, in the designer's angles and dB.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "figures/bandwidth_tables.h"
#include "figures/precise_pattern_tables.h"
#include "figures/precise_sweep.h"
#include "precise/precise_engine.h"
#include "precise/yagi_recipes.h"

namespace tvx {
namespace {

using precise::test::designOf;
using precise::test::YagiRecipe;

const YagiRecipe kRecipes[] = {
    {"3 elements, 14 MHz", 14.2, 3, 0.002, 0.2, 0.2},
    {"7 elements folded, 144 MHz", 144.2, 7, 0.003, 0.2, 0.25, true},
    {"5 elements tapered, 28 MHz", 28.5, 5, 0.004, 0.15, 0.2, false, true},
};

// Table angle 180 is the front, 0 the rear, in both planes: the front holds the engine's
// forward gain as a power ratio and the rear lies the front-to-back ratio below it.
// Along the elements (azimuth 90 and 270) a straight wire radiates nothing.
TEST(PrecisePatternTables, FrontAndRearAreTheEnginesGainAndFrontToBack) {
    for (const YagiRecipe& r : kRecipes) {
        precise::PreciseEngine engine;
        const precise::Solution& s = engine.analyse(designOf(r), false);
        ASSERT_EQ(s.status, precise::Status::solved) << r.name << " " << s.cause;
        PatternTables power;
        computePrecisePatternPower(engine.solver(), power);
        EXPECT_EQ(power.azimuthPeak, 180) << r.name;
        EXPECT_EQ(power.elevationPeak, 180) << r.name;
        EXPECT_NEAR(10 * std::log10(power.azimuth[180]), s.forwardGain, 1e-4) << r.name;
        EXPECT_NEAR(10 * std::log10(power.elevation[180]), s.forwardGain, 1e-4) << r.name;

        const PatternTables tables = precisePatternTables(engine.solver());
        // The tables' dB are 4.343 ln r, as the designer's: 3e-5 of the ratio apart.
        const double tolerance = 0.01 + 4e-5 * s.frontToBack;
        EXPECT_NEAR(tables.azimuth[0], -s.frontToBack, tolerance) << r.name;
        EXPECT_NEAR(tables.elevation[0], -s.frontToBack, tolerance) << r.name;
        EXPECT_EQ(tables.azimuth[180], 0) << r.name;
        EXPECT_EQ(tables.elevation[180], 0) << r.name;
        EXPECT_EQ(tables.azimuth[90], kPatternFloor) << r.name;
        EXPECT_EQ(tables.azimuth[270], kPatternFloor) << r.name;
        for (int a = 1; a < 180; ++a)  // the two sides of the boom alike
            ASSERT_NEAR(tables.azimuth[a], tables.azimuth[360 - a], 1e-3) << r.name << " " << a;
    }
}

// Where the sweep's reactance changes sign, interpolated between the samples.
std::optional<double> zeroCrossing(const std::vector<SweepSample>& samples) {
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const double x0 = samples[i - 1].results.feedReactance,
                     x1 = samples[i].results.feedReactance;
        if ((x0 > 0) != (x1 > 0)) {
            const double f0 = samples[i - 1].frequency, f1 = samples[i].frequency;
            return f0 + (f1 - f0) * x0 / (x0 - x1);
        }
    }
    return std::nullopt;
}

// The precise resonance of a design: where the engine's reactance is 0 when the design
// is analysed at that frequency (its wires segmented afresh for it).
double preciseResonance(Design design, double low, double high) {
    precise::PreciseEngine engine;
    const auto reactance = [&](double f) {
        design.frequency = static_cast<float>(f);
        return engine.analyse(design, false).feedImpedance.imag();
    };
    const bool risesWithFrequency = reactance(high) > reactance(low);
    for (int i = 0; i < 40; ++i) {
        const double mid = (low + high) / 2;
        ((reactance(mid) > 0) == risesWithFrequency ? high : low) = mid;
    }
    return (low + high) / 2;
}

// Only the frequency moves: the middle sample of an odd plan is the design's own precise
// analysis bit for bit, and the reactance crosses zero where the engine finds the
// design resonant.
TEST(PreciseSweep, MovesOnlyTheFrequencyAndFindsThePreciseResonance) {
    for (const YagiRecipe& r : kRecipes) {
        const Design design = designOf(r);
        const PreciseSweep sweep =
            preciseSweep(design, false, sweepFrequencies(design.frequency, sweepPlanFor(41, 8)));
        ASSERT_EQ(sweep.samples.size(), 41u) << r.name << " " << sweep.cause;
        for (const SweepSample& s : sweep.samples)
            ASSERT_TRUE(s.analysed && std::isfinite(s.results.feedReactance)) << s.frequency;

        precise::PreciseEngine engine;
        const precise::Solution& own = engine.analyse(design, false);
        const Results& middle = sweep.samples[20].results;
        EXPECT_EQ(sweep.samples[20].frequency, design.frequency);
        EXPECT_EQ(middle.feedResistance, static_cast<float>(own.feedImpedance.real())) << r.name;
        EXPECT_EQ(middle.feedReactance, static_cast<float>(own.feedImpedance.imag())) << r.name;
        EXPECT_EQ(middle.forwardGain, static_cast<float>(own.forwardGain)) << r.name;
        EXPECT_EQ(middle.frontToBack, static_cast<float>(own.frontToBack)) << r.name;

        const auto crossing = zeroCrossing(sweep.samples);
        ASSERT_TRUE(crossing) << r.name;
        const double resonance =
            preciseResonance(design, design.frequency * 0.96, design.frequency * 1.04);
        EXPECT_NEAR(*crossing / resonance, 1, 0.001) << r.name << ": " << *crossing << " MHz";
    }
}

TEST(PreciseSweep, ADesignWithoutWiresGivesItsCause) {
    Design design = designOf(kRecipes[0]);
    design.elementDiameter[2] = -1;
    const PreciseSweep sweep = preciseSweep(design, false, {14.0f, 14.2f});
    EXPECT_TRUE(sweep.samples.empty());
    EXPECT_FALSE(sweep.cause.empty());
}

// F6 with the precise model: the table's middle sample is the precise analysis of the
// design, and tables filled by one model are not current for the other.
TEST(PreciseBandwidthTables, AreThePreciseSweepAndBelongToTheirModel) {
    const Design design = designOf(kRecipes[0]);
    SweepTables tables;
    int told = 0;
    fillBandwidthTables(
        tables, design, 0, 3.1415927f, [&](int, const SweepSample&) { ++told; },
        AnalysisModel::precise);
    EXPECT_EQ(told, kBandwidthSamples);
    precise::PreciseEngine engine;
    const Results expected = precise::resultsOf(engine.analyse(design, false));
    EXPECT_FLOAT_EQ(tables.sweepFrequency[11], design.frequency);
    EXPECT_NEAR(tables.sweepResistance[11], expected.feedResistance, 1e-3);
    EXPECT_NEAR(tables.sweepGain[11], expected.forwardGain, 1e-4);
    EXPECT_TRUE(tablesAreCurrent(tables, design, 0, AnalysisModel::precise));
    EXPECT_FALSE(tablesAreCurrent(tables, design, 0, AnalysisModel::designer));

    Design unsolvable = design;
    unsolvable.elementDiameter[3] = 4000;
    fillBandwidthTables(tables, unsolvable, 0, 3.1415927f, {}, AnalysisModel::precise);
    for (int i = 1; i <= kBandwidthSamples; ++i)
        EXPECT_FALSE(tables.sweepAnalysed[i]) << i;
}

}  // namespace
}  // namespace tvx
