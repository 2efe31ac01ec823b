// The menus and messages of an optimisation, drawn in the message box. Each waits for
// its keys (upper-cased into tvx.optimiser.menuKey); other keys are ignored.
#pragma once

#include "program/tvx.h"
#include "screen/painter.h"

namespace tvx {

// The first Select Optimize menu (Bandwidth, Driven element, Gain/FB/Pattern) with the
// view-changes toggle on row 24. Leaves "B", "D", "G" or Esc in menuKey.
void selectOptimizeMenu(Tvx& tvx);

// The second menu (Best gain/pattern, Spacings only, Lengths only): sets optimizeMode
// to elementCount, -1 or 0. False on Esc (lastKey is then Esc).
bool selectGainMenu(Tvx& tvx);

// Checks that the feed impedance allows an optimisation, then asks the front-to-back
// target: selectedTarget and frontToBackTarget 35, 30 or 25. A refused design or Esc
// leaves selectedTarget 0 (Esc also sets lastKey to Esc).
void chooseFrontToBackTarget(Tvx& tvx);

// The warning of Spacings only when the ratio is below 15 dB; true when the user
// pressed Enter to have the lengths adjusted first.
bool showLowRatioWarning(Painter paint, Keyboard& keyboard);

// The bandwidth stage: its menu (Wide, Average, No changes) and the search.
void chooseBandwidth(Tvx& tvx);

}  // namespace tvx
