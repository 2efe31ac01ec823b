// The elevation pattern of a beam over ground as a half-polar plot in the style of F3's:
// the vertical plane through the boom from the front horizon (right) over the zenith
// (top) to the rear horizon (left), the ground line at the bottom, the dB rings of the
// pattern plot's scales, and the take-off angle marked by a line and its label.
#pragma once

#include <string>
#include <vector>

#include "figures/pattern_trace.h"
#include "platform/framebuffer.h"

namespace tvx {

struct ElevationPlot {
    // dBi at evenly spaced angles from 0 (the front horizon) through 90 (the zenith) to
    // 180 (the rear horizon), both ends included.
    std::vector<double> gains;
    double takeOff = 0;        // degrees above the front horizon
    double gainAtTakeOff = 0;  // dBi, the 0 dB ring
    double beamwidth = 0;      // -3 dB in elevation, degrees
    int elementCount = 0;
    float frequency = 0;   // MHz
    std::string fileName;  // without ".ANT"; empty: no "FILE: " label
    std::string height;    // e.g. "15 m"
    std::string ground;    // e.g. "average ground"
    std::string stack;     // e.g. "2 stacked"; empty for one beam
    PatternScale scale = PatternScale::log;
};

// Where the plot's centre (the foot of the mast) and its 0 dB ring land, in pixels of
// the 640 x 480 mode.
inline constexpr PointD kElevationCentre{320, 386};
inline constexpr double kElevationRadius = 280;
inline constexpr int kTakeOffColour = 14;  // yellow

// The whole plot on a cleared 640 x 480 framebuffer, the trace in `traceColour`.
void drawElevationScreen(Framebuffer& fb, const ElevationPlot& plot, int traceColour);

}  // namespace tvx
