/*
 * Checks a ground, and wires against it, and computes real ground's complex permittivity and
 * Fresnel coefficients. Perfect ground and free space get fixed factors instead.
 */
#include "precise/ground.h"

#include <algorithm>
#include <cmath>

namespace tvx::precise {

namespace {

// 1 / (2 pi eps0) in ohm metres per MHz: sigma / (omega eps0) = this * sigma / f.
constexpr double kConductanceScale = 17975.103584;

}  // namespace

std::string_view groundFault(const Ground& g) {
    // Only real ground has soil values to check; isfinite also rejects NaN and infinities.
    if (g.kind != GroundKind::real) return {};
    if (!std::isfinite(g.conductivity) || g.conductivity < 0)
        return "the ground's conductivity is negative or not a number";
    if (!std::isfinite(g.permittivity) || g.permittivity < 1)
        return "the ground's relative permittivity is below 1 or not a number";
    return {};
}

double lowestHeight(double radius, double mhz) {
    // At 14 MHz, 0.001 wavelength is 0.0214 m, so a wire of 10 mm radius (twice is 0.02 m) must
    // lie above 0.0214 m.
    return std::max(0.001 * 299.792458 / mhz, 2 * radius);
}

std::string_view groundFault(const Ground& ground, const WireGeometry& g) {
    if (const auto fault = groundFault(ground); !fault.empty()) return fault;
    if (ground.kind == GroundKind::freeSpace) return {};
    for (const Wire& w : g.wires) {
        double radius = 0;
        for (int s = 0; s < w.sectionCount; ++s)
            radius = std::max(radius, g.sections[w.firstSection + s].radius);
        // The negated test makes a NaN height fail too.
        if (!(w.start.z > lowestHeight(radius, g.frequency)))
            return "a wire is not above the ground by more than 0.001 wavelength and twice its "
                   "radius";
    }
    return {};
}

Complex complexPermittivity(const Ground& g, double mhz) {
    // Average ground (0.005 S/m, 13) at 14 MHz gives 13 - j6.42.
    return {g.permittivity, -kConductanceScale * g.conductivity / mhz};
}

Reflection fresnel(const Ground& g, double mhz, double elevation) {
    if (g.kind == GroundKind::perfect) return {-1.0, 1.0};
    if (g.kind == GroundKind::freeSpace) return {0.0, 0.0};
    const Complex eps = complexPermittivity(g, mhz);
    const double s = std::sin(elevation);
    const double c = std::cos(elevation);
    const Complex root = std::sqrt(eps - c * c);
    return {(s - root) / (s + root), (eps * s - root) / (eps * s + root)};
}

Complex imageFactor(const Ground& g, double mhz) {
    if (g.kind == GroundKind::freeSpace) return 0.0;
    // At elevation pi/2, sin is 1 and cos 0, so the coefficient is (1 - sqrt eps) / (1 + sqrt
    // eps); for eps 81 alone this is -0.8.
    return fresnel(g, mhz, std::acos(0.0)).horizontal;
}

}  // namespace tvx::precise
