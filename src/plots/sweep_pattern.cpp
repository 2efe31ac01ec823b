#include "plots/sweep_pattern.h"

#include <memory>
#include <string>

#include "evaluation/analysis_step.h"
#include "figures/bandwidth_sweep.h"
#include "model/number_text.h"
#include "platform/graphics_display.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "plots/pattern_plot.h"
#include "plots/sweep_plot_parameters.h"
#include "precise/precise_engine.h"
#include "screen/screen_toolkit.h"

namespace tvx {

namespace {

// The key of one pass of the sweep loop: the one that ended a pause, else one pending.
std::string sweepKey(Keyboard& keyboard, PlotState& plot) {
    std::string key;
    key.swap(plot.heldKey);
    if (key.empty()) key = keyboard.pendingKey();
    return key;
}

// With the precise model the samples are solved on the wires built at the design
// frequency (only the frequency moves, as in its bandwidth sweep), in the program's
// engine, where the pattern plot reads the solution.
struct PreciseSamples {
    precise::WireGeometry geometry;
    bool solved = false;
};

PreciseSamples preparePreciseSamples(Tvx& tvx) {
    PreciseSamples samples;
    if (tvx.model.model != AnalysisModel::precise) return samples;
    const precise::Solution& s = preciseEngineOf(tvx).analyse(tvx.design, tvx.state.unitsFeet != 0);
    samples.solved = s.status == precise::Status::solved;
    samples.geometry = tvx.preciseEngine->geometry();
    return samples;
}

// Puts the analysis at a sample's frequency where the pattern plot reads it. False when
// the sample is outside the range of the analysis (it is not drawn).
bool analyseSample(Tvx& tvx, SweepWork& work, PreciseSamples& precise, float frequency) {
    const SweepSample sample = analyseSweepSample(work, frequency);
    if (!sample.analysed) return false;
    tvx.design.frequency = frequency;
    tvx.results = sample.results;
    tvx.analysis = work.arrays;
    if (tvx.model.model != AnalysisModel::precise) return true;
    if (!precise.solved) return false;
    precise.geometry.frequency = frequency;
    const precise::Solution& s = tvx.preciseEngine->analyse(precise.geometry);
    if (s.status != precise::Status::solved) return false;
    tvx.results = precise::resultsOf(s);
    return true;
}

void startSweep(Tvx& tvx) {
    tvx.plot.previousFrontToBack = 0;
    tvx.plot.sweepIndex = 0;
    tvx.plot.heldKey.clear();
    tvx.run.sweepActive = true;
    TextScreen& screen = screenOf(tvx);
    screen.setColour(0, 0);
    screen.clear();
}

// The samples until the last one, or until Esc (the sample after it is still drawn).
void drawSamples(Tvx& tvx, float plane) {
    SweepWork work = prepareSweep(tvx.design, tvx.state.unitsFeet != 0, tvx.state.pi);
    PreciseSamples precise = preparePreciseSamples(tvx);
    const int step = tvx.state.sweepStep ? 1 : 0;
    for (int index = 0; index < kBandwidthSamples;) {
        const std::string key = sweepKey(*tvx.console.keyboard, tvx.plot);
        ++index;
        tvx.plot.sweepIndex = index;
        if (analyseSample(tvx, work, precise, tvx.sweep.sweepFrequency[index]))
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
    if (askPlotParameters(tvx, *tvx.console.keyboard, tvx.plot, tvx.state, plane) == keys::Esc)
        return false;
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
