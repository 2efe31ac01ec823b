/*
 * Computes the array-factor pattern in two passes. computePatternPower sums each element's
 * current, phased by its distance from the front element. This gives power in the elevation plane
 * and, with a cosine element factor, in the azimuth plane, for angles 0..180 mirrored onto
 * 181..360, and it records each plane's peak. normalisePattern then turns every power into dB
 * relative to that peak, with separate data and display floors; it depends on the peaks the first
 * pass leaves, so patternTables runs the two in that order. beamwidth reads a dB table back for
 * its half-power width.
 */
#include "figures/pattern_tables.h"

#include <algorithm>
#include <cmath>

namespace tvx {

namespace {

// The pattern's own value of pi, held as a single.
constexpr float kPi = 3.1415927f;
constexpr int kHalfTurn = 180;

// The largest value so far and its angle: only a strictly greater value replaces it.
void keepPeak(float value, int angle, float& peakPower, int& peak) {
    if (value > peakPower) {
        peakPower = value;
        peak = angle;
    }
}

// 4.343 x ln r above the threshold, else the floor; a plane of no power is all floor.
float relativeDb(float value, float peakPower, float threshold, float floor) {
    // Written as !(> 0) so that a zero or NaN peak also gives the floor, and the division below
    // never divides by zero.
    if (!(peakPower > 0)) return floor;
    const float ratio = std::max(value, 0.0f) / peakPower;
    // 4.343 is 10 / ln 10, turning the natural log of a power ratio into dB: a ratio of 0.5 gives
    // 4.343 x -0.693, about -3.01 dB.
    return ratio > threshold ? 4.343f * std::log(ratio) : floor;
}

}  // namespace

void computePatternPower(const PatternSource& source, PatternTables& tables) {
    tables.azimuth.fill(0);
    tables.elevation.fill(0);
    tables.azimuthPeak = tables.elevationPeak = 0;
    tables.azimuthPeakPower = tables.elevationPeakPower = 0;
    const int n = source.elementCount;
    const auto shortest =
        std::min({source.frontDistance.size(), source.currentRe.size(), source.currentIm.size()});
    // The spans are indexed 1..n, so each needs more than n entries; phase has 18 slots, which is
    // why n stops at 17.
    if (n < 1 || n > 17 || static_cast<std::size_t>(n) >= shortest) return;

    // psi = d x k x cos a: the product d x k is the same at every angle.
    const float k = source.frequency * kPi * 2 / 300;
    std::array<float, 18> phase{};
    for (int i = 1; i <= n; ++i)
        phase[i] = source.frontDistance[i] * k;

    for (int a = 0; a <= kHalfTurn; ++a) {
        const float c = std::cos(static_cast<float>(a) * kPi / 180);
        float re = 0, im = 0, reC = 0, imC = 0;
        for (int i = 1; i <= n; ++i) {
            const float psi = phase[i] * c;
            const float cosPsi = std::cos(psi), sinPsi = std::sin(psi);
            const float currentRe = source.currentRe[i], currentIm = source.currentIm[i];
            // The current times e^(+j psi).
            const float termRe = currentRe * cosPsi - currentIm * sinPsi;
            const float termIm = currentIm * cosPsi + currentRe * sinPsi;
            re += termRe;
            im += termIm;
            // Every term is weighted by the same c, so azimuth power equals elevation power times
            // c squared; at 90 degrees c is 0, which puts the azimuth null along the elements.
            reC += termRe * c;
            imC += termIm * c;
        }
        tables.elevation[a] = re * re + im * im;
        tables.azimuth[a] = reC * reC + imC * imC;
        keepPeak(tables.elevation[a], a, tables.elevationPeakPower, tables.elevationPeak);
        // Peaks are sought over 0..180 only; keepPeak's strict comparison lets the smaller angle
        // win a tie.
        keepPeak(tables.azimuth[a], a, tables.azimuthPeakPower, tables.azimuthPeak);
    }
    for (int a = kHalfTurn + 1; a < kPatternAngles; ++a) {
        // Mirrors about 180: angle 181 copies 179, and 360 copies 0.
        tables.elevation[a] = tables.elevation[360 - a];
        tables.azimuth[a] = tables.azimuth[360 - a];
    }
}

void normalisePattern(PatternTables& tables) {
    for (int a = 0; a < kPatternAngles; ++a) {
        const float az = tables.azimuth[a], el = tables.elevation[a];
        // The data tables floor at ratios up to 0.00001 (-50 dB); the display tables use 0.000011,
        // just above, with a -49.9 floor.
        tables.azimuth[a] = relativeDb(az, tables.azimuthPeakPower, 0.00001f, kPatternFloor);
        tables.elevation[a] = relativeDb(el, tables.elevationPeakPower, 0.00001f, kPatternFloor);
        tables.azimuthDisplay[a] =
            relativeDb(az, tables.azimuthPeakPower, 0.000011f, kPatternDisplayFloor);
        tables.elevationDisplay[a] =
            relativeDb(el, tables.elevationPeakPower, 0.000011f, kPatternDisplayFloor);
    }
}

PatternTables patternTables(const PatternSource& source) {
    PatternTables tables;
    computePatternPower(source, tables);
    normalisePattern(tables);
    return tables;
}

std::optional<float> beamwidth(const PatternTable& table, int peak) {
    if (peak < 0 || peak >= kPatternAngles) return std::nullopt;
    int a = peak;
    // Walks upward from the peak only; the width is the high-side distance scaled by 1.95.
    // Example: peak 180, table[189] = -2.5, table[190] = -3.5 gives a crossing of 189 + (-0.5 /
    // -1.0) = 189.5 and a width of 9.5 x 1.95 = 18.525.
    while (a < kPatternAngles && table[a] > -3)
        ++a;
    // a == peak means the peak itself is at or below -3 dB; a == kPatternAngles means no crossing
    // was found. Both exclusions also keep a - 1 a valid index.
    if (a == kPatternAngles || a == peak) return std::nullopt;
    const double below = table[a], before = table[a - 1];
    const double crossing = (a - 1) + (-3 - before) / (below - before);
    return static_cast<float>((crossing - peak) * 1.95);
}

}  // namespace tvx
