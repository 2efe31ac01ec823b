#include "files/design_values.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

#include "model/field_limits.h"
#include "model/number_text.h"
#include "model/units.h"

namespace tvx {

namespace {

enum class Kind { frequency, length, diameter };

// One value of the design, in metric and converted to feet and inches.
struct Item {
    std::string name;
    float metric;
    float feet;
    Kind kind;
    const ValueLimits* limits;  // nothing: any value that stays a number
};

double feetMaximum(const ValueLimits& limits) {
    return double(limits.max) * kFeetMaximumFactor;
}

bool acceptable(const Item& item) {
    if (!std::isfinite(item.metric) || !std::isfinite(item.feet)) return false;
    if (item.limits == nullptr) return true;
    // A length, spacing or diameter of 0 is a field never entered (the form holds it so
    // and shows it blank) or cleared (the analysis clears a fed element too thick for
    // its folded dipole). A complete design can hold one: a mode changed in the middle
    // of the first pass, an automatic design the analysis refused. The analysis refuses
    // it until it is entered, and its file must load for that like any other.
    if (item.kind != Kind::frequency && item.metric == 0) return true;
    const ValueLimits& l = *item.limits;
    if (item.kind == Kind::frequency) return item.metric >= l.min && item.metric <= l.max;
    return withinEitherUnits(item.metric, item.feet, l);
}

// A number as the form shows it, without the blank that stands for a plus sign.
std::string shown(double value) {
    std::string text = numberText(static_cast<float>(value));
    if (!text.empty() && text[0] == ' ') text.erase(0, 1);
    return text;
}

// A refused value as the message shows it: as the form would when those seven digits
// give back the very value; else the shortest text that does, in the same style, so
// that no value is shown as one the limits allow ("1.5 MHz is outside 1.5 to 999.999"
// for 1.4999999).
std::string shownValue(float value) {
    const std::string text = shown(value);
    if (static_cast<float>(readNumber(text)) == value) return text;
    char digits[32];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    if (error != std::errc()) return text;
    std::string exact(digits, end);
    const std::size_t first = exact.starts_with('-') ? 1 : 0;
    if (exact.compare(first, 2, "0.") == 0) exact.erase(first, 1);  // .5, as the form writes
    std::replace(exact.begin(), exact.end(), 'e', 'E');
    return exact;
}

const char* metricUnitOf(Kind kind) {
    return kind == Kind::frequency ? " MHz" : kind == Kind::length ? " m" : " mm";
}

std::string describe(const Item& item) {
    const char* unit = metricUnitOf(item.kind);
    const std::string text = item.name + " " + shownValue(item.metric) + unit;
    if (item.limits == nullptr) return text + " is too large to convert to feet and inches";
    const ValueLimits& l = *item.limits;
    const std::string metric = shown(l.min) + " to " + shown(l.max) + unit;
    if (item.kind == Kind::frequency) return text + " is outside " + metric;
    const char* feetUnit = item.kind == Kind::length ? " ft" : " in";
    return text + " is outside " + metric + " (" + shown(l.min) + " to " + shown(feetMaximum(l)) +
           feetUnit + ")";
}

// The element count as a loop bound.
int elementsOf(const Design& d) {
    if (!std::isfinite(d.elementCount)) return 0;
    return std::clamp(nearestInt(d.elementCount), 0, kMaxElements);
}

int sectionsOf(const Design& d) {
    return std::clamp<int>(d.taperSectionCount, 0, kTaperDiameterSlots - 1);
}

std::string elementName(int element) {
    if (element == 1) return "reflector";
    if (element == 2) return "fed element";
    return "director " + std::to_string(element - 2);
}

std::vector<Item> itemsOf(const Design& m, const Design& f) {
    const int n = elementsOf(m);
    std::vector<Item> items;
    items.push_back({"frequency", m.frequency, f.frequency, Kind::frequency, &kFrequencyLimits});
    for (int e = 1; e <= n; ++e)
        items.push_back({elementName(e) + " diameter", m.elementDiameter[e], f.elementDiameter[e],
                         Kind::diameter, &kDiameterLimits});
    for (int e = 1; e <= n; ++e)
        items.push_back({elementName(e) + " length", m.elementLength[e], f.elementLength[e],
                         Kind::length, e <= 2 ? &kElementLengthLimits : &kDirectorLengthLimits});
    for (int d = 1; d <= n - 2; ++d)
        items.push_back({elementName(d + 2) + " spacing", m.directorSpacing[d],
                         f.directorSpacing[d], Kind::length, &kSpacingLimits});
    items.push_back({"reflector spacing", m.elementPosition[2], f.elementPosition[2], Kind::length,
                     &kSpacingLimits});
    items.push_back(
        {"fold separation", m.foldSeparation, f.foldSeparation, Kind::diameter, nullptr});
    items.push_back(
        {"boom compensation", m.boomCompensation, f.boomCompensation, Kind::length, nullptr});
    items.push_back({"plate width", m.plateWidth, f.plateWidth, Kind::diameter, nullptr});
    items.push_back({"plate length", m.plateLength, f.plateLength, Kind::diameter, nullptr});
    for (int s = 1; s <= sectionsOf(m); ++s)
        items.push_back({"taper section " + std::to_string(s) + " diameter", m.taperDiameter[s],
                         f.taperDiameter[s], Kind::diameter, nullptr});
    return items;
}

// Taper section lengths are texts; each must read as a number a single can hold.
std::optional<std::string> taperTextFault(const Design& m) {
    const int n = elementsOf(m);
    for (int s = 0; s < sectionsOf(m); ++s) {
        for (int e = 1; e <= n; ++e) {
            const double v = readNumber(m.taperSchedule[s][e]);
            if (std::isfinite(v) && std::fabs(v) <= std::numeric_limits<float>::max()) continue;
            return "taper section " + std::to_string(s + 1) + " of the " + elementName(e) + " " +
                   m.taperSchedule[s][e] + " is not a number";
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> designValueFault(const Design& metric) {
    Design feet = metric;
    convertToFeet(feet);
    for (const Item& item : itemsOf(metric, feet))
        if (!acceptable(item)) return describe(item);
    return taperTextFault(metric);
}

}  // namespace tvx
