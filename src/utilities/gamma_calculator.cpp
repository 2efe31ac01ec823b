/*
 * Draws the gamma-match diagram and its caption. It then prints the slider distance and rod
 * spacing in feet and inches and the series capacitance, all from gammaMatch at the operating
 * frequency. Unlike the cable calculators it asks nothing more and never clears the screen itself.
 * It draws on the screen the menu's frequency entry cleared.
 */
#include <string>

#include "utilities/calculator_formulas.h"
#include "utilities/calculators.h"
#include "utilities/diagram_pieces.h"
#include "utilities/frequency_caption.h"
#include "utilities/result_text.h"

namespace tvx {
namespace {

// The driven element across the screen; below it, from the feed point at column 40,
// the gamma rod out to the slider, the series capacitor and the coax going down.
void drawGammaMatch(TextScreen& s) {
    // Each rule character is a multi-byte UTF-8 sequence, so the line is built by appending 59
    // copies rather than by a single-char fill.
    std::string element;
    for (int i = 0; i < 59; ++i)
        element += "─";
    drawRun(s, 9, 10, 12, element);
    drawRun(s, 11, 14, 40, "│");
    drawRun(s, 15, 18, 40, "│░│");
    drawPieces(s, {{8, 17, "Driven Element"},
                   {8, 40, "│ <-----(D1)-----> │"},
                   {11, 59, "│ (D2)"},
                   {12, 41, "┌─────────────────┘ (Slider)"},
                   {13, 41, "┴  ^(Gamma Rod) ^"},
                   {14, 41, "┬  Capacitor (C)"},
                   {17, 44, "<-- (coaxial cable Feedline)"},
                   {20, 18, "Dr.El./Gamma rod dia. ratio = Aprox. 3:1"}});
}

}  // namespace

void gammaCalculator(Utilities& u) {
    u.screen.setColour(u.colours.utilTextColor, u.colours.utilBackColor);
    // Row 5 puts the caption between the title on row 3 and the diagram's label row 8.
    u.captionRow = 5;
    u.screen.printAt(3, 22, "THE GAMMA IMPEDANCE MATCHING SYSTEM");
    drawGammaMatch(u.screen);

    u.screen.setColour(kLabelColour, u.colours.utilBackColor);
    showFrequencyCaption(u);

    const GammaMatch match = gammaMatch(u.operatingFrequency);
    u.screen.locate(13, 3);
    printLabel(u, "D1 DISTANCE (+/-) ");
    printFeetAndInches(u, match.sliderDistance, {"##", " Ft", "##.#", " In"});
    u.screen.locate(15, 3);
    printLabel(u, "D2 DISTANCE (+/-) ");
    printFeetAndInches(u, match.rodSpacing, {"_ #", " Ft", "##.#", " In"});
    u.screen.locate(17, 3);
    printLabel(u, "CAPACITANCE C (+/-) ");
    printValue(u, " ####.#", match.capacitance);
    printLabel(u, " Pf");
}

}  // namespace tvx
