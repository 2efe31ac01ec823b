/*
 * Closed-form stacking figures: the wavelength from the speed of light, the rule-of-thumb spacing
 * for each stacked plane, the beam count, each phasing line's reach and the quarter-wave harness.
 * The screen passes spacings from stackSpacings into junctionReach, and that reach into
 * phasingHarness.
 */
#include "utilities/stacking_formulas.h"

#include <cmath>
#include <numbers>

namespace tvx {
namespace {

constexpr double kSpeedOfLight = 299.792458;  // in m x MHz

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

}  // namespace

double wavelengthMetres(double frequency) {
    return kSpeedOfLight / frequency;
}

double ruleOfThumbSpacing(double wavelength, double beamwidth) {
    // At 145 MHz the wavelength is about 2.068 m, so a 30-degree beamwidth gives 2.068 / (2 sin
    // 15°), about 4.0 m.
    return wavelength / (2 * std::sin(radians(beamwidth) / 2));
}

StackSpacings stackSpacings(StackArrangement arrangement, double frequency, double eBeamwidth,
                            double hBeamwidth) {
    const double lambda = wavelengthMetres(frequency);
    StackSpacings spacings;
    if (arrangement != StackArrangement::SideBySide)
        spacings.vertical = ruleOfThumbSpacing(lambda, hBeamwidth);
    if (arrangement != StackArrangement::Vertical)
        spacings.sideBySide = ruleOfThumbSpacing(lambda, eBeamwidth);
    return spacings;
}

int beamCount(StackArrangement arrangement) {
    return arrangement == StackArrangement::TwoByTwo ? 4 : 2;
}

double junctionReach(const StackSpacings& spacings) {
    return std::hypot(spacings.vertical, spacings.sideBySide) / 2;
}

PhasingHarness phasingHarness(double frequency, double velocityFactor, double cableImpedance,
                              double beamImpedance, int beams, double reach) {
    const double quarterWave = velocityFactor * wavelengthMetres(frequency) / 4;
    PhasingHarness harness;
    // A reach that a multiple meets to within rounding needs no longer line.
    constexpr double kSlack = 1e-9;
    // This finds the smallest odd n with n quarter waves at least the reach. A reach of 2.5
    // quarter waves gives ceil(0.75) = 1, so n = 3. A reach of zero gives ceil(-0.5) = 0, so n =
    // 1.
    harness.quarterWaves = 2 * int(std::ceil((reach / quarterWave - 1) / 2 - kSlack)) + 1;
    // Never fewer than one quarter wave.
    if (harness.quarterWaves < 1) harness.quarterWaves = 1;
    harness.length = harness.quarterWaves * quarterWave;
    harness.impedanceAtJunction = cableImpedance * cableImpedance / beamImpedance;
    harness.junctionImpedance = harness.impedanceAtJunction / beams;
    // Setting Z0² / Zb / beams equal to Zb gives Z0 = Zb √beams. For example, 50 Ω and 2 beams
    // give 70.7 Ω.
    harness.cableForMatchedJunction = beamImpedance * std::sqrt(double(beams));
    return harness;
}

}  // namespace tvx
