// The terminal backend in a real terminal (tmux), driven through tvxutils: screen and
// colours, keys in raw mode, the small-terminal notice, and the terminal given back
// on every way out.
#include <gtest/gtest.h>

#include <csignal>
#include <sstream>

#include "e2e/tmux_pane.h"
#include "support/sgr_sequences.h"

namespace tvx::e2e {
namespace {

const char* kMenuText = "Menu Options";

// Whether tmux's escapes for the pane set any colour (not just the default one).
bool hasColour(const std::string& escaped) {
    for (const std::string& text : test::sgrParameterTexts(escaped)) {
        std::stringstream parameters(text);
        for (std::string number; std::getline(parameters, number, ';');) {
            if (number.empty() || number.find(':') != std::string::npos) continue;
            const int value = std::stoi(number);
            if ((value >= 30 && value <= 48 && value != 39) || (value >= 90 && value <= 107))
                return true;
        }
    }
    return false;
}

class TerminalSessionE2e : public ::testing::Test {
  protected:
    std::filesystem::path dir = freshFolder("terminal");
    ~TerminalSessionE2e() override {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    // Starts tvxutils from an interactive shell; afterwards the shell reports the
    // status and whether the terminal settings are as before. The steps run in sh,
    // which goes on after a program killed by SIGINT (bash would drop the rest).
    // `terminalType` replaces TERM for the program (tmux sets the shell's own).
    TmuxPane startFromShell(const std::vector<std::string>& env = {},
                            const std::string& terminalType = "") {
        TmuxPane pane = TmuxPane::shell(dir, env);
        const std::string term = terminalType.empty() ? "" : "export TERM=" + terminalType + "; ";
        const std::string steps =
            term + "stty -g > before.txt; sh -c 'echo $$ > program.pid; exec \"$0\"' " +
            shellQuote(binary("tvxutils")) +
            "; echo \"status=$?\"; stty -g > after.txt; "
            "cmp -s before.txt after.txt && echo \"settings\"-\"restored\"";
        pane.typeLine("sh -c " + shellQuote(steps));
        return pane;
    }
    int programPid() const { return std::stoi(readFile(dir / "program.pid")); }
};

TEST_F(TerminalSessionE2e, ScreenInColourAndOwnExitKeyRestoresTheShell) {
    TmuxPane pane = startFromShell();
    ASSERT_TRUE(pane.waitFor(kMenuText)) << pane.capture();
    const std::string screen = pane.capture();
    EXPECT_NE(screen.find("┌── Menu Options ──"), std::string::npos) << screen;
    EXPECT_NE(pane.row(4).find("│"), std::string::npos);
    EXPECT_TRUE(hasColour(pane.captureWithEscapes()));
    pane.sendKeys("e");
    ASSERT_TRUE(pane.waitFor("settings-restored")) << pane.capture();
    EXPECT_NE(pane.capture().find("status=0"), std::string::npos);
    EXPECT_EQ(pane.capture().find(kMenuText), std::string::npos) << "full-screen mode left";
    EXPECT_TRUE(pane.waitForPrompt());
    EXPECT_TRUE(pane.cursorVisible());
}

TEST_F(TerminalSessionE2e, CtrlCArrivesAsAKeyNotAsASignal) {
    TmuxPane pane = startFromShell();
    ASSERT_TRUE(pane.waitFor(kMenuText)) << pane.capture();
    pane.sendKeys("C-c");
    ASSERT_TRUE(pane.waitFor("settings-restored")) << pane.capture();
    EXPECT_NE(pane.capture().find("status=0"), std::string::npos) << pane.capture();
}

TEST_F(TerminalSessionE2e, TerminationSignalsRestoreTheTerminal) {
    for (int signal : {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGSEGV}) {
        TmuxPane pane = startFromShell();
        ASSERT_TRUE(pane.waitFor(kMenuText)) << pane.capture();
        ASSERT_EQ(kill(programPid(), signal), 0);
        ASSERT_TRUE(pane.waitFor("settings-restored")) << signal << "\n" << pane.capture();
        EXPECT_NE(pane.capture().find("status=" + std::to_string(128 + signal)), std::string::npos)
            << pane.capture();
        EXPECT_EQ(pane.capture().find(kMenuText), std::string::npos) << signal;
        EXPECT_TRUE(pane.cursorVisible()) << signal;
    }
}

// The linux console and vt100 have no alternate screen to leave: what the program drew
// would stay, with the shell's prompt written into its bottom line.
TEST_F(TerminalSessionE2e, TerminalWithoutAlternateScreenIsLeftClear) {
    for (const std::string type : {"vt100", "linux"}) {
        for (const bool bySignal : {false, true}) {
            const std::string what = type + (bySignal ? " SIGTERM" : " exit key");
            TmuxPane pane = startFromShell({}, type);
            ASSERT_TRUE(pane.waitFor(kMenuText)) << what << "\n" << pane.capture();
            if (bySignal)
                ASSERT_EQ(kill(programPid(), SIGTERM), 0);
            else
                pane.sendKeys("e");
            ASSERT_TRUE(pane.waitFor("settings-restored")) << what << "\n" << pane.capture();
            EXPECT_TRUE(pane.waitForPrompt()) << what << "\n" << pane.capture();
            const std::string screen = pane.capture();
            EXPECT_EQ(screen.find(kMenuText), std::string::npos) << what << "\n" << screen;
            EXPECT_EQ(screen.find("ANTENNA UTILITIES"), std::string::npos) << what << "\n"
                                                                           << screen;
            EXPECT_EQ(screen.find("$<"), std::string::npos) << what << ": padding written as text";
        }
    }
}

TEST_F(TerminalSessionE2e, NoColorPresentsWithoutColours) {
    TmuxPane pane = startFromShell({"NO_COLOR=1"});
    ASSERT_TRUE(pane.waitFor(kMenuText)) << pane.capture();
    EXPECT_FALSE(hasColour(pane.captureWithEscapes())) << pane.captureWithEscapes();
    pane.sendKeys("e");
    EXPECT_TRUE(pane.waitFor("settings-restored"));
}

TEST_F(TerminalSessionE2e, SmallTerminalShowsANoticeUntilEnlarged) {
    TmuxPane pane = startFromShell();
    ASSERT_TRUE(pane.waitFor(kMenuText)) << pane.capture();
    pane.resize(60, 20);
    ASSERT_TRUE(pane.waitFor("too small")) << pane.capture();
    EXPECT_TRUE(pane.waitForGone(kMenuText));
    pane.sendKeys("e");  // typed blind: dropped
    pane.resize(80, 25);
    ASSERT_TRUE(pane.waitFor(kMenuText)) << pane.capture();
    EXPECT_EQ(pane.capture().find("too small"), std::string::npos);
    EXPECT_EQ(pane.capture().find("status="), std::string::npos) << "the program still runs";
    pane.sendKeys("e");
    EXPECT_TRUE(pane.waitFor("settings-restored")) << pane.capture();
}

TEST_F(TerminalSessionE2e, NoTerminalOrUnknownTerminalTypeIsAClearMessage) {
    TmuxPane pane = TmuxPane::shell(dir);
    const std::string program = shellQuote(binary("tvxutils"));
    pane.typeLine(program + " < /dev/null; echo \"redirected=$?\"");
    ASSERT_TRUE(pane.waitFor("redirected=1")) << pane.capture();
    EXPECT_NE(pane.capture().find("works on a terminal"), std::string::npos) << pane.capture();
    ASSERT_TRUE(pane.waitForPrompt());
    pane.typeLine("TERM=no-such-term " + program + "; echo \"unknown=$?\"");
    ASSERT_TRUE(pane.waitFor("unknown=1")) << pane.capture();
    EXPECT_NE(pane.capture().find("\"no-such-term\" is unknown"), std::string::npos)
        << pane.capture();
}

}  // namespace
}  // namespace tvx::e2e
