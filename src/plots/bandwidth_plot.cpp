/*
 * Shows the bandwidth graph on the graphics display and runs its keys. plotBandwidth opens the
 * mode that bandwidthGraphCode picks and draws through drawGraph, then polls the keyboard. Tab
 * blanks the hints, steps the grid colour and redraws on the same framebuffer; Esc goes back to
 * text; any other key beeps and prints the hints. The grid colour is kept in tvx.state.graphColor
 * as a float, so the last colour carries over to the next drawing.
 */
#include "plots/bandwidth_plot.h"

#include <string>

#include "platform/graphics_display.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "plots/bandwidth_graph.h"
#include "plots/graphics_error.h"
#include "screen/screen_toolkit.h"

namespace tvx {

namespace {

void failure(const Console& console, const ColourRoles& colours) {
    showGraphicsError(*console.screen, *console.keyboard, colours.borderColor,
                      colours.backgroundColor, console.graphics);
}

// The whole graph over the present picture. A missing font is the one operation that
// can fail: the user hears of it once per drawing and the graph goes on without texts.
void drawGraph(Tvx& tvx, Framebuffer& fb, int code) {
    // For codes 11 and 10 graphColourFor forces 15 or 8, and that value is written back into the
    // state, so it stays after the graph closes.
    tvx.state.graphColor =
        static_cast<float>(graphColourFor(code, static_cast<int>(tvx.state.graphColor)));
    drawBandwidthGraph(fb, tvx.sweep, tvx.state.fileName, code,
                       static_cast<int>(tvx.state.graphColor));
    GraphicsDisplay& display = *tvx.console.graphics;
    if (display.fontMissing()) failure(tvx.console, tvx.colours);
    display.present();
    display.flush();
}

void stepGraphColour(ProgramState& state) {
    float& colour = state.graphColor;
    colour = colour + 1;
    // Only colours 9 to 15 go round: from 15 the next step is 9, and a colour below 9 rises by one
    // per step.
    if (colour > 15) colour = 9;
}

void showKeyHints(Framebuffer& fb, int code) {
    fb.printText(1, 37, code == 9 || code == 12 ? "[Tab]:Color" : std::string(11, ' '));
    fb.printText(1, 60, "[Esc]:Exit");
}

}  // namespace

void plotBandwidth(Tvx& tvx) {
    if (tvx.console.graphics == nullptr) {
        failure(tvx.console, tvx.colours);
        return;
    }
    GraphicsDisplay& display = *tvx.console.graphics;
    const int code = bandwidthGraphCode(tvx.state.adapterCode);
    Framebuffer& fb = display.open(bandwidthGraphMode(code));
    drawGraph(tvx, fb, code);
    for (;;) {
        const std::string key = tvx.console.keyboard->pollKey();
        if (key.empty() || key == keys::Backspace) continue;
        if (key == keys::Esc) break;
        if (key == keys::Tab) {
            // The hint cells are blanked first because drawGraph draws over the picture without
            // clearing it.
            fb.printText(1, 37, std::string(11, ' '));
            fb.printText(1, 60, std::string(10, ' '));
            stepGraphColour(tvx.state);
            drawGraph(tvx, fb, code);
            continue;
        }
        screenOf(tvx).beep();
        showKeyHints(fb, code);
        display.present();
        display.flush();
    }
    display.returnToText();
}

}  // namespace tvx
