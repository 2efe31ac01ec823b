/*
 * Shows the feed-line calculator. It asks the velocity factor, then clears the screen and prints
 * the heading, the factor and the frequency caption. Then come the quarter and half wavelengths in
 * the line and fifteen multiples of the half wave. All lengths come from feedlineLengths, and the
 * screen code only places and colours them. A cancelled factor returns before any of the result is
 * drawn.
 */
#include <optional>

#include "model/number_text.h"
#include "utilities/calculator_formulas.h"
#include "utilities/calculators.h"
#include "utilities/frequency_caption.h"
#include "utilities/result_text.h"
#include "utilities/velocity_factor.h"

namespace tvx {
namespace {

constexpr int kPrintZoneWidth = 14;
constexpr int kMultipleRows[] = {14, 16, 18, 20, 22};
constexpr int kMultipleColumns[] = {13, 35, 57};

// The cursor moves to the start of the next 14-column print zone.
void nextPrintZone(TextScreen& s) {
    // Columns are 1-based, so from column 20 the zone is (19 / 14) + 1 = 2 and the cursor goes to
    // column 29.
    const int zone = (s.cursorColumn() - 1) / kPrintZoneWidth + 1;
    s.locate(s.cursorRow(), zone * kPrintZoneWidth + 1);
}

void printQuarterAndHalfWave(Utilities& u, const FeedlineLengths& lengths) {
    u.screen.locate(10, 8);
    printLabel(u, "1/4 WAVELENGTH = ");
    printValue(u, "####.## ", lengths.quarterWave);
    printLabel(u, "Ft");
    nextPrintZone(u.screen);
    printLabel(u, "1/2 WAVELENGTH = ");
    printValue(u, "####.## ", lengths.halfWave);
    printLabel(u, "Ft");
}

// n x H for n = 1 to 15, three to a row.
void printMultiples(Utilities& u, const FeedlineLengths& lengths) {
    for (int n = 0; n < kFeedlineMultiples; ++n) {
        // Index n picks row n / 3 and column n % 3, so n = 7 lands on row 18, column 35. The row
        // table therefore needs 15 / 3 = 5 entries.
        u.screen.locate(kMultipleRows[n / 3], kMultipleColumns[n % 3]);
        printValue(u, "####.##", lengths.multiples[n]);
        printLabel(u, " Ft.");
    }
}

}  // namespace

void feedlineCalculator(Utilities& u) {
    const std::optional<float> factor = askVelocityFactor(u);
    if (!factor) return;
    const float velocityFactor = *factor;

    u.screen.setColour(u.colours.utilTextColor, u.colours.utilBackColor);
    u.screen.clear();
    // This must be set before showFrequencyCaption, which prints on captionRow.
    u.captionRow = 6;
    u.screen.printAt(4, 29, "FEEDLINE CALCULATIONS");
    u.screen.printAt(8, 13, "CALCULATED FOR FEEDLINES WITH A VELOSITY FACTOR OF");
    u.screen.print(numberText(velocityFactor));

    u.screen.setColour(kLabelColour, u.colours.utilBackColor);
    showFrequencyCaption(u);

    const FeedlineLengths lengths = feedlineLengths(u.operatingFrequency, velocityFactor);
    printQuarterAndHalfWave(u, lengths);
    u.screen.setColour(kGreyColour, u.colours.utilBackColor);
    u.screen.printAt(12, 25, "CORRECT FEEDLINE LENGTHS ARE...");
    printMultiples(u, lengths);
    u.screen.setColour(kLabelColour, u.colours.utilBackColor);
}

}  // namespace tvx
