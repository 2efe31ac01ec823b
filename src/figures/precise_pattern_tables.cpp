/*
 * Fills PatternTables from the precise solver's far field rather than from an array factor. Each
 * table angle becomes a unit direction, which is converted to the solver's theta and phi, and the
 * power gain is summed over both polarisations. Free-space tables take their peaks over 0..180 and
 * are normalised to them. groundPatternTables recomputes the azimuth plane on a cone lifted to the
 * take-off angle and normalises both planes to a given gain instead.
 */
#include "figures/precise_pattern_tables.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace tvx {

namespace {

struct Direction {
    double theta = 0, phi = 0;
};

// The direction of a unit vector as the solver's angles: theta from +z, phi from +x.
Direction directionOf(double x, double y, double z) {
    // The clamp keeps acos defined when rounding in cos and sin leaves z slightly beyond plus or
    // minus 1.
    return {std::acos(std::clamp(z, -1.0, 1.0)), std::atan2(y, x)};
}

double powerGain(const precise::Solver& solver, Direction d) {
    const precise::FarField f = solver.farField(d.theta, d.phi);
    // std::norm is the squared magnitude, so this is |E theta|^2 + |E phi|^2.
    return std::norm(f.theta) + std::norm(f.phi);
}

void keepPeak(float value, int angle, float& peakPower, int& peak) {
    if (value > peakPower) {
        peakPower = value;
        peak = angle;
    }
}

}  // namespace

void computePrecisePatternPower(const precise::Solver& solver, PatternTables& tables) {
    tables.azimuthPeak = tables.elevationPeak = 0;
    tables.azimuthPeakPower = tables.elevationPeakPower = 0;
    for (int a = 0; a < kPatternAngles; ++a) {
        // Table angle a looks (a - 180) degrees away from the front.
        const double off = (a - 180) * std::numbers::pi / 180;
        const double c = std::cos(off), s = std::sin(off);
        tables.azimuth[a] = static_cast<float>(powerGain(solver, directionOf(c, s, 0)));
        // In the elevation plane a = 270 points to +z (the zenith) and a = 90 to -z.
        tables.elevation[a] = static_cast<float>(powerGain(solver, directionOf(c, 0, s)));
        // All 361 angles are computed, but peaks are taken over 0..180 only.
        if (a > 180) continue;
        keepPeak(tables.azimuth[a], a, tables.azimuthPeakPower, tables.azimuthPeak);
        keepPeak(tables.elevation[a], a, tables.elevationPeakPower, tables.elevationPeak);
    }
}

PatternTables precisePatternTables(const precise::Solver& solver) {
    PatternTables tables;
    computePrecisePatternPower(solver, tables);
    normalisePattern(tables);
    return tables;
}

PatternTables groundPatternTables(const precise::Solver& solver, double takeOff,
                                  double gainAtTakeOff) {
    PatternTables tables;
    // This pass supplies the elevation table; its azimuth values are overwritten by the lifted
    // cone below.
    computePrecisePatternPower(solver, tables);
    const double lift = takeOff * std::numbers::pi / 180;
    // Only the peak angles are reset here; the peak powers are replaced after the loop.
    tables.elevationPeak = tables.azimuthPeak = 0;
    float elevationTop = 0, azimuthTop = 0;
    for (int a = 0; a < kPatternAngles; ++a) {
        const double off = (a - 180) * std::numbers::pi / 180;
        const double c = std::cos(lift);
        tables.azimuth[a] = static_cast<float>(
            powerGain(solver, directionOf(c * std::cos(off), c * std::sin(off), std::sin(lift))));
        if (a <= 180) keepPeak(tables.azimuth[a], a, azimuthTop, tables.azimuthPeak);
        // The elevation table is left as computed; its peak is sought over 180..360, the sky half.
        if (a >= 180) keepPeak(tables.elevation[a], a, elevationTop, tables.elevationPeak);
    }
    // Both planes are normalised to gainAtTakeOff turned from dB into a power ratio (12 dBi gives
    // about 15.85), not to the peak powers found above.
    tables.azimuthPeakPower = tables.elevationPeakPower =
        static_cast<float>(std::pow(10.0, gainAtTakeOff / 10));
    normalisePattern(tables);
    return tables;
}

}  // namespace tvx
