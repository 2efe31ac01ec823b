// The main input form: the first entry pass of a new design, then edit mode, in which
// every accepted change is stored and the design analysed again.
//
// The form owns the key loop of the program: the keys that leave it go to the command
// loop through FormServices::commandKey. Operations of other subsystems that the form
// starts (the automatic design, tapered entry and taper re-fit) are reached through
// FormServices too, so the form runs on its own in tests. An empty
// service is skipped.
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

// Services with the designer's command loop and the taper re-fit.
FormServices designerFormServices(CommandHandler commandKey);

enum class FormExit { restart, quit };

// Runs the form until a command restarts or ends the program: the first pass at the
// frequency field while the design is not ready, else edit mode at the highlight.
FormExit runMainForm(Tvx& tvx, const FormServices& services);

// The whole form from the stored values.
void drawForm(Tvx& tvx);
// The entered part of the form during the first pass, after a command rebuilt the screen.
void redrawPartialForm(Tvx& tvx);

}  // namespace tvx
