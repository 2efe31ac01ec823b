// The optimisers' searches. Each changes one element length or spacing by a fixed step,
// re-analyses (optimiser_trial.h) and compares the results with those before the step;
// none keeps a copy of the design. Each returns at once when a trial finds the abort
// key (tvx.run.lastKey is Esc then), leaving the design as the last trial made it.
//
// They read and change the shared state of tvx.optimiser and tvx.run as an optimisation
// (optimize_design.h) has set it up: band edges, step sizes, targets, progress column.
#pragma once

#include "program/tvx.h"

namespace tvx {

// The driven-element optimiser: steps the fed element's length until its reactance is
// below 0.05 ohm, at the design frequency. Shows "ONE MOMENT PLEASE..." when an abort
// is pending: the fed element is brought to resonance before control returns.
void resonateFedElement(Tvx& tvx);

// Trades gain for a feed resistance above 12.5 ohms: steps every element but the fed
// element, which resonateFedElement keeps resonant.
void raiseFeedResistance(Tvx& tvx);

// Raises the front-to-back ratio towards frontToBackTarget by stepping every element
// but the fed element. With menuKey "W" (the Wide bandwidth choice) the gain may not
// rise and the fed element is left alone.
void raiseFrontToBack(Tvx& tvx);

// The reflector and director spacings for the best gain (choice S with optimizeMode
// -1, the first stage of Best gain/pattern with optimizeMode = elementCount).
void optimizeSpacings(Tvx& tvx);

// The element lengths for the best gain at the front-to-back target.
void optimizeLengths(Tvx& tvx);

// The element lengths for the highest front-to-back ratio (the automatic design's Max
// FB & BandWidth).
void maximizeFrontToBack(Tvx& tvx);

// Balances the front-to-back ratio at the two band edges (menuKey "W" or "A"); the
// design frequency is restored before it returns.
void optimizeBandwidth(Tvx& tvx);

}  // namespace tvx
