// Storing an accepted value and analysing the changed design.
#include "frame/form_fields.h"
#include "frame/form_phases.h"
#include "model/number_text.h"
#include "screen/analyze_design.h"

namespace tvx {

void analyseAfterChange(Tvx& tvx, const FormServices& services) {
    // A changed length must reach the taper schedule before the analysis sees it.
    if (tvx.design.compensationState > 1 && tvx.state.unsavedChanges && services.fitTaperTips)
        services.fitTaperTips(tvx);
    analyzeDesign(tvx);
}

void storeField(Tvx& tvx, const FormServices& services) {
    const int row = tvx.state.formRow;
    const int column = tvx.state.formColumn;
    storeValue(tvx.design, tvx.state, row, column, tvx.form.fieldValue);
    // In automatic mode director 1 sets the others.
    if (tvx.commands.autoMode && row == 9 && services.autoFill) services.autoFill(tvx);
    if (tvx.state.designReady) analyseAfterChange(tvx, services);
}

PhaseEnd phaseAfterCommand(const ProgramState& state, CommandResult result) {
    switch (result) {
        case CommandResult::restart:
            return PhaseEnd::restart;
        case CommandResult::quit:
            return PhaseEnd::quit;
        case CommandResult::startFirstPass:
            return PhaseEnd::firstPass;
        default:
            break;
    }
    return state.designReady ? PhaseEnd::editMode : PhaseEnd::firstPass;
}

}  // namespace tvx
