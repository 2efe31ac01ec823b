// F8: the model and the site. Which engine analyses every design of the run (the
// designer's, or the precise model), and the ground and boom height F7 and F3 show the
// beam over. The precise model is named on the status line while it is on.
#pragma once

#include "frame/command_handoff.h"
#include "program/tvx.h"

namespace tvx {

CommandResult modelMenu(Tvx& tvx);

}  // namespace tvx
