// `tvx --plot view FILE.ANT -o PICTURE.png`: the antenna view as Options V draws it on a
// VGA screen, in the colour the view opens with.
#include "frame/plot_kinds.h"
#include "plots/antenna_view.h"

namespace tvx {

namespace {

constexpr int kVgaCode = 12;
constexpr int kStartGraphColour = 10;

}  // namespace

void drawViewPicture(Tvx& tvx, const PlotSwitches&, GraphicsDisplay& display) {
    const AntennaViewLayout& layout = antennaViewLayout(kVgaCode);
    Framebuffer& fb = display.open(layout.mode);
    drawAntennaView(fb, layout, antennaViewPanel(tvx), metricDesign(tvx), kStartGraphColour);
}

}  // namespace tvx
