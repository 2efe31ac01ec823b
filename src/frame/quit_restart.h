// The quit and restart confirmations.
#pragma once

#include "frame/command_handoff.h"
#include "frame/tvx.h"

namespace tvx {

enum class QuitAnswer {
    stay,       // N or Esc: the bottom line shows " Ctrl+Q: Quit " again
    end,        // the program ends now
    saveFirst,  // F1 at the unsaved-data warning: save, then end
};

// " QUIT ? [Y/N] " on the bottom line; the unsaved-data warning after Y when the design
// holds unsaved changes the user has not already declined to save.
QuitAnswer confirmQuit(Tvx& tvx);

// The whole Ctrl+Q command: the confirmation and, when asked for, the save before the
// end. `quit` when the program must end; `resumeField` when it goes on (the caller
// redraws what it showed).
CommandResult quitCommand(Tvx& tvx);

// Esc once the design is ready: " Press <R> to confirm ", with the unsaved-data warning
// and its save before the restart.
CommandResult confirmRestart(Tvx& tvx);

}  // namespace tvx
