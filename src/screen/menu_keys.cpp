#include "screen/menu_keys.h"

#include <cctype>

#include "platform/keyboard.h"
#include "platform/keys.h"

namespace tvx {

// Normalises keys for comparison in menus. Ctrl+C becomes Ctrl+Q first, one-byte keys are
// upper-cased through unsigned char, and longer key names pass unchanged.
std::string menuKey(std::string key) {
    if (key == keys::CtrlC) return keys::CtrlQ;
    if (key.size() == 1)
        key[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
    return key;
}

std::string readMenuKey(Keyboard& keyboard, bool polled) {
    return menuKey(polled ? keyboard.pollKey() : keyboard.waitKey());
}

}  // namespace tvx
