/*
 * Runs the antenna view. showAntennaView opens the adapter's graphics mode, draws the view from a
 * metric copy of the design, and hands over to a key loop until Esc; once the display is open it
 * goes back to text mode. A present that throws shows the graphics-failure message and ends the
 * view. Tab redraws in the next colour, and any other key puts the key hints back.
 */
#include "plots/antenna_view.h"

#include <cmath>
#include <exception>
#include <string>

#include "model/number_text.h"
#include "model/units.h"
#include "platform/graphics_display.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "plots/graphics_error.h"
#include "screen/screen_toolkit.h"

namespace tvx {

namespace {

// graphColor is reset to this value on every entry to the view.
constexpr float kStartColour = 10;

void showFailure(const Console& console, const ColourRoles& colours) {
    showGraphicsError(*console.screen, *console.keyboard, colours.borderColor,
                      colours.backgroundColor, console.graphics);
}

// Cycles 10 to 15 and then wraps to 9: 15 becomes 16, which is over 15, so it becomes 9.
void stepGraphColour(float& colour) {
    colour = colour + 1;
    if (colour > 15) colour = 9;
}

// Shows the picture as it stands. A terminal that cannot take it ends the view.
bool present(Tvx& tvx) {
    GraphicsDisplay& display = *tvx.console.graphics;
    // present and flush throw when the terminal cannot take the picture; the message is shown
    // here, so callers only need to stop.
    try {
        display.present();
        display.flush();
        return true;
    } catch (const std::exception&) {
        showFailure(tvx.console, tvx.colours);
        return false;
    }
}

// The view over the present picture, shown. A missing console font on a pixel terminal
// is a failing graphics operation (the symbols of other terminals carry the texts).
bool drawView(Tvx& tvx, Framebuffer& fb, const AntennaViewLayout& layout, const Design& metric) {
    drawAntennaView(fb, layout, antennaViewPanel(tvx.design, tvx.results, tvx.state), metric,
                    nearestInt(tvx.state.graphColor));
    GraphicsDisplay& display = *tvx.console.graphics;
    // The missing font is reported, but the picture is still presented; symbols mode needs no
    // font.
    if (display.fontMissing() && display.presenter().settings().mode != PresentMode::Symbols)
        showFailure(tvx.console, tvx.colours);
    return present(tvx);
}

void runViewKeys(Tvx& tvx, Framebuffer& fb, const AntennaViewLayout& layout, const Design& metric) {
    for (;;) {
        const std::string key = tvx.console.keyboard->pollKey();
        // An empty string means no key was waiting, so the loop polls again.
        if (key.empty()) continue;
        if (key == keys::Esc) return;
        // The view is drawn over the framebuffer without clearing it, so the old hints are blanked
        // first; they come back at the next key that is not Tab.
        if (key == keys::Tab && layout.colourTexts) {
            blankKeyHints(fb, layout);
            stepGraphColour(tvx.state.graphColor);
            if (!drawView(tvx, fb, layout, metric)) return;
            continue;
        }
        // Any other key, including Tab where the layout has no colour texts, only redraws the
        // hints and presents again.
        showKeyHints(fb, layout);
        if (!present(tvx)) return;
    }
}

}  // namespace

AntennaViewPanel antennaViewPanel(const Design& d, const Results& results,
                                  const ProgramState& state) {
    AntennaViewPanel panel;
    panel.fileName = state.fileName;
    panel.frequency = d.frequency;
    panel.analysed = state.resultsCurrent;
    panel.forwardGain = results.forwardGain;
    panel.frontToBack = results.frontToBack;
    // A non-finite count counts as 0, and a count outside 1 to kMaxElements gives a length of 0
    // instead of reading the position array.
    const int n = std::isfinite(d.elementCount) ? nearestInt(d.elementCount) : 0;
    panel.arrayLength = n >= 1 && n <= kMaxElements ? d.elementPosition[n] : 0.0f;
    panel.feet = state.unitsFeet != 0;
    return panel;
}

Design metricDesign(const Design& design, const ProgramState& state) {
    Design metric = design;
    // Works on a copy, so the held design keeps its values in feet.
    if (state.unitsFeet != 0) convertToMetric(metric);
    return metric;
}

void showAntennaView(Tvx& tvx) {
    // Set before the graphics check, so even an entry that fails leaves graphColor at 10.
    tvx.state.graphColor = kStartColour;
    if (tvx.console.graphics == nullptr) {
        showFailure(tvx.console, tvx.colours);
        return;
    }
    GraphicsDisplay& display = *tvx.console.graphics;
    const AntennaViewLayout& layout = antennaViewLayout(tvx.state.adapterCode);
    const Design metric = metricDesign(tvx.design, tvx.state);
    Framebuffer& fb = display.open(layout.mode);
    // Keys are read only if the first draw was presented.
    if (drawView(tvx, fb, layout, metric)) runViewKeys(tvx, fb, layout, metric);
    display.returnToText();
}

}  // namespace tvx
