// The taper schedule editor and the section-count box on the in-memory screen.
#include <gtest/gtest.h>

#include <string>

#include "corrections/taper_compensation.h"
#include "model/number_text.h"
#include "optimise/optimiser_test_support.h"
#include "optimise/taper_editor_run.h"
#include "optimise/taper_schedule_editor.h"
#include "optimise/taper_schedule_rules.h"
#include "optimise/taper_set_up.h"
#include "support/screen_checks.h"

namespace tvx::testing {
namespace {

TEST(TaperEditor, ColumnsBySectionCount) {
    {
        EditorRun run(1, 2);  // w = 27, labels from column 10
        EXPECT_FALSE(run.edit());
        EXPECT_EQ(run.at(2, 25, "Element Diameter Taper Schedule"),
                  "Element Diameter Taper Schedule");
        EXPECT_EQ(run.at(4, 24, "Ctr-Sectn 1 │"), "Ctr-Sectn 1 │");
        EXPECT_EQ(run.at(4, 51, "End-Sectn 2 │"), "End-Sectn 2 │");
        EXPECT_EQ(run.at(5, 24, "Diam 0      │"), "Diam 0      │");
        EXPECT_EQ(run.at(4, 10, "cm    "), "cm    ");
        EXPECT_EQ(run.at(5, 10, "mm    "), "mm    ");
        EXPECT_EQ(run.at(6, 10, "½ Refl"), "½ Refl");
        EXPECT_EQ(run.at(8, 10, "½ Dir1"), "½ Dir1");
        EXPECT_EQ(run.at(8, 36, "│"), "│");
        EXPECT_EQ(run.at(9, 10, repeated("─", 26)), repeated("─", 26));
        EXPECT_EQ(run.at(9, 37, repeated("─", 26) + "┘"), repeated("─", 26) + "┘");
        EXPECT_EQ(run.at(9, 36, "┴"), "┴");
        EXPECT_EQ(run.at(9, 63, "┘"), "┘");
        EXPECT_EQ(run.at(10, 8, "Enter Lengths... <Return> W/ Hilite @ Refl: Enters all equal"),
                  "Enter Lengths... <Return> W/ Hilite @ Refl: Enters all equal");
        EXPECT_EQ(
            run.at(25, 5,
                   " Esc: Cancel   Tab: Edit Diam.   Cursor Keys: Select   F10: Save & exit "),
            " Esc: Cancel   Tab: Edit Diam.   Cursor Keys: Select   F10: Save & exit ");
    }
    {
        EditorRun run(15, 5);  // w = 14, labels from column 4
        EXPECT_FALSE(run.edit());
        EXPECT_EQ(run.at(4, 11, "Ctr-Sectn 1 │"), "Ctr-Sectn 1 │");
        EXPECT_EQ(run.at(4, 25, "Mid-Sectn 2 │"), "Mid-Sectn 2 │");
        EXPECT_EQ(run.at(4, 67, "End-Sectn 5 │"), "End-Sectn 5 │");
        EXPECT_EQ(run.at(22, 4, "½ Dir15"), "½ Dir15");
        EXPECT_EQ(run.at(22, 79, "│"), "│");
        EXPECT_EQ(run.at(23, 79, "┘"), "┘");
        EXPECT_EQ(run.at(23, 65, "┴"), "┴");
        EXPECT_EQ(run.at(24, 12, "Enter Lengths"), "Enter Lengths");
    }
}

// The highlighted section: a blank, the text and blanks to 12 cells, the cell under
// the highlight in the highlight colours.
TEST(TaperEditor, EnterOnTheReflectorRowFillsTheSection) {
    EditorRun run(3, 3);  // w = 20: section 1 from column 17
    run.type("85").press(keys::Enter);
    EXPECT_FALSE(run.edit());
    for (int row = 6; row <= 10; ++row)
        EXPECT_EQ(run.at(row, 17, " 85         "), " 85         ") << row;
    EXPECT_TRUE(coloursAre(run.screen, 6, 17, 12, 4, 7));
    EXPECT_TRUE(coloursAre(run.screen, 7, 17, 12, 15, 1));
}

TEST(TaperEditor, EnterOnAnotherRowFillsNothing) {
    EditorRun run(3, 3);
    run.press(keys::Down).type("85").press(keys::Enter).press(keys::Down).type("7");
    EXPECT_FALSE(run.edit());
    EXPECT_EQ(run.at(6, 17, " " + std::string(11, ' ')), std::string(12, ' '));
    EXPECT_EQ(run.at(7, 17, " 85 "), " 85 ");
    EXPECT_EQ(run.at(8, 17, " 7 "), " 7 ");
}

// F10 refuses an empty length with a beep, the schedule already rewritten.
TEST(TaperEditor, SaveRefusesAnEmptyLength) {
    EditorRun run(1, 2);
    run.type("85").press(keys::Enter).press(keys::Right).type("120").press(keys::F10);
    EXPECT_FALSE(run.edit());
    EXPECT_EQ(run.screen.beepCount(), 1u);
    EXPECT_EQ(run.tvx.design.taperSchedule[0][1], "85");
    EXPECT_EQ(run.tvx.design.taperSchedule[1][1], "120");
    EXPECT_EQ(run.tvx.design.taperSchedule[1][2], "");
    EXPECT_EQ(run.tvx.design.compensationState, 0);
    EXPECT_EQ(run.at(2, 25, "Element Diameter Taper Schedule"), "Element Diameter Taper Schedule");
}

// With every length given, F10 refuses a missing diameter and opens its editing.
TEST(TaperEditor, SaveOpensTheFirstMissingDiameter) {
    EditorRun run(1, 2);
    run.type("85").press(keys::Enter).press(keys::Right).type("120").press(keys::Enter);
    run.press(keys::F10);
    EXPECT_FALSE(run.edit());
    EXPECT_EQ(run.screen.beepCount(), 1u);
    EXPECT_EQ(run.at(25, 20, "              Editing Diameter                 Enter: Ok "),
              "              Editing Diameter                 Enter: Ok ");
    EXPECT_TRUE(coloursAre(run.screen, 5, 28, 7, 4, 7));  // section 1's diameter field
}

TEST(TaperEditor, SaveAfterTheDiameters) {
    EditorRun run(1, 2);
    run.type("85").press(keys::Enter).press(keys::Right).type("120").press(keys::Enter);
    run.press(keys::F10).type("25").press(keys::Enter);  // section 1, opened by the save
    run.press(keys::F10).type("15").press(keys::Enter);  // then section 2
    run.press(keys::F10);
    ASSERT_TRUE(run.edit());
    EXPECT_TRUE(run.saved);
    EXPECT_EQ(run.screen.beepCount(), 2u);
    EXPECT_EQ(run.tvx.corrections.taperKey, "");
    EXPECT_EQ(run.tvx.design.compensationState, 2);
    EXPECT_EQ(run.tvx.design.taperDiameter[1], 25);
    EXPECT_EQ(run.tvx.design.taperDiameter[2], 15);
    EXPECT_EQ(run.tvx.design.elementDiameter[1], 25);
    EXPECT_EQ(run.tvx.design.elementDiameter[2], 25);
    for (int e = 1; e <= 3; ++e) {
        EXPECT_EQ(run.tvx.design.taperSchedule[0][e], "85") << e;
        EXPECT_EQ(run.tvx.design.taperSchedule[1][e], "120") << e;
    }
    EXPECT_EQ(run.at(5, 24, "Diam 25 "), "Diam 25 ");
}

TEST(TaperEditor, EscKeepsTheScheduleButNotTheGrid) {
    EditorRun run(1, 2);
    Design& d = run.tvx.design;
    d.taperSchedule[0][1] = "85,";
    d.taperSchedule[1][1] = "170";
    run.type("999").press(keys::Tab).type("30").press(keys::Enter).press(keys::Esc);
    ASSERT_TRUE(run.edit());
    EXPECT_FALSE(run.saved);
    EXPECT_EQ(run.tvx.corrections.taperKey, keys::Esc);
    EXPECT_EQ(d.taperSchedule[0][1], "85");  // only the comma went
    EXPECT_EQ(d.taperSchedule[1][1], "170");
    EXPECT_EQ(d.taperDiameter[1], 30);  // diameters changed with Tab stay
    // The loaded schedule was on screen: "Edit" needs the last cell, which is empty.
    EXPECT_EQ(run.at(10, 8, "Enter Lengths"), "Enter Lengths");
}

TEST(TaperEditor, TabEscKeepsTheDiameterAndBackspaceShortensTheCell) {
    EditorRun run(1, 3);
    run.tvx.design.taperDiameter[2] = 20;
    run.press(keys::Right).press(keys::Tab).type("33").press(keys::Esc);
    run.type("1234").press(keys::Backspace).press(keys::Backspace).type("9");
    EXPECT_FALSE(run.edit());
    EXPECT_EQ(run.tvx.design.taperDiameter[2], 20);
    EXPECT_EQ(run.at(6, 37, " 129 "), " 129 ");
}

// The centre section's diameter becomes every element's: one the form would refuse for
// an element (below .1 mm, above 120 mm) is refused with a beep and can be mended; 0 is
// no diameter yet.
TEST(TaperEditor, DiametersOutOfTheFormsRangeAreRefused) {
    EditorRun run(1, 2);
    run.tvx.design.taperDiameter[1] = 20;
    run.press(keys::Tab).type(".001").press(keys::Enter);          // refused
    run.press(keys::Backspace, 4).type("121").press(keys::Enter);  // refused
    run.press(keys::Backspace).press(keys::Enter);                 // 12 taken
    run.press(keys::Right).press(keys::Tab).type("0").press(keys::Enter);
    EXPECT_FALSE(run.edit());
    EXPECT_EQ(run.screen.beepCount(), 2u);
    EXPECT_EQ(run.tvx.design.taperDiameter[1], 12);
    EXPECT_EQ(run.tvx.design.elementDiameter[1], 12);
    EXPECT_EQ(run.tvx.design.taperDiameter[2], 0);
}

// Sections that make an element longer than any design may hold (100 m, or 360 ft in
// feet and inches) are not saved: its file would not load again.
TEST(TaperEditor, SaveRefusesSectionsTooLongForTheForm) {
    EditorRun run(1, 2);
    run.tvx.design.taperDiameter[1] = 25;
    run.tvx.design.taperDiameter[2] = 20;
    run.type("3000").press(keys::Enter).press(keys::Right).type("3000").press(keys::Enter);
    run.press(keys::F10);  // 2 x 60 m
    EXPECT_FALSE(run.edit());
    EXPECT_EQ(run.screen.beepCount(), 1u);
    EXPECT_EQ(run.tvx.design.compensationState, 0);
    run.press(keys::Backspace, 4).type("1000").press(keys::Enter);
    run.press(keys::F10);  // 2 x 40 m
    EXPECT_TRUE(run.edit());
    EXPECT_TRUE(run.saved);
}

// No key sequence writes outside the schedule: long texts stay 8 characters, the
// highlight wraps, and a save writes only the k rows of the N elements.
TEST(TaperEditor, KeysStayInsideTheSchedule) {
    EditorRun run(15, 5);
    for (int i = 0; i < 3; ++i) {
        run.press(keys::Up).press(keys::Left);
        run.type("12345678901234567890").press(keys::Enter);
        run.type("..").press(keys::Backspace, 12);
        run.type("7654321").press(keys::Enter);
    }
    run.press(keys::Down).press(keys::Right, 7).type("5").press(keys::Enter);
    for (int s = 0; s < 5; ++s) {
        run.press(keys::Up).press(keys::Right).type("44444444444").press(keys::Enter);
        run.press(keys::Tab).type("10.123456").press(keys::Enter);
    }
    // Every cell: walk the whole grid typing one digit (a move first, so the digit starts
    // a new text), which leaves element lengths the form takes.
    run.press(keys::Down).press(keys::Up);
    for (int s = 0; s < 5; ++s) {
        for (int e = 0; e < 17; ++e)
            run.type("3").press(keys::Down);
        run.press(keys::Right);
    }
    run.press(keys::F10);
    ASSERT_TRUE(run.edit());
    EXPECT_TRUE(run.saved);
    const Design& d = run.tvx.design;
    for (int s = 1; s <= 5; ++s)
        EXPECT_EQ(d.taperDiameter[s], 10.123f) << s;  // 6 characters taken
    for (int r = 0; r < kTaperRows; ++r) {
        for (int e = 0; e < kTaperColumns; ++e) {
            const bool inside = r < 5 && e >= 1 && e <= 17;
            const std::size_t longest = inside ? 9 : 0;  // 8 characters and a comma
            EXPECT_LE(d.taperSchedule[r][e].size(), longest) << r << "," << e;
        }
    }
}

TEST(TaperEditor, NothingToEditWithoutTwoToFiveSections) {
    EditorRun run(1, 0);
    ASSERT_TRUE(run.edit());
    EXPECT_FALSE(run.saved);
    EXPECT_EQ(run.tvx.corrections.taperKey, keys::Esc);
}

// The section count: 5.4 and 1.2 are asked again, 1.6 gives 2 sections.
TEST(TaperSetUp, CountRuleAndTheEditorAfterIt) {
    EditorRun run(1, 0);
    run.type("5.4").press(keys::Enter).type("1.2").press(keys::Enter);
    run.type("1.6").press(keys::Enter);
    bool ended = true;
    try {
        askTaperSections(run.tvx);
    } catch (const ScriptExhausted&) {
        ended = false;
    }
    EXPECT_FALSE(ended);
    EXPECT_EQ(run.tvx.design.taperSectionCount, 2);
    EXPECT_EQ(run.at(4, 51, "End-Sectn 2 │"), "End-Sectn 2 │");
}

TEST(TaperSetUp, BoxAndEsc) {
    EditorRun run(1, 0);
    run.tvx.state.fileName = "YAGI";
    run.press(keys::Esc);
    EXPECT_FALSE(askTaperSections(run.tvx));
    EXPECT_EQ(run.tvx.corrections.taperKey, keys::Esc);
    EXPECT_EQ(run.at(6, 20, "┌─"), "┌─");
    EXPECT_EQ(run.at(6, 23, " Enter: Ok "), " Enter: Ok ");
    EXPECT_EQ(run.at(6, 53, " YAGI "), " YAGI ");
    EXPECT_EQ(run.at(18, 46, " Esc: Cancel "), " Esc: Cancel ");
    EXPECT_EQ(run.at(9, 27, "Enter how many tapered "), "Enter how many tapered ");
    EXPECT_EQ(run.at(10, 27, "sections in each 1/2 Element "), "sections in each 1/2 Element ");
    EXPECT_EQ(run.at(11, 37, "2 to 5"), "2 to 5");
    EXPECT_EQ(run.tvx.design.taperSectionCount, 0);
}

// A complete set-up: the schedule saved, compensated and analysed.
TEST(TaperSetUp, SavedScheduleIsCompensatedAndAnalysed) {
    EditorRun run(1, 0);
    run.type("2").press(keys::Enter);
    run.type("100").press(keys::Enter).press(keys::Tab).type("25").press(keys::Enter);
    run.press(keys::Right).type("170").press(keys::Enter).press(keys::Tab).type("15");
    run.press(keys::Enter).press(keys::F10);
    ASSERT_TRUE(askTaperSections(run.tvx));
    Design expected = run.tvx.design;
    compensateTaper(expected, false);
    const Design& d = run.tvx.design;
    EXPECT_EQ(d.compensationState, 2);
    for (int e = 1; e <= 3; ++e) {
        EXPECT_EQ(d.elementLength[e], expected.elementLength[e]) << e;
        EXPECT_NEAR(d.elementLength[e] + d.lengthCorrection[e], 5.4, 1e-5) << e;
        EXPECT_EQ(d.elementDiameter[e], 25) << e;
    }
    EXPECT_LT(d.elementLength[1], 5.4f);
    EXPECT_FLOAT_EQ(run.tvx.state.pi, 3.1416f);
    EXPECT_EQ(run.tvx.results.forwardGain, freshResults(run.tvx).forwardGain);
}

}  // namespace
}  // namespace tvx::testing
