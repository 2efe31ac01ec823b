/*
 * Exercises enterValue, the line editor behind each question, on a Utilities built over an
 * in-memory screen and a scripted keyboard. A test either replaces the keyboard with a complete
 * script and checks the returned text, where "" means Esc, or leaves the script short, so that
 * ScriptExhausted stops mid-entry and the screen can be inspected.
 */
#include "utilities/value_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keys.h"
#include "utilities_test_support.h"

namespace tvx {
namespace {

using testing::coloursAre;

class ValueEntry : public ::testing::Test {
  protected:
    TextScreen screen;
    ScriptedKeyboard keyboard;
    // This must follow screen and keyboard, because members are initialised in declaration order
    // and utilities is built from both.
    Utilities utilities{screen, keyboard, false, utilityColours(false)};

    std::string enter() { return enterValue(utilities, "the operating frequency "); }
    void press(const std::vector<std::string>& keys) {
        for (const auto& key : keys)
            keyboard.press(key);
    }
};

TEST_F(ValueEntry, KeepsOnlyDigitsAndPoints) {
    using namespace keys;
    struct Case {
        const char* what;
        std::vector<std::string> keys;
        std::string result;
    };
    // At most 11 characters are kept, and further digits are dropped until Backspace makes room.
    // Enter on an empty field keeps asking, and Esc returns "" whether or not anything was typed.
    const std::vector<Case> cases = {
        {"plain number", {"1", "4", ".", "2", Enter}, "14.2"},
        {"letters, minus and other keys ignored",
         {"a", "-", "1", "X", F1, "4", "+", ".", "2", Tab, Enter},
         "14.2"},
        {"zero and point accepted", {"0", ".", "5", Enter}, "0.5"},
        {"twelfth character dropped",
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "1", "2", Enter},
         "12345678901"},
        {"still full after the twelfth",
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "1", "2", "3", Backspace, "4", Enter},
         "12345678904"},
        {"backspace removes the last", {"1", "4", Backspace, "5", Enter}, "15"},
        {"backspace on nothing ignored", {Backspace, Backspace, "7", Enter}, "7"},
        {"enter on nothing keeps asking", {Enter, Enter, "7", Enter}, "7"},
        {"escape cancels", {"1", "4", Esc}, ""},
        {"escape on nothing", {Esc}, ""},
    };
    for (const Case& c : cases) {
        // Each case gets its own script. An empty keyboard afterwards proves the final Enter or
        // Esc ended the entry with no keys left over.
        keyboard = ScriptedKeyboard(c.keys);
        EXPECT_EQ(enter(), c.result) << c.what;
        EXPECT_TRUE(keyboard.empty()) << c.what;
    }
}

TEST_F(ValueEntry, DrawsPromptHintAndTypedTextInTheirColours) {
    keyboard.type("14.2");
    EXPECT_THROW(enter(), ScriptExhausted);
    // The "[Esc]" hint is at row 24, column 38, in 15 on 1.
    EXPECT_EQ(screen.text(24, 38, 5), "[Esc]");
    EXPECT_TRUE(coloursAre(screen, 24, 38, 5, 15, 1));
    EXPECT_EQ(screen.text(5, 13, 30), "ENTER the operating frequency ");
    EXPECT_TRUE(coloursAre(screen, 5, 13, 30, 7, 1));
    // The typed text starts at column 44 in colour 15, and the cursor waits just after it: 44 + 4
    // = 48.
    EXPECT_EQ(screen.text(5, 44, 5), "14.2 ");
    EXPECT_TRUE(coloursAre(screen, 5, 44, 4, 15, 1));
    EXPECT_TRUE(screen.cursorVisible());
    EXPECT_EQ(screen.cursorRow(), 5);
    EXPECT_EQ(screen.cursorColumn(), 48);
}

TEST_F(ValueEntry, TextNeverReachesColumn56) {
    keyboard.type("123456789012");
    EXPECT_THROW(enter(), ScriptExhausted);
    // Eleven characters fill columns 44 to 54. The cursor stops at 55 and column 56 stays blank.
    EXPECT_EQ(screen.text(5, 44, 12), "12345678901 ");
    EXPECT_EQ(screen.cursorColumn(), 55);
}

TEST_F(ValueEntry, BackspaceBlanksTheRemovedCharacter) {
    keyboard.type("149").press(keys::Backspace);
    EXPECT_THROW(enter(), ScriptExhausted);
    EXPECT_EQ(screen.text(5, 44, 3), "14 ");
    // The removed "9" cell is blanked and the cursor steps back to 46.
    EXPECT_EQ(screen.cursorColumn(), 46);
}

TEST_F(ValueEntry, EnterOnNothingRedrawsThePromptAndWaits) {
    keyboard.press(keys::Enter);
    EXPECT_THROW(enter(), ScriptExhausted);
    EXPECT_EQ(screen.text(5, 13, 30), "ENTER the operating frequency ");
    EXPECT_TRUE(screen.cursorVisible());
}

TEST_F(ValueEntry, EndingBlanksThePromptLineAndHidesTheCursor) {
    for (const std::string& last : {keys::Enter, keys::Esc}) {
        // The screen is cleared for each ending, so both start alike. The 40 cells from column 13
        // must be blank after the entry.
        screen.clear();
        keyboard.type("28").press(last);
        enter();
        EXPECT_EQ(screen.text(5, 13, 40), std::string(40, ' '));
        EXPECT_FALSE(screen.cursorVisible());
    }
}

TEST_F(ValueEntry, CtrlCEndsTheEntry) {
    keyboard.type("14").press(keys::CtrlC);
    // Ctrl+C leaves enterValue as a ProgramEndRequested exception instead of returning text.
    EXPECT_THROW(enter(), ProgramEndRequested);
}

}  // namespace
}  // namespace tvx
