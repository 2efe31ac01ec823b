/*
 * Runs the stacking calculator. It asks every stacking question, clears the screen, then shows the
 * arrangement's title, the frequency caption, the spacings, the estimated stacking gain and the
 * phasing-harness figures. Spacings come once from stackSpacings and feed both the gain and the
 * harness's junction reach. A zero spacing marks a direction the arrangement does not use, which
 * decides which spacing lines appear.
 */
#include <optional>
#include <string>
#include <string_view>

#include "model/number_text.h"
#include "utilities/calculators.h"
#include "utilities/frequency_caption.h"
#include "utilities/result_text.h"
#include "utilities/stack_gain.h"
#include "utilities/stacking_formulas.h"
#include "utilities/stacking_questions.h"

namespace tvx {
namespace {

// This is indexed by StackArrangement's value, so its order must match the enum's: Vertical,
// SideBySide, TwoByTwo.
constexpr std::string_view kTitles[] = {"STACKING TWO BEAMS, ONE ABOVE THE OTHER",
                                        "STACKING TWO BEAMS SIDE BY SIDE",
                                        "STACKING FOUR BEAMS, TWO BY TWO"};

void printCentred(TextScreen& s, int row, std::string_view text) {
    // The leftover width is halved by integer division, so an odd leftover puts the text half a
    // column left of true centre.
    s.printAt(row, (TextScreen::kColumns - int(text.size())) / 2 + 1, text);
}

void printMetresAndFeet(Utilities& u, double metres) {
    printValue(u, "###.### ", metres);
    printLabel(u, "m  ");
    // The same length in feet, found by dividing by metres per foot.
    printValue(u, "####.## ", metres / kMetresPerFoot);
    printLabel(u, "Ft");
}

void printSpacing(Utilities& u, int row, std::string_view label, double beamwidth, double metres) {
    u.screen.locate(row, 3);
    printLabel(u, label);
    printValue(u, "###.#", beamwidth);
    printLabel(u, " DEG) = ");
    printMetresAndFeet(u, metres);
}

void printSpacingsAndGain(Utilities& u, const StackQuestions& q, const StackSpacings& spacings) {
    u.screen.setColour(kGreyColour, u.colours.utilBackColor);
    u.screen.printAt(5, 3, "SPACING D = WAVELENGTH / (2 SIN(B/2)), B THE -3 DB BEAMWIDTH");
    u.screen.print(" ACROSS THE STACK");
    int row = 7;
    // Only Vertical and TwoByTwo give a vertical spacing above zero. Row advances only after it,
    // so the side spacing takes row 8 in a four-beam stack and row 7 otherwise.
    if (spacings.vertical > 0)
        printSpacing(u, row++, "VERTICAL SPACING (H-PLANE ", q.hBeamwidth, spacings.vertical);
    if (spacings.sideBySide > 0)
        printSpacing(u, row, "SIDE SPACING     (E-PLANE ", q.eBeamwidth, spacings.sideBySide);
    const int beams = beamCount(q.arrangement);
    u.screen.locate(10, 3);
    printLabel(u, "STACKING GAIN = ");
    printValue(u, "#.## ",
               stackingGainDb(spacings, u.operatingFrequency, q.eBeamwidth, q.hBeamwidth));
    // Two-beam arrangements are compared with 3 dB and four-beam ones with 6 dB.
    printLabel(u, beams == 2 ? "dB (IDEAL 3 dB" : "dB (IDEAL 6 dB");
    printLabel(u, "; MAIN LOBES, NO SIDE LOBES OR LOSSES)");
}

void printHarness(Utilities& u, const StackQuestions& q, const StackSpacings& spacings) {
    const int beams = beamCount(q.arrangement);
    // Because the unused spacing is zero, this is half the one spacing for two beams and half the
    // diagonal for four.
    const double reach = junctionReach(spacings);
    const PhasingHarness harness = phasingHarness(u.operatingFrequency, q.velocityFactor,
                                                  q.cableImpedance, q.beamImpedance, beams, reach);
    u.screen.setColour(kGreyColour, u.colours.utilBackColor);
    u.screen.printAt(12, 3, "PHASING LINES: " + std::to_string(beams) + " EQUAL LINES OF");
    u.screen.print(formatNumber(" ####.# _Ω CABLE, VELOCITY FACTOR", q.cableImpedance));
    u.screen.print(numberText(float(q.velocityFactor)));
    u.screen.locate(14, 3);
    printLabel(u, "EACH LINE ");
    printValue(u, "## ", harness.quarterWaves);
    printLabel(u, "x 1/4 WAVE = ");
    printMetresAndFeet(u, harness.length);
    u.screen.locate(15, 3);
    printLabel(u, beams == 2 ? "JUNCTION MIDWAY: EACH LINE MUST REACH HALF THE SPACING, "
                             : "JUNCTION AT THE CENTRE: EACH LINE MUST REACH HALF THE DIAGONAL, ");
    printValue(u, "##.###", reach);
    printLabel(u, " m");
    u.screen.locate(17, 3);
    printLabel(u, "EACH LINE TURNS THE BEAM'S");
    printValue(u, " ####.# ", q.beamImpedance);
    printLabel(u, "Ω INTO");
    printValue(u, " ####.# ", harness.impedanceAtJunction);
    printLabel(u, "Ω AT THE JUNCTION (Z0² / Z)");
    u.screen.locate(18, 3);
    printLabel(u, std::to_string(beams) + " IN PARALLEL AT THE JUNCTION:");
    printValue(u, " ####.# ", harness.junctionImpedance);
    printLabel(u, "Ω");
    u.screen.locate(19, 3);
    printLabel(u, "A CABLE OF");
    printValue(u, " ####.# ", harness.cableForMatchedJunction);
    printLabel(u, "Ω WOULD GIVE");
    printValue(u, " ####.# ", q.beamImpedance);
    printLabel(u, "Ω THERE");
}

}  // namespace

void stackingCalculator(Utilities& u) {
    const std::optional<StackQuestions> questions = askStackQuestions(u);
    // Cancelled or not, the questions' leftovers (the arrangement list) go.
    u.screen.setColour(u.colours.utilTextColor, u.colours.utilBackColor);
    u.screen.clear();
    // A cancelled question returns here to an empty screen, under which runCalculator still prints
    // its prompt to return to the menu.
    if (!questions) return;
    const StackQuestions& q = *questions;
    // The enum value indexes kTitles, and askStackQuestions only produces values 0 to 2.
    printCentred(u.screen, 2, kTitles[int(q.arrangement)]);
    u.captionRow = 3;
    u.screen.setColour(kLabelColour, u.colours.utilBackColor);
    showFrequencyCaption(u);
    const StackSpacings spacings =
        stackSpacings(q.arrangement, u.operatingFrequency, q.eBeamwidth, q.hBeamwidth);
    printSpacingsAndGain(u, q, spacings);
    printHarness(u, q, spacings);
    u.screen.setColour(kLabelColour, u.colours.utilBackColor);
}

}  // namespace tvx
