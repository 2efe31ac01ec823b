// G in the bandwidth menu: the graph on the graphics screen with its keys (Tab steps the
// grid colour, Esc returns to the text screen).
#pragma once

#include "program/tvx.h"

namespace tvx {

// Draws the graph of the tables on tvx.console.graphics and runs its keys until Esc;
// leaves the 80 x 25 text screen behind. Without a graphics display it shows the
// graphics-failure message.
void plotBandwidth(Tvx& tvx);

}  // namespace tvx
