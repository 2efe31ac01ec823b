// The choices of the pattern plot and the pattern sweep that last as long as the
// program, and what one sweep sample hands to the next.
#pragma once

#include <string>

namespace tvx {

struct PlotState {
    // Plane of single plots: 0 azimuth, 1 elevation. Every F3 plot starts in azimuth.
    float patternPlane = 0;
    // Scale as the plot reads it: exactly " Linear" is the linear scale, any other text
    // (" Log ", or empty at start-up) the log scale. Toggling the scale inside a single
    // plot leaves it alone.
    std::string plotScaleText;
    float plotScaleLinear = 0;  // the same choice as a number: 0 log, 1 linear
    float sweepPause = 0;       // 1: a sweep waits for a key after each sample

    // Index 1..21 of the sweep frequency being drawn; 0 outside a sweep.
    float sweepIndex = 0;
    // frontToBack of the sweep's previous sample (0: none yet); it picks the colour of
    // the next trace. A sweep sets it to 0 when it starts.
    float previousFrontToBack = 0;
    // The key that ended a sweep sample's pause: it is still to be read by the sweep
    // loop, which takes it before it polls the keyboard. Empty when none.
    std::string heldKey;
};

}  // namespace tvx
