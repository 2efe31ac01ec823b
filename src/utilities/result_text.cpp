/*
 * Writes result pieces at the cursor, setting the colour before each piece so labels and values
 * alternate. printFeetAndInches splits a length and prints feet, then inches, each followed by its
 * unit.
 */
#include "utilities/result_text.h"

#include "model/number_text.h"
#include "utilities/calculator_formulas.h"

namespace tvx {

void printLabel(Utilities& u, std::string_view text) {
    u.screen.setColour(kLabelColour, u.colours.utilBackColor);
    u.screen.print(text);
}

void printValue(Utilities& u, std::string_view numberTemplate, double value) {
    u.screen.setColour(u.colours.utilInputColor, u.colours.utilBackColor);
    u.screen.print(formatNumber(numberTemplate, value));
}

void printFeetAndInches(Utilities& u, float lengthFeet, const FeetAndInchesLayout& layout) {
    const FeetAndInches split = splitFeetAndInches(lengthFeet);
    printValue(u, layout.feetTemplate, split.feet);
    printLabel(u, layout.feetUnit);
    printValue(u, layout.inchTemplate, split.inches);
    printLabel(u, layout.inchUnit);
}

}  // namespace tvx
