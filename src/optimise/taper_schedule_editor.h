// The full-screen editor of the taper schedule: one column per section, one row per
// element, the section diameters in the header.
#pragma once

#include "program/tvx.h"

namespace tvx {

// Runs the editor on the design's taperSectionCount sections and elementCount elements.
// F10 rewrites the schedule and, once every length and diameter is nonzero, marks the
// design tapered, sets taperKey empty and returns true. Esc sets taperKey to Esc and
// returns false, leaving the schedule as it was (diameters changed with Tab stay). A
// design without 2 to 5 sections has nothing to edit: false at once, as for Esc.
// The caller rebuilds its screen afterwards.
bool editTaperSchedule(Tvx& tvx);

}  // namespace tvx
