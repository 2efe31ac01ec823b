// How a form value is shown in its field.
#include "model/number_text.h"
#include "screen/screen_toolkit.h"

namespace tvx {

void showValue(Tvx& tvx, int row, int column, float value) {
    TextScreen& screen = screenOf(tvx);
    screen.printAt(row, column, std::string(9, ' '));
    screen.locate(row, column);
    if (value == 0) return;
    if (value > 0.0999f)
        screen.print(numberText(value).substr(0, 8));
    else
        screen.print(formatNumber(" .######", value));
}

void showFieldValue(Tvx& tvx) {
    std::string text = numberText(tvx.form.fieldValue);
    if (text.size() < 9) text.resize(9, ' ');
    printIn(tvx, tvx.colours.dataColor, nearestInt(tvx.state.formRow),
            nearestInt(tvx.state.formColumn), text);
}

void blankField(Tvx& tvx) {
    screenOf(tvx).printAt(nearestInt(tvx.state.formRow), nearestInt(tvx.state.formColumn),
                          std::string(8, ' '));
}

}  // namespace tvx
