// tvxcolor in a real terminal: the screen, stepping colours, F1, Esc, Ctrl+C and the
// message for a missing colour file, within the terminal's 80 columns.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/tmux_pane.h"

namespace tvx::e2e {
namespace {

// Data 14, prompt 11, titles 13, text 10, background 1, border 9, highlight 15 on 7.
const std::string kColours = " 14 \r\n 11 \r\n 13 \r\n 10 \r\n 1 \r\n 9 \r\n 15 \r\n 7 \r\n";

// The 1-based screen column where `text` starts in a captured row, or 0.
int columnOf(const std::string& row, const std::string& text) {
    const std::size_t at = row.find(text);
    if (at == std::string::npos) return 0;
    int column = 1;
    for (std::size_t i = 0; i < at; ++i) {
        if ((static_cast<unsigned char>(row[i]) & 0xC0) != 0x80) ++column;
    }
    return column;
}

std::filesystem::path folderWithColours(const std::string& name) {
    const auto dir = freshFolder(name);
    std::ofstream(dir / "TVX.COL", std::ios::binary) << kColours;
    return dir;
}

// Whether a message starting with `start` ends with `end` on the same row: a message
// wider than the terminal would go on in the next row.
bool messageOnOneRow(const TmuxPane& pane, const std::string& start, const std::string& end) {
    for (int row = 1; row <= 25; ++row) {
        const std::string text = pane.row(row);
        if (text.starts_with(start)) return text.ends_with(end);
    }
    return false;
}

void startTvxcolor(const TmuxPane& pane) {
    pane.typeLine(shellQuote(binary("tvxcolor")) + "; echo \"status=$?\"");
}

TEST(TvxcolorEndToEnd, StepsColoursAndWritesThemWithF1) {
    const auto dir = folderWithColours("tvxcolor_f1");
    TmuxPane pane = TmuxPane::shell(dir);
    ASSERT_TRUE(pane.waitForPrompt());
    startTvxcolor(pane);
    ASSERT_TRUE(pane.waitFor("CUSTOM COLOR SETUP")) << pane.capture();
    ASSERT_TRUE(pane.waitFor("◄-")) << pane.capture();
    EXPECT_EQ(columnOf(pane.row(1), " TVXCOLOR  v 4.0 "), 32) << pane.capture();
    EXPECT_EQ(columnOf(pane.row(6), "┌──── CUSTOM COLOR SETUP ────┐"), 25);
    EXPECT_EQ(columnOf(pane.row(8), "DATA COLOR        ██"), 30);
    EXPECT_EQ(columnOf(pane.row(8), "◄-"), 57);
    EXPECT_EQ(columnOf(pane.row(25), " F1: Save & Exit "), 5);
    EXPECT_EQ(columnOf(pane.row(25), " SELECT: ↑ ↓ "), 43);
    EXPECT_EQ(columnOf(pane.row(20), "Set the color of the keyboard and program output data"), 14);
    EXPECT_FALSE(pane.cursorVisible());

    // Data 14 -> 15; highlight 15 on 7 -> 0 on 0 (the foreground carries into the back).
    pane.sendKeys("Right Up Up Up");
    ASSERT_TRUE(pane.waitFor("Set the foreground / background color of the menu highlights"))
        << pane.capture();
    EXPECT_EQ(columnOf(pane.row(12), "◄-"), 57);
    pane.sendKeys("Right");
    ASSERT_TRUE(pane.waitForQuiet());
    pane.sendKeys("F1");
    ASSERT_TRUE(pane.waitFor("status=0")) << pane.capture();
    EXPECT_EQ(readFile(dir / "TVX.COL"),
              " 15 \r\n 11 \r\n 13 \r\n 10 \r\n 1 \r\n 9 \r\n 0 \r\n 0 \r\n");
    EXPECT_TRUE(pane.cursorVisible());
    std::filesystem::remove_all(dir);
}

TEST(TvxcolorEndToEnd, EscAndCtrlCEndWithoutWriting) {
    for (const std::string exitKey : {"Escape", "C-c"}) {
        const auto dir = folderWithColours("tvxcolor_esc");
        TmuxPane pane = TmuxPane::shell(dir);
        ASSERT_TRUE(pane.waitForPrompt());
        startTvxcolor(pane);
        ASSERT_TRUE(pane.waitFor("CUSTOM COLOR SETUP")) << pane.capture();
        pane.sendKeys("Right Right Down Left");
        ASSERT_TRUE(pane.waitFor("Set the color of the text inside of the view boxes"))
            << pane.capture();
        pane.sendKeys(exitKey);
        ASSERT_TRUE(pane.waitFor("status=0")) << exitKey << "\n" << pane.capture();
        EXPECT_EQ(pane.capture().find("CUSTOM COLOR SETUP"), std::string::npos) << exitKey;
        EXPECT_EQ(readFile(dir / "TVX.COL"), kColours) << exitKey;
        std::filesystem::remove_all(dir);
    }
}

TEST(TvxcolorEndToEnd, MissingOrShortColourFileLeavesItsMessageAndStatusOne) {
    const auto dir = freshFolder("tvxcolor_missing");
    TmuxPane pane = TmuxPane::shell(dir);
    ASSERT_TRUE(pane.waitForPrompt());
    startTvxcolor(pane);
    ASSERT_TRUE(pane.waitFor("status=1")) << pane.capture();
    EXPECT_NE(pane.capture().find("Cannot find TVX.COL"), std::string::npos) << pane.capture();
    EXPECT_TRUE(messageOnOneRow(pane, "tvxcolor: Cannot find", "create it.")) << pane.capture();
    EXPECT_FALSE(std::filesystem::exists(dir / "TVX.COL"));

    std::ofstream(dir / "TVX.COL", std::ios::binary) << " 14 \r\n 11 \r\n";
    ASSERT_TRUE(pane.waitForPrompt());
    pane.typeLine("clear");
    // The first run's status must be gone before the second is looked for.
    ASSERT_TRUE(pane.waitForGone("status=1")) << pane.capture();
    ASSERT_TRUE(pane.waitForPrompt());
    startTvxcolor(pane);
    ASSERT_TRUE(pane.waitFor("status=1")) << pane.capture();
    EXPECT_NE(pane.capture().find("TVX.COL does not hold eight colour numbers"), std::string::npos)
        << pane.capture();
    EXPECT_TRUE(messageOnOneRow(pane, "tvxcolor: TVX.COL", "tvxsetup.")) << pane.capture();
    EXPECT_EQ(readFile(dir / "TVX.COL"), " 14 \r\n 11 \r\n");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tvx::e2e
