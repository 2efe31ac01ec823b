// The list of design files for loading (File Menu G) or deleting (File Menu D, with
// tvx.commands.deleteFlag set): pages of names to pick with the arrows, or a typed name.
#pragma once

#include <functional>
#include <string>

#include "program/tvx.h"

namespace tvx {

enum class FileListOutcome {
    loaded,      // a design was loaded; the caller shows it and hands it to the form
    backToMenu,  // Esc, or a file was deleted (or kept): back to the File Menu
    quit,        // Ctrl+Q was confirmed: the program ends
};

// Ctrl+Q in the list: the quit confirmation with the save it may ask for; true when
// the program is to end. The list is drawn again when it goes on.
using QuitCommand = std::function<bool(Tvx&)>;

FileListOutcome fileListDialog(Tvx& tvx, const QuitCommand& quitCommand);

}  // namespace tvx
