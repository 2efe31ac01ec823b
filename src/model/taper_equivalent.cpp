/*
 * Replaces every tapered element of a design with a uniform element that behaves the same
 * electrically. equivalentHalfElement does the arithmetic: it sums the section lengths into the
 * half length H, gives each section a factor K from the ratio of its line impedance to the centre
 * section's and from where it lies along the half element, and returns Heq as the sum of K times
 * length. compensateTaper converts the taper diameters to inches once and runs compensateElement
 * for each element. compensateElement writes the equivalent length, the correction H − Heq and the
 * centre diameter back in the design's units. fitTaperTips first stretches or shortens each tip
 * section and then compensates.
 */
#include "model/taper_equivalent.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "model/number_text.h"

namespace tvx {

namespace {

constexpr double kCmToInches = 0.3937007989;
constexpr double kMmToInches = 0.03937008;
constexpr double kInchesToMm = 25.39999934606;
// Inches to metres as the compensation writes it: on the half length this is the
// whole element (2 x 0.0254 = 0.6096 / 12).
constexpr double kHalfInchesToElementMetres = 0.6096 / 12;

// Line impedance of a section of radius r (inches) at wavelength lambda (inches).
double lineImpedance(double lambda, double radius) {
    // With lambda and radius both in inches their ratio has no unit, so only the frequency and the
    // radius decide the impedance; a thinner section gives a higher value.
    return 43.08 * std::log(lambda / radius) - 33.9;
}

// The current-distribution weight of a section spanning F..G of the half element
// mapped onto 0..pi.
double sectionWeight(double f, double g) {
    // (sin g − sin f)/(g − f) is the mean of cos over the section's span of 0..pi, so e runs from
    // 1 near the centre down to −1 at the tip; the sign of e picks which of the two fits is used.
    const double e = (2 * std::sin(g) - 2 * std::sin(f)) / (2 * g - 2 * f);
    const double a = std::atan(e - std::cos(e * e - 1));
    return e >= 0 ? 0.4025 * a - 0.6903 * e : 0.403 * a - 0.646 * e;
}

double sectionFactor(double rho, double y) {
    // A section of the centre's diameter has rho = 1, so p = q = 1.5 and the factor is 1; the
    // centre section therefore always keeps its own length.
    const double p = rho + 1 / (2 * rho) + (rho - 1 / rho) * y;
    const double q = 1 / rho + rho / 2 + (1 / rho - rho) * y;
    return p / q;
}

// Sections of length 0 pass and diameters of 0 do not: a zero radius would put a division by zero
// into the log of lineImpedance.
bool usableInputs(std::span<const double> sections, std::span<const double> diameters,
                  double frequency) {
    if (sections.empty() || sections.size() != diameters.size()) return false;
    if (!std::isfinite(frequency) || frequency <= 0) return false;
    const auto positive = [](double v) { return std::isfinite(v) && v > 0; };
    const auto notNegative = [](double v) { return std::isfinite(v) && v >= 0; };
    return std::all_of(diameters.begin(), diameters.end(), positive) &&
           std::all_of(sections.begin(), sections.end(), notNegative);
}

int sectionCount(const Design& design) {
    const int n = design.taperSectionCount;
    // Any count outside 1..kTaperDiameterSlots−1 becomes 0. The diameter list is then empty, and
    // every element fails usableInputs and gets lengthCorrection 0.
    return n >= 1 && n < kTaperDiameterSlots ? n : 0;
}

int elementCountOf(const Design& design) {
    if (!std::isfinite(design.elementCount)) return 0;
    return std::clamp(nearestInt(design.elementCount), 0, kMaxElements);
}

// In feet mode the diameters are already held in inches; metric diameters are in mm.
double diameterInches(float value, bool feet) {
    return feet ? value : value * kMmToInches;
}

std::vector<double> sectionsInches(const Design& design, int element, int n, bool feet) {
    std::vector<double> lengths;
    for (int s = 0; s < n; ++s) {
        // The schedule is indexed [section][element], with section 0 the centre. taperDiameter
        // starts at 1 instead, which is why compensateTaper reads diameters 1..n.
        const double v = readNumber(design.taperSchedule[s][element]);
        lengths.push_back(feet ? v : v * kCmToInches);
    }
    return lengths;
}

// Element length (tip to tip) in the design's length unit from a half length in inches.
std::optional<float> fromHalfInches(double half, bool feet) {
    // half holds half an element in inches and the result is the whole element: 60 in gives
    // 2·60/12 = 10 ft, or 60·0.0508 = 3.048 m.
    const double v = feet ? 2 * half / 12 : half * kHalfInchesToElementMetres;
    // The 1e30 limit keeps the narrowing to float finite.
    if (!std::isfinite(v) || std::abs(v) > 1e30) return std::nullopt;
    return static_cast<float>(v);
}

void compensateElement(Design& design, int e, std::span<const double> diameters, bool feet) {
    const auto sections = sectionsInches(design, e, static_cast<int>(diameters.size()), feet);
    const TaperEquivalent eq = equivalentHalfElement(sections, diameters, design.frequency);
    if (!eq.valid) {
        // A failed compensation leaves the length and the diameter as they were; only the
        // correction is reset.
        design.lengthCorrection[e] = 0;
        return;
    }
    const auto length = fromHalfInches(eq.equivalentHalf, feet);
    // Because the correction is H − Heq, elementLength + lengthCorrection comes back to the
    // physical tip-to-tip length 2H.
    const auto correction = fromHalfInches(eq.halfLength - eq.equivalentHalf, feet);
    // The result is the centre section's diameter in the design's unit: it stays in inches in feet
    // mode and goes back to mm in metric.
    const double centre = feet ? diameters[0] : diameters[0] * kInchesToMm;
    if (!length || !correction || !std::isfinite(centre)) {
        design.lengthCorrection[e] = 0;
        return;
    }
    design.elementLength[e] = *length;
    design.lengthCorrection[e] = *correction;
    design.elementDiameter[e] = static_cast<float>(centre);
}

}  // namespace

TaperEquivalent equivalentHalfElement(std::span<const double> sectionInches,
                                      std::span<const double> diameterInches, double frequency,
                                      double pi) {
    TaperEquivalent out;
    if (!usableInputs(sectionInches, diameterInches, frequency)) return out;
    // This is the wavelength in inches for a frequency in MHz: 100 MHz gives 118.1 in.
    const double lambda = 1.181e4 / frequency;
    double h = 0;
    for (const double l : sectionInches)
        h += l;
    // All-zero sections give h = 0, which would put 0/0 into the section positions, so the element
    // is left invalid.
    if (!(h > 0) || !std::isfinite(h)) return out;
    const double zCentre = lineImpedance(lambda, diameterInches[0] / 2);
    double x = 0;
    double heq = 0;
    for (std::size_t s = 0; s < sectionInches.size(); ++s) {
        const double l = sectionInches[s];
        // rho compares the centre's impedance with this section's, so a section thinner than the
        // centre has rho below 1.
        const double rho = zCentre / lineImpedance(lambda, diameterInches[s] / 2);
        // A section of no length adds nothing; skipping it avoids 0 / 0 in its weight.
        const double k =
            l > 0 ? sectionFactor(rho, sectionWeight(pi * x / h, pi * (x + l) / h)) : 1;
        out.factor.push_back(k);
        heq += k * l;
        x += l;
    }
    // A sum of factors that is negative or overflows is rejected as well, so a non-finite length
    // never reaches the design.
    if (!std::isfinite(heq) || !(heq > 0)) return out;
    out.halfLength = h;
    out.equivalentHalf = heq;
    out.valid = true;
    return out;
}

void compensateTaper(Design& design, bool feet) {
    const int n = sectionCount(design);
    const int count = elementCountOf(design);
    std::vector<double> diameters;
    // Every element is given the same diameter schedule; only the section lengths differ from
    // element to element.
    for (int s = 1; s <= n; ++s)
        diameters.push_back(diameterInches(design.taperDiameter[s], feet));
    for (int e = 1; e <= count; ++e)
        compensateElement(design, e, diameters, feet);
}

void fitTaperTips(Design& design, bool feet) {
    const int n = sectionCount(design);
    const int count = elementCountOf(design);
    for (int e = 1; n > 0 && e <= count; ++e) {
        double sum = 0;
        for (int s = 0; s < n; ++s)
            sum += readNumber(design.taperSchedule[s][e]);
        // physical is in ft or m. Times 6 (12/2) or 50 (100/2) turns it into half the element in
        // the schedule's unit, inches or cm.
        const double physical = double(design.elementLength[e]) + design.lengthCorrection[e];
        const double half = physical * (feet ? 6.0 : 50.0);
        std::string& tip = design.taperSchedule[n - 1][e];
        // The tip takes up the whole difference. A physical 10 ft gives a half of 60 in; if the
        // sections add up to 58 in with a tip of 10, the tip becomes 12.
        const double fitted = readNumber(tip) + half - sum;
        // A schedule that cannot be read keeps its tip; compensateTaper then leaves the
        // element as it is.
        if (std::isfinite(fitted)) tip = numberTextDouble(fitted);
    }
    // Compensation runs only after every tip has been fitted, so it sees the new section lengths.
    compensateTaper(design, feet);
}

}  // namespace tvx
