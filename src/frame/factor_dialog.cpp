// The two factor dialogs of the Auto Options menu: by how much each director's spacing
// grows, and each director's length shrinks, from one director to the next.
#include "frame/menus.h"
#include "frame/quit_restart.h"
#include "model/number_text.h"
#include "platform/keys.h"
#include "screen/menu_keys.h"
#include "screen/screen_toolkit.h"

namespace tvx {

namespace {

// The text that differs between the two dialogs: promptName goes into the prompt, label into the
// confirmation shown after Enter.
struct FactorSpec {
    const char* promptName;
    const char* label;  // names the values in the confirmation
};

FactorSpec specOf(FactorKind kind) {
    return kind == FactorKind::spacing ? FactorSpec{"space increased", "SP(s) "}
                                       : FactorSpec{"Dir shortened", "LEN(s) "};
}

// The factor is drawn in the highlight colours at row 20, column 62, cut to its first 5 text
// characters.
void showFactor(Painter paint, float factor) {
    showFactorField(paint);
    useHighlight(paint);
    paint.screen.printAt(20, 62, numberText(factor).substr(0, 5));
}

void drawFactorDialog(Painter paint, FactorKind kind, float factor) {
    showFactorPrompt(paint, specOf(kind).promptName);
    showFactor(paint, factor);
}

// One + or - press; the limits keep the factors where the generated directors stay
// sensible.
void stepFactor(FactorKind kind, float& factor, const std::string& key) {
    // The spacing factor steps by 0.01: + acts only at or below 2.5, so it can reach about 2.51,
    // and - only at or above 1.01.
    if (kind == FactorKind::spacing) {
        if (key == "+" && factor <= 2.5f) factor += 0.01f;
        if (key == "-" && factor >= 1.01f) factor -= 0.01f;
        return;
    }
    // The length factor steps by 0.001; anything above 1 is then cut back to 1, so 0.9995 plus
    // 0.001 ends at exactly 1.
    if (key == "+" && factor < 1.001f) factor += 0.001f;
    if (key == "-" && factor > 0.75f) factor -= 0.001f;
    if (factor > 1) factor = 1;
}

void confirmFactor(Painter paint, Keyboard& keyboard, ProgramState& state, FactorKind kind) {
    // Enter marks the dimensions as given. The wording depends on whether the form is in edit
    // mode, and any key closes the message.
    state.dimensionsGiven = true;
    clearMessageBox(paint);
    printIn(paint, paint.colours.promptColor, 24, 5, " ENTER:");
    useColour(paint, paint.colours.titleColor);
    const std::string label = specOf(kind).label;
    paint.screen.print(state.designReady ? " To calculate and enter new " + label
                                         : " To save Auto " + label + "set-up values ");
    readMenuKey(keyboard, false);
}

}  // namespace

bool factorDialog(Tvx& tvx, FactorKind kind) {
    CommandState& c = tvx.commands;
    ProgramState& st = tvx.state;
    float& factor = kind == FactorKind::spacing ? st.autoSpacingFactor : st.autoLengthFactor;
    // A spacing factor that was never set (0) starts at 1, the lowest value the minus key leaves
    // it at.
    if (kind == FactorKind::spacing && factor == 0) factor = 1;
    c.lastFactorDialog = kind == FactorKind::spacing ? 1 : 2;
    // Kept so that Esc can put the factor back as it was when the dialog opened.
    const float before = factor;
    drawFactorDialog(tvx, kind, factor);
    for (;;) {
        const std::string key = readMenuKey(*tvx.console.keyboard, false);
        if (key == keys::Enter) {
            c.factorEndedWithEnter = true;
            confirmFactor(tvx, *tvx.console.keyboard, tvx.state, kind);
            return true;
        }
        if (key == keys::Esc) {
            factor = before;
            c.factorEndedWithEnter = false;
            clearMessageBox(tvx);
            return true;
        }
        if (key == keys::CtrlQ) {
            // Returns false only when the quit is confirmed; otherwise the dialog is drawn again
            // with the current factor.
            if (quitCommand(tvx) == CommandResult::quit) return false;
            drawFactorDialog(tvx, kind, factor);
            continue;
        }
        // Any other key goes to stepFactor, which acts only on + and -; the value is redrawn
        // either way.
        stepFactor(kind, factor, key);
        showFactor(tvx, factor);
    }
}

}  // namespace tvx
