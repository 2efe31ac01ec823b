// The File Menu: get (load), save, print and delete design files.
#include "files/file_list_dialog.h"
#include "files/save_dialog.h"
#include "frame/main_form.h"
#include "frame/menus.h"
#include "frame/quit_restart.h"
#include "frame/screen_restore.h"
#include "platform/keys.h"
#include "plots/printed_reports.h"
#include "screen/form_notice.h"
#include "screen/menu_keys.h"
#include "screen/screen_toolkit.h"
#include "screen/unsaved_warning.h"

namespace tvx {

namespace {

// Saving and printing need at least a reflector spacing.
bool canSave(const Design& design) {
    return design.elementPosition[2] != 0;
}

void drawFileMenu(Painter paint, const Design& design) {
    printIn(paint, paint.colours.titleColor, 15, 60, " File Menu ");
    drawMenuBottomLine(paint);
    printIn(paint, paint.colours.promptColor, 25, 38, " Esc: Exit ");
    const bool save = canSave(design);
    if (!save) drawDisabledItems(paint, {"", "_ave this file ", "_rint this file   ", ""});
    drawMenu(paint, {" G", save ? " S" : "", save ? " P" : "", " D"},
             {"et saved files", save ? "ave this file " : "", save ? "rint this file   " : "",
              "elete a f1le  "});
}

enum class Next { stayInMenu, leave };
struct Step {
    Next next = Next::stayInMenu;
    CommandResult result = CommandResult::resumeField;
};
Step leave(CommandResult result) {
    return {Next::leave, result};
}

// The screen after a load: the form redrawn from the loaded values with the highlight
// on the frequency field, and the form's next key forced to Enter so that the design is
// stored and analysed.
void showLoadedDesign(Tvx& tvx) {
    ProgramState& st = tvx.state;
    showModeIndicator(tvx, tvx.state, tvx.commands);
    clearMessageBox(tvx);
    clearFormArea(tvx);
    drawResultsBox(tvx);
    drawMessageBox(tvx);
    drawStatusLine(tvx);
    st.designReady = false;
    st.diameterElement = 1;
    tvx.form.diameterPrefix = "Rfl ";
    drawForm(tvx);
    st.designReady = true;
    drawStatusLine(tvx);
    st.formRow = 4;
    st.formColumn = 41;
    st.labelColumn = 4;
    tvx.commands.forcedEnter = true;
}

bool quitConfirmed(Tvx& tvx) {
    return quitCommand(tvx) == CommandResult::quit;
}

Step fileList(Tvx& tvx) {
    switch (fileListCommand(tvx)) {
        case FileListOutcome::loaded:
            return leave(restoreAfterAction(tvx));
        case FileListOutcome::quit:
            return leave(CommandResult::quit);
        case FileListOutcome::backToMenu:
            break;
    }
    return {};
}

Step save(Tvx& tvx) {
    clearMessageBox(tvx);
    drawMenuBottomLine(tvx);
    switch (saveDialog(tvx)) {
        case SaveOutcome::saved:
            postNotice(tvx.form, {"Saved " + tvx.state.fileName + ".ANT"});
            return leave(restoreAfterEsc(tvx));
        case SaveOutcome::quit:
            return leave(CommandResult::quit);
        case SaveOutcome::cancelled:
            break;
    }
    return {};
}

// G: loading replaces the design, so unsaved data are offered a save first; a design
// never saved counts as unsaved.
Step get(Tvx& tvx) {
    CommandState& c = tvx.commands;
    ProgramState& st = tvx.state;
    if (c.saveRequested || (st.designReady && st.fileName.empty())) st.unsavedChanges = true;
    if (st.unsavedChanges && unsavedWarningWantsSave(tvx, *tvx.console.keyboard)) {
        c.saveRequested = true;
        c.loadAfterSave = true;
        st.unsavedChanges = false;
        const SaveOutcome outcome = saveDialog(tvx);
        c.saveRequested = false;
        c.loadAfterSave = false;
        if (outcome == SaveOutcome::quit) return leave(CommandResult::quit);
        if (outcome == SaveOutcome::cancelled) {
            st.unsavedChanges = true;  // nothing was saved
            return {};
        }
    } else {
        c.warningDeclined = true;
        c.saveRequested = false;
        c.loadAfterSave = false;
        st.unsavedChanges = false;
    }
    clearMessageBox(tvx);
    return fileList(tvx);
}

Step handleKey(Tvx& tvx, const std::string& key) {
    if (key == "S" && canSave(tvx.design)) return save(tvx);
    if (key == "G") return get(tvx);
    if (key == "P" && canSave(tvx.design)) {
        clearBottomLine(tvx);
        printDimensions(tvx);
        return leave(restoreAfterEsc(tvx));
    }
    if (key == "D") {
        clearMessageBox(tvx);
        // The flag belongs to this one list: G must always list for loading.
        tvx.commands.deleteFlag = true;
        const Step step = fileList(tvx);
        tvx.commands.deleteFlag = false;
        return step;
    }
    if (key == keys::Esc) return leave(restoreAfterEsc(tvx));
    if (key == keys::CtrlQ && quitCommand(tvx) == CommandResult::quit)
        return leave(CommandResult::quit);
    return {};
}

}  // namespace

FileListOutcome fileListCommand(Tvx& tvx) {
    const FileListOutcome outcome = fileListDialog(tvx, quitConfirmed);
    if (outcome == FileListOutcome::loaded) showLoadedDesign(tvx);
    return outcome;
}

CommandResult fileMenu(Tvx& tvx) {
    tvx.commands.deleteFlag = false;
    for (;;) {
        clearMessageBox(tvx);
        drawFileMenu(tvx, tvx.design);
        const Step step = handleKey(tvx, readMenuKey(*tvx.console.keyboard, false));
        if (step.next == Next::leave) return step.result;
    }
}

}  // namespace tvx
