// A small editor for one positive number, used by the fed-element, scaling and taper
// dialogs.
#include "model/number_text.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "screen/screen_toolkit.h"

namespace tvx {
namespace {

constexpr std::size_t kTextLimit = 8;

bool isNumberCharacter(const std::string& key) {
    return key.size() == 1 && (key[0] == '.' || (key[0] >= '0' && key[0] <= '9'));
}

std::string_view leftTrimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    return text;
}

// The text in the highlight colours with the underline cursor behind it.
void drawEntryText(Painter paint, const std::string& text, int row, int column) {
    TextScreen& screen = paint.screen;
    useHighlight(paint);
    screen.printAt(row, column + 25, text);
    screen.locate(row, column + 25 + int(text.size()));
    screen.showCursor(true);
}

}  // namespace

NumberEntry numberEntry(Painter paint, Keyboard& keyboard, std::string_view initial, int row,
                        int column) {
    TextScreen& screen = paint.screen;
    std::string text(leftTrimmed(initial));
    useHighlight(paint);
    // Ten highlighted blanks, columns +24 to +33, form the field; the text starts at +25.
    screen.printAt(row, column + 24, std::string(10, ' '));
    drawEntryText(paint, text, row, column);
    for (;;) {
        const std::string key = keyboard.waitKey();
        // Only digits and '.' are appended; every other key goes on to the tests below.
        if (isNumberCharacter(key)) {
            text += key;
            drawEntryText(paint, text, row, column);
        }
        // While the text holds at most eight characters, any key except these four is ignored. A
        // ninth character sends any key on to the tests below, which cut the text back to eight.
        if (text.size() <= kTextLimit && key != keys::Enter && key != keys::Backspace &&
            key != keys::Esc && key != keys::CtrlQ)
            continue;
        if (key == keys::Backspace) {
            if (text.empty()) continue;
            text.pop_back();
            useHighlight(paint);
            // Two blanks erase the removed character and the old cursor cell before the text is
            // redrawn.
            screen.printAt(row, column + 25 + int(text.size()), "  ");
            drawEntryText(paint, text, row, column);
            continue;
        }
        if (key == keys::Esc) return {key, text};
        if (key == keys::Enter) {
            // A lone "0" is accepted. Any other value below 0.0001, such as "0.00", keeps the
            // editor open.
            if (text == "0") return {key, text};
            if (readNumber(text) < 0.0001) continue;
            return {key, text};
        }
        // Ctrl+Q, or a text grown past its limit.
        if (text.size() >= kTextLimit) {
            text.resize(kTextLimit);
            useHighlight(paint);
            screen.printAt(row, column + 25 + int(kTextLimit), " ");
            drawEntryText(paint, text, row, column);
            continue;
        }
        // Ctrl+Q returns the text as typed, with the cursor hidden and the data colour set.
        screen.showCursor(false);
        useColour(paint, paint.colours.dataColor);
        return {key, text};
    }
}

}  // namespace tvx
