#include "analysis/feed_impedance.h"

namespace tvx {

FeedImpedance dipoleFeedImpedance(float currentRe, float currentIm) {
    const double magnitude2 = double(currentRe) * currentRe + double(currentIm) * currentIm;
    FeedImpedance z;
    z.resistance = static_cast<float>(currentRe / magnitude2);
    z.reactance = static_cast<float>(-currentIm / magnitude2);
    z.resistance = static_cast<float>(z.resistance + 0.128 * z.resistance);
    return z;
}

FeedImpedance foldedFeedImpedance(const FeedImpedance& dipoleMode, const FoldedDipole& fold) {
    const double q = (1.0 + fold.stepUp) * (1.0 + fold.stepUp);
    const double rd = dipoleMode.resistance;
    const double xd = dipoleMode.reactance;
    const double xt = fold.stubReactance;
    // 2 q Zd (j Xt) / (q Zd + 2 j Xt)
    const double a = -2 * q * xt * xd;
    const double b = 2 * q * rd * xt;
    const double c = q * rd;
    const double d = q * xd + 2 * xt;
    const double den = c * c + d * d;
    FeedImpedance z;
    z.resistance = static_cast<float>((a * c + b * d) / den);
    z.reactance = static_cast<float>((b * c - a * d) / den);
    z.resistance = static_cast<float>(z.resistance + 0.044 * z.resistance);
    return z;
}

}  // namespace tvx
