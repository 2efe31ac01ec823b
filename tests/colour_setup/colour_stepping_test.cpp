/*
 * Checks stepColour case by case. A screen row from 8 to 14 picks which of the eight file values
 * one step of +1 or -1 changes, and each case compares all eight values, so any stray change
 * shows. In these cases data and border wrap between 15 and 0, and the background wraps between 7
 * and 0. The highlight foreground carries into the highlight background when it wraps. An
 * out-of-range value lands on 0 when stepped right and on the row's top value when stepped left.
 */
#include "colour_setup/colour_stepping.h"

#include <gtest/gtest.h>

namespace tvx {
namespace {

// The row is a screen row, and the before and after values are all eight values in file order.
struct StepCase {
    const char* name;
    int row;
    int direction;
    ColourValues before;
    ColourValues after;
};

// googletest calls this to name a case in failure output instead of dumping its bytes.
void PrintTo(const StepCase& c, std::ostream* out) {
    *out << c.name;
}

class StepColour : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepColour, StepsAndWrapsTheSelectedColourOnly) {
    const StepCase& c = GetParam();
    // The step works on a copy, so the case's own before values stay as given.
    ColourValues values = c.before;
    stepColour(values, c.row, c.direction);
    EXPECT_EQ(values, c.after);
}

// Lines in file order: data prompt titles text background border highlight-fg highlight-bg.
INSTANTIATE_TEST_SUITE_P(
    Rules, StepColour,
    ::testing::Values(
        StepCase{"DataRightWrapsFifteenToZero",
                 8,
                 +1,
                 {15, 1, 2, 3, 4, 5, 6, 7},
                 {0, 1, 2, 3, 4, 5, 6, 7}},
        StepCase{"DataLeftWrapsZeroToFifteen",
                 8,
                 -1,
                 {0, 1, 2, 3, 4, 5, 6, 7},
                 {15, 1, 2, 3, 4, 5, 6, 7}},
        StepCase{"TextRowStepsLineFour", 9, +1, {1, 1, 1, 3, 1, 1, 1, 1}, {1, 1, 1, 4, 1, 1, 1, 1}},
        StepCase{
            "TitlesRowStepsLineThree", 10, -1, {1, 1, 5, 1, 1, 1, 1, 1}, {1, 1, 4, 1, 1, 1, 1, 1}},
        StepCase{
            "PromptRowStepsLineTwo", 11, +1, {1, 14, 1, 1, 1, 1, 1, 1}, {1, 15, 1, 1, 1, 1, 1, 1}},
        StepCase{"BackgroundLeftWrapsZeroToSeven",
                 13,
                 -1,
                 {9, 9, 9, 9, 0, 9, 9, 9},
                 {9, 9, 9, 9, 7, 9, 9, 9}},
        StepCase{"BackgroundRightWrapsSevenToZero",
                 13,
                 +1,
                 {9, 9, 9, 9, 7, 9, 9, 9},
                 {9, 9, 9, 9, 0, 9, 9, 9}},
        StepCase{"BorderRightWrapsAtFifteen",
                 14,
                 +1,
                 {1, 1, 1, 1, 1, 15, 1, 1},
                 {1, 1, 1, 1, 1, 0, 1, 1}},
        StepCase{"HighlightRightWithoutWrapLeavesBackground",
                 12,
                 +1,
                 {1, 1, 1, 1, 1, 1, 14, 7},
                 {1, 1, 1, 1, 1, 1, 15, 7}},
        StepCase{"HighlightRightCarriesIntoBackgroundAndWrapsBoth",
                 12,
                 +1,
                 {1, 1, 1, 1, 1, 1, 15, 7},
                 {1, 1, 1, 1, 1, 1, 0, 0}},
        StepCase{"HighlightRightCarriesOneStep",
                 12,
                 +1,
                 {1, 1, 1, 1, 1, 1, 15, 3},
                 {1, 1, 1, 1, 1, 1, 0, 4}},
        StepCase{"HighlightLeftCarriesDownwards",
                 12,
                 -1,
                 {1, 1, 1, 1, 1, 1, 0, 0},
                 {1, 1, 1, 1, 1, 1, 15, 7}},
        StepCase{"OutOfRangeRightLandsOnZero",
                 8,
                 +1,
                 {99, 1, 1, 1, 1, 1, 1, 1},
                 {0, 1, 1, 1, 1, 1, 1, 1}},
        StepCase{"OutOfRangeLeftLandsOnTop",
                 8,
                 -1,
                 {99, 1, 1, 1, 1, 1, 1, 1},
                 {15, 1, 1, 1, 1, 1, 1, 1}},
        StepCase{"NegativeRightLandsOnZero",
                 13,
                 +1,
                 {1, 1, 1, 1, -3, 1, 1, 1},
                 {1, 1, 1, 1, 0, 1, 1, 1}},
        StepCase{"HugeValueLeftDoesNotStick",
                 14,
                 -1,
                 {1, 1, 1, 1, 1, 1e30f, 1, 1},
                 {1, 1, 1, 1, 1, 15, 1, 1}},
        StepCase{
            "BlinkingValueRightWraps", 11, +1, {1, 30, 1, 1, 1, 1, 1, 1}, {1, 0, 1, 1, 1, 1, 1, 1}},
        StepCase{"HighlightOutOfRangeCarriesIntoOutOfRangeBackground",
                 12,
                 -1,
                 {1, 1, 1, 1, 1, 1, 40, 99},
                 {1, 1, 1, 1, 1, 1, 15, 7}}),
    [](const auto& info) { return std::string(info.param.name); });

// Screen rows run data, text, titles, prompt, while file lines run data, prompt, titles, text, so
// a row number cannot serve as a line offset.
TEST(ColourLineOfRow, RowsSetTheirOwnFileLines) {
    EXPECT_EQ(colourLineOfRow(8), dataLine);
    EXPECT_EQ(colourLineOfRow(9), textLine);
    EXPECT_EQ(colourLineOfRow(10), titleLine);
    EXPECT_EQ(colourLineOfRow(11), promptLine);
    // The highlight row maps to its foreground line, and its background line changes by carry in
    // the step cases above.
    EXPECT_EQ(colourLineOfRow(12), highlightForeLine);
    EXPECT_EQ(colourLineOfRow(13), backgroundLine);
    EXPECT_EQ(colourLineOfRow(14), borderLine);
}

}  // namespace
}  // namespace tvx
