// The automatic design's default dimensions: the reflector, the fed element and
// director 1 from rules of thumb in wavelengths, the other directors generated from
// director 1, everything worked out in metres from the frequency and the director count
// and converted to feet and inches at the end when the program works in them.
//
// Pure code over the design record: no screen, no keyboard.
#pragma once

#include "model/design.h"
#include "optimise/director_generation.h"

namespace tvx {

struct DefaultDesignChoice {
    bool optionM = false;   // Max FB & BandWidth; otherwise Optimized Spacings (or none)
    bool feet = false;      // the program works in feet/inches: the diameters were typed
                            // in inches and the whole design ends in feet
    float pi = 3.1415927f;  // the shared value, for the factor table of tapered designs
};

// Needs frequency, directorCount, elementCount and the diameters. A tapered design
// (compensationState 2) takes its factors from the tables first: its diameters are not
// asked on the form, whose field would otherwise have chosen them.
void computeDefaultDesign(Design& design, DirectorFactors& factors,
                          const DefaultDesignChoice& choice);

}  // namespace tvx
