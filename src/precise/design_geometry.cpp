#include "precise/design_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "model/number_text.h"
#include "model/units.h"

namespace tvx::precise {

namespace {

constexpr double kInch = 0.0254;

struct Units {
    double length;    // element lengths, spacings, positions, boom compensation
    double diameter;  // element and taper diameters, fold separation
    double section;   // taper section lengths
};

Units unitsOf(bool feet) {
    return feet ? Units{kMetresPerFoot, kInch, kInch} : Units{1.0, 0.001, 0.01};
}

// The length of an element's end segments, in radii: where the current falls to zero.
constexpr double kTipSegmentRadii = 6;

bool positive(double v) {
    return std::isfinite(v) && v > 0;
}

int segmentsFor(double length, double longest) {
    return std::max(1, static_cast<int>(std::ceil(length / longest - 1e-9)));
}

// One half element as tubes from the centre out: lengths and radii in metres.
struct HalfElement {
    std::array<double, kTaperDiameterSlots> length{};
    std::array<double, kTaperDiameterSlots> radius{};
    int count = 0;
};

bool taperedHalf(const Design& d, int element, const Units& u, double trim, HalfElement& h) {
    h.count = d.taperSectionCount;
    for (int s = 0; s < h.count; ++s) {
        h.length[s] = readNumber(d.taperSchedule[s][element]) * u.section;
        h.radius[s] = d.taperDiameter[s + 1] * u.diameter / 2;
    }
    h.length[0] -= trim;
    for (int s = 0; s < h.count; ++s)
        if (!positive(h.length[s]) || !positive(h.radius[s])) return false;
    return true;
}

// The tube `s` of a half element, the outermost one ending in its tip segment.
void addTube(WireGeometry& g, const HalfElement& h, int s, double longest, bool outwards) {
    const double tip = kTipSegmentRadii * h.radius[s];
    const bool last = s == h.count - 1;
    const double body = last ? h.length[s] - tip : h.length[s];
    const bool split = last && body >= tip;
    if (split && !outwards) g.addSection({tip, h.radius[s], 1});
    const double length = split ? body : h.length[s];
    if (s == 0)
        g.addSection({2 * length, h.radius[0], 2 * segmentsFor(length, longest)});
    else
        g.addSection({length, h.radius[s], segmentsFor(length, longest)});
    if (split && outwards) g.addSection({tip, h.radius[s], 1});
}

// Sections from one tip through the centre to the other; the centre tube is one section
// of twice its length, so the wire has a node at its centre. The current falls to zero
// at a free end over a few radii, so the last segment of each end is that short (when
// the tube is long enough) whatever the segments of the rest.
void addElement(WireGeometry& g, double x, double z, const HalfElement& h, double longest) {
    double half = 0;
    for (int s = 0; s < h.count; ++s)
        half += h.length[s];
    g.beginWire({x, -half, z}, {x, half, z});
    for (int s = h.count - 1; s >= 1; --s)
        addTube(g, h, s, longest, false);
    if (h.count == 1) {
        // One tube: tip, body through the centre, tip.
        const double tip = kTipSegmentRadii * h.radius[0];
        const double body = h.length[0] - tip;
        if (body >= tip) {
            g.addSection({tip, h.radius[0], 1});
            g.addSection({2 * body, h.radius[0], 2 * segmentsFor(body, longest)});
            g.addSection({tip, h.radius[0], 1});
            return;
        }
    }
    addTube(g, h, 0, longest, true);
    for (int s = 1; s < h.count; ++s)
        addTube(g, h, s, longest, true);
}

}  // namespace

std::string_view buildDesignGeometry(const Design& d, bool feet, const Segmentation& seg,
                                     WireGeometry& g) {
    g.clear();
    if (!positive(d.frequency)) return "the frequency is not a positive number";
    if (!std::isfinite(d.directorCount)) return "the director count is not a number";
    const int directors = nearestInt(d.directorCount);
    if (directors < 0 || directors > kMaxDirectors) return "the director count is out of range";
    const int n = directors + 2;
    const Units u = unitsOf(feet);
    const double wavelength = 299.792458 / d.frequency;
    const double longest = seg.longestSegment * wavelength;
    const bool tapered = d.compensationState > 1 && d.taperSectionCount >= 2 &&
                         d.taperSectionCount < kTaperDiameterSlots;
    const double boom = std::isfinite(d.boomCompensation) ? d.boomCompensation * u.length : 0;
    g.frequency = d.frequency;

    double position = 0;
    for (int i = 1; i <= n; ++i) {
        if (i == 2) position = d.elementPosition[2] * u.length;
        if (i > 2) position += d.directorSpacing[i - 2] * u.length;
        if (!std::isfinite(position)) return "an element position is not a number";
        HalfElement h;
        if (tapered) {
            if (!taperedHalf(d, i, u, boom / 2, h)) return "a taper section has no positive size";
        } else {
            h.count = 1;
            h.length[0] = (d.elementLength[i] * u.length - boom) / 2;
            h.radius[0] = d.elementDiameter[i] * u.diameter / 2;
            if (!positive(h.length[0]) || !positive(h.radius[0]))
                return "an element has no positive length or diameter";
        }
        const bool folded = i == 2 && d.foldedDipole != 0;
        const double step = folded ? seg.longestFoldSegment * wavelength : longest;
        addElement(g, position, 0, h, step);
        if (folded) {
            const double lift = d.foldSeparation * u.diameter;
            if (!positive(lift)) return "the fold separation is not a positive number";
            addElement(g, position, lift, h, step);
        }
    }
    const int partner = d.foldedDipole != 0 ? 2 : -1;
    g.feeds.push_back({1, 1.0, partner});
    return {};
}

}  // namespace tvx::precise
