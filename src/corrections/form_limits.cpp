/*
 * Checks a corrected design against the form's field limits. Each function makes a metric copy and
 * a feet copy of the design and passes a value when withinEitherUnits accepts either copy's value.
 * The elements checked run from 1 to the rounded, clamped director count plus 2.
 */
#include "corrections/form_limits.h"

#include <algorithm>
#include <cmath>

#include "model/field_limits.h"
#include "model/number_text.h"
#include "model/units.h"

namespace tvx {

namespace {

int directorsOf(const Design& d) {
    // A non-finite count gives 0 directors, so only elements 1 and 2 are checked. A count of 3.6
    // gives 4, and counts above kMaxDirectors are clamped to it.
    if (!std::isfinite(d.directorCount)) return 0;
    return std::clamp(nearestInt(d.directorCount), 0, kMaxDirectors);
}

// The design in both unit systems, for values typed in either.
struct BothUnits {
    Design metric;
    Design feet;
};

BothUnits bothUnits(const Design& d, bool feet) {
    // Both members start as copies, and only the one not already in the design's units is
    // converted.
    BothUnits both{d, d};
    if (feet)
        convertToMetric(both.metric);
    else
        convertToFeet(both.feet);
    return both;
}

}  // namespace

bool lengthsWithinFormLimits(const Design& d, bool feet) {
    const BothUnits both = bothUnits(d, feet);
    for (int e = 1; e <= directorsOf(d) + 2; ++e) {
        // Elements 1 and 2 use kElementLengthLimits; directors use kDirectorLengthLimits.
        const ValueLimits& limits = e <= 2 ? kElementLengthLimits : kDirectorLengthLimits;
        if (!withinEitherUnits(both.metric.elementLength[e], both.feet.elementLength[e], limits))
            return false;
    }
    return true;
}

bool spacingsWithinFormLimits(const Design& d, bool feet) {
    const BothUnits both = bothUnits(d, feet);
    const auto within = [&both](auto member, int i) {
        return withinEitherUnits((both.metric.*member)[i], (both.feet.*member)[i], kSpacingLimits);
    };
    // Index 2 is the only elementPosition value checked; the director spacings follow.
    if (!within(&Design::elementPosition, 2)) return false;
    for (int director = 1; director <= directorsOf(d); ++director)
        if (!within(&Design::directorSpacing, director)) return false;
    return true;
}

bool diametersWithinFormLimits(const Design& d, bool feet) {
    const BothUnits both = bothUnits(d, feet);
    for (int e = 1; e <= directorsOf(d) + 2; ++e) {
        const float metric = both.metric.elementDiameter[e];
        // The test is made on the metric copy, so a diameter of 0 there is skipped.
        if (metric != 0 &&
            !withinEitherUnits(metric, both.feet.elementDiameter[e], kDiameterLimits))
            return false;
    }
    return true;
}

bool diameterWithinFormLimits(float diameter, bool feet) {
    // In feet the upper limit is kDiameterLimits.max scaled by kFeetMaximumFactor; the lower limit
    // is the same in both units.
    const double high = feet ? kDiameterLimits.max * kFeetMaximumFactor : kDiameterLimits.max;
    return withinSlack(diameter, kDiameterLimits.min, high);
}

}  // namespace tvx
