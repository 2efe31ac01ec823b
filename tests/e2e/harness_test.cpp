// The harness itself: a pane runs a command at 80 x 25 with the promised terminal and
// environment, takes keys and text, and reports exit status and cursor.
#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>

#include "e2e/tmux_pane.h"

namespace tvx::e2e {
namespace {

// Panes are locals of the tests, so they are gone (with anything still writing into
// the folder) before the folder is removed.
class TmuxPaneTest : public ::testing::Test {
  protected:
    std::filesystem::path dir = freshFolder("harness");
    // The destructor deletes the folder with the error_code form of remove_all. A removal failure
    // is then ignored instead of thrown, because an exception leaving a destructor would end the
    // whole test run.
    ~TmuxPaneTest() override {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
};

TEST_F(TmuxPaneTest, CommandSeesTerminalSizeTypeLocaleAndEnvironment) {
    // `${NO_COLOR-unset}` prints "unset" only when NO_COLOR is absent; an empty value would print
    // nothing. So the check proves the variable is not set at all. `$(pwd)` proves the command
    // starts in `dir`, and `exit 3` gives the status checked below.
    TmuxPane pane("echo \"[$TERM][$LC_ALL][$EXTRA][${NO_COLOR-unset}][$(pwd)]\"; stty size; exit 3",
                  dir, {"EXTRA=yes"});
    ASSERT_TRUE(pane.waitForExit());
    std::string screen = pane.capture();
    EXPECT_NE(screen.find("[xterm-256color][C.UTF-8][yes][unset][" + dir.string() + "]"),
              std::string::npos)
        << screen;
    // `stty size` prints rows first, then columns, so "25 80" means 25 rows and 80 columns.
    EXPECT_NE(screen.find("25 80"), std::string::npos) << screen;
    EXPECT_EQ(pane.exitStatus(), 3);
    EXPECT_EQ(pane.exitSignal(), 0);
    EXPECT_GT(pane.pid(), 0);
}

TEST_F(TmuxPaneTest, ShellTakesTextAndNamedKeys) {
    TmuxPane pane = TmuxPane::shell(dir);
    pane.sendText("echo \"got:it's\" typedX");
    // Worked trace: after the typed text, BSpace drops the X and leaves the cursor after "typed".
    // The two Lefts put it on the "e" of "ed", and C-d deletes that character, giving "typd". That
    // is why the output expected is "got:it's typd".
    pane.sendKeys("BSpace Left Left C-d Enter");
    ASSERT_TRUE(pane.waitFor("got:it's typd")) << pane.capture();
    ASSERT_TRUE(pane.waitForPrompt());
    EXPECT_TRUE(pane.cursorVisible());
    EXPECT_EQ(pane.cursorColumn(), 6);
    EXPECT_FALSE(pane.exited());
    // While the command is still running, the exit status reads as -1.
    EXPECT_EQ(pane.exitStatus(), -1);
    pane.typeLine("exit 4");
    ASSERT_TRUE(pane.waitForExit());
    EXPECT_EQ(pane.exitStatus(), 4);
}

TEST_F(TmuxPaneTest, ProgramRunFromTheShellLeavesItUsable) {
    TmuxPane pane = TmuxPane::shell(dir);
    // `stty -g` prints every terminal setting in one comparable line. A byte-equal file after
    // tvxsetup (checked with cmp below) means the program restored the terminal exactly.
    pane.typeLine("stty -g > before.txt");
    ASSERT_TRUE(pane.waitForPrompt());
    pane.typeLine(shellQuote(binary("tvxsetup")) + " --defaults; echo \"status=$?\"");
    ASSERT_TRUE(pane.waitFor("status=0")) << pane.capture();
    ASSERT_TRUE(pane.waitForPrompt());
    pane.typeLine("stty -g > after.txt; cmp before.txt after.txt && echo same-\"settings\"");
    EXPECT_TRUE(pane.waitFor("same-settings")) << pane.capture();
    EXPECT_EQ(readFile(dir / "TVXD.INF"), " 0 \r\n 12 \r\n");
    EXPECT_TRUE(std::filesystem::exists(dir / "TVX.COL"));
}

TEST_F(TmuxPaneTest, SignalEndingTheCommandIsReported) {
    // `exec` makes sleep replace the shell. The SIGINT from C-c then ends the command itself, not
    // a shell around it.
    TmuxPane pane("echo sleeping; exec sleep 30", dir);
    ASSERT_TRUE(pane.waitFor("sleeping"));
    pane.sendKeys("C-c");
    ASSERT_TRUE(pane.waitForExit());
    EXPECT_EQ(pane.exitSignal(), 2);
    // The status follows the 128 + signal rule: 128 + 2 = 130.
    EXPECT_EQ(pane.exitStatus(), 130);
}

TEST_F(TmuxPaneTest, PidIsTheCommandItselfAndResizeReachesIt) {
    // The trap prints the new size on SIGWINCH. The loop sleeps in short steps so the shell gets
    // back to run the trap soon after the resize.
    TmuxPane pane("trap 'stty size' WINCH; echo ready; while :; do sleep 0.05; done", dir);
    ASSERT_TRUE(pane.waitFor("ready"));
    pane.resize(60, 20);
    EXPECT_TRUE(pane.waitFor("20 60")) << pane.capture();
    // Signalling `pid()` directly ends the command, which shows that the pid is the command's own
    // process and not a wrapper.
    ASSERT_EQ(kill(pane.pid(), SIGTERM), 0);
    ASSERT_TRUE(pane.waitForExit());
    EXPECT_EQ(pane.exitSignal(), SIGTERM);
}

TEST_F(TmuxPaneTest, CommandStillRunningEndsWithThePane) {
    int command = -1;
    {
        // `trap '' HUP` makes the command ignore SIGHUP. Destroying the pane must therefore end it
        // by some other means than a hangup.
        TmuxPane pane("trap '' HUP; echo stubborn; while :; do sleep 0.05; done", dir);
        ASSERT_TRUE(pane.waitFor("stubborn"));
        command = pane.pid();
        ASSERT_GT(command, 0);
    }
    // Reaped by its parent shell once killed; give that a moment.
    for (int i = 0; i < 100 && kill(command, 0) == 0; ++i)
        usleep(20000);
    EXPECT_NE(kill(command, 0), 0) << "process " << command << " outlived its pane";
}

}  // namespace
}  // namespace tvx::e2e
