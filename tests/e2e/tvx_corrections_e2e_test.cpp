// The element corrections in a real terminal: a folded dipole chosen through the
// Options Menu, and the Element Compensation menu with the resonance list.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "e2e/tmux_pane.h"

namespace tvx::e2e {
namespace {

const char* const kYagi3 =
    " 14.2 \r\n 1 \r\n 25 \r\n 25 \r\n 25 \r\n 10.5634 \r\n 9.99296 \r\n 9.29577 \r\n"
    " 3.16901 \r\n 3.16901 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n";

// A working folder with TVXD.INF and the design YAGI3.ANT.
std::filesystem::path folderWithDesign() {
    const auto dir = freshFolder("tvx-corrections");
    const std::string command = "cd " + shellQuote(dir.string()) + " && " +
                                shellQuote(binary("tvxsetup")) + " --defaults > /dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0);
    const std::string write =
        "printf '%s' " + shellQuote(kYagi3) + " > " + shellQuote((dir / "YAGI3.ANT").string());
    EXPECT_EQ(std::system(write.c_str()), 0);
    return dir;
}

// Start-up notice, then F1 G Enter: YAGI3 loaded and analysed.
void startWithYagi(const TmuxPane& pane) {
    ASSERT_TRUE(pane.waitFor("Press any key to continue")) << pane.capture();
    pane.sendKeys("Enter");
    ASSERT_TRUE(pane.waitFor(" Select Mode ")) << pane.capture();
    pane.sendKeys("F1");
    ASSERT_TRUE(pane.waitFor(" File Menu ")) << pane.capture();
    pane.sendText("G");
    ASSERT_TRUE(pane.waitFor("YAGI3")) << pane.capture();
    pane.sendKeys("Enter");
    ASSERT_TRUE(pane.waitFor("INPUT IMPEDANCE")) << pane.capture();
    ASSERT_TRUE(pane.waitForQuiet());
}

// Quits; a changed design passes the unsaved-data warning without saving.
void quitWithoutSaving(const TmuxPane& pane, bool changed) {
    pane.sendKeys("C-q");
    ASSERT_TRUE(pane.waitFor("QUIT ?")) << pane.capture();
    pane.sendText("Y");
    if (changed) {
        ASSERT_TRUE(pane.waitFor("is not saved.")) << pane.capture();
        pane.sendText("x");
    }
    ASSERT_TRUE(pane.waitForExit()) << pane.capture();
}

TEST(TvxCorrectionsEndToEnd, FoldedDipoleFromTheOptionsMenu) {
    const auto dir = folderWithDesign();
    TmuxPane pane(shellQuote(binary("tvx")), dir);
    startWithYagi(pane);
    EXPECT_EQ(pane.row(24).find("FD"), std::string::npos) << pane.capture();
    pane.sendKeys("F2");
    ASSERT_TRUE(pane.waitFor(" Options Menu ")) << pane.capture();
    pane.sendText("F");
    ASSERT_TRUE(pane.waitFor(" Select Fed Element ")) << pane.capture();
    pane.sendText("F");
    ASSERT_TRUE(pane.waitFor("conductor seperation")) << pane.capture();
    pane.sendText("100");
    pane.sendKeys("Enter");
    ASSERT_TRUE(pane.waitFor("169.")) << pane.capture();
    ASSERT_TRUE(pane.waitForQuiet());
    EXPECT_NE(pane.row(24).find("FD"), std::string::npos) << pane.capture();
    EXPECT_NE(pane.row(10).find("169."), std::string::npos) << pane.capture();
    quitWithoutSaving(pane, true);
    std::filesystem::remove_all(dir);
}

TEST(TvxCorrectionsEndToEnd, ElementCompensationMenuAndResonanceList) {
    const auto dir = folderWithDesign();
    TmuxPane pane(shellQuote(binary("tvx")), dir);
    startWithYagi(pane);
    pane.sendKeys("F2");
    ASSERT_TRUE(pane.waitFor(" Options Menu ")) << pane.capture();
    pane.sendText("E");
    ASSERT_TRUE(pane.waitFor(" Element Compensation ")) << pane.capture();
    EXPECT_NE(pane.capture().find("Boom Compensation"), std::string::npos);
    EXPECT_NE(pane.capture().find("_dit Taper Schedule"), std::string::npos);
    pane.sendText("V");
    ASSERT_TRUE(pane.waitFor("Calculated resonant frequencies for all elements")) << pane.capture();
    ASSERT_TRUE(pane.waitForQuiet());
    EXPECT_NE(pane.row(7).find("DrEl  Length =  9.99296"), std::string::npos) << pane.capture();
    EXPECT_NE(pane.row(7).find("Resonant Freq =  14.2"), std::string::npos) << pane.capture();
    pane.sendKeys("Escape");
    ASSERT_TRUE(pane.waitFor("INPUT IMPEDANCE")) << pane.capture();
    quitWithoutSaving(pane, false);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tvx::e2e
