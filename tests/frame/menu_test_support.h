// The designer run on the in-memory screen with the real command loop: the form, its
// menus and the file dialogs, driven by scripted keys in a folder of its own.
#pragma once

#include <optional>
#include <string>

#include "form_test_support.h"
#include "frame/command_handoff.h"
#include "frame/designer_form_services.h"
#include "frame/designer_session.h"
#include "frame/main_form.h"
#include "model/units.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "platform/text_screen.h"
#include "screen/screen_toolkit.h"
#include "support/temp_folder.h"
#include "support/three_element_design.h"

namespace tvx::testing {

struct DesignerRun {
    test::TempFolder folder;
    TextScreen screen;
    ScriptedKeyboard keyboard;
    Tvx tvx;

    explicit DesignerRun(bool feet = false) {
        tvx.console = {&screen, &keyboard};
        tvx.environment.folder = folder.path();
        useTestColours(tvx.colours);
        ProgramState& st = tvx.state;
        st.unitsFeet = feet ? 1.0f : 0.0f;
        st.dataInFeet = st.unitsFeet != 0;
        st.adapterCode = 12;
        st.diameterElement = 1;
        st.formRow = 4;
        st.formColumn = 41;
        st.labelColumn = 4;
        st.autoSpacingFactor = 1;
        st.autoLengthFactor = 0.99f;
        st.noticeShown = true;
        folder.write("TVXD.INF", feet ? " 1 \r\n 12 \r\n" : " 0 \r\n 12 \r\n");
        setUnitLabels(tvx.labels, tvx.state.unitsFeet != 0);
        drawMainFrame(tvx);
        drawResultsBox(tvx);
        drawMessageBox(tvx);
        drawKeyHelp(tvx);
    }

    // The form with the command loop until it ends; nothing when the keys ran out
    // first (the screen then shows what waits for the next key).
    std::optional<FormExit> runForm() {
        try {
            return runMainForm(tvx, designerFormServices(handleCommandKey));
        } catch (const ScriptExhausted&) {
            return std::nullopt;
        }
    }

    // One command key handed over as the form does it.
    std::optional<CommandResult> command(const std::string& key) {
        try {
            return handleCommandKey(tvx, key);
        } catch (const ScriptExhausted&) {
            return std::nullopt;
        }
    }

    DesignerRun& type(const std::string& text) {
        keyboard.type(text);
        return *this;
    }
    DesignerRun& press(const std::string& key) {
        keyboard.press(key);
        return *this;
    }
    DesignerRun& enter(const std::string& value) { return type(value).press(keys::Enter); }

    // The 3-element design at 14.2 MHz, typed in the first pass.
    DesignerRun& typeDesign() {
        tvx.state.modeCode = EntryMode::manual;
        enter("14.2").enter("10.5634").enter("9.99296").enter("3.16901");
        type("Y").enter("1").enter("25").enter("3.16901").enter("9.29577");
        return *this;
    }

    // The design analysed and in edit mode, with the keys used up.
    void readyDesign() {
        typeDesign();
        runForm();
    }

    std::string at(int row, int column, const std::string& like) const {
        return textAt(screen, row, column, like);
    }
    bool shows(int row, int column, const std::string& text) const {
        return at(row, column, text) == text;
    }
};

}  // namespace tvx::testing
