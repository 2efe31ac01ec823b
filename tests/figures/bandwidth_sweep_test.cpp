// The sweep's frequencies and analyses, the resonance reference and the VSWR, without
// a screen.
#include "figures/bandwidth_sweep.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

#include "figures/bandwidth_tables.h"
#include "model/units.h"
#include "support/test_designs.h"

namespace tvx {
namespace {

// The default plan gives 21 samples, starting at the design times 1.0125 and stepping down by the
// design times 0.00125. Index 10 is therefore the design itself, and index 20 is 14.2 × 0.9875 =
// 14.0225.
TEST(BandwidthSweep, TwentyOneFrequenciesFromOneAndAQuarterPercentAboveToBelow) {
    const std::vector<float> f = sweepFrequencies(14.2f, SweepPlan{});
    ASSERT_EQ(f.size(), 21u);
    // The expected value starts from the single 14.2f widened to double, not from the decimal
    // 14.2, so the comparison can be exact.
    EXPECT_EQ(f[0], static_cast<float>(14.2f * 1.0125));  // 14.3775
    for (std::size_t i = 0; i < f.size(); ++i)
        EXPECT_NEAR(f[i], 14.2 * (1.0125 - 0.00125 * double(i)), 2e-5) << i;
    EXPECT_NEAR(f[10], 14.2, 2e-5);
    EXPECT_NEAR(f[20], 14.0225, 2e-5);
    // Each step is taken from the previous single, so the steps carry its rounding.
    for (std::size_t i = 1; i < f.size(); ++i)
        EXPECT_EQ(f[i], static_cast<float>(double(f[i - 1]) - 14.2f * 0.00125)) << i;
}

TEST(BandwidthSweep, PlanOfPointsAndSpan) {
    // Five points over a 10% span run from +5% to -5% in 2.5% steps: 105, 102.5, 100, 97.5, 95.
    const std::vector<float> f = sweepFrequencies(100, sweepPlanFor(5, 10));
    ASSERT_EQ(f.size(), 5u);
    const double expected[] = {105, 102.5, 100, 97.5, 95};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(f[i], expected[i], 1e-4) << i;
    // The screen's span and count give the screen's frequencies.
    const std::vector<float> table = sweepFrequencies(14.2f, SweepPlan{});
    // A 2.5% span over 21 points is ±1.25% in 0.125% steps, the default plan's grid. The default
    // plan accumulates rounding from step to step while the planned samples do not, so they agree
    // only to 1e-5.
    const std::vector<float> planned = sweepFrequencies(14.2f, sweepPlanFor(21, 2.5));
    for (std::size_t i = 0; i < 21; ++i)
        EXPECT_NEAR(planned[i], table[i], 1e-5) << i;
}

// However many samples, each is the single nearest its exact frequency: no step carries
// the rounding of the one before.
TEST(BandwidthSweep, PlannedSamplesAreEachRoundedOnce) {
    for (const float design : {14.2f, 144.3f, 1.8f, 999.999f}) {
        // 10001 points over a 50% span run from 1.25 to 0.75 times the design, one step being
        // 0.5/10000 of it.
        const std::vector<float> f = sweepFrequencies(design, sweepPlanFor(10001, 50));
        ASSERT_EQ(f.size(), 10001u);
        for (std::size_t i = 0; i < f.size(); ++i) {
            const double exact = double(design) * (1.25 - 0.5 * double(i) / 10000);
            // This is the gap to the next single above f[i]. Every frequency here is positive, so
            // 2 × f[i] lies above it.
            const double ulp = std::nextafter(f[i], 2 * f[i]) - f[i];
            // Being within half that gap means f[i] is the single nearest the exact value.
            ASSERT_LE(std::abs(f[i] - exact), ulp / 2) << design << " sample " << i;
        }
        // At i = 5000 the factor is 1.25 - 0.25 = 1 exactly, so the middle sample equals the
        // design bit for bit.
        EXPECT_EQ(f[5000], design);
    }
}

TEST(BandwidthSweep, SamplesAreTheAnalysisAtEachFrequency) {
    const Design design = test::threeElementDesign();
    const std::vector<SweepSample> samples = sweepDesign(design, false, 3.1415927f, SweepPlan{});
    ASSERT_EQ(samples.size(), 21u);
    for (const SweepSample& s : samples)
        EXPECT_TRUE(s.analysed);
    // The centre sample is the design frequency's worked example.
    EXPECT_NEAR(samples[10].results.feedResistance, 40.4, 0.1);
    EXPECT_NEAR(samples[10].results.feedReactance, -14.0, 0.1);
    EXPECT_NEAR(samples[10].results.forwardGain, 7.5, 0.05);
    // A sample is the same analysis as the design moved to its frequency.
    Design moved = design;
    moved.frequency = samples[3].frequency;
    AnalysisArrays arrays;
    Results results;
    // The comparisons below use exact equality, so the sweep must run this same analysis with
    // nothing rounded differently.
    ASSERT_EQ(analyseMetricDesign(moved, {0, 3.1415927f}, arrays, results),
              AnalysisOutcome::analysed);
    EXPECT_EQ(samples[3].results.feedResistance, results.feedResistance);
    EXPECT_EQ(samples[3].results.feedReactance, results.feedReactance);
    EXPECT_EQ(samples[3].results.forwardGain, results.forwardGain);
    EXPECT_EQ(samples[3].results.frontToBack, results.frontToBack);
    // The reactance rises with the frequency across the band.
    EXPECT_GT(samples[0].results.feedReactance, samples[20].results.feedReactance);
}

TEST(BandwidthSweep, DesignHeldInFeetGivesTheMetricResults) {
    Design feet = test::threeElementDesign();
    // The feet copy is swept with the flag set to true. The results must match the metric sweep
    // within the tolerances below.
    convertToFeet(feet);
    const std::vector<SweepSample> metric =
        sweepDesign(test::threeElementDesign(), false, 3.1415927f, SweepPlan{});
    const std::vector<SweepSample> imperial = sweepDesign(feet, true, 3.1415927f, SweepPlan{});
    for (std::size_t i = 0; i < metric.size(); ++i) {
        EXPECT_NEAR(imperial[i].results.feedResistance, metric[i].results.feedResistance, 0.01);
        EXPECT_NEAR(imperial[i].results.forwardGain, metric[i].results.forwardGain, 0.001);
    }
}

TEST(BandwidthSweep, SamplesOutsideTheAnalysisAreMarkedAndTheSweepGoesOn) {
    Design bad = test::threeElementDesign();
    // A zero diameter fails the analysis at every frequency. Each sample still gets its frequency,
    // and its results stay zero.
    bad.elementDiameter[1] = 0;
    const std::vector<SweepSample> samples = sweepDesign(bad, false, 3.1415927f, SweepPlan{});
    ASSERT_EQ(samples.size(), 21u);
    for (const SweepSample& s : samples) {
        EXPECT_FALSE(s.analysed);
        EXPECT_EQ(s.results.feedResistance, 0);
        EXPECT_GT(s.frequency, 0);
    }
    // A folded element too thick fails every sample alike, and the copy keeps its
    // diameter from one sample to the next.
    Design thick = test::threeElementDesign();
    thick.foldedDipole = 1;
    thick.foldSeparation = 30;
    // The working copy is built once here and then reused for each sample, so a failed sample must
    // leave it as it was.
    SweepWork work = prepareSweep(thick, false, 3.1415927f);
    EXPECT_FALSE(analyseSweepSample(work, 14.2f).analysed);
    EXPECT_EQ(work.design.elementDiameter[2], 25);
}

// Samples with the given reactances (and resistances), all analysed.
std::vector<SweepSample> withReactances(const std::vector<float>& reactance, float r = 50) {
    std::vector<SweepSample> samples(reactance.size());
    for (std::size_t i = 0; i < reactance.size(); ++i) {
        samples[i].analysed = true;
        // The frequencies fall by 0.01 from 14.3.
        samples[i].frequency = 14.3f - 0.01f * float(i);
        // The resistance r + i identifies each sample's index, so the z0 check against 50 + sample
        // shows which sample the reference used.
        samples[i].results.feedResistance = r + float(i);
        samples[i].results.feedReactance = reactance[i];
    }
    return samples;
}

TEST(BandwidthVswr, ResonanceReferenceRule) {
    struct Case {
        const char* name;
        std::vector<float> reactance;
        std::size_t sample;
        bool found;
    };
    const std::vector<Case> cases = {
        {"the earlier sample wins within one tolerance step", {9, 8, 0.14f, 4, 0.06f, -3}, 2, true},
        {"a smaller step beats an earlier sample", {9, 1.0f, 3, -0.04f, 6}, 3, true},
        {"two zero reactances: the first", {5, 0, 3, 0, 6}, 1, true},
        {"negative reactance counts by its size", {5, -0.05f, 3}, 1, true},
        {"within the last tolerance, 2.45", {-2.6f, 2.44f, 3}, 1, true},
        {"none within 2.45 ohms", {-2.5f, 2.6f, 3, -9}, 0, false},
    };
    for (const Case& c : cases) {
        const ResonanceReference ref = findResonanceReference(withReactances(c.reactance));
        EXPECT_EQ(ref.sample, c.sample) << c.name;
        EXPECT_EQ(ref.found, c.found) << c.name;
        EXPECT_EQ(ref.z0, cutToTenth(50 + float(c.sample))) << c.name;
    }
}

TEST(BandwidthVswr, SampleOutsideTheAnalysisIsNeverTheReference) {
    std::vector<SweepSample> samples = withReactances({7, 0, 1, 8});
    // Sample 1 has zero reactance but is marked as not analysed, so the reference must skip to
    // sample 2 (1 ohm).
    samples[1].analysed = false;
    samples[1].results = {};
    const ResonanceReference ref = findResonanceReference(samples);
    EXPECT_EQ(ref.sample, 2u);
    EXPECT_TRUE(ref.found);
    const std::vector<float> vswr = tableVswr(samples, ref);
    // A sample outside the analysis gets a VSWR of 0 rather than a value worked from its cleared
    // results.
    EXPECT_EQ(vswr[1], 0);
    EXPECT_TRUE(std::isfinite(vswr[0]));
}

TEST(BandwidthVswr, CutTowardZeroToATenth) {
    // The cut truncates toward zero rather than rounding: 52.39 gives 52.3, and -3.07 gives -3.0,
    // not -3.1.
    EXPECT_FLOAT_EQ(cutToTenth(52.39f), 52.3f);
    EXPECT_FLOAT_EQ(cutToTenth(52.3f), 52.3f);
    EXPECT_FLOAT_EQ(cutToTenth(-3.07f), -3.0f);
    EXPECT_FLOAT_EQ(cutToTenth(0.09f), 0.0f);
    EXPECT_FLOAT_EQ(cutToTenth(40.0f), 40.0f);
}

// The VSWR from the reflection coefficient, worked out independently of A and B.
double reflectionVswr(double r, double x, double z0) {
    const std::complex<double> z(r, x);
    // For example, 100 ohms on 50 gives gamma = 50/150 = 1/3, and a VSWR of (4/3)/(2/3) = 2.
    const double gamma = std::abs((z - z0) / (z + z0));
    return (1 + gamma) / (1 - gamma);
}

TEST(BandwidthVswr, VswrOnALineOfTheReferenceImpedance) {
    EXPECT_FLOAT_EQ(vswrOf(50, 0, 50), 1.0f);
    EXPECT_FLOAT_EQ(vswrOf(100, 0, 50), 2.0f);
    EXPECT_FLOAT_EQ(vswrOf(25, 0, 50), 2.0f);
    for (auto [r, x, z0] : {std::tuple{50.0, 50.0, 50.0},
                            {40.4, -14.0, 50.0},
                            {12.3, 80.0, 75.0},
                            {300.0, -1.0, 40.3}}) {
        // The tolerance is relative, 1e-4 of the reference value, because the VSWRs here differ
        // widely in size.
        EXPECT_NEAR(vswrOf(r, x, z0), reflectionVswr(r, x, z0), 1e-4 * reflectionVswr(r, x, z0))
            << r << " " << x << " " << z0;
    }
}

TEST(BandwidthVswr, NoFiniteVswrIsInfiniteNeverADivisionByZero) {
    EXPECT_TRUE(std::isinf(vswrOf(0, 10, 50)));  // no resistance
    EXPECT_TRUE(std::isinf(vswrOf(0, 0, 50)));   // a short
    EXPECT_TRUE(std::isinf(vswrOf(40, -3, 0)));  // a reference of 0
    EXPECT_TRUE(std::isinf(vswrOf(0, 0, 0)));    // both: 0 / 0
    // For -5 + 2j on 50, |gamma| = |-55 + 2j| / |45 + 2j| > 1, which would give a negative ratio.
    // It is reported as infinite instead.
    EXPECT_TRUE(std::isinf(vswrOf(-5, 2, 50)));  // reflects more than it receives
    // With r = 40 and z0 = 0.05, gamma is close to 1 but below it, so the result stays finite.
    EXPECT_GT(vswrOf(40, -3, 0.05), 100);        // large but finite
}

TEST(BandwidthVswr, TableVswrUsesCutResistancesAgainstTheReference) {
    std::vector<SweepSample> samples = withReactances({3, 0, 2});
    samples[1].results.feedResistance = 52.39f;  // the reference: 52.3
    samples[0].results.feedResistance = 52.35f;  // cut to 52.3 as well
    // Zeroing sample 0's reactance makes it the first at 0 ohms, so it becomes the reference ahead
    // of sample 1.
    samples[0].results.feedReactance = 0;
    samples[2].results.feedResistance = 104.69f;  // cut to 104.6
    samples[2].results.feedReactance = 0;
    const ResonanceReference ref = findResonanceReference(samples);
    ASSERT_EQ(ref.sample, 0u);  // the first with 0 ohms
    EXPECT_FLOAT_EQ(ref.z0, 52.3f);
    const std::vector<float> vswr = tableVswr(samples, ref);
    EXPECT_FLOAT_EQ(vswr[0], 1.0f);
    EXPECT_FLOAT_EQ(vswr[1], 1.0f);
    // Both resistances are cut before the ratio is taken: 104.6 / 52.3 = 2 exactly. Sample 1's
    // 52.39 cuts to the reference's 52.3, giving a VSWR of 1.
    EXPECT_FLOAT_EQ(vswr[2], 2.0f);
    // Against a fixed 50 ohms, with the resistance as computed.
    const std::vector<float> fixed = vswrAgainst(samples, 50);
    EXPECT_NEAR(fixed[1], reflectionVswr(52.39, 0, 50), 1e-5);
    EXPECT_NEAR(fixed[2], reflectionVswr(104.69, 0, 50), 1e-5);
}

TEST(BandwidthVswr, TablesHoldTheSamplesAndTheirVswr) {
    SweepTables tables;
    const std::vector<SweepSample> samples =
        sweepDesign(test::threeElementDesign(), false, 3.1415927f, SweepPlan{});
    storeSamples(tables, samples);
    // The tables count from 1, so table index i holds sample i - 1.
    EXPECT_EQ(tables.sweepFrequency[1], samples[0].frequency);
    EXPECT_EQ(tables.sweepReactance[21], samples[20].results.feedReactance);
    EXPECT_TRUE(tables.sweepAnalysed[21]);
    // The reference is found again from the stored tables, and it must agree with the one found
    // from the samples themselves.
    const ResonanceReference ref = computeTableVswr(tables);
    const std::vector<float> vswr = tableVswr(samples, findResonanceReference(samples));
    EXPECT_EQ(ref.sample, findResonanceReference(samples).sample);
    for (int i = 1; i <= 21; ++i)
        EXPECT_EQ(tables.sweepVswr[i], vswr[std::size_t(i - 1)]) << i;
    // The 3-element design is not resonant in this band (about -14 ohms at its centre).
    EXPECT_FALSE(ref.found);
}

}  // namespace
}  // namespace tvx
