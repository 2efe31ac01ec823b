/*
 * Checks whether a wire geometry suits the solver, and whether it is mirror symmetric.
 * geometryFault runs its tests in a fixed order (frequency, each wire, each pair of wires, each
 * feed) and returns the text of the first one that fails, so earlier tests guard later ones.
 * Comparisons are relative: near allows 1e-9 of a scale, usually a wire's length. beginWire and
 * addSection build the lists, and each section counts toward the last wire begun.
 */
#include "precise/wire_geometry.h"

#include <algorithm>
#include <cmath>

namespace tvx::precise {

namespace {

bool positive(double v) {
    return std::isfinite(v) && v > 0;
}

bool finitePoint(const Point& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

bool near(double a, double b, double scale) {
    return std::fabs(a - b) <= 1e-9 * scale;
}

double thickestRadius(const WireGeometry& g, const Wire& w) {
    double r = 0;
    for (int s = 0; s < w.sectionCount; ++s)
        r = std::max(r, g.sections[w.firstSection + s].radius);
    return r;
}

std::string_view wireFault(const WireGeometry& g, const Wire& w) {
    // Wavelength in metres is 299.792458 over MHz: at 100 MHz it is about 3 m, so a quarter is
    // about 0.75 m. geometryFault has already made the frequency positive.
    const double quarterWave = 299.792458 / g.frequency / 4;
    if (!finitePoint(w.start) || !finitePoint(w.end)) return "a wire end is not a finite point";
    const double length = w.end.y - w.start.y;
    if (!positive(length)) return "a wire has no positive length along y";
    if (!near(w.start.x, w.end.x, length) || !near(w.start.z, w.end.z, length))
        return "a wire does not run parallel to the y axis";
    if (w.sectionCount < 1 || w.firstSection < 0 ||
        w.firstSection + w.sectionCount > static_cast<int>(g.sections.size()))
        return "a wire has no sections";
    double sum = 0;
    for (int s = 0; s < w.sectionCount; ++s) {
        const Section& a = g.sections[w.firstSection + s];
        if (!positive(a.length) || !positive(a.radius) || a.segments < 1)
            return "a section has no positive length, radius or segment count";
        // With a radius of 6 mm a segment needs at least 12 mm, so 0.1 m split into 10 segments
        // fails.
        if (a.length / a.segments < kMinSegmentRadii * a.radius)
            return "a segment is shorter than twice its wire's radius";
        if (a.length / a.segments > quarterWave)
            return "a segment is longer than a quarter wavelength";
        sum += a.length;
    }
    // A scale of 1e3 times the length allows a sum error of 1e-6 of the length, which is 2 µm on a
    // 2 m wire.
    if (!near(sum, length, length * 1e3)) return "a wire's sections do not add up to its length";
    return {};
}

// Whether one of the wire's segment ends lies at its middle, where a feed sits.
bool centreNode(const WireGeometry& g, const Wire& w) {
    const double length = w.end.y - w.start.y;
    double y = 0;
    for (int s = 0; s < w.sectionCount; ++s) {
        const Section& a = g.sections[w.firstSection + s];
        for (int i = 0; i <= a.segments; ++i)
            if (near(y + a.length * i / a.segments, length / 2, length * 1e3)) return true;
        y += a.length;
    }
    return false;
}

bool mirrored(const WireGeometry& g, const Wire& w) {
    const double length = w.end.y - w.start.y;
    if (!near(w.start.y, -w.end.y, length)) return false;
    int segments = 0;
    for (int s = 0; s < w.sectionCount; ++s) {
        const Section& a = g.sections[w.firstSection + s];
        // Section s is paired with its counterpart counted from the other end; an odd middle
        // section is compared with itself.
        const Section& b = g.sections[w.firstSection + w.sectionCount - 1 - s];
        if (a.length != b.length || a.radius != b.radius || a.segments != b.segments) return false;
        segments += a.segments;
    }
    // With mirrored sections, an even segment total puts a node at y = 0.
    return segments % 2 == 0;
}

double axisDistance(const Wire& a, const Wire& b) {
    // The wires have already been checked parallel to y, so each start's x and z fix its axis.
    return std::hypot(a.start.x - b.start.x, a.start.z - b.start.z);
}

// Wires side by side must keep their surfaces apart; wires in line, their ends.
bool touching(const WireGeometry& g, const Wire& a, const Wire& b) {
    const double radii = thickestRadius(g, a) + thickestRadius(g, b);
    if (axisDistance(a, b) > radii) return false;
    // This is negative when the wires overlap along y. For a from -1 to 1 and b from 1.5 to 2 it
    // is 0.5, so they stay apart when their radii sum to less than that.
    const double gap = std::max(a.start.y, b.start.y) - std::min(a.end.y, b.end.y);
    return gap <= radii;
}

bool sameSections(const WireGeometry& g, const Wire& a, const Wire& b) {
    if (a.sectionCount != b.sectionCount || a.end.y != b.end.y) return false;
    for (int s = 0; s < a.sectionCount; ++s) {
        const Section& p = g.sections[a.firstSection + s];
        const Section& q = g.sections[b.firstSection + s];
        if (p.length != q.length || p.segments != q.segments) return false;
    }
    return true;
}

std::string_view feedFault(const WireGeometry& g, const Feed& f) {
    const int n = static_cast<int>(g.wires.size());
    if (f.wire < 0 || f.wire >= n) return "a feed names no wire";
    if (!std::isfinite(f.voltage)) return "a feed's voltage is not a finite number";
    // -1 marks an unfolded feed, which needs no partner checks.
    if (f.foldPartner == -1) return {};
    if (f.foldPartner < 0 || f.foldPartner >= n || f.foldPartner == f.wire)
        return "a folded feed names no second conductor";
    if (!sameSections(g, g.wires[f.wire], g.wires[f.foldPartner]))
        return "a folded feed's conductors are not segmented alike";
    return {};
}

std::string_view feedPlaceFault(const WireGeometry& g, const Feed& f) {
    if (!centreNode(g, g.wires[f.wire])) return "a fed wire has no node at its centre";
    return {};
}

}  // namespace

int WireGeometry::beginWire(Point start, Point end) {
    // The new wire's sections start at the current end of sections and number 0 until addSection
    // adds them.
    wires.push_back({start, end, static_cast<int>(sections.size()), 0});
    return static_cast<int>(wires.size()) - 1;
}

void WireGeometry::addSection(Section section) {
    sections.push_back(section);
    // A section added before any wire belongs to no wire.
    if (!wires.empty()) ++wires.back().sectionCount;
}

std::string_view geometryFault(const WireGeometry& g) {
    if (!positive(g.frequency)) return "the frequency is not a positive number";
    if (g.wires.empty()) return "there are no wires";
    if (g.feeds.empty()) return "there is no feed";
    for (const Wire& w : g.wires)
        if (const auto fault = wireFault(g, w); !fault.empty()) return fault;
    for (std::size_t i = 0; i < g.wires.size(); ++i)
        for (std::size_t j = i + 1; j < g.wires.size(); ++j)
            if (touching(g, g.wires[i], g.wires[j])) return "two wires touch or overlap";
    for (const Feed& f : g.feeds) {
        if (const auto fault = feedFault(g, f); !fault.empty()) return fault;
        // feedFault runs first because it proves f.wire in range before feedPlaceFault indexes
        // wires with it.
        if (const auto fault = feedPlaceFault(g, f); !fault.empty()) return fault;
    }
    return {};
}

bool mirrorSymmetric(const WireGeometry& g) {
    // This tests symmetry only, not validity; with no wires it yields true.
    for (const Wire& w : g.wires)
        if (!mirrored(g, w)) return false;
    return true;
}

}  // namespace tvx::precise
