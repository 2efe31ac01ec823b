// The command keys of the form: each opens a menu or starts a command, and says where
// the form goes when it is over.
#include "frame/command_handoff.h"
#include "frame/menus.h"
#include "frame/quit_restart.h"
#include "platform/keys.h"
#include "screen/menu_keys.h"
#include "screen/screen_toolkit.h"

namespace tvx {

CommandResult handleCommandKey(Tvx& tvx, const std::string& rawKey) {
    const std::string key = menuKey(rawKey);
    const bool ready = tvx.state.designReady != 0;
    if (key == keys::F1 || key == keys::F2 || key == keys::F5) {
        clearMessageBox(tvx);
        if (key == keys::F1) return fileMenu(tvx);
        return key == keys::F2 ? optionsMenu(tvx) : selectModeMenu(tvx);
    }
    if (key == keys::CtrlQ) return quitCommand(tvx);
    if (key == keys::CtrlA) {
        if (!ready && tvx.commands.autoMode == 0) return CommandResult::resumeField;
        return autoOptionsByCtrlA(tvx);
    }
    // Esc in the first pass gives up the entry at once: nothing is complete to lose.
    if (key == keys::Esc) return ready ? confirmRestart(tvx) : CommandResult::restart;
    // F3 (pattern plot), F4 (optimisers) and F6 (bandwidth) come with their own parts of
    // the designer; until then they leave the form as it is.
    return CommandResult::resumeField;
}

}  // namespace tvx
