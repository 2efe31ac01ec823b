#include "corrections/element_compensation_menu.h"

#include "corrections/boom_compensation_dialog.h"
#include "corrections/resonance_screen.h"
#include "corrections/taper_compensation.h"
#include "platform/keys.h"
#include "screen/analyze_design.h"
#include "screen/menu_keys.h"
#include "screen/screen_toolkit.h"

namespace tvx {

namespace {

bool tapered(const Tvx& tvx) {
    return tvx.design.compensationState > 1;
}

void drawCompensationMenu(Tvx& tvx) {
    const ColourRoles& c = tvx.colours;
    clearMessageBox(tvx);
    printIn(tvx, c.borderColor, 25, 2, repeated("─", 19));
    printIn(tvx, c.borderColor, 25, 59, repeated("─", 19));
    printIn(tvx, c.titleColor, 15, 54, " Element Compensation ");
    screenOf(tvx).showCursor(false);
    const bool taper = tapered(tvx);
    if (!taper) drawDisabledItems(tvx, {"", "_dit Taper Schedule", "", ""});
    drawMenu(tvx, {" B", taper ? " E" : "", " V", ""},
             {"oom Compensation", taper ? "dit Taper Schedule" : "", "iew El. Resonance", ""});
}

void editSchedule(Tvx& tvx, const TaperScheduleEditor& editTaperSchedule) {
    if (!editTaperSchedule || !editTaperSchedule(tvx)) return;
    compensateTaper(tvx);
    fitTaperTips(tvx);
    reanalyze(tvx);
    tvx.state.unsavedChanges = 1;
}

}  // namespace

void elementCompensationMenu(Tvx& tvx, const TaperScheduleEditor& editTaperSchedule) {
    drawCompensationMenu(tvx);
    for (;;) {
        const std::string key = readMenuKey(*tvx.console.keyboard, false);
        if (key == keys::Esc) return;
        if (key == "B") {
            boomConditionsScreen(tvx);
            return;
        }
        if (key == "E" && tapered(tvx)) {
            editSchedule(tvx, editTaperSchedule);
            return;
        }
        if (key == "V") {
            viewResonance(tvx);
            return;
        }
    }
}

}  // namespace tvx
