// The body of the `tvx` program: a command-line mode (commands/) when the arguments
// name one, else the designer on the terminal.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "program/tvx.h"

namespace tvx {

// Joined with blanks, as the command tail the C switch is tested on.
std::string commandTail(const std::vector<std::string>& arguments);

// The designer on a console that is already attached to `tvx`: start-up, the Select
// Mode menu, the form and its commands, until the program ends. Returns the exit status; a message
// that must stay visible after the program ends goes to `afterExit`.
int runDesigner(Tvx& tvx, std::string& afterExit);

// The command-line modes first; without one the designer runs on the terminal.
int tvxMain(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace tvx
