/*
 * Asks the stacking questions in a fixed order on cleared screens: both beamwidths, the
 * arrangement with its choices listed, the velocity factor, then the two impedances. Each value
 * goes through askChecked with its own acceptance test. A cancel at any step abandons the whole
 * set. The arrangement list is drawn after its screen is cleared and stays there while it is
 * asked.
 */
#include "utilities/stacking_questions.h"

#include <cmath>

#include "utilities/checked_entry.h"
#include "utilities/diagram_pieces.h"
#include "utilities/velocity_factor.h"

namespace tvx {
namespace {

void clearScreen(Utilities& u) {
    u.screen.setColour(u.colours.utilTextColor, u.colours.utilBackColor);
    u.screen.clear();
}

// The choices stay in view below the range hint while the arrangement is asked.
void showArrangements(Utilities& u) {
    u.screen.setColour(u.colours.utilTextColor, u.colours.utilBackColor);
    drawPieces(u.screen, {{9, 15, "1  TWO BEAMS, ONE ABOVE THE OTHER (BOOMS VERTICAL)"},
                          {10, 15, "2  TWO BEAMS SIDE BY SIDE (ELEMENTS IN LINE)"},
                          {11, 15, "3  FOUR BEAMS, TWO BY TWO"}});
}

// Each question starts on a cleared screen, so the previous question's range hint does not stay
// behind.
std::optional<double> ask(Utilities& u, const CheckedQuestion& question) {
    clearScreen(u);
    return askChecked(u, question);
}

constexpr const char* kBeamwidthHint = "BEAMWIDTH AT -3 DB, 5 TO 180 DEGREES";
constexpr const char* kImpedanceHint = "IMPEDANCE ABOVE 0 OHMS";

}  // namespace

bool beamwidthAccepted(double degrees) {
    return std::isfinite(degrees) && degrees >= 5 && degrees <= 180;
}

bool impedanceAccepted(double ohms) {
    return std::isfinite(ohms) && ohms > 0;
}

bool arrangementAccepted(double choice) {
    // Only the exact values pass, so 2.5 is refused and the later int conversion cannot turn a
    // fraction into a choice.
    return choice == 1 || choice == 2 || choice == 3;
}

std::optional<StackQuestions> askStackQuestions(Utilities& u) {
    StackQuestions q;
    const auto e = ask(u, {"the E-plane beamwidth (deg) ", kBeamwidthHint, beamwidthAccepted});
    if (!e) return std::nullopt;
    q.eBeamwidth = *e;
    const auto h = ask(u, {"the H-plane beamwidth (deg) ", kBeamwidthHint, beamwidthAccepted});
    if (!h) return std::nullopt;
    q.hBeamwidth = *h;
    clearScreen(u);
    showArrangements(u);
    const auto a =
        askChecked(u, {"the arrangement (1, 2 or 3) ", "1, 2 OR 3", arrangementAccepted});
    if (!a) return std::nullopt;
    // Choices 1 to 3 become enum values 0 to 2, in StackArrangement's order.
    q.arrangement = StackArrangement(int(*a) - 1);
    // Removes the arrangement list before the velocity factor is asked.
    clearScreen(u);
    const auto k = askVelocityFactor(u);
    if (!k) return std::nullopt;
    q.velocityFactor = *k;
    const auto z0 = ask(u, {"the cable impedance (ohms) ", kImpedanceHint, impedanceAccepted});
    if (!z0) return std::nullopt;
    q.cableImpedance = *z0;
    const auto zb = ask(u, {"one beam's impedance (ohms) ", kImpedanceHint, impedanceAccepted});
    if (!zb) return std::nullopt;
    q.beamImpedance = *zb;
    return q;
}

}  // namespace tvx
