/*
 * Models the folded fed element from its two equal conductors: the two arcosh terms of their
 * separation-to-radius ratio give the step-up and the line impedance, and the element's electrical
 * half angle gives the stub reactance.
 */
#include "analysis/folded_dipole.h"

#include <cmath>

namespace tvx {

namespace {

double arcosh(double t) {
    return std::log(t + std::sqrt(t * t - 1));
}

}  // namespace

bool foldedDiameterTooLarge(float diameterMm, float separationMm) {
    // With a 10 mm separation the limit is 4.66 mm, so a 5 mm conductor is refused and a 4 mm one
    // accepted.
    const float limit = static_cast<float>(0.466 * separationMm);
    return diameterMm >= limit;
}

FoldedDipole foldedDipole(float diameterMm, float separationMm, float lengthM, double k) {
    const double sf = separationMm * 0.001;
    const double r = diameterMm * 0.001 / 2;
    const double rho = 1;  // both conductors have the element's diameter
    // With rho = 1 both arcosh arguments reduce to s / 2, so a1 equals a2 and stepUp comes out as
    // 1.
    const double s = sf / r;
    const double a1 = arcosh((s * s - rho * rho + 1) / (2 * s));
    const double a2 = arcosh((s * s + rho * rho - 1) / (2 * rho * s));
    FoldedDipole f;
    f.stepUp = static_cast<float>(a1 / a2);
    f.lineImpedance = static_cast<float>(60 * (a1 + a2));
    f.equivalentRadius =
        static_cast<float>(r * std::exp((rho * rho * std::log(rho) + 2 * rho * std::log(s)) /
                                        ((1 + rho) * (1 + rho))));
    const double halfAngle = k * lengthM / 2;
    const double t = std::cos(halfAngle);
    // Near a half wave the quotient explodes; the stub is then as good as open.
    f.stubReactance = std::fabs(t) <= 0.001
                          ? 1e8f
                          : static_cast<float>(std::sin(halfAngle) * f.lineImpedance / t);
    return f;
}

}  // namespace tvx
