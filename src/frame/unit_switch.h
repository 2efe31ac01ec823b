// The units command's work: the design converted and TVXD.INF rewritten.
#pragma once

#include <string_view>

#include "program/tvx.h"

namespace tvx {

// Flips the units, converts the design, rewrites TVXD.INF. The caller refreshes the
// labels and redraws the form. False when TVXD.INF could not be rewritten (a full disk,
// a read-only folder): the old file stays whole and the switch holds for this run.
bool switchUnits(Tvx& tvx);

// What the units command says when TVXD.INF could not be rewritten; as wide as the file
// dialogs' messages, in their place.
inline constexpr std::string_view kSetupNotSaved = "TVXD.INF unsaved!";

}  // namespace tvx
