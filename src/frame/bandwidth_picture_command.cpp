// `tvx --plot bandwidth FILE.ANT -o PICTURE.png`: the bandwidth graph as F6 G draws it
// in the VGA layout, with the grid in the colour the designer starts with.
#include "frame/plot_kinds.h"
#include "plots/bandwidth_graph.h"
#include "plots/bandwidth_tables.h"

namespace tvx {

namespace {

constexpr int kVgaCode = 12;
constexpr int kStartGraphColour = 10;

}  // namespace

void drawBandwidthPicture(Tvx& tvx, const PlotSwitches&, GraphicsDisplay& display) {
    fillBandwidthTables(tvx.sweep, tvx.design, tvx.state.unitsFeet, tvx.state.pi);
    computeTableVswr(tvx.sweep);
    Framebuffer& fb = display.open(bandwidthGraphMode(kVgaCode));
    drawBandwidthGraph(fb, tvx.sweep, tvx.state.fileName, kVgaCode, kStartGraphColour);
}

}  // namespace tvx
