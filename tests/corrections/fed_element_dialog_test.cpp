/*
 * Tests the fed element dialog, a menu that picks a simple or a folded dipole. For a folded dipole
 * it then prompts for the conductor separation, which is checked against the fed element's
 * diameter. The call returns true only when the design changes. A refused separation beeps and is
 * asked for again with the previous value ready to edit. The unit label passed in is printed
 * beside the prompt.
 */
#include "corrections/fed_element_dialog.h"

#include <gtest/gtest.h>

#include "correction_test_support.h"

namespace tvx::testing {
namespace {

// A typed separation and whether the dialog should take it.
struct SeparationCase {
    const char* typed;
    bool accepted;
};

// A 10 mm fed element of a complete design takes more than 2 and at most 10 diameters.
TEST(FedElementDialog, SeparationRangeOfACompleteDesign) {
    // With a 10 mm diameter the bounds work out to 20 and 100 mm. 20 is exactly 2 diameters and is
    // refused because the lower bound is strict. 100 is exactly 10 diameters and is taken.
    const SeparationCase cases[] = {
        {"20", false}, {"20.5", true}, {"100", true}, {"100.1", false}, {"0", false}};
    for (const SeparationCase& c : cases) {
        DialogRun run;
        run.ready(10);
        run.keys("F").enter(c.typed);
        // After a refusal the prompt stays open. Esc goes back to the menu and E leaves it, so the
        // call still returns false instead of running out of keys.
        if (!c.accepted) run.press(keys::Esc).keys("E");  // back to the menu, then out
        const bool changed = fedElementDialog(run.tvx, "{mm }");
        EXPECT_EQ(changed, c.accepted) << c.typed;
        EXPECT_EQ(run.screen.beepCount(), c.accepted ? 0u : 1u) << c.typed;
        // Only an accepted separation turns the folded flag on.
        EXPECT_EQ(run.tvx.design.foldedDipole, c.accepted ? 1 : 0) << c.typed;
        EXPECT_FLOAT_EQ(run.tvx.design.foldSeparation, c.accepted ? std::stof(c.typed) : 0)
            << c.typed;
    }
}

TEST(FedElementDialog, RefusedSeparationIsAskedAgainWithThePreviousOne) {
    DialogRun run;
    run.ready(10);
    run.tvx.design.foldedDipole = 1;
    run.tvx.design.foldSeparation = 50;
    run.keys("F").enter("101");
    // 101 mm is refused and no keys remain, so the call throws while the repeated prompt is on
    // screen.
    EXPECT_THROW(fedElementDialog(run.tvx, "{mm }"), ScriptExhausted);
    EXPECT_EQ(run.screen.beepCount(), 1u);
    EXPECT_EQ(run.tvx.design.foldSeparation, 50);
    EXPECT_TRUE(run.shows(17, 53, "Enter: The folded dipole"));
    EXPECT_TRUE(run.shows(18, 53, "  conductor seperation  "));
    EXPECT_TRUE(run.shows(19, 53, "   (center to center)   "));
    EXPECT_TRUE(run.shows(21, 53, "{mm }"));
    EXPECT_TRUE(run.shows(21, 61, "50"));  // the previous separation, to edit
}

// Without ready() the range check is not applied, so 0.5 mm passes against a 10 mm diameter
// without a beep.
TEST(FedElementDialog, FirstPassTakesAnySeparation) {
    DialogRun run;
    run.tvx.design.elementDiameter[2] = 10;
    run.keys("f").enter("0.5");
    EXPECT_TRUE(fedElementDialog(run.tvx, "{mm }"));
    EXPECT_FLOAT_EQ(run.tvx.design.foldSeparation, 0.5f);
    EXPECT_EQ(run.screen.beepCount(), 0u);
}

TEST(FedElementDialog, MenuMarksTheCurrentType) {
    DialogRun run;
    run.ready();
    run.tvx.state.formRow = 9;
    run.keys("F").press(keys::Esc);  // no separation yet: back to the menu
    EXPECT_THROW(fedElementDialog(run.tvx, "{mm }"), ScriptExhausted);
    EXPECT_EQ(run.tvx.design.foldedDipole, 0);
    EXPECT_TRUE(run.shows(15, 55, " Select Fed Element "));
    // The check mark follows the current type: here the design is still a simple dipole.
    EXPECT_TRUE(run.shows(17, 56, " Simple dipole   √"));
    EXPECT_TRUE(run.shows(19, 56, " Folded dipole    "));
    EXPECT_TRUE(run.shows(21, 56, " Exit no change  "));
    EXPECT_TRUE(run.shows(25, 38, " Esc: Exit "));

    DialogRun folded;
    folded.ready();
    folded.tvx.design.foldedDipole = 1;
    folded.tvx.design.foldSeparation = 100;
    // No keys are queued, so the menu is drawn and the script runs out at once.
    EXPECT_THROW(fedElementDialog(folded.tvx, "{mm }"), ScriptExhausted);
    EXPECT_TRUE(folded.shows(17, 56, " Simple dipole    "));
    EXPECT_TRUE(folded.shows(19, 56, " Folded dipole   √"));
}

TEST(FedElementDialog, EscKeepsAnExistingSeparationAndRestoresTheRow) {
    DialogRun run;
    run.ready();
    run.tvx.state.formRow = 9;
    run.tvx.design.foldedDipole = 1;
    run.tvx.design.foldSeparation = 100;
    run.keys("F").press(keys::Esc);
    // Esc at the menu returns false and keeps the flag, the separation and the form row.
    EXPECT_FALSE(fedElementDialog(run.tvx, "{mm }"));
    EXPECT_EQ(run.tvx.design.foldedDipole, 1);
    EXPECT_EQ(run.tvx.design.foldSeparation, 100);
    EXPECT_EQ(run.tvx.state.formRow, 9);
}

TEST(FedElementDialog, SimpleDipoleAlwaysDropsTheSeparation) {
    // Choosing the simple dipole clears both fields and reports a change, even when the design was
    // simple already.
    for (const float folded : {0.0f, 1.0f}) {
        DialogRun run;
        run.ready();
        run.tvx.design.foldedDipole = folded;
        run.tvx.design.foldSeparation = folded != 0 ? 100.0f : 0.0f;
        run.keys("s");
        EXPECT_TRUE(fedElementDialog(run.tvx, "{mm }"));
        EXPECT_EQ(run.tvx.design.foldedDipole, 0);
        EXPECT_EQ(run.tvx.design.foldSeparation, 0);
    }
    DialogRun exit;
    exit.ready();
    // Lower-case e picks Exit no change.
    exit.keys("e");
    EXPECT_FALSE(fedElementDialog(exit.tvx, "{mm }"));
}

// In feet and inches the separation and the diameter are both in inches.
TEST(FedElementDialog, InchesUseTheSameRatios) {
    // With a 0.5 in diameter the bounds are 1 and 5 in: 1 is refused as the strict lower end and 5
    // is taken. Values just past them (5.1) are refused.
    for (const SeparationCase& c : {SeparationCase{"1", false}, SeparationCase{"1.1", true},
                                    SeparationCase{"5", true}, SeparationCase{"5.1", false}}) {
        DialogRun run(true);
        run.ready();
        run.tvx.design.elementDiameter[2] = 0.5f;
        run.keys("F").enter(c.typed);
        if (!c.accepted) run.press(keys::Esc).keys("E");
        EXPECT_EQ(fedElementDialog(run.tvx, "{In.} "), c.accepted) << c.typed;
    }
}

}  // namespace
}  // namespace tvx::testing
