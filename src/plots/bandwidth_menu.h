// F6: the bandwidth menu. Shows the table of the 21 samples around the design frequency
// (computed again only when the design has changed since the last visit) and offers the
// printed chart (P), the graph (G) and the pattern sweep (B) until Esc.
#pragma once

#include "program/tvx.h"

namespace tvx {

// Runs until Esc and leaves the 80 x 25 text screen behind (the caller rebuilds the
// main screen). The design record, the results and the arrays of the design's own
// analysis are as they were when it opened; sweepActive is 0 afterwards.
void showBandwidthMenu(Tvx& tvx);

// The tables of the current design, computed with the progress line and a results box
// for each sample when they are not current. The design is not touched.
void computeBandwidthTables(Tvx& tvx);

}  // namespace tvx
