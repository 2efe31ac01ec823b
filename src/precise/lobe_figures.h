// The figures of a solved beam's pattern in the vertical plane through its boom (along
// x, the front towards +x) and around it: the take-off angle, the gain there, the -3 dB
// elevation beamwidth, the front-to-back ratio at the take-off angle, and the patterns.
// Pure functions of a Solver holding a solution; angles in degrees.
#pragma once

#include <vector>

#include "precise/precise_solver.h"

namespace tvx::precise {

// Gains far below anything that radiates (towards the horizon over ground, under it)
// are given as this, so no pattern holds an infinity.
inline constexpr double kFloorDbi = -200;

// The gain (dBi) at `elevation` above the horizon in the vertical plane through the
// boom: up to 90 towards the front, beyond 90 over the top towards the back, below 0
// under the horizon (free space only: over ground that is kFloorDbi).
double gainAtElevation(const Solver& solver, double elevation);

// The gain (dBi) at `elevation` and `azimuth` (0 towards the front, rising towards +y).
double gainAt(const Solver& solver, double elevation, double azimuth);

// From 0 to 90 degrees of elevation towards the front, `count` points evenly spaced.
void elevationPattern(const Solver& solver, int count, std::vector<double>& gains);

// Around the beam at `elevation`, `count` points from azimuth 0 evenly spaced to 360.
void azimuthPattern(const Solver& solver, double elevation, int count, std::vector<double>& gains);

struct LobeFigures {
    double takeOff = 0;      // elevation of the main lobe's maximum; 0 in free space
    double gain = 0;         // dBi there
    double beamwidth = 0;    // between the -3 dB points of the main lobe in elevation
    double frontToBack = 0;  // dB, the gain at takeOff against the back's at takeOff
};

// Over ground the main lobe's maximum is searched between 0 and 90 degrees: every local
// maximum of samples `step` degrees apart (a fraction of the spacing of the lobes the
// ground makes) is refined and the highest taken. In free space it is the forward
// direction.
LobeFigures lobeFigures(const Solver& solver, bool overGround, double step = 1);

// The -3 dB width of the main lobe in azimuth at `elevation`, degrees.
double azimuthBeamwidth(const Solver& solver, double elevation);

}  // namespace tvx::precise
