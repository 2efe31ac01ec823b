// The unsaved-data warning that stands before quitting, loading and restarting.
#pragma once

#include "screen/painter.h"

namespace tvx {

// Beeps, shows the warning and waits for a key: true when the user pressed F1 to save
// the design first.
bool unsavedWarningWantsSave(Painter paint, Keyboard& keyboard);

}  // namespace tvx
