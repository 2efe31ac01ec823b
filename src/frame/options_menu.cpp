// The Options Menu: units, fed element, scaler, element compensation, antenna view.
#include <optional>

#include "corrections/element_compensation_menu.h"
#include "corrections/fed_element_dialog.h"
#include "corrections/scaling_dialog.h"
#include "files/file_messages.h"
#include "frame/menus.h"
#include "frame/quit_restart.h"
#include "frame/screen_restore.h"
#include "frame/taper_schedule_hook.h"
#include "frame/unit_switch.h"
#include "model/units.h"
#include "platform/keys.h"
#include "plots/antenna_view.h"
#include "screen/analyze_design.h"
#include "screen/menu_keys.h"
#include "screen/screen_toolkit.h"

namespace tvx {

namespace {

bool ready(const ProgramState& state) {
    return state.designReady;
}

// Units change only before anything is entered or once the design is complete: half a
// design in mixed units would be wrong.
bool canSwitchUnits(const Design& design, const ProgramState& state) {
    return ready(state) || design.frequency == 0;
}

bool canChangeFedElement(const Design& design) {
    return design.compensationState < 2;
}

void drawOptionsMenu(Painter paint, const Design& design, const ProgramState& state) {
    const bool done = ready(state);
    printIn(paint, paint.colours.titleColor, 15, 59, " Options Menu ");
    drawMenuBottomLine(paint);
    printIn(paint, paint.colours.promptColor, 25, 38, " Esc: Exit ");
    if (done) printIn(paint, paint.colours.promptColor, 25, 63, " V: View Ant. ");
    const std::string units = state.unitsFeet != 0 ? "Metric" : "Ft/In";
    const bool units_ = canSwitchUnits(design, state);
    const bool fed = !done || canChangeFedElement(design);
    drawDisabledItems(paint,
                      {"_hange to " + units, done ? "_ed element Options" : "_ed element (type) ",
                       "_caler", "_lement compensation"});
    drawMenu(paint, {units_ ? " C" : "", fed ? " F" : "", done ? " S" : "", done ? " E" : ""},
             {units_ ? "hange to " + units : "", fed ? "ed element Options" : "",
              done ? "caler " : "", done ? "lement compensation" : ""});
}

void switchUnitsCommand(Tvx& tvx) {
    if (!switchUnits(tvx)) {
        showFileMessage(tvx, kSetupNotSaved);
        readMenuKey(*tvx.console.keyboard, false);
    }
    setUnitLabels(tvx.labels, tvx.state.unitsFeet != 0);
    tvx.state.diameterElement = 1;
    tvx.form.diameterPrefix = "Rfl ";
}

// F: once the design is ready a changed fed element is stored and analysed through the
// form's next key, forced to Enter.
CommandResult fedElementCommand(Tvx& tvx) {
    if (!fedElementDialog(tvx, tvx.labels.diameterUnit)) return restoreAfterEsc(tvx);
    if (!ready(tvx.state)) return restoreAfterAction(tvx);
    tvx.commands.forcedEnter = true;
    tvx.state.unsavedChanges = true;
    tvx.commands.warningDeclined = false;
    return restoreAfterEsc(tvx);
}

CommandResult scalerCommand(Tvx& tvx) {
    if (!scaleDesign(tvx)) return restoreAfterEsc(tvx);
    reanalyze(tvx);
    tvx.sweep.savedFrequency = 0;
    tvx.state.unsavedChanges = true;
    return restoreAfterAction(tvx);
}

CommandResult elementCompensationCommand(Tvx& tvx) {
    elementCompensationMenu(tvx, runTaperScheduleEditor);
    return restoreAfterAction(tvx);
}

// What a key does: nothing (the menu stays), or where the form goes next.
std::optional<CommandResult> handleKey(Tvx& tvx, const std::string& key) {
    if (key == "C" && canSwitchUnits(tvx.design, tvx.state)) {
        switchUnitsCommand(tvx);
        return restoreAfterAction(tvx);
    }
    if (key == "F" && canChangeFedElement(tvx.design)) return fedElementCommand(tvx);
    if (key == "S" && ready(tvx.state)) return scalerCommand(tvx);
    if (key == "E" && ready(tvx.state)) return elementCompensationCommand(tvx);
    // The view is there before the design is ready too, though the menu names it only
    // once it is.
    if (key == "V") {
        showAntennaView(tvx);
        return restoreAfterAction(tvx);
    }
    if (key == keys::Esc) return restoreAfterEsc(tvx);
    if (key == keys::CtrlQ && quitCommand(tvx) == CommandResult::quit) return CommandResult::quit;
    return std::nullopt;
}

}  // namespace

CommandResult optionsMenu(Tvx& tvx) {
    for (;;) {
        clearMessageBox(tvx);
        drawOptionsMenu(tvx, tvx.design, tvx.state);
        if (const auto result = handleKey(tvx, readMenuKey(*tvx.console.keyboard, false)))
            return *result;
    }
}

}  // namespace tvx
