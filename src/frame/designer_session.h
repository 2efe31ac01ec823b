// The designer's life on a console: start-up, the Select Mode menu, the form with its
// commands, restarts, and the end.
#pragma once

#include <string>

#include "program/tvx.h"

namespace tvx {

// Returns the exit status; a message that must stay visible after the program ends
// (the set-up message) goes to `afterExit`.
int runDesignerSession(Tvx& tvx, std::string& afterExit);

// The main screen of a new design, waiting in the Select Mode menu: frame, boxes,
// status line and "To Main" on the bottom line.
void showNewDesignScreen(Tvx& tvx);

}  // namespace tvx
