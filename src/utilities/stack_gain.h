// The stacking gain that the spacing gives, by pattern multiplication: the stack's
// directivity over one beam's, both integrated over the sphere.
#pragma once

#include "utilities/stacking_formulas.h"

namespace tvx {

// The single beam is taken as a smooth main lobe, cos^2m(theta/2) of the angle theta
// off the boom, its exponent m fitted to the -3 dB beamwidth, which runs elliptically
// from the E-plane to the H-plane around the boom; no side or back lobes, no coupling
// beyond what the pattern implies and no line losses. In dB; the ideal is 3 for two
// beams and 6 for four.
double stackingGainDb(const StackSpacings& spacings, double frequency, double eBeamwidth,
                      double hBeamwidth);

}  // namespace tvx
