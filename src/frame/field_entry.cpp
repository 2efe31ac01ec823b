#include "frame/field_entry.h"

#include <cmath>
#include <optional>

#include "frame/form_fields.h"
#include "model/number_text.h"
#include "optimise/automatic_design.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "screen/form_notice.h"
#include "screen/screen_toolkit.h"

namespace tvx {
namespace {

constexpr std::size_t kTypedLimit = 7;

int rowOf(const ProgramState& state) {
    return state.formRow;
}
int columnOf(const ProgramState& state) {
    return state.formColumn;
}
bool editMode(const ProgramState& state) {
    return state.designReady;
}

bool isTypingKey(const std::string& key) {
    return key.size() == 1 && key[0] >= '.' && key[0] <= ':';
}

bool isCommandKey(const std::string& key) {
    return key == keys::F1 || key == keys::F2 || key == keys::F3 || key == keys::F4 ||
           key == keys::F5 || key == keys::F6 || key == keys::F7 || key == keys::F8 ||
           key == keys::CtrlQ || key == keys::CtrlA || key == keys::Esc;
}

// The next key; a command's forced Enter comes first. Ctrl+C means Ctrl+Q here, so a
// stray Ctrl+C passes through the quit confirmation and never loses a design.
std::string readKey(Keyboard& keyboard, CommandState& commands) {
    if (commands.forcedEnter) {
        commands.forcedEnter = false;
        return keys::Enter;
    }
    std::string key = keyboard.pollKey();
    return key == keys::CtrlC ? keys::CtrlQ : key;
}

// The number the typed text stands for; what cannot be a design value reads as a
// value beyond every limit, so it is refused like any other value out of range.
float valueOfText(const std::string& text) {
    const double value = readNumber(std::string_view(text).substr(0, 8));
    if (!std::isfinite(value) || std::abs(value) > 1e30) return 1e30f;
    return float(value);
}

void showValueHighlighted(Painter paint, const ProgramState& state, float value) {
    useHighlight(paint);
    showValue(paint, rowOf(state), columnOf(state), value);
}

void drawTypedText(Painter paint, const ProgramState& state, const FormState& form) {
    TextScreen& screen = paint.screen;
    const std::string& text = form.editText;
    if (!editMode(state)) {
        std::string shown = " " + text;
        shown.resize(8, ' ');
        useHighlight(paint);
        screen.printAt(rowOf(state), columnOf(state), shown);
        screen.locate(rowOf(state), columnOf(state) + 1 + int(text.size()));
        return;
    }
    // Typed characters over the shown value, in a brighter colour; the rest of the old
    // value is blanked so that the field never shows a mixture of old and new digits.
    const CellColours typed = typedTextColours(paint.colours, state);
    screen.setColour(typed.foreground, typed.background);
    screen.printAt(rowOf(state), columnOf(state) + 1, text);
    useHighlight(paint);
    screen.print(std::string(kTypedLimit - text.size(), ' '));
    screen.locate(rowOf(state), columnOf(state) + 1 + int(text.size()));
}

void discardEntry(Tvx& tvx) {
    FormState& form = tvx.form;
    form.editText.clear();
    form.typedCount = 0;
    form.fieldValue = 0;
    showValueHighlighted(tvx, tvx.state, 0);
    removeRangeHint(tvx);
}

// Edit mode: the entry is dropped and the field shows its stored value again.
void reopenWithStoredValue(Tvx& tvx) {
    FormState& form = tvx.form;
    form.editText.clear();
    form.typedCount = 0;
    form.fieldValue = storedValue(tvx.design, tvx.state, rowOf(tvx.state), columnOf(tvx.state));
    showValueHighlighted(tvx, tvx.state, form.fieldValue);
}

// While edit mode's highlight is on the diameter field, Tab steps through the elements.
void showDiameterHint(Painter paint, const ProgramState& state, FormState& form) {
    if (!editMode(state) || !isDiameterField(rowOf(state), columnOf(state))) return;
    printIn(paint, paint.colours.promptColor, 16, 54, "    Tab: Steps El's");
    form.diameterHintShown = true;
}

bool outOfRange(const FormState& form) {
    return form.fieldValue > form.fieldMax ||
           (form.fieldValue < form.fieldMin && form.typedCount > 3);
}

void typeCharacter(Tvx& tvx, const std::string& key) {
    FormState& form = tvx.form;
    if (form.editText.size() >= kTypedLimit) return;
    form.editText += key;
    form.typedCount = int(form.editText.size());
    form.fieldValue = valueOfText(form.editText);
    if (outOfRange(form)) showRangeHint(tvx, tvx.form);
    drawTypedText(tvx, tvx.state, tvx.form);
}

void eraseCharacter(Tvx& tvx) {
    FormState& form = tvx.form;
    if (!form.editText.empty()) {
        useHighlight(tvx);
        screenOf(tvx).printAt(rowOf(tvx.state), columnOf(tvx.state) + int(form.editText.size()),
                              " ");
        form.editText.pop_back();
        form.typedCount = int(form.editText.size());
        form.fieldValue = valueOfText(form.editText);
        screenOf(tvx).locate(rowOf(tvx.state), columnOf(tvx.state) + 1 + int(form.editText.size()));
    }
    if (editMode(tvx.state) && form.editText.empty()) reopenWithStoredValue(tvx);
}

// Whether the current phase acts on a step key here.
bool stepKeyApplies(const ProgramState& state, const FormState& form, const std::string& key) {
    if (!editMode(state)) return key == keys::Tab && rowOf(state) > kFrequencyRow;
    if (key == keys::Up || key == keys::Down) return form.editText.empty();
    if (key == keys::Left || key == keys::Right) return true;
    return key == keys::Tab && isDiameterField(rowOf(state), columnOf(state));
}

void openField(Tvx& tvx) {
    FormState& form = tvx.form;
    drawBottomKeys(tvx);
    form.editText.clear();
    form.typedCount = 0;
    if (!editMode(tvx.state) && form.stepBackRow == 0) form.fieldValue = 0;
    redrawOpenField(tvx);
    showModeIndicator(tvx, tvx.state, tvx.commands);
    // The automatic mode with default dimensions picks its director factors for the
    // element count whenever its mode is shown; the diameter field, opened once the
    // count is known, is where the automatic design gets them.
    if (tvx.state.modeCode == EntryMode::automatic && tvx.commands.autoOption == "D")
        setAutoFactors(tvx);
    screenOf(tvx).showCursor(true);
}

// Hands a command key over. Returns the outcome when the field cannot go on; otherwise
// the field is restored (position, label, limits, typed text) and its loop goes on.
std::optional<FieldOutcome> runCommand(Tvx& tvx, const FormServices& services,
                                       const std::string& key) {
    const int row = rowOf(tvx.state);
    const int column = columnOf(tvx.state);
    const float phase = tvx.state.designReady;
    const CommandResult result = services.commandKey(tvx, key);
    const FieldOutcome leave{FieldEnd::command, key, result};
    if (result != CommandResult::resumeField && result != CommandResult::reopenField) return leave;
    if (tvx.state.designReady != phase) return leave;
    if (editMode(tvx.state) && result == CommandResult::reopenField) return leave;
    if (!editMode(tvx.state) && tvx.design.frequency == 0 && row != kFrequencyRow)
        return FieldOutcome{FieldEnd::command, key, CommandResult::startFirstPass};
    setUpField(tvx.form, tvx.labels, tvx.state, row, column);
    redrawOpenField(tvx);
    return std::nullopt;
}

}  // namespace

CellColours typedTextColours(const ColourRoles& c, const ProgramState& state) {
    if (c.highlightForeColor == 0 || c.highlightBackColor == 0 || c.highlightBackColor == 1)
        return {c.highlightForeColor == 15 ? 14 : 15, c.highlightBackColor};
    if (state.monochrome) return {14, 7};
    const int brighter = c.highlightForeColor + 8;
    return {brighter <= 15 ? brighter : c.highlightBackColor + 7, c.highlightBackColor};
}

void showRangeHint(Painter paint, FormState& form) {
    printIn(paint, paint.colours.blinkColor, 16, 55,
            "► " + std::string(fieldTagText(form.fieldTag)) + standardForm(form.fieldMin) + " TO " +
                standardForm(form.fieldMax));
    form.rangeHintShown = true;
}

void removeRangeHint(Tvx& tvx) {
    if (!tvx.form.rangeHintShown) return;
    printIn(tvx, tvx.colours.textColor, 16, 54, std::string(25, ' '));
    tvx.form.rangeHintShown = false;
    showDiameterHint(tvx, tvx.state, tvx.form);
}

void redrawOpenField(Tvx& tvx) {
    const FormState& form = tvx.form;
    printIn(tvx, tvx.colours.textColor, rowOf(tvx.state), tvx.state.labelColumn, form.fieldLabel);
    if (form.editText.empty())
        showValueHighlighted(tvx, tvx.state, form.fieldValue);
    else
        drawTypedText(tvx, tvx.state, tvx.form);
    showDiameterHint(tvx, tvx.state, tvx.form);
    if (form.rangeHintShown) showRangeHint(tvx, tvx.form);
    screenOf(tvx).locate(rowOf(tvx.state), columnOf(tvx.state) + 1 + int(form.editText.size()));
}

FieldOutcome enterField(Tvx& tvx, const FormServices& services) {
    FormState& form = tvx.form;
    openField(tvx);
    for (;;) {
        showPostedNotice(tvx, tvx.form);
        const bool forced = tvx.commands.forcedEnter;
        const std::string key = readKey(*tvx.console.keyboard, tvx.commands);
        if (key.empty()) continue;
        if (!forced) dismissNotice(tvx, tvx.form);  // a command's own Enter is not the user's key
        if ((form.fieldValue < form.fieldMin && form.typedCount > 3) ||
            (key == keys::Backspace && form.fieldValue > form.fieldMax))
            discardEntry(tvx);
        if (isTypingKey(key)) {
            typeCharacter(tvx, key);
        } else if (key == keys::Enter) {
            if (form.fieldValue >= form.fieldMin && form.fieldValue <= form.fieldMax)
                return {FieldEnd::accepted, key};
        } else if (key == keys::Backspace) {
            eraseCharacter(tvx);
        } else if (key == keys::Esc && editMode(tvx.state) && !form.editText.empty()) {
            useHighlight(tvx);
            blankField(tvx, tvx.state);
            removeRangeHint(tvx);
            drawBottomKeys(tvx);
            reopenWithStoredValue(tvx);
        } else if (key == keys::Tab || key == keys::Up || key == keys::Down || key == keys::Left ||
                   key == keys::Right) {
            if (stepKeyApplies(tvx.state, tvx.form, key)) return {FieldEnd::navigation, key};
        } else if (isCommandKey(key) && services.commandKey) {
            if (auto outcome = runCommand(tvx, services, key)) return *outcome;
        }
    }
}

}  // namespace tvx
