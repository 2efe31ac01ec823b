/*
 * Each entry stores kTaperPi in state.pi before running the compensation with the units flag from
 * state.
 */
#include "corrections/taper_compensation.h"

namespace tvx {

void compensateTaper(Design& design, ProgramState& state) {
    state.pi = kTaperPi;
    compensateTaper(design, state.unitsFeet != 0);
}

void fitTaperTips(Design& design, ProgramState& state) {
    state.pi = kTaperPi;
    fitTaperTips(design, state.unitsFeet != 0);
}

}  // namespace tvx
