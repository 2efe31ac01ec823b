// The taper schedule editor run on the in-memory screen with scripted keys.
#pragma once

#include <cstdint>
#include <string>

#include "model/units.h"
#include "optimise/optimiser_test_support.h"
#include "optimise/taper_schedule_editor.h"
#include "platform/keyboard.h"
#include "platform/text_screen.h"
#include "program/tvx.h"
#include "support/screen_checks.h"

namespace tvx::testing {

struct EditorRun {
    TextScreen screen;
    ScriptedKeyboard keyboard;
    Tvx tvx;
    bool saved = false;

    EditorRun(int directors, int sections) {
        tvx.console = {&screen, &keyboard};
        useTestColours(tvx.colours);
        tvx.state.adapterCode = 12;
        setUnitLabels(tvx.labels, false);
        makeYagi(tvx.design, directors);
        tvx.design.taperSectionCount = static_cast<std::int16_t>(sections);
    }
    EditorRun& type(const std::string& text) {
        keyboard.type(text);
        return *this;
    }
    EditorRun& press(const std::string& key, int times = 1) {
        for (int i = 0; i < times; ++i)
            keyboard.press(key);
        return *this;
    }
    // Runs the editor; false when the keys ran out with the editor still open.
    bool edit() {
        try {
            saved = editTaperSchedule(tvx);
            return true;
        } catch (const ScriptExhausted&) {
            return false;
        }
    }
    std::string at(int row, int column, const std::string& like) const {
        return textAt(screen, row, column, like);
    }
};

}  // namespace tvx::testing
