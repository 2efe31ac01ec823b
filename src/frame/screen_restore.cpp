/*
 * Brings the main screen back after a menu or command and tells the command loop what comes next.
 * restoreAfterEsc redraws only the message box, key lines and open field. restoreAfterAction
 * rebuilds everything through rebuildMainScreen. applyMode ends the Select Mode menu. A design
 * frequency of zero means the first pass has not started, so startFirstPass is returned instead of
 * resuming a field.
 */
#include "frame/screen_restore.h"

#include "frame/main_form.h"
#include "frame/start_up.h"
#include "screen/results_box.h"
#include "screen/screen_toolkit.h"

namespace tvx {

namespace {

// Zero frequency means nothing has been entered yet, so the first pass must start rather than a
// field resume.
CommandResult continueFirstPassOrField(const Design& design) {
    return design.frequency == 0 ? CommandResult::startFirstPass : CommandResult::resumeField;
}

void highlightOpenField(Painter paint, const ProgramState& state, const FormState& form) {
    // Typed characters stay on screen as they are; only a field without them is redrawn.
    if (!form.editText.empty()) return;
    useHighlight(paint);
    showValue(paint, state.formRow, state.formColumn, form.fieldValue);
}

}  // namespace

void rebuildMainScreen(Tvx& tvx) {
    // This must come first: redrawScreen clears the screen, and every later call draws onto the
    // cleared screen.
    redrawScreen(tvx);
    drawMainFrame(tvx);
    drawAttributionLine(tvx);
    // Row 24's separator is drawn again after the frame and attribution line.
    printIn(tvx, tvx.colours.borderColor, 24, 1, repeated("─", 50));
    drawBottomKeys(tvx);
    drawResultsBox(tvx);
    drawMessageBox(tvx);
    drawStatusLine(tvx);
    drawFileTitle(tvx, tvx.state.fileName);
}

CommandResult restoreAfterEsc(Tvx& tvx) {
    clearMessageBox(tvx);
    drawSeparators(tvx);
    drawStatusLine(tvx);
    drawKeyHelp(tvx);
    drawBottomKeys(tvx);
    highlightOpenField(tvx, tvx.state, tvx.form);
    return continueFirstPassOrField(tvx.design);
}

CommandResult restoreAfterAction(Tvx& tvx) {
    rebuildMainScreen(tvx);
    // Before the design is ready, only the entered part of the form can be shown. With no
    // frequency yet, even that is skipped and the first pass starts.
    if (!tvx.state.designReady) {
        drawKeyHelp(tvx);
        if (tvx.design.frequency == 0) return CommandResult::startFirstPass;
        redrawPartialForm(tvx);
        return CommandResult::reopenField;
    }
    const Showing showing = showingOf(tvx.run);
    showImpedance(tvx, showing);
    showResults(tvx, showing);
    drawBottomKeys(tvx);
    drawForm(tvx);
    tvx.state.designReady = true;
    drawStatusLine(tvx);
    drawKeyHelp(tvx);
    // The form position goes back to the same row and columns finishStartUp gives it, so the field
    // reopened is the first one.
    tvx.state.formRow = 4;
    tvx.state.formColumn = 41;
    tvx.state.labelColumn = 4;
    return CommandResult::reopenField;
}

CommandResult applyMode(Tvx& tvx) {
    clearMessageBox(tvx);
    drawSeparators(tvx);
    drawStatusLine(tvx);
    // In the first pass the bottom keys are drawn and the result depends on the frequency. Once
    // ready, the key help is drawn and the open field resumes.
    if (!tvx.state.designReady) {
        drawBottomKeys(tvx);
        showModeIndicator(tvx, tvx.state, tvx.commands);
        return continueFirstPassOrField(tvx.design);
    }
    drawKeyHelp(tvx);
    showModeIndicator(tvx, tvx.state, tvx.commands);
    return CommandResult::resumeField;
}

}  // namespace tvx
