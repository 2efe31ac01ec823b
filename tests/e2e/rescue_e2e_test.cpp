// A design typed into the designer survives a closed terminal: SIGHUP or SIGTERM writes
// it to RESCUE.ANT, gives the terminal back and ends with 128 + the signal; the next
// start names the rescued design on its notice, and it loads from the file list.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>

#include "e2e/designer_steps.h"
#include "e2e/tmux_pane.h"

namespace tvx::e2e {
namespace {

class RescueE2e : public ::testing::Test {
  protected:
    std::filesystem::path dir = preparedFolder("tvx-rescue");

    ~RescueE2e() override {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    // tvx started from an interactive shell, which then reports the status and whether
    // the terminal settings are as before.
    TmuxPane startFromShell() const {
        TmuxPane pane = TmuxPane::shell(dir);
        const std::string steps =
            "stty -g > before.txt; sh -c 'echo $$ > program.pid; exec \"$0\"' " +
            shellQuote(binary("tvx")) +
            "; echo \"status=$?\"; stty -g > after.txt; "
            "cmp -s before.txt after.txt && echo \"settings\"-\"restored\"";
        pane.typeLine("sh -c " + shellQuote(steps));
        return pane;
    }
    int programPid() const { return std::stoi(readFile(dir / "program.pid")); }
};

void typeThreeElementDesign(const TmuxPane& pane) {
    ASSERT_NO_FATAL_FAILURE(startDesigner(pane));
    typeYagi3(pane);
}

TEST_F(RescueE2e, HangUpAndTerminateWriteTheDesignAndLeaveACleanShell) {
    for (int signal : {SIGHUP, SIGTERM}) {
        // An older rescue is replaced, and no other file of the folder is touched.
        const std::string setup = readFile(dir / "TVXD.INF");
        std::filesystem::remove(dir / "RESCUE.ANT");
        if (signal == SIGTERM) {
            std::FILE* old = std::fopen((dir / "RESCUE.ANT").c_str(), "w");
            std::fputs("an older rescue\r\n", old);
            std::fclose(old);
        }
        TmuxPane pane = startFromShell();
        typeThreeElementDesign(pane);
        ASSERT_EQ(kill(programPid(), signal), 0);
        ASSERT_TRUE(pane.waitFor("settings-restored")) << signal << "\n" << pane.capture();
        EXPECT_NE(pane.capture().find("status=" + std::to_string(128 + signal)), std::string::npos)
            << pane.capture();
        EXPECT_EQ(pane.capture().find("INPUT IMPEDANCE"), std::string::npos) << pane.capture();
        EXPECT_TRUE(pane.waitForPrompt()) << pane.capture();
        EXPECT_TRUE(pane.cursorVisible());
        EXPECT_EQ(readFile(dir / "RESCUE.ANT"), kYagi3) << signal;
        EXPECT_EQ(readFile(dir / "TVXD.INF"), setup);
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos)
                << entry.path();
    }
}

TEST_F(RescueE2e, NothingUnsavedWritesNothing) {
    TmuxPane pane = startFromShell();
    ASSERT_NO_FATAL_FAILURE(startDesigner(pane));
    ASSERT_EQ(kill(programPid(), SIGHUP), 0);
    ASSERT_TRUE(pane.waitFor("settings-restored")) << pane.capture();
    EXPECT_NE(pane.capture().find("status=129"), std::string::npos) << pane.capture();
    EXPECT_FALSE(std::filesystem::exists(dir / "RESCUE.ANT"));
}

TEST_F(RescueE2e, NextStartNamesTheRescueAndItLoads) {
    {
        TmuxPane pane = startFromShell();
        typeThreeElementDesign(pane);
        ASSERT_EQ(kill(programPid(), SIGHUP), 0);
        ASSERT_TRUE(pane.waitFor("settings-restored")) << pane.capture();
    }
    TmuxPane pane(shellQuote(binary("tvx")), dir);
    ASSERT_TRUE(pane.waitFor("Press any key to continue")) << pane.capture();
    EXPECT_NE(pane.capture().find("RESCUE.ANT holds a design rescued"), std::string::npos)
        << pane.capture();
    pane.sendKeys("Enter");
    ASSERT_TRUE(pane.waitFor(" Select Mode ")) << pane.capture();
    pane.sendKeys("F1");
    ASSERT_TRUE(pane.waitFor(" File Menu ")) << pane.capture();
    pane.sendText("G");
    ASSERT_TRUE(pane.waitFor("RESCUE")) << pane.capture();
    pane.sendKeys("Enter");
    ASSERT_TRUE(pane.waitFor("INPUT IMPEDANCE")) << pane.capture();
    EXPECT_NE(pane.row(3).find(" RESCUE.ANT "), std::string::npos) << pane.capture();
    EXPECT_NE(pane.row(4).find("14.2"), std::string::npos) << pane.capture();
}

}  // namespace
}  // namespace tvx::e2e
