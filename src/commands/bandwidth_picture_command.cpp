// `tvx --plot bandwidth FILE.ANT -o PICTURE.png`: the bandwidth graph as F6 G draws it
// in the VGA layout, with the grid in the colour the designer starts with; --model
// precise draws the precise model's sweep.
#include "commands/model_figures.h"
#include "commands/plot_kinds.h"
#include "figures/bandwidth_tables.h"
#include "plots/bandwidth_graph.h"

namespace tvx {

void drawBandwidthPicture(Tvx& tvx, const PlotSwitches& switches, GraphicsDisplay& display) {
    if (switches.model == AnalysisModel::designer) {
        fillBandwidthTables(tvx.sweep, tvx.design, tvx.state.unitsFeet, tvx.state.pi);
    } else {
        std::string error;
        const auto samples = modelSweep(tvx.design, tvx.state, switches.model, SweepPlan{}, error);
        if (!samples) throw PlotRefusal(error);
        storeSamples(tvx.sweep, *samples);
    }
    computeTableVswr(tvx.sweep);
    Framebuffer& fb = display.open(bandwidthGraphMode(kPictureAdapterCode));
    drawBandwidthGraph(fb, tvx.sweep, tvx.state.fileName, kPictureAdapterCode, kPictureGraphColour);
}

}  // namespace tvx
