/*
 * Checks the layout and colours of the colour-setup screen as first drawn. The fixture below
 * writes the sample colour file and runs a single empty key, so each test inspects the screen
 * after one pass. The tests cover the titled frame, the key line on row 25 and the ten box rows
 * between columns 25 and 54. They also check that each label is drawn in the colour it sets, and
 * how odd values still map onto drawable colours.
 */
#include "colour_setup/colour_setup_screen.h"

#include <gtest/gtest.h>

#include "colour_setup_fixture.h"

namespace tvx {
namespace {

// std::string(count, char) cannot repeat a box-drawing character that takes several bytes in
// UTF-8, so the pieces are appended one by one.
std::string repeat(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// The sample file: data 14, prompt 11, titles 13, text 10, background 1, border 9,
// highlight 0 on 7.
class ColourSetupScreen : public ColourSetupTest {
  protected:
    void SetUp() override {
        // The base SetUp must run first, because it creates the folder that the file is written
        // into.
        ColourSetupTest::SetUp();
        writeFile(kSampleColourFile);
        runUntilScriptEnds({""});
    }
    void expectColour(int row, int column, int foreground, int background) const {
        EXPECT_EQ(screen_.cell(row, column).foreground, foreground) << row << "," << column;
        EXPECT_EQ(screen_.cell(row, column).background, background) << row << "," << column;
    }
};

TEST_F(ColourSetupScreen, FrameWithTheTitleAtColumn32) {
    // One corner and 30 dashes fill columns 1 to 31, and the 17-cell title fills 32 to 48. Then 31
    // dashes and a corner fill 49 to 80.
    EXPECT_EQ(screen_.rowText(1),
              "┌" + repeat("─", 30) + " TVXCOLOR  v 4.0 " + repeat("─", 31) + "┐");
    EXPECT_EQ(screen_.text(1, 32, 17), " TVXCOLOR  v 4.0 ");
    for (int row : {2, 5, 16, 24}) {
        EXPECT_EQ(screen_.rowText(row), "│" + std::string(78, ' ') + "│") << row;
    }
    // The frame is in the border colour 9 and the title in the titles colour 13, all on background
    // 1.
    expectColour(1, 1, 9, 1);
    expectColour(1, 31, 9, 1);
    expectColour(1, 32, 13, 1);
    expectColour(1, 48, 13, 1);
    expectColour(1, 49, 9, 1);
    expectColour(24, 80, 9, 1);
}

TEST_F(ColourSetupScreen, BottomLineKeysInThePromptColourBetweenBorderPieces) {
    // The pieces add up to 80 cells; for example, "└───" covers columns 1 to 4 and " F1: Save &
    // Exit " covers 5 to 21.
    EXPECT_EQ(screen_.rowText(25), "└───" + std::string(" F1: Save & Exit ") + "───" +
                                       " Esc: Exit only " + "──" + " SELECT: ↑ ↓ " + "───" +
                                       " Step Colors: ← → " + "───┘");
    // These are the first and last columns of each key text, and the border columns below are both
    // ends of each dash piece.
    const int promptColumns[] = {5, 21, 25, 40, 43, 55, 59, 76};
    for (int column : promptColumns)
        expectColour(25, column, 11, 1);
    const int borderColumns[] = {1, 4, 22, 24, 41, 42, 56, 58, 77, 80};
    for (int column : borderColumns)
        expectColour(25, column, 9, 1);
}

TEST_F(ColourSetupScreen, BoxRowsSixToFifteenAtColumns25To54) {
    const std::string side = "│    ";
    const std::string end = "    │";
    const std::string expected[] = {
        "┌──── CUSTOM COLOR SETUP ────┐",    "│" + std::string(28, ' ') + "│",
        side + "DATA COLOR        ██" + end, side + "TEXT COLOR        ██" + end,
        side + "TITLES COLOR      ██" + end, side + "PROMPT COLOR      ██" + end,
        side + "HIGHLIGHT COLOR     " + end, side + "BACKGROUND COLOR    " + end,
        side + "BORDER COLOR      ██" + end, "└" + repeat("─", 28) + "┘",
    };
    for (int row = 6; row <= 15; ++row) {
        EXPECT_EQ(screen_.text(row, 25, 30), expected[row - 6]) << row;
        // Columns 24 and 55, just outside the box, stay blank.
        EXPECT_EQ(screen_.text(row, 24, 1), " ") << row;
        EXPECT_EQ(screen_.text(row, 55, 1), " ") << row;
    }
}

struct LabelColour {
    int row;
    int foreground;
    int background;
};

TEST_F(ColourSetupScreen, LabelsShowTheirOwnColours) {
    const LabelColour labels[] = {
        {8, 14, 1},   // data
        {9, 10, 1},   // text
        {10, 13, 1},  // titles
        {11, 11, 1},  // prompt
        {12, 0, 7},   // highlight foreground on highlight background
        {13, 10, 1},  // background: the text colour on it
        {14, 9, 1},   // border
    };
    for (const LabelColour& label : labels) {
        expectColour(label.row, 30, label.foreground, label.background);  // first letter
        // Column 49 holds the last swatch cell, 20 cells after the first letter at column 30.
        expectColour(label.row, 49, label.foreground, label.background);  // last cell
        expectColour(label.row, 25, 9, 1);                                // box side
        expectColour(label.row, 54, 9, 1);
    }
    // On the box top, the corner and dashes up to column 29 are in the border colour, the title
    // from 30 to 49 is in the titles colour, and from 50 the border colour resumes.
    expectColour(6, 25, 9, 1);
    expectColour(6, 29, 9, 1);
    expectColour(6, 30, 13, 1);  // the box title
    expectColour(6, 49, 13, 1);
    expectColour(6, 50, 9, 1);
    expectColour(15, 40, 9, 1);
}

TEST_F(ColourSetupScreen, BlinkingAndOutOfRangeValuesStillDrawTheBox) {
    // In file order these are data 30, prompt -3, titles 99, text 1e30, background -7, border 2.5,
    // and highlight 3.5 on 1e-30, so the first four land on rows 8, 11, 10 and 9.
    writeFile("30 -3 99 1e30 -7 2.5 3.5 1e-30");
    runUntilScriptEnds({""});
    EXPECT_EQ(screen_.text(8, 30, 20), "DATA COLOR        ██");
    EXPECT_TRUE(screen_.cell(8, 30).blink);  // 30 is 14 blinking
    EXPECT_EQ(screen_.cell(8, 30).foreground, 14);
    EXPECT_EQ(screen_.cell(11, 30).foreground, 13);  // -3: 29 is 13 blinking
    EXPECT_EQ(screen_.cell(10, 30).foreground, 3);   // 99 wraps to 3
    EXPECT_EQ(screen_.cell(9, 30).foreground, 0);    // 1e30: a multiple of 32
    EXPECT_EQ(screen_.cell(9, 30).background, 1);    // -7: 25 wraps to 1
    EXPECT_EQ(screen_.cell(14, 30).foreground, 2);   // 2.5 rounds to even
    EXPECT_EQ(screen_.cell(12, 30).foreground, 4);   // 3.5 rounds to even
    EXPECT_EQ(screen_.cell(12, 30).background, 0);
}

}  // namespace
}  // namespace tvx
