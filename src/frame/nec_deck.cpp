#include "frame/nec_deck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace tvx {

namespace {

// One straight wire of the deck.
struct Wire {
    int tag = 0;
    int segments = 0;
    double x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
    double radius = 0;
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

// The requested count, or the smallest odd count above it that keeps the segments of
// the longest element within the limit. 0 when that would take more than the maximum.
int segmentCount(const Design& design, int requested) {
    const double wavelength = 300.0 / static_cast<double>(design.frequency);
    double longest = 0;
    for (int i = 1; i <= elementCountOf(design); ++i)
        longest = std::max(longest, bareLength(design, i));
    const double needed = std::ceil(longest / (kMaxNecSegmentWavelengths * wavelength) - 1e-9);
    if (needed > kMaxNecSegments) return 0;
    int segments = std::max(requested, static_cast<int>(needed));
    if (segments % 2 == 0) ++segments;
    return segments <= kMaxNecSegments ? segments : 0;
}

// The elements on the boom, tags 1..n in element order, and for a folded fed element
// its second conductor and the two end wires, tags n + 1 to n + 3.
std::vector<Wire> wiresOf(const Design& design, int segments) {
    const int n = elementCountOf(design);
    std::vector<Wire> wires;
    for (int i = 1; i <= n; ++i) {
        const double half = bareLength(design, i) / 2;
        const double x = design.elementPosition[i];
        wires.push_back({i, segments, x, -half, 0, x, half, 0,
                         static_cast<double>(design.elementDiameter[i]) * 0.0005});
    }
    if (design.foldedDipole != 0) {
        const Wire fed = wires[1];  // a copy: the pushes below move the vector
        const double lift = static_cast<double>(design.foldSeparation) * 0.001;
        Wire upper = fed;
        upper.tag = n + 1;
        upper.z1 = upper.z2 = lift;
        wires.push_back(upper);
        wires.push_back({n + 2, 1, fed.x1, fed.y1, 0, fed.x1, fed.y1, lift, fed.radius});
        wires.push_back({n + 3, 1, fed.x2, fed.y2, 0, fed.x2, fed.y2, lift, fed.radius});
    }
    return wires;
}

std::string commentCards(const Design& design, const std::string& fileName, int requested,
                         int segments) {
    const int n = elementCountOf(design);
    std::string text = "CM TVX design " + (fileName.empty() ? std::string("(unnamed)") : fileName) +
                       ": " + std::to_string(n) + "-element Yagi at " +
                       necNumber(design.frequency, 6) + " MHz in free space\n";
    text += "CM Lengths and positions in metres, as the TVX analysis models the elements\n";
    if (design.boomCompensation != 0)
        text += "CM Element lengths without the boom compensation of " +
                necNumber(design.boomCompensation, 6) + " m\n";
    if (design.compensationState > 1)
        text += "CM Tapered elements as their equivalent uniform elements\n";
    if (design.foldedDipole != 0)
        text += "CM Fed element: folded dipole, conductor separation " +
                necNumber(design.foldSeparation, 4) + " mm (wires " + std::to_string(n + 1) +
                " to " + std::to_string(n + 3) + ")\n";
    text += "CM " + std::to_string(segments) + " segments per element";
    if (segments != requested)
        text += " (raised from " + std::to_string(requested) + " to keep within 0.05 wavelength)";
    return text + "\nCE\n";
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
                               int requestedSegments, std::string& error) {
    error = necSegmentCountFault(requestedSegments);
    if (error.empty()) error = designFault(design);
    if (!error.empty()) return std::nullopt;
    NecDeck deck;
    deck.segments = segmentCount(design, requestedSegments);
    if (deck.segments == 0) {
        error = "an element is too long for 201 segments of at most 0.05 wavelength";
        return std::nullopt;
    }
    deck.raised = deck.segments != requestedSegments;
    deck.feedTag = 2;
    deck.feedSegment = (deck.segments + 1) / 2;

    deck.text = commentCards(design, fileName, requestedSegments, deck.segments);
    for (const Wire& wire : wiresOf(design, deck.segments))
        deck.text += wireCard(wire);
    deck.text += "GE 0\n";
    deck.text += "EX 0 " + std::to_string(deck.feedTag) + " " + std::to_string(deck.feedSegment) +
                 " 0 1 0\n";
    deck.text += "FR 0 1 0 0 " + necNumber(design.frequency, 6) + " 0\n";
    // The horizontal plane: theta 90, phi 0 to 360 in steps of 1 degree.
    deck.text += "RP 0 1 361 1000 90 0 0 1\n";
    deck.text += "EN\n";
    return deck;
}

}  // namespace tvx
