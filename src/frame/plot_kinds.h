// The drawing functions of the kinds of `tvx --plot` (plot_command.h), each defined in
// the file of its own command-line mode.
#pragma once

#include "frame/plot_command.h"

namespace tvx {}  // namespace tvx
