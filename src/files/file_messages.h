// The messages of the file dialogs. Each stands at row 24 from column 32 in promptColor,
// with a beep; all are as wide as the first, so that each covers the one before and
// none reaches the message box's corner at column 50.
#pragma once

#include <string_view>

#include "screen/painter.h"

namespace tvx {

inline constexpr std::string_view kFileNotFound = " File not found! ";
inline constexpr std::string_view kNotADesignFile = "Not a design file";
inline constexpr std::string_view kCannotSaveFile = "Cannot save file!";

// Beeps and shows `message` in its place.
void showFileMessage(Painter paint, std::string_view message);

}  // namespace tvx
