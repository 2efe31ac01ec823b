// The main form run on the in-memory screen with scripted keys, and checks of the
// texts and colours it leaves there.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/main_form.h"
#include "model/units.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "platform/text_screen.h"
#include "program/tvx.h"
#include "screen/analyze_design.h"
#include "screen/results_box.h"
#include "screen/screen_toolkit.h"
#include "support/screen_checks.h"

namespace tvx::testing {

struct FormRun {
    TextScreen screen;
    ScriptedKeyboard keyboard;
    Tvx tvx;
    FormServices services;
    std::vector<std::string> commandKeys;  // keys handed to the command loop
    CommandResult commandResult = CommandResult::resumeField;
    FormExit exit = FormExit::quit;

    explicit FormRun(bool feet = false) {
        tvx.console = {&screen, &keyboard};
        useTestColours(tvx.colours);
        tvx.state.unitsFeet = feet ? 1.0f : 0.0f;
        tvx.state.dataInFeet = tvx.state.unitsFeet != 0;
        tvx.state.adapterCode = 12;
        tvx.state.modeCode = EntryMode::manual;
        tvx.state.diameterElement = 1;
        setUnitLabels(tvx.labels, tvx.state.unitsFeet != 0);
        services.commandKey = [this](Tvx&, const std::string& key) {
            commandKeys.push_back(key);
            return key == keys::CtrlQ ? CommandResult::quit : commandResult;
        };
        drawMainFrame(tvx);
        drawResultsBox(tvx);
        drawKeyHelp(tvx);
    }

    // Runs the form until it ends (true) or the script is used up (false).
    bool run() {
        try {
            exit = runMainForm(tvx, services);
            return true;
        } catch (const ScriptExhausted&) {
            return false;
        }
    }

    FormRun& type(const std::string& text) {
        keyboard.type(text);
        return *this;
    }
    FormRun& press(const std::string& key) {
        keyboard.press(key);
        return *this;
    }
    // Types a value and presses Enter.
    FormRun& enter(const std::string& value) { return type(value).press(keys::Enter); }
};

// The 3-element design at 14.2 MHz typed in the first pass (metric).
inline void typeThreeElementDesign(FormRun& run) {
    run.enter("14.2").enter("10.5634").enter("9.99296").enter("3.16901");
    run.type("Y");               // all elements the same diameter
    run.enter("1").enter("25");  // one director, 25 mm
    run.enter("3.16901").enter("9.29577");
}

}  // namespace tvx::testing
