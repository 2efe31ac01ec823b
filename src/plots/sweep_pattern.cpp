#include "plots/sweep_pattern.h"

#include <string>

#include "model/number_text.h"
#include "platform/graphics_display.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "plots/bandwidth_sweep.h"
#include "plots/pattern_plot.h"
#include "plots/sweep_plot_parameters.h"
#include "screen/screen_toolkit.h"

namespace tvx {

namespace {

// The key of one pass of the sweep loop: the one that ended a pause, else one pending.
std::string sweepKey(Tvx& tvx) {
    std::string key;
    key.swap(tvx.plot.heldKey);
    if (key.empty()) key = tvx.console.keyboard->pendingKey();
    return key;
}

// Puts the analysis at a sample's frequency where the pattern plot reads it. False when
// the sample is outside the range of the analysis (it is not drawn).
bool analyseSample(Tvx& tvx, SweepWork& work, float frequency) {
    const SweepSample sample = analyseSweepSample(work, frequency);
    if (!sample.analysed) return false;
    tvx.design.frequency = frequency;
    tvx.results = sample.results;
    tvx.analysis = work.arrays;
    return true;
}

void startSweep(Tvx& tvx) {
    tvx.plot.previousFrontToBack = 0;
    tvx.plot.sweepIndex = 0;
    tvx.plot.heldKey.clear();
    tvx.run.sweepActive = 1;
    TextScreen& screen = screenOf(tvx);
    screen.setColour(0, 0);
    screen.clear();
}

// The samples until the last one, or until Esc (the sample after it is still drawn).
void drawSamples(Tvx& tvx, float plane) {
    SweepWork work = prepareSweep(tvx.design, tvx.state.unitsFeet != 0, tvx.state.pi);
    const int step = nearestInt(tvx.state.sweepStep) != 0 ? 1 : 0;
    for (int index = 0; index < kBandwidthSamples;) {
        const std::string key = sweepKey(tvx);
        ++index;
        tvx.plot.sweepIndex = static_cast<float>(index);
        if (analyseSample(tvx, work, tvx.sweep.sweepFrequency[index]))
            plotPattern(tvx, plane, true);
        if (index >= kBandwidthSamples || key == keys::Esc) {
            screenOf(tvx).beep();
            return;
        }
        index += step;
    }
}

}  // namespace

bool runPatternSweep(Tvx& tvx, float& plane) {
    printIn(tvx, tvx.colours.borderColor, 25, 2, repeated("─", 77));
    if (askPlotParameters(tvx, plane) == keys::Esc) return false;
    const Design design = tvx.design;
    const Results results = tvx.results;
    const AnalysisArrays arrays = tvx.analysis;
    try {
        startSweep(tvx);
        drawSamples(tvx, plane);
    } catch (...) {
        // The samples move the design's frequency; a hang-up during the sweep must not
        // leave it there for the rescue.
        tvx.design = design;
        throw;
    }
    // The design's own frequency and analysis again, as they were before the sweep.
    tvx.design = design;
    tvx.results = results;
    tvx.analysis = arrays;
    GraphicsDisplay* display = tvx.console.graphics;
    if (display) display->flush();
    tvx.plot.heldKey.clear();
    tvx.console.keyboard->waitKey();
    if (display) display->returnToText();
    tvx.plot.sweepIndex = 0;
    return true;
}

}  // namespace tvx
