// `tvx --plot pattern FILE.ANT -o PICTURE.png [--linear] [--elevation]`: the polar
// pattern plot as F3 draws it in the VGA profile, azimuth and log scale unless the
// switches say otherwise.
#include "frame/plot_kinds.h"
#include "plots/pattern_plot.h"

namespace tvx {

void drawPatternPicture(Tvx& tvx, const PlotSwitches& switches, GraphicsDisplay& display) {
    const PatternTables tables = patternTables(patternSourceOf(tvx));
    const PatternPlane plane =
        switches.has("--elevation") ? PatternPlane::elevation : PatternPlane::azimuth;
    const PatternScale scale = switches.has("--linear") ? PatternScale::linear : PatternScale::log;
    const PatternProfile& vga = patternProfile(kPictureAdapterCode);
    Framebuffer& fb = display.open(vga.mode);
    drawPatternScreen(fb, vga, tables, patternLabelsOf(tvx, tables, plane, scale), 15);
}

}  // namespace tvx
