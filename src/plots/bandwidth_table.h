// The bandwidth table screen: the 21 samples with their VSWR, and the menu line.
#pragma once

#include <string>

#include "program/tvx.h"
#include "screen/painter.h"

namespace tvx {

// Computes sweepVswr from the resonance reference and draws the whole table screen.
void showBandwidthTable(Painter paint, SweepTables& sweep);

// How the table (and the chart) writes a VSWR in the 6 places of "###.##":
// right-aligned with two decimals, or "   inf" where it has no finite value.
std::string vswrText(float vswr);

}  // namespace tvx
