#include "utilities/velocity_factor.h"

#include <cmath>
#include <string>

#include "model/number_text.h"
#include "utilities/calculators.h"
#include "utilities/value_entry.h"

namespace tvx {
namespace {

constexpr int kHintRow = 7;
constexpr int kHintColumn = 13;

// Stays under the question while it is asked again, as the designer's range hint does.
void showRangeHint(Utilities& u) {
    u.screen.setColour(u.colours.utilInputColor, u.colours.utilBackColor);
    u.screen.printAt(kHintRow, kHintColumn, "► VELOCITY FACTOR ABOVE 0 TO 1 (COAX: ABOUT .66)");
}

}  // namespace

bool velocityFactorAccepted(double factor) {
    return std::isfinite(factor) && factor > 0 && factor <= 1;
}

std::optional<float> askVelocityFactor(Utilities& u) {
    for (;;) {
        const std::string entered = enterValue(u, kVelocityFactorPrompt);
        if (entered.empty()) return std::nullopt;
        const double factor = readNumber(entered);
        if (velocityFactorAccepted(factor)) return static_cast<float>(factor);
        u.screen.beep();
        showRangeHint(u);
    }
}

}  // namespace tvx
