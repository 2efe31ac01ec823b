#include "corrections/form_limits.h"

#include <algorithm>
#include <cmath>

#include "model/field_limits.h"
#include "model/number_text.h"

namespace tvx {

namespace {

bool within(float value, const ValueLimits& limits, bool feet) {
    const double high = feet ? limits.max * kFeetMaximumFactor : limits.max;
    return std::isfinite(value) && value >= limits.min && value <= high;
}

int directorsOf(const Design& d) {
    if (!std::isfinite(d.directorCount)) return 0;
    return std::clamp(nearestInt(d.directorCount), 0, kMaxDirectors);
}

}  // namespace

bool lengthsWithinFormLimits(const Design& d, bool feet) {
    for (int e = 1; e <= directorsOf(d) + 2; ++e) {
        const ValueLimits& limits = e <= 2 ? kElementLengthLimits : kDirectorLengthLimits;
        if (!within(d.elementLength[e], limits, feet)) return false;
    }
    return true;
}

bool spacingsWithinFormLimits(const Design& d, bool feet) {
    if (!within(d.elementPosition[2], kSpacingLimits, feet)) return false;
    for (int director = 1; director <= directorsOf(d); ++director)
        if (!within(d.directorSpacing[director], kSpacingLimits, feet)) return false;
    return true;
}

bool diametersWithinFormLimits(const Design& d, bool feet) {
    for (int e = 1; e <= directorsOf(d) + 2; ++e)
        if (d.elementDiameter[e] != 0 && !diameterWithinFormLimits(d.elementDiameter[e], feet))
            return false;
    return true;
}

bool diameterWithinFormLimits(float diameter, bool feet) {
    return within(diameter, kDiameterLimits, feet);
}

}  // namespace tvx
