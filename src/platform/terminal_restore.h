// Giving the terminal back when a program is killed or crashes.
//
// While a TerminalRestore lives, the crash signals (SIGSEGV, SIGABRT, SIGFPE, SIGBUS)
// first put the terminal back as it was (its settings, and the escape sequences that
// leave the full-screen mode) and then take their default action, so the process still
// ends by that signal.
//
//
// SIGHUP, SIGTERM, SIGINT and SIGQUIT are different: the first one only sets a flag
// (pendingSignal), so that the program can end on its main path, saving what must not
// be lost; the keyboard turns the flag into a TerminalSignal. Once one is pending, more
// of them change nothing until the program has ended that way: a closed terminal window
// sends SIGHUP twice (from the shell and from the kernel), and the second one must not
// cut off the rescue the first one started.
#pragma once

#include <string>

namespace tvx {

class TerminalRestore {
  public:
    // Remembers the settings of `inputFd` now, before curses changes them; the
    // restoring sequences go to `outputFd`.
    TerminalRestore(int inputFd, int outputFd);
    ~TerminalRestore();  // the previous signal handlers return
    TerminalRestore(const TerminalRestore&) = delete;
    TerminalRestore& operator=(const TerminalRestore&) = delete;

    // The escape sequences that undo the full-screen mode (written before the
    // settings are restored). Longer texts are cut.
    void setRestoreSequence(const std::string& sequence);

    // Does now what a signal would do before the process ends (for tests).
    static void restoreNow();

    // The SIGHUP, SIGTERM, SIGINT or SIGQUIT that arrived first and waits for the
    // program to end, or 0.
    static int pendingSignal();
};

}  // namespace tvx
