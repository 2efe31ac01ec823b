/*
 * Checks the pixel framebuffer of the graphics modes: each mode's size, colour count and text
 * grid, clearing and the default white foreground, two-colour modes, styled, diagonal and clipped
 * lines, boxes, circles and ellipses, and the mapping from window units to viewport pixels. Each
 * test builds a Framebuffer without a font, draws through point, line, box or ellipse, and reads
 * back through pixel, litColumnsOfRow or litPixels. Pixel coordinates run from 0 at the top left,
 * and a window's y axis points up while pixel y points down.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "lit_pixels.h"
#include "platform/framebuffer.h"

namespace tvx {
namespace {

using test::litPixels;
using test::Pixel;

TEST(GraphicsModes, SizesColoursAndTextGrids) {
    struct Case {
        GraphicsMode mode;
        GraphicsModeInfo expected;
    };
    // Columns are width over cell width, 640 / 8 and 720 / 9 both giving 80; rows are 480 / 16 =
    // 30, 350 / 14 = 25 and 200 / 8 = 25, while the Hercules 348 lines also get 25 rows of 14
    // although that covers 350.
    const Case cases[] = {
        {GraphicsMode::Vga640x480x16, {640, 480, 16, 80, 30, 8, 16}},
        {GraphicsMode::Mcga640x480x2, {640, 480, 2, 80, 30, 8, 16}},
        {GraphicsMode::Ega640x350x16, {640, 350, 16, 80, 25, 8, 14}},
        {GraphicsMode::Ega640x350Mono, {640, 350, 2, 80, 25, 8, 14}},
        {GraphicsMode::Herc720x348Mono, {720, 348, 2, 80, 25, 9, 14}},
        {GraphicsMode::Cga640x200x2, {640, 200, 2, 80, 25, 8, 8}},
    };
    for (const Case& c : cases) {
        const GraphicsModeInfo& info = graphicsModeInfo(c.mode);
        EXPECT_EQ(info.width, c.expected.width);
        EXPECT_EQ(info.height, c.expected.height);
        EXPECT_EQ(info.colours, c.expected.colours);
        EXPECT_EQ(info.textColumns, c.expected.textColumns);
        EXPECT_EQ(info.textRows, c.expected.textRows);
        EXPECT_EQ(info.cellWidth, c.expected.cellWidth);
        EXPECT_EQ(info.cellHeight, c.expected.cellHeight);
        Framebuffer fb(c.mode, nullptr);
        EXPECT_EQ(fb.width(), c.expected.width);
        // The buffer holds one value per pixel, so 640 by 480 is 307200 entries.
        EXPECT_EQ(fb.pixels().size(), std::size_t(c.expected.width) * c.expected.height);
    }
}

TEST(Framebuffer, OpensClearWithTheWhiteForegroundAndClearAgain) {
    Framebuffer fb(GraphicsMode::Vga640x480x16, nullptr);
    EXPECT_EQ(fb.foreground(), 15);
    EXPECT_TRUE(litPixels(fb).empty());
    fb.setForeground(3);
    fb.point({5, 6});
    // A colour given to line applies to that line only; point without one uses the foreground set
    // just before, 3.
    fb.line({0, 0}, {10, 0}, 9);
    EXPECT_EQ(fb.pixel(5, 6), 3);
    EXPECT_EQ(fb.pixel(10, 0), 9);
    // clear resets the foreground to 15 as well as blanking the pixels, as the later point shows.
    fb.clear();
    EXPECT_EQ(fb.foreground(), 15);
    EXPECT_TRUE(litPixels(fb).empty());
    fb.point({1, 1});
    EXPECT_EQ(fb.pixel(1, 1), 15);
}

TEST(Framebuffer, TwoColourModesShowEveryColourButBlackAsTheLitColour) {
    for (GraphicsMode mode : {GraphicsMode::Mcga640x480x2, GraphicsMode::Cga640x200x2,
                              GraphicsMode::Herc720x348Mono, GraphicsMode::Ega640x350Mono}) {
        // In two-colour modes every non-zero colour is stored as 15 and 0 stays 0.
        Framebuffer fb(mode, nullptr);
        fb.point({1, 1}, 7);
        fb.point({2, 1}, 1);
        fb.point({3, 1}, 0);
        EXPECT_EQ(fb.pixel(1, 1), 15);
        EXPECT_EQ(fb.pixel(2, 1), 15);
        EXPECT_EQ(fb.pixel(3, 1), 0);
    }
}

// The x of every non-zero pixel in row y, left to right.
std::vector<int> litColumnsOfRow(const Framebuffer& fb, int y) {
    std::vector<int> xs;
    for (int x = 0; x < fb.width(); ++x) {
        if (fb.pixel(x, y) != 0) xs.push_back(x);
    }
    return xs;
}

TEST(Framebuffer, StyledLinesLightThePixelsOfTheirMaskHighestBitFirst) {
    struct Case {
        std::uint16_t style;
        std::vector<int> lit;  // of a line from x = 10 to x = 30
    };
    // A line from 10 to 30 has 21 pixels; bit 15 of the style governs the first and the mask
    // repeats every 16. For 0x8888 bits 15, 11, 7 and 3 give pixels 0, 4, 8, 12, 16, 20, that is x
    // 10 to 30 in steps of 4; 0x0001 sets only the 16th pixel, x = 25, and its next turn would
    // fall past 30.
    const Case cases[] = {
        {0x8888, {10, 14, 18, 22, 26, 30}},
        {0xF0F0, {10, 11, 12, 13, 18, 19, 20, 21, 26, 27, 28, 29}},
        {0x7777, {11, 12, 13, 15, 16, 17, 19, 20, 21, 23, 24, 25, 27, 28, 29}},
        {0xFFFF,
         {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30}},
        {0x0001, {25}},
    };
    for (const Case& c : cases) {
        Framebuffer fb(GraphicsMode::Vga640x480x16, nullptr);
        fb.line({10, 5}, {30, 5}, 7, c.style);
        EXPECT_EQ(litColumnsOfRow(fb, 5), c.lit) << std::hex << c.style;
        EXPECT_EQ(litPixels(fb).size(), c.lit.size());
    }
}

// The pattern starts at the first endpoint given: the upward line from y = 100 lights 100, 96 and
// 92 of its 11 pixels, and each 4-pixel line lights only its starting pixel because its next dash
// would be the fifth.
TEST(Framebuffer, StylePatternRunsFromEachLinesStartAlongVerticalAndReversedLines) {
    Framebuffer fb(GraphicsMode::Vga640x480x16, nullptr);
    fb.line({50, 100}, {50, 90}, 7, 0x8888);  // drawn upwards: starts at y = 100
    std::set<Pixel> expected = {{50, 100}, {50, 96}, {50, 92}};
    EXPECT_EQ(litPixels(fb), expected);
    fb.clear();
    fb.line({3, 0}, {0, 0}, 7, 0x8888);
    fb.line({10, 0}, {13, 0}, 7, 0x8888);  // a new line begins the pattern afresh
    expected = {{3, 0}, {10, 0}};
    EXPECT_EQ(litPixels(fb), expected);
}

TEST(Framebuffer, DiagonalLineAndBoxCorners) {
    Framebuffer fb(GraphicsMode::Ega640x350x16, nullptr);
    // A 45-degree line from (0, 0) to (4, 4) lights exactly its five diagonal pixels.
    fb.line({0, 0}, {4, 4}, 2);
    for (int i = 0; i <= 4; ++i)
        EXPECT_EQ(fb.pixel(i, i), 2);
    EXPECT_EQ(litPixels(fb).size(), 5u);
    fb.clear();
    fb.box({48, 50}, {594, 430}, 10);
    EXPECT_EQ(fb.pixel(48, 50), 10);
    EXPECT_EQ(fb.pixel(594, 50), 10);
    EXPECT_EQ(fb.pixel(594, 349), 10);  // the sides run to the screen's last line
    EXPECT_EQ(fb.pixel(300, 349), 0);   // the bottom edge lies beyond it
    fb.clear();
    // For the box from (10, 10) to (20, 15), top and bottom have 11 pixels each and each side adds
    // the 4 rows between them, 2 × 11 + 2 × 4 = 30, with no corner counted twice.
    fb.box({10, 10}, {20, 15}, 10);
    for (Pixel corner : {Pixel{10, 10}, Pixel{20, 10}, Pixel{10, 15}, Pixel{20, 15}}) {
        EXPECT_EQ(fb.pixel(corner.first, corner.second), 10);
    }
    EXPECT_EQ(litPixels(fb).size(), 2u * 11 + 2u * 4);
    EXPECT_EQ(fb.pixel(15, 12), 0);
}

TEST(Framebuffer, WindowMapsThePlotCornersOntoTheViewportCornersInclusive) {
    Framebuffer fb(GraphicsMode::Vga640x480x16, nullptr);
    // Viewport x 87 to 551 is 464 pixels for 2 window units, 232 per unit; window y = -1 maps to
    // the bottom pixel 464. The centre (0, 0) lands at 87 + 232 = 319 and 464 - 232 = 232.
    fb.setViewport({87, 0, 551, 464});
    fb.setWindow({-1, -1, 1, 1});
    const PointD bottomLeft = fb.toPixel({-1, -1});
    const PointD topRight = fb.toPixel({1, 1});
    EXPECT_DOUBLE_EQ(bottomLeft.x, 87);
    EXPECT_DOUBLE_EQ(bottomLeft.y, 464);
    EXPECT_DOUBLE_EQ(topRight.x, 551);
    EXPECT_DOUBLE_EQ(topRight.y, 0);
    EXPECT_DOUBLE_EQ(fb.pixelsPerUnitX(), 232);
    fb.point({-1, -1});
    fb.point({1, 1});
    fb.point({0, 0});
    const std::set<Pixel> expected = {{87, 464}, {551, 0}, {319, 232}};
    EXPECT_EQ(litPixels(fb), expected);
}

TEST(Framebuffer, ViewportClipsDrawing) {
    Framebuffer fb(GraphicsMode::Vga640x480x16, nullptr);
    // The viewport bounds are inclusive, 100 to 109 giving ten pixels of the clipped line.
    fb.setViewport({100, 100, 109, 109});
    fb.line({0, 105}, {639, 105}, 4);
    EXPECT_EQ(litColumnsOfRow(fb, 105),
              (std::vector<int>{100, 101, 102, 103, 104, 105, 106, 107, 108, 109}));
    // The lit count stays at ten afterwards, so neither the huge line nor the NaN point adds a
    // pixel.
    fb.line({-1e300, 0}, {1e300, 0}, 4);  // absurd coordinates are no danger
    fb.point({NAN, 3}, 4);
    EXPECT_EQ(litPixels(fb).size(), 10u);
}

TEST(Framebuffer, CircleIsSymmetricInEveryDirection) {
    Framebuffer fb(GraphicsMode::Vga640x480x16, nullptr);
    const int cx = 320, cy = 240, r = 100;
    // With aspect 1.0 every lit pixel must have its mirror images across both axes and across the
    // diagonal, lie within 0.75 pixel of the radius, and the four extreme points must be lit.
    fb.ellipse({double(cx), double(cy)}, r, 7, 1.0);
    const std::set<Pixel> lit = litPixels(fb);
    ASSERT_FALSE(lit.empty());
    for (auto [x, y] : lit) {
        const int dx = x - cx, dy = y - cy;
        EXPECT_TRUE(lit.count({cx - dx, cy + dy}) && lit.count({cx + dx, cy - dy}))
            << dx << "," << dy;
        EXPECT_TRUE(lit.count({cx + dy, cy + dx})) << "transposed " << dx << "," << dy;
        EXPECT_NEAR(std::hypot(dx, dy), r, 0.75);
    }
    for (Pixel extreme :
         {Pixel{cx + r, cy}, Pixel{cx - r, cy}, Pixel{cx, cy + r}, Pixel{cx, cy - r}}) {
        EXPECT_TRUE(lit.count(extreme));
    }
    EXPECT_DOUBLE_EQ(fb.pen().x, cx);  // the pen stands at the centre
    EXPECT_DOUBLE_EQ(fb.pen().y, cy);
}

TEST(Framebuffer, EllipseAxesFollowTheAspectWithTheRadiusOnTheLongerAxis) {
    struct Case {
        double aspect;
        int rx, ry;
    };
    // Below 1 the aspect shortens the vertical axis: 200 × 0.74 = 148 and 200 × 0.422 = 84.4, lit
    // as 84. Above 1 the horizontal axis is the shorter one, 200 / (1 / 0.74) = 148, so the radius
    // always belongs to the longer axis.
    const Case cases[] = {{0.74, 200, 148}, {1 / 0.74, 148, 200}, {0.422, 200, 84}};
    for (const Case& c : cases) {
        Framebuffer fb(GraphicsMode::Vga640x480x16, nullptr);
        const int cx = 320, cy = 240;
        fb.ellipse({double(cx), double(cy)}, 200, 7, c.aspect);
        const std::set<Pixel> lit = litPixels(fb);
        int left = cx, right = cx, top = cy, bottom = cy;
        for (auto [x, y] : lit) {
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
            EXPECT_TRUE(lit.count({2 * cx - x, y}) && lit.count({x, 2 * cy - y}));
        }
        EXPECT_EQ(right - cx, c.rx) << c.aspect;
        EXPECT_EQ(cx - left, c.rx) << c.aspect;
        EXPECT_EQ(bottom - cy, c.ry) << c.aspect;
        EXPECT_EQ(cy - top, c.ry) << c.aspect;
        EXPECT_TRUE(lit.count({cx + c.rx, cy}) && lit.count({cx, cy - c.ry}));
    }
}

TEST(Framebuffer, RingRadiusIsInHorizontalWindowUnits) {
    // The pattern plot's outer ring on the 640 x 350 screen.
    Framebuffer fb(GraphicsMode::Ega640x350x16, nullptr);
    // One window unit across is (552 - 87) / 2 = 232.5 pixels, and the vertical radius is 232.5 ×
    // 0.74 ≈ 172; the centre is x = 319.5 and row 172, so the ring reaches x = 87, row 0 and row
    // 344.
    fb.setViewport({87, 0, 552, 344});
    fb.setWindow({-1, -1, 1, 1});
    fb.ellipse({0, 0}, 1, 7, 0.74);
    const std::set<Pixel> lit = litPixels(fb);
    ASSERT_FALSE(lit.empty());
    int top = 999, bottom = 0, left = 999;
    for (auto [x, y] : lit) {
        top = std::min(top, y), bottom = std::max(bottom, y), left = std::min(left, x);
    }
    EXPECT_EQ(top, 0);       // 172 pixels above the centre row 172
    EXPECT_EQ(bottom, 344);  // and below it
    EXPECT_EQ(left, 87);
}

}  // namespace
}  // namespace tvx
