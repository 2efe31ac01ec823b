/*
 * Draws the results box and the analysis messages in the message box. Figures are drawn through a
 * BoxPen holding the screen and three colours. The same code therefore serves the immediate path,
 * with colours from tvx, and the presenter's deferred path, with copied colours. A null Results
 * pointer draws dashes instead of numbers. The overloads that take no results pass the program's
 * results only while state.resultsCurrent is set.
 */
#include "screen/results_box.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "model/number_text.h"
#include "platform/keyboard.h"
#include "screen/screen_toolkit.h"

namespace tvx {
namespace {

// A message box over the working notice, its heading and three lines; waits for a key.
void showAnalysisMessage(Tvx& tvx, std::string_view heading,
                         const std::array<std::string_view, 3>& lines) {
    TextScreen& screen = screenOf(tvx);
    screen.showCursor(false);
    printIn(tvx, tvx.colours.borderColor, 15, 51, repeated("─", 12));
    printIn(tvx, tvx.colours.promptColor, 16, 59, heading);
    for (int i = 0; i < 3; ++i)
        printIn(tvx, tvx.colours.titleColor, 18 + i, 53, lines[i]);
    printIn(tvx, tvx.colours.promptColor, 22, 52, "   Any key continues... ");
    // Once a key comes, the message box is cleared and the status line redrawn, so the box is
    // ready for what follows.
    tvx.console.keyboard->waitKey();
    clearMessageBox(tvx);
    drawStatusLine(tvx);
}

}  // namespace

void showWorkingNotice(Tvx& tvx) {
    screenOf(tvx).showCursor(false);
    printIn(tvx, tvx.colours.blinkColor, 15, 52, " Working! ");
}

namespace {

// The figures of one analysis, or none: the results do not belong to the design.
using Figures = const Results*;

BoxPen penOf(Tvx& tvx) {
    return {screenOf(tvx), tvx.colours.textColor, tvx.colours.dataColor,
            tvx.colours.backgroundColor};
}

void drawImpedance(Tvx& tvx, Figures r, const Showing& showing) {
    if (showing.figures) drawImpedanceLines(penOf(tvx), r);
}

void drawResults(Tvx& tvx, Figures r, const Showing& showing) {
    if (!showing.figures) return;
    const BoxPen pen = penOf(tvx);
    drawGainAndRatio(pen, r);
    if (!showing.wholeBox) return;
    // The element count is rounded and clamped to a slot index, so a count of 6.4 reads slot 6 and
    // a negative count reads slot 0.
    const int last = std::clamp(nearestInt(tvx.design.elementCount), 0, kElementSlots - 1);
    pen.line(12, "ARRAY LENGTH =", formatNumber("####.##", tvx.design.elementPosition[last]),
             tvx.state.unitsFeet != 0 ? " Ft." : " m ");
    drawBottomKeys(tvx);
}

Figures ownFigures(const Tvx& tvx) {
    // Results of an earlier design are drawn as dashes rather than as this design's figures.
    return tvx.state.resultsCurrent ? &tvx.results : nullptr;
}

}  // namespace

void BoxPen::line(int row, std::string_view label, std::string_view value,
                  std::string_view unit) const {
    // The colour is set before each part because the label, value and unit use the text, data and
    // text colours in turn.
    screen.setColour(text, background);
    screen.printAt(row, 53, label);
    screen.setColour(data, background);
    screen.print(value);
    screen.setColour(text, background);
    screen.print(unit);
}

void drawImpedanceLines(const BoxPen& pen, const Results* r) {
    TextScreen& screen = pen.screen;
    screen.setColour(pen.text, pen.background);
    screen.printAt(9, 57, "INPUT IMPEDANCE =");
    screen.setColour(pen.data, pen.background);
    if (r == nullptr) {
        screen.printAt(10, 53, "     -- not analysed    ");  // as wide as the figures
        return;
    }
    // The resistance is fitted into seven columns. The reactance's sign is printed on its own and
    // its magnitude comes through std::abs, so -12.3 shows as "-j" followed by 12.3.
    screen.printAt(10, 53, fitField(formatNumber("#####.#", r->feedResistance), 7) + "  ");
    // A reactance of exactly zero shows a "+".
    screen.print(r->feedReactance >= 0 ? "+" : "-");
    screen.print("j" + fitField(formatNumber("####.#", std::abs(double(r->feedReactance))), 6) +
                 " ");
    screen.setColour(pen.text, pen.background);
    screen.print(" Ohms ");
}

void drawGainAndRatio(const BoxPen& pen, const Results* r) {
    constexpr std::string_view kNoFigure = "     -- ";  // as wide as "####.## "
    // Both figures are printed in the same eight-column format, or as dashes of that width when
    // there are no results.
    pen.line(5, "FORWARD GAIN =", r ? formatNumber("####.## ", r->forwardGain) : kNoFigure, "dBi ");
    pen.line(7, "F to B RATIO =", r ? formatNumber("####.## ", r->frontToBack) : kNoFigure,
             "dB   ");
}

void showImpedance(Tvx& tvx, const Results& results, const Showing& showing) {
    drawImpedance(tvx, &results, showing);
}

void showResults(Tvx& tvx, const Results& results, const Showing& showing) {
    drawResults(tvx, &results, showing);
}

void showImpedance(Tvx& tvx, const Showing& showing) {
    drawImpedance(tvx, ownFigures(tvx), showing);
}

void showResults(Tvx& tvx, const Showing& showing) {
    drawResults(tvx, ownFigures(tvx), showing);
}

void refreshAfterAnalysis(Tvx& tvx) {
    drawKeyHelp(tvx);
    useColour(tvx, tvx.colours.textColor);
}

void showFoldError(Tvx& tvx) {
    // This message box, like the one for a design that cannot be analysed, waits for a key before
    // it clears.
    showAnalysisMessage(
        tvx, "INPUT ERROR     ",
        {"The diameter is too large", "for the folded dipole's ", "conductor separation."});
}

void showNotAnalysable(Tvx& tvx) {
    showAnalysisMessage(
        tvx, "CANNOT ANALYSE  ",
        {"This design lies outside", "the range of the analysis:", "check lengths & spacings."});
}

}  // namespace tvx
