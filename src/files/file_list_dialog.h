// The list of design files for loading (File Menu G) or deleting (File Menu D, with
// tvx.commands.deleteFlag set): pages of names to pick with the arrows, or a typed name.
#pragma once

#include "frame/tvx.h"

namespace tvx {

enum class FileListOutcome {
    loaded,      // a design was loaded; the form takes it up (showLoadedDesign)
    backToMenu,  // Esc, or a file was deleted (or kept): back to the File Menu
    quit,        // Ctrl+Q was confirmed: the program ends
};

FileListOutcome fileListDialog(Tvx& tvx);

// Name entry of the list: keys "0" to "Z" (upper-cased) while the name is shorter than
// 8 characters; Backspace takes the last one off. False for every other key.
bool editListName(std::string& name, const std::string& key);

}  // namespace tvx
