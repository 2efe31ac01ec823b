// The bandwidth sweep by the precise model: the same samples as the designer's sweep
// (bandwidth_sweep.h), each solved by the moment method on the design's wires.
//
// The wires are built once, at the design frequency, and only the frequency moves: the
// antenna on the sweep is the one built, and its segmentation does not jump between
// samples (a jump would show as a step in the reactance). The sample at the design
// frequency is then exactly the precise analysis of the design.
#pragma once

#include <string_view>
#include <vector>

#include "figures/bandwidth_sweep.h"
#include "model/design.h"

namespace tvx {

struct PreciseSweep {
    // Empty when the design gives no geometry or cannot be solved at its own frequency;
    // `cause` then says why. A sample the solver cannot take is not analysed (results 0),
    // as the designer's sweep leaves a sample outside its range.
    std::vector<SweepSample> samples;
    std::string_view cause;
};

// The design held in feet and inches when `unitsFeet`, else metric, at `frequencies`.
PreciseSweep preciseSweep(const Design& design, bool unitsFeet,
                          const std::vector<float>& frequencies);

}  // namespace tvx
