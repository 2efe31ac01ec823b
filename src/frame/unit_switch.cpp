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
        s.dataInFeet = 1;
    } else if (s.dataInFeet != 0) {
        convertToMetric(tvx.design);
        s.dataInFeet = 0;
    }
    return writeSetupFile(tvx.environment.folder, tvx.state);
}

}  // namespace tvx
