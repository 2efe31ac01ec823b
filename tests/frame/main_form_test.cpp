/*
 * Tests of the main entry form, each driven through FormRun: scripted keys feed runMainForm on the
 * in-memory screen, and the test then checks the stored design, the form's row and column, and the
 * text and colours left on screen. A run that returns false has used up its keys while the form
 * still waits, so tests can look at the form partway through the first pass or in edit mode. The
 * first-pass tests walk the fields with Enter and Tab, the EditMode fixture starts from the
 * analysed three-element design, and a random-key test checks that no input stores a value outside
 * its field's limits.
 */
#include "frame/main_form.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "form_test_support.h"
#include "frame/field_entry.h"
#include "model/number_text.h"

namespace tvx {
namespace {

using testing::coloursAre;
using testing::FormRun;
using testing::textAt;

// Background colour that the checks expect behind data, result and message cells on this screen.
constexpr int kBackground = 1;

// The fed element's spacing is stored as elementPosition[2], and director 1's spacing is added to
// it, so position 3 is 3.16901 + 3.16901 = 6.33802. The ARRAY LENGTH line shows that rounded to
// 6.34 m.
TEST(FirstEntryPass, ThreeElementDesignEndsAnalysedInEditMode) {
    FormRun run;
    testing::typeThreeElementDesign(run);
    // False means the script ran out, not that the form ended: after the last field the form stays
    // in edit mode, waiting for keys.
    EXPECT_FALSE(run.run());  // edit mode waits for more keys

    const Design& d = run.tvx.design;
    EXPECT_FLOAT_EQ(d.frequency, 14.2f);
    EXPECT_FLOAT_EQ(d.elementLength[1], 10.5634f);
    EXPECT_FLOAT_EQ(d.elementLength[2], 9.99296f);
    EXPECT_FLOAT_EQ(d.elementLength[3], 9.29577f);
    EXPECT_FLOAT_EQ(d.elementPosition[2], 3.16901f);
    EXPECT_FLOAT_EQ(d.elementPosition[3], 3.16901f + 3.16901f);
    EXPECT_EQ(d.elementCount, 3);
    for (int e = 1; e <= 3; ++e)
        EXPECT_EQ(d.elementDiameter[e], 25) << e;
    EXPECT_TRUE(run.tvx.state.designReady);

    const TextScreen& s = run.screen;
    EXPECT_EQ(s.text(9, 57, 17), "INPUT IMPEDANCE =");
    EXPECT_EQ(s.text(10, 53, 24), "   40.4  -j  14.0  Ohms ");
    // The impedance figures fill 18 cells in the data colour, and the units from column 71 (53 +
    // 18) are in the text colour.
    EXPECT_TRUE(coloursAre(s, 10, 53, 18, run.tvx.colours.dataColor, kBackground));
    EXPECT_TRUE(coloursAre(s, 10, 71, 6, run.tvx.colours.textColor, kBackground));
    const Results& r = run.tvx.results;
    // Gain and ratio are checked with a tolerance, and the screen lines are then built from the
    // same values with formatNumber, so the text check does not depend on rounding.
    EXPECT_NEAR(r.forwardGain, 7.5, 0.05);
    EXPECT_NEAR(r.frontToBack, 18.0, 0.1);
    EXPECT_EQ(s.text(5, 53, 26),
              "FORWARD GAIN =" + formatNumber("####.## ", r.forwardGain) + "dBi ");
    EXPECT_EQ(s.text(7, 53, 27),
              "F to B RATIO =" + formatNumber("####.## ", r.frontToBack) + "dB   ");
    EXPECT_EQ(s.text(12, 53, 24), "ARRAY LENGTH =   6.34 m ");
    EXPECT_TRUE(coloursAre(s, 12, 67, 7, run.tvx.colours.dataColor, kBackground));

    // Edit mode: the highlight on the frequency, the arrows on the key help line.
    EXPECT_EQ(run.tvx.state.formRow, 4);
    EXPECT_EQ(run.tvx.state.formColumn, 41);
    EXPECT_TRUE(coloursAre(s, 4, 41, 9, run.tvx.colours.highlightForeColor,
                           run.tvx.colours.highlightBackColor));
    EXPECT_EQ(s.text(4, 41, 6), " 14.2 ");
    EXPECT_EQ(textAt(s, 24, 11, "↑ ↓ ← → keys: Step highlight "), "↑ ↓ ← → keys: Step highlight ");
    // The form's labels and values.
    EXPECT_EQ(s.text(4, 4, 37), "OPERATING FREQUENCY........... {MHz} ");
    EXPECT_EQ(s.text(9, 4, 12), "D 1 SP { m }");
    EXPECT_EQ(s.text(9, 27, 13), "D 1 LEN { m }");
    EXPECT_EQ(s.text(9, 41, 9), " 9.29577 ");
    EXPECT_TRUE(coloursAre(s, 9, 41, 9, run.tvx.colours.dataColor, kBackground));
}

// 1000 is above the 999.999 maximum, so the range hint blinks on row 16 and Enter stores nothing.
// The frequency stays 0, the form stays on row 4, and the typed text remains in the field.
TEST(FirstEntryPass, FrequencyOfOneThousandShowsTheRangeHintAndIsRefused) {
    FormRun run;
    run.type("1000").press(keys::Enter);
    EXPECT_FALSE(run.run());
    const TextScreen& s = run.screen;
    const std::string hint = "► FREQ 1.5  TO  999.999 ";
    EXPECT_EQ(textAt(s, 16, 55, hint), hint);
    EXPECT_TRUE(coloursAre(s, 16, 55, 20, run.tvx.colours.blinkColor, kBackground));
    EXPECT_EQ(run.tvx.design.frequency, 0);  // Enter did nothing
    EXPECT_EQ(run.tvx.state.formRow, 4);
    EXPECT_EQ(s.text(4, 41, 8), " 1000   ");
}

// After the refused 1000, one Backspace empties the whole entry rather than one character, clears
// the 25-cell hint area, and leaves the field blank but still highlighted.
TEST(FirstEntryPass, BackspaceAfterAValueAboveTheMaximumClearsTheWholeEntry) {
    FormRun run;
    run.type("1000").press(keys::Enter).press(keys::Backspace);
    run.run();
    const TextScreen& s = run.screen;
    EXPECT_EQ(run.tvx.form.editText, "");
    EXPECT_EQ(s.text(16, 54, 25), std::string(25, ' '));
    EXPECT_EQ(s.text(4, 41, 9), std::string(9, ' '));
    EXPECT_TRUE(coloursAre(s, 4, 41, 9, run.tvx.colours.highlightForeColor,
                           run.tvx.colours.highlightBackColor));
}

// All three runs are on the length field (row 5). Once "0.00" is shown, the length hint appears.
// The next key throws the entry away and starts over with that key, so "0.005" leaves just "5" and
// clears the hint.
TEST(FirstEntryPass, ZeroPointZeroZeroIsDiscardedByTheNextKey) {
    FormRun hinted;
    hinted.enter("14.2").type("0.00");
    hinted.run();
    EXPECT_EQ(textAt(hinted.screen, 16, 55, "► LEN .001  TO  100 "), "► LEN .001  TO  100 ");

    FormRun discarded;
    discarded.enter("14.2").type("0.005");
    discarded.run();
    EXPECT_EQ(discarded.tvx.form.editText, "5");
    EXPECT_EQ(discarded.screen.text(5, 41, 8), " 5      ");
    EXPECT_EQ(discarded.screen.text(16, 54, 25), std::string(25, ' '));

    // .005 can be typed without the leading zero.
    FormRun accepted;
    // Typed without the leading zero, .005 stays within the .001 minimum, is stored, and moves the
    // pass on to row 6.
    accepted.enter("14.2").enter(".005");
    accepted.run();
    EXPECT_FLOAT_EQ(accepted.tvx.design.elementLength[1], 0.005f);
    EXPECT_EQ(accepted.tvx.state.formRow, 6);
}

// Enter on an empty director count stores 0 directors, which gives two elements. Row 9 stays
// blank, and the array length is only the fed element's spacing, 3.17 m.
TEST(FirstEntryPass, EmptyDirectorCountMakesATwoElementDesign) {
    FormRun run;
    run.enter("14.2").enter("10.5634").enter("9.99296").enter("3.16901").type("Y");
    run.press(keys::Enter);  // no directors
    run.enter("25");
    run.run();
    EXPECT_EQ(run.tvx.design.directorCount, 0);
    EXPECT_EQ(run.tvx.design.elementCount, 2);
    EXPECT_TRUE(run.tvx.state.designReady);
    EXPECT_EQ(run.screen.text(9, 4, 4), "    ");
    EXPECT_EQ(run.screen.text(12, 53, 24), "ARRAY LENGTH =   3.17 m ");
}

TEST(FirstEntryPass, MaximaGrowInFeetButTheDirectorCountStaysAtFifteen) {
    struct Case {
        bool feet;
        std::string length;
        bool lengthTaken;
    };
    // A length of 300 is taken in feet but refused in metres.
    for (const Case& c : {Case{true, "300", true}, Case{false, "300", false}}) {
        FormRun run(c.feet);
        run.enter("14.2").enter(c.length);
        run.run();
        EXPECT_EQ(run.tvx.design.elementLength[1] == 300, c.lengthTaken) << c.feet;
    }
    // A director count of 16 is refused in both units: the count stays 0, the form stays on row 8,
    // and the hint gives 15 as the top of the range.
    for (bool feet : {false, true}) {
        FormRun run(feet);
        run.enter("14.2").enter("30").enter("30").enter("10").type("N").enter("16");
        run.run();
        EXPECT_EQ(run.tvx.design.directorCount, 0) << feet;
        EXPECT_EQ(run.tvx.state.formRow, 8);
        const std::string hint = "► DIRS 0  TO  15 ";
        EXPECT_EQ(textAt(run.screen, 16, 55, hint), hint);
    }
}

// With "n", row 8 asks each element's diameter in turn, 20, 25 and then 30 mm. The label names the
// element being asked, and the pass then moves to row 9.
TEST(FirstEntryPass, SeparateDiametersAreAskedElementByElement) {
    FormRun run;
    run.enter("14.2").enter("10.5634").enter("9.99296").enter("3.16901").type("n");
    run.enter("1").enter("20").enter("25").enter("30");
    run.run();
    const Design& d = run.tvx.design;
    EXPECT_EQ(d.elementDiameter[1], 20);
    EXPECT_EQ(d.elementDiameter[2], 25);
    EXPECT_EQ(d.elementDiameter[3], 30);
    EXPECT_EQ(run.tvx.state.formRow, 9);  // director 1's spacing next
    EXPECT_EQ(run.screen.text(8, 23, 17), "D 1 EL DIAM {mm }");
}

// The folded dipole's 20 mm separation is set before typing. A fed element (element 2) diameter of
// 9.5 beeps once and brings up the error box. elementDiameter[2] stays 0 and diameterElement stays
// 2, so the same field is asked again.
TEST(FirstEntryPass, FoldedDipoleRefusesAFedElementTooThick) {
    FormRun run;
    run.tvx.design.foldedDipole = 1;
    run.tvx.design.foldSeparation = 20;
    run.enter("14.2").enter("10.5634").enter("9.99296").enter("3.16901").type("N");
    run.enter("1").enter("12").enter("9.5");
    run.run();
    const TextScreen& s = run.screen;
    EXPECT_EQ(s.beepCount(), 1u);
    EXPECT_EQ(s.text(16, 59, 16), "INPUT ERROR     ");
    EXPECT_EQ(s.text(18, 53, 25), "The diameter is too large");
    EXPECT_EQ(s.text(19, 53, 24), "for the folded dipole's ");
    EXPECT_EQ(s.text(20, 53, 21), "conductor separation.");
    EXPECT_EQ(s.text(22, 52, 24), "   Any key continues... ");
    EXPECT_TRUE(coloursAre(s, 16, 59, 16, run.tvx.colours.promptColor, kBackground));
    EXPECT_TRUE(coloursAre(s, 18, 53, 25, run.tvx.colours.titleColor, kBackground));
    EXPECT_EQ(run.tvx.design.elementDiameter[2], 0);
    EXPECT_EQ(run.tvx.state.diameterElement, 2);
}

TEST(FirstEntryPass, FoldedDipoleAcceptsAFedElementThinEnough) {
    FormRun run;
    run.tvx.design.foldedDipole = 1;
    run.tvx.design.foldSeparation = 20;
    run.enter("14.2").enter("10.5634").enter("9.99296").enter("3.16901").type("N");
    run.enter("1").enter("12").enter("9.5");
    // Any key dismisses the error box and returns to element 2's field, where 9.3 is accepted. The
    // beep count stays at one, the error line is blank, and element 3 is next.
    run.press(" ").enter("9.3");  // any key, then the same field again
    run.run();
    EXPECT_EQ(run.screen.beepCount(), 1u);
    EXPECT_FLOAT_EQ(run.tvx.design.elementDiameter[2], 9.3f);
    EXPECT_EQ(run.screen.text(16, 59, 16), std::string(16, ' '));
    EXPECT_EQ(run.tvx.state.diameterElement, 3);
}

// The two Tabs start from row 7, the fed element spacing. They step back through row 6 to row 5,
// and stepBackOrigin records 7. Row 6 is blank because Tab blanks the field it leaves, while row 5
// reopens with its stored 10.5.
TEST(FirstEntryPass, TabStepsBackToAFieldWithItsStoredValue) {
    FormRun run;
    run.enter("14.2").enter("10.5").enter("9.9").press(keys::Tab).press(keys::Tab);
    run.run();
    EXPECT_EQ(run.tvx.state.formRow, 5);
    EXPECT_EQ(run.tvx.form.stepBackOrigin, 7);
    EXPECT_EQ(run.screen.text(24, 8, 36), " Enter: Save value / step next item ");
    EXPECT_EQ(run.screen.text(5, 41, 6), " 10.5 ");  // opens with its stored value
    EXPECT_EQ(run.screen.text(6, 41, 8), std::string(8, ' '));
}

// Tab blanks the field it leaves (its stored value comes back when the pass reaches it
// again), and leaves none of the field's highlighted cells behind.
TEST(FirstEntryPass, TabLeavesNoHighlightedCellsBehind) {
    FormRun run;
    // The "3" typed on row 7 is dropped by the Tab, and both left rows end in the data colour.
    run.enter("14.2").enter("10.5").enter("9.9").type("3").press(keys::Tab).press(keys::Tab);
    run.run();
    const int data = run.tvx.colours.dataColor;
    for (int row : {6, 7}) {
        EXPECT_EQ(run.screen.text(row, 41, 9), std::string(9, ' ')) << row;
        EXPECT_TRUE(coloursAre(run.screen, row, 41, 9, data, kBackground)) << row;
    }
    EXPECT_EQ(run.screen.text(5, 41, 6), " 10.5 ");
}

// A value refused by Enter stays typed: the entry is only discarded below the minimum
// once more than 3 characters are typed, so "0" and then 14.2 reads 014.2 = 14.2.
TEST(FirstEntryPass, TypingGoesOnAfterARefusedShortValue) {
    // The refused "0" stays in the field, so "14.2" typed after it shows as 014.2. The frequency
    // is still 0 because no Enter followed.
    FormRun typed;
    typed.type("0").press(keys::Enter).type("14.2");
    typed.run();
    EXPECT_EQ(typed.screen.text(4, 41, 8), " 014.2  ");
    EXPECT_EQ(typed.tvx.design.frequency, 0);

    FormRun accepted;
    // Enter on 014.2 parses as 14.2, stores it, and moves on to row 5.
    accepted.type("0").press(keys::Enter).enter("14.2");
    accepted.run();
    EXPECT_FLOAT_EQ(accepted.tvx.design.frequency, 14.2f);
    EXPECT_EQ(accepted.tvx.state.formRow, 5);
}

TEST(FirstEntryPass, EnterWalksForwardAndEndsTheStepBackAboveItsOrigin) {
    FormRun run;
    // After the step back to row 5, Enter keeps 10.5 and moves to row 6. Reaching row 7, the
    // origin, ends the step back: stepBackRow returns to 0 and the first-pass help text comes
    // back.
    run.enter("14.2").enter("10.5").enter("9.9").press(keys::Tab).press(keys::Tab);
    run.press(keys::Enter);  // keeps 10.5, on to the fed element
    run.enter("9.8");        // typing replaces the stored 9.9
    run.run();
    EXPECT_FLOAT_EQ(run.tvx.design.elementLength[1], 10.5f);
    EXPECT_FLOAT_EQ(run.tvx.design.elementLength[2], 9.8f);
    EXPECT_EQ(run.tvx.form.stepBackRow, 0);
    EXPECT_EQ(run.tvx.state.formRow, 7);
    EXPECT_EQ(run.screen.text(24, 3, 30), " Enter the antenna parameters ");
    EXPECT_EQ(run.screen.text(7, 41, 9), std::string(9, ' '));  // the origin opens empty
}

TEST(FirstEntryPass, ChangingTheDirectorCountAfterAStepBackBlanksTheRowsBelow) {
    FormRun run;
    // The entry stops after director 2's spacing. Three Tabs step back to the director count,
    // where Backspace and 1 replace the 3. There are now three elements, and row 10, director 2's
    // row, is blanked across 40 columns.
    run.enter("14.2").enter("10.5").enter("9.9").enter("3").type("Y").enter("3").enter("25");
    run.enter("3").enter("3").press(keys::Tab).press(keys::Tab).press(keys::Tab);
    run.press(keys::Backspace).enter("1");
    run.run();
    EXPECT_EQ(run.tvx.design.directorCount, 1);
    EXPECT_EQ(run.tvx.design.elementCount, 3);
    EXPECT_EQ(run.screen.text(10, 4, 40), std::string(40, ' '));
}

TEST(FirstEntryPass, TabOnTheFrequencyAndArrowKeysAreIgnored) {
    FormRun run;
    // Tab on the first field has nowhere to go back to, and the arrows and "x" do nothing in the
    // first pass. The digits join as 14.2 with no beep.
    run.type("1").press(keys::Tab).press(keys::Up).press(keys::Left).type("4.2x");
    run.press(keys::Enter);
    run.run();
    EXPECT_FLOAT_EQ(run.tvx.design.frequency, 14.2f);
    EXPECT_EQ(run.screen.beepCount(), 0u);
}

// Each test starts in edit mode on the frequency field with the three-element design analysed.
// Tests queue more keys and call run again.
class EditMode : public ::testing::Test {
  protected:
    EditMode() {
        testing::typeThreeElementDesign(run);
        run.run();
    }
    FormRun run;
};

// The fixture's run goes unused here: this test builds five directors on rows 9 to 13. Up from row
// 4 wraps to row 13, and Down from row 13 wraps back to row 4.
TEST_F(EditMode, UpAndDownWrapAroundTheDirectorRows) {
    // Five directors, entered in the first pass.
    FormRun five;
    five.enter("14.2").enter("10.5634").enter("9.99296").enter("3.16901").type("Y");
    five.enter("5").enter("25");
    for (int d = 1; d <= 5; ++d)
        five.enter("3");
    for (int d = 1; d <= 5; ++d)
        five.enter("9.2");
    five.run();
    ASSERT_TRUE(five.tvx.state.designReady);
    five.press(keys::Up);
    five.run();
    EXPECT_EQ(five.tvx.state.formRow, 13);
    EXPECT_EQ(five.tvx.state.formColumn, 41);
    five.press(keys::Down);
    five.run();
    EXPECT_EQ(five.tvx.state.formRow, 4);
    EXPECT_EQ(five.tvx.state.formColumn, 41);
    // Below the last spacing the left column wraps to director 1's spacing.
    five.press(keys::Up).press(keys::Left).press(keys::Down);
    five.run();
    EXPECT_EQ(five.tvx.state.formRow, 9);
    EXPECT_EQ(five.tvx.state.formColumn, 17);
    // Row 8 always opens the diameter.
    five.press(keys::Up);
    five.run();
    EXPECT_EQ(five.tvx.state.formRow, 8);
    EXPECT_EQ(five.tvx.state.formColumn, 41);
}

TEST_F(EditMode, AStoredChangeIsAnalysedAndTheFieldReopens) {
    // Four Downs reach row 8, and the fifth reaches row 9, director 1's length, stored as
    // elementLength[3]. Storing 9.5 sets unsavedChanges, runs the analysis again so the reactance
    // changes, and reopens the field highlighted.
    const float before = run.tvx.results.feedReactance;
    for (int i = 0; i < 4; ++i)
        run.press(keys::Down);  // row 8, then director 1's length
    run.press(keys::Down).enter("9.5");
    run.run();
    EXPECT_FLOAT_EQ(run.tvx.design.elementLength[3], 9.5f);
    EXPECT_TRUE(run.tvx.state.unsavedChanges);
    EXPECT_NE(run.tvx.results.feedReactance, before);
    EXPECT_EQ(run.tvx.state.formRow, 9);
    EXPECT_EQ(run.screen.text(9, 41, 5), " 9.5 ");
    EXPECT_TRUE(coloursAre(run.screen, 9, 41, 9, run.tvx.colours.highlightForeColor,
                           run.tvx.colours.highlightBackColor));
}

TEST_F(EditMode, TypedTextIsBrighterThanTheHighlight) {
    run.type("15");
    run.run();
    EXPECT_EQ(run.screen.text(4, 41, 9), " 15      ");
    // Cell 42 holds the typed "1". Cell 44 is past the typed text and keeps the plain highlight
    // foreground.
    EXPECT_EQ(run.screen.cell(4, 42).foreground, 12);  // highlight foreground 4 + 8
    EXPECT_EQ(run.screen.cell(4, 42).background, 7);
    EXPECT_EQ(run.screen.cell(4, 44).foreground, 4);
}

TEST_F(EditMode, EscDiscardsTypedTextAndOtherwiseGoesToTheCommandLoop) {
    // With text typed, Esc only discards it: the stored 14.2 comes back and the command loop gets
    // no key.
    run.type("15").press(keys::Esc);
    run.run();
    EXPECT_TRUE(run.commandKeys.empty());
    EXPECT_EQ(run.screen.text(4, 41, 6), " 14.2 ");
    EXPECT_FLOAT_EQ(run.tvx.design.frequency, 14.2f);

    FormRun other;
    testing::typeThreeElementDesign(other);
    // The second Esc, with nothing typed, goes to the command loop.
    other.type("15").press(keys::Esc).press(keys::Esc);
    other.run();
    ASSERT_EQ(other.commandKeys.size(), 1u);
    EXPECT_EQ(other.commandKeys[0], keys::Esc);
}

TEST_F(EditMode, TabOnTheDiameterFieldStepsThroughTheElements) {
    // Four Downs reach the diameter on row 8. Tab moves diameterElement to 2, relabels the field
    // and shows the Tab hint.
    for (int i = 0; i < 4; ++i)
        run.press(keys::Down);
    run.press(keys::Tab);
    run.run();
    EXPECT_EQ(run.tvx.state.diameterElement, 2);
    EXPECT_EQ(run.screen.text(8, 23, 17), "Fed EL DIAM {mm }");
    EXPECT_EQ(run.screen.text(16, 54, 19), "    Tab: Steps El's");
    // 20 is stored only for element 2, and element 1 keeps its 25.
    run.enter("20");
    run.run();
    EXPECT_EQ(run.tvx.design.elementDiameter[2], 20);
    EXPECT_EQ(run.tvx.design.elementDiameter[1], 25);
    // The field reopens on element 2, so two Tabs go to 3 and then wrap to 1. Leaving row 8 clears
    // the hint area.
    run.press(keys::Tab).press(keys::Tab);
    run.run();
    EXPECT_EQ(run.tvx.state.diameterElement, 1);  // after the last element, back to 1
    run.press(keys::Up);
    run.run();
    EXPECT_EQ(run.screen.text(16, 54, 25), std::string(25, ' '));
}

TEST_F(EditMode, CommandResultsLeadWhereTheCommandSays) {
    // A restart result from the command loop ends the form with FormExit::restart.
    run.commandResult = CommandResult::restart;
    run.press(keys::F2);
    EXPECT_TRUE(run.run());
    EXPECT_EQ(run.exit, FormExit::restart);

    FormRun other;
    testing::typeThreeElementDesign(other);
    // The last key the handler received is Ctrl+Q, which FormRun's handler maps to quit, so the
    // form passes Ctrl+C on as Ctrl+Q.
    other.press(keys::CtrlC);
    EXPECT_TRUE(other.run());
    EXPECT_EQ(other.exit, FormExit::quit);
    EXPECT_EQ(other.commandKeys.back(), keys::CtrlQ);
}

TEST_F(EditMode, ForcedEnterStoresAndAnalysesTheOpenFieldAgain) {
    // The command changes length 1, moves the form to row 5 and sets forcedEnter. The form then
    // stores and analyses that field as if Enter had been pressed, and clears the flag.
    run.services.commandKey = [](Tvx& tvx, const std::string&) {
        tvx.design.elementLength[1] = 10.4f;
        tvx.state.formRow = 5;
        tvx.commands.forcedEnter = true;
        return CommandResult::reopenField;
    };
    run.press(keys::F2);
    run.run();
    EXPECT_FALSE(run.tvx.commands.forcedEnter);
    EXPECT_EQ(run.tvx.state.formRow, 5);
    // The analysis ran on the changed length.
    FormRun expected;
    testing::typeThreeElementDesign(expected);
    expected.press(keys::Down).press(keys::Backspace).enter("10.4");
    expected.run();
    EXPECT_EQ(run.tvx.results.feedReactance, expected.tvx.results.feedReactance);
}

// No sequence of keys puts a value outside its field's limits into the design.
TEST(MainFormInput, RandomKeysNeverStoreAValueOutsideItsLimits) {
    // Enter appears three times so that it is drawn more often. The rest mixes digits, signs,
    // letters, control and function keys.
    const std::vector<std::string> alphabet = {
        "0",         "1",         "5",        "9",
        ".",         "/",         ":",        "a",
        " ",         "Y",         "N",        keys::Enter,
        keys::Enter, keys::Enter, keys::Tab,  keys::Backspace,
        keys::Up,    keys::Down,  keys::Left, keys::Right,
        keys::Esc,   keys::F1,    keys::PgUp, "\x7f",
        "-",         "E"};
    // Fixed seeds make each run repeatable, and the failure messages print the seed. Each run is
    // 3000 keys.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        FormRun run;
        std::mt19937 random(seed);
        for (int i = 0; i < 3000; ++i)
            run.press(alphabet[random() % alphabet.size()]);
        run.run();
        const Design& d = run.tvx.design;
        // Zero counts as within the limits because it marks a field never stored.
        const auto within = [](float v, float lo, float hi) {
            return v == 0 || (v >= lo && v <= hi);
        };
        EXPECT_TRUE(within(d.frequency, 1.5f, 999.999f)) << seed << " " << d.frequency;
        EXPECT_TRUE(d.directorCount >= 0 && d.directorCount <= 15) << seed;
        EXPECT_EQ(d.directorCount, std::floor(d.directorCount));
        for (int e = 1; e <= 17; ++e) {
            EXPECT_TRUE(within(d.elementLength[e], 0.001f, 100)) << seed << " " << e;
            EXPECT_TRUE(within(d.elementDiameter[e], 0.1f, 120)) << seed << " " << e;
        }
        for (int s = 1; s <= 15; ++s)
            EXPECT_TRUE(within(d.directorSpacing[s], 0.001f, 50));
        EXPECT_TRUE(within(d.elementPosition[2], 0.001f, 50));
        // No folded dipole is set, so no key sequence should reach an error beep.
        EXPECT_EQ(run.screen.beepCount(), 0u);
    }
}

}  // namespace
}  // namespace tvx

namespace tvx {
namespace {

// With highlight 4 on 7, typed text is 12 in colour but 14 in monochrome. 0 on 7 gives 15, 15 on 0
// or 1 gives 14, and 9 on 3 gives 10. The background is kept in every case.
TEST(TypedText, ColourIsBrighterThanTheHighlightByTheFirstRuleThatApplies) {
    struct Case {
        int fore, back;
        bool monochrome;
        int expectedFore, expectedBack;
    };
    const Case cases[] = {
        {0, 7, false, 15, 7}, {15, 0, false, 14, 0}, {15, 1, false, 14, 1},
        {4, 7, true, 14, 7},  {4, 7, false, 12, 7},  {9, 3, false, 10, 3},
    };
    for (const Case& c : cases) {
        Tvx tvx;
        tvx.colours.highlightForeColor = c.fore;
        tvx.colours.highlightBackColor = c.back;
        tvx.state.monochrome = c.monochrome;
        const CellColours colours = typedTextColours(tvx.colours, tvx.state);
        EXPECT_EQ(colours.foreground, c.expectedFore) << c.fore << " on " << c.back;
        EXPECT_EQ(colours.background, c.expectedBack) << c.fore << " on " << c.back;
    }
}

}  // namespace
}  // namespace tvx
