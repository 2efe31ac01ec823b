#include "corrections/scaling_dialog.h"

#include <optional>

#include "corrections/frequency_scaling.h"
#include "corrections/taper_compensation.h"
#include "model/number_text.h"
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
        const NumberEntry entry = numberEntry(tvx, "", 21, 38);
        if (entry.key == keys::Esc) return std::nullopt;
        if (entry.key != keys::Enter) continue;  // Ctrl+Q takes no number
        const float f = static_cast<float>(readNumber(entry.text));
        if (scaleFrequencyAccepted(f)) return f;
        screenOf(tvx).beep();
    }
}

// The option key, or nothing on Esc.
std::optional<ScaleOption> askOption(Tvx& tvx) {
    clearMessageBox(tvx);
    printIn(tvx, tvx.colours.titleColor, 15, 55, " Select Scaler Option ");
    screenOf(tvx).showCursor(false);
    drawMenu(tvx, {" E", " B", " A", ""}, {"lement length only", "oth len & spacing ", "ll", ""});
    for (;;) {
        const std::string key = readMenuKey(tvx, false);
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
        if (scaleOptionAllowed(*option, oldFrequency, newFrequency) &&
            scaleDesignTo(tvx.design, *option, newFrequency, feet)) {
            followWithTaper(tvx, *option, oldFrequency, newFrequency);
            // A design scaled as a whole is a new antenna: it is saved under a new name.
            if (*option == ScaleOption::all) tvx.state.fileName.clear();
            return true;
        }
        screenOf(tvx).beep();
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
