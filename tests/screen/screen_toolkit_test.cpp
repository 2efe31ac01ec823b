/*
 * Checks the screen toolkit's drawing and entry routines against an in-memory TextScreen, reading
 * back text, character codes and colour pairs at fixed rows and columns. The ScreenToolkit fixture
 * wires the screen and a ScriptedKeyboard into a Tvx console, loads the test colour roles, sets
 * adapter code 12 and sets unit labels, so each test starts from the same state. Most tests draw
 * and then compare a run of cells with text or repeated border strings. Keyed routines read a
 * scripted key list, and numberEntry runs as a parameterised suite whose cases print through
 * PrintTo.
 */
#include "screen/screen_toolkit.h"

#include <gtest/gtest.h>

#include "model/units.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "platform/text_screen.h"
#include "program/tvx.h"
#include "screen/analyze_design.h"
#include "screen/results_box.h"
#include "support/screen_checks.h"

namespace tvx {
namespace {

using testing::coloursAre;
using testing::textAt;

class ScreenToolkit : public ::testing::Test {
  protected:
    // The labels follow unitsFeet as it stands here, so a test that changes units calls
    // setUnitLabels again.
    ScreenToolkit() {
        tvx.console = {&screen, &keyboard};
        testing::useTestColours(tvx.colours);
        tvx.state.adapterCode = 12;
        setUnitLabels(tvx.labels, tvx.state.unitsFeet != 0);
    }
    TextScreen screen;
    ScriptedKeyboard keyboard;
    Tvx tvx;
};

TEST_F(ScreenToolkit, MainFrameAndBoxesSitInTheirRegions) {
    drawMainFrame(tvx);
    drawResultsBox(tvx);
    drawMessageBox(tvx);
    // The frame fills the whole 80 by 25 screen: corners at columns 1 and 80, and the bottom row
    // entirely in the border colour.
    EXPECT_EQ(screen.text(1, 1, 1), "┌");
    EXPECT_EQ(screen.text(1, 80, 1), "┐");
    EXPECT_EQ(screen.text(3, 1, 1), "│");
    EXPECT_EQ(screen.text(23, 80, 1), "│");
    EXPECT_EQ(screen.rowText(25), "└" + repeated("─", 78) + "┘");
    EXPECT_TRUE(coloursAre(screen, 25, 1, 80, tvx.colours.borderColor, 1));
    // The title is centred on row 1 in the title colour.
    const std::string title = screen.rowText(1);
    EXPECT_NE(title.find(" TVX "), std::string::npos);
    EXPECT_EQ(screen.cell(1, 40).foreground, tvx.colours.titleColor);
    // Results box: rows 3 to 14 from column 50.
    EXPECT_EQ(screen.text(3, 50, 1), "┌");
    // The results box's left side runs from row 4 to row 13. Row 14 closes it with a ┤ at column
    // 80, where it meets the frame's right side.
    for (int row = 4; row <= 13; ++row)
        EXPECT_EQ(screen.text(row, 50, 1), "│") << row;
    EXPECT_EQ(screen.text(14, 50, 31), "└" + repeated("─", 29) + "┤");
    // Message box: rows 15 to 24.
    EXPECT_EQ(screen.text(15, 50, 31), "┌" + repeated("─", 29) + "┤");
    EXPECT_EQ(screen.text(24, 50, 1), "┘");
    // Drawing the frame and boxes leaves the cursor hidden.
    EXPECT_FALSE(screen.cursorVisible());
}

TEST_F(ScreenToolkit, StatusLineShowsUnitsFoldedDipoleCompensationAndAdapter) {
    struct Case {
        float compensation;
        float folded;
        float adapter;
        bool feet;
        std::string adapterName;
    };
    // Each case pairs a compensation state, a folded flag, an adapter code and the units. Codes 9
    // and 10 both expect " EGA ".
    const Case cases[] = {
        {3, 0, 12, false, " VGA "}, {0, 1, 11, false, " MCGA "}, {1, 0, 9, true, " EGA "},
        {2, 0, 3, false, " Herc "}, {0, 0, 2, true, " CGA "},    {1, 1, 10, false, " EGA "},
    };
    for (const Case& c : cases) {
        drawMainFrame(tvx);
        tvx.design.compensationState = c.compensation;
        tvx.design.foldedDipole = c.folded;
        tvx.state.adapterCode = c.adapter;
        tvx.state.unitsFeet = c.feet;
        setUnitLabels(tvx.labels, tvx.state.unitsFeet != 0);
        drawStatusLine(tvx);
        EXPECT_EQ(textAt(screen, 24, 52, c.adapterName), c.adapterName);
        // Bm shows for compensation 1 or 3, and Tpr for 2 or more. So state 3 shows both, and
        // state 2 shows only Tpr.
        const bool bm = c.compensation == 1 || c.compensation == 3;
        const bool tpr = c.compensation >= 2;
        EXPECT_EQ(screen.text(24, 59, 2), bm ? "Bm" : "  ");
        EXPECT_EQ(screen.text(24, 63, 3), tpr ? "Tpr" : "   ");
        EXPECT_EQ(screen.text(24, 68, 2), c.folded != 0 ? "FD" : "  ");
        EXPECT_EQ(screen.text(24, 72, 6), c.feet ? " Ft/in" : "Metric");
        EXPECT_TRUE(coloursAre(screen, 24, 72, 6, tvx.colours.titleColor, 1));
    }
}

TEST_F(ScreenToolkit, UnknownAdapterCodeRepeatsThePreviousName) {
    // The first status line shows " VGA " for the fixture's code 12. After code 5, which names no
    // adapter, the same name reappears.
    drawStatusLine(tvx);
    tvx.state.adapterCode = 5;
    drawMainFrame(tvx);
    drawStatusLine(tvx);
    EXPECT_EQ(screen.text(24, 52, 5), " VGA ");
}

TEST_F(ScreenToolkit, BottomKeysAlternatePromptTextsAndBorderRuns) {
    drawMainFrame(tvx);
    drawBottomKeys(tvx);
    const std::string line = " Ctrl+Q: Quit " + repeated("─", 6) + " Esc: Restart " +
                             repeated("─", 7) + " F1: Files " + repeated("─", 7) + " F2: Options ";
    EXPECT_EQ(textAt(screen, 25, 5, line), line);
    // Prompt texts take the prompt colour and the ─ runs between them the border colour: 14 cells
    // from column 5, 6 border cells from column 19, then the next prompt from column 25.
    EXPECT_TRUE(coloursAre(screen, 25, 5, 14, tvx.colours.promptColor, 1));
    EXPECT_TRUE(coloursAre(screen, 25, 19, 6, tvx.colours.borderColor, 1));
    EXPECT_TRUE(coloursAre(screen, 25, 25, 14, tvx.colours.promptColor, 1));
}

TEST_F(ScreenToolkit, KeyHelpDependsOnThePhaseOfTheForm) {
    drawMainFrame(tvx);
    // With formRow 4 the help shows the plain prompt; at formRow 5 it gains a Tab: Previous item
    // joined by a border-coloured ─.
    tvx.state.formRow = 4;
    drawKeyHelp(tvx);
    EXPECT_EQ(screen.text(24, 1, 1), "├");
    EXPECT_EQ(screen.text(24, 50, 1), "┘");
    EXPECT_EQ(screen.text(24, 10, 30), " Enter the antenna parameters ");
    EXPECT_TRUE(coloursAre(screen, 24, 10, 30, tvx.colours.promptColor, 1));
    EXPECT_EQ(screen.text(15, 67, 12), " F5: Mode M ");

    tvx.state.formRow = 5;
    drawKeyHelp(tvx);
    const std::string withTab = " Enter the antenna parameters ─ Tab: Previous ";
    EXPECT_EQ(textAt(screen, 24, 3, withTab), withTab);
    EXPECT_EQ(screen.cell(24, 33).foreground, tvx.colours.borderColor);

    // Setting stepBackRow changes the help to the save-and-step text.
    tvx.form.stepBackRow = 6;
    drawKeyHelp(tvx);
    EXPECT_EQ(screen.text(24, 8, 36), " Enter: Save value / step next item ");

    // Once the design is ready, the help names the arrow keys and the F3, F4 and F6 keys appear on
    // the box borders.
    tvx.state.designReady = true;
    drawKeyHelp(tvx);
    EXPECT_EQ(textAt(screen, 24, 11, "↑ ↓ ← → keys: Step highlight "),
              "↑ ↓ ← → keys: Step highlight ");
    // The arrow cells are also checked by their stored codes, 24 at column 11 and 26 at column 17,
    // not only by their text.
    EXPECT_EQ(int(screen.cell(24, 11).code), 24);
    EXPECT_EQ(int(screen.cell(24, 17).code), 26);
    EXPECT_EQ(screen.text(15, 52, 10), " F3: Plot ");
    EXPECT_EQ(screen.text(14, 52, 14), " F4: Optimize ");
    EXPECT_EQ(screen.text(14, 71, 8), " F6: BW ");
    EXPECT_TRUE(coloursAre(screen, 14, 71, 8, tvx.colours.promptColor, 1));
}

TEST_F(ScreenToolkit, ModeIndicatorNamesTheEntryMode) {
    struct Case {
        EntryMode mode;
        std::string shown;
    };
    // none and manual both show " M "; tapered shows " Mt" and automatic " A ".
    for (const Case& c : {Case{EntryMode::none, " M "}, Case{EntryMode::manual, " M "},
                          Case{EntryMode::tapered, " Mt"}, Case{EntryMode::automatic, " A "}}) {
        tvx.state.modeCode = c.mode;
        showModeIndicator(tvx, tvx.state, tvx.commands);
        EXPECT_EQ(screen.text(15, 76, 3), c.shown) << c.shown;
        EXPECT_TRUE(coloursAre(screen, 15, 76, 3, tvx.colours.dataColor, 1));
    }
    // A non-empty autoOption is added after the A, so the indicator takes four cells as " AD ".
    tvx.commands.autoOption = "D";
    showModeIndicator(tvx, tvx.state, tvx.commands);
    EXPECT_EQ(screen.text(15, 76, 4), " AD ");
}

TEST_F(ScreenToolkit, ShowValueWritesNumbersAsTheFormShowsThem) {
    struct Case {
        float value;
        std::string shown;  // nine cells
    };
    // Each value fills nine cells with a leading blank. For example, 0.05 shows as .050000 while
    // 0.1 shows as .1, 123.456789 is cut to 123.456, and 0 leaves all nine cells blank.
    const Case cases[] = {
        {0.05f, " .050000 "}, {0.1f, " .1      "},     {0, "         "},
        {14.2f, " 14.2    "}, {10.5634f, " 10.5634 "}, {123.456789f, " 123.456 "},
    };
    for (const Case& c : cases) {
        // The row is filled with X first, so the check at column 50 proves the write stops after
        // nine cells.
        screen.printAt(4, 41, "XXXXXXXXXX");
        showValue(tvx, 4, 41, c.value);
        EXPECT_EQ(screen.text(4, 41, 9), c.shown) << c.value;
        EXPECT_EQ(screen.text(4, 50, 1), "X");
    }
}

TEST_F(ScreenToolkit, FileTitleCentresTheNameOnTheResultsBoxTop) {
    // " YAGI.ANT " takes 10 cells in the title colour, and the top border resumes at column 70.
    drawFileTitle(tvx, "YAGI");
    // 64 - (4 + 4) / 2 = 60
    EXPECT_EQ(screen.text(3, 60, 14), " YAGI.ANT ────");
    EXPECT_TRUE(coloursAre(screen, 3, 60, 10, tvx.colours.titleColor, 1));
    EXPECT_TRUE(coloursAre(screen, 3, 70, 4, tvx.colours.borderColor, 1));
    // An empty name leaves only border across the title area.
    drawFileTitle(tvx, "");
    EXPECT_EQ(screen.text(3, 55, 12), repeated("─", 12));
}

TEST_F(ScreenToolkit, MenuWithDisabledItemsShowsThemGreyed) {
    // Menu items sit two rows apart from row 17. drawMenu leaves empty entries undrawn, so the
    // dimmed items drawn first at rows 19 and 21 remain.
    drawDisabledItems(tvx, {"", "_ave this file ", "_rint this file   ", ""});
    drawMenu(tvx, {" G", "", "", " D"}, {"et saved files", "", "", "elete a f1le  "});
    EXPECT_EQ(screen.text(17, 56, 16), " Get saved files");
    EXPECT_EQ(screen.text(19, 57, 15), "_ave this file ");
    EXPECT_EQ(screen.text(21, 57, 18), "_rint this file   ");
    EXPECT_TRUE(coloursAre(screen, 19, 57, 15, tvx.colours.dimColor, 1));
    // The two key cells of an item take the highlight pair, and the rest of the item takes the
    // text colour.
    EXPECT_TRUE(coloursAre(screen, 17, 56, 2, tvx.colours.highlightForeColor,
                           tvx.colours.highlightBackColor));
    EXPECT_TRUE(coloursAre(screen, 17, 58, 14, tvx.colours.textColor, 1));
    EXPECT_TRUE(coloursAre(screen, 23, 56, 2, tvx.colours.highlightForeColor,
                           tvx.colours.highlightBackColor));
}

// A painter needs no program: the toolkit draws on any screen in the roles it is given,
// and reads them as they stand when it draws (a palette switched later shows).
TEST(Painter, DrawsOnAnyScreenInTheColoursItHolds) {
    TextScreen screen;
    ColourRoles colours;
    testing::useTestColours(colours);
    const Painter paint{screen, colours};
    colours.textColor = 2;
    colours.backgroundColor = 6;
    drawMenu(paint, {" Q", "", "", ""}, {"uit now", "", "", ""});
    clearPanelRows(paint);
    printIn(paint, colours.titleColor, 5, 3, "title");
    EXPECT_EQ(screen.text(17, 56, 9), " Quit now");
    // clearPanelRows paints row 18 from column 54 for 24 cells in the text and background colours
    // set after the Painter was built.
    EXPECT_TRUE(coloursAre(screen, 17, 58, 7, 2, 6));
    EXPECT_TRUE(coloursAre(screen, 18, 54, 24, 2, 6));
    EXPECT_EQ(screen.text(5, 3, 5), "title");
    EXPECT_TRUE(coloursAre(screen, 5, 3, 5, colours.titleColor, 6));
}

TEST_F(ScreenToolkit, PromptsAndPanelsAtTheirPlaces) {
    drawMainFrame(tvx);
    drawBottomKeys(tvx);
    showRestartPrompt(tvx);
    EXPECT_EQ(screen.text(19, 55, 20), " Restarting program ");
    EXPECT_EQ(screen.text(21, 54, 22), " Press <R> to confirm ");
    // While the restart prompt shows, the Esc key in the bottom line reads Restore instead of
    // Restart.
    EXPECT_EQ(screen.text(25, 25, 14), " Esc: Restore ");

    showUnsavedWarning(tvx);
    EXPECT_EQ(screen.text(18, 53, 26), "WARNING! The current data ");
    EXPECT_TRUE(coloursAre(screen, 18, 53, 8, tvx.colours.promptColor, 1));
    EXPECT_TRUE(coloursAre(screen, 18, 61, 18, tvx.colours.titleColor, 1));
    EXPECT_EQ(screen.text(20, 53, 26), "to save it now - or press ");
    // The warning replaces the bottom keys with plain border runs on both sides of column 27.
    EXPECT_EQ(screen.text(25, 2, 26), repeated("─", 26));
    EXPECT_EQ(screen.text(25, 28, 49), repeated("─", 49));

    clearMessageBox(tvx);
    showHighlightError(tvx);
    EXPECT_EQ(screen.text(18, 56, 18), "HILIGHT POS. ERROR");
    EXPECT_EQ(screen.text(21, 54, 23), "D 1 position or higher.");

    // The flag flips only on a space: the first space sets it and shows Y, x leaves it unchanged,
    // and the second space clears it and shows N.
    bool flag = false;
    viewChangesToggle(tvx, flag, " ");
    EXPECT_TRUE(flag);
    EXPECT_EQ(screen.text(24, 53, 24), "Spacebar: View changes..");
    EXPECT_EQ(screen.text(24, 77, 1), "Y");
    viewChangesToggle(tvx, flag, "x");
    EXPECT_TRUE(flag);
    viewChangesToggle(tvx, flag, " ");
    EXPECT_EQ(screen.text(24, 77, 1), "N");
}

// numberEntry: the field from column + 24, the text from column + 25.
struct EntryCase {
    std::vector<std::string> keys;
    std::string initial;
    std::string key;   // key that ended the entry
    std::string text;  // text returned
};

// For failure messages: the keys typed (named where they are not text), the start and
// the expected end.
void PrintTo(const EntryCase& c, std::ostream* out) {
    // Control keys print by name, so a failing case reads as a key sequence rather than raw
    // control codes.
    const auto shown = [](const std::string& key) -> std::string {
        if (key == keys::Enter) return "Enter";
        if (key == keys::Esc) return "Esc";
        if (key == keys::Backspace) return "Backspace";
        if (key == keys::CtrlQ) return "Ctrl+Q";
        return "'" + key + "'";
    };
    *out << "keys";
    for (const std::string& key : c.keys)
        *out << " " << shown(key);
    *out << " on \"" << c.initial << "\" end with " << shown(c.key) << " and \"" << c.text << "\"";
}

// Each EntryCase runs in its own fixture, so every case starts on a fresh screen and keyboard.
class NumberEntryBox : public ScreenToolkit, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(NumberEntryBox, ReturnsTheKeyAndTheText) {
    const EntryCase& c = GetParam();
    for (const auto& key : c.keys)
        keyboard.press(key);
    // Entry is at row 20, column 30, so the returned text is read back from column 55. Every
    // scripted key must be used up.
    const NumberEntry result = numberEntry(tvx, *tvx.console.keyboard, c.initial, 20, 30);
    EXPECT_EQ(result.key, c.key);
    EXPECT_EQ(result.text, c.text);
    EXPECT_EQ(screen.text(20, 55, int(c.text.size())), c.text);
    EXPECT_TRUE(keyboard.empty());
}

// In the Backspace case the 3 of "  13" is removed and the leading blanks are gone, giving "14".
// In the "001" case Enter on "00" is refused, so typing continues.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberEntryBox,
    ::testing::Values(EntryCase{{"1", "2", ".", "5", keys::Enter}, "", keys::Enter, "12.5"},
                      EntryCase{{"0", keys::Enter}, "", keys::Enter, "0"},
                      // Enter on an empty text, a blank and a letter are ignored.
                      EntryCase{{keys::Enter, " ", "a", "7", keys::Enter}, "", keys::Enter, "7"},
                      EntryCase{{"9", keys::Esc}, "", keys::Esc, "9"},
                      EntryCase{{keys::Backspace, "4", keys::Enter}, "  13", keys::Enter, "14"},
                      // A value below 0.0001 is not taken.
                      EntryCase{{"0", "0", keys::Enter, "1", keys::Enter}, "", keys::Enter, "001"},
                      // A text grown past 8 characters is cut back to 8.
                      EntryCase{{"1", "2", "3", "4", "5", "6", "7", "8", "9", keys::Enter},
                                "",
                                keys::Enter,
                                "12345678"},
                      EntryCase{{"5", keys::CtrlQ}, "", keys::CtrlQ, "5"}));

TEST_F(ScreenToolkit, NumberEntryFieldUsesTheHighlightColours) {
    keyboard.type("3").press(keys::Esc);
    numberEntry(tvx, *tvx.console.keyboard, "", 20, 30);
    // The highlighted field covers 10 cells from column 54, one cell before the text starts.
    EXPECT_TRUE(coloursAre(screen, 20, 54, 10, tvx.colours.highlightForeColor,
                           tvx.colours.highlightBackColor));
}

}  // namespace
}  // namespace tvx
