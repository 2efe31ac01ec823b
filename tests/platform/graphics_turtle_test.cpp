#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <utility>

#include "lit_pixels.h"
#include "platform/framebuffer.h"

namespace tvx {
namespace {

using test::litPixels;
using test::Pixel;

// A plot frame on the 640 x 480 screen with the pen at the plot centre.
Framebuffer plotFrame() {
    Framebuffer fb(GraphicsMode::Vga640x480x16, nullptr);
    fb.setViewport({87, 0, 551, 464});
    fb.setWindow({-1, -1, 1, 1});
    fb.moveTo({0, 0});
    return fb;
}

TEST(Turtle, MovesDrawAndPrefixesBlindAndHoming) {
    Framebuffer fb(GraphicsMode::Vga640x480x16, nullptr);
    fb.moveTo({100, 100});
    ASSERT_TRUE(fb.turtle("R3 BD2 NL2 U0"));
    const std::set<Pixel> expected = {{100, 100}, {101, 100}, {102, 100}, {103, 100},
                                      {103, 102}, {102, 102}, {101, 102}};
    EXPECT_EQ(litPixels(fb), expected);
    // NL2 came back, so U0 plotted where it began: (103, 102), already lit.
    EXPECT_DOUBLE_EQ(fb.pen().x, 103);
    EXPECT_DOUBLE_EQ(fb.pen().y, 102);
}

TEST(Turtle, HeadingTurnsMovesCounterClockwise) {
    struct Case {
        double heading;
        const char* move;
        Pixel dot;  // from the pen at (200, 200)
    };
    const Case cases[] = {
        {0, "BU10 NU0", {200, 190}},   {90, "BU10 NU0", {190, 200}},  {180, "BU10 NU0", {200, 210}},
        {270, "BU10 NU0", {210, 200}}, {90, "BR10 NU0", {200, 190}},  {45, "BU10 NU0", {193, 193}},
        {360, "BL10 NU0", {190, 200}}, {-90, "BU10 NU0", {210, 200}},
    };
    for (const Case& c : cases) {
        Framebuffer fb(GraphicsMode::Vga640x480x16, nullptr);
        fb.moveTo({200, 200});
        fb.setTurtleHeading(c.heading);
        ASSERT_TRUE(fb.turtle(c.move));
        EXPECT_EQ(litPixels(fb), std::set<Pixel>{c.dot}) << c.heading << " " << c.move;
    }
}

TEST(Turtle, HeadingIsRoundedToWholeDegreesTiesToEven) {
    Framebuffer fb(GraphicsMode::Vga640x480x16, nullptr);
    const std::pair<double, int> cases[] = {{19.5, 20}, {58.5, 58}, {29.25, 29}, {9.75, 10}};
    for (auto [degrees, whole] : cases) {
        fb.setTurtleHeading(degrees);
        EXPECT_EQ(fb.turtleHeading(), whole) << degrees;
    }
}

TEST(Turtle, UnreadablePathStopsThere) {
    Framebuffer fb(GraphicsMode::Vga640x480x16, nullptr);
    fb.moveTo({10, 10});
    EXPECT_FALSE(fb.turtle("NU0 X5 NR0"));
    EXPECT_EQ(litPixels(fb), (std::set<Pixel>{{10, 10}}));
}

// The linear dB rings of the 640 x 480 plot: a path per angle t = 0, 3, ..., 360 from
// the centre puts dots 45, 90, 135 and 180 pixels out along the turned "up".
TEST(Turtle, LinearScaleDotsLandOnFourRings) {
    Framebuffer fb = plotFrame();
    const PointD centre = fb.pen();
    std::set<Pixel> expected;
    for (double t = 0; t <= 360; t += 3) {
        fb.setTurtleHeading(t);
        ASSERT_TRUE(fb.turtle("BU45 NU0 BU45 NU0 BU45 NU0 BU45 NU0 BD180"));
        const double a = std::nearbyint(t) * std::numbers::pi / 180;
        // sin 30 degrees is a half: such dots stand on half pixels and round up.
        const double sine = std::round(std::sin(a) * 1e9) / 1e9;
        const double cosine = std::round(std::cos(a) * 1e9) / 1e9;
        for (int ring = 1; ring <= 4; ++ring) {
            const double n = 45.0 * ring;
            expected.insert(
                {int(std::lround(centre.x - n * sine)), int(std::lround(centre.y - n * cosine))});
        }
    }
    EXPECT_EQ(litPixels(fb), expected);
    EXPECT_EQ(fb.pen().x, centre.x);  // the path comes home exactly
    EXPECT_EQ(fb.pen().y, centre.y);
    EXPECT_TRUE(expected.count({319, 232 - 180}));  // straight up on the -10 dB ring
    EXPECT_TRUE(expected.count({319 - 45, 232}));   // t = 90: to the left
    EXPECT_TRUE(expected.count({297, 193}));        // t = 30: 22.5 pixels left, up
}

// The log dB groups of the 640 x 480 plot: each path leaves the pen three pixels
// to the left (in its own turned frame) of where it began.
TEST(Turtle, LogScaleDotsAndTheirDrift) {
    const std::string path =
        "BD0 BL3 NU0 BR0 BU23 NU0 BR3 NU0 BL3 BU36 NU0 BR6 NU0 BL6 BU55 NL0 BR5 NU0 BR6 NU0 "
        "BR6 NU0 BL17 BD114";
    Framebuffer fb = plotFrame();
    ASSERT_TRUE(fb.turtle("BU17 BR2"));
    const PointD start = fb.pen();  // (321, 215)
    EXPECT_DOUBLE_EQ(start.x, 321);
    EXPECT_DOUBLE_EQ(start.y, 215);
    fb.setTurtleHeading(0);
    ASSERT_TRUE(fb.turtle(path));
    // At heading 0 the dots stand at these offsets from the path's start.
    const Pixel offsets[] = {{-3, 0},    {-3, -23}, {0, -23},  {-3, -59}, {3, -59},
                             {-3, -114}, {2, -114}, {8, -114}, {14, -114}};
    std::set<Pixel> expected;
    for (auto [dx, dy] : offsets)
        expected.insert({321 + dx, 215 + dy});
    EXPECT_EQ(litPixels(fb), expected);
    EXPECT_DOUBLE_EQ(fb.pen().x, 318);
    EXPECT_DOUBLE_EQ(fb.pen().y, 215);

    // The next angle (9.75, drawn at 10 degrees) starts where this one ended and
    // ends three pixels along its own turned "left".
    fb.setTurtleHeading(9.75);
    ASSERT_TRUE(fb.turtle(path));
    const double a = 10 * std::numbers::pi / 180;
    EXPECT_NEAR(fb.pen().x, 318 - 3 * std::cos(a), 1e-9);
    EXPECT_NEAR(fb.pen().y, 215 + 3 * std::sin(a), 1e-9);
    const int dx = int(std::lround(318 - 3 * std::cos(a))),
              dy = int(std::lround(215 + 3 * std::sin(a)));
    EXPECT_NE(fb.pixel(dx, dy), 0);  // its first dot
}

}  // namespace
}  // namespace tvx
