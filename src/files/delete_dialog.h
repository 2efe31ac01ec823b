// Deleting a design file chosen in the file list.
#pragma once

#include <string>

#include "program/tvx.h"
#include "screen/painter.h"

namespace tvx {

// "Erasing this file:" with the name: Esc keeps the file, any other key deletes it.
// True when the file was deleted.
bool confirmFileAction(Painter paint, Keyboard& keyboard, const Environment& environment,
                       const std::string& name);

}  // namespace tvx
