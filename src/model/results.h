// What an analysis leaves behind: the results record and the working arrays.
#pragma once

#include <array>

#include "model/design.h"

namespace tvx {

struct Results {
    float forwardGain = 0;     // dBi
    float frontToBack = 0;     // dB
    float feedResistance = 0;  // ohms
    float feedReactance = 0;   // ohms, positive = inductive
};

// Packed upper triangle of the complex symmetric impedance matrix of up to 17
// elements: entry (i, j), i <= j, at packedIndex(i, j, n); slots 1..153 used.
inline constexpr int kPackedSlots = 154;

struct AnalysisArrays {
    std::array<float, kPackedSlots> impedanceRe{};
    std::array<float, kPackedSlots> impedanceIm{};
    ElementArray excitation{};
    ElementArray currentRe{};  // element currents for a 1 V source on the fed element
    ElementArray currentIm{};
    // Distance of element i from the front-most element (m), 1..n-1; re-created by
    // every analysis. Slots 1..21 double as scratch for the bandwidth table.
    std::array<float, 22> frontDistance{};
    // The same distances, kept when an analysis stops early; slot 1 is the boom length.
    ElementArray lastFrontDistance{};
};

// The bandwidth sweep's tables, 21 frequencies at indices 1..21 (1 the highest).
inline constexpr int kSweepSlots = 22;
using SweepTable = std::array<float, kSweepSlots>;
struct SweepTables {
    SweepTable sweepFrequency{};
    SweepTable sweepGain{};
    SweepTable sweepFrontToBack{};
    SweepTable sweepResistance{};
    SweepTable sweepReactance{};
    SweepTable sweepVswr{};
};

}  // namespace tvx
