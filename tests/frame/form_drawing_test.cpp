/*
 * Checks the main form's drawing and first-pass key handling on the in-memory screen, cell by cell
 * for text and colours. drawForm lays out the whole form from the stored design. redrawPartialForm
 * shows only the fields the first pass has reached, with the open field at formRow and formColumn
 * highlighted. Through FormRun, the form's key loop hands command keys to services.commandKey and
 * records them in commandKeys, then acts on the CommandResult it gets back.
 */
#include <gtest/gtest.h>

#include "form_test_support.h"
#include "frame/main_form.h"

namespace tvx {
namespace {

using testing::coloursAre;
using testing::FormRun;

// Elements are indexed from 1, with slot 0 unused. elementPosition[2] is shown on the form as
// .050000, and the director positions are left for drawing to derive.
void fillThreeElementDesign(Design& d) {
    d.frequency = 14.2f;
    d.directorCount = 1;
    d.elementCount = 3;
    d.elementLength = {0, 10.5634f, 9.99296f, 9.29577f};
    d.elementPosition[2] = 0.05f;
    d.directorSpacing[1] = 3.16901f;
    d.elementDiameter = {0, 25, 25, 25};
}

TEST(FormDrawing, WholeFormFromTheStoredValues) {
    FormRun run;
    fillThreeElementDesign(run.tvx.design);
    run.tvx.state.designReady = true;
    run.tvx.state.fileName = "YAGI";
    drawForm(run.tvx);
    const TextScreen& s = run.screen;
    EXPECT_EQ(s.text(4, 4, 46), "OPERATING FREQUENCY........... {MHz}  14.2    ");
    EXPECT_EQ(s.text(5, 4, 46), "REFLECTOR LENGTH.............. { m }  10.5634 ");
    EXPECT_EQ(s.text(7, 41, 9), " .050000 ");
    EXPECT_EQ(s.text(8, 4, 13), "#of DIRECTORS");
    EXPECT_EQ(s.text(8, 17, 5), " 1   ");
    EXPECT_EQ(s.text(8, 23, 17), "Rfl EL DIAM {mm }");
    EXPECT_EQ(s.text(8, 41, 4), " 25 ");
    EXPECT_EQ(s.text(9, 4, 46), "D 1 SP { m }  3.16901  D 1 LEN { m }  9.29577 ");
    EXPECT_TRUE(coloursAre(s, 9, 4, 12, run.tvx.colours.textColor, 1));
    EXPECT_TRUE(coloursAre(s, 9, 17, 9, run.tvx.colours.dataColor, 1));
    EXPECT_EQ(s.text(3, 60, 10), " YAGI.ANT ");
    // Director positions are re-derived while the design is ready.
    EXPECT_FLOAT_EQ(run.tvx.design.elementPosition[3], 0.05f + 3.16901f);
}

// Labels are padded to three characters, so D 9 keeps a space and D10 fills the width, keeping
// later columns aligned.
TEST(FormDrawing, DirectorLabelsLineUpFromDirectorTen) {
    FormRun run;
    Design& d = run.tvx.design;
    d.directorCount = 10;
    d.elementCount = 12;
    drawForm(run.tvx);
    EXPECT_EQ(run.screen.text(17, 4, 4), "D 9 ");
    EXPECT_EQ(run.screen.text(18, 4, 4), "D10 ");
    EXPECT_EQ(run.screen.text(18, 27, 13), "D10 LEN { m }");
}

TEST(FormDrawing, PartialFormShowsWhatTheFirstPassHasEntered) {
    FormRun run;
    Design& d = run.tvx.design;
    d.frequency = 14.2f;
    d.elementLength[1] = 10.5634f;
    // formRow 6 with fieldValue 9.9 draws the value still being typed in the open row,
    // highlighted. Rows past it stay blank.
    run.tvx.state.formRow = 6;
    run.tvx.state.formColumn = 41;
    run.tvx.form.fieldValue = 9.9f;
    redrawPartialForm(run.tvx);
    const TextScreen& s = run.screen;
    EXPECT_EQ(s.text(4, 4, 43), "OPERATING FREQUENCY........... {MHz}  14.2 ");
    EXPECT_EQ(s.text(5, 41, 9), " 10.5634 ");
    EXPECT_EQ(s.text(6, 41, 5), " 9.9 ");  // the open row with its value
    EXPECT_EQ(s.text(7, 4, 17), std::string(17, ' '));
    EXPECT_EQ(s.text(8, 4, 13), std::string(13, ' '));
    EXPECT_TRUE(coloursAre(s, 6, 41, 9, run.tvx.colours.highlightForeColor,
                           run.tvx.colours.highlightBackColor));
}

TEST(FormDrawing, PartialFormOpensTheFirstUnsetDirectorField) {
    FormRun run;
    fillThreeElementDesign(run.tvx.design);
    run.tvx.design.directorCount = 2;
    run.tvx.design.elementCount = 4;
    // A zero spacing counts as unset, so the second director's spacing at row 10, column 17 is the
    // field opened. The lengths column is still blank because the first pass has not reached it.
    run.tvx.design.directorSpacing[2] = 0;
    run.tvx.state.formRow = 10;
    run.tvx.state.formColumn = 17;
    redrawPartialForm(run.tvx);
    const TextScreen& s = run.screen;
    EXPECT_EQ(s.text(8, 4, 16), "#of DIRECTORS 2 ");
    EXPECT_EQ(s.text(8, 27, 17), "EL DIAM {mm } 25 ");
    EXPECT_EQ(s.text(9, 4, 21), "D 1 SP { m } 3.16901 ");
    EXPECT_EQ(s.text(10, 4, 12), "D 2 SP { m }");
    EXPECT_TRUE(coloursAre(s, 10, 17, 9, run.tvx.colours.highlightForeColor,
                           run.tvx.colours.highlightBackColor));
    EXPECT_EQ(s.text(9, 27, 13), std::string(13, ' '));  // lengths not reached
}

TEST(FormCommands, FirstPassResumesTheOpenFieldAfterAMenu) {
    FormRun run;
    // The 6 typed after the F2 menu continues the same field as 10.5, giving 10.56; only F2
    // reaches commandKeys.
    run.enter("14.2").type("10.5").press(keys::F2).type("6").press(keys::Enter);
    run.run();
    ASSERT_EQ(run.commandKeys.size(), 1u);
    EXPECT_EQ(run.commandKeys[0], keys::F2);
    EXPECT_FLOAT_EQ(run.tvx.design.elementLength[1], 10.56f);
}

TEST(FormCommands, FirstPassStartsAgainWhenNoFrequencyIsLeft) {
    FormRun run;
    // The callback clears the frequency and asks for the field to be reopened. With no frequency
    // left, the first pass starts again at the frequency row: 7.1 lands there, the length stays 0,
    // and the next row is 5.
    run.services.commandKey = [](Tvx& tvx, const std::string&) {
        tvx.design.frequency = 0;  // a units switch before any frequency, say
        return CommandResult::reopenField;
    };
    run.enter("14.2").type("10").press(keys::F2).enter("7.1");
    run.run();
    EXPECT_FLOAT_EQ(run.tvx.design.frequency, 7.1f);
    EXPECT_EQ(run.tvx.design.elementLength[1], 0);
    EXPECT_EQ(run.tvx.state.formRow, 5);
}

TEST(FormCommands, UnknownKeysAreIgnoredWithoutASound) {
    FormRun run;
    // These keys are dropped without a beep and without reaching commandKeys, and the 7 that
    // follows is still taken as the frequency.
    run.press(keys::PgUp).press(keys::Home).press("q").press(" ").press("-").enter("7");
    run.run();
    EXPECT_FLOAT_EQ(run.tvx.design.frequency, 7);
    EXPECT_TRUE(run.commandKeys.empty());
    EXPECT_EQ(run.screen.beepCount(), 0u);
}

}  // namespace
}  // namespace tvx
