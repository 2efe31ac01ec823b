// The designer the benchmarks of the screens and optimisers run in.
#pragma once

#include "platform/keyboard.h"
#include "platform/text_screen.h"
#include "program/tvx.h"
#include "program/unit_labels.h"

namespace tvx::bench {

// A metric designer on the in-memory screen and scripted keys, with the VGA colours
// and one diameter for all elements.
inline void attachConsole(Tvx& tvx, TextScreen& screen, ScriptedKeyboard& keyboard) {
    tvx.console = {&screen, &keyboard};
    tvx.colours = {15, 14, 13, 10, 1, 3, 0, 7, 30, 7};
    tvx.state.adapterCode = 12;
    tvx.state.diameterElement = 1;
    setUnitLabels(tvx.labels, false);
}

}  // namespace tvx::bench
