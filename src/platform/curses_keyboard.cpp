#include "platform/curses_keyboard.h"

#include <poll.h>
#include <signal.h>

#include "platform/terminal_restore.h"

namespace tvx {

namespace {

// A terminal that has gone away reads as end of file at once, for ever: without this
// look a program whose hang-up signal went elsewhere (to a session leader that ignores
// it) would spin on it and never rescue its design.
bool hungUp(int fd) {
    if (fd < 0) return false;
    pollfd input{fd, POLLIN, 0};
    return ::poll(&input, 1, 0) > 0 && (input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

}  // namespace

// An ending signal interrupts the wait for a key (or closes the terminal under it); the
// program ends from here on its main path.
std::string CursesKeyboard::unlessEnded(std::string key) const {
    if (const int signalNumber = TerminalRestore::pendingSignal(); signalNumber != 0)
        throw TerminalSignal(signalNumber);
    if (key.empty() && hungUp(inputFd_)) throw TerminalSignal(SIGHUP);
    return key;
}

std::string CursesKeyboard::waitKey() {
    unlessEnded("");
    terminal_.present();
    return unlessEnded(terminal_.readKey(-1));
}

std::string CursesKeyboard::pollKey() {
    unlessEnded("");
    terminal_.presentThrottled();
    return unlessEnded(terminal_.readKey(kPollWaitMs));
}

std::string CursesKeyboard::pendingKey() {
    terminal_.presentThrottled();
    return unlessEnded(terminal_.readKey(0));
}

}  // namespace tvx
