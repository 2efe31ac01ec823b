// The radiation pattern plot: F3's single plot with its keys, and one sample of a
// pattern sweep.
#pragma once

#include "figures/pattern_tables.h"
#include "plots/pattern_drawing.h"
#include "program/tvx.h"

namespace tvx {

// Computes the pattern tables of the currents the last analysis left and draws them
// on tvx.console.graphics, in the display profile of tvx.state.adapterCode (the VGA
// profile for a code without one) and the scale of tvx.plot.plotScaleText.
//
// `plane` (0 azimuth, 1 elevation) is in/out: F3 passes tvx.plot.patternPlane, the
// sweep its own plane variable.
//
// sweepActive false, the single plot (F3): the plane starts at 0; the call owns the
// screen until Esc, with L toggling the scale (tvx.plot.plotScaleText is not changed),
// Enter the plane and any other key showing the help box; toggles redraw from the
// tables computed once. It ends on a cleared 80 x 25 text screen, which the caller
// rebuilds.
//
// sweepActive true, one sample of a pattern sweep (the caller analysed the design at
// the sample's frequency just before). Reads tvx.plot.sweepIndex (1 = the first
// sample: the frame is drawn on a fresh graphics screen; later samples add their
// trace over it), tvx.sweep.sweepFrequency[1] (the first line of the frequency label),
// tvx.plot.sweepPause and tvx.plot.previousFrontToBack (the caller sets it to 0 when
// the sweep starts; a trace is drawn in light cyan, 11, when its front-to-back ratio
// is lower than the previous sample's, else in bright white, 15). Every sample's labels
// show its own frequency, gain and beamwidth. With the pause on, it waits for a key
// after the trace and leaves it in tvx.plot.heldKey for the sweep loop to read (the
// keyboard cannot put a key back). It returns at once with the graphics screen up:
// the sweep presents the last sample (GraphicsDisplay::flush) and returns to text.
//
// Without a graphics display (no console) nothing is drawn. A graphics operation that
// fails shows the graphics-failure message; a single plot then ends, a sweep sample
// goes on.
void plotPattern(Tvx& tvx, float& plane, bool sweepActive);

// The pattern source and labels of the records the last analysis left.
PatternSource patternSourceOf(const Design& design, const AnalysisArrays& analysis);
PatternLabels patternLabelsOf(const Design& design, const Results& results,
                              const ProgramState& state, const PatternTables& tables,
                              PatternPlane plane, PatternScale scale);
// The scale a plot starts with: linear only for the linear plotScaleText.
PatternScale patternScaleOf(const PlotState& plot);

}  // namespace tvx
