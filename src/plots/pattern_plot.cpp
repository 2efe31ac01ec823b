#include "plots/pattern_plot.h"

#include <exception>
#include <optional>
#include <string>

#include "evaluation/site_setting.h"
#include "figures/precise_pattern_tables.h"
#include "model/number_text.h"
#include "platform/graphics_display.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "platform/text_screen.h"
#include "plots/graphics_error.h"
#include "precise/precise_engine.h"

namespace tvx {

namespace {

constexpr int kBrightWhite = 15;
constexpr int kLightCyan = 11;

// The two passes over the angles, with the progress texts of each on the text screen.
PatternTables computeTables(Tvx& tvx, bool showProgress) {
    PatternTables tables;
    TextScreen* screen = showProgress ? tvx.console.screen : nullptr;
    // The precise model's engine holds the solution of the analysis just made.
    if (tvx.model.model == AnalysisModel::precise && tvx.preciseEngine)
        computePrecisePatternPower(tvx.preciseEngine->solver(), tables);
    else
        computePatternPower(patternSourceOf(tvx.design, tvx.analysis), tables);
    if (screen) screen->printAt(1, 1, "MATRIX..." + standardForm(2.0f * 180));
    normalisePattern(tables);
    if (screen) screen->printAt(1, 1, "FILL MX.." + standardForm(360.0f));
    return tables;
}

void showFailure(const Console& console, const ColourRoles& colours) {
    showGraphicsError(*console.screen, *console.keyboard, colours.borderColor,
                      colours.backgroundColor, console.graphics);
}

// A fresh graphics screen of the profile's mode. A display without the console font
// cannot print the labels: on a pixel terminal that is a failing graphics operation
// (the symbols shown on other terminals still carry the texts as characters).
Framebuffer& openPlotScreen(Tvx& tvx, const PatternProfile& profile) {
    GraphicsDisplay& display = *tvx.console.graphics;
    Framebuffer& fb = display.open(profile.mode);
    if (display.fontMissing() && display.presenter().settings().mode != PresentMode::Symbols) {
        showFailure(tvx.console, tvx.colours);
        display.present();
    }
    return fb;
}

// What a single plot draws: the tables and the gain its labels give.
struct PlotFigures {
    PatternTables tables;
    float forwardGain = 0;
    bool overGround = false;
};

// Over the model setting's ground (F8, a height given) the planes are those around the
// main lobe at its take-off angle and the elevation over the ground, their 0 dB at the
// gain there; nothing when the precise model cannot take the beam at that height.
std::optional<PlotFigures> overGroundFigures(const Tvx& tvx) {
    if (!overGround(tvx.model)) return std::nullopt;
    precise::PreciseEngine engine;
    if (engine.analyse(tvx.design, tvx.state.unitsFeet != 0).status != precise::Status::solved)
        return std::nullopt;
    precise::SiteAnalysis site;
    const precise::SiteFigures& f =
        site.analyse(engine.geometry(), groundOf(tvx.model), tvx.model.heightMetres, {});
    if (f.status != precise::Status::solved) return std::nullopt;
    return PlotFigures{groundPatternTables(site.solver(), f.lobe.takeOff, f.lobe.gain),
                       static_cast<float>(f.lobe.gain), true};
}

// Steps 4 to 6 of a single plot, from the tables. False when graphics failed.
bool drawSinglePlot(Tvx& tvx, const PatternProfile& profile, const PlotFigures& figures,
                    PatternPlane plane, PatternScale scale) {
    try {
        Framebuffer& fb = openPlotScreen(tvx, profile);
        PatternLabels labels =
            patternLabelsOf(tvx.design, tvx.results, tvx.state, figures.tables, plane, scale);
        labels.forwardGain = figures.forwardGain;
        if (figures.overGround) labels.situation = "Over ground";
        drawPatternScreen(fb, profile, figures.tables, labels, kBrightWhite);
        tvx.console.graphics->present();
        return true;
    } catch (const std::exception&) {
        showFailure(tvx.console, tvx.colours);
        return false;
    }
}

bool isScaleKey(const std::string& key) {
    return key == "L" || key == "l";
}

// The plot's keys until Esc (or a graphics failure).
void runPlotKeys(Tvx& tvx, float& plane, const PlotFigures& figures) {
    const PatternProfile& profile = patternProfile(tvx.state.adapterCode);
    GraphicsDisplay& display = *tvx.console.graphics;
    PatternScale scale = patternScaleOf(tvx.plot);
    bool redraw = true;
    while (true) {
        const auto shownPlane = plane != 0 ? PatternPlane::elevation : PatternPlane::azimuth;
        if (redraw && !drawSinglePlot(tvx, profile, figures, shownPlane, scale)) return;
        redraw = false;
        display.flush();
        const std::string key = tvx.console.keyboard->waitKey();
        if (key == keys::Esc) return;
        if (isScaleKey(key)) {
            scale = scale == PatternScale::log ? PatternScale::linear : PatternScale::log;
            redraw = true;
        } else if (key == keys::Enter) {
            plane = plane != 0 ? 0.0f : 1.0f;
            redraw = true;
        } else if (!tvx.plot.sweepPause) {
            drawPatternHelp(display.framebuffer(), profile);
            display.present();
        }
    }
}

void singlePlot(Tvx& tvx, float& plane) {
    TextScreen& screen = *tvx.console.screen;
    plane = 0;
    screen.setColour(7, 0);
    screen.clear();
    screen.printAt(1, 1, std::string(14, ' '));
    std::optional<PlotFigures> figures = overGroundFigures(tvx);
    if (!figures) figures = PlotFigures{computeTables(tvx, true), tvx.results.forwardGain};
    if (tvx.console.graphics) runPlotKeys(tvx, plane, *figures);
    if (tvx.console.graphics) tvx.console.graphics->returnToText();
    screen.setColour(7, 0);
    screen.clear();
}

// The trace colour of a sweep sample: light cyan when its front-to-back ratio fell.
int sweepTraceColour(PlotState& plot, const Results& results) {
    float& previous = plot.previousFrontToBack;
    const float current = results.frontToBack;
    if (previous == 0) previous = current;
    const int colour = current < previous ? kLightCyan : kBrightWhite;
    previous = current;
    return colour;
}

void drawSweepSample(Tvx& tvx, PatternPlane plane, const PatternTables& tables, int colour,
                     bool first) {
    const PatternProfile& profile = patternProfile(tvx.state.adapterCode);
    GraphicsDisplay& display = *tvx.console.graphics;
    const PatternScale scale = patternScaleOf(tvx.plot);
    PatternLabels labels =
        patternLabelsOf(tvx.design, tvx.results, tvx.state, tables, plane, scale);
    labels.sweepStartFrequency = tvx.sweep.sweepFrequency[1];
    // A sample after a graphics failure (the display went back to text) starts afresh.
    const bool frame = first || !display.isOpen();
    Framebuffer& fb = frame ? openPlotScreen(tvx, profile) : display.framebuffer();
    if (frame) {
        drawPatternLabels(fb, profile, labels);
        drawPatternFrame(fb, profile, scale, plane);
    }
    drawPatternTrace(fb, tables, patternTraceShape(profile, plane, scale, labels.elementCount),
                     colour);
    display.present();
    if (tvx.plot.sweepPause) {
        display.flush();
        tvx.plot.heldKey = tvx.console.keyboard->waitKey();
    }
    drawPatternLabels(fb, profile, labels);
    display.present();
}

void sweepSample(Tvx& tvx, float plane) {
    const int colour = sweepTraceColour(tvx.plot, tvx.results);
    const bool first = tvx.plot.sweepIndex <= 1;
    if (first && tvx.console.screen) tvx.console.screen->setColour(7, 0);
    const PatternTables tables = computeTables(tvx, first);
    if (!tvx.console.graphics) return;
    try {
        drawSweepSample(tvx, plane != 0 ? PatternPlane::elevation : PatternPlane::azimuth, tables,
                        colour, first);
    } catch (const std::exception&) {
        showFailure(tvx.console, tvx.colours);
    }
}

}  // namespace

PatternSource patternSourceOf(const Design& design, const AnalysisArrays& analysis) {
    PatternSource source;
    source.frequency = design.frequency;
    source.elementCount = nearestInt(design.elementCount);
    source.frontDistance = analysis.frontDistance;
    source.currentRe = analysis.currentRe;
    source.currentIm = analysis.currentIm;
    return source;
}

PatternScale patternScaleOf(const PlotState& plot) {
    return plot.plotScaleText == PlotScale::linear ? PatternScale::linear : PatternScale::log;
}

PatternLabels patternLabelsOf(const Design& design, const Results& results,
                              const ProgramState& state, const PatternTables& tables,
                              PatternPlane plane, PatternScale scale) {
    PatternLabels labels;
    labels.elementCount = nearestInt(design.elementCount);
    labels.frequency = design.frequency;
    const int p = static_cast<int>(plane);
    labels.beamwidth = beamwidth(tables.table(p), tables.peak(p));
    labels.forwardGain = results.forwardGain;
    labels.fileName = state.fileName;
    labels.plane = plane;
    labels.scale = scale;
    return labels;
}

void plotPattern(Tvx& tvx, float& plane, bool sweepActive) {
    if (!tvx.console.screen || !tvx.console.keyboard) return;
    if (sweepActive)
        sweepSample(tvx, plane);
    else
        singlePlot(tvx, plane);
}

}  // namespace tvx
