// The pattern tables of a precise solution: the same two planes, angles and dB tables as
// the designer's array factor gives (pattern_tables.h), filled from the moment method's
// far field, so every table, trace and plot reads them without knowing which model
// filled them.
#pragma once

#include "figures/pattern_tables.h"
#include "precise/precise_solver.h"

namespace tvx {

// The power gain (both polarisations) of a solved geometry whose boom runs along x, its
// front towards +x and its elements along y: the azimuth table in the plane of the
// elements and the boom (z = 0), the elevation table in the plane through the boom at
// right angles to the elements (y = 0); index 0 the rear, 180 the front, as the
// designer's tables count. Every angle is computed (a folded fed element is not
// symmetric above and below the boom); the peaks are taken over 0..180 as the
// designer's are.
void computePrecisePatternPower(const precise::Solver& solver, PatternTables& tables);

// The power and then the dB tables (normalisePattern). The solver must hold a solution.
PatternTables precisePatternTables(const precise::Solver& solver);

// A beam over ground: the azimuth table around the beam at `takeOff` degrees of
// elevation, the elevation table as above (the angles under the horizon at the floor),
// both in dB relative to `gainAtTakeOff` (dBi), the lobe's refined maximum, so both
// planes have their 0 dB where the take-off figures are. The peaks are the strongest
// angles, the elevation's over the sky (index 180 the front horizon to 360 the rear).
PatternTables groundPatternTables(const precise::Solver& solver, double takeOff,
                                  double gainAtTakeOff);

}  // namespace tvx
