// The bandwidth table's 21 samples kept in the program's sweep tables, without a screen:
// when they must be computed again, computing them, and their VSWR.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "figures/bandwidth_sweep.h"
#include "figures/bandwidth_vswr.h"
#include "model/design.h"
#include "model/results.h"

namespace tvx {

// True while the tables belong to this design, held in these units, by this model.
bool tablesAreCurrent(const SweepTables& tables, const Design& design, float unitsFeet,
                      AnalysisModel model = AnalysisModel::designer);

// Told each sample (index 1..21) as soon as it is analysed.
using SampleProgress = std::function<void(int index, const SweepSample& sample)>;

// Computes the 21 samples of the design by `model` into the tables and records what
// they belong to (savedFrequency, the design, its units and the model). The design
// itself is not touched. The precise model solves all samples before telling any; a
// design it cannot solve at its own frequency leaves every sample not analysed.
void fillBandwidthTables(SweepTables& tables, const Design& design, float unitsFeet, float pi,
                         const SampleProgress& progress = {},
                         AnalysisModel model = AnalysisModel::designer);

// The 21 samples the tables hold, index 1 first, and back.
std::vector<SweepSample> samplesOfTables(const SweepTables& tables);
// storeSamples puts samples at the indices from `first` on (those beyond 21 are left out).
void storeSamples(SweepTables& tables, std::span<const SweepSample> samples, int first = 1);

// Finds the resonance reference of the tables' samples and fills sweepVswr.
ResonanceReference computeTableVswr(SweepTables& tables);

}  // namespace tvx
