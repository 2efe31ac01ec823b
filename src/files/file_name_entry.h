// The design name typed in the save prompt and in the file list.
#pragma once

#include <string>

namespace tvx {

// Which keys a name takes: the save prompt reads keys as they were typed, so its names
// take "0" up to "z"; the list reads them upper-cased and takes "0" up to "Z".
enum class NameKeys { asTyped, upperCased };

// Adds the key to the name while it is shorter than 8 characters; Backspace takes the
// last character off. False, with the name unchanged, for every other key.
bool editFileName(std::string& name, const std::string& key, NameKeys keys);

}  // namespace tvx
