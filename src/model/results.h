// What an analysis leaves behind: the results record and the working arrays.
#pragma once

#include <array>

#include "model/analysis_model.h"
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
    // The VSWR as the table last showed it; +infinity where it has no finite value (no
    // resistance, or no reference resistance), which is shown and printed as a mark.
    SweepTable sweepVswr{};
    // False for a sample outside the range of the analysis: its results are 0 and
    // the table, the graph and the chart leave it out.
    std::array<bool, kSweepSlots> sweepAnalysed{};

    // The design frequency the tables were computed for (0: never), and the design
    // itself in the units it was held: the tables are computed again as soon as the
    // design differs, so they never show an antenna that is no longer the one on the form.
    float savedFrequency = 0;
    Design sweptDesign;
    float sweptInFeet = 0;
    AnalysisModel sweptModel = AnalysisModel::designer;  // the engine that filled them
};

}  // namespace tvx
