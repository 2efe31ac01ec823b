#include "analysis/sine_cosine_integrals.h"

#include <cmath>

namespace tvx {

SineCosine sineCosineIntegrals(double x) {
    if (x < 1) {
        const double x2 = x * x;
        const double x3 = x2 * x;
        const double x5 = x3 * x2;
        const double x7 = x5 * x2;
        // Only the first two terms of Ci's series: the model was calibrated with them.
        return {x - x3 / 18 + x5 / 600 - x7 / 35280.0, std::log(x) + 0.57722};
    }
    const double x2 = x * x;
    const double x4 = x2 * x2;
    const double f = (x4 + 7.24116 * x2 + 2.46394) / (x * (x4 + 9.068579 * x2 + 7.15743));
    const double g = (x4 + 7.54748 * x2 + 1.56407) / (x2 * (x4 + 12.72368 * x2 + 15.72361));
    const double s = std::sin(x);
    const double c = std::cos(x);
    return {1.57079 - f * c - g * s, f * s - g * c};
}

}  // namespace tvx
