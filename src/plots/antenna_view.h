// V in the Options menu: the design to scale, seen from above, on the graphics screen of
// the adapter code, until Esc. Tab steps the colours where the mode shows them.
#pragma once

#include "plots/antenna_view_drawing.h"
#include "program/tvx.h"

namespace tvx {

// Runs until Esc and leaves the 80 x 25 text screen behind (the caller rebuilds the
// main screen). graphColor starts at 10 and keeps the value Tab took it to. A design
// held in feet is drawn from its metric values; the record itself is not touched.
// Without a graphics display it shows the graphics-failure message.
void showAntennaView(Tvx& tvx);

// The panel of the design as the program holds it.
AntennaViewPanel antennaViewPanel(const Design& design, const Results& results,
                                  const ProgramState& state);
// The design in metric units, as the view draws it.
Design metricDesign(const Design& design, const ProgramState& state);

}  // namespace tvx
