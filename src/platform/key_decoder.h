// From what curses' get_wch hands over to the programs' key texts (see keys.h).
#pragma once

#include <cstdint>
#include <string>

namespace tvx {

// `result` is get_wch's return value (OK for a character, KEY_CODE_YES for a function
// key, ERR for none) and `value` the character or key code it stored. Keys the
// programs have no use for (other function keys, non-ASCII characters, the resize
// event) give "".
std::string decodeKey(int result, std::uint32_t value);

}  // namespace tvx
