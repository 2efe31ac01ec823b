// Beams placed over ground and stacked: copies of one beam's wires (the beam as
// buildDesignGeometry gives it, boom along x at z = 0) one above the other, side by side
// with their elements in line, or two by two, each with its own feed.
#pragma once

#include <string_view>

#include "precise/wire_geometry.h"

namespace tvx::precise {

enum class StackKind {
    single,
    twoHigh,     // booms one above the other, `vertical` apart
    twoWide,     // side by side along the elements, `horizontal` apart
    fourSquare,  // two by two
};

struct StackLayout {
    StackKind kind = StackKind::single;
    double vertical = 0;    // m between booms
    double horizontal = 0;  // m between the beams' centres along the elements
};

int beamCount(StackKind kind);

// Fills `stack` (cleared first) with the beams of `layout`, the lowest boom `height` above
// z = 0 and the beams side by side centred on y = 0; the feeds follow the beams, lowest
// first. The cause when a spacing is not a positive number or lets the beams' elements
// touch or overlap, else empty.
std::string_view buildStack(const WireGeometry& beam, const StackLayout& layout, double height,
                            WireGeometry& stack);

// The lowest boom height over ground the beam may take: the larger of 0.001 wavelength
// and twice its thickest element's radius (the height must lie above it).
double lowestBoomHeight(const WireGeometry& beam);

}  // namespace tvx::precise
