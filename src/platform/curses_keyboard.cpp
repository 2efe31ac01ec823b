#include "platform/curses_keyboard.h"

#include "platform/terminal_restore.h"

namespace tvx {

namespace {

// A hang-up or SIGTERM interrupts the wait for a key (or closes the terminal under it);
// the program ends from here on its main path.
std::string unlessEnded(std::string key) {
    if (const int signalNumber = TerminalRestore::pendingSignal(); signalNumber != 0)
        throw TerminalSignal(signalNumber);
    return key;
}

}  // namespace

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
