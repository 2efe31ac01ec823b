// The quit confirmation on the bottom line, with the unsaved-data warning behind it.
// What follows the answer (the save, the end) is the caller's.
#pragma once

#include "program/tvx.h"
#include "screen/painter.h"

namespace tvx {

enum class QuitAnswer {
    stay,       // N or Esc: the bottom line shows " Ctrl+Q: Quit " again
    end,        // the program ends now
    saveFirst,  // F1 at the unsaved-data warning: save, then end
};

// " QUIT ? [Y/N] " on the bottom line; the unsaved-data warning after Y when the design
// holds unsaved changes the user has not already declined to save.
QuitAnswer confirmQuit(Painter paint, Keyboard& keyboard, CommandState& commands,
                       const ProgramState& state);

}  // namespace tvx
