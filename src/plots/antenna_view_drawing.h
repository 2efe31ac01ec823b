// The antenna view drawn on a framebuffer: the panel with the file name, frequency,
// gain, front-to-back ratio and array length, the dashed separator, the boom and the
// elements to scale. Nothing here talks to the terminal or the keyboard.
#pragma once

#include <string>

#include "model/design.h"
#include "platform/framebuffer.h"
#include "plots/antenna_view_scale.h"

namespace tvx {

// What the panel shows, in the units the design is held in.
struct AntennaViewPanel {
    std::string fileName;  // without ".ANT"; empty: no name
    float frequency = 0;
    float forwardGain = 0;
    float frontToBack = 0;
    float arrayLength = 0;  // the last element's position
    bool feet = false;
    bool analysed = true;  // false: no results of this design, "--" in their place
};

// Draws the whole view over what the framebuffer holds (it is not cleared) from the
// metric design; graphColor colours the texts and the separator where the layout says
// so. Leaves the foreground at 15 for the key hints.
void drawAntennaView(Framebuffer& framebuffer, const AntennaViewLayout& layout,
                     const AntennaViewPanel& panel, const Design& metric, int graphColor);

// The key hints: "[Esc] to exit" at the hint row, with "[Tab] colors " above it where
// Tab steps the colours; blankKeyHints clears both places (13 characters).
void showKeyHints(Framebuffer& framebuffer, const AntennaViewLayout& layout);
void blankKeyHints(Framebuffer& framebuffer, const AntennaViewLayout& layout);

}  // namespace tvx
