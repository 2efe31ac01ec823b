/*
 * Pins the results of analyseMetricDesign for fixed designs: the feed impedance, gain and
 * front-to-back of a three-element design, a folded fed element, boom compensation, the bounds of
 * the trial reflector spacing, and designs that must be refused. Each test builds an Analysis. It
 * owns a copy of the design together with the arrays and results that the analysis writes, so the
 * test can inspect what the analysis left in each. The refusal tests check that earlier results
 * and currents stay as they were.
 */
#include "analysis/analysis_core.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/test_designs.h"

namespace tvx {
namespace {

using test::kLambda;

// Bundles one design with its own work arrays and results, so two runs in one test never share
// state.
struct Analysis {
    explicit Analysis(const Design& d) : design(d) {}
    Design design;
    AnalysisArrays arrays;
    Results results;
    // The second field of the options is pi as a float; optimizeMode 0 is the plain analysis, and
    // the trial spacing test passes 1.
    AnalysisOutcome analyse(float optimizeMode = 0) {
        return analyseMetricDesign(design, {optimizeMode, 3.1415927f}, arrays, results);
    }
};

TEST(AnalysisCore, ThreeElementDesign) {
    Analysis run{test::threeElementDesign()};
    // Front distances are measured back from the front director, element 3. Here element 3 sits at
    // 0.3 wavelengths and the fed element at 0.15, so both are 0.15 wavelengths from the front.
    // Only the fed element, element 2, gets excitation 1.
    ASSERT_EQ(run.analyse(), AnalysisOutcome::analysed);
    EXPECT_NEAR(run.results.feedResistance, 40.4, 0.05);
    EXPECT_NEAR(run.results.feedReactance, -14.0, 0.05);
    EXPECT_NEAR(run.results.forwardGain, 7.5, 0.05);
    EXPECT_NEAR(run.results.frontToBack, 18.0, 0.05);
    EXPECT_EQ(run.design.elementCount, 3);
    EXPECT_FLOAT_EQ(run.design.elementPosition[3], static_cast<float>(0.3 * kLambda));
    // Distances from the front-most element.
    EXPECT_FLOAT_EQ(run.arrays.frontDistance[1], run.design.elementPosition[3]);
    EXPECT_NEAR(run.arrays.frontDistance[2], 0.15 * kLambda, 1e-5);
    EXPECT_EQ(run.arrays.frontDistance[3], 0);
    EXPECT_EQ(run.arrays.lastFrontDistance[1], run.arrays.frontDistance[1]);
    EXPECT_EQ(run.arrays.excitation[2], 1);
    EXPECT_EQ(run.arrays.excitation[1], 0);
}

TEST(AnalysisCore, FoldedFedElementSteppsUpTheResistance) {
    Analysis simple{test::threeElementDesign()};
    Analysis folded{test::threeElementDesign()};
    // Folding the fed element raises the feed resistance from about 40.4 to 169.3 ohms. Gain and
    // front-to-back stay within 0.01 of the simple design's.
    folded.design.foldedDipole = 1;
    folded.design.foldSeparation = 100;
    ASSERT_EQ(simple.analyse(), AnalysisOutcome::analysed);
    ASSERT_EQ(folded.analyse(), AnalysisOutcome::analysed);
    EXPECT_NEAR(folded.results.feedResistance, 169.3, 0.05);
    EXPECT_NEAR(folded.results.feedReactance, -10.8, 0.05);
    EXPECT_NEAR(folded.results.forwardGain, simple.results.forwardGain, 0.01);
    EXPECT_NEAR(folded.results.frontToBack, simple.results.frontToBack, 0.01);
}

TEST(AnalysisCore, CloseSpacedDesignTakesThePrincipalPivotRoot) {
    Analysis run{test::closeSpacedDesign()};
    ASSERT_EQ(run.analyse(), AnalysisOutcome::analysed);
    EXPECT_NEAR(run.results.feedResistance, 12.84, 0.01);
    EXPECT_NEAR(run.results.feedReactance, 11.84, 0.01);
}

TEST(AnalysisCore, TwoElementsUseTheFirstThreeMatrixSlots) {
    Analysis run{test::threeElementDesign()};
    run.design.directorCount = 0;
    // -7 marks slots that the analysis does not write. Two elements use packed slots 1 to 3, so
    // slot 3 gets a value and slot 4 keeps the marker.
    run.arrays.impedanceRe.fill(-7);
    ASSERT_EQ(run.analyse(), AnalysisOutcome::analysed);
    EXPECT_EQ(run.design.elementCount, 2);
    EXPECT_FLOAT_EQ(run.arrays.frontDistance[1], run.design.elementPosition[2]);
    EXPECT_EQ(run.arrays.frontDistance[2], 0);
    EXPECT_NE(run.arrays.impedanceRe[3], -7);
    EXPECT_EQ(run.arrays.impedanceRe[4], -7);  // stale slots are left alone
}

TEST(AnalysisCore, BoomCompensationIsTakenOffForTheAnalysisAndPutBack) {
    Analysis bare{test::threeElementDesign()};
    Analysis compensated{test::threeElementDesign()};
    // The lengths carry the compensation on top. Once the analysis takes it off they match the
    // bare design, and afterwards they must be back at their stored values.
    for (int i = 1; i <= 3; ++i)
        compensated.design.elementLength[i] += 0.05f;
    compensated.design.boomCompensation = 0.05f;
    const Design before = compensated.design;
    ASSERT_EQ(bare.analyse(), AnalysisOutcome::analysed);
    ASSERT_EQ(compensated.analyse(), AnalysisOutcome::analysed);
    EXPECT_NEAR(compensated.results.feedResistance, bare.results.feedResistance, 1e-3);
    EXPECT_NEAR(compensated.results.forwardGain, bare.results.forwardGain, 1e-4);
    for (int i = 1; i <= 3; ++i)
        EXPECT_NEAR(compensated.design.elementLength[i], before.elementLength[i], 1e-6);
}

TEST(AnalysisCore, TrialReflectorSpacingAppliesOnlyInsideItsBounds) {
    struct Case {
        double wavelengths;
        bool applied;
    };
    const float lambda = static_cast<float>(300.0 / 14.2f);
    // The bounds 0.1 and 0.25 wavelengths are inclusive, so 0.0999 and 0.2501 leave the fed
    // element where it was.
    for (const Case c : {Case{0.1, true}, Case{0.25, true}, Case{0.2, true}, Case{0.0999, false},
                         Case{0.2501, false}}) {
        Analysis run{test::threeElementDesign()};
        const float trial = static_cast<float>(c.wavelengths * lambda);
        run.design.directorSpacing[0] = trial;
        const float oldFed = run.design.elementPosition[2];
        // Mode 1 moves the fed element to directorSpacing[0], but the directors are not re-placed
        // from the new position.
        ASSERT_EQ(run.analyse(1), AnalysisOutcome::analysed);
        EXPECT_EQ(run.design.elementPosition[2], c.applied ? trial : oldFed) << c.wavelengths;
        // The directors keep the positions derived from the old fed element position.
        EXPECT_FLOAT_EQ(run.design.elementPosition[3],
                        static_cast<float>(oldFed + run.design.directorSpacing[1]));
    }
    Analysis idle{test::threeElementDesign()};
    idle.design.directorSpacing[0] = static_cast<float>(0.2 * lambda);
    const float oldFed = idle.design.elementPosition[2];
    // Mode 0 ignores a trial spacing that lies inside the bounds.
    idle.analyse(0);
    EXPECT_EQ(idle.design.elementPosition[2], oldFed);
}

TEST(AnalysisCore, FoldedElementTooThickIsAnInputError) {
    Analysis run{test::threeElementDesign()};
    ASSERT_EQ(run.analyse(), AnalysisOutcome::analysed);
    const Results before = run.results;
    const AnalysisArrays arraysBefore = run.arrays;
    run.design.foldedDipole = 1;
    run.design.foldSeparation = 100;
    // This is exactly the limit, 0.466 times the fold separation, which foldedDiameterTooLarge
    // counts as too large.
    run.design.elementDiameter[2] = static_cast<float>(0.466 * 100.0f);
    run.design.boomCompensation = 0.1f;
    const Design designBefore = run.design;
    // An input error sets the fed diameter to 0 and restores the compensated lengths. Results,
    // currents and last front distances are left as they were.
    EXPECT_EQ(run.analyse(), AnalysisOutcome::inputError);
    EXPECT_EQ(run.results.feedResistance, before.feedResistance);
    EXPECT_EQ(run.results.forwardGain, before.forwardGain);
    EXPECT_EQ(run.design.elementDiameter[2], 0);
    for (int i = 1; i <= 3; ++i)
        EXPECT_NEAR(run.design.elementLength[i], designBefore.elementLength[i], 1e-6);
    EXPECT_EQ(run.arrays.currentRe, arraysBefore.currentRe);
    EXPECT_EQ(run.arrays.lastFrontDistance, arraysBefore.lastFrontDistance);
    EXPECT_EQ(run.arrays.frontDistance[1], 0);  // re-created
}

TEST(AnalysisCore, DesignsOutsideTheFormulasAreNotAnalysable) {
    struct Case {
        const char* name;
        void (*spoil)(Design&);
    };
    // Each case spoils one thing the formulas need. These are a zero diameter, coinciding
    // positions, a zero frequency, a zero or huge length, a folded element with no diameter, and a
    // director count outside 0 to 15 or NaN. Each must give notAnalysable.
    const Case cases[] = {
        {"zero diameter", [](Design& d) { d.elementDiameter[1] = 0; }},
        {"fed diameter zero", [](Design& d) { d.elementDiameter[2] = 0; }},
        {"same position", [](Design& d) { d.directorSpacing[1] = 0; }},
        {"zero frequency", [](Design& d) { d.frequency = 0; }},
        {"zero length", [](Design& d) { d.elementLength[1] = 0; }},
        {"huge length", [](Design& d) { d.elementLength[1] = 3e38f; }},
        {"folded, fed diameter zero",
         [](Design& d) {
             d.foldedDipole = 1;
             d.foldSeparation = 100;
             d.elementDiameter[2] = 0;
         }},
        {"director count 16", [](Design& d) { d.directorCount = 16; }},
        {"director count -1", [](Design& d) { d.directorCount = -1; }},
        {"director count NaN", [](Design& d) { d.directorCount = std::nanf(""); }},
    };
    for (const Case& c : cases) {
        Analysis run{test::threeElementDesign()};
        ASSERT_EQ(run.analyse(), AnalysisOutcome::analysed);
        const Results before = run.results;
        const AnalysisArrays arraysBefore = run.arrays;
        c.spoil(run.design);
        EXPECT_EQ(run.analyse(), AnalysisOutcome::notAnalysable) << c.name;
        EXPECT_EQ(run.results.feedResistance, before.feedResistance) << c.name;
        EXPECT_EQ(run.results.feedReactance, before.feedReactance) << c.name;
        EXPECT_EQ(run.results.forwardGain, before.forwardGain) << c.name;
        EXPECT_EQ(run.results.frontToBack, before.frontToBack) << c.name;
        EXPECT_EQ(run.arrays.currentRe, arraysBefore.currentRe) << c.name;
        EXPECT_EQ(run.arrays.lastFrontDistance, arraysBefore.lastFrontDistance) << c.name;
    }
}

TEST(AnalysisCore, ElementAWholeWavelengthLongNeverLeavesNonFiniteResults) {
    // sin(k h) is then as small as the rounding of the length leaves it, or 0.
    for (int wavelengths = 1; wavelengths <= 3; ++wavelengths) {
        Analysis run{test::threeElementDesign()};
        run.design.elementLength[3] = static_cast<float>(wavelengths * kLambda);
        const AnalysisOutcome outcome = run.analyse();
        // Any outcome except inputError will do here, provided the figures it writes stay finite.
        EXPECT_NE(outcome, AnalysisOutcome::inputError);
        EXPECT_TRUE(std::isfinite(run.results.feedResistance));
        EXPECT_TRUE(std::isfinite(run.results.forwardGain));
    }
}

// 15 directors give 17 elements, whose packed upper triangle fills all 153 slots.
TEST(AnalysisCore, SeventeenElementsFillTheWholeMatrix) {
    Design d = test::threeElementDesign();
    d.directorCount = 15;
    for (int i = 3; i <= 17; ++i) {
        d.elementLength[i] = static_cast<float>((0.445 - 0.002 * (i - 3)) * kLambda);
        d.elementDiameter[i] = 25;
        d.directorSpacing[i - 2] = static_cast<float>(0.2 * kLambda);
    }
    Analysis run{d};
    ASSERT_EQ(run.analyse(), AnalysisOutcome::analysed);
    EXPECT_EQ(run.design.elementCount, 17);
    EXPECT_GT(run.results.forwardGain, 12);  // a long Yagi gains well over the 3-element one
    // The reflector's front distance is the fed element's 0.15 wavelengths plus 15 spacings of 0.2
    // wavelengths.
    EXPECT_NEAR(run.arrays.frontDistance[1], 15 * 0.2 * kLambda + 0.15 * kLambda, 1e-3);
}

}  // namespace
}  // namespace tvx
