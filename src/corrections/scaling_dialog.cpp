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

void drawFrequencyPrompt(Tvx& tvx) {
    const ColourRoles& c = tvx.colours;
    clearMessageBox(tvx);
    drawSeparators(tvx);
    printIn(tvx, c.borderColor, 25, 2, repeated("─", 32));
    printIn(tvx, c.borderColor, 25, 56, repeated("─", 21));
    printIn(tvx, c.titleColor, 15, 57, " Scaling Antenna ");
    printIn(tvx, c.promptColor, 18, 54, " Enter: ");
    useColour(tvx, c.titleColor);
    screenOf(tvx).print("The frequency");
    printIn(tvx, c.titleColor, 19, 54, " to be scaled to... ");
    printIn(tvx, c.textColor, 21, 55, "{MHz}");
}

// The new frequency, or nothing on Esc.
std::optional<float> askFrequency(Tvx& tvx) {
    drawFrequencyPrompt(tvx);
    for (;;) {
        const NumberEntry entry = numberEntry(tvx, *tvx.console.keyboard, "", 21, 38);
        if (entry.key == keys::Esc) return std::nullopt;
        if (entry.key != keys::Enter) continue;  // Ctrl+Q takes no number
        const float f = static_cast<float>(readNumber(entry.text));
        if (scaleFrequencyAccepted(f)) return f;
        screenOf(tvx).beep();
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
void explainRefusal(Tvx& tvx, std::string_view heading, const std::array<std::string, 3>& lines) {
    const ColourRoles& c = tvx.colours;
    screenOf(tvx).beep();
    clearMessageBox(tvx);
    printIn(tvx, c.promptColor, 16, 59, heading);
    for (int i = 0; i < 3; ++i)
        printIn(tvx, c.titleColor, 18 + i, 53, lines[i]);
    printIn(tvx, c.promptColor, 22, 52, "   Any key continues... ");
    screenOf(tvx).showCursor(false);
    tvx.console.keyboard->waitKey();
}

// E and B keep the spacings or the diameters, which stay right only for moderate changes.
void explainRatioRefusal(Tvx& tvx, float oldFrequency) {
    const ScaleRange range = partialScaleRange(oldFrequency);
    explainRefusal(tvx, "TOO FAR FOR E OR B",
                   {"E and B allow only",
                    frequencyText(range.lowest) + " to " + frequencyText(range.highest) + " MHz;",
                    "A scales any ratio."});
}

void explainLimitRefusal(Tvx& tvx) {
    explainRefusal(
        tvx, "CANNOT SCALE",
        {"Scaled sizes would leave", "the form's limits: choose", "a nearer frequency."});
}

// The option key, or nothing on Esc.
std::optional<ScaleOption> askOption(Tvx& tvx) {
    clearMessageBox(tvx);
    printIn(tvx, tvx.colours.titleColor, 15, 55, " Select Scaler Option ");
    screenOf(tvx).showCursor(false);
    drawMenu(tvx, {" E", " B", " A", ""}, {"lement length only", "oth len & spacing ", "ll", ""});
    for (;;) {
        const std::string key = readMenuKey(*tvx.console.keyboard, false);
        std::optional<ScaleOption> option;
        if (key == keys::Esc) return std::nullopt;
        if (key == "E") option = ScaleOption::elementLengths;
        if (key == "B") option = ScaleOption::lengthsAndSpacings;
        if (key == "A") option = ScaleOption::all;
        if (!option) continue;
        clearMessageBox(tvx);
        return option;
    }
}

// The taper schedule follows the scaled lengths at once, so that a design saved right
// after scaling loads with the scaled elements (the file keeps the schedule, not the
// equivalent lengths).
void followWithTaper(Tvx& tvx, ScaleOption option, float oldFrequency, float newFrequency) {
    if (tvx.design.compensationState <= 1) return;
    if (option == ScaleOption::all) {
        scaleTaperData(tvx.design, oldFrequency, newFrequency);
        compensateTaper(tvx);
    } else {
        fitTaperTips(tvx);
    }
}

bool scaleTo(Tvx& tvx, float newFrequency) {
    const float oldFrequency = tvx.design.frequency;
    const bool feet = tvx.state.unitsFeet != 0;
    for (;;) {
        const auto option = askOption(tvx);
        if (!option) return false;
        if (!scaleOptionAllowed(*option, oldFrequency, newFrequency)) {
            explainRatioRefusal(tvx, oldFrequency);
            continue;
        }
        if (!scaleDesignTo(tvx.design, *option, newFrequency, feet)) {
            explainLimitRefusal(tvx);
            continue;
        }
        followWithTaper(tvx, *option, oldFrequency, newFrequency);
        // A design scaled as a whole is a new antenna: it is saved under a new name.
        if (*option == ScaleOption::all) tvx.state.fileName.clear();
        return true;
    }
}

}  // namespace

bool scaleDesign(Tvx& tvx) {
    const float row = tvx.state.formRow;
    const auto frequency = askFrequency(tvx);
    const bool scaled = frequency && scaleTo(tvx, *frequency);
    tvx.state.formRow = row;
    return scaled;
}

}  // namespace tvx
