#include "corrections/scaling_dialog.h"

#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "corrections/frequency_scaling.h"
#include "corrections/taper_compensation.h"
#include "model/number_text.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "screen/menu_keys.h"
#include "screen/screen_toolkit.h"

namespace tvx {

namespace {

void drawFrequencyPrompt(Painter paint) {
    const ColourRoles& c = paint.colours;
    clearMessageBox(paint);
    drawSeparators(paint);
    printIn(paint, c.borderColor, 25, 2, repeated("─", 32));
    printIn(paint, c.borderColor, 25, 56, repeated("─", 21));
    printIn(paint, c.titleColor, 15, 57, " Scaling Antenna ");
    printIn(paint, c.promptColor, 18, 54, " Enter: ");
    useColour(paint, c.titleColor);
    paint.screen.print("The frequency");
    printIn(paint, c.titleColor, 19, 54, " to be scaled to... ");
    printIn(paint, c.textColor, 21, 55, "{MHz}");
}

// The new frequency, or nothing on Esc.
std::optional<float> askFrequency(Painter paint, Keyboard& keyboard) {
    drawFrequencyPrompt(paint);
    for (;;) {
        const NumberEntry entry = numberEntry(paint, keyboard, "", 21, 38);
        if (entry.key == keys::Esc) return std::nullopt;
        if (entry.key != keys::Enter) continue;  // Ctrl+Q takes no number
        const float f = static_cast<float>(readNumber(entry.text));
        if (scaleFrequencyAccepted(f)) return f;
        paint.screen.beep();
    }
}

// A frequency of the range as typed: up to three decimals, no trailing zeros.
std::string frequencyText(double mhz) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", mhz);
    std::string shown = text;
    while (shown.back() == '0')
        shown.pop_back();
    if (shown.back() == '.') shown.pop_back();
    return shown;
}

// Why the option was refused, where the designer's other refusals stand in the message
// box; waits for a key, after which the option menu is shown again.
void explainRefusal(Painter paint, Keyboard& keyboard, std::string_view heading,
                    const std::array<std::string, 3>& lines) {
    const ColourRoles& c = paint.colours;
    paint.screen.beep();
    clearMessageBox(paint);
    printIn(paint, c.promptColor, 16, 59, heading);
    for (int i = 0; i < 3; ++i)
        printIn(paint, c.titleColor, 18 + i, 53, lines[i]);
    printIn(paint, c.promptColor, 22, 52, "   Any key continues... ");
    paint.screen.showCursor(false);
    keyboard.waitKey();
}

// E and B keep the spacings or the diameters, which stay right only for moderate changes.
void explainRatioRefusal(Painter paint, Keyboard& keyboard, float oldFrequency) {
    const ScaleRange range = partialScaleRange(oldFrequency);
    explainRefusal(paint, keyboard, "TOO FAR FOR E OR B",
                   {"E and B allow only",
                    frequencyText(range.lowest) + " to " + frequencyText(range.highest) + " MHz;",
                    "A scales any ratio."});
}

void explainLimitRefusal(Painter paint, Keyboard& keyboard) {
    explainRefusal(
        paint, keyboard, "CANNOT SCALE",
        {"Scaled sizes would leave", "the form's limits: choose", "a nearer frequency."});
}

// The option key, or nothing on Esc.
std::optional<ScaleOption> askOption(Painter paint, Keyboard& keyboard) {
    clearMessageBox(paint);
    printIn(paint, paint.colours.titleColor, 15, 55, " Select Scaler Option ");
    paint.screen.showCursor(false);
    drawMenu(paint, {" E", " B", " A", ""}, {"lement length only", "oth len & spacing ", "ll", ""});
    for (;;) {
        const std::string key = readMenuKey(keyboard, false);
        std::optional<ScaleOption> option;
        if (key == keys::Esc) return std::nullopt;
        if (key == "E") option = ScaleOption::elementLengths;
        if (key == "B") option = ScaleOption::lengthsAndSpacings;
        if (key == "A") option = ScaleOption::all;
        if (!option) continue;
        clearMessageBox(paint);
        return option;
    }
}

// The taper schedule follows the scaled lengths at once, so that a design saved right
// after scaling loads with the scaled elements (the file keeps the schedule, not the
// equivalent lengths).
void followWithTaper(Design& design, ProgramState& state, ScaleOption option, float oldFrequency,
                     float newFrequency) {
    if (design.compensationState <= 1) return;
    if (option == ScaleOption::all) {
        scaleTaperData(design, oldFrequency, newFrequency);
        compensateTaper(design, state);
    } else {
        fitTaperTips(design, state);
    }
}

bool scaleTo(Tvx& tvx, float newFrequency) {
    const float oldFrequency = tvx.design.frequency;
    const bool feet = tvx.state.unitsFeet != 0;
    for (;;) {
        const auto option = askOption(tvx, *tvx.console.keyboard);
        if (!option) return false;
        if (!scaleOptionAllowed(*option, oldFrequency, newFrequency)) {
            explainRatioRefusal(tvx, *tvx.console.keyboard, oldFrequency);
            continue;
        }
        if (!scaleDesignTo(tvx.design, *option, newFrequency, feet)) {
            explainLimitRefusal(tvx, *tvx.console.keyboard);
            continue;
        }
        followWithTaper(tvx.design, tvx.state, *option, oldFrequency, newFrequency);
        // A design scaled as a whole is a new antenna: it is saved under a new name.
        if (*option == ScaleOption::all) tvx.state.fileName.clear();
        return true;
    }
}

}  // namespace

bool scaleDesign(Tvx& tvx) {
    const int row = tvx.state.formRow;
    const auto frequency = askFrequency(tvx, *tvx.console.keyboard);
    const bool scaled = frequency && scaleTo(tvx, *frequency);
    tvx.state.formRow = row;
    return scaled;
}

}  // namespace tvx
