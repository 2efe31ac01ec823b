// Edit mode: the highlight moves freely over the fields; every accepted value is stored
// and the design analysed again.
#include <algorithm>

#include "frame/field_entry.h"
#include "frame/form_fields.h"
#include "frame/form_phases.h"
#include "model/number_text.h"
#include "platform/keys.h"
#include "screen/screen_toolkit.h"

namespace tvx {
namespace {

constexpr int kFirstDirectorRow = directorRow(1);

int rowOf(const ProgramState& state) {
    return state.formRow;
}
int columnOf(const ProgramState& state) {
    return state.formColumn;
}

// Only director 1 can be edited in automatic mode: it sets the others.
bool automaticMode(const CommandState& commands, const Design& design) {
    return commands.autoMode && directorCountOf(design) >= 1;
}

// The wrap rules: where a highlight that left the form comes back, and which column
// each row uses.
void wrapHighlight(const CommandState& commands, const Design& design, ProgramState& state) {
    int row = rowOf(state);
    int column = columnOf(state) == kLeftColumn ? kLeftColumn : kRightColumn;
    const int lastRow = directorRow(directorCountOf(design));
    if (automaticMode(commands, design)) {
        if (row < kFrequencyRow) row = kFirstDirectorRow, column = kRightColumn;
        if (row > kFirstDirectorRow) row = kFrequencyRow;
    } else {
        if (row < kFrequencyRow) row = lastRow;
        if (row > lastRow) {
            const bool toSpacings = column == kLeftColumn && lastRow >= kFirstDirectorRow;
            row = toSpacings ? kFirstDirectorRow : kFrequencyRow;
        }
    }
    if (row <= kCountRow) column = kRightColumn;
    state.formRow = row;
    state.formColumn = column;
}

void removeDiameterHint(Painter paint, FormState& form) {
    if (!form.diameterHintShown) return;
    printIn(paint, paint.colours.textColor, 16, 54, std::string(25, ' '));
    form.diameterHintShown = false;
}

// The highlight error of the Select Mode menu stands until the highlight is back on
// director 1 or above.
void clearHighlightError(Tvx& tvx) {
    if (!tvx.commands.highlightErrorShown || rowOf(tvx.state) > 14) return;
    clearMessageBox(tvx);
    drawStatusLine(tvx);
    tvx.commands.highlightErrorShown = false;
}

// The field under the highlight, opened with its stored value.
void gotoField(Tvx& tvx) {
    wrapHighlight(tvx.commands, tvx.design, tvx.state);
    const int row = rowOf(tvx.state);
    const int column = columnOf(tvx.state);
    if (!isDiameterField(row, column)) removeDiameterHint(tvx, tvx.form);
    if (tvx.form.diameterPrefix.empty()) tvx.form.diameterPrefix = elementPrefix(1);
    setUpField(tvx.form, tvx.labels, tvx.state, row, column);
    float value = storedValue(tvx.design, tvx.state, row, column);
    // A director length opens as the form shows it: its first 8 text characters.
    if (row > kCountRow && column == kRightColumn)
        value = float(readNumber(numberText(value).substr(0, 8)));
    tvx.form.fieldValue = value;
    clearHighlightError(tvx);
}

// Leaves the open field: its stored value back in normal colours.
void leaveField(Tvx& tvx) {
    removeRangeHint(tvx);
    showStoredValue(tvx, rowOf(tvx.state), columnOf(tvx.state));
}

void moveHighlight(Tvx& tvx, int delta) {
    leaveField(tvx);
    tvx.state.formRow = rowOf(tvx.state) + delta;
    tvx.form.directorIndex =
        rowOf(tvx.state) >= directorRow(1) ? directorOfRow(rowOf(tvx.state)) : 1;
}

void switchColumn(Tvx& tvx) {
    leaveField(tvx);
    tvx.state.formColumn = columnOf(tvx.state) == kLeftColumn ? kRightColumn : kLeftColumn;
}

// Tab on the diameter field shows the next element's diameter; nothing is stored.
void nextDiameterElement(Tvx& tvx) {
    const int element = diameterElementOf(tvx.design, tvx.state);
    const int next = element >= directorCountOf(tvx.design) + 2 ? 1 : element + 1;
    tvx.state.diameterElement = next;
    tvx.form.diameterPrefix = elementPrefix(next);
    removeRangeHint(tvx);
}

void acceptValue(Tvx& tvx, const FormServices& services) {
    if (!tvx.form.editText.empty()) {
        tvx.state.unsavedChanges = true;
        tvx.commands.warningDeclined = false;
    }
    removeRangeHint(tvx);
    storeField(tvx, services);
}

}  // namespace

PhaseEnd runEditMode(Tvx& tvx, const FormServices& services) {
    tvx.state.designReady = true;
    tvx.form.stepBackRow = 0;
    drawKeyHelp(tvx);
    for (;;) {
        gotoField(tvx);
        const FieldOutcome outcome = enterField(tvx, services);
        if (outcome.end == FieldEnd::accepted) {
            acceptValue(tvx, services);
        } else if (outcome.end == FieldEnd::command) {
            const PhaseEnd next = phaseAfterCommand(tvx.state, outcome.command);
            if (next != PhaseEnd::editMode) return next;
        } else if (outcome.key == keys::Up || outcome.key == keys::Down) {
            moveHighlight(tvx, outcome.key == keys::Up ? -1 : 1);
        } else if (outcome.key == keys::Left || outcome.key == keys::Right) {
            switchColumn(tvx);
        } else if (outcome.key == keys::Tab) {
            nextDiameterElement(tvx);
        }
    }
}

}  // namespace tvx
