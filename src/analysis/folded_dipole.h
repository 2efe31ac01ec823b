// The folded fed element seen as a dipole of equivalent radius plus a shorted
// two-wire stub: its step-up, line impedance and stub reactance.
#pragma once

namespace tvx {

struct FoldedDipole {
    float stepUp = 0;            // u: the ratio of the two arcosh terms (1 for equal wires)
    float lineImpedance = 0;     // Z0, ohms
    float equivalentRadius = 0;  // m
    float stubReactance = 0;     // Xt, ohms
};

// The diameter limit: a conductor this thick or thicker does not fit the separation.
bool foldedDiameterTooLarge(float diameterMm, float separationMm);

// diameter and separation in mm, the element's full length in m, k in rad/m.
FoldedDipole foldedDipole(float diameterMm, float separationMm, float lengthM, double k);

}  // namespace tvx
