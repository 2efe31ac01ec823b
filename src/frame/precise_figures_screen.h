// F7: the precise figures screen. The precise model's gain, F/B ratio, feed impedance,
// VSWR and zero-reactance frequency of the design on the form, beside the designer's;
// R there re-tunes the fed element so that the precise reactance is zero at the design
// frequency, and any other key leaves.
#pragma once

#include "frame/command_handoff.h"
#include "program/tvx.h"

namespace tvx {

// Shows the screen until a key other than R; then the main screen is rebuilt with the
// highlight on the frequency (reopenField).
CommandResult preciseFiguresCommand(Tvx& tvx);

}  // namespace tvx
