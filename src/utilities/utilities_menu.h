// The utilities program: its menu loop and the body that a terminal session runs.
#pragma once

#include "platform/keyboard.h"
#include "platform/text_screen.h"
#include "utilities/utilities_state.h"

namespace tvx {

// Shows the menu, runs the chosen calculator for an entered frequency and comes back,
// until the user picks Exit or presses Ctrl+C; then leaves the screen cleared in grey
// on black.
void utilitiesMenu(Utilities& utilities);

// The whole program on a given screen and keyboard.
void runUtilities(TextScreen& screen, Keyboard& keyboard, bool monochrome);

}  // namespace tvx
