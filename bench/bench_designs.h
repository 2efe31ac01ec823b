// The designs the benchmarks measure.
#pragma once

#include "model/design.h"

namespace tvx::bench {

// A plausible Yagi at 14.2 MHz: reflector, fed element and tapering directors.
inline Design plausibleYagi(int elements) {
    Design d;
    const double lambda = 300 / 14.2;
    d.frequency = 14.2f;
    d.directorCount = static_cast<float>(elements - 2);
    d.elementLength[1] = static_cast<float>(0.5 * lambda);
    d.elementLength[2] = static_cast<float>(0.473 * lambda);
    d.elementPosition[2] = static_cast<float>(0.15 * lambda);
    for (int i = 1; i <= elements; ++i)
        d.elementDiameter[i] = 25;
    for (int i = 3; i <= elements; ++i) {
        d.elementLength[i] = static_cast<float>((0.445 - 0.002 * (i - 3)) * lambda);
        d.directorSpacing[i - 2] = static_cast<float>((0.15 + 0.01 * (i - 3)) * lambda);
    }
    return d;
}

}  // namespace tvx::bench
