// Where the antenna view puts the 3-element design's boom and elements.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "platform/framebuffer.h"

namespace tvx::testing {

// The 3-element design at 14.2 MHz on VGA. Its reflector is just too wide for k = 15
// (10.5634 x 15 x 1.72837 / 2 + 170 = 306.9) and for 14.9 (306.02), so k = 14.8;
// the boom (4.7535 x 14.8 x 14.2 / 1.72837... = 122 pixels) fits. D = 6.33802 x 14.2
// x 0.75 = 67.5, so the boom starts (450 - 67.5) / 4 = 95.6 below the top.
inline void expectThreeElementPicture(const Framebuffer& fb) {
    const double boom = 6.33802 * 0.75;
    const double s = 14.8 * 14.2 / std::sqrt(boom * 14.2);
    const double top = 30 + (450 - 6.33802 * 14.2 * 0.75) * 0.25;
    const double positions[] = {0, 3.16901, 6.33802};
    const double lengths[] = {10.5634, 9.99296, 9.29577};
    EXPECT_EQ(fb.pixel(170, std::lround(top - 3)), 0);
    EXPECT_EQ(fb.pixel(170, std::lround(top + boom * s / 2)), 15);
    EXPECT_EQ(fb.pixel(170, std::lround(top + boom * s + 3)), 0);
    for (int e = 0; e < 3; ++e) {
        const int y = static_cast<int>(std::lround(top + positions[e] * 0.75 * s));
        const double h = lengths[e] * s / 2;
        EXPECT_EQ(fb.pixel(static_cast<int>(170 - h + 2), y), 15) << e;
        EXPECT_EQ(fb.pixel(static_cast<int>(170 + h - 2), y), 15) << e;
        EXPECT_EQ(fb.pixel(static_cast<int>(170 - h - 2), y), 0) << e;
        EXPECT_EQ(fb.pixel(static_cast<int>(170 + h + 2), y), 0) << e;
        EXPECT_EQ(fb.pixel(100, y + 3), 0) << e;
    }
}

}  // namespace tvx::testing
