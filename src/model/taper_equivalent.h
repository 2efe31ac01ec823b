// Taper compensation: every element built from stepped-diameter tubes is replaced by an
// electrically equivalent uniform element of the centre section's diameter, so that the
// analysis (which models uniform elements only) sees the right length while the length
// to cut stays elementLength + lengthCorrection.
//
// Pure code over the design record. It belongs to the record: a design file holds the
// taper sections, and the reader rebuilds the equivalent elements from them.
//
// Faulty taper data never reach the design as a non-finite number: an element whose
// sections cannot be compensated (no sections, a zero or non-finite diameter, a negative
// or unreadable section, sections that add up to 0) keeps its length and diameter and
// gets lengthCorrection 0. A section of length 0 adds nothing and is skipped.
#pragma once

#include <span>
#include <vector>

#include "model/design.h"

namespace tvx {

// The compensation's own value of pi.
inline constexpr float kTaperPi = 3.1416f;

// One element's equivalent, everything in inches.
struct TaperEquivalent {
    bool valid = false;          // false: the element cannot be compensated
    double halfLength = 0;       // H, the physical half length
    double equivalentHalf = 0;   // Heq
    std::vector<double> factor;  // K(s) per section, index 0 = section 1 (the centre)
};

// The equivalent uniform half element of sections with these lengths and diameters
// (inches, centre section first) at the frequency (MHz).
TaperEquivalent equivalentHalfElement(std::span<const double> sectionInches,
                                      std::span<const double> diameterInches, double frequency,
                                      double pi = kTaperPi);

// Overwrites elementLength, elementDiameter and lengthCorrection of elements
// 1..elementCount with their uniform equivalents. feet: the design holds feet/inches.
void compensateTaper(Design& design, bool feet);
// Makes each element's tip section absorb the difference between its sections and the
// element's physical half length (elementLength + lengthCorrection), then compensates.
void fitTaperTips(Design& design, bool feet);

}  // namespace tvx
