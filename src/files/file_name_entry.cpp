/*
 * Applies one key to a design name being typed, adding or removing at most one character and
 * reporting whether the name changed.
 */
#include "files/file_name_entry.h"

#include "platform/keys.h"

namespace tvx {

namespace {

constexpr std::size_t kNameLength = 8;

}  // namespace

bool editFileName(std::string& name, const std::string& key, NameKeys nameKeys) {
    if (key == keys::Backspace) {
        // Backspace on an empty name reports no change.
        if (name.empty()) return false;
        name.pop_back();
        return true;
    }
    const char highest = nameKeys == NameKeys::asTyped ? 'z' : 'Z';
    if (key.size() != 1 || key[0] < '0' || key[0] > highest) return false;
    if (name.size() >= kNameLength) return false;
    name += key;
    return true;
}

}  // namespace tvx
