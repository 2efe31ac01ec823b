// The half-polar elevation plot: the take-off line and label where the angle is, the
// gain at take-off printed, the trace on the 0 dB ring at its peak.
#include "plots/elevation_plot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace tvx {
namespace {

std::string screenText(const Framebuffer& fb) {
    std::string text;
    for (int row = 1; row <= 30; ++row)
        text += fb.text(row, 1, 80) + "\n";
    return text;
}

PointD pixelAt(double radius, double degrees) {
    const double a = degrees * std::numbers::pi / 180;
    return {kElevationCentre.x + radius * kElevationRadius * std::cos(a),
            kElevationCentre.y - radius * kElevationRadius * std::sin(a)};
}

// Whether the colour lies on a pixel next to the point (lines round either way).
bool drawnNear(const Framebuffer& fb, PointD p, int colour) {
    const int x = static_cast<int>(std::lround(p.x)), y = static_cast<int>(std::lround(p.y));
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (fb.pixel(x + dx, y + dy) == colour) return true;
    return false;
}

// A lobe peaking at `peak` degrees, 0.5 dB down per degree away from it.
ElevationPlot lobeAt(double peak) {
    ElevationPlot plot;
    for (int i = 0; i <= 360; ++i)
        plot.gains.push_back(10 - 0.5 * std::abs(i / 2.0 - peak));
    plot.takeOff = peak;
    plot.gainAtTakeOff = 10;
    plot.beamwidth = 12;
    plot.elementCount = 3;
    plot.frequency = 14.2f;
    plot.fileName = "3EL";
    plot.height = "15 m";
    plot.ground = "average ground";
    return plot;
}

TEST(ElevationPlot, MarksTheTakeOffAngleFrontOrRear) {
    for (double peak : {23.0, 150.0}) {
        Framebuffer fb(GraphicsMode::Vga640x480x16, nullptr);
        drawElevationScreen(fb, lobeAt(peak), 15);
        for (double radius : {0.3, 0.6})
            EXPECT_TRUE(drawnNear(fb, pixelAt(radius, peak), kTakeOffColour)) << peak;
        EXPECT_FALSE(drawnNear(fb, pixelAt(0.6, peak + 20), kTakeOffColour)) << peak;
        // The trace 0.75 dB down 1.5 degrees from its peak.
        const double down = patternRadius(-0.75, PatternScale::log);
        EXPECT_TRUE(drawnNear(fb, pixelAt(down, peak + 1.5), 15)) << peak;
        const std::string text = screenText(fb);
        EXPECT_NE(text.find(peak == 23 ? "TAKE-OFF 23.0°" : "TAKE-OFF 150.0°"), std::string::npos)
            << text;
        EXPECT_NE(text.find("GAIN AT TAKE-OFF = 10.00 dBi"), std::string::npos) << text;
        EXPECT_NE(text.find("3 dB BEAMWIDTH =  12.0°"), std::string::npos) << text;
        EXPECT_NE(text.find("height 15 m"), std::string::npos) << text;
    }
}

TEST(ElevationPlot, TheGroundLineLiesUnderTheHalfCircle) {
    Framebuffer fb(GraphicsMode::Vga640x480x16, nullptr);
    drawElevationScreen(fb, lobeAt(30), 15);
    const int y = static_cast<int>(kElevationCentre.y);
    EXPECT_NE(fb.pixel(100, y), 0);
    EXPECT_NE(fb.pixel(540, y), 0);
    for (int x = 0; x < 640; x += 7)  // nothing drawn under the ground but its texts
        EXPECT_EQ(fb.pixel(x, y + 8), 0) << x;
}

}  // namespace
}  // namespace tvx
