// The taper schedule editor as the Element Compensation menu reaches it.
#pragma once

#include "program/tvx.h"

namespace tvx {

// Item E of the Element Compensation menu: the schedule editor on the design's
// sections; true when it was saved (the menu then compensates and re-analyses).
bool runTaperScheduleEditor(Tvx& tvx);

}  // namespace tvx
