// A design as a NEC-2 card deck, for a second opinion from a segmented moment-method
// engine (nec2c and its kin). Pure code over the design record: no screen, no files.
//
// The deck models what the designer's analysis models: bare elements in free space,
// centred on the boom axis. The boom runs along x with the directors towards +x, the
// elements lie along y at z = 0, so azimuth 0 of the horizontal-plane pattern (theta 90)
// is the forward direction and azimuth 180 the back. Lengths in the deck are the
// lengths the analysis sees: without the boom compensation, and for tapered elements
// the equivalent uniform elements the taper compensation has put into the design.
// Asked for the stepped sections instead, a tapered element becomes its tubes: a centre
// wire of the centre section's diameter across the boom and, on either side, one wire
// per further section with that section's diameter, joined end to end; the boom
// compensation comes off the tip sections.
// A folded fed element is two parallel wires of the element's diameter, the second one
// above the fed one at the fold separation, joined at their ends by two short wires;
// the source sits on the centre segment of the fed conductor.
//
// NEC-2's thin-wire kernel holds for segments of 8 radii and more, its extended kernel
// (the EK card) down to 2 radii; below that neither does, and the figures drift with the
// segment count. The deck therefore uses the extended kernel when a segment of an element
// is shorter than 8 radii and refuses a count that makes one shorter than 2.
#pragma once

#include <optional>
#include <string>

#include "model/design.h"

namespace tvx {

inline constexpr int kDefaultNecSegments = 21;
inline constexpr int kMinNecSegments = 3;
inline constexpr int kMaxNecSegments = 201;
// No segment may be longer than this many wavelengths.
inline constexpr double kMaxNecSegmentWavelengths = 0.05;
// Segment length over wire radius: the thin-wire kernel's least, and the extended
// kernel's.
inline constexpr double kThinKernelSegmentRadii = 8;
inline constexpr double kMinSegmentRadii = 2;

// Why a segment count typed by the user cannot be taken; empty when it can (odd, 3..201).
std::string necSegmentCountFault(int segments);

struct NecDeckOptions {
    int segments = kDefaultNecSegments;  // a valid count
    bool steppedSections = false;        // tapered elements as their tube sections
};

struct NecDeck {
    std::string text;     // the cards, one per line, LF line ends
    int segments = 0;     // segments of every element (and of each folded conductor)
    bool raised = false;  // the requested count was raised to keep segments short
    int feedTag = 2;      // the wire and segment of the source
    int feedSegment = 0;
    double shortestSegmentRadii = 0;  // the shortest element segment over its wire's radius
    bool extendedKernel = false;      // the deck holds the EK card
};

// Why no deck was written. largestSegments is nonzero when the design has a deck but
// the requested count makes its segments too short: then it is the largest count
// that does not.
struct NecDeckFault {
    std::string reason;
    int largestSegments = 0;
};

// The deck of an analysed design held in metric units (positions derived), named
// `fileName` in its comments. The elements get the requested number of segments, or the
// smallest odd count above it that keeps every segment within 0.05 wavelength; with
// stepped sections each section gets its share of them, and never a segment longer
// than the uniform element's. Nothing, with the reason in `fault`, when no valid deck
// can be written (an element so long that it would need more than 201 segments, so
// thick that the segments of at most 0.05 wavelength would be under 2 radii, a length,
// diameter or frequency that is not a positive finite number) or when the count makes
// a segment shorter than 2 radii.
std::optional<NecDeck> necDeck(const Design& design, const std::string& fileName,
                               const NecDeckOptions& options, NecDeckFault& fault);

}  // namespace tvx
