// A program's session on the user's terminal: the text screen presented through
// ncursesw, the keyboard, and the restoring of the terminal on every way out.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/keyboard.h"
#include "platform/terminal_error.h"
#include "platform/text_screen.h"

namespace tvx {

// Why a session could not start (not a terminal, unknown TERM ...); what() is the
// message for the user.
class TerminalSession {
  public:
    // Takes over the terminal. Throws TerminalError when it cannot.
    TerminalSession();
    ~TerminalSession();  // gives the terminal back as it was
    TerminalSession(const TerminalSession&) = delete;
    TerminalSession& operator=(const TerminalSession&) = delete;

    TextScreen& screen();
    Keyboard& keyboard();
    // The display counts as monochrome when the terminal has fewer than 8 colours or
    // NO_COLOR is set and not empty.
    bool monochromeDisplay() const;
    // Whether cells are presented in colour (false: attributes only). Programs that
    // honour a "force colour" switch turn it on.
    void setColourOutput(bool colour);
    // Presents the screen now.
    void present();
    // Forgets what the terminal shows, so the next present redraws every cell (after
    // a graphics screen drew over it).
    void invalidate();
    // While held (a graphics screen is up), presenting leaves the terminal alone apart
    // from the bell, so waiting for a key does not draw the text screen over the
    // picture. Releasing redraws every cell at the next present.
    void holdTextScreen(bool hold);

    struct Impl;

  private:
    std::unique_ptr<Impl> impl_;
};

// Runs a program body in a terminal session. A session that cannot start prints its
// message on stderr and gives exit status 1; the terminal is restored before an
// exception escapes; a TerminalSignal (SIGHUP, SIGTERM) that escapes gives exit status
// 128 + the signal's number. Text the body leaves in `afterExit` is printed on the restored
// terminal (for messages that must stay visible after the program ends).
struct SessionExit {
    int status = 0;
    std::string afterExit;
};
int runInTerminal(const std::function<SessionExit(TerminalSession&)>& body);

}  // namespace tvx
