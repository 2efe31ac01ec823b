/*
 * Beeps, then prints a file-dialog message in the prompt colour at row 24, column 32.
 */
#include "files/file_messages.h"

#include "screen/screen_toolkit.h"

namespace tvx {

// Equal widths let one message fully cover another.
static_assert(kNotADesignFile.size() == kFileNotFound.size());
static_assert(kCannotSaveFile.size() == kFileNotFound.size());

void showFileMessage(Painter paint, std::string_view message) {
    paint.screen.beep();
    printIn(paint, paint.colours.promptColor, 24, 32, message);
}

}  // namespace tvx
