// The quit and restart confirmations.
#pragma once

#include "frame/command_handoff.h"
#include "program/tvx.h"
#include "screen/quit_prompt.h"

namespace tvx {

// The whole Ctrl+Q command: the confirmation and, when asked for, the save before the
// end. `quit` when the program must end; `resumeField` when it goes on (the caller
// redraws what it showed).
CommandResult quitCommand(Tvx& tvx);

// Esc once the design is ready: " Press <R> to confirm ", with the unsaved-data warning
// and its save before the restart.
CommandResult confirmRestart(Tvx& tvx);

}  // namespace tvx
