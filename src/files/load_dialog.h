// Loading a design file chosen in the file list.
#pragma once

#include <string>

#include "program/tvx.h"

namespace tvx {

// Reads design `name` (any case) from the working folder into the design. False, with
// nothing changed, when the file is missing or unreadable or does not hold a design.
bool loadDesignFile(Tvx& tvx, const std::string& name);

}  // namespace tvx
