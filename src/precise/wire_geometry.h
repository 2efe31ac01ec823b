// The geometry the precise engine solves: straight, parallel wires in free space.
//
// Every wire runs along y from `start` to `end` (y rising; x and z equal at both ends) and
// is made of sections listed from `start` on, each with its own radius and number of
// segments, so a tapered element keeps its real tubes. A feed is a voltage source at the
// centre node of a wire; a folded feed names the second conductor that runs beside the
// fed one and is joined to it at both ends.
//
// Lengths in metres, frequency in MHz. The containers keep their capacity when a geometry
// is built again, so rebuilding it for every analysis allocates nothing after the first.
#pragma once

#include <string_view>
#include <vector>

namespace tvx::precise {

struct Point {
    double x = 0, y = 0, z = 0;
};

struct Section {
    double length = 0;  // m, along the wire
    double radius = 0;  // m
    int segments = 0;
};

struct Wire {
    Point start;
    Point end;
    int firstSection = 0;  // index into WireGeometry::sections
    int sectionCount = 0;
};

struct Feed {
    int wire = 0;
    double voltage = 1;    // volts, in phase with every other feed
    int foldPartner = -1;  // the folded element's second conductor, or -1
};

struct WireGeometry {
    double frequency = 0;  // MHz
    std::vector<Wire> wires;
    std::vector<Section> sections;
    std::vector<Feed> feeds;

    void clear() {
        wires.clear();
        sections.clear();
        feeds.clear();
    }
    // Starts a wire and returns its index; addSection then appends its sections in
    // order from the start.
    int beginWire(Point start, Point end);
    void addSection(Section section);
};

// Why the solver cannot take this geometry, or an empty view when it can: wires that
// are not parallel to y, touch or overlap (side by side or end to end); segments shorter
// than the radius allows or longer than a quarter wavelength; a non-finite or
// non-positive value; a feed on a wire without a node at its centre.
std::string_view geometryFault(const WireGeometry& geometry);

// Whether every wire is centred on y = 0 with mirror-image sections and a node at its
// centre: the currents are then even in y and the solver needs only half of them.
bool mirrorSymmetric(const WireGeometry& geometry);

// The shortest segment the thin-wire kernel is trusted on, in radii.
inline constexpr double kMinSegmentRadii = 2.0;

}  // namespace tvx::precise
