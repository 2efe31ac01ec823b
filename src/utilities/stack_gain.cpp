#include "utilities/stack_gain.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tvx {
namespace {

constexpr double kPi = std::numbers::pi;
// The midpoint rule in both angles; the steps follow the narrower beamwidth and the
// array factor's lobes, which narrow as the spacing grows (2D / lambda of them from
// the boom to the back, 4D / lambda around it).
constexpr double kStepsPerBeamwidth = 60;
constexpr double kStepsPerArrayLobe = 40;
constexpr int kMinimumPolarSteps = 360;
constexpr int kMinimumAzimuthSteps = 128;

struct Grid {
    int polarSteps;
    int azimuthSteps;
};

Grid integrationGrid(const StackSpacings& spacings, double wavelength, double narrowest) {
    const double spacingInWaves = std::max(spacings.vertical, spacings.sideBySide) / wavelength;
    const double polar =
        std::max(180 * kStepsPerBeamwidth / narrowest, 2 * spacingInWaves * kStepsPerArrayLobe);
    const double azimuth = 4 * spacingInWaves * kStepsPerArrayLobe;
    return {std::max(kMinimumPolarSteps, int(std::ceil(polar))),
            std::max(kMinimumAzimuthSteps, int(std::ceil(azimuth)))};
}

// The exponent m of cos^2m(theta/2) that is half power at theta = beamwidth / 2.
double lobeExponent(double beamwidthDegrees) {
    const double quarter = beamwidthDegrees * kPi / 180 / 4;
    return std::log(0.5) / (2 * std::log(std::cos(quarter)));
}

// |sum of exp(j k d.u)|^2 over the beams, for direction cosines uy (along the
// elements) and uz (up).
double arrayFactor(const StackSpacings& spacings, double k, double uy, double uz) {
    double factor = 1;
    if (spacings.vertical > 0) factor *= 2 + 2 * std::cos(k * spacings.vertical * uz);
    if (spacings.sideBySide > 0) factor *= 2 + 2 * std::cos(k * spacings.sideBySide * uy);
    return factor;
}

}  // namespace

double stackingGainDb(const StackSpacings& spacings, double frequency, double eBeamwidth,
                      double hBeamwidth) {
    const double wavelength = wavelengthMetres(frequency);
    const double k = 2 * kPi / wavelength;
    const int beams = (spacings.vertical > 0 ? 2 : 1) * (spacings.sideBySide > 0 ? 2 : 1);
    const Grid grid = integrationGrid(spacings, wavelength, std::min(eBeamwidth, hBeamwidth));
    const double dTheta = kPi / grid.polarSteps;
    const double dPhi = 2 * kPi / grid.azimuthSteps;
    double single = 0;
    double stacked = 0;
    for (int j = 0; j < grid.azimuthSteps; ++j) {
        const double phi = (j + 0.5) * dPhi;
        const double c = std::cos(phi) / eBeamwidth;
        const double s = std::sin(phi) / hBeamwidth;
        const double m = lobeExponent(1 / std::sqrt(c * c + s * s));
        for (int i = 0; i < grid.polarSteps; ++i) {
            const double theta = (i + 0.5) * dTheta;
            const double weight = std::pow(std::cos(theta / 2), 2 * m) * std::sin(theta);
            single += weight;
            stacked += weight * arrayFactor(spacings, k, std::sin(theta) * std::cos(phi),
                                            std::sin(theta) * std::sin(phi));
        }
    }
    return 10 * std::log10(double(beams) * beams * single / stacked);
}

}  // namespace tvx
