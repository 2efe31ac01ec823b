// The command keys of the form: each opens a menu or starts a command, and says where
// the form goes when it is over.
#include "frame/command_handoff.h"
#include "frame/menus.h"
#include "frame/model_menu.h"
#include "frame/optimise_command.h"
#include "frame/precise_figures_screen.h"
#include "frame/quit_restart.h"
#include "frame/screen_restore.h"
#include "platform/keys.h"
#include "plots/bandwidth_menu.h"
#include "plots/pattern_plot.h"
#include "screen/analyze_design.h"
#include "screen/menu_keys.h"
#include "screen/screen_toolkit.h"

namespace tvx {

namespace {

// F3. The design is analysed again first, so that the plot draws the currents of the
// design on the form whatever ran since (a design that cannot be analysed shows its
// message and is not plotted); then the main screen is rebuilt.
CommandResult patternPlotCommand(Tvx& tvx) {
    if (analyzeDesign(tvx) == AnalysisOutcome::analysed)
        plotPattern(tvx, tvx.plot.patternPlane, false);
    return restoreAfterAction(tvx);
}

}  // namespace

CommandResult handleCommandKey(Tvx& tvx, const std::string& rawKey) {
    const std::string key = menuKey(rawKey);
    const bool ready = tvx.state.designReady;
    if (key == keys::F1 || key == keys::F2 || key == keys::F5) {
        clearMessageBox(tvx);
        if (key == keys::F1) return fileMenu(tvx);
        return key == keys::F2 ? optionsMenu(tvx) : selectModeMenu(tvx);
    }
    if (key == keys::CtrlQ) return quitCommand(tvx);
    if (key == keys::CtrlA) {
        if (!ready && !tvx.commands.autoMode) return CommandResult::resumeField;
        return autoOptionsByCtrlA(tvx);
    }
    // Esc in the first pass gives up the entry at once: nothing is complete to lose.
    if (key == keys::Esc) return ready ? confirmRestart(tvx) : CommandResult::restart;
    if (key == keys::F3 && ready) return patternPlotCommand(tvx);
    if (key == keys::F4) return optimiseCommand(tvx);
    if (key == keys::F8) {
        clearMessageBox(tvx);
        return modelMenu(tvx);
    }
    if (key == keys::F6 && ready) {
        showBandwidthMenu(tvx);
        return restoreAfterAction(tvx);
    }
    if (key == keys::F7 && ready) return preciseFiguresCommand(tvx);
    return CommandResult::resumeField;
}

}  // namespace tvx
