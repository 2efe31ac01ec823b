// B in the bandwidth menu: the plot parameters dialog and the pattern sweep over the
// table's frequencies.
#include "plots/sweep_pattern.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <string>

#include "frame/menu_test_support.h"
#include "model/number_text.h"
#include "platform/graphics_display.h"
#include "plots/bandwidth_menu.h"
#include "plots/sweep_plot_parameters.h"

namespace tvx {
namespace {

using testing::DesignerRun;

// The designer with a display that keeps what it is shown, the 3-element design
// analysed and its bandwidth tables computed.
struct SweepRun {
    MemoryGraphicsSink sink;
    GraphicsDisplay display{sink, settings()};
    DesignerRun run;

    static GraphicsSettings settings() {
        GraphicsSettings s;
        s.presenter = {PresentMode::Symbols, std::nullopt, std::chrono::milliseconds(0)};
        return s;
    }
    // In feet, the same antenna held in feet and inches.
    explicit SweepRun(bool feet = false) {
        run.tvx.console.graphics = &display;
        run.tvx.state.sweepStep = true;
        run.readyDesign();
        if (feet) {
            convertToFeet(run.tvx.design);
            run.tvx.state.unitsFeet = 1;
            run.tvx.state.dataInFeet = true;
        }
        computeBandwidthTables(run.tvx);
    }
    Tvx& tvx() { return run.tvx; }
    // The sweep with the keys given; true when it ran to its end on exactly those keys.
    bool sweep(float& plane) {
        try {
            runPatternSweep(run.tvx, plane);
        } catch (const ScriptExhausted&) {
            return false;
        }
        return run.keyboard.empty();
    }
    // The last frequency the labels show, on row 4: "to  ###.### MHz".
    std::string lastLabel() { return display.framebuffer().text(4, 1, 15); }
};

std::string toLabel(float frequency) {
    return "to  " + formatNumber("###.###", frequency) + " MHz";
}

TEST(PlotParameters, DialogShowsTheChoices) {
    DesignerRun run;
    run.tvx.state.sweepStep = true;
    run.tvx.state.fileName = "YAGI";
    float plane = 0;
    run.press(keys::Enter);
    ASSERT_EQ(
        askPlotParameters(run.tvx, *run.tvx.console.keyboard, run.tvx.plot, run.tvx.state, plane),
        keys::Enter);
    const ColourRoles& c = run.tvx.colours;
    EXPECT_TRUE(run.shows(6, 20, "┌──"));  // " Enter: Ok " from column 23
    EXPECT_TRUE(run.shows(18, 20, "└──"));
    EXPECT_TRUE(run.shows(12, 61, "│"));
    EXPECT_EQ(run.screen.cell(12, 61).foreground, c.borderColor);
    EXPECT_TRUE(run.shows(6, 53, " YAGI "));
    EXPECT_EQ(run.screen.cell(6, 54).foreground, 7);
    EXPECT_TRUE(run.shows(6, 23, " Enter: Ok "));
    EXPECT_TRUE(run.shows(18, 23, " Tab: Pause "));
    EXPECT_TRUE(run.shows(18, 46, " Esc: Cancel "));
    EXPECT_EQ(run.screen.cell(18, 47).foreground, c.promptColor);
    EXPECT_TRUE(run.shows(18, 35, " Off "));
    EXPECT_EQ(run.screen.cell(18, 36).foreground, c.dataColor);
    EXPECT_TRUE(run.shows(8, 28, "SELECT BW Plot Parameters:"));
    EXPECT_EQ(run.screen.cell(8, 38).foreground, c.dataColor);
    EXPECT_EQ(run.screen.cell(8, 39).foreground, c.textColor);
    // Chosen: azimuth, log, 10 samples; the others offered in titleColor.
    EXPECT_TRUE(run.shows(10, 30, " Azimuth    (H-PLANE) "));
    EXPECT_EQ(run.screen.cell(10, 31).foreground, c.highlightForeColor);
    EXPECT_EQ(run.screen.cell(10, 31).background, c.highlightBackColor);
    EXPECT_TRUE(run.shows(12, 30, " Elevation  (E-PLANE) "));
    EXPECT_EQ(run.screen.cell(12, 31).foreground, c.titleColor);
    EXPECT_TRUE(run.shows(14, 30, " Linear "));
    EXPECT_EQ(run.screen.cell(14, 31).foreground, c.dataColor);
    EXPECT_EQ(run.screen.cell(14, 32).foreground, c.textColor);
    EXPECT_TRUE(run.shows(14, 47, " Log "));
    EXPECT_EQ(run.screen.cell(14, 48).background, c.highlightBackColor);
    EXPECT_TRUE(run.shows(16, 28, "Samples:"));
    EXPECT_TRUE(run.shows(16, 39, " 10 "));
    EXPECT_EQ(run.screen.cell(16, 40).background, c.highlightBackColor);
    EXPECT_TRUE(run.shows(16, 51, " 20 "));
    EXPECT_EQ(run.screen.cell(16, 52).foreground, c.titleColor);
    EXPECT_EQ(run.tvx.plot.plotScaleText, PlotScale::log);

    // No file name: the top border stays whole.
    DesignerRun unnamed;
    unnamed.press(keys::Esc);
    float p = 0;
    askPlotParameters(unnamed.tvx, *unnamed.tvx.console.keyboard, unnamed.tvx.plot,
                      unnamed.tvx.state, p);
    EXPECT_TRUE(unnamed.shows(6, 50, "───────"));
}

TEST(PlotParameters, KeysToggleTheChoicesAndEscKeepsThem) {
    DesignerRun run;
    run.tvx.state.sweepStep = true;
    float plane = 0;
    run.press("p").press("l").press("s").press(keys::Tab).press(keys::Esc);
    EXPECT_EQ(
        askPlotParameters(run.tvx, *run.tvx.console.keyboard, run.tvx.plot, run.tvx.state, plane),
        keys::Esc);
    EXPECT_EQ(plane, 1);
    EXPECT_TRUE(run.tvx.plot.plotScaleLinear);
    EXPECT_EQ(run.tvx.plot.plotScaleText, PlotScale::linear);
    EXPECT_FALSE(run.tvx.state.sweepStep);
    EXPECT_TRUE(run.tvx.plot.sweepPause);
    EXPECT_TRUE(run.shows(18, 35, " On "));
    EXPECT_TRUE(run.shows(12, 30, " Elevation  (E-PLANE) "));
    EXPECT_EQ(run.screen.cell(12, 31).background, run.tvx.colours.highlightBackColor);
    EXPECT_TRUE(run.shows(14, 30, " Linear "));
    EXPECT_EQ(run.screen.cell(14, 31).background, run.tvx.colours.highlightBackColor);
    EXPECT_TRUE(run.shows(16, 51, " 20 "));
    EXPECT_EQ(run.screen.cell(16, 52).background, run.tvx.colours.highlightBackColor);
    // And back.
    run.press("P").press("L").press("S").press(keys::Tab).press(keys::Enter);
    EXPECT_EQ(
        askPlotParameters(run.tvx, *run.tvx.console.keyboard, run.tvx.plot, run.tvx.state, plane),
        keys::Enter);
    EXPECT_EQ(plane, 0);
    EXPECT_EQ(run.tvx.plot.plotScaleText, PlotScale::log);
    EXPECT_TRUE(run.tvx.state.sweepStep);
    EXPECT_FALSE(run.tvx.plot.sweepPause);
}

TEST(PatternSweepRun, ElevenTracesForTenSamplesAndTwentyOneForTwenty) {
    // With the pause on each trace waits for one key; one more key ends the sweep. A
    // sweep that drew another number of traces would run out of keys or leave some.
    for (auto [step, traces] : {std::pair{true, 11}, {false, 21}}) {
        SweepRun s;
        s.tvx().state.sweepStep = step;
        s.tvx().plot.sweepPause = true;
        float plane = 0;
        s.run.press(keys::Enter);
        for (int i = 0; i <= traces; ++i)
            s.run.press("x");
        EXPECT_TRUE(s.sweep(plane)) << traces;
        EXPECT_EQ(s.lastLabel(), toLabel(s.tvx().sweep.sweepFrequency[21])) << traces;
        EXPECT_EQ(s.display.framebuffer().text(3, 1, 17),
                  "FREQ: " + formatNumber("###.###", s.tvx().sweep.sweepFrequency[1]) + " MHz");
        EXPECT_FALSE(s.display.isOpen());  // back on the text screen
        EXPECT_EQ(s.run.screen.beepCount(), 1u);
    }
}

TEST(PatternSweepRun, EscDuringAPauseEndsAfterTheNextSample) {
    SweepRun s;
    s.tvx().plot.sweepPause = true;
    float plane = 0;
    // Sample 1 pauses (x), sample 3 pauses (Esc), sample 5 is drawn and pauses (y),
    // then the sweep stops and waits for a key (z).
    s.run.press(keys::Enter).press("x").press(keys::Esc).press("y").press("z");
    EXPECT_TRUE(s.sweep(plane));
    EXPECT_EQ(s.lastLabel(), toLabel(s.tvx().sweep.sweepFrequency[5]));
    EXPECT_EQ(s.run.screen.beepCount(), 1u);

    // Without the pause, Esc pressed while it works ends after the sample in hand.
    SweepRun quick;
    quick.run.press(keys::Enter);
    quick.run.keyboard.typeAhead(keys::Esc);
    quick.run.press("z");
    EXPECT_TRUE(quick.sweep(plane));
    EXPECT_EQ(quick.lastLabel(), toLabel(quick.tvx().sweep.sweepFrequency[1]));
}

TEST(PatternSweepRun, DesignFrequencyAndAnalysisAreRestored) {
    for (bool feet : {false, true}) {
        SweepRun s(feet);
        s.tvx().plot.previousFrontToBack = 1000;  // a sweep starts afresh
        const Design design = s.tvx().design;
        const Results results = s.tvx().results;
        const AnalysisArrays arrays = s.tvx().analysis;
        float plane = 1;
        s.run.press(keys::Enter).press("z");
        EXPECT_TRUE(s.sweep(plane));
        EXPECT_TRUE(s.tvx().design == design) << feet;
        EXPECT_EQ(s.tvx().results.forwardGain, results.forwardGain);
        EXPECT_EQ(s.tvx().results.feedReactance, results.feedReactance);
        EXPECT_EQ(s.tvx().analysis.currentRe, arrays.currentRe);
        EXPECT_EQ(s.tvx().analysis.frontDistance, arrays.frontDistance);
        EXPECT_EQ(s.tvx().plot.sweepIndex, 0);
        EXPECT_EQ(s.tvx().run.sweepActive, 1);  // until the menu is left
        EXPECT_EQ(plane, 1);                    // the elevation plane was drawn
        ASSERT_GE(s.sink.symbolDraws, 11) << feet;
        EXPECT_EQ(s.display.framebuffer().text(3, 68, 13), "90° Elevation");
        // The last trace's ratio, not the 1000 set before.
        EXPECT_NEAR(s.tvx().plot.previousFrontToBack, s.tvx().sweep.sweepFrontToBack[21], 1e-3);
    }
}

// The terminal hangs up in the middle of the sweep: the keyboard's pending-key look-up
// throws the signal, and the design the program rescues on its way out is at its own
// frequency, not at the sample the sweep had reached.
TEST(PatternSweepRun, AHangUpDuringTheSweepLeavesTheDesignAtItsFrequency) {
    struct HangUpKeyboard : ScriptedKeyboard {
        int lookUps = 0;
        std::string pendingKey() override {
            if (++lookUps == 5) throw TerminalSignal(SIGHUP);
            return ScriptedKeyboard::pendingKey();
        }
    } keyboard;
    SweepRun s;
    const Design design = s.tvx().design;
    s.tvx().console.keyboard = &keyboard;
    keyboard.press(keys::Enter);
    float plane = 0;
    EXPECT_THROW(runPatternSweep(s.tvx(), plane), TerminalSignal);
    EXPECT_EQ(keyboard.lookUps, 5);
    EXPECT_EQ(s.tvx().design.frequency, design.frequency);
    EXPECT_TRUE(s.tvx().design == design);
}

TEST(PatternSweepRun, EscInTheDialogPlotsNothingButKeepsTheSweepSilentUntilTheMenuCloses) {
    SweepRun s;
    s.run.press("b").press(keys::Esc);  // B, then Esc in the dialog; the menu then waits
    EXPECT_FALSE(s.run.command(keys::F6));
    EXPECT_EQ(s.sink.symbolDraws, 0);
    EXPECT_EQ(s.tvx().run.sweepActive, 1);
    EXPECT_TRUE(s.run.shows(2, 9, "Freq.(MHz)"));  // the table again
    s.run.press(keys::Esc);
    EXPECT_EQ(s.run.command(keys::F6), CommandResult::reopenField);
    EXPECT_EQ(s.tvx().run.sweepActive, 0);
}

TEST(PatternSweepRun, FromTheMenuTheTableComesBackAfterTheSweep) {
    SweepRun s;
    const Design design = s.tvx().design;
    s.run.press("b").press(keys::Enter).press("z").press(keys::Esc);
    EXPECT_EQ(s.run.command(keys::F6), CommandResult::reopenField);
    EXPECT_GE(s.sink.symbolDraws, 11);
    EXPECT_TRUE(s.tvx().design == design);
    EXPECT_EQ(s.tvx().run.sweepActive, 0);
    EXPECT_TRUE(s.run.shows(5, 53, "FORWARD GAIN ="));
}

}  // namespace
}  // namespace tvx
