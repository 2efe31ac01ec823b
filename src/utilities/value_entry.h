// The number editor of the utilities program: digits and a point only.
#pragma once

#include <string>
#include <string_view>

#include "utilities/utilities_state.h"

namespace tvx {

// Shows "ENTER " + prompt on row 5 and returns the typed text, or "" when the user
// cancelled with Esc. Enter on an empty text keeps asking.
std::string enterValue(Utilities& utilities, std::string_view prompt);

}  // namespace tvx
