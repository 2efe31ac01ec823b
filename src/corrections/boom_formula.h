// The boom and mounting-hardware compensation: how much longer an element mounted on
// or through a metal boom (or on a mounting plate) must be cut than the bare element
// the analysis models. Pure formulas; the dialog is boom_compensation_dialog.h.
//
// Sizes are in the diameter unit (mm for a metric design, inches for feet/inches); the
// compensation added to the element lengths is in the length unit (m or ft).
#pragma once

#include "model/design.h"

namespace tvx {

struct BoomConditions {
    bool square = false;   // square boom (else round)
    bool through = false;  // elements through the boom (else on it)
    double boomSize = 0;   // diameter (round) or width (square)
    double plateTerm = 0;  // from boomPlateTerm; 0 without a plate
};

// The mounting plate's term. A plate needs both a length and a width: either of them 0
// (or not finite) counts as no plate and gives 0.
double boomPlateTerm(double plateLength, double plateWidth, bool feet);

// The compensation c in the diameter unit.
double boomCompensationSize(const BoomConditions& conditions);

// c converted to the length unit (c / 12 feet, c / 1000 metres); 0 when it is not finite
// or too large for a length.
float boomCompensationLength(double size, bool feet);

// Adds amount to the lengths of elements 1..directorCount + 2 (subtracts a negative
// amount). A length that would not be finite keeps its value.
void addToElementLengths(Design& design, float amount);

}  // namespace tvx
