#include "utilities/utility_keys.h"

#include "platform/keys.h"

namespace tvx {

std::string readUtilityKey(Utilities& utilities) {
    std::string key;
    // pollKey waits a little when nothing is pending, so this loop never spins.
    while (key.empty())
        key = utilities.keyboard.pollKey();
    if (key == keys::CtrlC) throw ProgramEndRequested{};
    return key;
}

}  // namespace tvx
