#include "commands/nec_deck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "model/number_text.h"

namespace tvx {

namespace {

// One straight wire of the deck.
struct Wire {
    int tag = 0;
    int segments = 0;
    double x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
    double radius = 0;
};

// A length of tube: the centre piece spans both halves of its element, every further
// piece is the length of one side.
struct Piece {
    double length = 0;
    double radius = 0;
};

// An element, or the second conductor of a folded fed element: pieces from the centre out.
struct Conductor {
    int element = 0;
    double x = 0, z = 0;
    std::vector<Piece> pieces;

    double length() const {
        double sum = pieces.front().length;
        for (std::size_t p = 1; p < pieces.size(); ++p)
            sum += 2 * pieces[p].length;
        return sum;
    }
};

// The shortest segment of a set of conductors, over its wire's radius.
struct ShortestSegment {
    double radii = HUGE_VAL;
    int element = 0;
};

// A number in plain decimal notation with at most `decimals` decimals, trailing zeros
// dropped, and never "-0", so that the cards read well and read back exactly.
std::string necNumber(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text = buffer;
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    if (text == "-0") text = "0";
    return text;
}

std::string wireCard(const Wire& w) {
    constexpr int kMetres = 6;  // micrometres
    constexpr int kRadius = 8;
    return "GW " + std::to_string(w.tag) + " " + std::to_string(w.segments) + " " +
           necNumber(w.x1, kMetres) + " " + necNumber(w.y1, kMetres) + " " +
           necNumber(w.z1, kMetres) + " " + necNumber(w.x2, kMetres) + " " +
           necNumber(w.y2, kMetres) + " " + necNumber(w.z2, kMetres) + " " +
           necNumber(w.radius, kRadius) + "\n";
}

bool positive(double value) {
    return std::isfinite(value) && value > 0;
}

int elementCountOf(const Design& design) {
    return std::clamp(static_cast<int>(design.directorCount) + 2, 2, kMaxElements);
}

bool tapered(const Design& design) {
    return design.compensationState > 1 && design.taperSectionCount >= 1 &&
           design.taperSectionCount < kTaperDiameterSlots;
}

// The length the analysis models: the design's length less the boom compensation.
double bareLength(const Design& design, int element) {
    return static_cast<double>(design.elementLength[element]) -
           static_cast<double>(design.boomCompensation);
}

// Checks every value the deck uses; the reason of the first fault, empty when none.
std::string designFault(const Design& design) {
    if (!positive(design.frequency)) return "the frequency is not a positive number";
    const int n = elementCountOf(design);
    for (int i = 1; i <= n; ++i) {
        if (!positive(bareLength(design, i)))
            return "element " + std::to_string(i) + " has no positive length";
        if (!positive(design.elementDiameter[i]))
            return "element " + std::to_string(i) + " has no positive diameter";
        if (!std::isfinite(design.elementPosition[i]))
            return "element " + std::to_string(i) + " has no position";
    }
    if (design.foldedDipole != 0 &&
        !(positive(design.foldSeparation) && design.foldSeparation > design.elementDiameter[2]))
        return "the folded dipole's conductor separation is not above its diameter";
    return "";
}

// The tubes of a tapered element in metres, the boom compensation taken off its tip.
std::vector<Piece> steppedPieces(const Design& design, int element, std::string& fault) {
    std::vector<Piece> pieces;
    const int sections = design.taperSectionCount;
    for (int s = 1; s <= sections; ++s) {
        const double length = readNumber(design.taperSchedule[s - 1][element]) * 0.01;
        const double radius = static_cast<double>(design.taperDiameter[s]) * 0.0005;
        if (!std::isfinite(length) || length < 0 || !positive(radius)) {
            fault = "section " + std::to_string(s) + " of element " + std::to_string(element) +
                    " has no usable length or diameter";
            return {};
        }
        pieces.push_back({s == 1 ? 2 * length : length, radius});
    }
    pieces.back().length -= static_cast<double>(design.boomCompensation) / (sections == 1 ? 1 : 2);
    if (!(pieces.back().length >= 0)) {
        fault = "the tip of element " + std::to_string(element) +
                " is shorter than the boom compensation";
        return {};
    }
    if (!positive(pieces.front().length)) {
        fault = "element " + std::to_string(element) + " has no centre section";
        return {};
    }
    // A further section of no length is no tube.
    std::vector<Piece> tubes{pieces.front()};
    for (std::size_t p = 1; p < pieces.size(); ++p) {
        if (pieces[p].length > 0) tubes.push_back(pieces[p]);
    }
    return tubes;
}

// The elements as the deck models them, in element order.
std::vector<Conductor> conductorsOf(const Design& design, bool stepped, std::string& fault) {
    std::vector<Conductor> conductors;
    for (int i = 1; i <= elementCountOf(design); ++i) {
        Conductor c{i, design.elementPosition[i], 0, {}};
        if (stepped && tapered(design)) {
            c.pieces = steppedPieces(design, i, fault);
            if (!fault.empty()) return {};
        } else {
            c.pieces = {{bareLength(design, i), design.elementDiameter[i] * 0.0005}};
        }
        conductors.push_back(c);
    }
    return conductors;
}

// Segments of one piece: as many as keep them within `most`; the centre piece's count
// is odd so that a source can sit on its middle segment.
int pieceSegments(const Piece& piece, double most, bool centre) {
    int count = std::max(1, static_cast<int>(std::ceil(piece.length / most - 1e-9)));
    if (centre && count % 2 == 0) ++count;
    return count;
}

ShortestSegment shortestSegment(const std::vector<Conductor>& conductors, int segments) {
    ShortestSegment shortest;
    for (const Conductor& c : conductors) {
        const double most = c.length() / segments;
        for (std::size_t p = 0; p < c.pieces.size(); ++p) {
            const Piece& piece = c.pieces[p];
            const double radii = piece.length / pieceSegments(piece, most, p == 0) / piece.radius;
            if (radii < shortest.radii) shortest = {radii, c.element};
        }
    }
    return shortest;
}

// The requested count, or the smallest odd count above it that keeps the segments of
// the longest element within the limit. 0 when that would take more than the maximum.
int segmentCount(const Design& design, const std::vector<Conductor>& conductors, int requested) {
    const double wavelength = 300.0 / static_cast<double>(design.frequency);
    double longest = 0;
    for (const Conductor& c : conductors)
        longest = std::max(longest, c.length());
    const double needed = std::ceil(longest / (kMaxNecSegmentWavelengths * wavelength) - 1e-9);
    if (needed > kMaxNecSegments) return 0;
    int segments = std::max(requested, static_cast<int>(needed));
    if (segments % 2 == 0) ++segments;
    return segments <= kMaxNecSegments ? segments : 0;
}

// The largest odd count whose segments are all at least 2 radii long; 0 when none is.
int largestSegmentCount(const std::vector<Conductor>& conductors) {
    for (int segments = kMaxNecSegments; segments >= kMinNecSegments; segments -= 2) {
        if (shortestSegment(conductors, segments).radii >= kMinSegmentRadii) return segments;
    }
    return 0;
}

// One conductor's wires: the centre piece under `centreTag`, the further pieces in
// pairs (the +y side, then the -y side) under tags counted on from `nextTag`.
void addConductorWires(const Conductor& c, int segments, int centreTag, int& nextTag,
                       std::vector<Wire>& centres, std::vector<Wire>& outers) {
    const double most = c.length() / segments;
    const Piece& middle = c.pieces.front();
    double y = middle.length / 2;
    centres.push_back(
        {centreTag, pieceSegments(middle, most, true), c.x, -y, c.z, c.x, y, c.z, middle.radius});
    for (std::size_t p = 1; p < c.pieces.size(); ++p) {
        const Piece& piece = c.pieces[p];
        const int count = pieceSegments(piece, most, false);
        const double end = y + piece.length;
        outers.push_back({nextTag++, count, c.x, y, c.z, c.x, end, c.z, piece.radius});
        outers.push_back({nextTag++, count, c.x, -y, c.z, c.x, -end, c.z, piece.radius});
        y = end;
    }
}

// The elements, tags 1..n in element order (their centre pieces), for a folded fed
// element its second conductor and the two end wires, tags n + 1 to n + 3, and then
// the further pieces of stepped elements.
std::vector<Wire> wiresOf(const Design& design, const std::vector<Conductor>& conductors,
                          int segments) {
    const int n = static_cast<int>(conductors.size());
    std::vector<Wire> centres, outers;
    int nextTag = n + (design.foldedDipole != 0 ? 4 : 1);
    for (const Conductor& c : conductors)
        addConductorWires(c, segments, c.element, nextTag, centres, outers);
    if (design.foldedDipole != 0) {
        Conductor upper = conductors[1];
        upper.z = static_cast<double>(design.foldSeparation) * 0.001;
        addConductorWires(upper, segments, n + 1, nextTag, centres, outers);
        const double half = upper.length() / 2, tip = upper.pieces.back().radius;
        centres.push_back({n + 2, 1, upper.x, -half, 0, upper.x, -half, upper.z, tip});
        centres.push_back({n + 3, 1, upper.x, half, 0, upper.x, half, upper.z, tip});
    }
    centres.insert(centres.end(), outers.begin(), outers.end());
    return centres;
}

std::string segmentComment(const NecDeck& deck, int requested, bool stepped) {
    std::string text = "CM " + std::to_string(deck.segments) + " segments per element";
    if (stepped) text += " length, shared among its sections";
    if (deck.segments != requested)
        text += " (raised from " + std::to_string(requested) + " to keep within 0.05 wavelength)";
    text += "\nCM Shortest segment " + necNumber(deck.shortestSegmentRadii, 2) +
            " radii long (thin-wire kernel from 8 radii, extended kernel from 2)\n";
    if (deck.extendedKernel)
        text += "CM Extended thin-wire kernel (EK): a segment is shorter than 8 radii\n";
    return text;
}

std::string commentCards(const Design& design, const std::string& fileName,
                         const NecDeckOptions& options, const NecDeck& deck, int wireCount) {
    const int n = elementCountOf(design);
    const bool stepped = options.steppedSections && tapered(design);
    std::string text = "CM TVX design " + (fileName.empty() ? std::string("(unnamed)") : fileName) +
                       ": " + std::to_string(n) + "-element Yagi at " +
                       necNumber(design.frequency, 6) + " MHz in free space\n";
    text += "CM Lengths and positions in metres, as the TVX analysis models the elements\n";
    if (design.boomCompensation != 0)
        text += "CM Element lengths without the boom compensation of " +
                necNumber(design.boomCompensation, 6) + " m\n";
    if (stepped)
        text += "CM Tapered elements as their stepped sections: centre sections wires 1 to " +
                std::to_string(n) + ", further sections wires " +
                std::to_string(n + (design.foldedDipole != 0 ? 4 : 1)) + " to " +
                std::to_string(wireCount) + "\n";
    else if (design.compensationState > 1)
        text += "CM Tapered elements as their equivalent uniform elements\n";
    if (design.foldedDipole != 0)
        text += "CM Fed element: folded dipole, conductor separation " +
                necNumber(design.foldSeparation, 4) + " mm (wires " + std::to_string(n + 1) +
                " to " + std::to_string(n + 3) + ")\n";
    return text + segmentComment(deck, options.segments, stepped) + "CE\n";
}

// The fault of a count whose segments would be under 2 radii.
NecDeckFault shortSegmentFault(const std::vector<Conductor>& conductors, int segments, int fewest) {
    const ShortestSegment shortest = shortestSegment(conductors, segments);
    const int largest = largestSegmentCount(conductors);
    NecDeckFault fault;
    if (largest < fewest) {
        fault.reason = "element " + std::to_string(shortest.element) +
                       " is too thick for NEC-2: segments of at most 0.05 wavelength would be "
                       "shorter than 2 radii";
        return fault;
    }
    fault.largestSegments = largest;
    fault.reason = std::to_string(segments) + " segments make the segments of element " +
                   std::to_string(shortest.element) + " " + necNumber(shortest.radii, 2) +
                   " radii long, shorter than the 2 radii NEC-2 can model: at most " +
                   std::to_string(largest) + " segments for this design";
    return fault;
}

}  // namespace

std::string necSegmentCountFault(int segments) {
    if (segments < kMinNecSegments) return "the segment count must be at least 3";
    if (segments > kMaxNecSegments) return "the segment count must be at most 201";
    if (segments % 2 == 0)
        return "the segment count must be odd, so that the source sits on a centre segment";
    return "";
}

std::optional<NecDeck> necDeck(const Design& design, const std::string& fileName,
                               const NecDeckOptions& options, NecDeckFault& fault) {
    fault = {necSegmentCountFault(options.segments), 0};
    if (fault.reason.empty()) fault.reason = designFault(design);
    if (!fault.reason.empty()) return std::nullopt;
    const std::vector<Conductor> conductors =
        conductorsOf(design, options.steppedSections, fault.reason);
    if (!fault.reason.empty()) return std::nullopt;
    NecDeck deck;
    deck.segments = segmentCount(design, conductors, options.segments);
    if (deck.segments == 0) {
        fault.reason = "an element is too long for 201 segments of at most 0.05 wavelength";
        return std::nullopt;
    }
    deck.shortestSegmentRadii = shortestSegment(conductors, deck.segments).radii;
    if (deck.shortestSegmentRadii < kMinSegmentRadii) {
        fault = shortSegmentFault(conductors, deck.segments,
                                  segmentCount(design, conductors, kMinNecSegments));
        return std::nullopt;
    }
    deck.extendedKernel = deck.shortestSegmentRadii < kThinKernelSegmentRadii;
    deck.raised = deck.segments != options.segments;
    deck.feedTag = 2;

    const std::vector<Wire> wires = wiresOf(design, conductors, deck.segments);
    deck.feedSegment = (wires[1].segments + 1) / 2;
    deck.text = commentCards(design, fileName, options, deck, static_cast<int>(wires.size()));
    for (const Wire& wire : wires)
        deck.text += wireCard(wire);
    deck.text += "GE 0\n";
    if (deck.extendedKernel) deck.text += "EK 0\n";
    deck.text += "EX 0 " + std::to_string(deck.feedTag) + " " + std::to_string(deck.feedSegment) +
                 " 0 1 0\n";
    deck.text += "FR 0 1 0 0 " + necNumber(design.frequency, 6) + " 0\n";
    // The horizontal plane: theta 90, phi 0 to 360 in steps of 1 degree.
    deck.text += "RP 0 1 361 1000 90 0 0 1\n";
    deck.text += "EN\n";
    return deck;
}

}  // namespace tvx
