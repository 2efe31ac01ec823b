/*
 * Tests directorCount, which turns the float a design holds into a whole count: halves round to
 * even, results are clamped to 0..15, and NaN and infinity give 0 although 1e30 gives 15.
 */
#include "model/director_count.h"

#include <gtest/gtest.h>

#include <limits>

namespace tvx {
namespace {

struct CountCase {
    float held;
    int count;
};

TEST(DirectorCount, RoundsHalvesToEvenAndKeepsWithinTheRange) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    const CountCase cases[] = {
        {0, 0},   {3, 3},  {2.5f, 2},  {3.5f, 4},   {2.49f, 2}, {15, 15},       {15.4f, 15},
        {16, 15}, {-1, 0}, {-0.5f, 0}, {1e30f, 15}, {kNaN, 0},  {kInfinity, 0},
    };
    for (const CountCase& c : cases) {
        Design d;
        d.directorCount = c.held;
        EXPECT_EQ(directorCount(d), c.count) << "held " << c.held;
    }
}

}  // namespace
}  // namespace tvx
