// The bandwidth stage: choice B of the first menu, and the last stage of Best
// gain/pattern.
#include "model/number_text.h"
#include "optimise/optimiser_menus.h"
#include "optimise/optimiser_rules.h"
#include "optimise/search_routines.h"
#include "platform/keys.h"
#include "screen/menu_keys.h"
#include "screen/screen_toolkit.h"

namespace tvx {

namespace {

// Wide, Average, No changes or Esc, into menuKey.
std::string askBandwidth(Painter paint, Keyboard& keyboard, OptimiserState& optimiser) {
    printIn(paint, paint.colours.borderColor, 15, 52, repeated("─", 15));
    printIn(paint, paint.colours.titleColor, 15, 57, " Choose Bandwidth ");
    drawMenu(paint, {" W", " A", " N", ""},
             {"ide            ", "verage         ", "o changes      ", ""});
    for (;;) {
        // Each key read is stored in menuKey, even keys the loop then ignores; only Esc, W, A and
        // N end the loop.
        const std::string key = readMenuKey(keyboard, false);
        optimiser.menuKey = key;
        if (key == keys::Esc || key == "W" || key == "A" || key == "N") return key;
    }
}

}  // namespace

void chooseBandwidth(Tvx& tvx) {
    // The form redraw is an optional hook and is skipped when it is not set.
    if (tvx.console.showFormValues) tvx.console.showFormValues(tvx);
    clearMessageBox(tvx);
    const std::string key = askBandwidth(tvx, *tvx.console.keyboard, tvx.optimiser);
    if (key == keys::Esc) {
        clearMessageBox(tvx);
        return;
    }
    // N draws the separators and the optimiser title too, then only clears the message box and
    // returns without optimising.
    drawSeparators(tvx);
    printIn(tvx, tvx.colours.titleColor, 15, 55, " Bandwidth Optimizer ");
    OptimiserState& opt = tvx.optimiser;
    if (key == "N") {
        clearMessageBox(tvx);
        return;
    }
    // Wide gets a goal from the element count and the previous goal; Average always uses 21.
    opt.bandwidthGoal =
        key == "W" ? wideBandwidthGoal(nearestInt(tvx.design.elementCount), opt.bandwidthGoal)
                   : 21.0f;
    clearMessageBox(tvx);
    // The front-to-back target is set to 30 before each run.
    opt.frontToBackTarget = 30;
    optimizeBandwidth(tvx);
    // After optimizeBandwidth the fed element is resonated again, before the beep.
    resonateFedElement(tvx);
    screenOf(tvx).beep();
}

}  // namespace tvx
