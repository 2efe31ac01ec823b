// The designer's taper compensation (model/taper_equivalent.h holds the compensation
// itself): these entry points read the units from state.unitsFeet and store the
// compensation's value of pi (3.1416) into state.pi, which the analysis then uses as
// well.
#pragma once

#include "model/design.h"
#include "model/taper_equivalent.h"
#include "program/program_state.h"

namespace tvx {

// The program's entry points: the design in the program's units, pi set to kTaperPi.
// Callers run fitTaperTips only while compensationState is above 1.
void compensateTaper(Design& design, ProgramState& state);
void fitTaperTips(Design& design, ProgramState& state);

}  // namespace tvx
