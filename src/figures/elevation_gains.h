// The gains the elevation plot draws: the vertical plane through the boom of a beam the
// precise model solved, from the front horizon over the zenith to the rear horizon.
#pragma once

#include <vector>

#include "precise/precise_solver.h"

namespace tvx {

// `count` gains of the solved beam's vertical plane through the boom, 0 to 180 degrees.
std::vector<double> elevationGains(const precise::Solver& solver, int count);

}  // namespace tvx
