#include "frame/optimise_command.h"

#include "frame/screen_restore.h"
#include "optimise/optimize_design.h"

namespace tvx {

CommandResult optimiseCommand(Tvx& tvx) {
    // Right after a load the design has no analysis yet, and so no boom length; a design
    // the analysis refused has no results to start from.
    if (!tvx.state.designReady || !(tvx.analysis.lastFrontDistance[1] > 0) ||
        !tvx.state.resultsCurrent)
        return CommandResult::resumeField;
    if (optimizeDesign(tvx) == OptimiseEnd::restoreScreen) return restoreAfterAction(tvx);
    return CommandResult::resumeField;
}

}  // namespace tvx
