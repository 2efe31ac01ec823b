/*
 * Turns one result of an ncurses wide-character read into the program's key names. A KEY_CODE_YES
 * result names a function or cursor key, and an OK result names a character. Any other result, or
 * a code with no mapping, becomes the empty string.
 */
#include "platform/key_decoder.h"

#ifndef NCURSES_WIDECHAR
// Defined before the curses header is included, so that header declares its wide-character
// interface.
#define NCURSES_WIDECHAR 1
#endif
#include <ncursesw/curses.h>

#include "platform/keys.h"

namespace tvx {
namespace {

std::string decodeFunctionKey(std::uint32_t code) {
    switch (code) {
        // Only F1 to F7 and F10 are mapped, so F8, F9 and higher function keys come back empty.
        case KEY_F(1):
            return keys::F1;
        case KEY_F(2):
            return keys::F2;
        case KEY_F(3):
            return keys::F3;
        case KEY_F(4):
            return keys::F4;
        case KEY_F(5):
            return keys::F5;
        case KEY_F(6):
            return keys::F6;
        case KEY_F(7):
            return keys::F7;
        case KEY_F(10):
            return keys::F10;
        case KEY_UP:
            return keys::Up;
        case KEY_DOWN:
            return keys::Down;
        case KEY_LEFT:
            return keys::Left;
        case KEY_RIGHT:
            return keys::Right;
        case KEY_PPAGE:
            return keys::PgUp;
        case KEY_NPAGE:
            return keys::PgDn;
        case KEY_HOME:
            return keys::Home;
        case KEY_END:
            return keys::End;
        case KEY_IC:
            return keys::Insert;
        case KEY_DC:
            return keys::Delete;
        case KEY_BACKSPACE:
            return keys::Backspace;
        case KEY_ENTER:
            return keys::Enter;
        default:
            return "";
    }
}

std::string decodeCharacter(std::uint32_t character) {
    switch (character) {
        // Both 8 and 127 are read as Backspace because terminals send either one, and both 10 and
        // 13 are read as Enter.
        case 8:
        case 127:
            return keys::Backspace;
        case 10:
        case 13:
            return keys::Enter;
        default:
            break;
    }
    // Control keys (Ctrl+A, Ctrl+C, Tab, Ctrl+Q, Esc ...) and printable ASCII pass as
    // themselves; the programs type nothing beyond ASCII.
    if (character >= 1 && character <= 126) return std::string(1, static_cast<char>(character));
    // Reached for 0 and for codes above 127, which covers all non-ASCII characters.
    return "";
}

}  // namespace

std::string decodeKey(int result, std::uint32_t value) {
    if (result == KEY_CODE_YES) return decodeFunctionKey(value);
    if (result == OK) return decodeCharacter(value);
    // ERR and any other result give the empty string.
    return "";
}

}  // namespace tvx
