#include "frame/quit_restart.h"

#include "files/save_dialog.h"
#include "frame/screen_restore.h"
#include "platform/keys.h"
#include "screen/menu_keys.h"
#include "screen/quit_prompt.h"
#include "screen/screen_toolkit.h"
#include "screen/unsaved_warning.h"

namespace tvx {

namespace {

// The save that the warning asked for, before the program ends or restarts. Nothing
// saved (Esc, or a write that failed) means the interrupted command does not go on.
bool savedFirst(Tvx& tvx, SaveOutcome& outcome) {
    outcome = saveDialog(tvx);
    if (outcome == SaveOutcome::saved) return true;
    CommandState& c = tvx.commands;
    c.saveRequested = false;
    c.loadAfterSave = false;
    c.restartAfterSave = false;
    if (outcome == SaveOutcome::cancelled) tvx.state.unsavedChanges = true;
    return false;
}

}  // namespace

CommandResult quitCommand(Tvx& tvx) {
    switch (confirmQuit(tvx, *tvx.console.keyboard, tvx.commands, tvx.state)) {
        case QuitAnswer::stay:
            return CommandResult::resumeField;
        case QuitAnswer::end:
            return CommandResult::quit;
        case QuitAnswer::saveFirst:
            break;
    }
    tvx.commands.loadAfterSave = false;
    tvx.commands.restartAfterSave = false;
    SaveOutcome outcome;
    if (savedFirst(tvx, outcome) || outcome == SaveOutcome::quit) return CommandResult::quit;
    return restoreAfterEsc(tvx);
}

CommandResult confirmRestart(Tvx& tvx) {
    clearMessageBox(tvx);
    showRestartPrompt(tvx);
    CommandState& c = tvx.commands;
    ProgramState& st = tvx.state;
    for (;;) {
        const std::string key = readMenuKey(*tvx.console.keyboard, true);
        if (key.empty()) continue;
        if (key == keys::CtrlQ) {
            clearMessageBox(tvx);
            const CommandResult result = quitCommand(tvx);
            return result == CommandResult::quit ? result : restoreAfterEsc(tvx);
        }
        if (key != "R") {
            clearMessageBox(tvx);
            drawKeyHelp(tvx);
            drawStatusLine(tvx);  // the cleared box took row 24's status line with it
            return CommandResult::resumeField;
        }
        // A design never saved counts as unsaved, whatever was typed since.
        if (c.saveRequested || (st.designReady && st.fileName.empty())) st.unsavedChanges = true;
        if (!st.unsavedChanges || !unsavedWarningWantsSave(tvx, *tvx.console.keyboard))
            return CommandResult::restart;
        c.saveRequested = true;
        c.restartAfterSave = true;
        st.unsavedChanges = false;
        clearMessageBox(tvx);
        SaveOutcome outcome;
        if (savedFirst(tvx, outcome)) {
            c.saveRequested = false;
            c.restartAfterSave = false;
            return CommandResult::restart;
        }
        return outcome == SaveOutcome::quit ? CommandResult::quit : restoreAfterEsc(tvx);
    }
}

}  // namespace tvx
