#include "utilities/checked_entry.h"

#include <string>

#include "model/number_text.h"
#include "utilities/value_entry.h"

namespace tvx {
namespace {

constexpr int kHintRow = 7;
constexpr int kHintColumn = 13;

// Stays under the question while it is asked again, as the designer's range hint does.
void showRangeHint(Utilities& u, std::string_view hint) {
    u.screen.setColour(u.colours.utilInputColor, u.colours.utilBackColor);
    u.screen.printAt(kHintRow, kHintColumn, "► ");
    u.screen.print(hint);
}

}  // namespace

std::optional<double> askChecked(Utilities& u, const CheckedQuestion& question) {
    for (;;) {
        const std::string entered = enterValue(u, question.prompt);
        if (entered.empty()) return std::nullopt;
        const double value = readNumber(entered);
        if (question.accepted(value)) return value;
        u.screen.beep();
        showRangeHint(u, question.hint);
    }
}

}  // namespace tvx
