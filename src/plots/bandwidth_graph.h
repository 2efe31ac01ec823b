// The bandwidth graph drawn on a framebuffer: gain, front-to-back ratio and VSWR of the
// 21 samples against frequency, in the layout of the adapter code's display mode.
// Nothing here talks to the terminal or the keyboard.
#pragma once

#include <string>

#include "model/results.h"
#include "platform/framebuffer.h"
#include "platform/graphics_mode.h"

namespace tvx {

// Where the pieces of the graph go in one display mode (pixels from the top-left,
// rows and columns of the mode's text grid).
struct BandwidthLayout {
    PixelRect frame;     // the frame box
    double sampleWidth;  // w: sample i stands at x = w i + 57
    double segment;      // d: a curve's segment runs from x to x + d
    double vswrSegment;  // d of the VSWR curve
    int gridTop;         // vertical grid lines run from here to the frame's bottom
    double rowSlope;     // horizontal grid line k (1, 3, ..., 21) at y = slope k + offset
    double rowOffset;
    int rowRight;      // horizontal grid lines run from x 50 to here
    double curveBase;  // front-to-back y = base - fbScale x F/B, gain y = base - gainScale x gain
    double fbScale;
    double gainScale;
    double vswrBase;  // VSWR y = vswrBase - vswrScale x VSWR
    double vswrScale;
    int dbRowStep;  // dB numbers from row 5 down, 45, 40, ... one per step
    int dbCount;
    int ratio3Row, ratio2Row, vswrRow;     // "3:1", "2:1", "VSWR" at column 2
    int legendRow;                         // legend words
    int fbColumn, gainColumn, vswrColumn;  // "F/B", "Gain", "VSWR" in the legend
    int legendY;                           // y of the legend's line samples
};

// The adapter code as the graph takes it: one of 12, 11, 10, 9, 3, 2; any other code
// is drawn as VGA (12).
int bandwidthGraphCode(double adapterCode);
// The display mode and layout of a code (as bandwidthGraphCode gives it).
GraphicsMode bandwidthGraphMode(int code);
const BandwidthLayout& bandwidthLayout(int code);

// The colour of the frame and grid a code draws with: 15 for code 11, 8 for code 10
// (their modes show no other), else graphColor.
int graphColourFor(int code, int graphColor);

// The y of each curve at a value; an infinite VSWR is drawn at the frame's top.
double fbY(const BandwidthLayout& layout, double frontToBack);
double gainY(const BandwidthLayout& layout, double gain);
double vswrY(const BandwidthLayout& layout, double vswr);

// Draws the whole graph over what the framebuffer holds (it is not cleared). Segments
// that touch a sample outside the range of the analysis are left out.
void drawBandwidthGraph(Framebuffer& framebuffer, const SweepTables& tables,
                        const std::string& fileName, int code, int graphColor);

}  // namespace tvx
