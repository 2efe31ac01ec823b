// Key reading shared by the menu, the value editor and the "press any key" wait.
#pragma once

#include <string>

#include "utilities/utilities_state.h"

namespace tvx {

// Thrown when the user presses Ctrl+C anywhere; the menu catches it and ends the program
// the way its Exit item does, so the screen is left cleared in grey on black.
struct ProgramEndRequested {};

// Polls until a key arrives and returns it; Ctrl+C throws ProgramEndRequested.
std::string readUtilityKey(Utilities& utilities);

}  // namespace tvx
