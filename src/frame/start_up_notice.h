// The notice shown once when the designer starts.
#pragma once

#include "program/tvx.h"

namespace tvx {

// Draws the notice and waits for one key, which is discarded.
void showStartUpNotice(Tvx& tvx);

}  // namespace tvx
