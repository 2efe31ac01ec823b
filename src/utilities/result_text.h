// Printing of the calculators' results: labels and units in cyan, values in the
// input colour, each piece running on from the last.
#pragma once

#include <string_view>

#include "utilities/utilities_state.h"

namespace tvx {

void printLabel(Utilities& utilities, std::string_view text);
void printValue(Utilities& utilities, std::string_view numberTemplate, double value);

struct FeetAndInchesLayout {
    std::string_view feetTemplate;
    std::string_view feetUnit;
    std::string_view inchTemplate;
    std::string_view inchUnit;
};

// Whole feet and the remaining inches, each with its template and unit.
void printFeetAndInches(Utilities& utilities, float lengthFeet, const FeetAndInchesLayout& layout);

}  // namespace tvx
