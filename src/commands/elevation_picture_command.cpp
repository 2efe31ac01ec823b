// `tvx --plot elevation FILE.ANT -o PICTURE.png --height H --ground G [--linear]
// [--stack ...] [--feet]`: the elevation pattern over ground by the precise model, as a
// half-polar plot with the take-off angle marked.
#include <cmath>

#include "commands/json_text.h"
#include "commands/model_option.h"
#include "commands/plot_kinds.h"
#include "figures/elevation_gains.h"
#include "platform/common_options.h"
#include "plots/elevation_plot.h"

namespace tvx {

namespace {

// Enough samples for the narrow lobes of a beam many wavelengths high.
constexpr int kElevationSamples = 1441;

// A preset names the ground only when its kind, conductivity and permittivity all match exactly.
std::string groundText(const SiteRequest& site) {
    for (const auto& preset : precise::kGroundPresets)
        if (preset.ground.kind == site.ground.kind &&
            preset.ground.conductivity == site.ground.conductivity &&
            preset.ground.permittivity == site.ground.permittivity)
            return std::string(preset.name) + " ground";
    // Otherwise both numbers are written, e.g. "ground 0.005 S/m, 13".
    return "ground " + jsonNumber(site.ground.conductivity) + " S/m, " +
           jsonNumber(site.ground.permittivity);
}

// A single beam gives an empty text, so the plot shows no stack line.
std::string stackText(const SiteRequest& site) {
    switch (site.stack) {
        case precise::StackKind::twoHigh:
            return "2 beams stacked";
        case precise::StackKind::twoWide:
            return "2 beams side by side";
        case precise::StackKind::fourSquare:
            return "4 beams, 2 by 2";
        case precise::StackKind::single:
            break;
    }
    return {};
}

}  // namespace

// A failure without a cause is reported as the precise model's failure with the default status. A
// failure with a cause is refused with kUsageStatus.
void solveSiteOrRefuse(const Design& design, const SiteRequest& site, SiteSolution& solution) {
    std::string cause;
    if (solveSite(design, site, solution, cause)) return;
    if (cause.empty()) throw PlotRefusal(preciseFailure("the design has no solution"));
    throw PlotRefusal(cause, kUsageStatus);
}

void drawElevationPicture(LoadedDesign& loaded, const PlotSwitches& switches,
                          GraphicsDisplay& display) {
    const SiteRequest& site = switches.site;
    SiteSolution solution;
    solveSiteOrRefuse(loaded.design, site, solution);
    const precise::LobeFigures& lobe = solution.figures->lobe;
    ElevationPlot plot;
    plot.gains = elevationGains(solution.analysis.solver(), kElevationSamples);
    plot.takeOff = lobe.takeOff;
    plot.gainAtTakeOff = lobe.gain;
    plot.beamwidth = lobe.beamwidth;
    // The element count is held as a floating value, so it is rounded to the nearest whole number.
    plot.elementCount = static_cast<int>(std::lround(loaded.design.elementCount));
    plot.frequency = loaded.design.frequency;
    plot.fileName = loaded.state.fileName;
    // The height is shown in the unit it was given in: feet with --feet, metres otherwise.
    plot.height = jsonNumber(site.height) + (site.feet ? " ft" : " m");
    plot.ground = groundText(site);
    plot.stack = stackText(site);
    // The scale is logarithmic unless --linear is given.
    plot.scale = switches.has("--linear") ? PatternScale::linear : PatternScale::log;
    Framebuffer& fb = display.open(GraphicsMode::Vga640x480x16);
    drawElevationScreen(fb, plot, 15);
}

}  // namespace tvx
