// The precise model of a design: its wires built from the record and solved in one
// reusable workspace. Analysing again (any design of up to the sizes seen before)
// allocates nothing, and the same design gives the same bits every time.
#pragma once

#include "model/design.h"
#include "model/results.h"
#include "precise/design_geometry.h"
#include "precise/precise_solver.h"
#include "precise/wire_geometry.h"

namespace tvx::precise {

class PreciseEngine {
  public:
    explicit PreciseEngine(Segmentation segmentation = {}) : segmentation_(segmentation) {}

    // The design in feet and inches when `feet`, else metric. A design that gives no
    // geometry comes back as badGeometry with the cause.
    const Solution& analyse(const Design& design, bool feet);
    const Solution& analyse(const WireGeometry& geometry) { return solver_.solve(geometry); }

    const WireGeometry& geometry() const { return geometry_; }
    const Solver& solver() const { return solver_; }

  private:
    Segmentation segmentation_;
    WireGeometry geometry_;
    Solver solver_;
    Solution refused_;
};

// A solved design's figures in the designer's results record (singles), so that every
// screen, report and command that shows results can show the precise model's.
Results resultsOf(const Solution& solution);

}  // namespace tvx::precise
