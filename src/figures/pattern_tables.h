// The radiation pattern of an analysed design in its two principal planes: the array
// factor of the element currents in free space, with a cosine element factor in the
// azimuth plane, as relative dB tables over the whole angles 0..360 from the boom axis
// (0 the rear, 180 the direction of the front-most element). Pure computation: no
// screen, no keyboard.
#pragma once

#include <array>
#include <optional>
#include <span>

namespace tvx {

inline constexpr int kPatternAngles = 361;  // whole degrees 0..360
using PatternTable = std::array<float, kPatternAngles>;

// Floors of the tables: the data tables hold -50 dB where the power ratio is at or
// below 0.00001, the display tables (drawn by the log scale) -49.9 dB at or below
// 0.000011.
inline constexpr float kPatternFloor = -50.0f;
inline constexpr float kPatternDisplayFloor = -49.9f;

// What the pattern is computed from, as the analysis leaves it. Arrays are indexed
// 1..elementCount like the design's.
struct PatternSource {
    float frequency = 0;  // MHz, of the analysis that left the currents
    int elementCount = 0;
    std::span<const float> frontDistance;  // m behind the front-most element
    std::span<const float> currentRe;
    std::span<const float> currentIm;
};

struct PatternTables {
    // Power first (after computePatternPower), then dB relative to the plane's peak
    // (after normalisePattern).
    PatternTable azimuth{};
    PatternTable elevation{};
    PatternTable azimuthDisplay{};
    PatternTable elevationDisplay{};
    // The strongest angle of each plane in 0..180 (ties keep the smaller angle) and
    // its power.
    int azimuthPeak = 0;
    int elevationPeak = 0;
    float azimuthPeakPower = 0;
    float elevationPeakPower = 0;

    const PatternTable& table(int plane) const { return plane == 0 ? azimuth : elevation; }
    const PatternTable& display(int plane) const {
        return plane == 0 ? azimuthDisplay : elevationDisplay;
    }
    int peak(int plane) const { return plane == 0 ? azimuthPeak : elevationPeak; }
};

// First pass: the powers of both planes at 0..180, mirrored onto 180..360, and the
// peaks. An element count outside 1..17 (or arrays too short for it) gives zero power.
void computePatternPower(const PatternSource& source, PatternTables& tables);

// Second pass: every power as dB relative to its plane's peak, with the floors above.
// A plane without power (no currents) is at the floor everywhere.
void normalisePattern(PatternTables& tables);

// Both passes.
PatternTables patternTables(const PatternSource& source);

// The 3 dB beamwidth in degrees of a dB table with its peak angle: the -3 dB crossing
// on the high-angle side of the peak, interpolated between whole angles, taken as
// (crossing - peak) x 1.95. Nothing when the table stays above -3 dB from the peak up
// to 360 degrees (or is below it at the peak itself).
std::optional<float> beamwidth(const PatternTable& table, int peak);

}  // namespace tvx
