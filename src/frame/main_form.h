// The main input form: the first entry pass of a new design, then edit mode, in which
// every accepted change is stored and the design analysed again.
//
// The form owns the key loop of the program: the keys that leave it go to the command
// loop through FormServices::commandKey. Operations of other subsystems that the form
// starts (the automatic design, tapered entry and taper re-fit) are reached through
// FormServices too, so the form runs on its own in tests. An empty
// service is skipped.
#pragma once

#include "frame/form_services.h"
#include "program/tvx.h"

namespace tvx {

enum class FormExit { restart, quit };

// Runs the form until a command restarts or ends the program: the first pass at the
// frequency field while the design is not ready, else edit mode at the highlight.
FormExit runMainForm(Tvx& tvx, const FormServices& services);

// The whole form from the stored values.
void drawForm(Tvx& tvx);
// The entered part of the form during the first pass, after a command rebuilt the screen.
void redrawPartialForm(Tvx& tvx);

}  // namespace tvx
