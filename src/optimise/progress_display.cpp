/*
 * Draws the progress marks of an optimisation on the shared text screen: a row of face characters
 * across the elements, the "% done" figure, the abort notice and the final array length. Each
 * function sets its own colour and position before it prints, so the functions can be called in
 * any order.
 */
#include "optimise/progress_display.h"

#include <algorithm>
#include <string>

#include "model/number_text.h"
#include "screen/screen_toolkit.h"

namespace tvx {

void showProgressRow(Tvx& tvx, int column, int count) {
    useColour(tvx, tvx.colours.textColor);
    screenOf(tvx).locate(20, column);
    // A negative count prints nothing rather than failing in the string constructor.
    screenOf(tvx).printCodes(std::string(std::max(count, 0), '\x01'));
}

void showProgressRow(Tvx& tvx) {
    showProgressRow(tvx, tvx.run.progressColumn, nearestInt(tvx.design.elementCount));
}

void showPercentLabel(Tvx& tvx) {
    printIn(tvx, tvx.colours.textColor, 16, 63, "0 ");
    useColour(tvx, tvx.colours.titleColor);
    screenOf(tvx).print("% done");
}

void showPercent(Tvx& tvx, int column, std::string_view text) {
    if (!text.empty()) printIn(tvx, tvx.colours.textColor, 16, column, text);
}

void showOneMoment(Tvx& tvx) {
    printIn(tvx, tvx.colours.titleColor, 23, 56, "ONE MOMENT PLEASE...");
}

void showArrayLength(Tvx& tvx) {
    const Design& design = tvx.design;
    // The last element sits at slot directorCount + 2 (for example, 5 directors give slot 7),
    // clamped so that a stray count still indexes inside elementPosition.
    const int last = std::clamp(nearestInt(design.directorCount) + 2, 0, kElementSlots - 1);
    printIn(tvx, tvx.colours.dataColor, 12, 67,
            formatNumber("####.##", design.elementPosition[last]));
    useColour(tvx, tvx.colours.textColor);
}

void invertMarkPhase(Tvx& tvx) {
    tvx.run.markPhase = !tvx.run.markPhase;
}

}  // namespace tvx
