// The antenna view's geometry without any drawing: the layout constants of each
// adapter code and the scale that fits the design between the top and bottom of the
// picture and keeps its widest element left of x = 306.
#pragma once

#include "model/design.h"
#include "platform/graphics_mode.h"

namespace tvx {

struct AntennaViewLayout {
    int code;           // the adapter code the layout belongs to
    GraphicsMode mode;  // the code's display mode
    int top;            // the boom runs from y = top (plus the offset) downwards
    int bottom;
    float vertical;    // v: the vertical factor of the mode's pixel shape
    float startK;      // k before the scale loop
    int hintRow;       // "[Esc] to exit"; "[Tab] colors " on the row above
    bool colourTexts;  // texts and separator in graphColor, and Tab steps it (9, 11, 12)
};

// The layout of a code; a code without one of its own is drawn as VGA (12).
const AntennaViewLayout& antennaViewLayout(double adapterCode);

inline constexpr int kViewAxisX = 170;        // the boom's x
inline constexpr int kViewWidestRight = 306;  // 1.8 x 170: the widest element stays left
inline constexpr int kViewSeparatorX = 340;   // the dashed line between picture and panel

struct AntennaViewScale {
    float k = 0;           // the factor the loop ended with
    float scale = 0;       // s: pixels per metre along the elements; along the boom v x s
    float offset = 0;      // how far the boom's start stands below the top
    float boomPixels = 0;  // the drawn boom's length: B x s
};

// The scale of a metric design. k starts at the layout's value and goes down in steps
// of 0.1 while the boom reaches below the bottom, then while the wider of the reflector
// and fed element reaches x = 306. A design without a boom (or without a frequency)
// has no scale to fit: it is drawn at the start value of k itself, with no loop.
AntennaViewScale antennaViewScale(const AntennaViewLayout& layout, const Design& metric);

// The y of an element at a position (metres) on the boom.
double elementY(const AntennaViewLayout& layout, const AntennaViewScale& scale, float position);

}  // namespace tvx
