/*
 * Forwards the program state to the taper schedule editor and returns its answer.
 */
#include "frame/taper_schedule_hook.h"

#include "optimise/taper_schedule_editor.h"

namespace tvx {

bool runTaperScheduleEditor(Tvx& tvx) {
    return editTaperSchedule(tvx);
}

}  // namespace tvx
