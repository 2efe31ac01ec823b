// The keyboard of a terminal session: keys from curses, with the screen presented
// before every wait so the user always sees what the program asks.
#pragma once

#include "platform/curses_terminal.h"
#include "platform/keyboard.h"

namespace tvx {

class CursesKeyboard : public Keyboard {
  public:
    // How long one pollKey waits for a key: short enough that keys feel immediate,
    // long enough that a polling loop sleeps nearly all the time.
    static constexpr int kPollWaitMs = 15;

    // The terminal must outlive the keyboard. `inputFd` is the terminal's input, watched
    // for a hang-up that comes without SIGHUP (-1: not watched).
    explicit CursesKeyboard(CursesTerminal& terminal, int inputFd = -1)
        : terminal_(terminal), inputFd_(inputFd) {}

    std::string waitKey() override;
    std::string pollKey() override;
    std::string pendingKey() override;

  private:
    std::string unlessEnded(std::string key) const;

    CursesTerminal& terminal_;
    int inputFd_;
};

}  // namespace tvx
