/*
 * Pure formulas from an operating frequency in MHz, and for cable lengths a velocity factor, to
 * lengths in feet and a capacitance in picofarads. Each is returned as a small struct for the
 * screens to format.
 */
#include "utilities/calculator_formulas.h"

#include <cmath>

namespace tvx {

FeetAndInches splitFeetAndInches(float lengthFeet) {
    const double feet = std::floor(double(lengthFeet));
    // The inches are the fraction of a foot times 12, so 3.25 ft gives 3 ft and 3 in.
    return {float(feet), float((double(lengthFeet) - feet) * 12)};
}

BalunLengths balunLengths(float frequency, float velocityFactor) {
    const double f = frequency;
    return {float(double(velocityFactor) / f * 492), float(246 / f)};
}

GammaMatch gammaMatch(float frequency) {
    const double f = frequency;
    float spacing = float(7.488 / f);
    // At 100 MHz, 7.488 / 100 is 0.075 ft, which is raised to 0.125. At or below 30 MHz no floor
    // applies.
    if (f > 30 && f <= 250 && spacing < 0.125f) spacing = 0.125f;
    if (f > 250 && spacing < 0.075f) spacing = 0.075f;
    return {float(78.72 / f), spacing, float(1800 / f)};
}

FeedlineLengths feedlineLengths(float frequency, float velocityFactor) {
    FeedlineLengths lengths;
    lengths.halfWave = float(double(velocityFactor) / double(frequency) * 492);
    lengths.quarterWave = lengths.halfWave / 2;
    for (int n = 1; n <= kFeedlineMultiples; ++n)
        lengths.multiples[n - 1] = float(double(n) * lengths.halfWave);
    return lengths;
}

}  // namespace tvx
