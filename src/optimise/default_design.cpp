#include "optimise/default_design.h"

#include <algorithm>
#include <cmath>

#include "model/units.h"

namespace tvx {

namespace {

int directorsOf(const Design& design) {
    if (!std::isfinite(design.directorCount)) return 0;
    return std::clamp(static_cast<int>(std::floor(design.directorCount)), 0, kMaxDirectors);
}

// Steps 1 to 4: reflector, fed element and director 1 in metres.
void firstElements(Design& design, bool optionM) {
    const double f = design.frequency;
    const int directors = directorsOf(design);
    ElementArray& l = design.elementLength;
    double fed = 146.4 / f;
    if (f > 100) fed *= 0.98;
    l[2] = float(fed);
    if (directors == 0) return;  // the reflector keeps what it has
    double reflectorSpacing = 60 / f;
    double reflector = 150 / f;
    double firstSpacing = 45 / f;
    double firstLength = 0.945 * l[2];
    if (directors >= 2) {
        reflectorSpacing = (optionM ? 37.5 : 45) / f;
        reflector = 153.3 / f;
        firstSpacing = (optionM ? 30 : 37.5) / f;
        firstLength = 0.96 * l[2];
    }
    if (directors >= 4) {
        reflector = 151.875 / f;
        firstLength = (directors == 4 ? 0.955 : 0.945) * l[2];
    }
    design.elementPosition[2] = float(reflectorSpacing);
    l[1] = float(reflector);
    design.directorSpacing[1] = float(firstSpacing);
    l[3] = float(firstLength);
}

// Step 7: the first spacings of short beams.
void shortBeamSpacings(Design& design, bool optionM) {
    const int directors = directorsOf(design);
    ElementArray& s = design.directorSpacing;
    if (optionM && directors == 2) s[2] = float(double(s[2]) * 0.66);
    if (!optionM && directors == 2) s[1] = float(double(s[1]) * 0.66);
    if (!optionM && directors == 3) s[1] = float(double(s[1]) * 0.8);
}

// Step 8: the diameters were typed in inches; all metric, then all in feet/inches.
// Without directors the reflector kept the length and spacing typed in feet: they go
// to metres with the rest, or the conversion would take them for metres.
void toFeet(Design& design) {
    const int elements = directorsOf(design) + 2;
    if (directorsOf(design) == 0) {
        design.elementLength[1] = float(double(design.elementLength[1]) * kMetresPerFoot);
        design.elementPosition[2] = float(double(design.elementPosition[2]) * kMetresPerFoot);
    }
    for (int e = 1; e <= elements; ++e)
        design.elementDiameter[e] = float(double(design.elementDiameter[e]) * 25.4);
    design.foldSeparation = float(double(design.foldSeparation) * 25.4);
    convertToFeet(design);
}

}  // namespace

void computeDefaultDesign(Design& design, DirectorFactors& factors,
                          const DefaultDesignChoice& choice) {
    firstElements(design, choice.optionM);
    if (design.compensationState == 2) {
        const int elements = directorsOf(design) + 2;
        if (const auto table = autoFactorTable(elements, choice.optionM, choice.pi))
            factors = *table;
    }
    const FillRule rule = choice.optionM ? FillRule::bothFactors : FillRule::optimisedSpacings;
    fillDirectors(design, factors, rule);
    shortBeamSpacings(design, choice.optionM);
    // The shortened first spacings move the directors behind them.
    fillDirectors(design, factors, FillRule::positionsOnly);
    if (choice.feet) toFeet(design);
}

}  // namespace tvx
