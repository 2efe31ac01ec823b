/*
 * Shows the Element Compensation menu in the message box and sends one key to the boom conditions
 * screen, the taper schedule editor or the resonance view, then returns. Item E is offered and
 * accepted only while compensationState is above 1; otherwise it is drawn disabled and its key is
 * ignored. After an edit that may have changed the schedule, the taper is compensated, its tips
 * fitted, the design re-analysed and marked unsaved, in that order.
 */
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

bool tapered(const Design& design) {
    // No rounding is done here, so any state above 1, such as 1.5, counts as tapered.
    return design.compensationState > 1;
}

void drawCompensationMenu(Painter paint, const Design& design) {
    const ColourRoles& c = paint.colours;
    clearMessageBox(paint);
    printIn(paint, c.borderColor, 25, 2, repeated("─", 19));
    printIn(paint, c.borderColor, 25, 59, repeated("─", 19));
    printIn(paint, c.titleColor, 15, 54, " Element Compensation ");
    paint.screen.showCursor(false);
    const bool taper = tapered(design);
    // The disabled label is drawn first, and drawMenu then leaves that slot empty so the label
    // stays visible.
    if (!taper) drawDisabledItems(paint, {"", "_dit Taper Schedule", "", ""});
    drawMenu(paint, {" B", taper ? " E" : "", " V", ""},
             {"oom Compensation", taper ? "dit Taper Schedule" : "", "iew El. Resonance", ""});
}

void editSchedule(Tvx& tvx, const TaperScheduleEditor& editTaperSchedule) {
    // With no editor passed in, or when the editor reports no change, the design is left
    // untouched.
    if (!editTaperSchedule || !editTaperSchedule(tvx)) return;
    compensateTaper(tvx.design, tvx.state);
    fitTaperTips(tvx.design, tvx.state);
    reanalyze(tvx);
    tvx.state.unsavedChanges = true;
}

}  // namespace

void elementCompensationMenu(Tvx& tvx, const TaperScheduleEditor& editTaperSchedule) {
    drawCompensationMenu(tvx, tvx.design);
    for (;;) {
        // Keys other than the handled ones fall through and the menu waits for another key.
        const std::string key = readMenuKey(*tvx.console.keyboard, false);
        if (key == keys::Esc) return;
        if (key == "B") {
            boomConditionsScreen(tvx);
            return;
        }
        if (key == "E" && tapered(tvx.design)) {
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
