#include "figures/pattern_trace.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tvx {
namespace {

TEST(PatternRadius, LogAndLinearScalesAtTheirMarks) {
    struct Case {
        double db;
        double log;
    };
    for (const Case c :
         {Case{0, 1}, {-10, 0.566}, {-20, 0.329}, {-30, 0.180}, {-40, 0.077}, {-49.9, 0.0019}}) {
        EXPECT_NEAR(patternRadius(c.db, PatternScale::log), c.log, 0.0006) << c.db;
        EXPECT_DOUBLE_EQ(patternRadius(c.db, PatternScale::linear), 1 + c.db / 50) << c.db;
    }
    EXPECT_DOUBLE_EQ(patternRadius(-50, PatternScale::linear), 0);
}

// Tables of one value in every plane and angle.
PatternTables flatTables(float db) {
    PatternTables t;
    t.azimuth.fill(db);
    t.elevation.fill(db);
    t.azimuthDisplay.fill(db);
    t.elevationDisplay.fill(db);
    return t;
}

TEST(PatternTrace, FrontAtTheTopInAzimuthAndAtTheRightInElevation) {
    PatternTables t = flatTables(-20);
    t.azimuthDisplay[180] = 0;
    t.elevationDisplay[180] = 0;
    const double r20 = patternRadius(-20, PatternScale::log);
    TraceShape shape;
    const auto az = patternTrace(t, shape);
    // The start point, then a = 0 (the rear, at the bottom) and a = 180 (the top).
    EXPECT_DOUBLE_EQ(az[0].x, r20);  // the radius at 90 degrees
    EXPECT_DOUBLE_EQ(az[0].y, -r20);
    EXPECT_NEAR(az[1].x, 0, 1e-6);
    EXPECT_NEAR(az[1].y, -r20, 1e-6);
    EXPECT_NEAR(az[181].x, 0, 1e-6);
    EXPECT_NEAR(az[181].y, 1, 1e-6);

    shape.plane = PatternPlane::elevation;
    const auto el = patternTrace(t, shape);
    EXPECT_DOUBLE_EQ(el[0].x, -r20);
    EXPECT_DOUBLE_EQ(el[0].y, 0);
    EXPECT_NEAR(el[1].x, -r20, 1e-6);
    EXPECT_NEAR(el[181].x, 1, 1e-6);
    EXPECT_NEAR(el[181].y, 0, 1e-6);
    // Elevation has no null adjustments: 90 degrees lies straight down.
    EXPECT_NEAR(el[91].x, 0, 1e-6);
    EXPECT_NEAR(el[91].y, -r20, 1e-6);
}

TEST(PatternTrace, LogScaleUsesTheDisplayTablesAndLinearTheDataTables) {
    PatternTables t = flatTables(-50);
    t.elevationDisplay.fill(-49.9f);
    TraceShape shape;
    shape.plane = PatternPlane::elevation;
    EXPECT_NEAR(std::abs(patternTrace(t, shape)[1].x), patternRadius(-49.9f, PatternScale::log),
                1e-9);
    shape.scale = PatternScale::linear;
    EXPECT_EQ(patternTrace(t, shape)[1].x, 0);
}

TEST(PatternTrace, ANudgedPointRightOfTheNudgeGoesToMinusTheNudge) {
    // Only a radius below 0 (a value under the tables' floor) puts a point near 270
    // right of the axis; the nudge then must not push it further right.
    PatternTables t = flatTables(-10);
    t.azimuthDisplay[270] = -60;
    ASSERT_LT(patternRadius(-60, PatternScale::log), 0);
    TraceShape shape;
    shape.nullWidth = 1.5;
    EXPECT_DOUBLE_EQ(patternTrace(t, shape)[271].x, -0.01);
}

}  // namespace
}  // namespace tvx
