// The automatic design and the tapered entry as the first entry pass hands over to
// them (FormServices in main_form.h).
#pragma once

#include "frame/command_handoff.h"
#include "program/tvx.h"

namespace tvx {

// The armed automatic design once the frequency and the director count (and, without
// taper, the diameters) are entered: default dimensions, the tapered set-up when
// tapered elements were chosen, the first analysis and the optimiser with the option
// of the Select Options dialog. reopenField: the design is ready and the main screen
// restored with the highlight on the frequency. restart: the tapered set-up was left
// without section diameters or lengths; the program starts again without a question.
CommandResult runAutomaticDesign(Tvx& tvx);

// Manual entry with tapered elements ("Mt") after the last director spacing: the
// section count and the schedule, which give every element its length. reopenField
// with the main screen rebuilt and the form drawn; restart when the set-up was cancelled.
CommandResult runTaperedEntry(Tvx& tvx);

// The other directors generated from director 1 in the automatic mode, and the form
// showing them.
void runAutoFill(Tvx& tvx);

}  // namespace tvx
