// F4 and the automatic design's last step: the optimisations of the Select Optimize
// menu, each ended the same way.
#pragma once

#include "program/tvx.h"

namespace tvx {

// Where the form goes after an optimisation.
enum class OptimiseEnd {
    resumeField,    // Esc in the first menu: the open field goes on
    restoreScreen,  // the main screen is rebuilt as after a menu action
};

// Runs the Select Optimize menu and the chosen optimisation on the current design. With
// tvx.commands.autoDesignChoice "O" the menu is skipped for Gain/FB/Pattern, with "M"
// the lengths go straight to the highest front-to-back ratio; the choice is cleared by
// the end. The design must have been analysed (F4 asks for a boom length above 0).
OptimiseEnd optimizeDesign(Tvx& tvx);

// The common ending of every optimisation, on every way out of optimizeDesign.
OptimiseEnd endOptimisation(Tvx& tvx);

}  // namespace tvx
