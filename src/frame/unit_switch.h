// The units command's work: the design converted and TVXD.INF rewritten.
#pragma once

#include "program/tvx.h"

namespace tvx {

// Flips the units, converts the design, rewrites TVXD.INF. The caller refreshes the
// labels and redraws the form.
void switchUnits(Tvx& tvx);

}  // namespace tvx
