// The Options Menu: units, fed element, scaler, element compensation, antenna view.
#include <optional>

#include "frame/menus.h"
#include "frame/quit_restart.h"
#include "frame/screen_restore.h"
#include "frame/unit_switch.h"
#include "model/units.h"
#include "platform/keys.h"
#include "screen/menu_keys.h"
#include "screen/screen_toolkit.h"

namespace tvx {

namespace {

bool ready(const Tvx& tvx) {
    return tvx.state.designReady != 0;
}

// Units change only before anything is entered or once the design is complete: half a
// design in mixed units would be wrong.
bool canSwitchUnits(const Tvx& tvx) {
    return ready(tvx) || tvx.design.frequency == 0;
}

bool canChangeFedElement(const Tvx& tvx) {
    return tvx.design.compensationState < 2;
}

void drawOptionsMenu(Tvx& tvx) {
    const bool done = ready(tvx);
    printIn(tvx, tvx.colours.titleColor, 15, 59, " Options Menu ");
    drawMenuBottomLine(tvx);
    printIn(tvx, tvx.colours.promptColor, 25, 38, " Esc: Exit ");
    if (done) printIn(tvx, tvx.colours.promptColor, 25, 63, " V: View Ant. ");
    const std::string units = tvx.state.unitsFeet != 0 ? "Metric" : "Ft/In";
    const bool units_ = canSwitchUnits(tvx);
    const bool fed = !done || canChangeFedElement(tvx);
    drawDisabledItems(
        tvx, {"_hange to " + units, done ? "_ed element Options" : "_ed element (type) ", "_caler",
              "_lement compensation"});
    drawMenu(tvx, {units_ ? " C" : "", fed ? " F" : "", done ? " S" : "", done ? " E" : ""},
             {units_ ? "hange to " + units : "", fed ? "ed element Options" : "",
              done ? "caler " : "", done ? "lement compensation" : ""});
}

void switchUnitsCommand(Tvx& tvx) {
    switchUnits(tvx);
    setUnitLabels(tvx.labels, tvx.state.unitsFeet != 0);
    tvx.state.diameterElement = 1;
    tvx.form.diameterPrefix = "Rfl ";
}

// What a key does: nothing (the menu stays), or where the form goes next.
std::optional<CommandResult> handleKey(Tvx& tvx, const std::string& key) {
    if (key == "C" && canSwitchUnits(tvx)) {
        switchUnitsCommand(tvx);
        return restoreAfterAction(tvx);
    }
    // The fed element dialog, the scaler, the element compensation and the antenna view
    // come with their own parts of the designer; until then their keys close the menu.
    if (key == "F" && canChangeFedElement(tvx)) return restoreAfterEsc(tvx);
    if ((key == "S" || key == "E") && ready(tvx)) return restoreAfterEsc(tvx);
    if (key == "V") return restoreAfterEsc(tvx);
    if (key == keys::Esc) return restoreAfterEsc(tvx);
    if (key == keys::CtrlQ && quitCommand(tvx) == CommandResult::quit) return CommandResult::quit;
    return std::nullopt;
}

}  // namespace

CommandResult optionsMenu(Tvx& tvx) {
    for (;;) {
        clearMessageBox(tvx);
        drawOptionsMenu(tvx);
        if (const auto result = handleKey(tvx, readMenuKey(tvx, false))) return *result;
    }
}

}  // namespace tvx
