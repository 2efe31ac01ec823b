#include "frame/model_menu.h"

#include <cstdio>
#include <optional>
#include <string>

#include "evaluation/site_setting.h"
#include "frame/quit_restart.h"
#include "frame/screen_restore.h"
#include "model/number_text.h"
#include "model/units.h"
#include "platform/keys.h"
#include "screen/analyze_design.h"
#include "screen/menu_keys.h"
#include "screen/screen_toolkit.h"

namespace tvx {

namespace {

bool feet(const ProgramState& state) {
    return state.unitsFeet != 0;
}

// A height in metres as the design's units show it, with `decimals` decimals.
std::string heightText(const ProgramState& state, double metres, int decimals = 2) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals,
                  feet(state) ? metres / kMetresPerFoot : metres);
    return text + std::string(feet(state) ? " ft" : " m");
}

void drawModelMenu(Tvx& tvx) {
    const ModelSetting& m = tvx.model;
    const bool precise = m.model == AnalysisModel::precise;
    const std::string check = "√";
    clearMessageBox(tvx);
    drawSeparators(tvx);
    drawMenuBottomLine(tvx);
    printIn(tvx, tvx.colours.promptColor, 25, 38, " Esc: Exit ");
    screenOf(tvx).showCursor(false);
    printIn(tvx, tvx.colours.titleColor, 15, 57, " Model and Site ");
    const std::string height = m.heightMetres > 0 ? heightText(tvx.state, m.heightMetres) : "none";
    drawMenu(tvx, {" D", " P", " G", " H"},
             {"esigner model  " + std::string(precise ? " " : check),
              "recise model   " + std::string(precise ? check : " "),
              "round: " + std::string(groundName(m.ground)), "eight: " + height});
}

// The entry box of one number: the prompt's two lines, the unit, and the number typed
// (nothing on Esc or Ctrl+Q). The current value stands in the menu, not in the field.
std::optional<double> askNumber(Painter paint, Keyboard& keyboard, const std::string& first,
                                const std::string& second, const std::string& unit) {
    clearMessageBox(paint);
    drawSeparators(paint);
    printIn(paint, paint.colours.promptColor, 17, 53, "Enter: ");
    useColour(paint, paint.colours.titleColor);
    paint.screen.print(first);
    printIn(paint, paint.colours.titleColor, 18, 53, second);
    printIn(paint, paint.colours.textColor, 21, 53, unit);
    const NumberEntry entry = numberEntry(paint, keyboard, "", 21, 36);
    if (entry.key != keys::Enter) return std::nullopt;
    return readNumber(entry.text);
}

// A refused value: the range it must lie in, until a key.
void refuse(Painter paint, Keyboard& keyboard, const std::string& first,
            const std::string& second) {
    paint.screen.beep();
    clearMessageBox(paint);
    printIn(paint, paint.colours.promptColor, 17, 53, first);
    printIn(paint, paint.colours.titleColor, 19, 53, second);
    printIn(paint, paint.colours.promptColor, 22, 52, "   Any key continues... ");
    readMenuKey(keyboard, false);
}

// The boom height: 0 takes the beam back to free space; a height the precise model
// cannot take is refused with the lowest it takes.
void askHeight(Tvx& tvx) {
    ModelSetting& m = tvx.model;
    for (;;) {
        const auto value =
            askNumber(tvx, *tvx.console.keyboard, "Boom height", "  above the ground      ",
                      feet(tvx.state) ? "Feet" : "Metres");
        if (!value) return;
        const double metres = feet(tvx.state) ? *value * kMetresPerFoot : *value;
        const double lowest = lowestBoomHeight(tvx.design, feet(tvx.state));
        if (metres == 0 || metres > lowest) {
            m.heightMetres = metres;
            return;
        }
        refuse(tvx, *tvx.console.keyboard,
               "Height too low:", "above " + heightText(tvx.state, lowest, 3) + " please");
    }
}

// A ground of its own: conductivity 0 or more, relative permittivity 1 or more. False
// when the entry was given up.
bool askCustomGround(Tvx& tvx) {
    ModelSetting& m = tvx.model;
    const auto sigma =
        askNumber(tvx, *tvx.console.keyboard, "Conductivity", "  of the ground          ", "S/m");
    if (!sigma) return false;
    for (;;) {
        const auto epsilon =
            askNumber(tvx, *tvx.console.keyboard, "Permittivity", "  relative (1 or more)   ", "");
        if (!epsilon) return false;
        if (*epsilon >= 1) {
            m.conductivity = *sigma;
            m.permittivity = *epsilon;
            return true;
        }
        refuse(tvx, *tvx.console.keyboard, "Permittivity too low:", "1 or more please");
    }
}

void switchModel(Tvx& tvx, AnalysisModel model) {
    if (tvx.model.model == model) return;
    tvx.model.model = model;
    if (tvx.state.designReady) analyzeDesign(tvx);
}

// What a key does: nothing (the menu stays), or where the form goes next.
std::optional<CommandResult> handleKey(Tvx& tvx, const std::string& key) {
    if (key == "D") switchModel(tvx, AnalysisModel::designer);
    if (key == "P") switchModel(tvx, AnalysisModel::precise);
    if (key == "G") {
        // A custom ground given up goes on round to free space.
        const GroundChoice next = nextGround(tvx.model.ground);
        const bool taken = next != GroundChoice::custom || askCustomGround(tvx);
        tvx.model.ground = taken ? next : GroundChoice::freeSpace;
    }
    if (key == "H") askHeight(tvx);
    if (key == keys::Esc) return restoreAfterAction(tvx);
    if (key == keys::CtrlQ && quitCommand(tvx) == CommandResult::quit) return CommandResult::quit;
    return std::nullopt;
}

}  // namespace

CommandResult modelMenu(Tvx& tvx) {
    for (;;) {
        drawModelMenu(tvx);
        if (const auto result = handleKey(tvx, readMenuKey(*tvx.console.keyboard, false)))
            return *result;
    }
}

}  // namespace tvx
