// Where the pattern plot puts its trace: the radius of a dB value on the log and the
// linear scale, and the points of the trace in the plot's logical window (-1..1 both
// ways, y upwards, the 0 dB ring at radius 1). Pure computation.
#pragma once

#include <array>

#include "figures/pattern_tables.h"

namespace tvx {

enum class PatternScale { log, linear };
enum class PatternPlane { azimuth = 0, elevation = 1 };

// The log scale: r = 1 + y / (16.3142 - 0.675 y), which is 1 at 0 dB, 0.566 at -10 and
// 0.0019 at -49.9. The linear scale: r = 1 + y / 50, 0 at -50.
double patternRadius(double db, PatternScale scale);

struct TracePoint {
    double x = 0;
    double y = 0;
};

// How the trace bends near the azimuth plane's element-factor nulls.
struct TraceShape {
    PatternPlane plane = PatternPlane::azimuth;
    PatternScale scale = PatternScale::log;
    double nudge = 0.01;     // log scale: how far x is pushed past the null
    double nullWidth = 1.5;  // K, 0.75 x the element count
    // In free space the azimuth cut has its nulls along the elements, where the trace
    // starts and where the log scale's notch sits. The cut at a take-off angle over
    // ground has no null there: the trace then starts on its own first point.
    bool nullsAlongElements = true;
};

// The start point and then the points of angles 0..360, to be joined by segments.
// The log scale draws the display tables, the linear scale the data tables. In the
// azimuth plane 180 degrees is at the top, in the elevation plane at the right.
inline constexpr int kTracePoints = kPatternAngles + 1;
std::array<TracePoint, kTracePoints> patternTrace(const PatternTables& tables,
                                                  const TraceShape& shape);

}  // namespace tvx
