#include <optional>

#include "utilities/calculator_formulas.h"
#include "utilities/calculators.h"
#include "utilities/diagram_pieces.h"
#include "utilities/frequency_caption.h"
#include "utilities/result_text.h"
#include "utilities/velocity_factor.h"

namespace tvx {
namespace {

// 1:1 balun: the feed coax runs up to the two output terminals; a quarter-wave wire
// stub hangs from the centre-conductor terminal down to the shield.
void drawOneToOneBalun(TextScreen& s) {
    drawRun(s, 10, 20, 8, "│░│");
    drawRun(s, 10, 17, 13, "│");
    drawPieces(s, {{7, 6, "Balanced output"},
                   {8, 8, "┬    ┬"},
                   {9, 8, "│┌───┤"},
                   {12, 15, "<--Wire Stub (Sx)"},
                   {17, 15, "(Sx) connected to"},
                   {18, 10, "├──┘ <-- coax shield"},
                   {21, 6, "Unbalanced in"}});
}

// 4:1 balun: a half-wave coaxial stub joins the two output terminals; the shields of
// the feed line and of both stub ends are strapped together.
void drawFourToOneBalun(TextScreen& s) {
    drawRun(s, 10, 20, 46, "│░│");
    drawRun(s, 10, 15, 50, "│░│   │░│");
    drawPieces(s, {{7, 46, "200 Ω Balanced out"},
                   {8, 47, "┬         ┬"},
                   {9, 47, "├───┐     │"},
                   {11, 48, "├─┤░├───┤░│ <--All cable shields"},
                   {12, 62, "are connected"},
                   {14, 60, "<--Coaxial stub (Lx)"},
                   {15, 62, "(wound in a coil"},
                   {16, 50, "│░└───┘░│   for compactness)"},
                   {17, 50, "│░░░░░░░│"},
                   {18, 50, "└───────┘"},
                   {21, 45, "50 Ω Unbalanced in"},
                   {22, 43, "(Use 75 Ω coax for 300 Ω Bal. out)"}});
}

}  // namespace

void balunCalculator(Utilities& u) {
    const std::optional<float> factor = askVelocityFactor(u);
    if (!factor) return;
    const float velocityFactor = *factor;

    u.screen.setColour(u.colours.utilTextColor, u.colours.utilBackColor);
    u.screen.clear();
    u.captionRow = 5;
    u.screen.printAt(3, 6, "1 to 1 COAX BALUN TRANSFORMER         4 to 1 COAX BALUN TRANSFORMER");
    const BalunLengths lengths = balunLengths(u.operatingFrequency, velocityFactor);

    u.screen.setColour(kLabelColour, u.colours.utilBackColor);
    showFrequencyCaption(u);

    u.screen.setColour(u.colours.utilTextColor, u.colours.utilBackColor);
    drawOneToOneBalun(u.screen);
    drawFourToOneBalun(u.screen);

    const FeetAndInchesLayout layout{" ### ", "Ft", " ##.# ", "In"};
    u.screen.locate(19, 50);
    printLabel(u, "LENGTH of Lx =");
    printFeetAndInches(u, lengths.coaxialStub, layout);
    u.screen.locate(19, 14);
    printLabel(u, "LENGTH of Sx =");
    printFeetAndInches(u, lengths.wireStub, layout);
}

}  // namespace tvx
