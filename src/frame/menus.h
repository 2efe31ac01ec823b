// The menus of the command loop, each drawn in the message box. They are modal: while
// one is open only its keys and Ctrl+Q are read. Each returns where the form goes next.
#pragma once

#include "files/file_list_dialog.h"
#include "frame/command_handoff.h"
#include "program/tvx.h"

namespace tvx {

// F5, and the first menu of a new design. Ctrl+A opens its Auto Options choice
// directly (openedByCtrlA), coming back to the open field on Esc.
CommandResult selectModeMenu(Tvx& tvx);
CommandResult autoOptionsByCtrlA(Tvx& tvx);

// F1: get, save, print, delete.
CommandResult fileMenu(Tvx& tvx);

// The file list as the File Menu opens it: Ctrl+Q runs the quit command, and a design
// that was loaded is shown on the form with its next key forced to Enter.
FileListOutcome fileListCommand(Tvx& tvx);

// F2: units, fed element, scaler, element compensation, antenna view.
CommandResult optionsMenu(Tvx& tvx);

enum class AutoOptionsExit {
    applied,       // a choice was made and the Select Mode menu's apply has run
    toSelectMode,  // Esc: back to the Select Mode menu
    result,        // `result` holds where the form goes (quit, or back to the open field)
};
struct AutoOptionsOutcome {
    AutoOptionsExit exit = AutoOptionsExit::applied;
    CommandResult result = CommandResult::resumeField;
};
AutoOptionsOutcome autoOptionsMenu(Tvx& tvx, bool openedByCtrlA);

// The two factor dialogs of the Auto Options menu. False when Ctrl+Q ended the program.
enum class FactorKind { spacing, length };
bool factorDialog(Tvx& tvx, FactorKind kind);

}  // namespace tvx
