// How the main screen comes back after a menu or a command of the command loop.
#pragma once

#include "frame/command_handoff.h"
#include "program/tvx.h"

namespace tvx {

// The whole main screen without the form: colours re-read, frame, title, boxes, status
// line, key help separator and bottom keys.
void rebuildMainScreen(Tvx& tvx);

// A menu closed without an action: the message box and key lines come back and the
// open field goes on (or the first pass starts when no frequency has been entered).
CommandResult restoreAfterEsc(Tvx& tvx);

// A command changed the design or the screen: the screen is rebuilt; in the first pass
// the entered part of the form comes back, once the design is ready the whole form and
// its results, with the highlight on the frequency field.
CommandResult restoreAfterAction(Tvx& tvx);

// The end of the Select Mode menu (and of the Auto Options choices that close it).
CommandResult applyMode(Tvx& tvx);

}  // namespace tvx
