/*
 * Builds a stack of one, two or four copies of a beam, spaced up in z and/or across in y, into a
 * reusable WireGeometry. Each copy's wires, sections and feeds are appended in turn, with feed
 * wire indices shifted to the copy's first wire. Spacings that are not positive or that leave
 * copies touching are refused with a cause.
 */
#include "precise/stack_geometry.h"

#include <algorithm>
#include <cmath>

#include "precise/ground.h"

namespace tvx::precise {

namespace {

double thickestRadius(const WireGeometry& g) {
    double r = 0;
    for (const Section& s : g.sections)
        r = std::max(r, s.radius);
    return r;
}

// The beam's extent across the stacking directions: its longest wire and its height
// from the lowest to the highest wire (a folded element's second conductor), each with
// the thickest radius at both sides.
struct Extent {
    double along = 0, up = 0;
};

Extent extentOf(const WireGeometry& g) {
    double length = 0, low = 0, high = 0;
    for (std::size_t i = 0; i < g.wires.size(); ++i) {
        const Wire& w = g.wires[i];
        // The length is taken as the wire's span in y from start to end, and heights are read from
        // the start points only.
        length = std::max(length, w.end.y - w.start.y);
        low = i == 0 ? w.start.z : std::min(low, w.start.z);
        high = i == 0 ? w.start.z : std::max(high, w.start.z);
    }
    // The thickest radius on both sides is added, so spacings are compared surface to surface.
    const double r = 2 * thickestRadius(g);
    return {length + r, high - low + r};
}

void addBeam(const WireGeometry& beam, double dy, double dz, WireGeometry& stack) {
    const int firstWire = static_cast<int>(stack.wires.size());
    for (const Wire& w : beam.wires) {
        stack.beginWire({w.start.x, w.start.y + dy, w.start.z + dz},
                        {w.end.x, w.end.y + dy, w.end.z + dz});
        for (int s = 0; s < w.sectionCount; ++s)
            stack.addSection(beam.sections[w.firstSection + s]);
    }
    for (Feed f : beam.feeds) {
        f.wire += firstWire;
        // A negative foldPartner is left as it is, so it is not turned into a valid index.
        if (f.foldPartner >= 0) f.foldPartner += firstWire;
        stack.feeds.push_back(f);
    }
}

}  // namespace

int beamCount(StackKind kind) {
    return kind == StackKind::single ? 1 : kind == StackKind::fourSquare ? 4 : 2;
}

double lowestBoomHeight(const WireGeometry& beam) {
    return lowestHeight(thickestRadius(beam), beam.frequency);
}

std::string_view buildStack(const WireGeometry& beam, const StackLayout& layout, double height,
                            WireGeometry& stack) {
    // Cleared before any check, so a refused layout leaves an empty stack that carries only the
    // frequency.
    stack.clear();
    stack.frequency = beam.frequency;
    const bool high = layout.kind == StackKind::twoHigh || layout.kind == StackKind::fourSquare;
    const bool wide = layout.kind == StackKind::twoWide || layout.kind == StackKind::fourSquare;
    const Extent extent = extentOf(beam);
    if (high && !(std::isfinite(layout.vertical) && layout.vertical > 0))
        return "the vertical stacking distance is not a positive number";
    if (wide && !(std::isfinite(layout.horizontal) && layout.horizontal > 0))
        return "the horizontal stacking distance is not a positive number";
    // For example, a folded element whose conductors are 0.05 m apart, with a 0.005 m thickest
    // radius, needs a vertical spacing above 0.06 m.
    if ((high && layout.vertical <= extent.up) || (wide && layout.horizontal <= extent.along))
        return "the stacked beams' elements touch or overlap at this spacing";
    if (!std::isfinite(height)) return "the height is not a number";
    const double dz = high ? layout.vertical : 0;
    const double dy = wide ? layout.horizontal / 2 : 0;
    // The lower level comes first, so beams and feeds are ordered lowest first. A horizontal
    // spacing of 4 m puts the copies at y = -2 and +2.
    for (int level = 0; level < (high ? 2 : 1); ++level) {
        if (wide) {
            addBeam(beam, -dy, height + level * dz, stack);
            addBeam(beam, dy, height + level * dz, stack);
        } else {
            addBeam(beam, 0, height + level * dz, stack);
        }
    }
    return {};
}

}  // namespace tvx::precise
