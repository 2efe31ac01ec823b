// What the form reaches through others: the command loop and the operations of other
// subsystems it starts. An empty service is skipped, so the form runs on its own in
// tests.
#pragma once

#include <functional>

#include "frame/command_handoff.h"
#include "program/tvx.h"

namespace tvx {

struct FormServices {
    // The command loop; the program passes handleCommandKey. Without it the command
    // keys are ignored.
    CommandHandler commandKey;
    // Re-fit of the taper schedule after a change to a taper-compensated design.
    std::function<void(Tvx&)> fitTaperTips;
    // Automatic design: default dimensions from the frequency and the director count,
    // then the analysis and the optimiser. Says where the form goes: reopenField once
    // the design is complete and ready (the screen restored), restart when a tapered
    // set-up was cancelled. Without it the pass completes with the values it has.
    std::function<CommandResult(Tvx&)> defaultDimensions;
    // Automatic mode: the other directors generated from director 1's spacing and
    // length, after director 1 has been stored (first pass and edit mode).
    std::function<void(Tvx&)> autoFill;
    // Tapered entry: the taper set-up after the last director spacing; the element
    // lengths then come from the schedule. reopenField when the set-up is complete
    // (the main screen rebuilt), restart when it was cancelled.
    std::function<CommandResult(Tvx&)> askTaperSections;
};

}  // namespace tvx
