// The taper schedule editor as the Element Compensation menu reaches it.
#pragma once

#include "program/tvx.h"

namespace tvx {

// Item E of the Element Compensation menu. The editor comes with the tapered set-up;
// until then this does nothing and reports Esc (false), so the menu changes nothing.
bool runTaperScheduleEditor(Tvx& tvx);

}  // namespace tvx
