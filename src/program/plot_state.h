// The choices of the pattern plot and the pattern sweep that last as long as the
// program, and what one sweep sample hands to the next.
#pragma once

#include <string>

#include "program/choice_texts.h"

namespace tvx {

struct PlotState {
    // Plane of single plots: 0 azimuth, 1 elevation. Every F3 plot starts in azimuth.
    float patternPlane = 0;
    // Scale as the plot reads it: only linear is the linear scale; none (at start-up) is
    // the log scale too. Toggling the scale inside a single plot leaves it alone.
    PlotScale plotScaleText = PlotScale::none;
    bool plotScaleLinear = false;  // the scale chosen on the parameters screen
    bool sweepPause = false;       // a sweep waits for a key after each sample

    // Index 1..21 of the sweep frequency being drawn; 0 outside a sweep.
    int sweepIndex = 0;
    // frontToBack of the sweep's previous sample (0: none yet); it picks the colour of
    // the next trace. A sweep sets it to 0 when it starts.
    float previousFrontToBack = 0;
    // The key that ended a sweep sample's pause: it is still to be read by the sweep
    // loop, which takes it before it polls the keyboard. Empty when none.
    std::string heldKey;
};

}  // namespace tvx
