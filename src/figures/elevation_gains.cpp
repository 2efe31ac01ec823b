/*
 * Lists the solved beam's gain at `count` elevations spaced evenly from 0 to 180 degrees.
 */
#include "figures/elevation_gains.h"

#include "precise/lobe_figures.h"

namespace tvx {

std::vector<double> elevationGains(const precise::Solver& solver, int count) {
    std::vector<double> gains;
    for (int i = 0; i < count; ++i)
        gains.push_back(precise::gainAtElevation(solver, count > 1 ? 180.0 * i / (count - 1) : 0));
    return gains;
}

}  // namespace tvx
