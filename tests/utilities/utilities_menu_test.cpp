/*
 * Checks the antenna utilities menu in colour and monochrome. It also covers keys that are no
 * item, leaving by Exit or Ctrl+C, Esc and zero at the frequency question, the key wait after a
 * result, and centring of the frequency caption. expectMenu is the full check of a freshly drawn
 * menu, and tests that end back at the menu call it to prove the menu was redrawn whole. Each run
 * uses a fresh UtilitiesRun because one run consumes its script.
 */
#include "utilities/utilities_menu.h"

#include <gtest/gtest.h>

#include <string>

#include "utilities_test_support.h"

namespace tvx {
namespace {

using testing::coloursAre;
using testing::rowIsBlank;
using testing::UtilitiesRun;

// text and back are the screen colours, and input is the colour of each item's text after its hot
// key.
struct Palette {
    bool monochrome;
    int text, back, input;
};
// Colour mode uses 7 on 1 with items in 15; monochrome uses 7 on 0 with items in 14.
constexpr Palette kPalettes[] = {{false, 7, 1, 15}, {true, 7, 0, 14}};

// Built by appending, because std::string(n, c) cannot repeat the multibyte "─".
std::string rule(int length) {
    std::string line;
    for (int i = 0; i < length; ++i)
        line += "─";
    return line;
}

void expectMenu(const TextScreen& s, const Palette& p) {
    EXPECT_EQ(s.text(21, 33, 17), "ANTENNA UTILITIES");
    EXPECT_TRUE(coloursAre(s, 21, 33, 17, p.text, p.back));
    // The border spans 42 cells from column 20 to 61: corner, 2 rules, 14-cell title, 24 rules,
    // corner.
    EXPECT_EQ(s.text(3, 20, 42), "┌" + rule(2) + " Menu Options " + rule(24) + "┐");
    for (int row = 4; row <= 12; ++row) {
        EXPECT_EQ(s.text(row, 20, 1), "│") << row;
        EXPECT_EQ(s.text(row, 61, 1), "│") << row;
        // Rows 7, 9 and 11 hold the items, so they are not expected to be blank.
        if (row != 7 && row != 9 && row != 11) {
            EXPECT_EQ(s.text(row, 21, 40), std::string(40, ' ')) << row;
        }
    }
    EXPECT_EQ(s.text(13, 20, 42), "└" + rule(40) + "┘");
    struct Item {
        int row, column;
        const char* hot;
        const char* rest;
    };
    // The items sit in two columns, 25 and 43. The 2-cell hot key is 0 on 7 in both palettes; the
    // 14 cells after it use the palette's input colour.
    for (const Item& item :
         {Item{7, 25, " B", "aluns (co-ax) "}, Item{9, 25, " G", "amma match    "},
          Item{7, 43, " F", "eedline Calc  "}, Item{9, 43, " E", "xit program   "},
          Item{11, 25, " S", "tacking calc  "}}) {
        EXPECT_EQ(s.text(item.row, item.column, 2), item.hot);
        EXPECT_TRUE(coloursAre(s, item.row, item.column, 2, 0, 7));
        EXPECT_EQ(s.text(item.row, item.column + 2, 14), item.rest);
        EXPECT_TRUE(coloursAre(s, item.row, item.column + 2, 14, p.input, p.back));
    }
    EXPECT_FALSE(rowIsBlank(s, 24));  // the notice
    EXPECT_TRUE(coloursAre(s, 1, 1, 80, p.text, p.back));
    // The cursor must be hidden while the menu waits for a key.
    EXPECT_FALSE(s.cursorVisible());
}

TEST(UtilitiesMenu, ShowsBoxItemsAndHotKeysInThePalette) {
    for (const Palette& p : kPalettes) {
        UtilitiesRun program;
        EXPECT_FALSE(program.run(p.monochrome));
        SCOPED_TRACE(p.monochrome ? "monochrome" : "colour");
        expectMenu(program.screen, p);
    }
}

TEST(UtilitiesMenu, IgnoresKeysThatAreNoMenuItem) {
    UtilitiesRun program;
    // An empty keyboard afterwards shows that every key was read and ignored, not left unread.
    program.keyboard.type("x1 ").press(keys::F1).press(keys::Enter).press(keys::Esc);
    EXPECT_FALSE(program.run());
    EXPECT_TRUE(program.keyboard.empty());
    expectMenu(program.screen, kPalettes[0]);
}

TEST(UtilitiesMenu, ExitAndCtrlCLeaveAClearedGreyOnBlackScreen) {
    // Each way has up to three script parts, and empty parts type nothing. Ctrl+C is tried at the
    // menu, in both entries and at the key wait.
    const std::string ways[][3] = {
        {"E", "", ""},
        {"e", "", ""},
        {keys::CtrlC, "", ""},
        {"b", keys::CtrlC, ""},        // in the frequency entry
        {"b", "14.2\r", keys::CtrlC},  // in the velocity-factor entry
        {"g", "14.2\r", keys::CtrlC},  // at "Press any key"
    };
    for (const auto& way : ways) {
        UtilitiesRun program;
        for (const std::string& part : way)
            program.keyboard.type(part);
        // true means the program ended by itself. It must leave every row blank in 7 on 0.
        EXPECT_TRUE(program.run()) << way[0] << way[1];
        for (int row = 1; row <= TextScreen::kRows; ++row) {
            EXPECT_TRUE(rowIsBlank(program.screen, row)) << row;
            EXPECT_TRUE(coloursAre(program.screen, row, 1, 80, 7, 0));
        }
        EXPECT_TRUE(program.keyboard.empty());
    }
}

TEST(UtilitiesMenu, EscAtTheFrequencyReturnsToTheMenu) {
    UtilitiesRun program;
    // Esc discards the half-typed "14".
    program.keyboard.type("G14").press(keys::Esc);
    EXPECT_FALSE(program.run());
    expectMenu(program.screen, kPalettes[0]);
}

TEST(UtilitiesMenu, ZeroFrequencyIsRefusedWithABeepAndAskedAgain) {
    // Every spelling of zero must be refused with one beep and the input field wiped from column
    // 44.
    for (const char* zero : {"0", ".", "0.0", "000"}) {
        UtilitiesRun program;
        program.keyboard.type("G");
        program.answer(zero);
        EXPECT_FALSE(program.run()) << zero;
        EXPECT_EQ(program.screen.beepCount(), 1u) << zero;
        EXPECT_EQ(program.screen.text(5, 13, 30), "ENTER the operating frequency ");
        EXPECT_EQ(program.screen.text(5, 44, 11), std::string(11, ' ')) << zero;
    }
    UtilitiesRun program;
    program.keyboard.type("G");
    // Two refusals give two beeps before 14.2 is taken and the gamma screen drawn.
    program.answer("0").answer(".").answer("14.2");
    EXPECT_FALSE(program.run());
    EXPECT_EQ(program.screen.beepCount(), 2u);
    EXPECT_EQ(program.screen.text(3, 22, 35), "THE GAMMA IMPEDANCE MATCHING SYSTEM");
}

TEST(UtilitiesMenu, ResultScreenWaitsForAKeyThenShowsTheMenuAgain) {
    UtilitiesRun program;
    program.choose("G", "14.2");
    EXPECT_FALSE(program.run());
    EXPECT_EQ(program.screen.text(25, 29, 26), "Press any key for menu....");
    EXPECT_TRUE(coloursAre(program.screen, 25, 29, 26, 7, 1));

    UtilitiesRun again;
    // One more key after the result must bring back the full menu.
    again.choose("G", "14.2").keyboard.type("x");
    EXPECT_FALSE(again.run());
    expectMenu(again.screen, kPalettes[0]);
}

TEST(UtilitiesMenu, FrequencyCaptionIsCentredOnItsTemplate) {
    struct Case {
        const char* item;
        const char* frequency;
        int row;
        const char* caption;
    };
    // The number takes 6 cells with two decimals. "14.2" and "432" show how it is right-aligned,
    // and 7.005 shows as 7.01.
    const Case cases[] = {{"G", "14.2", 5, "FOR CENTER FREQUENCY OF  14.20 MHZ."},
                          {"G", "432", 5, "FOR CENTER FREQUENCY OF 432.00 MHZ."},
                          {"F", "7.005", 6, "FOR CENTER FREQUENCY OF   7.01 MHZ."}};
    for (const Case& c : cases) {
        UtilitiesRun program;
        program.choose(c.item, c.frequency);
        // The feedline item asks for the velocity factor before drawing its result.
        if (std::string(c.item) == "F") program.answer(".66");
        EXPECT_FALSE(program.run());
        // A blank cell on each side of the 35-cell caption shows that nothing spills past it.
        EXPECT_EQ(program.screen.text(c.row, 21, 37), std::string(" ") + c.caption + " ");
        EXPECT_TRUE(coloursAre(program.screen, c.row, 22, 35, 3, 1));
    }
}

}  // namespace
}  // namespace tvx
