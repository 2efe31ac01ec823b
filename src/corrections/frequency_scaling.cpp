#include "corrections/frequency_scaling.h"

#include <algorithm>
#include <cmath>

#include "corrections/form_limits.h"
#include "model/number_text.h"

namespace tvx {

namespace {

// (value x old) / new, each step rounded to a single.
float scaled(float value, float oldFrequency, float newFrequency) {
    const float product = value * oldFrequency;
    return product / newFrequency;
}

int elementsOf(const Design& design) {
    const double directors = std::isfinite(design.directorCount) ? design.directorCount : 0;
    return std::clamp(nearestInt(directors) + 2, 0, kMaxElements);
}

void scaleLengths(Design& d, float oldF, float newF) {
    // With a taper compensation alone the physical length scales and the correction
    // (the difference the taper makes) stays.
    const bool taperOnly = nearestInt(d.compensationState) == 2;
    for (int i = 1; i <= elementsOf(d); ++i) {
        float& length = d.elementLength[i];
        const float correction = d.lengthCorrection[i];
        length = taperOnly ? scaled(length + correction, oldF, newF) - correction
                           : scaled(length, oldF, newF);
    }
}

void scaleElementArrays(Design& d, ScaleOption option, float oldF, float newF) {
    scaleLengths(d, oldF, newF);
    for (int i = 1; i <= elementsOf(d); ++i) {
        if (option != ScaleOption::elementLengths) {
            d.directorSpacing[i] = scaled(d.directorSpacing[i], oldF, newF);
            d.elementPosition[i] = scaled(d.elementPosition[i], oldF, newF);
        }
        if (option == ScaleOption::all)
            d.elementDiameter[i] = scaled(d.elementDiameter[i], oldF, newF);
    }
    if (option == ScaleOption::all && d.foldedDipole != 0)
        d.foldSeparation = scaled(d.foldSeparation, oldF, newF);
}

// The values the option changed are still ones the form accepts.
bool acceptable(const Design& d, ScaleOption option, bool feet) {
    if (!lengthsWithinFormLimits(d, feet) || !std::isfinite(d.foldSeparation)) return false;
    if (option != ScaleOption::elementLengths && !spacingsWithinFormLimits(d, feet)) return false;
    return option != ScaleOption::all || diametersWithinFormLimits(d, feet);
}

}  // namespace

bool scaleFrequencyAccepted(float frequency) {
    return frequency >= 1.5f && frequency <= 999.999f;
}

bool scaleOptionAllowed(ScaleOption option, float oldFrequency, float newFrequency) {
    if (option == ScaleOption::all) return true;
    // The bounds are the single constants times the old frequency, not rounded again:
    // an entry of 10.57 from 14 MHz lies just below 0.755 x 14 and is refused.
    const double low = double(0.755f) * oldFrequency;
    const double high = double(1.125f) * oldFrequency;
    return newFrequency >= low && newFrequency <= high;
}

ScaleRange partialScaleRange(float oldFrequency) {
    const auto accepted = [oldFrequency](long thousandths) {
        const auto f = static_cast<float>(double(thousandths) / 1000);
        return scaleFrequencyAccepted(f) &&
               scaleOptionAllowed(ScaleOption::elementLengths, oldFrequency, f);
    };
    // The bounds in thousandths, moved inwards until they are accepted (a few steps at
    // most: the products are rounded singles).
    constexpr int kSteps = 8;
    long low = std::max(1500L, static_cast<long>(std::floor(double(oldFrequency) * 755)));
    long high = std::min(999999L, static_cast<long>(std::ceil(double(oldFrequency) * 1125)));
    for (int i = 0; i < kSteps && !accepted(low); ++i)
        ++low;
    for (int i = 0; i < kSteps && !accepted(high); ++i)
        --high;
    return {double(low) / 1000, double(high) / 1000};
}

bool scaleDesignTo(Design& design, ScaleOption option, float newFrequency, bool feet) {
    const float oldFrequency = design.frequency;
    if (!std::isfinite(oldFrequency) || !(newFrequency > 0) || !std::isfinite(newFrequency))
        return false;
    Design scaledDesign = design;
    scaleElementArrays(scaledDesign, option, oldFrequency, newFrequency);
    scaledDesign.frequency = newFrequency;
    if (!acceptable(scaledDesign, option, feet)) return false;
    design = std::move(scaledDesign);
    return true;
}

void scaleTaperData(Design& design, float oldFrequency, float newFrequency) {
    const int sections = std::clamp<int>(design.taperSectionCount, 0, kTaperDiameterSlots - 1);
    for (int s = 1; s <= sections; ++s)
        design.taperDiameter[s] = scaled(design.taperDiameter[s], oldFrequency, newFrequency);
    for (int s = 0; s < sections; ++s) {
        for (int e = 1; e <= elementsOf(design); ++e) {
            std::string& cell = design.taperSchedule[s][e];
            const double v = readNumber(cell);
            const float section = scaled(static_cast<float>(v), oldFrequency, newFrequency);
            if (std::isfinite(v) && std::isfinite(section)) cell = numberText(section);
        }
    }
}

}  // namespace tvx
