#include "analysis/feed_impedance.h"

namespace tvx {

// The two resistance factors below (12.8 % for every fed element, a further 4.4 % for a
// folded one) are the designer's empirical corrections, fixed numbers rather than
// anything derived from the geometry: one sinusoidal current per element gives too low a
// radiation resistance for a fed element among parasitic ones, whose real current
// departs from a sine near the feed, and these factors lift it toward measured beams.
// They are part of the designer's model and stay bit for bit; how far the corrected
// resistance still is from a method-of-moments solution, scripts/calibrate.sh measures.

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
