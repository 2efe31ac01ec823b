#include "model/director_count.h"

#include <gtest/gtest.h>

#include <limits>

namespace tvx {
namespace {

TEST(DirectorCount, RoundsHalvesToEvenAndKeepsWithinTheRange) {
    const struct {
        float held;
        int count;
    } cases[] = {
        {0, 0},   {3, 3},   {2.5f, 2}, {3.5f, 4}, {2.49f, 2}, {15, 15},  {15.4f, 15},
        {16, 15}, {-1, 0},  {-0.5f, 0}, {1e30f, 15}, {std::numeric_limits<float>::quiet_NaN(), 0},
        {std::numeric_limits<float>::infinity(), 0},
    };
    for (const auto& c : cases) {
        Design d;
        d.directorCount = c.held;
        EXPECT_EQ(directorCount(d), c.count) << "held " << c.held;
    }
}

}  // namespace
}  // namespace tvx
