// The tapered set-up of a new design: how many sections each half element has, the
// default section lengths of an automatic design, and the schedule editor.
#pragma once

#include "program/tvx.h"

namespace tvx {

// Asks the section count (2 to 5) in a box over the main screen, proposes section
// lengths for a new tapered automatic design, and runs the schedule editor. Ends with
// a filled schedule that has been compensated and analysed (true; taperKey is Esc when
// the editor was left with Esc over a schedule already filled), or with an unfilled
// schedule and taperKey Esc (false). Esc in the count dialog ends at once (false).
// The caller rebuilds its screen afterwards.
bool askTaperSections(Tvx& tvx);

// Whether a tapered set-up gave the design everything an analysis of tapered elements
// needs: a filled schedule, a diameter for every section, and elements with a diameter.
bool taperSetUpComplete(const Design& design);

}  // namespace tvx
