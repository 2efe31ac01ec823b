/*
 * Asks in the message box for confirmation before erasing a design file. Unless Esc is pressed, it
 * removes the file found for the name in the environment's folder.
 */
#include "files/delete_dialog.h"

#include <filesystem>

#include "platform/design_files.h"
#include "platform/keys.h"
#include "screen/menu_keys.h"
#include "screen/screen_toolkit.h"

namespace tvx {

bool confirmFileAction(Painter paint, Keyboard& keyboard, const Environment& environment,
                       const std::string& name) {
    clearMessageBox(paint);
    printIn(paint, paint.colours.titleColor, 17, 56, "Erasing this file:");
    printIn(paint, paint.colours.dataColor, 19, 60, name + ".ANT");
    showAbortPrompt(paint);
    printIn(paint, paint.colours.borderColor, 25, 3, repeated("─", 75));
    // Any key other than Esc counts as confirmation.
    if (readMenuKey(keyboard, false) == keys::Esc) return false;
    const auto path = findDesignFile(environment.folder, name);
    std::error_code ignored;
    // Returns false when no file is found or removal fails; the error_code overload reports a
    // failure through `ignored` instead of throwing.
    return path && std::filesystem::remove(*path, ignored);
}

}  // namespace tvx
