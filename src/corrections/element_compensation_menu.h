// The Element Compensation menu: boom compensation, the taper schedule editor and the
// element resonance screen.
#pragma once

#include <functional>

#include "program/tvx.h"

namespace tvx {

// The taper schedule editor, run by item E while a taper compensation exists; true
// when it was left with anything but Esc (the schedule may have changed). The editor
// lives with the tapered set-up, above this layer, so the menu's caller passes it in.
using TaperScheduleEditor = std::function<bool(Tvx&)>;

// Runs the menu in the message box until one item has run or Esc. After E the taper is
// compensated anew from the edited schedule and the design re-analysed. The caller
// rebuilds the main screen afterwards.
void elementCompensationMenu(Tvx& tvx, const TaperScheduleEditor& editTaperSchedule);

}  // namespace tvx
