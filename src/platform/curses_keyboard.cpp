#include "platform/curses_keyboard.h"

namespace tvx {

std::string CursesKeyboard::waitKey() {
    terminal_.present();
    return terminal_.readKey(-1);
}

std::string CursesKeyboard::pollKey() {
    terminal_.presentThrottled();
    return terminal_.readKey(kPollWaitMs);
}

std::string CursesKeyboard::pendingKey() {
    terminal_.presentThrottled();
    return terminal_.readKey(0);
}

}  // namespace tvx
