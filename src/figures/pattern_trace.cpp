#include "figures/pattern_trace.h"

#include <cmath>

namespace tvx {

namespace {

constexpr double kPi = 3.1415927f;  // the pattern's pi, a single

// Near 270 degrees on the log scale the trace is pushed just left of the axis, so the
// null between the lobes shows as one thin notch.
double logNullX(double x, int a, const TraceShape& shape) {
    const double k = shape.nullWidth;
    if (270 - k < a && a < 270 + k) {
        x += shape.nudge;
        if (x > shape.nudge) x = -shape.nudge;
    }
    return x;
}

// The linear scale widens the trace near 90 degrees (and closes it onto the axis at 90
// itself) and narrows it near 270.
double linearNullX(double x, int a, const TraceShape& shape) {
    const double k = shape.nullWidth;
    if (90 - k / 2 < a && a < 90 + k / 2) {
        x *= 1.25;
        if (a == 90) x = 0;
    }
    if (k + 264 < a && a < 0.75 * k + 270) {
        x /= 1.5;
        if (x > 0.03) x = 0;
    }
    return x;
}

}  // namespace

double patternRadius(double db, PatternScale scale) {
    if (scale == PatternScale::linear) return 1 + db / 50;
    return 1 + db / (16.3142 - 0.675 * db);
}

std::array<TracePoint, kTracePoints> patternTrace(const PatternTables& tables,
                                                  const TraceShape& shape) {
    const int plane = static_cast<int>(shape.plane);
    const PatternTable& table =
        shape.scale == PatternScale::log ? tables.display(plane) : tables.table(plane);
    const auto radius = [&](int a) { return patternRadius(table[a], shape.scale); };
    const bool azimuth = shape.plane == PatternPlane::azimuth;

    std::array<TracePoint, kTracePoints> points{};
    points[0] = azimuth ? TracePoint{radius(90), -radius(0)} : TracePoint{-radius(0), 0};
    const bool shapeNulls = azimuth && shape.nullsAlongElements;
    for (int a = 0; a < kPatternAngles; ++a) {
        const double angle = azimuth ? a * kPi / 180 - kPi / 2 : a * kPi / 180 + kPi;
        double x = radius(a) * std::cos(angle);
        const double y = radius(a) * std::sin(angle);
        if (shapeNulls)
            x = shape.scale == PatternScale::log ? logNullX(x, a, shape) : linearNullX(x, a, shape);
        points[a + 1] = {x, y};
    }
    if (azimuth && !shape.nullsAlongElements) points[0] = points[1];
    return points;
}

}  // namespace tvx
