// F7: the precise figures screen. The precise model's gain, F/B ratio, feed impedance,
// VSWR and zero-reactance frequency of the design on the form, beside the designer's;
// R there re-tunes the fed element so that the precise reactance is zero at the design
// frequency, and any other key leaves.
#pragma once

#include <string>

#include "frame/command_handoff.h"
#include "frame/precise_comparison.h"
#include "program/tvx.h"

namespace tvx {

// Shows the screen until a key other than R; then the main screen is rebuilt with the
// highlight on the frequency (reopenField).
CommandResult preciseFiguresCommand(Tvx& tvx);

// What the screen says under the figures after R: the re-tune done, or why not.
struct RetuneNote {
    std::string text;
    bool failed = false;
};

// The whole screen for a comparison of the design on the form.
void drawPreciseFigures(Tvx& tvx, const ModelComparison& comparison, const RetuneNote& note);

}  // namespace tvx
