/*
 * Exercises analyzeDesign and reanalyze on the shared three-element test design held in a Tvx
 * record. analyzeDesign is checked for its outcome codes, for a design kept in feet giving the
 * same figures as in metres, for putting the design back after an input error, and for switching
 * to the precise engine. reanalyze is checked for taking a waiting key and for the progress mark
 * it draws. Tests that draw or read keys first wire an in-memory TextScreen and a ScriptedKeyboard
 * into tvx.console.
 */
#include "screen/analyze_design.h"

#include <gtest/gtest.h>

#include "model/units.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "platform/text_screen.h"
#include "precise/precise_engine.h"
#include "support/test_designs.h"

namespace tvx {
namespace {

// The same design analysed in metres gives the reference figures. The feet copy must match them
// within the stated tolerances and come back with its lengths still in feet.
TEST(AnalyzeDesign, FeetDesignGivesTheMetricResultsAndStaysInFeet) {
    Tvx metric;
    metric.design = test::threeElementDesign();
    ASSERT_EQ(analyzeDesign(metric), AnalysisOutcome::analysed);
    Tvx feet;
    feet.state.unitsFeet = 1;
    feet.design = test::threeElementDesign();
    feet.design.elementCount = 3;
    convertToFeet(feet.design);
    // Copied before the analysis so the lengths can be compared once analyzeDesign returns.
    const Design before = feet.design;
    ASSERT_EQ(analyzeDesign(feet), AnalysisOutcome::analysed);
    EXPECT_NEAR(feet.results.feedResistance, metric.results.feedResistance, 1e-3);
    EXPECT_NEAR(feet.results.feedReactance, metric.results.feedReactance, 1e-3);
    EXPECT_NEAR(feet.results.forwardGain, metric.results.forwardGain, 1e-4);
    // A relative tolerance of one part per million allows for float rounding in the units
    // handling.
    for (int i = 1; i <= 3; ++i)
        EXPECT_NEAR(feet.design.elementLength[i], before.elementLength[i],
                    1e-6 * before.elementLength[i]);
    // The array length is in the design's units.
    EXPECT_NEAR(feet.design.elementPosition[3], 0.3 * test::kLambda * 3.2808399, 1e-4);
    EXPECT_TRUE(feet.state.designReady);
}

TEST(AnalyzeDesign, InputErrorInFeetRestoresLengthsAndUnits) {
    TextScreen screen;
    ScriptedKeyboard keyboard;
    Tvx tvx;
    tvx.console = {&screen, &keyboard};
    tvx.state.unitsFeet = 1;
    tvx.design = test::threeElementDesign();
    tvx.design.elementCount = 3;
    convertToFeet(tvx.design);
    // This first analysis succeeds, so its results are the ones the failing analysis below must
    // leave untouched.
    ASSERT_EQ(analyzeDesign(tvx), AnalysisOutcome::analysed);
    const Results before = tvx.results;
    tvx.design.foldedDipole = 1;
    tvx.design.foldSeparation = 0.5f;  // inches
    tvx.design.elementDiameter[2] = 0.984f;
    tvx.design.boomCompensation = 0.2f;
    const Design designBefore = tvx.design;
    keyboard.press(keys::Enter);  // the key the input-error message waits for
    // The error beeps once and reads the single Enter queued above, so the keyboard ends empty.
    EXPECT_EQ(analyzeDesign(tvx), AnalysisOutcome::inputError);
    EXPECT_EQ(screen.beepCount(), 1u);
    EXPECT_TRUE(keyboard.empty());
    EXPECT_EQ(tvx.results.feedResistance, before.feedResistance);
    EXPECT_EQ(tvx.results.frontToBack, before.frontToBack);
    // The diameter of element 2 is cleared to 0. The lengths return to their feet values within
    // two parts per million, and the fold separation stays in inches.
    EXPECT_EQ(tvx.design.elementDiameter[2], 0);
    for (int i = 1; i <= 3; ++i)
        EXPECT_NEAR(tvx.design.elementLength[i], designBefore.elementLength[i],
                    2e-6 * designBefore.elementLength[i]);
    EXPECT_NEAR(tvx.design.foldSeparation, 0.5, 1e-6);
}

TEST(Reanalyze, TakesThePendingKeyAndMarksTheDesignChanged) {
    ScriptedKeyboard keyboard;
    Tvx tvx;
    tvx.console.keyboard = &keyboard;
    tvx.design = test::threeElementDesign();
    tvx.run.optimizerSilent = 1;
    // typeAhead leaves Esc pending, and reanalyze moves it into run.lastKey.
    keyboard.typeAhead(keys::Esc);
    reanalyze(tvx);
    EXPECT_EQ(tvx.run.lastKey, keys::Esc);
    EXPECT_TRUE(tvx.state.unsavedChanges);
    EXPECT_NEAR(tvx.results.feedResistance, 40.4, 0.05);
    reanalyze(tvx);
    // With nothing pending, the second call leaves lastKey empty rather than keeping the earlier
    // Esc.
    EXPECT_EQ(tvx.run.lastKey, "");
}

TEST(Reanalyze, ProgressMarkAlternatesOverTheElementBeingOptimised) {
    TextScreen screen;
    ScriptedKeyboard keyboard;
    Tvx tvx;
    tvx.console = {&screen, &keyboard};
    tvx.colours.textColor = 3;
    tvx.design = test::threeElementDesign();
    tvx.run.progressColumn = 65;
    tvx.run.progressElement = 2;
    reanalyze(tvx);
    // The mark goes at row 20, column progressColumn + progressElement - 1, so 65 + 2 - 1 = 66, in
    // the text colour.
    EXPECT_EQ(screen.cell(20, 66).code, 2);
    EXPECT_EQ(screen.cell(20, 66).foreground, 3);
    reanalyze(tvx);
    // A second call swaps the mark's code from 2 to 1.
    EXPECT_EQ(screen.cell(20, 66).code, 1);
    tvx.run.progressElement = 4;  // beyond the design: no mark
    reanalyze(tvx);
    // Element 4 of a three-element design would put the mark at 65 + 4 - 1 = 68, which stays
    // blank.
    EXPECT_EQ(screen.cell(20, 68).code, ' ');
    tvx.run.progressElement = 3;
    tvx.run.optimizerSilent = 1;
    reanalyze(tvx);
    // With optimizerSilent set, element 3 at column 67 gets no mark.
    EXPECT_EQ(screen.cell(20, 67).code, ' ');
}

// With the precise model chosen every analysis gives its figures (the command line's
// precise --analyze is the reference); a design it cannot solve keeps the results it had.
TEST(AnalyzeDesign, ThePreciseModelSettingGivesThePreciseFigures) {
    Tvx tvx;
    tvx.design = test::threeElementDesign();
    ASSERT_EQ(analyzeDesign(tvx), AnalysisOutcome::analysed);
    const Results designer = tvx.results;
    tvx.model.model = AnalysisModel::precise;
    ASSERT_EQ(analyzeDesign(tvx), AnalysisOutcome::analysed);
    precise::PreciseEngine engine;
    // The reference figures come from a fresh PreciseEngine on the same design, converted by
    // resultsOf, and must match exactly.
    const Results expected = precise::resultsOf(engine.analyse(tvx.design, false));
    EXPECT_EQ(tvx.results.feedResistance, expected.feedResistance);
    EXPECT_EQ(tvx.results.forwardGain, expected.forwardGain);
    // The designer model's resistance differs by more than one ohm, so matching the engine shows
    // the model setting took effect.
    EXPECT_GT(std::abs(tvx.results.feedResistance - designer.feedResistance), 1);

    const Results before = tvx.results;
    tvx.design.elementDiameter[3] = 4000;  // wires that overlap their neighbours
    EXPECT_EQ(analyzeDesign(tvx), AnalysisOutcome::notAnalysable);
    EXPECT_EQ(tvx.results.feedResistance, before.feedResistance);
    // The kept results are marked as no longer belonging to the design.
    EXPECT_FALSE(tvx.state.resultsCurrent);
}

}  // namespace
}  // namespace tvx
