#include "screen/quit_prompt.h"

#include "platform/keys.h"
#include "screen/menu_keys.h"
#include "screen/screen_toolkit.h"
#include "screen/unsaved_warning.h"

namespace tvx {

QuitAnswer confirmQuit(Tvx& tvx) {
    printIn(tvx, tvx.colours.promptColor, 25, 5, " QUIT ?");
    useColour(tvx, tvx.colours.blinkColor);
    screenOf(tvx).print(" [Y/N] ");
    tvx.commands.saveRequested = 0;
    for (;;) {
        const std::string key = readMenuKey(*tvx.console.keyboard, false);
        if (key == "N" || key == keys::Esc) {
            showBottomMessage(tvx, tvx.state.designReady == 1, " Ctrl+Q: Quit ");
            return QuitAnswer::stay;
        }
        if (key != "Y") continue;
        if (tvx.state.unsavedChanges == 0 || tvx.commands.warningDeclined != 0)
            return QuitAnswer::end;
        if (!unsavedWarningWantsSave(tvx, *tvx.console.keyboard)) return QuitAnswer::end;
        tvx.commands.saveRequested = 1;
        return QuitAnswer::saveFirst;
    }
}

}  // namespace tvx
