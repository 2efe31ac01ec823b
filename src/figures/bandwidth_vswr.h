// The resonance reference and the VSWR of the bandwidth table, without a screen.
//
// The table matches the antenna to its own resistance at resonance: the reference is
// the first sample whose reactance lies within a tolerance that widens in 0.1-ohm steps
// from 0.05 to 2.45 ohms, and every sample's VSWR is taken on a line of that sample's
// resistance (both resistances cut to a tenth of an ohm).
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "figures/bandwidth_sweep.h"

namespace tvx {

struct ResonanceReference {
    std::size_t sample = 0;  // index of the resonance sample (0: the first)
    bool found = false;      // false: no sample within 2.45 ohms; the rows are marked " ?"
    float z0 = 0;            // its resistance cut to a tenth of an ohm
};

// Samples outside the range of the analysis are never the reference. Without any
// sample within the last tolerance the first sample is the reference.
ResonanceReference findResonanceReference(std::span<const SweepSample> samples);

// Cut toward zero to one decimal place: 52.39 is 52.3, -3.07 is -3.
float cutToTenth(float ohms);

// The VSWR of the load R + jX on a line of impedance z0. +infinity where it has no
// finite value: no resistance, a reference of 0, or a load that reflects everything
// (R and z0 of opposite signs).
float vswrOf(double resistance, double reactance, double z0);

// The table's VSWR of each sample (cut resistance against the reference); samples
// outside the range of the analysis get 0.
std::vector<float> tableVswr(std::span<const SweepSample> samples,
                             const ResonanceReference& reference);

// The VSWR of each sample against a fixed line impedance, resistance as computed.
std::vector<float> vswrAgainst(std::span<const SweepSample> samples, double z0);

}  // namespace tvx
