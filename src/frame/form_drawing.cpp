// The form drawn from the stored values: the whole of it, or the part entered so far
// when a command interrupted the first pass.
#include <algorithm>

#include "frame/field_entry.h"
#include "frame/form_fields.h"
#include "frame/main_form.h"
#include "model/number_text.h"
#include "screen/screen_toolkit.h"

namespace tvx {
namespace {

// For example, director 3 gives "D 3" followed by the spacing suffix.
std::string spacingLabel(const UnitLabels& labels, int director) {
    return "D" + directorNumber(director) + labels.spacingSuffix;
}
std::string lengthLabel(const UnitLabels& labels, int director) {
    return "D" + directorNumber(director) + labels.lengthSuffix;
}

void drawTopRow(Tvx& tvx, int row, const std::string& label) {
    printIn(tvx, tvx.colours.textColor, row, 4, label + std::string(9, ' '));
    showStoredValue(tvx, row, kRightColumn);
}

// The count is followed by three spaces. An empty diameter prefix defaults to the reflector's "Rfl
// ".
void drawCountRow(Tvx& tvx) {
    printIn(tvx, tvx.colours.textColor, kCountRow, 4, "#of DIRECTORS");
    useColour(tvx, tvx.colours.dataColor);
    screenOf(tvx).print(numberText(float(directorCountOf(tvx.design))) + "   ");
    if (tvx.form.diameterPrefix.empty()) tvx.form.diameterPrefix = elementPrefix(1);
    printIn(tvx, tvx.colours.textColor, kCountRow, 23,
            tvx.form.diameterPrefix + tvx.labels.diameterLabel);
    showStoredValue(tvx, kCountRow, kRightColumn);
    drawFileTitle(tvx, tvx.state.fileName);
}

// Once the design is ready, each director's position is re-derived from the element before it. The
// ascending loop in drawForm means each director uses the position just updated; for example,
// position 3 is the reflector spacing plus director 1's spacing.
void drawDirectorRow(Tvx& tvx, int director) {
    Design& design = tvx.design;
    if (tvx.state.designReady)
        design.elementPosition[director + 2] =
            design.elementPosition[director + 1] + design.directorSpacing[director];
    const int row = directorRow(director);
    printIn(tvx, tvx.colours.textColor, row, 4, spacingLabel(tvx.labels, director));
    showStoredValue(tvx, row, kLeftColumn);
    printIn(tvx, tvx.colours.textColor, row, 27, lengthLabel(tvx.labels, director));
    showStoredValue(tvx, row, kRightColumn);
}

// Label and value in the standard number form, directly after each other.
void drawLabelled(Painter paint, int row, int column, const std::string& label, float value) {
    printIn(paint, paint.colours.textColor, row, column, label);
    useColour(paint, paint.colours.dataColor);
    paint.screen.print(standardForm(value));
}

bool isOpenRow(const ProgramState& state, int row, int column) {
    return state.formRow == row && state.formColumn == column;
}

void showOpenFieldHighlighted(Painter paint, const ProgramState& state, const FormState& form) {
    useHighlight(paint);
    showValue(paint, state.formRow, state.formColumn, form.fieldValue);
}

// An unset field that the first pass will ask next: its label and an empty highlight.
void showEmptyOpenField(Painter paint, int row, int column, const std::string& label,
                        int labelColumn) {
    printIn(paint, paint.colours.textColor, row, labelColumn, label);
    useHighlight(paint);
    showValue(paint, row, column, 0);
}

// Must match FirstPass::autoArmed, so the redraw stops where the automatic pass asks its fields.
bool autoArmed(const ProgramState& state, const CommandState& commands) {
    return commands.autoMode && commands.autoOption == "D" && !state.dimensionsGiven;
}

// In an automatic design only the frequency row is drawn. Closed rows with a value of 0 are
// skipped, and the open row shows the value being typed. Reflector spacings between 0 and 0.1 use
// a six-decimal format instead of the standard form.
void redrawTopRows(Tvx& tvx) {
    const std::string labels[] = {tvx.labels.frequencyLabel, tvx.labels.reflectorLengthLabel,
                                  tvx.labels.fedLengthLabel, tvx.labels.reflectorSpacingLabel};
    for (int row = 4; row <= 7; ++row) {
        if (row > 4 && autoArmed(tvx.state, tvx.commands)) break;
        const bool open = isOpenRow(tvx.state, row, kRightColumn);
        const float value =
            open ? tvx.form.fieldValue : storedValue(tvx.design, tvx.state, row, kRightColumn);
        if (value == 0 && !open) continue;
        printIn(tvx, tvx.colours.textColor, row, 4, labels[row - 4]);
        useColour(tvx, tvx.colours.dataColor);
        if (row == 7 && value > 0 && value < 0.1f)
            screenOf(tvx).print(formatNumber(" .######", value));
        else
            screenOf(tvx).print(standardForm(value));
    }
    if (autoArmed(tvx.state, tvx.commands)) showOpenFieldHighlighted(tvx, tvx.state, tvx.form);
}

// Row 8; false when the walk ends there.
bool redrawCountRow(Tvx& tvx) {
    const Design& design = tvx.design;
    const bool countOpen = isOpenRow(tvx.state, kCountRow, kLeftColumn);
    if (design.elementPosition[2] != 0 || autoArmed(tvx.state, tvx.commands) || countOpen)
        drawLabelled(tvx, kCountRow, 4, "#of DIRECTORS", float(directorCountOf(tvx.design)));
    if (directorCountOf(tvx.design) == 0 && autoArmed(tvx.state, tvx.commands)) {
        showOpenFieldHighlighted(tvx, tvx.state, tvx.form);
        return false;
    }
    const float diameter = design.elementDiameter[diameterElementOf(tvx.design, tvx.state)];
    if (diameter != 0 || isOpenRow(tvx.state, kCountRow, kRightColumn))
        drawLabelled(tvx, kCountRow, 27, tvx.labels.diameterLabel, diameter);
    const int openRow = tvx.state.formRow;
    if ((design.directorSpacing[1] == 0 && openRow >= 4 && openRow <= kCountRow) ||
        autoArmed(tvx.state, tvx.commands)) {
        showOpenFieldHighlighted(tvx, tvx.state, tvx.form);
        return false;
    }
    return true;
}

// Director spacings, then lengths; false when an unset one became the open field.
bool redrawDirectorColumn(Tvx& tvx, bool spacings) {
    const int count = directorCountOf(tvx.design);
    for (int d = 1; d <= count; ++d) {
        const int row = directorRow(d);
        const int column = spacings ? kLeftColumn : kRightColumn;
        const std::string label =
            spacings ? spacingLabel(tvx.labels, d) : lengthLabel(tvx.labels, d);
        const int labelColumn = spacings ? 4 : 27;
        const float value = storedValue(tvx.design, tvx.state, row, column);
        if (value == 0) {
            tvx.state.formRow = row;
            tvx.state.formColumn = column;
            showEmptyOpenField(tvx, row, column, label, labelColumn);
            return false;
        }
        drawLabelled(tvx, row, labelColumn, label, value);
        if (spacings && tvx.commands.autoMode) break;  // the others follow director 1
    }
    return true;
}

}  // namespace

// Draws every row from stored values, then blanks 45 cells from column 4 on each row from the one
// after the last director down to row 23; for example, 4 directors clear rows 13 to 23.
void drawForm(Tvx& tvx) {
    drawTopRow(tvx, 4, tvx.labels.frequencyLabel);
    drawTopRow(tvx, 5, tvx.labels.reflectorLengthLabel);
    drawTopRow(tvx, 6, tvx.labels.fedLengthLabel);
    drawTopRow(tvx, 7, tvx.labels.reflectorSpacingLabel);
    drawCountRow(tvx);
    const int count = directorCountOf(tvx.design);
    for (int d = 1; d <= count; ++d)
        drawDirectorRow(tvx, d);
    useColour(tvx, tvx.colours.textColor);
    for (int row = directorRow(count + 1); row <= 23; ++row)
        screenOf(tvx).printAt(row, 4, std::string(45, ' '));
}

// Follows the first pass's order: top rows, the count row, the spacings, then the lengths. It
// highlights the open field only when every listed value is set.
void redrawPartialForm(Tvx& tvx) {
    showModeIndicator(tvx, tvx.state, tvx.commands);
    redrawTopRows(tvx);
    if (!redrawCountRow(tvx)) return;
    if (!redrawDirectorColumn(tvx, true)) return;
    if (!redrawDirectorColumn(tvx, false)) return;
    showOpenFieldHighlighted(tvx, tvx.state, tvx.form);
}

}  // namespace tvx
