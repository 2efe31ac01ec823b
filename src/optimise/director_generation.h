// How the automatic modes generate directors 2..D from director 1: each spacing is the
// one before times the spacing factor, each length the one before times the length
// factor; and the factor tables the automatic design picks by element count.
//
// Pure code over the design record: no screen, no keyboard. The factors live in the
// program state (autoSpacingFactor, autoLengthFactor); the callers hand them in.
#pragma once

#include <optional>
#include <string>

#include "model/design.h"
#include "program/choice_texts.h"

namespace tvx {

struct DirectorFactors {
    float spacing = 1;     // each generated director spacing is the previous one times this
    float length = 0.99f;  // each generated director length is the previous one times this
};

// Table M (Max FB & bandwidth, or dimensions given) or table O (optimised spacings) for
// a design of elementCount elements; nothing below 4 elements, where the factors stay
// as they are. pi is the program's shared value (table M's formula uses it).
std::optional<DirectorFactors> autoFactorTable(int elementCount, bool tableM, float pi);

// What one fill generates.
enum class FillRule {
    lengthsOnly,        // a form edit of director 1's length (form column 41)
    spacingsOnly,       // a form edit of director 1's spacing (form column 17)
    positionsOnly,      // a form edit elsewhere: only the positions are derived
    bothFactors,        // option M, or dimensions given: lengths and spacings
    optimisedSpacings,  // the automatic design with option O or none: the quarter-wave rule
};

FillRule fillRuleFor(bool designReady, int formColumn, AutoDesignChoice autoDesignChoice,
                     bool dimensionsGiven);

// Generates directors 2..D from director 1 by the rule, then derives the positions of
// all directors from the reflector spacing on. Under optimisedSpacings the spacing factor
// may change (a spacing that reaches a quarter wavelength); the change stays in factors.
void fillDirectors(Design& design, DirectorFactors& factors, FillRule rule);

}  // namespace tvx
