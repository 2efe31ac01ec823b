/*
 * Asks on the bottom line whether to quit and turns the answer into a QuitAnswer, leaving the
 * action to the caller. saveRequested is cleared on entry and set only when the unsaved-data
 * warning asks for a save. Keys other than Y, N and Esc are ignored, and a lower-case y or n
 * counts because menu keys come upper-cased.
 */
#include "screen/quit_prompt.h"

#include "platform/keys.h"
#include "screen/menu_keys.h"
#include "screen/screen_toolkit.h"
#include "screen/unsaved_warning.h"

namespace tvx {

QuitAnswer confirmQuit(Painter paint, Keyboard& keyboard, CommandState& commands,
                       const ProgramState& state) {
    printIn(paint, paint.colours.promptColor, 25, 5, " QUIT ?");
    useColour(paint, paint.colours.blinkColor);
    paint.screen.print(" [Y/N] ");
    commands.saveRequested = false;
    for (;;) {
        const std::string key = readMenuKey(keyboard, false);
        if (key == "N" || key == keys::Esc) {
            showBottomMessage(paint, state.designReady, " Ctrl+Q: Quit ");
            return QuitAnswer::stay;
        }
        if (key != "Y") continue;
        if (!state.unsavedChanges || commands.warningDeclined) return QuitAnswer::end;
        if (!unsavedWarningWantsSave(paint, keyboard)) return QuitAnswer::end;
        commands.saveRequested = true;
        return QuitAnswer::saveFirst;
    }
}

}  // namespace tvx
