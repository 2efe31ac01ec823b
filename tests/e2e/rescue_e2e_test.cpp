// A design typed into the designer survives a closed terminal: SIGHUP or SIGTERM writes
// it to RESCUE.ANT, gives the terminal back and ends with 128 + the signal; the next
// start names the rescued design on its notice, and it loads from the file list.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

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
    for (int signal : {SIGHUP, SIGTERM, SIGINT, SIGQUIT}) {
        // An older rescue is replaced, and no other file of the folder is touched.
        const std::string setup = readFile(dir / "TVXD.INF");
        std::filesystem::remove(dir / "RESCUE.ANT");
        if (signal != SIGHUP) {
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

bool noTemporaryFiles(const std::filesystem::path& dir) {
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename().string().find(".tmp") != std::string::npos) return false;
    return true;
}

// Whether a process runs (one that has ended but waits to be reaped does not).
bool running(int pid) {
    const std::string stat = readFile("/proc/" + std::to_string(pid) + "/stat");
    const auto end = stat.rfind(')');
    return end != std::string::npos && stat.size() > end + 2 && stat[end + 2] != 'Z';
}

bool waitUntilGone(int pid) {
    for (int i = 0; i < 500; ++i) {
        if (!running(pid)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// Closing the terminal window. The terminal goes away under tvx: when its hang-up
// signal goes elsewhere (here the pane's session leader ignores it), tvx finds the
// terminal gone itself. When the shell passes its hang-up on and the kernel sends one
// of its own (odd trials: two in a row, then the window closed), the second must not
// cut off the rescue the first one started.
TEST_F(RescueE2e, ClosingTheWindowRescuesTheDesignEveryTime) {
    constexpr int kTrials = 20;
    int rescued = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
        std::filesystem::remove(dir / "RESCUE.ANT");
        std::filesystem::remove(dir / "program.pid");
        TmuxPane pane = TmuxPane::shell(dir);
        ASSERT_TRUE(pane.waitForPrompt()) << pane.capture();
        pane.typeLine("sh -c 'echo $$ > program.pid; exec \"$0\"' " + shellQuote(binary("tvx")));
        typeThreeElementDesign(pane);
        const int pid = programPid();
        if (trial % 2 == 1) {
            kill(pid, SIGHUP);
            kill(pid, SIGHUP);
        }
        pane.killWindow();
        ASSERT_TRUE(waitUntilGone(pid)) << "trial " << trial;
        const bool whole = readFile(dir / "RESCUE.ANT") == kYagi3;
        EXPECT_TRUE(whole) << "trial " << trial;
        EXPECT_TRUE(noTemporaryFiles(dir)) << "trial " << trial;
        rescued += whole ? 1 : 0;
    }
    EXPECT_EQ(rescued, kTrials);
    std::printf("window closed %d times, RESCUE.ANT written whole %d times\n", kTrials, rescued);
}

// A rescue cut off before its rename (by a power cut, say) leaves a hidden temporary
// file: the next start says so, makes a whole one RESCUE.ANT and removes the rest.
TEST_F(RescueE2e, NextStartSettlesAnUnfinishedRescue) {
    const auto write = [&](const std::string& name, const std::string& text) {
        std::FILE* file = std::fopen((dir / name).c_str(), "w");
        std::fputs(text.c_str(), file);
        std::fclose(file);
    };
    write(".RESCUE.ANT.tmp-a1b2c3", "14.2\r\n1\r\n");  // cut off mid-write
    write(".RESCUE.ANT.tmp-d4e5f6", kYagi3);
    TmuxPane pane(shellQuote(binary("tvx")), dir);
    ASSERT_TRUE(pane.waitFor("Press any key to continue")) << pane.capture();
    EXPECT_NE(pane.capture().find("A rescue cut off while being written was found"),
              std::string::npos)
        << pane.capture();
    EXPECT_NE(pane.capture().find("RESCUE.ANT holds a design rescued"), std::string::npos)
        << pane.capture();
    EXPECT_EQ(readFile(dir / "RESCUE.ANT"), kYagi3);
    EXPECT_TRUE(noTemporaryFiles(dir));
}

// A first pass cut off with seven of the eight values of a 3-element design typed: what
// was typed is rescued, and the rescued file loads with those values on the form.
TEST_F(RescueE2e, AFirstPassUnderWayIsRescuedAsFarAsItWasTyped) {
    {
        TmuxPane pane = startFromShell();
        ASSERT_NO_FATAL_FAILURE(startDesigner(pane));
        pane.sendText("M");
        ASSERT_TRUE(pane.waitFor("Enter the antenna parameters")) << pane.capture();
        for (const char* value : {"14.2", "10.5634", "9.99296", "3.16901"})
            enterValue(pane, value);
        ASSERT_TRUE(pane.waitFor("Will all elements be the same diam.?")) << pane.capture();
        pane.sendText("Y");
        for (const char* value : {"1", "25", "3.16901"})
            enterValue(pane, value);
        ASSERT_TRUE(pane.waitForQuiet());
        ASSERT_EQ(kill(programPid(), SIGHUP), 0);
        ASSERT_TRUE(pane.waitFor("settings-restored")) << pane.capture();
    }
    // The director's length, not typed, is the 0 the form held.
    EXPECT_EQ(readFile(dir / "RESCUE.ANT"),
              " 14.2 \r\n 1 \r\n 25 \r\n 25 \r\n 25 \r\n 10.5634 \r\n 9.99296 \r\n 0 \r\n"
              " 3.16901 \r\n 3.16901 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n");
    TmuxPane pane(shellQuote(binary("tvx")), dir);
    ASSERT_NO_FATAL_FAILURE(startDesigner(pane));
    pane.sendKeys("F1");
    ASSERT_TRUE(pane.waitFor(" File Menu ")) << pane.capture();
    pane.sendText("G");
    ASSERT_TRUE(pane.waitFor("RESCUE")) << pane.capture();
    pane.sendKeys("Enter");
    ASSERT_TRUE(pane.waitFor(" RESCUE.ANT ")) << pane.capture();
    ASSERT_TRUE(pane.waitForQuiet());
    EXPECT_NE(pane.row(4).find("14.2"), std::string::npos) << pane.capture();
    EXPECT_NE(pane.row(6).find("9.99296"), std::string::npos) << pane.capture();
    EXPECT_NE(pane.row(9).find("3.16901"), std::string::npos) << pane.capture();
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
