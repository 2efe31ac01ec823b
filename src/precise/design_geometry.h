// The design record as wires for the precise engine, in metres.
//
// The elements lie along y, centred on the boom, which runs along x from the reflector
// (x = 0) towards the directors; the fed element's second conductor, when folded, lies
// above it at z = fold separation, as the NEC-2 deck of the designer places it. The boom
// compensation is taken off every element as the designer's analysis takes it off; a
// tapered design (taper compensation on) keeps its real tubes: each element is built from
// its section lengths and the section diameters, the compensation's half taken off the
// centre tube of each half.
#pragma once

#include <string_view>

#include "model/design.h"
#include "precise/wire_geometry.h"

namespace tvx::precise {

struct Segmentation {
    // The longest segment, in wavelengths; shorter sections get at least one segment.
    double longestSegment = 1.0 / 16;
    // The same on a folded fed element's two conductors: the currents of two close
    // conductors fed in phase settle only at about twice the segments of a lone wire.
    double longestFoldSegment = 1.0 / 32;
};

// Fills `geometry` (cleared first) from the design held in feet and inches when `feet`,
// else in metres and millimetres. Director positions follow from the spacings as in the
// designer's analysis. The cause when the design gives no geometry (a count, length,
// diameter or frequency out of range), else empty; the geometry's own faults are
// checked by the solver.
std::string_view buildDesignGeometry(const Design& design, bool feet, const Segmentation& seg,
                                     WireGeometry& geometry);

}  // namespace tvx::precise
