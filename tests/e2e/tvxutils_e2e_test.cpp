// tvxutils in a real terminal: the menu, a calculation typed in, and the ways out.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/tmux_pane.h"

namespace tvx::e2e {
namespace {

// The 1-based screen column where `text` starts in a captured row, or 0.
int columnOf(const std::string& row, const std::string& text) {
    // Counts characters, not bytes: a byte of the form 10xxxxxx continues a UTF-8 character and is
    // skipped, and each character is taken as one column wide. For "Ω ab" and "ab", at is 3; bytes
    // 0xCE and the blank count, 0xA9 does not, so the column is 3.
    const std::size_t at = row.find(text);
    // 0 is never a real column, so a missing text fails any column expectation.
    if (at == std::string::npos) return 0;
    int column = 1;
    for (std::size_t i = 0; i < at; ++i)
        if ((static_cast<unsigned char>(row[i]) & 0xC0) != 0x80) ++column;
    return column;
}

std::string tvxutils() {
    // Quoted so that a build path with blanks or shell characters reaches the shell as one word.
    return shellQuote(binary("tvxutils"));
}

void enterFrequency(const TmuxPane& pane, const std::string& item, const std::string& frequency) {
    pane.sendText(item);
    // The answer is typed only once the question shows, so it cannot land in the menu instead.
    ASSERT_TRUE(pane.waitFor("ENTER the operating frequency")) << pane.capture();
    pane.sendText(frequency);
    pane.sendKeys("Enter");
}

TEST(TvxutilsEndToEnd, BalunScreenThenExitLeavesTheShellUsable) {
    const auto dir = freshFolder("tvxutils");
    TmuxPane pane = TmuxPane::shell(dir);
    // Records the terminal settings the shell has before tvxutils runs; the same command after it
    // ends must write identical bytes.
    pane.typeLine("stty -g > before.txt");
    // In a shell pane exitStatus would belong to the shell, so the program's status is echoed for
    // waitFor to find.
    pane.typeLine(tvxutils() + "; echo \"status=$?\"");
    ASSERT_TRUE(pane.waitFor("ANTENNA UTILITIES")) << pane.capture();
    EXPECT_EQ(columnOf(pane.row(21), "ANTENNA UTILITIES"), 33);
    EXPECT_EQ(columnOf(pane.row(7), " Baluns (co-ax) "), 25) << pane.capture();
    EXPECT_EQ(columnOf(pane.row(9), " Exit program"), 43) << pane.capture();

    enterFrequency(pane, "B", "14.2");
    ASSERT_TRUE(pane.waitFor("ENTER the velosity (k) factor")) << pane.capture();
    pane.sendText(".66");
    pane.sendKeys("Enter");
    ASSERT_TRUE(pane.waitFor("Press any key for menu....")) << pane.capture();
    EXPECT_EQ(columnOf(pane.row(5), "FOR CENTER FREQUENCY OF  14.20 MHZ."), 22);
    EXPECT_EQ(columnOf(pane.row(19), "LENGTH of Sx =  17 Ft  3.9 In"), 14) << pane.capture();
    EXPECT_EQ(columnOf(pane.row(19), "LENGTH of Lx =  22 Ft 10.4 In"), 50) << pane.capture();
    EXPECT_EQ(columnOf(pane.row(7), "200 Ω Balanced out"), 46) << pane.capture();

    pane.sendText("x");
    ASSERT_TRUE(pane.waitFor("ANTENNA UTILITIES")) << pane.capture();
    pane.sendText("E");
    ASSERT_TRUE(pane.waitFor("status=0")) << pane.capture();
    EXPECT_TRUE(pane.cursorVisible());
    // cmp succeeds only when both files match, so "same-settings" shows only if the settings after
    // the run equal those before it.
    pane.typeLine("stty -g > after.txt; cmp before.txt after.txt && echo same-settings");
    EXPECT_TRUE(pane.waitFor("same-settings")) << pane.capture();
    std::filesystem::remove_all(dir);
}

TEST(TvxutilsEndToEnd, GammaMatchAndFeedLinesThenCtrlCEnds) {
    const auto dir = freshFolder("tvxutils");
    // Run directly as the pane's command, so waitForExit and exitStatus report tvxutils itself.
    TmuxPane pane(tvxutils(), dir);
    ASSERT_TRUE(pane.waitFor("ANTENNA UTILITIES")) << pane.capture();

    // A lowercase menu letter, as in the later tests, checks that the menu takes either case.
    enterFrequency(pane, "g", "144");
    ASSERT_TRUE(pane.waitFor("Press any key for menu....")) << pane.capture();
    EXPECT_EQ(columnOf(pane.row(15), "D2 DISTANCE (+/-)  0 Ft 1.5 In"), 3) << pane.capture();
    pane.sendKeys("Space");
    ASSERT_TRUE(pane.waitFor("ANTENNA UTILITIES")) << pane.capture();

    enterFrequency(pane, "F", "14.2");
    ASSERT_TRUE(pane.waitFor("ENTER the velosity (k) factor")) << pane.capture();
    pane.sendText(".66");
    pane.sendKeys("Enter");
    ASSERT_TRUE(pane.waitFor("Press any key for menu....")) << pane.capture();
    EXPECT_EQ(columnOf(pane.row(22), " 343.01 Ft."), 57) << pane.capture();

    // exitStatus gives 128 + N when a signal ends the command, so the 0 expected below means
    // Ctrl+C did not end the program through SIGINT.
    pane.sendKeys("C-c");
    ASSERT_TRUE(pane.waitForExit()) << pane.capture();
    EXPECT_EQ(pane.exitStatus(), 0);
    std::filesystem::remove_all(dir);
}

TEST(TvxutilsEndToEnd, EscAndAZeroFrequencyKeepTheProgramAsking) {
    const auto dir = freshFolder("tvxutils");
    TmuxPane pane(tvxutils(), dir);
    ASSERT_TRUE(pane.waitFor("ANTENNA UTILITIES")) << pane.capture();
    enterFrequency(pane, "G", "0");
    // Refused: the question stays, with nothing typed.
    ASSERT_TRUE(pane.waitForQuiet());
    EXPECT_NE(pane.row(5).find("ENTER the operating frequency"), std::string::npos)
        << pane.capture();
    // No text holding GAMMA may show: the calculation did not run.
    EXPECT_EQ(pane.capture().find("GAMMA"), std::string::npos);
    pane.sendKeys("Escape");
    ASSERT_TRUE(pane.waitFor("ANTENNA UTILITIES")) << pane.capture();
    pane.sendText("e");
    ASSERT_TRUE(pane.waitForExit()) << pane.capture();
    EXPECT_EQ(pane.exitStatus(), 0);
    std::filesystem::remove_all(dir);
}

// On a terminal of 24 rows the stacking screen loses only its blank top row.
TEST(TvxutilsEndToEnd, StackingScreenFitsTwentyFourRows) {
    const auto dir = freshFolder("tvxutils");
    // A pane of 24 rows instead of the default 25.
    TmuxPane pane(tvxutils(), dir, {}, 24);
    ASSERT_TRUE(pane.waitFor("ANTENNA UTILITIES")) << pane.capture();
    enterFrequency(pane, "s", "144.2");
    for (const char* answer : {"30", "34", "3", ".66", "75", "50"}) {
        // Each of the six answers waits for a question containing "ENTER " before it is typed.
        ASSERT_TRUE(pane.waitFor("ENTER ")) << pane.capture();
        pane.sendText(answer);
        pane.sendKeys("Enter");
    }
    ASSERT_TRUE(pane.waitFor("Press any key for menu....")) << pane.capture();
    EXPECT_EQ(columnOf(pane.row(1), "STACKING FOUR BEAMS, TWO BY TWO"), 25) << pane.capture();
    EXPECT_EQ(columnOf(pane.row(7), "SIDE SPACING     (E-PLANE  30.0 DEG) =   4.016 m"), 3)
        << pane.capture();
    EXPECT_EQ(columnOf(pane.row(13), "EACH LINE  9 x 1/4 WAVE =   3.087 m"), 3) << pane.capture();
    // Row 24 is the last row here, so the prompt sits on the bottom line.
    EXPECT_EQ(columnOf(pane.row(24), "Press any key for menu...."), 29) << pane.capture();
    pane.sendText("x");
    ASSERT_TRUE(pane.waitFor("ANTENNA UTILITIES")) << pane.capture();
    pane.sendText("E");
    ASSERT_TRUE(pane.waitForExit()) << pane.capture();
    EXPECT_EQ(pane.exitStatus(), 0);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tvx::e2e
