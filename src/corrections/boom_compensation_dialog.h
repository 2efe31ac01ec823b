// The boom and mounting-hardware compensation: the conditions screen (how the elements
// are mounted, the boom's shape, whether the new compensation replaces an existing one)
// and the dialog that asks the sizes, shows the compensated lengths and applies them.
#pragma once

#include "program/tvx.h"

namespace tvx {

// The conditions chosen on the screen as it opened; every Esc ending of the dialog
// puts them back.
struct BoomEntryChoices {
    bool appendBoomComp = false;
    float throughBoom = 0;
    bool boomSquare = false;
};

// Key B of the Element Compensation menu. Enter runs the dialog; Esc leaves at once,
// keeping the placement and boom type as last selected. The caller rebuilds the main
// screen afterwards.
void boomConditionsScreen(Tvx& tvx);

// Asks the boom size and the mounting plate, shows the result table and, on R, adds the
// compensation to the element lengths and re-analyses the design. Esc anywhere leaves
// the design as it was.
void boomCompensationDialog(Tvx& tvx, const BoomEntryChoices& entry);

}  // namespace tvx
