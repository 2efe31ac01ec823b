// F4: the optimisers, once the design has been analysed with a boom length.
#pragma once

#include "frame/command_handoff.h"
#include "program/tvx.h"

namespace tvx {

CommandResult optimiseCommand(Tvx& tvx);

}  // namespace tvx
