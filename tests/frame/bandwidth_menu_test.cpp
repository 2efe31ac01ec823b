// F6 on the in-memory screen: the table, its cache, the keys of the menu, and the
// design left exactly as it was.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "corrections/frequency_scaling.h"
#include "figures/bandwidth_tables.h"
#include "frame/menu_test_support.h"
#include "model/number_text.h"
#include "platform/graphics_display.h"
#include "plots/bandwidth_menu.h"

namespace tvx {
namespace {

using testing::DesignerRun;

// The 21 frequencies worked out from the rule: 1.25 % above the design frequency, then
// down by 0.125 % of it at a time, each step taken from the previous single.
std::vector<float> ruleFrequencies(float design) {
    std::vector<float> f{static_cast<float>(design * 1.0125)};
    while (f.size() < 21)
        f.push_back(static_cast<float>(double(f.back()) - design * 0.00125));
    return f;
}

struct Expected {
    float frequency;
    Results results;
};

// The design's analysis at each frequency, by the engine directly.
std::vector<Expected> expectedSamples(const Design& design) {
    std::vector<Expected> out;
    for (float f : ruleFrequencies(design.frequency)) {
        Design d = design;
        d.frequency = f;
        AnalysisArrays arrays;
        Results results;
        EXPECT_EQ(analyseMetricDesign(d, {0, 3.1415927f}, arrays, results),
                  AnalysisOutcome::analysed);
        out.push_back({f, results});
    }
    return out;
}

double fieldAt(const TextScreen& screen, int row, int column, int width) {
    return readNumber(screen.text(row, column, width));
}

double reflectionVswr(double r, double x, double z0) {
    const double gamma =
        std::abs((std::complex<double>(r, x) - z0) / (std::complex<double>(r, x) + z0));
    return (1 + gamma) / (1 - gamma);
}

TEST(BandwidthMenu, TableOfTheThreeElementDesign) {
    DesignerRun run;
    run.readyDesign();
    const std::vector<Expected> expected = expectedSamples(run.tvx.design);
    EXPECT_FALSE(run.command(keys::F6));  // the menu waits for a key when the script ends

    EXPECT_TRUE(run.shows(2, 9, "Freq.(MHz)  Gain(dBi)  F/B(dB)   Input res. & react.(Ω)   VSWR"));
    EXPECT_TRUE(run.shows(3, 9, std::string(64, '-')));
    EXPECT_EQ(run.screen.cell(3, 9).foreground, run.tvx.colours.borderColor);
    EXPECT_EQ(run.screen.cell(2, 9).foreground, run.tvx.colours.textColor);
    EXPECT_TRUE(run.shows(25, 6, " P: Print "));
    EXPECT_TRUE(run.shows(25, 25, " G: Graph "));
    EXPECT_TRUE(run.shows(25, 44, " B: BW Plot "));
    EXPECT_TRUE(run.shows(25, 65, " Esc: Exit "));
    EXPECT_EQ(run.screen.cell(25, 66).foreground, run.tvx.colours.promptColor);
    EXPECT_TRUE(run.shows(25, 1, "└──"));

    // No sample of this design lies within 2.45 ohms of resonance (it is -14 ohms at
    // 14.2 MHz): the first sample is the reference and every row carries the mark.
    bool resonant = false;
    for (const Expected& e : expected)
        resonant = resonant || std::abs(e.results.feedReactance) <= 2.45;
    ASSERT_FALSE(resonant);
    const double z0 = std::trunc(expected[0].results.feedResistance * 10.0) / 10;
    for (int i = 1; i <= 21; ++i) {
        const int row = i + 3;
        const Results& r = expected[std::size_t(i - 1)].results;
        EXPECT_NEAR(fieldAt(run.screen, row, 9, 7), expected[std::size_t(i - 1)].frequency, 0.0006);
        EXPECT_NEAR(fieldAt(run.screen, row, 20, 7), r.forwardGain, 0.0006) << i;
        EXPECT_NEAR(fieldAt(run.screen, row, 31, 7), r.frontToBack, 0.0006) << i;
        EXPECT_NEAR(fieldAt(run.screen, row, 42, 7), r.feedResistance, 0.0006) << i;
        EXPECT_EQ(run.at(row, 53, "-j"), r.feedReactance < 0 ? "-j" : "+j") << i;
        EXPECT_NEAR(fieldAt(run.screen, row, 55, 7), std::abs(r.feedReactance), 0.006) << i;
        const double cut = std::trunc(r.feedResistance * 10.0) / 10;
        EXPECT_NEAR(fieldAt(run.screen, row, 65, 6), reflectionVswr(cut, r.feedReactance, z0),
                    0.006)
            << i;
        EXPECT_TRUE(run.shows(row, 71, ":1 ?")) << i;
        EXPECT_EQ(run.screen.cell(row, 9).foreground, run.tvx.colours.dataColor);
    }
    EXPECT_TRUE(run.shows(14, 9, " 14.200    "));
    EXPECT_NEAR(fieldAt(run.screen, 14, 42, 7), 40.4, 0.1);
}

TEST(BandwidthMenu, EscLeavesTheDesignAndItsAnalysisExactlyAsTheyWere) {
    for (bool feet : {false, true}) {
        DesignerRun run;
        run.readyDesign();
        if (feet) {  // the same antenna held in feet and inches
            convertToFeet(run.tvx.design);
            run.tvx.state.unitsFeet = 1;
            run.tvx.state.dataInFeet = true;
            setUnitLabels(run.tvx.labels, true);
        }
        run.tvx.state.unsavedChanges = false;
        const Design design = run.tvx.design;
        const AnalysisArrays arrays = run.tvx.analysis;
        const Results results = run.tvx.results;
        run.press(keys::Esc);
        EXPECT_EQ(run.command(keys::F6), CommandResult::reopenField);
        EXPECT_TRUE(run.tvx.design == design) << feet;
        EXPECT_TRUE(run.tvx.sweep.sweepAnalysed[1]) << feet;
        EXPECT_NEAR(run.tvx.sweep.sweepResistance[11], 40.4, 0.1) << feet;
        EXPECT_EQ(run.tvx.analysis.frontDistance, arrays.frontDistance);
        EXPECT_EQ(run.tvx.analysis.currentRe, arrays.currentRe);
        EXPECT_EQ(run.tvx.analysis.currentIm, arrays.currentIm);
        EXPECT_EQ(run.tvx.results.feedResistance, results.feedResistance);
        EXPECT_EQ(run.tvx.results.forwardGain, results.forwardGain);
        EXPECT_FALSE(run.tvx.state.unsavedChanges);
        EXPECT_EQ(run.tvx.run.sweepActive, 0);
        EXPECT_EQ(run.tvx.run.bandwidthIndex, 0);
        EXPECT_EQ(run.tvx.run.bandUpperFrequency, 0);
        // The main screen is back with the highlight on the frequency.
        EXPECT_TRUE(run.shows(5, 53, "FORWARD GAIN ="));
        EXPECT_TRUE(run.shows(12, 53, "ARRAY LENGTH ="));
        EXPECT_EQ(run.tvx.state.formRow, 4);
        EXPECT_EQ(run.tvx.state.formColumn, 41);
    }
}

TEST(BandwidthMenu, TablesAreComputedAgainOnlyWhenTheDesignChanged) {
    DesignerRun run;
    run.readyDesign();
    run.press(keys::Esc);
    run.command(keys::F6);
    const float firstGain = run.tvx.sweep.sweepGain[5];

    // Same design, same frequency: the kept tables are shown as they are.
    run.tvx.sweep.sweepGain[5] = 99.5f;
    run.command(keys::F6);  // left open when the script ends
    EXPECT_TRUE(run.shows(8, 20, " 99.500"));

    // Scaled to another frequency: computed again from it.
    const Design before = run.tvx.design;
    ASSERT_TRUE(scaleDesignTo(run.tvx.design, ScaleOption::all, 14.25f, false));
    run.press(keys::Esc);
    run.command(keys::F6);
    EXPECT_EQ(run.tvx.sweep.savedFrequency, 14.25f);
    EXPECT_EQ(run.tvx.sweep.sweepFrequency[1], ruleFrequencies(14.25f)[0]);
    EXPECT_NE(run.tvx.sweep.sweepGain[5], 99.5f);

    // Back at 14.2 with a longer director: the same frequency, but another antenna.
    run.tvx.design = before;
    run.press(keys::Esc);
    run.command(keys::F6);
    EXPECT_EQ(run.tvx.sweep.sweepGain[5], firstGain);
    run.tvx.sweep.sweepGain[5] = 99.5f;
    run.tvx.design.elementLength[3] += 0.05f;
    run.press(keys::Esc);
    run.command(keys::F6);
    EXPECT_NE(run.tvx.sweep.sweepGain[5], 99.5f);
    EXPECT_NE(run.tvx.sweep.sweepGain[5], firstGain);
}

TEST(BandwidthMenu, ProgressLineAndResultsBoxWhileComputing) {
    DesignerRun run;
    run.readyDesign();
    computeBandwidthTables(run.tvx);
    EXPECT_TRUE(run.shows(16, 60, " 100 % done"));
    EXPECT_EQ(run.screen.cell(16, 63).foreground, run.tvx.colours.textColor);
    EXPECT_EQ(run.screen.cell(16, 65).foreground, run.tvx.colours.titleColor);
    // The results box shows the last sample's gain.
    EXPECT_NEAR(fieldAt(run.screen, 5, 67, 8), run.tvx.sweep.sweepGain[21], 0.006);
    EXPECT_EQ(run.tvx.run.bandwidthIndex, 0);
    EXPECT_EQ(run.tvx.run.bandUpperFrequency, 0);
}

TEST(BandwidthMenu, OtherKeysDoNothing) {
    DesignerRun run;
    run.readyDesign();
    const auto beeps = run.screen.beepCount();
    run.press("x").press(keys::Enter);
    EXPECT_FALSE(run.command(keys::F6));
    EXPECT_EQ(run.screen.beepCount(), beeps);
    EXPECT_TRUE(run.shows(2, 9, "Freq.(MHz)"));
}

TEST(BandwidthMenu, InfiniteVswrIsAMarkAndRowsOutsideTheAnalysisSaySo) {
    DesignerRun run;
    run.readyDesign();
    run.press(keys::Esc);
    run.command(keys::F6);
    // A sample with no resistance, and one the analysis could not take.
    run.tvx.sweep.sweepResistance[7] = 0;
    run.tvx.sweep.sweepAnalysed[9] = false;
    run.command(keys::F6);
    EXPECT_TRUE(run.shows(10, 65, "   inf:1 ?"));
    EXPECT_TRUE(std::isinf(run.tvx.sweep.sweepVswr[7]));
    EXPECT_TRUE(run.shows(12, 20, "  --- outside the range of the analysis ---"));
    EXPECT_NEAR(fieldAt(run.screen, 12, 9, 7), run.tvx.sweep.sweepFrequency[9], 0.0006);
    // A reference without resistance: nothing has a finite VSWR.
    run.tvx.sweep.sweepResistance[1] = 0.04f;
    run.command(keys::F6);
    for (int row : {4, 5, 24})
        EXPECT_TRUE(run.shows(row, 65, "   inf:1")) << row;
}

// Far off resonance a sample reached tens of thousands of ohms and its line ran over the
// frame; a value too wide for its column shows as stars and the frame stays whole.
TEST(BandwidthMenu, ValuesTooWideForTheirColumnsShowAsStars) {
    DesignerRun run;
    run.readyDesign();
    run.press(keys::Esc);
    run.command(keys::F6);
    run.tvx.sweep.sweepResistance[7] = 48186.383f;
    run.tvx.sweep.sweepReactance[7] = -14216.64f;
    run.command(keys::F6);
    EXPECT_TRUE(run.shows(10, 42, "*******    -j*******   ")) << run.screen.rowText(10);
    for (int row = 4; row <= 24; ++row)
        EXPECT_EQ(run.screen.text(row, 80, 1), "│") << row;
}

TEST(BandwidthMenu, DesignOutsideTheAnalysisIsSweptWithoutStopping) {
    DesignerRun run;
    run.readyDesign();
    run.tvx.design.elementDiameter[1] = 0;
    run.press(keys::Esc);
    EXPECT_EQ(run.command(keys::F6), CommandResult::reopenField);
    for (int i = 1; i <= 21; ++i)
        EXPECT_FALSE(run.tvx.sweep.sweepAnalysed[i]) << i;
    EXPECT_EQ(run.tvx.design.elementDiameter[1], 0);
}

TEST(BandwidthMenu, ResonantDesignRowsCarryNoMark) {
    DesignerRun run;
    run.readyDesign();
    // Shorten the fed element until the design frequency is within a tenth of an ohm.
    Design& d = run.tvx.design;
    for (int step = 0; step < 200; ++step) {
        Design probe = d;
        AnalysisArrays arrays;
        Results r;
        analyseMetricDesign(probe, {0, 3.1415927f}, arrays, r);
        if (std::abs(r.feedReactance) < 1) break;
        d.elementLength[2] -= static_cast<float>(r.feedReactance * 0.001);
    }
    run.command(keys::F6);
    bool marked = false;
    for (int row = 4; row <= 24; ++row)
        marked = marked || run.at(row, 73, " ?") == " ?";
    EXPECT_FALSE(marked);
    // The reference sample is matched but for its small reactance.
    const std::vector<SweepSample> samples = samplesOfTables(run.tvx.sweep);
    const ResonanceReference ref = findResonanceReference(samples);
    EXPECT_TRUE(ref.found);
    EXPECT_NEAR(run.tvx.sweep.sweepVswr[int(ref.sample) + 1], 1.0, 0.06);
    EXPECT_LT(run.tvx.sweep.sweepVswr[int(ref.sample) + 1], run.tvx.sweep.sweepVswr[1]);
}

TEST(BandwidthMenu, GraphKeyDrawsTheTablesAndComesBackToTheTable) {
    DesignerRun run;
    MemoryGraphicsSink sink;
    GraphicsSettings settings;
    settings.presenter = {PresentMode::Symbols, std::nullopt, std::chrono::milliseconds(0)};
    GraphicsDisplay display(sink, settings);
    run.tvx.console.graphics = &display;
    run.tvx.state.graphColor = 10;
    run.readyDesign();
    run.press("g").press(keys::Esc);
    EXPECT_FALSE(run.command(keys::F6));  // back in the menu, waiting
    EXPECT_FALSE(display.isOpen());
    EXPECT_GE(sink.symbolDraws, 1);
    EXPECT_EQ(sink.restores, 1);
    const Framebuffer& fb = display.framebuffer();
    EXPECT_EQ(fb.width(), 640);  // code 12
    // The gain of sample 1 where the VGA layout puts it.
    const double y = 370 - 6.5 * run.tvx.sweep.sweepGain[1];
    EXPECT_EQ(fb.pixel(81, static_cast<int>(std::lround(y))), 15);
    EXPECT_TRUE(run.shows(2, 9, "Freq.(MHz)"));  // the table again
    EXPECT_TRUE(run.shows(25, 25, " G: Graph "));
}

}  // namespace
}  // namespace tvx
