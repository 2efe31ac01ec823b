#include "plots/pattern_plot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <functional>
#include <stdexcept>

#include "analysis/analysis_core.h"
#include "platform/graphics_display.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "platform/text_screen.h"
#include "support/test_designs.h"

namespace tvx {
namespace {

// Hands out its keys one by one and lets the test look at the screens each time the
// plot waits for one.
class WatchingKeyboard : public Keyboard {
  public:
    std::deque<std::string> keys;
    std::function<void()> onWait;

    std::string waitKey() override {
        if (onWait) onWait();
        if (keys.empty()) throw ScriptExhausted();
        std::string key = keys.front();
        keys.pop_front();
        return key;
    }
    std::string pollKey() override { return waitKey(); }
    std::string pendingKey() override { return ""; }
};

// A sink whose presenting fails, as a terminal that cannot take the output would.
class FailingSink : public MemoryGraphicsSink {
  public:
    void drawSymbols(const SymbolGrid&) override { throw std::runtime_error("no way to show it"); }
};

GraphicsSettings immediateSymbols() {
    GraphicsSettings settings;
    settings.presenter = {PresentMode::Symbols, std::nullopt, std::chrono::milliseconds(0)};
    return settings;
}

// The 3-element design analysed, on an in-memory console with a graphics display.
struct PlotRun {
    TextScreen screen;
    WatchingKeyboard keyboard;
    MemoryGraphicsSink sink;
    GraphicsDisplay display{sink, immediateSymbols()};
    Tvx tvx;

    explicit PlotRun(GraphicsSink* otherSink = nullptr)
        : display(otherSink ? *otherSink : sink, immediateSymbols()) {
        tvx.console = {&screen, &keyboard, &display};
        tvx.state.adapterCode = 12;
        tvx.state.fileName = "YAGI3";
        tvx.design = test::threeElementDesign();
        EXPECT_EQ(analyseMetricDesign(tvx.design, {}, tvx.analysis, tvx.results),
                  AnalysisOutcome::analysed);
    }

    Framebuffer& fb() { return display.framebuffer(); }
    // Runs F3's single plot with the keys; false when it asked for more keys.
    bool single(std::deque<std::string> keys) {
        keyboard.keys = std::move(keys);
        try {
            plotPattern(tvx, tvx.plot.patternPlane, false);
            return true;
        } catch (const ScriptExhausted&) {
            return false;
        }
    }
};

struct Seen {
    std::string plane, caption, help;
};

TEST(PatternPlot, KeysToggleScaleAndPlaneShowHelpAndEscLeavesOnAClearedTextScreen) {
    PlotRun run;
    run.tvx.plot.patternPlane = 1;  // every single plot starts in azimuth
    std::vector<Seen> seen;
    run.keyboard.onWait = [&] {
        seen.push_back(
            {run.fb().text(3, 68, 13), run.fb().text(30, 54, 27), run.fb().text(20, 1, 9)});
    };
    ASSERT_TRUE(run.single({"x", "l", keys::Enter, "L", keys::Esc}));
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[0].plane, " 0° Azimuth  ");
    EXPECT_EQ(seen[0].caption, "   SCALE: 0 to -50 dB (log)");
    EXPECT_EQ(seen[0].help, "         ");
    EXPECT_EQ(seen[1].help, " ? HELP ?");
    EXPECT_EQ(seen[2].caption, "SCALE: 0 to -50 dB (Linear)");
    EXPECT_EQ(seen[2].help, "         ");  // a redraw drops the help box
    EXPECT_EQ(seen[3].plane, "90° Elevation");
    EXPECT_EQ(seen[3].caption, "SCALE: 0 to -50 dB (Linear)");
    EXPECT_EQ(seen[4].caption, "   SCALE: 0 to -50 dB (log)");

    EXPECT_EQ(run.sink.symbolDraws, 5);  // every screen was presented
    EXPECT_FALSE(run.display.isOpen());
    EXPECT_EQ(run.tvx.plot.patternPlane, 1);  // Enter's plane goes back to the caller
    EXPECT_EQ(run.tvx.plot.plotScaleText, PlotScale::none);  // the toggle is the plot's own
    EXPECT_EQ(run.screen.rowText(1), std::string(80, ' '));
    EXPECT_EQ(run.screen.cell(12, 40).background, 0);
}

TEST(PatternPlot, TheScaleChoiceAndThePauseSettingAreRead) {
    PlotRun run;
    run.tvx.plot.plotScaleText = PlotScale::linear;
    run.tvx.plot.sweepPause = true;
    std::vector<Seen> seen;
    run.keyboard.onWait = [&] {
        seen.push_back({"", run.fb().text(30, 54, 27), run.fb().text(20, 1, 9)});
    };
    ASSERT_TRUE(run.single({"x", keys::Esc}));
    EXPECT_EQ(seen[0].caption, "SCALE: 0 to -50 dB (Linear)");
    EXPECT_EQ(seen[1].help, "         ");  // no help while the pause is on

    // Only " Linear" exactly is the linear scale.
    PlotRun log;
    log.tvx.plot.plotScaleText = PlotScale::log;
    log.keyboard.onWait = [&] { seen.push_back({"", log.fb().text(30, 54, 27), ""}); };
    ASSERT_TRUE(log.single({keys::Esc}));
    EXPECT_EQ(seen.back().caption, "   SCALE: 0 to -50 dB (log)");
}

TEST(PatternPlot, EachCodeDrawsInItsModeAndACodeWithoutAProfileInVga) {
    for (auto [code, mode] : {std::pair{11.0f, GraphicsMode::Vga640x480x16},
                              {3.0f, GraphicsMode::Herc720x348Mono},
                              {7.0f, GraphicsMode::Vga640x480x16}}) {
        PlotRun run;
        run.tvx.state.adapterCode = code;
        GraphicsMode drawn{};
        std::string file;
        const int fileRow = code == 3.0f ? 23 : 28;  // clang 14 captures no bindings
        run.keyboard.onWait = [&] {
            drawn = run.fb().mode();
            file = run.fb().text(fileRow, 62, 15);
        };
        ASSERT_TRUE(run.single({keys::Esc}));
        EXPECT_EQ(drawn, mode) << code;
        EXPECT_EQ(file, "FILE: yagi3.ant") << code;
    }
}

TEST(PatternPlot, AFailingGraphicsScreenShowsTheMessageAndEndsThePlot) {
    FailingSink failing;
    PlotRun run(&failing);
    std::string message;
    run.keyboard.onWait = [&] { message = run.screen.text(8, 25, 29); };
    ASSERT_TRUE(run.single({"x"}));  // the message takes one key; the plot is over
    EXPECT_EQ(message, "Incompatible graphics adapter");
    EXPECT_EQ(run.screen.beepCount(), 1u);
    EXPECT_FALSE(run.display.isOpen());
    EXPECT_EQ(run.screen.rowText(8), std::string(80, ' '));
}

TEST(PatternPlot, WithoutAGraphicsDisplayNothingIsDrawnAndNoKeyRead) {
    PlotRun run;
    run.tvx.console.graphics = nullptr;
    ASSERT_TRUE(run.single({}));
    EXPECT_EQ(run.sink.symbolDraws, 0);
}

// ---- sweep mode ---------------------------------------------------------------------

struct SweepRun : PlotRun {
    SweepRun() {
        tvx.run.sweepActive = 1;
        tvx.sweep.sweepFrequency[1] = 14.375f;
        tvx.plot.sweepIndex = 1;
    }
    void sample(float plane = 0) {
        plotPattern(tvx, plane, true);
        tvx.plot.sweepIndex += 2;
    }
};

TEST(PatternSweep, FirstSampleDrawsTheFrameLaterOnesOnlyTheirTraces) {
    SweepRun run;
    run.tvx.results.frontToBack = 25;  // whatever it is, the first trace is white
    run.sample();
    ASSERT_TRUE(run.display.isOpen());
    Framebuffer& fb = run.fb();
    EXPECT_EQ(fb.pixel(319, 0), 15);
    EXPECT_EQ(fb.pixel(87, 232), 7);  // the ring
    EXPECT_EQ(fb.text(3, 1, 17), "FREQ:  14.375 MHz");
    EXPECT_EQ(fb.text(4, 1, 15), "to   14.200 MHz");
    EXPECT_EQ(fb.text(30, 1, 17), "3 dB BEAMWIDTH = ");
    EXPECT_EQ(run.screen.text(1, 1, 14), "FILL MX.. 360 ");  // progress on the text screen
    EXPECT_EQ(run.tvx.plot.previousFrontToBack, 25);

    // A mark left on the screen (a corner outside the ring) shows the frame is not
    // drawn again.
    fb.point({0.95, -0.7}, 4);
    const PointD mark = fb.toPixel({0.95, -0.7});
    // Lower front-to-back: light cyan; the next one higher again: white.
    run.tvx.design.frequency = 14.1f;
    run.tvx.results.frontToBack = 20;
    run.screen.clear();
    run.sample();
    EXPECT_EQ(run.fb().pixel(319, 0), 11);
    EXPECT_EQ(run.fb().pixel(static_cast<int>(std::lround(mark.x)),
                             static_cast<int>(std::lround(mark.y))),
              4);
    EXPECT_EQ(run.fb().text(4, 1, 15), "to   14.100 MHz");
    EXPECT_EQ(run.screen.text(1, 1, 14), std::string(14, ' '));  // progress only at first
    run.tvx.results.frontToBack = 21;
    run.sample();
    EXPECT_EQ(run.fb().pixel(319, 0), 15);
    EXPECT_EQ(run.tvx.plot.previousFrontToBack, 21);
    EXPECT_TRUE(run.keyboard.keys.empty());  // no key was read
    EXPECT_TRUE(run.display.isOpen());       // the sweep returns to text itself
}

TEST(PatternSweep, TheSweepsPlaneIsKeptAndThePauseHoldsTheKeyForTheLoop) {
    SweepRun run;
    run.tvx.plot.sweepPause = true;
    std::string traceBeforeLabels;
    run.keyboard.onWait = [&] { traceBeforeLabels = run.fb().text(4, 1, 2); };
    run.keyboard.keys = {keys::Esc};
    run.sample(1);
    EXPECT_EQ(run.fb().text(3, 68, 13), "90° Elevation");
    EXPECT_EQ(run.tvx.plot.heldKey, keys::Esc);
    EXPECT_EQ(run.fb().pixel(551, 232), 15);  // elevation: the front at the right
}

}  // namespace
}  // namespace tvx
