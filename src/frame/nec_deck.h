// A design as a NEC-2 card deck, for a second opinion from a segmented moment-method
// engine (nec2c and its kin). Pure code over the design record: no screen, no files.
//
// The deck models what the designer's analysis models: bare elements in free space,
// centred on the boom axis. The boom runs along x with the directors towards +x, the
// elements lie along y at z = 0, so azimuth 0 of the horizontal-plane pattern (theta 90)
// is the forward direction and azimuth 180 the back. Lengths in the deck are the
// lengths the analysis sees: without the boom compensation, and for tapered elements
// the equivalent uniform elements the taper compensation has put into the design.
// A folded fed element is two parallel wires of the element's diameter, the second one
// above the fed one at the fold separation, joined at their ends by two short wires;
// the source sits on the centre segment of the fed conductor.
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

// Why a segment count typed by the user cannot be taken; empty when it can (odd, 3..201).
std::string necSegmentCountFault(int segments);

struct NecDeck {
    std::string text;     // the cards, one per line, LF line ends
    int segments = 0;     // segments of every element (and of each folded conductor)
    bool raised = false;  // the requested count was raised to keep segments short
    int feedTag = 2;      // the wire and segment of the source
    int feedSegment = 0;
};

// The deck of an analysed design held in metric units (positions derived), named
// `fileName` in its comments. `requestedSegments` must be a valid count; the elements
// get that many segments, or the smallest odd count above it that keeps every segment
// within 0.05 wavelength. Nothing, with the reason in `error`, when no valid deck can
// be written (an element so long that it would need more than 201 segments, or a
// length, diameter or frequency that is not a positive finite number).
std::optional<NecDeck> necDeck(const Design& design, const std::string& fileName,
                               int requestedSegments, std::string& error);

}  // namespace tvx
