// `tvx --plot pattern FILE.ANT -o PICTURE.png [--linear] [--elevation]`: the polar
// pattern plot as F3 draws it in the VGA profile, azimuth and log scale unless the
// switches say otherwise; --model precise draws the precise model's pattern, and the
// site options (--height, --ground, --stack, ...) the precise pattern where they put
// the beam: over ground the azimuth at the take-off angle.
#include <cmath>

#include "commands/model_figures.h"
#include "commands/plot_kinds.h"
#include "figures/precise_pattern_tables.h"
#include "plots/pattern_plot.h"

namespace tvx {

namespace {

// Solved before the mode opens: a refusal leaves no picture.
void drawSitePattern(LoadedDesign& loaded, const PlotSwitches& switches, PatternPlane plane,
                     PatternScale scale, GraphicsDisplay& display) {
    SiteSolution solution;
    solveSiteOrRefuse(loaded.design, switches.site, solution);
    const precise::LobeFigures& lobe = solution.figures->lobe;
    const precise::Solver& solver = solution.analysis.solver();
    const bool over = switches.site.groundGiven;
    const PatternTables tables =
        over ? groundPatternTables(solver, lobe.takeOff, lobe.gain) : precisePatternTables(solver);
    PatternLabels labels =
        patternLabelsOf(loaded.design, loaded.results, loaded.state, tables, plane, scale);
    labels.forwardGain = static_cast<float>(lobe.gain);
    labels.beamwidth = static_cast<float>(plane == PatternPlane::elevation
                                              ? lobe.beamwidth
                                              : precise::azimuthBeamwidth(solver, lobe.takeOff));
    if (over) labels.situation = "Over ground";
    labels.overGround = over;
    labels.azimuthElevation = static_cast<int>(std::lround(lobe.takeOff));
    const PatternProfile& vga = patternProfile(kPictureAdapterCode);
    drawPatternScreen(display.open(vga.mode), vga, tables, labels, 15);
}

}  // namespace

void drawPatternPicture(LoadedDesign& loaded, const PlotSwitches& switches,
                        GraphicsDisplay& display) {
    const PatternPlane plane =
        switches.has("--elevation") ? PatternPlane::elevation : PatternPlane::azimuth;
    const PatternScale scale = switches.has("--linear") ? PatternScale::linear : PatternScale::log;
    if (switches.site.any()) return drawSitePattern(loaded, switches, plane, scale, display);
    const PatternProfile& vga = patternProfile(kPictureAdapterCode);
    std::string error;
    const auto pattern = modelPattern(loaded, switches.model, error);
    if (!pattern) throw PlotRefusal(error);
    const PatternTables& tables = pattern->tables;
    Framebuffer& fb = display.open(vga.mode);
    PatternLabels labels =
        patternLabelsOf(loaded.design, loaded.results, loaded.state, tables, plane, scale);
    labels.forwardGain = pattern->forwardGain;
    drawPatternScreen(fb, vga, tables, labels, 15);
}

}  // namespace tvx
