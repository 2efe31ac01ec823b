// The short element names of the correction screens: "Refl", "DrEl", "Dir1".."Dir15".
#pragma once

#include <array>
#include <string>

#include "model/design.h"

namespace tvx {

using ElementLabels = std::array<std::string, kElementSlots>;

// Index e names element e (1 reflector, 2 fed element, d + 2 director d); index 0 is
// empty.
ElementLabels makeElementLabels();

}  // namespace tvx
