// How a form value is shown in its field.
#include "model/number_text.h"
#include "screen/screen_toolkit.h"

namespace tvx {

void showValue(Painter paint, int row, int column, float value) {
    TextScreen& screen = paint.screen;
    // Nine blanks clear the field first so that no digits of the previous value remain; a zero
    // value is left blank.
    screen.printAt(row, column, std::string(9, ' '));
    screen.locate(row, column);
    if (value == 0) return;
    // Values above 0.0999 show at most the first eight characters of their text; smaller values,
    // negatives included, use the fixed " .######" pattern.
    if (value > 0.0999f)
        screen.print(numberText(value).substr(0, 8));
    else
        screen.print(formatNumber(" .######", value));
}

void showFieldValue(Painter paint, const ProgramState& state, const FormState& form) {
    std::string text = numberText(form.fieldValue);
    if (text.size() < 9) text.resize(9, ' ');
    printIn(paint, paint.colours.dataColor, state.formRow, state.formColumn, text);
}

void blankField(Painter paint, const ProgramState& state) {
    paint.screen.printAt(state.formRow, state.formColumn, std::string(8, ' '));
}

}  // namespace tvx
