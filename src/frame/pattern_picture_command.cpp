// `tvx --plot pattern FILE.ANT -o PICTURE.png [--linear] [--elevation]`: the polar
// pattern plot as F3 draws it in the VGA profile, azimuth and log scale unless the
// switches say otherwise; --model precise draws the precise model's pattern.
#include "frame/model_figures.h"
#include "frame/plot_kinds.h"
#include "plots/pattern_plot.h"

namespace tvx {

void drawPatternPicture(Tvx& tvx, const PlotSwitches& switches, GraphicsDisplay& display) {
    std::string error;
    const auto pattern = modelPattern(tvx, switches.model, error);
    if (!pattern) throw PlotRefusal(error);
    const PatternTables& tables = pattern->tables;
    const PatternPlane plane =
        switches.has("--elevation") ? PatternPlane::elevation : PatternPlane::azimuth;
    const PatternScale scale = switches.has("--linear") ? PatternScale::linear : PatternScale::log;
    const PatternProfile& vga = patternProfile(kPictureAdapterCode);
    Framebuffer& fb = display.open(vga.mode);
    PatternLabels labels = patternLabelsOf(tvx, tables, plane, scale);
    labels.forwardGain = pattern->forwardGain;
    drawPatternScreen(fb, vga, tables, labels, 15);
}

}  // namespace tvx
