// Designs the analysis tests share.
#pragma once

#include "model/design.h"

namespace tvx::test {

inline constexpr double kLambda = 300 / 14.2;  // about 21.13 m

// Reflector 0.5, fed element 0.473 and director 0.44 wavelengths long, 25 mm thick,
// at 0, 0.15 and 0.30 wavelengths, at 14.2 MHz.
inline Design threeElementDesign() {
    Design d;
    d.frequency = 14.2f;
    d.directorCount = 1;
    d.elementLength[1] = static_cast<float>(0.5 * kLambda);
    d.elementLength[2] = static_cast<float>(0.473 * kLambda);
    d.elementLength[3] = static_cast<float>(0.44 * kLambda);
    for (int i = 1; i <= 3; ++i)
        d.elementDiameter[i] = 25;
    d.elementPosition[2] = static_cast<float>(0.15 * kLambda);
    d.directorSpacing[1] = static_cast<float>(0.15 * kLambda);
    return d;
}

// The same elements crowded together: both spacings 1 m, a 10.24 m fed element. Its
// factorisation meets pivots with a negative real part.
inline Design closeSpacedDesign() {
    Design d = threeElementDesign();
    d.elementPosition[2] = 1;
    d.directorSpacing[1] = 1;
    d.elementLength[2] = 10.24f;
    return d;
}

}  // namespace tvx::test
