// The range the fed element dialog accepts for a folded dipole's conductor separation.
#pragma once

namespace tvx {

// Above 2 and at most 10 fed element diameters, both in the diameter unit. While the
// design is not complete (designReady false) the diameter may not be known yet, so any
// separation is taken. The analysis needs a little more (above 1 / 0.466 diameters) and
// reports a separation between the two limits itself.
inline bool foldSeparationAccepted(float separation, float fedDiameter, bool designReady) {
    if (!designReady) return true;
    const float low = 2 * fedDiameter;
    const float high = 10 * fedDiameter;
    return separation > low && separation <= high;
}

}  // namespace tvx
