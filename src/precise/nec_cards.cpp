/*
 * Turns a solved wire geometry into NEC-2 card text by walking the wires once. It writes one GW
 * card per run of one radius and gathers the EX cards for the centre runs on the side. It then
 * adds the end wires of each folded feed, and finally GE, EK when needed, the gathered EX cards,
 * FR and RP. Each wire's runs share endpoints, so consecutive GW cards of one wire meet end to
 * end.
 */
#include "precise/nec_cards.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tvx::precise {

namespace {

std::string number(double v) {
    char buffer[40];
    // Nine significant digits keep coordinates and radii precise enough for NEC-2 to see the same
    // geometry.
    std::snprintf(buffer, sizeof buffer, "%.9g", v);
    return buffer;
}

std::string wireCard(int tag, int segments, Point a, Point b, double radius) {
    return "GW " + std::to_string(tag) + " " + std::to_string(segments) + " " + number(a.x) + " " +
           number(a.y) + " " + number(a.z) + " " + number(b.x) + " " + number(b.y) + " " +
           number(b.z) + " " + number(radius) + "\n";
}

}  // namespace

std::string necCards(const WireGeometry& g, const NecDeckOptions& options) {
    // Wavelengths to metres: at 200 MHz a wavelength is 299.792458 / 200 = 1.499 m, so the default
    // 1/200 gives about 7.5 mm.
    const double longest = options.longestSegment * 299.792458 / g.frequency;
    std::string deck = "CM precise engine geometry\nCE\n";
    std::string feeds;
    bool thick = false;
    int tag = 0;
    for (std::size_t w = 0; w < g.wires.size(); ++w) {
        const Wire& wire = g.wires[w];
        Point a = wire.start;
        // Sections of one radius make one wire of the deck, segmented by NEC-2's rule
        // and not by the engine's.
        for (int s = 0; s < wire.sectionCount;) {
            const double radius = g.sections[wire.firstSection + s].radius;
            double length = 0;
            int next = s;
            while (next < wire.sectionCount &&
                   g.sections[wire.firstSection + next].radius == radius)
                length += g.sections[wire.firstSection + next++].length;
            Point b = a;
            // Only y advances, since x and z come from the start. The last run ends exactly at the
            // wire's end rather than at the summed lengths.
            b.y = next == wire.sectionCount ? wire.end.y : a.y + length;
            const double middle = (wire.start.y + wire.end.y) / 2;
            // Only a run that strictly straddles the wire's midpoint counts as the centre, and
            // only that run can carry a feed's EX card.
            const bool centre = a.y < middle && b.y > middle;
            int segments = std::max(1, static_cast<int>(std::ceil(length / longest)));
            // For example, a 0.3 m centre run with 7.5 mm segments gives 40, raised to 41 so a
            // middle segment exists for the source.
            if (centre && segments % 2 == 0) ++segments;
            thick = thick || length / segments < 8 * radius;
            deck += wireCard(++tag, segments, a, b, radius);
            // EX cards must follow GE, so they are collected here and appended later; segment (41
            // + 1) / 2 = 21 is the middle of 41.
            for (const Feed& f : g.feeds)
                if (centre && f.wire == static_cast<int>(w))
                    feeds += "EX 0 " + std::to_string(tag) + " " +
                             std::to_string((segments + 1) / 2) + " 0 " + number(f.voltage) +
                             " 0\n";
            a = b;
            s = next;
        }
    }
    for (const Feed& f : g.feeds) {
        if (f.foldPartner < 0) continue;
        const Wire& p = g.wires[f.wire];
        const Wire& q = g.wires[f.foldPartner];
        const double r = g.sections[p.firstSection].radius;
        // The end wires take the deck's segment length too: NEC-2's answer on a wide
        // fold moves by several ohms when they stay one segment long.
        const double gap = std::hypot(q.start.x - p.start.x, q.start.z - p.start.z);
        // The small subtraction stops an exact multiple of the segment length from gaining an
        // extra piece through rounding.
        const int pieces = std::max(1, static_cast<int>(std::ceil(gap / longest - 1e-9)));
        deck += wireCard(++tag, pieces, p.start, q.start, r);
        deck += wireCard(++tag, pieces, p.end, q.end, r);
    }
    deck += "GE 0\n";
    // Set when any segment came out shorter than eight radii.
    if (thick) deck += "EK\n";
    deck += feeds;
    deck += "FR 0 " + std::to_string(options.frequencySteps) + " 0 0 " + number(g.frequency) + " " +
            number(options.frequencyStep) + "\n";
    // One theta (90) and two phi (0, 180) give the forward and backward gains in the horizontal
    // plane.
    deck += "RP 0 1 2 1000 90 0 0 180\nEN\n";
    return deck;
}

}  // namespace tvx::precise
