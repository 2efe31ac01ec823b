// How the pattern plot is laid out for each graphics adapter code: the display mode,
// the ring's aspect, the pixel viewport of the plot, the grid colour, where the help
// box sits and which set of scale dots marks the dB rings.
#pragma once

#include <string_view>

#include "figures/pattern_trace.h"
#include "platform/framebuffer.h"
#include "platform/graphics_mode.h"

namespace tvx {

enum class ScaleDotsVariant { cga, ega, hercules, vga };

struct PatternProfile {
    int code;
    GraphicsMode mode;
    double ringAspect;   // vertical radius over horizontal radius, in pixels
    PixelRect viewport;  // where the window -1..1 x -1..1 lands, corners inclusive
    int gridColour;
    int helpRowOffset;
    ScaleDotsVariant dots;

    // Codes 11 and 12 draw on the 30-row text grid of the 640 x 480 mode.
    bool tallText() const { return graphicsModeInfo(mode).textRows == 30; }
};

// The profile of a code. A code without one of its own gets the VGA profile: the plot
// is always drawn, whatever the set-up file holds.
const PatternProfile& patternProfile(double adapterCode);
// Whether the code has a profile of its own.
bool hasPatternProfile(double adapterCode);

// The turtle paths that put the dotted dB rings around the centre.
struct ScaleDotsPaths {
    std::string_view firstMove;  // made once, before the first heading is set
    double step;                 // degrees between paths
    double end;                  // the last heading allowed
    std::string_view path;       // run once per heading
};
ScaleDotsPaths scaleDotsPaths(ScaleDotsVariant variant, PatternScale scale);

}  // namespace tvx
