/*
 * Draws the sweep's plot parameters box and reads keys in a loop. Each pass first paints the
 * unchosen option of each pair in titleColor, then applies the key and paints the chosen ones
 * highlighted. The two draws cover complementary positions, so after a toggle the next pass paints
 * over the old highlight.
 */
#include "plots/sweep_plot_parameters.h"

#include "platform/keys.h"
#include "screen/menu_keys.h"
#include "screen/screen_toolkit.h"

namespace tvx {

namespace {

constexpr const char* kAzimuth = " Azimuth    (H-PLANE) ";
constexpr const char* kElevation = " Elevation  (E-PLANE) ";

// Any nonzero value counts as on, so a plane of 2 or -1 reads as elevation.
bool isOn(float flag) {
    return flag != 0;
}

// Normalises to 0 or 1: a nonzero flag becomes 0, a zero one becomes 1.
void toggle(float& flag) {
    flag = isOn(flag) ? 0.0f : 1.0f;
}

void toggle(bool& flag) {
    flag = !flag;
}

void drawFrame(Painter paint, const ProgramState& state) {
    const ColourRoles& c = paint.colours;
    printIn(paint, c.borderColor, 6, 20, "┌" + repeated("─", 40) + "┐");
    for (int row = 7; row <= 17; ++row)
        printIn(paint, c.borderColor, row, 20, "│" + std::string(40, ' ') + "│");
    printIn(paint, c.borderColor, 18, 20, "└" + repeated("─", 40) + "┘");
    const std::string& name = state.fileName;
    if (!name.empty()) {
        // Colour 0 when the background is 7, else 7, so the name's colour always differs from the
        // background.
        const int colour = c.backgroundColor == 7 ? 0 : 7;
        printIn(paint, colour, 6, 57 - static_cast<int>(name.size()), " " + name + " ");
    }
    printIn(paint, c.promptColor, 6, 23, " Enter: Ok ");
    printIn(paint, c.promptColor, 18, 23, " Tab: Pause ");
    printIn(paint, c.promptColor, 18, 46, " Esc: Cancel ");
}

void drawPause(Painter paint, const PlotState& plot) {
    printIn(paint, paint.colours.dataColor, 18, 35, plot.sweepPause ? " On " : " Off ");
}

void drawHeading(Painter paint) {
    printIn(paint, paint.colours.textColor, 8, 28, "SELECT BW ");
    printIn(paint, paint.colours.dataColor, 8, 38, "P");
    printIn(paint, paint.colours.textColor, 8, 39, "lot Parameters:");
}

// The options not chosen, in titleColor (their hot letters in dataColor).
void drawOtherOptions(Painter paint, const PlotState& plot, const ProgramState& state,
                      float plane) {
    const ColourRoles& c = paint.colours;
    if (isOn(plane))
        printIn(paint, c.titleColor, 10, 30, kAzimuth);
    else
        printIn(paint, c.titleColor, 12, 30, kElevation);
    if (plot.plotScaleLinear) {
        printIn(paint, c.dataColor, 14, 47, " L");
        printIn(paint, c.textColor, 14, 49, "og ");
    } else {
        printIn(paint, c.dataColor, 14, 30, " L");
        printIn(paint, c.textColor, 14, 32, "inear ");
    }
    printIn(paint, c.dataColor, 16, 28, "S");
    printIn(paint, c.textColor, 16, 29, "amples:");
    // sweepStep on means the 10 is the chosen option, so the 20 is the one drawn here.
    if (state.sweepStep)
        printIn(paint, c.titleColor, 16, 51, " 20 ");
    else
        printIn(paint, c.titleColor, 16, 39, " 10 ");
}

// The chosen options in the highlight colours; the scale also as the plot reads it.
void drawChosenOptions(Painter paint, PlotState& plot, const ProgramState& state, float plane) {
    TextScreen& screen = paint.screen;
    useHighlight(paint);
    if (isOn(plane))
        screen.printAt(12, 30, kElevation);
    else
        screen.printAt(10, 30, kAzimuth);
    if (plot.plotScaleLinear) {
        screen.printAt(14, 30, " Linear ");
        // plotScaleText is set only here, so it matches plotScaleLinear only once a key other than
        // Esc has been read.
        plot.plotScaleText = PlotScale::linear;
    } else {
        screen.printAt(14, 47, " Log ");
        plot.plotScaleText = PlotScale::log;
    }
    if (state.sweepStep)
        screen.printAt(16, 39, " 10 ");
    else
        screen.printAt(16, 51, " 20 ");
    useColour(paint, paint.colours.textColor);
}

void applyKey(Painter paint, PlotState& plot, ProgramState& state, float& plane,
              const std::string& key) {
    // Tab repaints its indicator at once. P, L and S show through the loop's redraws, and any
    // other key changes nothing.
    if (key == keys::Tab) {
        toggle(plot.sweepPause);
        drawPause(paint, plot);
    } else if (key == "P") {
        toggle(plane);
    } else if (key == "L") {
        toggle(plot.plotScaleLinear);
    } else if (key == "S") {
        toggle(state.sweepStep);
    }
}

}  // namespace

std::string askPlotParameters(Painter paint, Keyboard& keyboard, PlotState& plot,
                              ProgramState& state, float& plane) {
    drawFrame(paint, state);
    drawPause(paint, plot);
    drawHeading(paint);
    // The chosen options are first painted after the first key, so the box opens with only the
    // unchosen ones shown.
    for (;;) {
        drawOtherOptions(paint, plot, state, plane);
        const std::string key = readMenuKey(keyboard, true);
        // Esc returns before applying anything, but toggles made by earlier keys in the same
        // dialog stay.
        if (key == keys::Esc) return key;
        applyKey(paint, plot, state, plane, key);
        drawChosenOptions(paint, plot, state, plane);
        // Enter is applied as a no-op and the chosen options are drawn before returning, which
        // also settles plotScaleText.
        if (key == keys::Enter) return key;
    }
}

}  // namespace tvx
