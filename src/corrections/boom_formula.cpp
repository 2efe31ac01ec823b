/*
 * Turns the boom conditions into a length compensation and applies it to the elements.
 * boomPlateTerm gives the plateTerm of BoomConditions, boomCompensationSize gives c in the
 * diameter unit, boomCompensationLength converts c to the length unit, and addToElementLengths
 * adds it. Non-finite values give 0 or leave a length as it was.
 */
#include "corrections/boom_formula.h"

#include <algorithm>
#include <cmath>

#include "model/number_text.h"

namespace tvx {

double boomPlateTerm(double plateLength, double plateWidth, bool feet) {
    if (!std::isfinite(plateLength) || !std::isfinite(plateWidth)) return 0;
    if (plateLength == 0 || plateWidth == 0) return 0;
    // For example, a 4 by 2 inch plate gives 1.5 × 4 × 2 / 64 = 0.1875.
    const double term = 1.5 * plateLength * plateWidth / 64;
    // The same physical term in millimetres.
    return feet ? term : term / 25.4;
}

double boomCompensationSize(const BoomConditions& k) {
    const double b = k.boomSize;
    const double t = k.plateTerm;
    if (k.square) {
        if (k.through) return 0.725 * b;
        // 0.08579999: the single-precision product 0.06 x 1.43.
        return t > b ? 1.43 * (0.0625 * b + t) : 0.08579999 * b;
    }
    if (k.through) return 0.7 * b;
    return t != 0 ? 0.0625 * b + t : 0.06 * b;
}

float boomCompensationLength(double size, bool feet) {
    const double length = feet ? size / 12 : size / 1000;
    if (!std::isfinite(length) || std::abs(length) > 1e30) return 0;
    return static_cast<float>(length);
}

void addToElementLengths(Design& design, float amount) {
    const double directors = std::isfinite(design.directorCount) ? design.directorCount : 0;
    // A director count of 3.4 rounds to 3, so lengths 1 to 5 change.
    const int last = std::clamp(nearestInt(directors) + 2, 0, kMaxElements);
    for (int i = 1; i <= last; ++i) {
        const float sum = design.elementLength[i] + amount;
        if (std::isfinite(sum)) design.elementLength[i] = sum;
    }
}

}  // namespace tvx
