// The trace shapes the display profiles give: how wide the nulls are bent and how far
// points are nudged, on each scale.
#include "plots/pattern_drawing.h"

#include <gtest/gtest.h>

#include <cmath>

#include "figures/pattern_trace.h"

namespace tvx {
namespace {

// Tables of one value in every plane and angle.
PatternTables flatTables(float db) {
    PatternTables t;
    t.azimuth.fill(db);
    t.elevation.fill(db);
    t.azimuthDisplay.fill(db);
    t.elevationDisplay.fill(db);
    return t;
}

// How far the null adjustments moved the x of angle a in the azimuth plane.
double adjustment(const PatternTables& t, const TraceShape& shape, int a) {
    const double angle = a * double(3.1415927f) / 180 - double(3.1415927f) / 2;
    const float db = shape.scale == PatternScale::log ? t.azimuthDisplay[a] : t.azimuth[a];
    return patternTrace(t, shape)[a + 1].x - patternRadius(db, shape.scale) * std::cos(angle);
}

TEST(PatternTrace, LogAzimuthNudgesOnlyWithinKOf270) {
    const PatternTables t = flatTables(-10);
    const PatternProfile& vga = patternProfile(12);
    // N = 2: K = 1.5, so 269, 270 and 271 are nudged, 268 and 272 are not.
    const TraceShape two = patternTraceShape(vga, PatternPlane::azimuth, PatternScale::log, 2);
    EXPECT_DOUBLE_EQ(two.nullWidth, 1.5);
    EXPECT_DOUBLE_EQ(two.nudge, 0.01);
    for (int a : {269, 270, 271})
        EXPECT_NEAR(adjustment(t, two, a), 0.01, 1e-9) << a;
    for (int a : {268, 272, 90, 180})
        EXPECT_NEAR(adjustment(t, two, a), 0, 1e-9) << a;
    // Other profiles nudge by 0.013; N = 3 widens the band to 268..272.
    const TraceShape three =
        patternTraceShape(patternProfile(9), PatternPlane::azimuth, PatternScale::log, 3);
    EXPECT_NEAR(adjustment(t, three, 268), 0.013, 1e-9);
    EXPECT_NEAR(adjustment(t, three, 267), 0, 1e-9);
}

// Over ground the cut at the take-off angle is not null along the elements: starting at
// the free-space start point drew a stray line from (r(90), -r(0)) to the first point,
// and the notch near 270 degrees bent a trace that has no null there.
TEST(PatternTrace, AnAzimuthCutWithoutNullsStartsOnItsFirstPointAndKeepsItsShape) {
    for (const PatternScale scale : {PatternScale::log, PatternScale::linear}) {
        const PatternTables t = flatTables(-10);
        TraceShape shape = patternTraceShape(patternProfile(12), PatternPlane::azimuth, scale, 3);
        shape.nullsAlongElements = false;
        const auto points = patternTrace(t, shape);
        EXPECT_EQ(points[0].x, points[1].x);
        EXPECT_EQ(points[0].y, points[1].y);
        const double r = patternRadius(-10, scale);
        for (int a : {89, 90, 91, 268, 270, 271}) {
            const double angle = a * double(3.1415927f) / 180 - double(3.1415927f) / 2;
            EXPECT_NEAR(points[a + 1].x, r * std::cos(angle), 1e-12) << a;
        }
    }
}

TEST(PatternTrace, LinearAzimuthClosesOnTheAxisAt90AndNarrowsNear270) {
    const PatternTables t = flatTables(-10);
    const TraceShape shape =
        patternTraceShape(patternProfile(12), PatternPlane::azimuth, PatternScale::linear, 3);
    ASSERT_DOUBLE_EQ(shape.nullWidth, 2.25);
    const auto points = patternTrace(t, shape);
    EXPECT_EQ(points[91].x, 0.0);  // exactly on the axis
    const double r = patternRadius(-10, PatternScale::linear);
    const auto plainX = [&](int a) {
        return r * std::cos(a * double(3.1415927f) / 180 - double(3.1415927f) / 2);
    };
    // 88.875 < a < 91.125: 89 and 91 widened by 1.25.
    EXPECT_NEAR(points[90].x, 1.25 * plainX(89), 1e-12);
    EXPECT_NEAR(points[92].x, 1.25 * plainX(91), 1e-12);
    EXPECT_NEAR(points[89].x, plainX(88), 1e-12);
    // 266.25 < a < 271.6875: x / 1.5 (x is left of the axis there, so it stays).
    for (int a = 267; a <= 271; ++a)
        EXPECT_NEAR(points[a + 1].x, plainX(a) / 1.5, 1e-12) << a;
    EXPECT_NEAR(points[267].x, plainX(266), 1e-12);
    EXPECT_NEAR(points[273].x, plainX(272), 1e-12);
}

}  // namespace
}  // namespace tvx
