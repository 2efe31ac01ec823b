// The plot parameters dialog of the pattern sweep: plane, scale, number of samples and
// the pause after each sample.
#pragma once

#include <string>

#include "program/tvx.h"
#include "screen/painter.h"

namespace tvx {

// Shows the dialog in the middle of the screen and reads keys until Enter or Esc; P, L,
// S and Tab change the plane (in/out: 0 azimuth, 1 elevation), tvx.plot.plotScaleLinear
// with plotScaleText, tvx.state.sweepStep and tvx.plot.sweepPause at once (Esc keeps
// the changes). Returns the key that ended it: Enter or Esc.
std::string askPlotParameters(Painter paint, Keyboard& keyboard, PlotState& plot,
                              ProgramState& state, float& plane);

}  // namespace tvx
