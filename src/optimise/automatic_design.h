// The automatic modes on the program's records: the factor choice behind the " AD "
// marker, the director fill of the automatic mode, and the default dimensions of an
// armed automatic design. The numbers themselves are in director_generation.h and
// default_design.h; these read and write the factors kept in the program state.
#pragma once

#include "program/tvx.h"

namespace tvx {

// " AD " on the mode indicator while no dimensions are given, then the factors of
// table M (option M, or dimensions given) or table O for the design's element count
// (4 elements or more; fewer keep the factors). Run whenever the mode indicator is
// shown in the automatic mode with default dimensions.
void setAutoFactors(Tvx& tvx);

// Directors 2..D generated from director 1: during the first pass by the option's
// rule, in edit mode the lengths or the spacings by the form column of the highlight.
void fillDirectors(const CommandState& commands, Design& design, ProgramState& state);

// The default dimensions of the armed automatic design from the frequency, the
// director count and the diameters on the form (in the program's units).
void computeDefaultDesign(const CommandState& commands, Design& design, ProgramState& state);

}  // namespace tvx
