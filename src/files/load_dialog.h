// Loading a design file chosen in the file list.
#pragma once

#include <string>

#include "program/tvx.h"

namespace tvx {

enum class LoadResult {
    loaded,
    notFound,    // no design file of that name
    notADesign,  // unreadable, malformed, or holding a value no design may hold
};

// Reads design `name` (any case) from the working folder into the design. Anything but
// `loaded` changes nothing.
LoadResult loadDesignFile(Tvx& tvx, const std::string& name);

}  // namespace tvx
