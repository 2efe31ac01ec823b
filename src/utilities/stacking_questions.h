// The questions the stacking calculator asks after the frequency.
#pragma once

#include <optional>

#include "utilities/stacking_formulas.h"
#include "utilities/utilities_state.h"

namespace tvx {

struct StackQuestions {
    double eBeamwidth = 0;  // degrees, -3 dB, one beam
    double hBeamwidth = 0;
    StackArrangement arrangement = StackArrangement::Vertical;
    double velocityFactor = 0;
    double cableImpedance = 0;  // ohms
    double beamImpedance = 0;   // ohms, the feed impedance of one beam
};

bool beamwidthAccepted(double degrees);
bool impedanceAccepted(double ohms);
bool arrangementAccepted(double choice);

// Asks each value on a cleared screen; nothing when the user cancelled one with Esc.
std::optional<StackQuestions> askStackQuestions(Utilities& utilities);

}  // namespace tvx
