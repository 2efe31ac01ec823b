#include "frame/taper_schedule_hook.h"

namespace tvx {

bool runTaperScheduleEditor(Tvx&) {
    return false;
}

}  // namespace tvx
