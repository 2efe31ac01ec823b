// `tvx --plot view FILE.ANT -o PICTURE.png`: the antenna view as Options V draws it on a
// VGA screen, in the colour the view opens with.
#include "commands/plot_kinds.h"
#include "plots/antenna_view.h"

namespace tvx {

void drawViewPicture(LoadedDesign& loaded, const PlotSwitches&, GraphicsDisplay& display) {
    const AntennaViewLayout& layout = antennaViewLayout(kPictureAdapterCode);
    Framebuffer& fb = display.open(layout.mode);
    drawAntennaView(fb, layout, antennaViewPanel(loaded.design, loaded.results, loaded.state),
                    metricDesign(loaded.design, loaded.state), kPictureGraphColour);
}

}  // namespace tvx
