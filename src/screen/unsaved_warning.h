// The unsaved-data warning that stands before quitting, loading and restarting.
#pragma once

#include "program/tvx.h"

namespace tvx {

// Beeps, shows the warning and waits for a key: true when the user pressed F1 to save
// the design first.
bool unsavedWarningWantsSave(Tvx& tvx);

}  // namespace tvx
