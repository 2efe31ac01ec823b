// The optimisers' numbers: start values, steps, pass limits, "% done" texts, goals and
// the ending's rounding.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "optimise/optimiser_rules.h"
#include "optimise/progress_display.h"
#include "optimiser_test_support.h"

namespace tvx::testing {
namespace {

// With frequency 14 and a fed element of length 10, the band edges sit 0.1526 either side of 14,
// and the coarse step is 0.001 × L2 = 0.01. The trial step is an eighth of the coarse step,
// 0.00125, and the fine step is 0.0005. A reactance of 0.5 takes half the fine step.
TEST(OptimiserStart, BandEdgesAndStepsFollowTheFrequencyAndTheFedElement) {
    Design design;
    design.frequency = 14.0f;
    design.elementLength[2] = 10;
    design.elementCount = 3;
    OptimiserState state;
    RunFlags run;
    setStartValues(state, run, design);
    EXPECT_FLOAT_EQ(run.bandUpperFrequency, 14.1526f);
    EXPECT_FLOAT_EQ(state.bandLowerFrequency, 13.8474f);
    EXPECT_FLOAT_EQ(state.coarseStep, 0.01f);
    EXPECT_FLOAT_EQ(state.trialStep, 0.00125f);
    EXPECT_FLOAT_EQ(state.defaultTrialStep, 0.00125f);
    EXPECT_FLOAT_EQ(state.fineStep, 0.0005f);
    EXPECT_FLOAT_EQ(resonanceStep(state, 0.5f), 0.00025f);
    EXPECT_EQ(run.progressColumn, 65);
}

// Element counts 2 and 3 share column 65, and the column moves left as the count grows: 64 for
// four elements and 58 for seventeen.
TEST(OptimiserStart, ProgressColumnOfElementOne) {
    EXPECT_EQ(progressColumnFor(2), 65);
    EXPECT_EQ(progressColumnFor(3), 65);
    EXPECT_EQ(progressColumnFor(4), 64);
    EXPECT_EQ(progressColumnFor(17), 58);
}

TEST(ResonanceStep, ChosenFromTheLastReactance) {
    OptimiserState state;
    state.coarseStep = 0.01f;
    state.trialStep = 0.00125f;
    state.fineStep = 0.0005f;
    struct Case {
        float reactance;
        float step;
    };
    for (const Case c :
         {Case{-7.3f, 0.01f}, Case{5.01f, 0.01f}, Case{5, 0.00125f}, Case{3, 0.00125f},
          Case{-1.01f, 0.00125f}, Case{1, 0.00025f}, Case{0.03f, 0.00025f}})
        EXPECT_FLOAT_EQ(resonanceStep(state, c.reactance), c.step) << "X = " << c.reactance;
}

// The limit does not grow with the count: 6 elements give 6 passes, but 7 give 9, and 14 and 17
// both give 11.
TEST(SpacingPassLimit, RoundsQuarterOfTheElementCountToEven) {
    EXPECT_EQ(spacingPassLimit(3), 3);
    EXPECT_EQ(spacingPassLimit(6), 6);
    EXPECT_EQ(spacingPassLimit(7), 9);    // nearest(1.75) = 2
    EXPECT_EQ(spacingPassLimit(10), 9);   // nearest(2.5) = 2
    EXPECT_EQ(spacingPassLimit(14), 11);  // nearest(3.5) = 4
    EXPECT_EQ(spacingPassLimit(17), 11);
}

// What row 16 reads from column 59 once a percentage was written over the label.
std::string percentLine(const std::string& text, int column) {
    OptimiserRun run;
    // The percentage is written over part of the label, so the label goes on the screen first.
    showPercentLabel(run.tvx);
    showPercent(run.tvx, column, text);
    std::string line = run.screen.text(16, 59, 12);
    line.erase(0, line.find_first_not_of(' '));
    return line;
}

// Each spacing cycle adds 20 up to 80. After that the text stays at 90, and only the final "100"
// completes it.
TEST(PercentDone, SpacingsOnlyCountsTwentyPerCycleThenNinety) {
    std::vector<std::string> shown;
    for (int cycle = 0; cycle <= 6; ++cycle)
        shown.push_back(percentLine(spacingPercentText(cycle, 1, 3, true), 61));
    EXPECT_EQ(shown, (std::vector<std::string>{"0 % done", "20 % done", "40 % done", "60 % done",
                                               "80 % done", "90 % done", "90 % done"}));
    EXPECT_EQ(percentLine("100", 61), "100 % done");
}

// Here cycles add 2 up to 8, then 9. The 10 is written as " 10", with a leading blank, at the same
// column.
TEST(PercentDone, BestGainCountsTwoPerCycleThenNineAndTen) {
    std::vector<std::string> shown;
    for (int cycle = 0; cycle <= 5; ++cycle)
        shown.push_back(percentLine(spacingPercentText(cycle, 1, 3, false), 61));
    EXPECT_EQ(shown, (std::vector<std::string>{"0 % done", "2 % done", "4 % done", "6 % done",
                                               "8 % done", "9 % done"}));
    EXPECT_EQ(percentLine(" 10", 61), "10 % done");
}

TEST(PercentDone, SpacingDisplayStopsPastItsRange) {
    // nearest(pass / (5 P) x 90) above 99: P = 3 gives 90 at 15 passes, 102 at 17.
    EXPECT_FALSE(spacingPercentText(1, 15, 3, true).empty());
    EXPECT_FALSE(spacingPercentText(1, 16, 3, true).empty());  // 96
    EXPECT_TRUE(spacingPercentText(1, 17, 3, true).empty());
}

// Four passes split 96 into quarters of 24. A fifth pass is past the limit and gives no text. The
// final "  100" starts two columns further left, at 59.
TEST(PercentDone, LengthsShowQuartersOfNinetySixThenHundred) {
    std::vector<std::string> shown;
    for (int pass = 1; pass <= 4; ++pass)
        shown.push_back(percentLine(lengthPercentText(pass, 4), 61));
    EXPECT_EQ(shown,
              (std::vector<std::string>{"24 % done", "48 % done", "72 % done", "96 % done"}));
    EXPECT_TRUE(lengthPercentText(5, 4).empty());
    EXPECT_EQ(percentLine("  100", 59), "100 % done");
}

// Two elements return the second argument unchanged. From three elements up, the goal climbs from
// 23 through 24 and 24.5 to 25 for six to eight elements, and reaches 25.5 from nine.
TEST(WideBandwidthGoal, ByElementCount) {
    EXPECT_EQ(wideBandwidthGoal(2, 0), 0);
    EXPECT_EQ(wideBandwidthGoal(2, 23), 23);
    EXPECT_EQ(wideBandwidthGoal(3, 0), 23);
    EXPECT_EQ(wideBandwidthGoal(4, 0), 24);
    EXPECT_EQ(wideBandwidthGoal(5, 0), 24.5f);
    EXPECT_EQ(wideBandwidthGoal(6, 0), 25);
    EXPECT_EQ(wideBandwidthGoal(8, 0), 25);
    EXPECT_EQ(wideBandwidthGoal(9, 0), 25.5f);
    EXPECT_EQ(wideBandwidthGoal(17, 0), 25.5f);
}

// The step is only quadrupled when the ratio is at most 30, the pass is 0 and the option is "D".
// Breaking any one of these, with 30.01, pass 1 or an empty option, puts the default step back.
TEST(LengthStep, CoarseOnlyForTheAutomaticDesignInItsFirstPassAtLowRatio) {
    OptimiserState state;
    state.coarseStep = 0.01f;
    state.defaultTrialStep = 0.00125f;
    adjustLengthStep(state, 30, 0, "D");
    EXPECT_FLOAT_EQ(state.trialStep, 4 * state.defaultTrialStep);
    // 4 × 0.00125 = 0.005, and 1.5 × 0.005 = 0.0075, which is 0.00075 of a fed element of length
    // 10.
    EXPECT_FLOAT_EQ(1.5f * state.trialStep, 0.00075f * 10);
    adjustLengthStep(state, 30.01f, 0, "D");
    EXPECT_FLOAT_EQ(state.trialStep, state.defaultTrialStep);
    adjustLengthStep(state, 20, 1, "D");
    EXPECT_FLOAT_EQ(state.trialStep, state.defaultTrialStep);
    adjustLengthStep(state, 20, 0, "");
    EXPECT_FLOAT_EQ(state.trialStep, state.defaultTrialStep);
}

// The decimals kept shrink as the integer part grows: 0.51234567 keeps six, 10.123456 four and
// 123.45678 three.
TEST(EndingRounding, KeepsTheFirstEightCharactersOfTheNumberText) {
    EXPECT_FLOAT_EQ(shownLength(10.123456f), 10.1234f);
    EXPECT_FLOAT_EQ(shownLength(0.51234567f), 0.512345f);
    EXPECT_FLOAT_EQ(shownLength(9.99296f), 9.99296f);
    EXPECT_FLOAT_EQ(shownLength(123.45678f), 123.456f);
}

}  // namespace
}  // namespace tvx::testing
