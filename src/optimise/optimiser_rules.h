// The optimisers' numbers, apart from any screen: the values fixed at the start of an
// optimisation, the step of the driven-element search, the pass limits, the "% done"
// texts, the bandwidth goal and the rounding of the common ending.
#pragma once

#include <string>

#include "model/design.h"
#include "program/optimiser_state.h"
#include "program/run_flags.h"

namespace tvx {

// Band edges (1.09 % either side), step sizes (from the fed element's length) and the
// progress row's column, as every optimisation starts.
void setStartValues(OptimiserState& state, RunFlags& run, const Design& design);

// 66 - floor(elementCount / 2): the progress row's column of element 1.
int progressColumnFor(float elementCount);

// The fed element's next step from the reactance of the last analysis: coarse above
// 5 ohms, the trial step above 1 ohm, half the fine step below.
float resonanceStep(const OptimiserState& state, float reactance);

// The spacing optimiser's pass limit base P: nearest(N / 4) + 7 from 7 elements on, N below.
int spacingPassLimit(int elementCount);

// The "% done" text of the spacing optimiser after a pass, written from column 61;
// empty once the pass count runs past the display's range. spacingsOnly: choice S.
std::string spacingPercentText(int cycleCount, int passCount, int passLimit, bool spacingsOnly);
// The length optimiser's percentage after a pass (24, 48, 72, 96 for P = 4), written from
// column 61; empty above 99.
std::string lengthPercentText(int passCount, int passLimit);

// The Wide bandwidth choice's front-to-back goal for the element count; two elements
// keep the previous goal.
float wideBandwidthGoal(int elementCount, float previousGoal);

// The trial step the length optimisers use next: coarse / 2 for the automatic design
// while the ratio is at most 30 dB in the first pass, else the default step.
void adjustLengthStep(OptimiserState& state, float frontToBack, int passesDone,
                      const std::string& autoOption);

// A length as the form shows it: the number read back from the first 8 characters of
// its number text (digits past the eighth character dropped, not rounded). A value
// whose text takes the exponent form, or reads back non-finite, is kept as it is.
float shownLength(float value);

}  // namespace tvx
