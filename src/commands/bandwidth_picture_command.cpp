// `tvx --plot bandwidth FILE.ANT -o PICTURE.png`: the bandwidth graph as F6 G draws it
// in the VGA layout, with the grid in the colour the designer starts with; --model
// precise draws the precise model's sweep.
#include "commands/model_figures.h"
#include "commands/plot_kinds.h"
#include "figures/bandwidth_tables.h"
#include "plots/bandwidth_graph.h"

namespace tvx {

void drawBandwidthPicture(LoadedDesign& loaded, const PlotSwitches& switches,
                          GraphicsDisplay& display) {
    SweepTables sweep;
    if (switches.model == AnalysisModel::designer) {
        fillBandwidthTables(sweep, loaded.design, loaded.state.unitsFeet, loaded.state.pi);
    } else {
        std::string error;
        const auto samples =
            modelSweep(loaded.design, loaded.state, switches.model, SweepPlan{}, error);
        if (!samples) throw PlotRefusal(error);
        storeSamples(sweep, *samples);
    }
    computeTableVswr(sweep);
    Framebuffer& fb = display.open(bandwidthGraphMode(kPictureAdapterCode));
    drawBandwidthGraph(fb, sweep, loaded.state.fileName, kPictureAdapterCode, kPictureGraphColour);
}

}  // namespace tvx
