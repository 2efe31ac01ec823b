#include "frame/unit_switch.h"

#include "frame/setup_file.h"
#include "model/units.h"

namespace tvx {

bool switchUnits(Tvx& tvx) {
    ProgramState& s = tvx.state;
    // Any nonzero value means feet and inches, so the switch leads to metric from it.
    s.unitsFeet = s.unitsFeet != 0 ? 0.0f : 1.0f;
    if (s.unitsFeet != 0) {
        convertToFeet(tvx.design);
        s.dataInFeet = true;
    } else if (s.dataInFeet) {
        convertToMetric(tvx.design);
        s.dataInFeet = false;
    }
    return writeSetupFile(tvx.environment.folder, tvx.state);
}

}  // namespace tvx
