// The notice shown once when the designer starts.
#pragma once

#include "program/tvx.h"
#include "screen/painter.h"

namespace tvx {

// Draws the notice and waits for one key, which is discarded.
void showStartUpNotice(Painter paint, Keyboard& keyboard, const Environment& environment);

}  // namespace tvx
