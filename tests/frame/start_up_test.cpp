/*
 * Tests the start-up path: reading the setup file for units and adapter code, the colour file, the
 * opening notice, the monochrome rule and restart. The Program fixture wires a text screen and a
 * scripted keyboard into a Tvx and points its folder at a temporary folder, so each test writes
 * the files that startUp reads. The notice waits for a key, so a test that expects the notice to
 * be passed presses one first. Without one, the scripted keyboard throws ScriptExhausted.
 */
#include "frame/start_up.h"

#include <gtest/gtest.h>

#include "frame/setup_file.h"
#include "frame/tvx_program.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "platform/text_screen.h"
#include "support/temp_folder.h"

namespace tvx {
namespace {

// A fresh Tvx whose console and folder are set in the constructor, before any test calls into it.
// The restart tests check that both survive a restart.
struct Program {
    test::TempFolder folder;
    TextScreen screen;
    ScriptedKeyboard keyboard;
    Tvx tvx;
    Program() {
        tvx.console = {&screen, &keyboard};
        tvx.environment.folder = folder.path();
    }
};

// The first line of the setup file goes into unitsFeet and the second is returned as the adapter
// code. Here 1 and 12 are read, with the spaces around each number accepted.
TEST(SetupFile, ReadsUnitsAndReturnsTheAdapterCode) {
    Program p;
    p.folder.write("TVXD.INF", " 1 \r\n 12 \r\n");
    EXPECT_EQ(readSetupFile(p.tvx.environment.folder, p.tvx.state.unitsFeet), 12);
    EXPECT_EQ(p.tvx.state.unitsFeet, 1);
}

// A number a single cannot hold was cast to float regardless (undefined behaviour, found
// by fuzzing the reader); it now counts as no number, like one that is not finite.
TEST(SetupFile, NumbersBeyondASinglesRangeAreNotTaken) {
    // In each text every number is beyond a single's range or not finite. The result stays 0 and
    // unitsFeet keeps its 1.
    for (const char* text : {"1E39\r\n1E300\r\n", "-1D300\r\n-4E38\r\n", "1E999\r\nNaN\r\n"}) {
        float unitsFeet = 1;
        EXPECT_EQ(parseSetupText(text, unitsFeet), 0) << text;
        EXPECT_EQ(unitsFeet, 1) << text;
    }
    // 3E38 is still inside a single's range, so it is taken, and a bare LF separates the lines.
    float unitsFeet = 0;
    EXPECT_EQ(parseSetupText("3E38\n12", unitsFeet), 12);
    EXPECT_EQ(unitsFeet, 3e38f);
}

// With no file, both the result and unitsFeet are left alone. A file with only its first line sets
// unitsFeet to 0 and still returns adapter code 0.
TEST(SetupFile, MissingFileOrLineLeavesTheValues) {
    Program p;
    p.tvx.state.unitsFeet = 1;
    EXPECT_EQ(readSetupFile(p.tvx.environment.folder, p.tvx.state.unitsFeet), 0);
    EXPECT_EQ(p.tvx.state.unitsFeet, 1);
    p.folder.write("TVXD.INF", "0\n");  // LF alone is accepted too
    EXPECT_EQ(readSetupFile(p.tvx.environment.folder, p.tvx.state.unitsFeet), 0);
    EXPECT_EQ(p.tvx.state.unitsFeet, 0);
}

// The four cases are an empty file, an adapter code of 0, a missing second line and no file at all
// (nullptr). Each ends in setupMissing with row 1 blanked across 80 columns and the message on row
// 2.
TEST(StartUp, WithoutAUsableSetupFileShowsTheSetupMessage) {
    for (const char* contents :
         std::initializer_list<const char*>{"", " 0 \r\n 0 \r\n", " 1 \r\n", nullptr}) {
        Program p;
        if (contents) p.folder.write("TVXD.INF", contents);
        EXPECT_EQ(startUp(p.tvx), StartOutcome::setupMissing);
        EXPECT_EQ(p.screen.rowText(1), std::string(80, ' '));
        EXPECT_EQ(p.screen.text(2, 1, 68), kSetupMessage);
        EXPECT_EQ(p.keyboard.remaining(), 0u);  // no key was asked for
    }
}

// Under the set-up message a line names the set-up program of this system and the
// folder where it must run, on the screen and after the session.
TEST(StartUp, ProgramBodyLeavesTheSetupMessageForAfterTheSession) {
    Program p;
    std::string afterExit;
    // With no setup file, runDesigner returns 1 and hands back the text to print after the
    // session: the message, then the hint line.
    EXPECT_EQ(runDesigner(p.tvx, afterExit), 1);
    // The hint names the canonical folder, so a temporary path reached through a link must be
    // resolved to match.
    const std::string folder = std::filesystem::canonical(p.folder.path()).string();
    const std::string hint = "        Here: run tvxsetup in " + folder;
    EXPECT_EQ(afterExit, "\n" + std::string(kSetupMessage) + "\n" + hint + "\n");
    EXPECT_EQ(p.screen.text(2, 1, 68), kSetupMessage);
    // Only the first 80 columns of the hint fit on the row when the temporary path is long.
    EXPECT_EQ(p.screen.text(3, 1, int(std::min<std::size_t>(hint.size(), 80))), hint.substr(0, 80));
}

// The colour file holds eight numbers; 14 and 11 come back as data and prompt colours, and the
// eighth, 7, as the highlight background.
TEST(StartUp, ReadsSetupAndColoursShowsTheNoticeAndPreparesTheRecords) {
    Program p;
    p.folder.write("TVXD.INF", " 1 \r\n 12 \r\n");
    p.folder.write("TVX.COL", " 14 \r\n 11 \r\n 15 \r\n 3 \r\n 1 \r\n 9 \r\n 0 \r\n 7 \r\n");
    p.keyboard.press("x");
    ASSERT_EQ(startUp(p.tvx), StartOutcome::running);
    EXPECT_TRUE(p.keyboard.empty());  // the notice took its key
    const Tvx& t = p.tvx;
    EXPECT_EQ(t.state.adapterCode, 12);
    EXPECT_EQ(t.state.unitsFeet, 1);
    EXPECT_TRUE(t.state.dataInFeet);
    EXPECT_EQ(t.labels.unitsName, " Ft/in");
    EXPECT_EQ(t.colours.dataColor, 14);
    EXPECT_EQ(t.colours.promptColor, 11);
    EXPECT_EQ(t.colours.highlightBackColor, 7);
    EXPECT_EQ(t.colours.blinkColor, 27);
    EXPECT_EQ(t.colours.dimColor, 7);
    EXPECT_EQ(t.state.pi, 3.1415927f);
    EXPECT_TRUE(t.state.sweepStep);
    EXPECT_EQ(t.state.graphColor, 10);
    EXPECT_EQ(t.state.formRow, 4);
    EXPECT_EQ(t.state.formColumn, 41);
    EXPECT_EQ(t.state.autoLengthFactor, 0.99f);
    EXPECT_EQ(t.state.bottomKeyText, " Ctrl+Q: Quit ");
    EXPECT_TRUE(t.state.noticeShown);
    // The bottom row shows "To Main" in the prompt colour, 11, taken from the colour file's second
    // line.
    EXPECT_EQ(p.screen.text(25, 31, 7), "To Main");
    EXPECT_EQ(p.screen.cell(25, 31).foreground, 11);
    EXPECT_EQ(p.screen.text(24, 1, 1), "─");
}

TEST(StartUp, NoticeNamesTheHelpFileAndWaitsForAKey) {
    Program p;
    p.folder.write("TVXD.INF", " 0 \r\n 9 \r\n");
    // No key is pressed, so the waiting notice makes the keyboard throw. What the notice drew
    // before waiting is still on the screen for the checks below.
    EXPECT_THROW(startUp(p.tvx), ScriptExhausted);  // it waits for a key
    EXPECT_EQ(p.screen.text(9, 12, 54), "     For program help, read the included TVX.DOC file.");
    EXPECT_EQ(p.screen.text(25, 18, 42), "          Press any key to continue       ");
    EXPECT_EQ(p.screen.text(2, 11, 1), "┌");
    EXPECT_EQ(p.screen.text(7, 70, 1), "┘");
}

TEST(StartUp, TheCSwitchForcesColoursOnAMonochromeDisplay) {
    struct Case {
        bool display;
        const char* tail;
        bool monochrome;
    };
    // Colours are forced only when the whole tail is one C or c on a monochrome display. Doubled,
    // padded or extended tails keep monochrome, and with no monochrome display the result is false
    // whatever the tail.
    const Case cases[] = {{true, "", true},   {true, "C", false},  {true, "c", false},
                          {true, "CC", true}, {true, "C x", true}, {true, " C", true},
                          {false, "", false}, {false, "C", false}, {true, "--analyze", true}};
    for (const Case& c : cases)
        EXPECT_EQ(monochromeRule(c.display, c.tail), c.monochrome)
            << c.display << " '" << c.tail << "'";
}

TEST(StartUp, MonochromeDisplayGetsTheMonochromePalette) {
    Program p;
    p.folder.write("TVXD.INF", " 0 \r\n 12 \r\n");
    p.folder.write("TVX.COL", " 2 \r\n 3 \r\n 4 \r\n 5 \r\n 1 \r\n 6 \r\n 9 \r\n 2 \r\n");
    p.tvx.environment.monochromeDisplay = true;
    p.keyboard.press(keys::Enter);
    // On a monochrome display the fixed monochrome roles replace the values the colour file gave.
    ASSERT_EQ(startUp(p.tvx), StartOutcome::running);
    const ColourRoles& c = p.tvx.colours;
    EXPECT_TRUE(p.tvx.state.monochrome);
    EXPECT_EQ(c.borderColor, 7);
    EXPECT_EQ(c.backgroundColor, 0);
    EXPECT_EQ(c.promptColor, 14);
    EXPECT_EQ(c.dataColor, 14);
    EXPECT_EQ(c.highlightForeColor, 0);
    EXPECT_EQ(c.highlightBackColor, 7);
}

// Restart clears the design, file name and ready flag and rereads the setup file (unitsFeet
// becomes 1). It keeps the console and folder, and shows no notice.
TEST(StartUp, RestartRecreatesTheRecordsWithoutTheNotice) {
    Program p;
    p.folder.write("TVXD.INF", " 0 \r\n 12 \r\n");
    p.keyboard.press(keys::Enter);
    ASSERT_EQ(startUp(p.tvx), StartOutcome::running);
    p.tvx.design.frequency = 14.2f;
    p.tvx.state.fileName = "YAGI";
    p.tvx.state.designReady = true;
    p.folder.write("TVXD.INF", " 1 \r\n 12 \r\n");
    ASSERT_EQ(restart(p.tvx), StartOutcome::running);  // no key needed: no notice
    EXPECT_EQ(p.tvx.design.frequency, 0);
    EXPECT_EQ(p.tvx.state.fileName, "");
    EXPECT_FALSE(p.tvx.state.designReady);
    EXPECT_EQ(p.tvx.state.unitsFeet, 1);
    EXPECT_EQ(p.tvx.console.screen, &p.screen);
    EXPECT_EQ(p.tvx.environment.folder, p.folder.path());
}

// The setup file is removed between start and restart, so restart reports it missing and shows the
// message.
TEST(StartUp, RestartWithoutTheSetupFileEnds) {
    Program p;
    p.folder.write("TVXD.INF", " 0 \r\n 12 \r\n");
    p.keyboard.press(keys::Enter);
    ASSERT_EQ(startUp(p.tvx), StartOutcome::running);
    std::filesystem::remove(p.folder.path() / "TVXD.INF");
    EXPECT_EQ(restart(p.tvx), StartOutcome::setupMissing);
    EXPECT_EQ(p.screen.text(2, 1, 68), kSetupMessage);
}

}  // namespace
}  // namespace tvx
