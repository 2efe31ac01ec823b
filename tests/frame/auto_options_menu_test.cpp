// The Auto Options menu, its two factor dialogs and the Select Options dialog.
#include <gtest/gtest.h>

#include "menu_test_support.h"

namespace tvx {
namespace {

using testing::DesignerRun;

// F5, A: the Auto Options menu of a fresh program, then the given keys.
std::optional<CommandResult> autoOptions(DesignerRun& run, const std::string& keys) {
    // Types A, queues each key, then runs the command for F5. The keys are consumed by the menus
    // that F5 opens, and an empty result means the run ended with a menu still open.
    run.type("A");
    for (char k : keys)
        run.press(std::string(1, k));
    return run.command(keys::F5);
}

TEST(AutoOptionsMenu, ShowsItsItemsAndArmsTheAutomaticMode) {
    DesignerRun run;
    // A fresh menu only shows its items; opening it already sets autoMode.
    EXPECT_FALSE(autoOptions(run, ""));
    EXPECT_TRUE(run.shows(15, 59, " Auto Options "));
    EXPECT_TRUE(run.shows(17, 56, " Spacing (directors)"));
    EXPECT_TRUE(run.shows(19, 56, " Length  (directors)"));
    EXPECT_TRUE(run.shows(21, 56, " Default len & space"));
    EXPECT_TRUE(run.shows(23, 56, " Auto-design a Yagi"));
    EXPECT_TRUE(run.shows(25, 38, " Esc: Exit "));
    EXPECT_TRUE(run.tvx.commands.autoMode);
}

TEST(AutoOptionsMenu, DefaultDimensionsChooseModeAWithDimensionsGiven) {
    DesignerRun run;
    // D gives startFirstPass in automatic mode with dimensionsGiven set and autoOption "D".
    EXPECT_EQ(autoOptions(run, "d"), CommandResult::startFirstPass);
    EXPECT_EQ(run.tvx.state.modeCode, EntryMode::automatic);
    EXPECT_TRUE(run.tvx.state.dimensionsGiven);
    EXPECT_EQ(run.tvx.commands.autoOption, "D");
}

TEST(AutoOptionsMenu, EnterInTheFirstPassArmsTheAutomaticDesign) {
    DesignerRun run;
    // Enter picks the same option as D but leaves dimensionsGiven false.
    EXPECT_EQ(autoOptions(run, "\r"), CommandResult::startFirstPass);
    EXPECT_EQ(run.tvx.state.modeCode, EntryMode::automatic);
    EXPECT_FALSE(run.tvx.state.dimensionsGiven);
    EXPECT_EQ(run.tvx.commands.autoOption, "D");
}

TEST(AutoOptionsMenu, EscGoesBackToTheSelectModeMenu) {
    DesignerRun run;
    // Esc returns to Select Mode and clears both autoMode and autoOption.
    EXPECT_FALSE(autoOptions(run, "\x1b"));
    EXPECT_TRUE(run.shows(15, 59, " Select Mode "));
    EXPECT_TRUE(run.shows(25, 31, "To Main"));
    EXPECT_FALSE(run.tvx.commands.autoMode);
    EXPECT_EQ(run.tvx.commands.autoOption, "");
}

TEST(AutoOptionsMenu, AOpensTheSelectOptionsDialogAndTabTogglesTapering) {
    DesignerRun run;
    // Tab in Select Options sets compensationState to 2 and shows Y beside the tapered line.
    EXPECT_FALSE(autoOptions(run, "a\t"));
    EXPECT_TRUE(run.shows(15, 57, " Select Options "));
    EXPECT_TRUE(run.shows(17, 56, " Optimized Spacings"));
    EXPECT_TRUE(run.shows(23, 53, "Tab: Tapered diameters.."));
    EXPECT_TRUE(run.shows(23, 77, "Y"));
    EXPECT_EQ(run.tvx.design.compensationState, 2);

    DesignerRun chosen;
    // O chooses the optimised automatic design.
    EXPECT_EQ(autoOptions(chosen, "ao"), CommandResult::startFirstPass);
    EXPECT_EQ(chosen.tvx.state.modeCode, EntryMode::automatic);
    EXPECT_EQ(chosen.tvx.commands.autoDesignChoice, AutoDesignChoice::optimised);
}

// Esc in the Select Options dialog takes back a tapered choice made with Tab: the
// manual entry chosen next asks its diameters as usual.
TEST(AutoOptionsMenu, EscInSelectOptionsTakesBackTheTaperedChoice) {
    DesignerRun run;
    // Esc after Tab puts compensationState back to 0 and clears the choice.
    EXPECT_FALSE(autoOptions(run, "a\t\x1b"));
    EXPECT_TRUE(run.shows(15, 59, " Select Mode "));
    EXPECT_EQ(run.tvx.design.compensationState, 0);
    EXPECT_EQ(run.tvx.commands.autoDesignChoice, AutoDesignChoice::none);
}

TEST(AutoOptionsMenu, CtrlAOnAReadyDesignReturnsToTheFieldOnEsc) {
    DesignerRun run;
    run.readyDesign();
    // Esc is queued first, so it closes the Auto Options menu that Ctrl+A opens, giving
    // resumeField.
    run.press(keys::Esc);
    EXPECT_EQ(run.command(keys::CtrlA), CommandResult::resumeField);
    EXPECT_FALSE(run.tvx.commands.autoMode);
    EXPECT_FALSE(run.shows(15, 59, " Auto Options "));
}

// Enter in the Auto Options menu of a ready design generates the directors again from
// the factor just confirmed and analyses the design: the status line under the message
// box stays (units, adapter).
TEST(AutoOptionsMenu, RegeneratedDirectorsKeepTheStatusLine) {
    DesignerRun run;
    run.readyDesign();
    ASSERT_TRUE(run.shows(24, 72, "Metric"));
    // Ctrl+A, L, one minus step, Enter to confirm, then x and Enter on the menu shown next.
    run.press(keys::CtrlA).type("l-").press(keys::Enter).type("x").press(keys::Enter);
    run.runForm();
    EXPECT_EQ(run.tvx.state.formRow, 9);
    EXPECT_TRUE(run.shows(24, 72, "Metric"));
    EXPECT_TRUE(run.shows(24, 52, " VGA "));
}

// keys are typed after S or L; spacing selects which factor in state is changed.
struct FactorCase {
    const char* what;
    std::string keys;  // after S or L
    bool spacing;
    float start;
    float expected;
};

// Spacing moves in steps of 0.01 from a floor of 1 and stops once past 2.5: from 2.49, three plus
// steps end at 2.51, and a start of 0 becomes 1. Length moves in steps of 0.001 up to 1 and stops
// one step below 0.75: from 0.7505, three minus steps end at 0.7495. Esc puts back the starting
// value.
TEST(FactorDialogs, StepsLimitsAndEsc) {
    const FactorCase cases[] = {
        {"spacing up", "++\r", true, 1.0f, 1.02f},
        {"spacing not below 1", "--\r", true, 1.0f, 1.0f},
        {"spacing stops past 2.5", "+++\r", true, 2.49f, 2.51f},
        {"spacing 0 starts at 1", "\r", true, 0.0f, 1.0f},
        {"length down", "--\r", false, 0.99f, 0.988f},
        {"length never above 1", "+++++++++++++++\r", false, 0.99f, 1.0f},
        {"length stops one step below 0.75", "---\r", false, 0.7505f, 0.7495f},
        {"Esc restores the factor", "+++\x1b", false, 0.99f, 0.99f},
    };
    for (const FactorCase& c : cases) {
        DesignerRun run;
        // A reference to the field in state, so the check reads the value the dialog left there.
        float& factor =
            c.spacing ? run.tvx.state.autoSpacingFactor : run.tvx.state.autoLengthFactor;
        factor = c.start;
        autoOptions(run, std::string(c.spacing ? "s" : "l") + c.keys);
        EXPECT_NEAR(factor, c.expected, 1e-5) << c.what;
    }
}

TEST(FactorDialogs, PromptAndConfirmation) {
    DesignerRun run;
    // One plus step from the default factor shows 1.01.
    EXPECT_FALSE(autoOptions(run, "s+"));
    EXPECT_TRUE(run.shows(18, 54, "Each space increased by"));
    EXPECT_TRUE(run.shows(20, 54, "Factor:"));
    EXPECT_TRUE(run.shows(20, 62, " 1.01"));

    DesignerRun confirmed;
    EXPECT_FALSE(autoOptions(confirmed, "l\r"));
    EXPECT_TRUE(confirmed.shows(24, 5, " ENTER: To save Auto LEN(s) set-up values "));
    EXPECT_TRUE(confirmed.tvx.state.dimensionsGiven);
    EXPECT_TRUE(confirmed.tvx.commands.factorEndedWithEnter);
}

TEST(FactorDialogs, ConfirmedFactorDisablesTheAutomaticDesign) {
    DesignerRun run;
    // After a factor is confirmed with Enter and x is pressed, the menu shows "_uto Design a Yagi
    // " in place of the Auto-design item.
    EXPECT_FALSE(autoOptions(run, "s\rx"));
    EXPECT_TRUE(run.shows(15, 59, " Auto Options "));
    EXPECT_TRUE(run.shows(23, 57, "_uto Design a Yagi "));
}

}  // namespace
}  // namespace tvx
