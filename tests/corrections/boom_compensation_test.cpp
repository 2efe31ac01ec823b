/*
 * Tests the boom compensation formula and the dialog that applies it to a design. The formula
 * tests call boomPlateTerm, boomCompensationSize and boomCompensationLength directly with fixed
 * conditions and check the sizes they return. The dialog tests script key presses and entries on a
 * DialogRun, call boomConditionsScreen, and then check the design's lengths, compensation fields
 * and state flags. When the script runs out, the screen throws ScriptExhausted, so a test can stop
 * the dialog part-way and check what is on screen.
 */
#include <gtest/gtest.h>

#include "correction_test_support.h"
#include "corrections/boom_compensation_dialog.h"
#include "corrections/boom_formula.h"
#include "model/number_text.h"

namespace tvx::testing {
namespace {

// ---- The formula ----------------------------------------------------------------------

struct FormulaCase {
    // Label printed when a case fails.
    const char* name;
    // Braced as {square, through, size, plate term}, going by the case names: "round 50 mm on" is
    // {false, false, 50, 0} and "square 25 mm through" is {true, true, 25, 0}.
    BoomConditions conditions;
    // The expected compensation, checked to within 0.005.
    double size;
};

TEST(BoomFormula, CompensationOfEachMounting) {
    // The plate terms come from plate length and width: 100 by 50 gives about 4.6137, and 300 by
    // 100 gives about 27.68. These two feed the plated cases below.
    const double smallPlate = boomPlateTerm(100, 50, false);
    const double largePlate = boomPlateTerm(300, 100, false);
    EXPECT_NEAR(smallPlate, 4.6137, 1e-4);
    EXPECT_NEAR(largePlate, 27.68, 0.005);
    // On a square boom the plate term is not simply added. The small plate gives 0.0858 × 25 =
    // 2.145 and the large plate gives 41.82. On the round boom the term is added: 0.0625 × 25 +
    // 4.6137 ≈ 6.18.
    const FormulaCase cases[] = {
        {"round 50 mm on, no plate", {false, false, 50, 0}, 3},
        {"round 2 in through", {false, true, 2, 0}, 1.4},
        {"square 25 mm on, small plate", {true, false, 25, smallPlate}, 0.08579999 * 25},
        {"square 25 mm on, large plate", {true, false, 25, largePlate}, 41.82},
        {"square 25 mm through", {true, true, 25, 0}, 0.725 * 25},
        {"round 25 mm on, small plate", {false, false, 25, smallPlate}, 0.0625 * 25 + smallPlate},
    };
    for (const FormulaCase& c : cases)
        EXPECT_NEAR(boomCompensationSize(c.conditions), c.size, 0.005) << c.name;
    EXPECT_NEAR(boomCompensationSize(cases[2].conditions), 2.145, 0.0005);
}

TEST(BoomFormula, PlateInInchesIsTheSamePhysicalTerm) {
    // 3.937 by 1.969 inches is close to 100 by 50 mm. Its term of 0.1816, multiplied by 25.4,
    // comes back to within 0.01 of the millimetre term, so the term scales with the length unit.
    EXPECT_NEAR(boomPlateTerm(3.937, 1.969, true), 0.1816, 1e-4);
    EXPECT_NEAR(boomPlateTerm(3.937, 1.969, true) * 25.4, boomPlateTerm(100, 50, false), 0.01);
}

TEST(BoomFormula, PlateNeedsALengthAndAWidth) {
    // A zero or NaN dimension makes the plate term 0 instead of a NaN or a negative size.
    EXPECT_EQ(boomPlateTerm(100, 0, false), 0);
    EXPECT_EQ(boomPlateTerm(0, 50, false), 0);
    EXPECT_EQ(boomPlateTerm(NAN, 50, true), 0);
}

TEST(BoomFormula, LengthUnitsAndFaults) {
    // The size becomes a design length: millimetres are divided by 1000 (3 → 0.003) and inches by
    // 12 (1.4 → 0.116667). A size that is not finite gives 0.
    EXPECT_FLOAT_EQ(boomCompensationLength(3, false), 0.003f);
    EXPECT_NEAR(boomCompensationLength(1.4, true), 0.116667, 1e-6);
    EXPECT_EQ(boomCompensationLength(INFINITY, false), 0);
    EXPECT_EQ(boomCompensationLength(NAN, true), 0);
}

// ---- The conditions screen and the dialog ---------------------------------------------

std::array<float, 4> lengthsOf(const Tvx& tvx) {
    // Elements 0 to 3 are copied out so that before and after can be compared whole. Element 0 is
    // included, so tests that compare the whole array also check that it stays unchanged.
    const auto& l = tvx.design.elementLength;
    return {l[0], l[1], l[2], l[3]};
}

TEST(BoomCompensationDialog, RoundBoomWithoutPlateAddsThreeMillimetres) {
    DialogRun run;
    run.ready();
    const auto before = lengthsOf(run.tvx);
    // Enter accepts the default conditions, then come boom size 50 and plate 0, and R recalculates
    // and exits. That gives 3 mm, which is 0.003 added to each of elements 1 to 3.
    run.press(keys::Enter).enter("50").enter("0").keys("R");
    boomConditionsScreen(run.tvx);
    const Design& d = run.tvx.design;
    EXPECT_FLOAT_EQ(d.boomCompensation, 0.003f);
    EXPECT_EQ(d.boomSize, 50);
    for (int e = 1; e <= 3; ++e)
        EXPECT_NEAR(d.elementLength[e], before[e] + 0.003, 1e-6) << e;
    EXPECT_EQ(d.compensationState, 1);
    EXPECT_TRUE(run.tvx.state.unsavedChanges);
    EXPECT_TRUE(run.keyboard.empty());
}

TEST(BoomCompensationDialog, ScreensShowTheChoicesPromptsAndTable) {
    DialogRun run;
    run.ready();
    run.press(keys::Enter).enter("50").enter("0");
    // The script stops before R, so the dialog is left showing the table and its text can be
    // checked by row and column.
    EXPECT_THROW(boomConditionsScreen(run.tvx), ScriptExhausted);
    EXPECT_TRUE(run.shows(3, 10, "Element"));
    EXPECT_TRUE(run.shows(3, 30, "Computed length"));
    EXPECT_TRUE(run.shows(3, 55, "Compensation"));
    EXPECT_TRUE(run.shows(5, 10, "Refl"));
    EXPECT_TRUE(run.shows(5, 30, " 10.5634 "));
    EXPECT_TRUE(run.shows(5, 40, " m "));
    EXPECT_TRUE(run.shows(7, 10, "Dir1"));
    EXPECT_TRUE(run.shows(7, 55, "  3.00000   mm "));
    EXPECT_TRUE(run.shows(25, 13, " R: Re-calc & exit "));
    EXPECT_TRUE(run.shows(25, 57, " Esc: Cancel"));

    DialogRun conditions;
    conditions.ready();
    conditions.keys("B");
    EXPECT_THROW(boomConditionsScreen(conditions.tvx), ScriptExhausted);
    const ColourRoles& c = conditions.tvx.colours;
    EXPECT_TRUE(conditions.shows(22, 27, "BOOM / HARDWARE COMPENSATION"));
    EXPECT_TRUE(conditions.shows(8, 25, "SELECT Element/Boom Conditions:"));
    EXPECT_TRUE(conditions.shows(4, 35, "Select Comp "));
    EXPECT_TRUE(conditions.shows(10, 31, "Element placement:"));
    EXPECT_TRUE(conditions.shows(14, 35, "Boom type:"));
    EXPECT_TRUE(conditions.shows(25, 5, " S E B: Select "));
    // B chose the square boom: it is highlighted, the round one not.
    EXPECT_TRUE(
        coloursAre(conditions.screen, 16, 28, 8, c.highlightForeColor, c.highlightBackColor));
    EXPECT_TRUE(coloursAre(conditions.screen, 16, 45, 7, c.titleColor, c.backgroundColor));
    EXPECT_TRUE(
        coloursAre(conditions.screen, 6, 42, 25, c.highlightForeColor, c.highlightBackColor));
    EXPECT_TRUE(coloursAre(conditions.screen, 4, 35, 1, c.dataColor, c.backgroundColor));
}

TEST(BoomCompensationDialog, RoundBoomThroughInInches) {
    // Here the result comes out in feet: the formula's 1.4 for a 2-inch round boom through the
    // element, divided by 12. A lowercase r also recalculates.
    DialogRun run(true);
    run.ready();
    run.keys("E").press(keys::Enter).enter("2").keys("r");
    boomConditionsScreen(run.tvx);
    EXPECT_NEAR(run.tvx.design.boomCompensation, 1.4 / 12, 1e-6);
    EXPECT_EQ(run.tvx.design.throughBoom, 1);
}

TEST(BoomCompensationDialog, SquareBoomWithPlates) {
    struct Plate {
        const char* length;
        const char* width;
        double millimetres;
    };
    for (const Plate& p : {Plate{"100", "50", 2.145}, Plate{"300", "100", 41.82}}) {
        DialogRun run;
        run.ready();
        run.keys("B").press(keys::Enter).enter("25").enter(p.length).enter(p.width).keys("R");
        boomConditionsScreen(run.tvx);
        // boomCompensation is stored in metres, so it is multiplied by 1000 to compare with the
        // formula's millimetres (2.145 and 41.82).
        EXPECT_NEAR(run.tvx.design.boomCompensation * 1000, p.millimetres, 0.005) << p.length;
        EXPECT_EQ(run.tvx.design.plateLength, std::stof(p.length));
        EXPECT_EQ(run.tvx.design.plateWidth, std::stof(p.width));
    }
}

// A second compensation replaces the first: the lengths carry only the new one.
TEST(BoomCompensationDialog, SecondCompensationReplacesTheFirst) {
    DialogRun run;
    run.ready();
    const auto before = lengthsOf(run.tvx);
    run.press(keys::Enter).enter("50").enter("0").keys("R");
    boomConditionsScreen(run.tvx);
    run.keys("S");  // no choice once a compensation exists
    // The boom size comes pre-filled with the last one.
    run.press(keys::Enter).press(keys::Backspace).press(keys::Backspace).enter("60");
    run.enter("0").keys("R");
    boomConditionsScreen(run.tvx);
    EXPECT_TRUE(run.tvx.corrections.appendBoomComp);
    // 60 mm on a round boom with no plate gives 0.0036. The lengths rise by 0.0036 and not by
    // 0.003 + 0.0036, so the first compensation was taken off before the new one was added.
    EXPECT_NEAR(run.tvx.design.boomCompensation, 0.0036, 1e-7);
    for (int e = 1; e <= 3; ++e)
        EXPECT_NEAR(run.tvx.design.elementLength[e], before[e] + 0.0036, 2e-6) << e;
    EXPECT_EQ(run.tvx.design.compensationState, 1);
}

// Append Existing with no compensation yet: the lengths are taken to include it.
TEST(BoomCompensationDialog, AppendWithoutAPreviousCompensationKeepsTheLengths) {
    DialogRun run;
    run.ready();
    const auto before = lengthsOf(run.tvx);
    // A selects Append Existing. The compensation is recorded, but the element lengths are not
    // changed.
    run.keys("A").press(keys::Enter).enter("50").enter("0").keys("R");
    boomConditionsScreen(run.tvx);
    EXPECT_FLOAT_EQ(run.tvx.design.boomCompensation, 0.003f);
    EXPECT_EQ(lengthsOf(run.tvx), before);
    EXPECT_EQ(run.tvx.design.compensationState, 1);
}

TEST(BoomCompensationDialog, EscInTheTableLeavesEverythingAsItWas) {
    DialogRun first;
    first.ready();
    const Design fresh = first.tvx.design;
    // The script presses E twice and B once, enters the values, then presses Esc at the table. The
    // design must match its starting copy exactly, and the square choice made with B is undone as
    // well.
    first.keys("E").keys("E").keys("B").press(keys::Enter).enter("50").enter("0").press(keys::Esc);
    boomConditionsScreen(first.tvx);
    EXPECT_TRUE(first.tvx.design == fresh);
    EXPECT_FALSE(first.tvx.corrections.boomSquare);  // back to the screen's entry value
    EXPECT_FALSE(first.tvx.state.unsavedChanges);

    DialogRun second;
    second.ready();
    second.press(keys::Enter).enter("50").enter("0").keys("R");
    boomConditionsScreen(second.tvx);
    const Design compensated = second.tvx.design;
    // A second entry cancelled with Esc leaves the earlier 3 mm compensation in place.
    second.press(keys::Enter).enter("80").enter("100").enter("50").press(keys::Esc);
    boomConditionsScreen(second.tvx);
    EXPECT_TRUE(second.tvx.design == compensated);
}

TEST(BoomCompensationDialog, EscAtAPromptKeepsEarlierEntriesOnly) {
    DialogRun run;
    run.ready();
    const auto before = lengthsOf(run.tvx);
    // Esc at the plate prompt keeps the boom size already entered (25). No compensation is applied
    // and the square choice is dropped.
    run.keys("B").press(keys::Enter).enter("25").press(keys::Esc);
    boomConditionsScreen(run.tvx);
    EXPECT_EQ(run.tvx.design.boomSize, 25);
    EXPECT_EQ(run.tvx.design.boomCompensation, 0);
    EXPECT_FALSE(run.tvx.corrections.boomSquare);
    EXPECT_EQ(lengthsOf(run.tvx), before);

    DialogRun atOnce;
    atOnce.ready();
    atOnce.keys("E").press(keys::Esc);  // Esc on the conditions screen keeps the choice
    boomConditionsScreen(atOnce.tvx);
    EXPECT_EQ(atOnce.tvx.design.throughBoom, 1);
}

TEST(BoomCompensationDialog, TaperedDesignRefitsTheTips) {
    DialogRun run;
    run.ready();
    makeTapered(run.tvx);
    std::array<double, 4> tips{};
    for (int e = 1; e <= 3; ++e)
        tips[e] = readNumber(run.tvx.design.taperSchedule[2][e]);
    run.press(keys::Enter).enter("50").enter("0").keys("R");
    boomConditionsScreen(run.tvx);
    // State 3 marks a tapered design. The change goes into the tip row of the taper schedule,
    // which is row 2, instead of into the element lengths alone.
    EXPECT_EQ(run.tvx.design.compensationState, 3);
    // 3 mm on the element is 1.5 mm = 0.15 cm on each half's tip.
    for (int e = 1; e <= 3; ++e)
        EXPECT_NEAR(readNumber(run.tvx.design.taperSchedule[2][e]) - tips[e], 0.15, 1e-4) << e;
}

TEST(BoomCompensationDialog, HugePlateIsRefused) {
    DialogRun run;
    run.ready();
    const Design fresh = run.tvx.design;
    // A plate of 99999999 by 99999999 makes R beep once and change nothing. Esc then leaves, and
    // the design still equals its starting copy.
    run.press(keys::Enter).enter("50").enter("99999999").enter("99999999").keys("R");
    run.press(keys::Esc);
    boomConditionsScreen(run.tvx);
    EXPECT_EQ(run.screen.beepCount(), 1u);
    EXPECT_TRUE(run.tvx.design == fresh);
}

}  // namespace
}  // namespace tvx::testing
