// The one antenna design held in memory.
//
// Element 1 is the reflector, element 2 the fed element, elements 3 and up the
// directors. Per-element arrays have 18 slots, indices 0..17; slots 1..elementCount
// belong to the design and slot 0 is scratch. Counts and flags are singles holding
// whole numbers, as everywhere else in the designer; boomSize and taperSectionCount
// are 16-bit integers. Values are in the units the user selected (see units.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tvx {

inline constexpr int kElementSlots = 18;  // indices 0..17
inline constexpr int kMaxDirectors = 15;
inline constexpr int kMaxElements = kMaxDirectors + 2;
inline constexpr int kTaperDiameterSlots = 6;  // indices 0..5, sections 1..5
inline constexpr int kTaperRows = 18;          // section s+1 in row s
inline constexpr int kTaperColumns = 86;       // element e in column e

using ElementArray = std::array<float, kElementSlots>;
// Taper section lengths, kept as the number texts they were typed or converted to.
using TaperSchedule = std::array<std::array<std::string, kTaperColumns>, kTaperRows>;

struct Design {
    float frequency = 0;             // MHz
    float directorCount = 0;         // 0..15
    float elementCount = 0;          // directorCount + 2
    ElementArray elementDiameter{};  // mm or in
    ElementArray elementLength{};    // tip to tip, m or ft
    // directorSpacing[d]: director d from the element before it. Slot 0 carries the
    // optimiser's trial reflector spacing while an optimisation runs.
    ElementArray directorSpacing{};
    ElementArray elementPosition{};  // distance from the reflector, m or ft
    float foldedDipole = 0;          // 0 simple dipole, nonzero folded dipole
    float foldSeparation = 0;        // centre to centre, mm or in
    float compensationState = 0;     // 0 none, 1 boom, 2 taper, 3 boom and taper
    float boomCompensation = 0;      // m or ft; 0 = none
    std::int16_t boomSize = 0;       // whole mm or in
    float plateWidth = 0;            // mm or in
    float plateLength = 0;
    float throughBoom = 0;               // 0 on the boom, nonzero through it
    std::int16_t taperSectionCount = 0;  // 0, or 2..5 sections per half element
    std::array<float, kTaperDiameterSlots> taperDiameter{};
    TaperSchedule taperSchedule;      // strings start empty; no braces: clang 14 fails on them
    ElementArray lengthCorrection{};  // from taper compensation; never saved

    friend bool operator==(const Design&, const Design&) = default;
};

}  // namespace tvx
