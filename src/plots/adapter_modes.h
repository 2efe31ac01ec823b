// The graphics adapter codes of the set-up file: the display mode each one stands
// for and the adapter name the status line shows.
#pragma once

#include <optional>
#include <string_view>

#include "platform/graphics_mode.h"

namespace tvx {

struct AdapterMode {
    int code;
    std::string_view name;  // as the status line prints it, blanks included
    GraphicsMode mode;
};

// The entry of a code (a whole number, as stored), or nothing for a code not in the
// table; the status line then keeps the name it showed before.
std::optional<AdapterMode> adapterMode(double adapterCode);

}  // namespace tvx
