// The bandwidth chart: the printed form of the F6 table, 21 samples with frequency,
// gain, front-to-back ratio, feed impedance and VSWR. Only the lines; the bandwidth
// menu's P sends them to the printer.
#pragma once

#include <string>
#include <vector>

#include "model/results.h"

namespace tvx {

// The chart's lines in order, without the closing form feed. The VSWR is taken from the
// tables as the table screen last computed it; the chart carries no resonance marker.
std::vector<std::string> bandwidthChart(const SweepTables& tables, const std::string& fileName);

}  // namespace tvx
