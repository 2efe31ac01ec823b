// A program on the in-memory screen whose dialogs and screens are called directly, and
// the 3-element design they are tried on.
#pragma once

#include <string>

#include "model/units.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "platform/text_screen.h"
#include "program/tvx.h"
#include "screen/analyze_design.h"
#include "support/screen_checks.h"

namespace tvx::testing {

// The 3-element design at 14.2 MHz (metric), analysed, with the given element diameter.
inline void setThreeElementDesign(Tvx& tvx, float diameter = 25) {
    Design& d = tvx.design;
    d.frequency = 14.2f;
    d.directorCount = 1;
    d.elementCount = 3;
    const float lengths[] = {10.5634f, 9.99296f, 9.29577f};
    for (int e = 1; e <= 3; ++e) {
        d.elementLength[e] = lengths[e - 1];
        d.elementDiameter[e] = diameter;
    }
    d.elementPosition[2] = 3.16901f;
    d.directorSpacing[1] = 3.16901f;
}

// A program with a console and no menus: the dialogs are called directly.
struct DialogRun {
    TextScreen screen;
    ScriptedKeyboard keyboard;
    Tvx tvx;

    explicit DialogRun(bool feet = false) {
        tvx.console = {&screen, &keyboard};
        useTestColours(tvx.colours);
        tvx.state.unitsFeet = feet ? 1.0f : 0.0f;
        tvx.state.dataInFeet = tvx.state.unitsFeet != 0;
        tvx.state.adapterCode = 12;
        tvx.state.formRow = 4;
        tvx.state.formColumn = 41;
        setUnitLabels(tvx.labels, feet);
    }

    // A ready 3-element design, analysed with nothing left on the keyboard.
    DialogRun& ready(float diameter = 25) {
        setThreeElementDesign(tvx, diameter);
        if (tvx.state.unitsFeet != 0) convertToFeet(tvx.design);
        analyzeDesign(tvx);
        return *this;
    }

    DialogRun& keys(const std::string& text) {
        keyboard.type(text);
        return *this;
    }
    DialogRun& press(const std::string& key) {
        keyboard.press(key);
        return *this;
    }
    DialogRun& enter(const std::string& value) { return keys(value).press(tvx::keys::Enter); }

    bool shows(int row, int column, const std::string& text) const {
        return textAt(screen, row, column, text) == text;
    }
};

}  // namespace tvx::testing
