// The bandwidth graph: pixels and texts where the layouts put them, and the keys of
// the graph screen (Tab colour steps, hints, Esc).
#include "plots/bandwidth_graph.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <string>

#include "figures/bandwidth_tables.h"
#include "model/units.h"
#include "platform/graphics_display.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "platform/text_screen.h"
#include "plots/bandwidth_plot.h"
#include "program/tvx.h"
#include "screen/analyze_design.h"
#include "screen/results_box.h"
#include "screen/screen_toolkit.h"
#include "support/screen_checks.h"
#include "support/test_designs.h"

namespace tvx {
namespace {

constexpr int kGrid = 10;  // graphColor at start-up

// Flat curves: every sample the same gain, ratio and VSWR, frequencies 14.3775 down.
SweepTables flatTables(float gain, float frontToBack, float vswr) {
    SweepTables t;
    for (int i = 1; i <= 21; ++i) {
        t.sweepFrequency[i] = static_cast<float>(14.3775 - 0.01775 * (i - 1));
        t.sweepAnalysed[i] = true;
        t.sweepGain[i] = gain;
        t.sweepFrontToBack[i] = frontToBack;
        t.sweepVswr[i] = vswr;
    }
    return t;
}

Framebuffer drawn(const SweepTables& t, int code, const std::string& file = "YAGI") {
    Framebuffer fb(bandwidthGraphMode(code), nullptr);
    drawBandwidthGraph(fb, t, file, code, graphColourFor(code, kGrid));
    return fb;
}

TEST(BandwidthGraph, VgaLayoutFrameGridAndCurves) {
    // Gain 12 dBi at y 370 - 78 = 292, F/B 20 dB at 370 - 128 = 242, VSWR 2 at 461 - 63 = 398.
    const Framebuffer fb = drawn(flatTables(12, 20, 2), 12);
    ASSERT_EQ(fb.width(), 640);
    ASSERT_EQ(fb.height(), 480);
    for (auto [x, y] : {std::pair{48, 50}, {594, 50}, {48, 430}, {594, 430}, {48, 240}, {300, 430}})
        EXPECT_EQ(fb.pixel(x, y), kGrid) << x << "," << y;
    // Dotted grid: one pixel in four. Vertical lines at samples 1, 3, ... (x = 24 i + 57),
    // none at the even samples; horizontal lines at y = 16 k + 65 for odd k.
    EXPECT_EQ(fb.pixel(81, 54), kGrid);
    EXPECT_EQ(fb.pixel(81, 55), 0);
    EXPECT_EQ(fb.pixel(105, 54), 0);
    EXPECT_EQ(fb.pixel(129, 54), kGrid);
    EXPECT_EQ(fb.pixel(50, 81), kGrid);
    EXPECT_EQ(fb.pixel(51, 81), 0);
    EXPECT_EQ(fb.pixel(54, 113), kGrid);
    EXPECT_EQ(fb.pixel(54, 97), 0);  // k = 2 has no line
    // Gain: solid segments from each sample; the last one stops short of sample 21.
    for (int x = 81; x <= 560; ++x)
        EXPECT_EQ(fb.pixel(x, 292), 15) << x;
    EXPECT_EQ(fb.pixel(562, 292), 0);
    // F/B dashed (F0F0h): four on, four off from each sample.
    EXPECT_EQ(fb.pixel(81, 242), 15);
    EXPECT_EQ(fb.pixel(84, 242), 15);
    EXPECT_EQ(fb.pixel(86, 242), 0);
    EXPECT_EQ(fb.pixel(89, 242), 15);
    // VSWR (7777h): one off, three on.
    EXPECT_EQ(fb.pixel(82, 398), 15);
    EXPECT_EQ(fb.pixel(84, 398), 15);
    EXPECT_EQ(fb.pixel(85, 398), 0);
    // Legend line samples.
    EXPECT_EQ(fb.pixel(80, 455), 15);
    EXPECT_EQ(fb.pixel(290, 455), 15);
    EXPECT_EQ(fb.pixel(481, 455), 15);
    EXPECT_EQ(fb.pixel(480, 455), 0);
}

TEST(BandwidthGraph, VgaLayoutTextsAndTheirColours) {
    const Framebuffer fb = drawn(flatTables(10, 20, 2), 12);
    EXPECT_EQ(fb.text(1, 13, 14), "File: YAGI.ANT");
    EXPECT_EQ(fb.textCell(1, 13).colour, kGrid);
    EXPECT_EQ(fb.textCell(1, 19).colour, 7);
    EXPECT_EQ(fb.text(3, 3, 3), "MHz");
    EXPECT_EQ(fb.text(4, 3, 2), "dB");
    // Frequencies of samples 1, 3, ..., 21 at column 3 i + 5: six characters of the number.
    EXPECT_EQ(fb.text(3, 8, 6), " 14.37");
    EXPECT_EQ(fb.textCell(3, 9).colour, 7);
    EXPECT_EQ(fb.text(3, 14, 6), " 14.34");
    EXPECT_EQ(fb.text(3, 68, 6), " 14.02");
    // dB numbers on every other row from 5: 45 down to -5.
    EXPECT_EQ(fb.text(5, 2, 3), " 45");
    EXPECT_EQ(fb.text(7, 2, 3), " 40");
    EXPECT_EQ(fb.text(21, 2, 3), " 5 ");
    EXPECT_EQ(fb.text(23, 2, 3), " 0 ");
    EXPECT_EQ(fb.text(25, 2, 2), "-5");
    EXPECT_EQ(fb.text(24, 2, 3), "3:1");
    EXPECT_EQ(fb.textCell(24, 2).colour, 15);
    EXPECT_EQ(fb.text(26, 2, 3), "2:1");
    EXPECT_EQ(fb.text(27, 2, 4), "VSWR");
    EXPECT_EQ(fb.textCell(27, 2).colour, kGrid);
    EXPECT_EQ(fb.text(29, 17, 3), "F/B");
    EXPECT_EQ(fb.text(29, 42, 4), "Gain");
    EXPECT_EQ(fb.text(29, 67, 4), "VSWR");
    EXPECT_EQ(fb.textCell(29, 42).colour, kGrid);
    // No file name: the label alone.
    const Framebuffer unnamed = drawn(flatTables(10, 20, 2), 12, "");
    EXPECT_EQ(unnamed.text(1, 13, 10), "File:     ");
}

TEST(BandwidthGraph, EgaLayout) {
    // Gain 20 at 191 - 57 = 134, F/B 40 at 191 - 114 = 77, VSWR 3 at 233 - 42.75 = 190.25.
    const Framebuffer fb = drawn(flatTables(20, 40, 3), 9);
    ASSERT_EQ(fb.height(), 350);
    for (auto [x, y] : {std::pair{48, 50}, {594, 220}, {48, 220}, {594, 100}})
        EXPECT_EQ(fb.pixel(x, y), kGrid) << x << "," << y;
    EXPECT_EQ(fb.pixel(81, 54), kGrid);  // vertical grid, sample 1
    EXPECT_EQ(fb.pixel(50, 64), kGrid);  // horizontal grid at 7 + 57
    EXPECT_EQ(fb.pixel(54, 78), kGrid);  // at 21 + 57
    EXPECT_EQ(fb.pixel(592, 64), 0);     // 592 is one past a dot: 50 + 4 x 135 = 590
    for (int x = 81; x <= 560; ++x)
        EXPECT_EQ(fb.pixel(x, 134), 15) << x;
    EXPECT_EQ(fb.pixel(81, 77), 15);
    EXPECT_EQ(fb.pixel(82, 190), 15);
    EXPECT_EQ(fb.pixel(80, 258), 15);  // legend
    EXPECT_EQ(fb.text(14, 2, 3), "3:1");
    EXPECT_EQ(fb.text(15, 2, 3), "2:1");
    EXPECT_EQ(fb.text(16, 2, 4), "VSWR");
    EXPECT_EQ(fb.text(13, 2, 3), " 5 ");
    EXPECT_EQ(fb.text(19, 67, 4), "VSWR");
    EXPECT_EQ(fb.textCell(19, 67).colour, kGrid);
}

TEST(BandwidthGraph, HerculesAndCgaLayouts) {
    const Framebuffer herc = drawn(flatTables(20, 40, 3), 3);
    ASSERT_EQ(herc.width(), 720);
    EXPECT_NE(herc.pixel(664, 220), 0);  // the wider frame
    EXPECT_NE(herc.pixel(84, 134), 0);   // sample 1 at 27 + 57
    EXPECT_NE(herc.pixel(110, 134), 0);  // its segment runs 25.75 pixels
    EXPECT_EQ(herc.text(19, 40, 4), "Gain");
    EXPECT_EQ(herc.text(19, 62, 4), "VSWR");
    EXPECT_EQ(herc.textCell(19, 62).colour, 15);  // the colour in force

    // Gain 20 at 109 - 32 = 77, VSWR 3 at 133 - 24 = 109.
    const Framebuffer cga = drawn(flatTables(20, 40, 3), 2);
    ASSERT_EQ(cga.height(), 200);
    EXPECT_NE(cga.pixel(48, 29), 0);
    EXPECT_NE(cga.pixel(594, 125), 0);
    EXPECT_NE(cga.pixel(81, 77), 0);
    EXPECT_NE(cga.pixel(82, 109), 0);
    EXPECT_NE(cga.pixel(80, 147), 0);
    EXPECT_EQ(cga.text(16, 2, 4), "VSWR");
}

TEST(BandwidthGraph, InfiniteVswrAtTheTopAndMissingSamplesLeftOut) {
    SweepTables t = flatTables(12, 20, std::numeric_limits<float>::infinity());
    t.sweepAnalysed[5] = false;
    const Framebuffer fb = drawn(t, 12);
    EXPECT_EQ(fb.pixel(82, 50), 15);  // VSWR drawn along the frame's top
    // Sample 5 (x 177) is left out: the segments from sample 4 (153) and 5 are missing.
    EXPECT_EQ(fb.pixel(150, 292), 15);
    EXPECT_EQ(fb.pixel(160, 292), 0);
    EXPECT_EQ(fb.pixel(190, 292), 0);
    EXPECT_EQ(fb.pixel(210, 292), 15);
    // A finite VSWR far off the screen is drawn clipped, like any other line.
    const Framebuffer far = drawn(flatTables(12, 20, 3e38f), 12);
    EXPECT_EQ(far.pixel(150, 292), 15);
}

TEST(BandwidthGraph, CodesWithoutAProfileDrawTheVgaGraph) {
    EXPECT_EQ(bandwidthGraphCode(12), 12);
    EXPECT_EQ(bandwidthGraphCode(3), 3);
    EXPECT_EQ(bandwidthGraphCode(5), 12);
    EXPECT_EQ(bandwidthGraphCode(0), 12);
    EXPECT_EQ(bandwidthGraphMode(bandwidthGraphCode(7)), GraphicsMode::Vga640x480x16);
    EXPECT_EQ(bandwidthGraphMode(11), GraphicsMode::Mcga640x480x2);
    EXPECT_EQ(bandwidthGraphMode(10), GraphicsMode::Ega640x350Mono);
}

// plotBandwidth on the in-memory screen with a display that keeps what it is shown.
struct GraphRun {
    TextScreen screen;
    ScriptedKeyboard keyboard;
    MemoryGraphicsSink sink;
    GraphicsDisplay display{sink, settings()};
    Tvx tvx;

    static GraphicsSettings settings() {
        GraphicsSettings s;
        s.presenter = {PresentMode::Symbols, std::nullopt, std::chrono::milliseconds(0)};
        return s;
    }
    explicit GraphRun(float code) {
        tvx.console = {&screen, &keyboard, &display};
        testing::useTestColours(tvx.colours);
        tvx.state.adapterCode = code;
        tvx.state.graphColor = 10;
        fillBandwidthTables(tvx.sweep, test::threeElementDesign(), 0, 3.1415927f);
        computeTableVswr(tvx.sweep);
    }
    // Plots with the keys, which end with Esc.
    void plot(int tabs, const std::string& more = "") {
        for (int i = 0; i < tabs; ++i)
            keyboard.press(keys::Tab);
        if (!more.empty()) keyboard.press(more);
        keyboard.press(keys::Esc);
        plotBandwidth(tvx);
    }
};

TEST(BandwidthGraph, TabStepsTheGridColourThroughNineToFifteen) {
    const struct {
        int tabs;
        int colour;
    } cases[] = {{0, 10}, {1, 11}, {5, 15}, {6, 9}, {7, 10}, {13, 9}};
    for (const auto& c : cases) {
        GraphRun run(12);
        run.plot(c.tabs);
        EXPECT_EQ(run.tvx.state.graphColor, c.colour) << c.tabs;
        EXPECT_EQ(run.display.framebuffer().pixel(48, 50), c.colour) << c.tabs;
        EXPECT_FALSE(run.display.isOpen());  // Esc went back to the text screen
    }
}

TEST(BandwidthGraph, CodesElevenAndTenForceTheirColourOnEveryDrawing) {
    for (int tabs : {0, 1, 3, 6}) {
        GraphRun mcga(11);
        mcga.plot(tabs);
        EXPECT_EQ(mcga.tvx.state.graphColor, 15) << tabs;
        GraphRun mono(10);
        mono.plot(tabs);
        EXPECT_EQ(mono.tvx.state.graphColor, 8) << tabs;
    }
    // Code 9 steps as 12 does.
    GraphRun ega(9);
    ega.plot(2);
    EXPECT_EQ(ega.tvx.state.graphColor, 12);
    EXPECT_EQ(ega.display.framebuffer().pixel(48, 50), 12);
}

TEST(BandwidthGraph, OtherKeysBeepAndShowTheKeyHints) {
    GraphRun vga(12);
    vga.plot(0, "x");
    EXPECT_EQ(vga.screen.beepCount(), 1u);
    EXPECT_EQ(vga.display.framebuffer().text(1, 37, 11), "[Tab]:Color");
    EXPECT_EQ(vga.display.framebuffer().text(1, 60, 10), "[Esc]:Exit");
    // Tab takes the hints away again.
    GraphRun again(12);
    again.keyboard.press("x");
    again.plot(1);
    EXPECT_EQ(again.display.framebuffer().text(1, 37, 11), std::string(11, ' '));
    EXPECT_EQ(again.display.framebuffer().text(1, 60, 10), std::string(10, ' '));
    // Codes other than 9 and 12 have no colours to step: no Tab hint.
    GraphRun herc(3);
    herc.plot(0, "x");
    EXPECT_EQ(herc.display.framebuffer().text(1, 37, 11), std::string(11, ' '));
    EXPECT_EQ(herc.display.framebuffer().text(1, 60, 10), "[Esc]:Exit");
    // Backspace does nothing at all.
    GraphRun quiet(12);
    quiet.plot(0, keys::Backspace);
    EXPECT_EQ(quiet.screen.beepCount(), 0u);
}

}  // namespace
}  // namespace tvx
