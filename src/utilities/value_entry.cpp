/*
 * Runs the number prompt of the utilities program. enterValue draws the prompt, lets editLine read
 * keys, and repeats both until an entry is confirmed or cancelled; then it blanks the entry row
 * and hides the cursor. EntryLine holds the typed text and redraws it in the input colour,
 * starting just past the prompt. Only digits and points are taken. Ctrl+C leaves through the
 * exception that readUtilityKey throws.
 */
#include "utilities/value_entry.h"

#include <optional>

#include "platform/keys.h"
#include "utilities/utility_keys.h"

namespace tvx {
namespace {

constexpr int kEntryRow = 5;
constexpr int kValueColumn = 20;
// "ENTER " is 6 characters, so the prompt ends two columns before textColumn, leaving one blank
// column before the typed text.
constexpr int kPromptColumn = kValueColumn - 7;
// The typed text never reaches this column; with the program's 24-character prompts
// that leaves room for 11 characters.
constexpr int kLimitColumn = 56;
constexpr int kBlankedWidth = 40;

bool isEntryCharacter(const std::string& key) {
    return key.size() == 1 && ((key[0] >= '0' && key[0] <= '9') || key[0] == '.');
}

void drawPrompt(Utilities& u, std::string_view prompt) {
    const UtilityColours& c = u.colours;
    u.screen.setColour(c.utilInputColor, c.utilBackColor);
    u.screen.printAt(24, 38, "[Esc]");
    u.screen.setColour(c.utilTextColor, c.utilBackColor);
    u.screen.printAt(kEntryRow, kPromptColumn, "ENTER ");
    u.screen.print(prompt);
    u.screen.showCursor(true);
}

struct EntryLine {
    Utilities& u;
    int textColumn;
    std::string text;

    int cursorColumn() const { return textColumn + static_cast<int>(text.size()); }

    void append(char c) {
        text += c;
        u.screen.setColour(u.colours.utilInputColor, u.colours.utilBackColor);
        u.screen.printAt(kEntryRow, textColumn, text);
    }

    void removeLast() {
        text.pop_back();
        u.screen.setColour(u.colours.utilInputColor, u.colours.utilBackColor);
        // After pop_back, cursorColumn() is the cell of the removed character, so that cell is
        // blanked and the cursor goes back there.
        u.screen.printAt(kEntryRow, cursorColumn(), " ");
        u.screen.locate(kEntryRow, cursorColumn());
    }
};

// Reads keys until Enter or Esc; returns the text, "" for Esc, or nothing when Enter
// was pressed on an empty text (the entry then starts again).
std::optional<std::string> editLine(Utilities& u, int textColumn) {
    EntryLine line{u, textColumn, {}};
    u.screen.locate(kEntryRow, line.cursorColumn());
    for (;;) {
        const std::string key = readUtilityKey(u);
        // Any other key, including Backspace on an empty line, is ignored.
        if (isEntryCharacter(key)) {
            line.append(key[0]);
            // The character is first appended and then taken off again if it reached kLimitColumn,
            // so it is drawn and blanked at once.
            if (line.cursorColumn() >= kLimitColumn) line.removeLast();
        } else if (key == keys::Backspace && !line.text.empty()) {
            line.removeLast();
        } else if (key == keys::Esc) {
            return std::string();
        } else if (key == keys::Enter && !line.text.empty()) {
            return line.text;
        } else if (key == keys::Enter) {
            return std::nullopt;
        }
    }
}

}  // namespace

std::string enterValue(Utilities& u, std::string_view prompt) {
    const int textColumn = kValueColumn + static_cast<int>(prompt.size());
    std::optional<std::string> text;
    // Every pass redraws the prompt, because an empty Enter returns nothing and editing starts
    // again on a fresh, empty line.
    do {
        drawPrompt(u, prompt);
        text = editLine(u, textColumn);
    } while (!text);
    // The blanking is drawn in the text colour over the prompt and the typed value, from the
    // prompt column onwards.
    u.screen.setColour(u.colours.utilTextColor, u.colours.utilBackColor);
    u.screen.printAt(kEntryRow, kPromptColumn, std::string(kBlankedWidth, ' '));
    u.screen.showCursor(false);
    return *text;
}

}  // namespace tvx
