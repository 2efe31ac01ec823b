#include "files/file_messages.h"

#include "screen/screen_toolkit.h"

namespace tvx {

static_assert(kNotADesignFile.size() == kFileNotFound.size());
static_assert(kCannotSaveFile.size() == kFileNotFound.size());

void showFileMessage(Tvx& tvx, std::string_view message) {
    screenOf(tvx).beep();
    printIn(tvx, tvx.colours.promptColor, 24, 32, message);
}

}  // namespace tvx
