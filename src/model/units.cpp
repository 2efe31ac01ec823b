/*
 * Converts a design in place between metric and feet/inches by scaling each stored length and
 * diameter with one of two factor sets. Only elements 1..elementCount and taper sections
 * 1..taperSectionCount are scaled, and the slots beyond them keep their values. Taper section
 * cells are texts: they are read as numbers, scaled and written back.
 */
#include "model/units.h"

#include <algorithm>
#include <cmath>

#include "model/number_text.h"

namespace tvx {

namespace {

struct Factors {
    double length;    // lengths, spacings, positions, corrections, boom compensation
    double diameter;  // diameters, separation, plate, boom size
    double taper;     // taper section texts
};
// To feet: metres to feet, millimetres to inches, centimetres to inches; kToMetric holds the
// reverse factors.
constexpr Factors kToFeet{3.2808399, 0.03937008, 0.3937007989};
constexpr Factors kToMetric{0.3048, 25.39999934606, 2.53999993459};

// A count held in a single, as a safe loop bound.
int boundedCount(double value, int high) {
    // A NaN or infinite count gives 0, so no loop runs. Otherwise the count is rounded and clamped
    // to 0..high.
    if (!std::isfinite(value)) return 0;
    return static_cast<int>(std::clamp(nearest(value), 0.0, double(high)));
}

void scale(float& value, double factor) {
    value = static_cast<float>(value * factor);
}

std::int16_t scaledBoomSize(std::int16_t size, double factor) {
    // The boom size is an integer and is rounded after scaling: 50 mm times 0.03937 gives 1.97,
    // which rounds to 2 in.
    const double v = nearest(size * factor);
    return static_cast<std::int16_t>(std::clamp(v, -32768.0, 32767.0));
}

void convert(Design& d, const Factors& f) {
    const int n = boundedCount(d.elementCount, kMaxElements);
    for (int i = 1; i <= n; ++i) {
        scale(d.elementLength[i], f.length);
        scale(d.elementPosition[i], f.length);
        scale(d.lengthCorrection[i], f.length);
        scale(d.elementDiameter[i], f.diameter);
    }
    // Director spacings are stored from index 0, unlike the element arrays, which start at 1.
    for (int i = 0; i <= n - 1; ++i)
        scale(d.directorSpacing[i], f.length);
    scale(d.boomCompensation, f.length);
    const int sections = boundedCount(d.taperSectionCount, kTaperDiameterSlots - 1);
    for (int s = 1; s <= sections; ++s)
        scale(d.taperDiameter[s], f.diameter);
    scale(d.foldSeparation, f.diameter);
    scale(d.plateWidth, f.diameter);
    scale(d.plateLength, f.diameter);
    d.boomSize = scaledBoomSize(d.boomSize, f.diameter);
    // Schedule rows are sections 0..sections−1 and columns are elements 1..n, the same layout the
    // taper compensation reads.
    for (int s = 0; s < sections; ++s) {
        for (int e = 1; e <= n; ++e) {
            std::string& cell = d.taperSchedule[s][e];
            cell = numberTextDouble(readNumber(cell) * f.taper);
        }
    }
}

}  // namespace

void convertToFeet(Design& design) {
    convert(design, kToFeet);
}
void convertToMetric(Design& design) {
    convert(design, kToMetric);
}

}  // namespace tvx
