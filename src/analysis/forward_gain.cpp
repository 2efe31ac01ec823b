#include "analysis/forward_gain.h"

#include <cmath>

namespace tvx {

double decibels(double ratio) {
    return 10 * std::log(ratio) * 0.4343;
}

GainResults forwardGainAndRatio(const ElementGeometry& g, const ElementArray& currentRe,
                                const ElementArray& currentIm, float pi) {
    double fRe = 0, fIm = 0;    // forward field, gain weights
    double gfRe = 0, gfIm = 0;  // forward field, front-to-back weights
    double gbRe = 0, gbIm = 0;  // backward field, front-to-back weights
    for (int i = 1; i <= g.n; ++i) {
        const ElementTrig& e = g.trig[i];
        const double kx = g.k * g.position[i];
        const double c = std::cos(kx);
        const double s = std::sin(kx);
        const double w = (1 - e.cosKh) / e.sinKh;
        const double v = (10 - e.cosKh) / 10 + e.sinKh;
        const double ir = currentRe[i];
        const double ii = currentIm[i];
        fRe += (ir * c - ii * s) * w;
        fIm += (ir * s + ii * c) * w;
        gfRe += (ir * c - ii * s) * v;
        gfIm += (ir * s + ii * c) * v;
        gbRe += (ir * c + ii * s) * v;
        gbIm += (ii * c - ir * s) * v;
    }
    fRe *= 60;
    fIm *= 60;
    // Input power of the 1 V source is Re I(2) / 2; free space taken as 370 ohms.
    const double gain = (fRe * fRe + fIm * fIm) / (double(currentRe[2]) * 370) * pi * 4;
    const double ratio = (gfRe * gfRe + gfIm * gfIm) / (gbRe * gbRe + gbIm * gbIm);
    return {static_cast<float>(decibels(gain)), static_cast<float>(decibels(ratio))};
}

}  // namespace tvx
