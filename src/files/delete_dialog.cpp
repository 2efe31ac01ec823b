#include "files/delete_dialog.h"

#include <filesystem>

#include "platform/design_files.h"
#include "platform/keys.h"
#include "screen/menu_keys.h"
#include "screen/screen_toolkit.h"

namespace tvx {

bool confirmFileAction(Tvx& tvx, const std::string& name) {
    clearMessageBox(tvx);
    printIn(tvx, tvx.colours.titleColor, 17, 56, "Erasing this file:");
    printIn(tvx, tvx.colours.dataColor, 19, 60, name + ".ANT");
    showAbortPrompt(tvx);
    printIn(tvx, tvx.colours.borderColor, 25, 3, repeated("─", 75));
    if (readMenuKey(*tvx.console.keyboard, false) == keys::Esc) return false;
    const auto path = findDesignFile(tvx.environment.folder, name);
    std::error_code ignored;
    return path && std::filesystem::remove(*path, ignored);
}

}  // namespace tvx
