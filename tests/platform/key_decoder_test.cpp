// Keys as the user's terminal sends them, through a real ncurses screen on a
// pseudo-terminal, and the decoding of get_wch results on its own.
#include <gtest/gtest.h>

#ifndef NCURSES_WIDECHAR
// The wide-character ncurses calls used here, get_wch results and KEY_CODE_YES, need this defined
// before the header.
#define NCURSES_WIDECHAR 1
#endif
#include <ncursesw/curses.h>

#include "platform/curses_keyboard.h"
#include "platform/curses_terminal.h"
#include "platform/key_decoder.h"
#include "platform/keys.h"
#include "platform/pseudo_terminal.h"

namespace tvx {
namespace {

// Turns control and non-ASCII bytes into \xNN so failure messages can be read. For example, byte
// 27 becomes "\x1B".
std::string visible(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        // Only bytes 32 to 126, printable ASCII, pass through unchanged.
        if (c < 32 || c > 126) {
            char hex[8];
            // "\xNN" is four characters plus the terminator, which fits in the 8-byte buffer.
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

struct TypedKey {
    const char* name;
    std::string sent;  // bytes from an xterm-compatible terminal
    std::string expected;
};

// Each entry is typed on its own and must decode to its key text. Ctrl+S has no named key, so its
// raw byte is expected back.
const TypedKey kTypedKeys[] = {
    {"F1", "\x1bOP", keys::F1},
    {"F2", "\x1bOQ", keys::F2},
    {"F3", "\x1bOR", keys::F3},
    {"F4", "\x1bOS", keys::F4},
    {"F5", "\x1b[15~", keys::F5},
    {"F6", "\x1b[17~", keys::F6},
    {"F7", "\x1b[18~", keys::F7},
    {"F8", "\x1b[19~", keys::F8},
    {"F10", "\x1b[21~", keys::F10},
    {"F1 VT220", "\x1b[11~", keys::F1},
    {"Up keypad mode", "\x1bOA", keys::Up},
    {"Down keypad mode", "\x1bOB", keys::Down},
    {"Right keypad mode", "\x1bOC", keys::Right},
    {"Left keypad mode", "\x1bOD", keys::Left},
    {"Up cursor mode", "\x1b[A", keys::Up},
    {"Left cursor mode", "\x1b[D", keys::Left},
    {"PgUp", "\x1b[5~", keys::PgUp},
    {"PgDn", "\x1b[6~", keys::PgDn},
    {"Home", "\x1bOH", keys::Home},
    {"End", "\x1bOF", keys::End},
    {"Home as tmux sends it", "\x1b[1~", keys::Home},
    {"End as tmux sends it", "\x1b[4~", keys::End},
    {"Insert", "\x1b[2~", keys::Insert},
    {"Delete", "\x1b[3~", keys::Delete},
    {"Tab", "\t", keys::Tab},
    {"Enter CR", "\r", keys::Enter},
    {"Enter LF", "\n", keys::Enter},
    {"Keypad Enter", "\x1bOM", keys::Enter},
    {"Backspace DEL", "\x7f", keys::Backspace},
    {"Backspace BS", "\x08", keys::Backspace},
    {"Esc alone", "\x1b", keys::Esc},
    {"Ctrl+A", "\x01", keys::CtrlA},
    {"Ctrl+C", "\x03", keys::CtrlC},
    {"Ctrl+Q", "\x11", keys::CtrlQ},
    {"Ctrl+S", "\x13", "\x13"},
    {"letter", "y", "y"},
    {"digit", "7", "7"},
    {"point", ".", "."},
};

// Members are initialised in declaration order. The pseudo-terminal and screen must exist before
// the terminal that uses them, and the terminal before the keyboard. Reordering them would hand
// out references to objects not yet built.
class TypedKeysTest : public ::testing::Test {
  protected:
    testing::PseudoTerminal pty;
    TextScreen screen;
    // The xterm-256color terminal type selects the key definitions that the sequences in
    // kTypedKeys are written for.
    CursesTerminal terminal{screen, pty.input(), pty.output(), "xterm-256color"};
    CursesKeyboard keyboard{terminal};

    // Polls (never blocks, so a key that is not decoded fails instead of hanging).
    std::string nextKey() {
        // Gives up after 200 empty polls and returns "", so a sequence that is never decoded fails
        // the comparison.
        for (int i = 0; i < 200; ++i) {
            std::string key = keyboard.pollKey();
            if (!key.empty()) return key;
        }
        return "";
    }
};

// Each key is read before the next one is typed, so bytes left over from one sequence would show
// up in the next entry's result.
TEST_F(TypedKeysTest, EachKeyArrivesAsItsKeyText) {
    for (const TypedKey& typed : kTypedKeys) {
        pty.type(typed.sent);
        EXPECT_EQ(visible(nextKey()), visible(typed.expected)) << typed.name;
    }
}

TEST_F(TypedKeysTest, KeysTypedAheadComeInOrder) {
    // Four keys arrive in one write, and each poll must return exactly one of them.
    pty.type("1\x1bOP\x7f\r");
    EXPECT_EQ(nextKey(), "1");
    EXPECT_EQ(nextKey(), keys::F1);
    EXPECT_EQ(nextKey(), keys::Backspace);
    EXPECT_EQ(nextKey(), keys::Enter);
}

TEST_F(TypedKeysTest, UnknownKeysAndNonAsciiCharactersAreSkipped) {
    // The F9 sequence and the two UTF-8 bytes of é give no key text, so nextKey skips them and the
    // first key it returns is "k".
    pty.type("\x1b[20~");  // F9: no use in the programs
    pty.type("\xc3\xa9");  // é
    pty.type("k");
    EXPECT_EQ(nextKey(), "k");
}

TEST_F(TypedKeysTest, PendingKeyNeverWaitsAndWaitKeyReturnsTypedKey) {
    // With nothing typed, pendingKey returns "" at once, while waitKey blocks until a key arrives.
    EXPECT_EQ(keyboard.pendingKey(), "");
    pty.type("\x1bOQ");
    EXPECT_EQ(nextKey(), keys::F2);
    pty.type("q");
    EXPECT_EQ(keyboard.waitKey(), "q");
}

// result is what get_wch returned (OK, KEY_CODE_YES or ERR), and value is the character or key
// code it stored.
struct DecodedCase {
    int result;
    std::uint32_t value;
    std::string expected;
};

TEST(DecodeKeyTest, GetWchResultsBecomeKeyTexts) {
    // Named control codes and function keys map to key texts, and printable ASCII maps to itself.
    // Non-ASCII characters, NUL, F9, resize, mouse events and any ERR result all give "".
    const DecodedCase cases[] = {
        {KEY_CODE_YES, static_cast<std::uint32_t>(KEY_F(1)), keys::F1},
        {KEY_CODE_YES, static_cast<std::uint32_t>(KEY_F(6)), keys::F6},
        {KEY_CODE_YES, static_cast<std::uint32_t>(KEY_F(7)), keys::F7},
        {KEY_CODE_YES, static_cast<std::uint32_t>(KEY_F(8)), keys::F8},
        {KEY_CODE_YES, static_cast<std::uint32_t>(KEY_F(10)), keys::F10},
        {KEY_CODE_YES, KEY_UP, keys::Up},
        {KEY_CODE_YES, KEY_DOWN, keys::Down},
        {KEY_CODE_YES, KEY_LEFT, keys::Left},
        {KEY_CODE_YES, KEY_RIGHT, keys::Right},
        {KEY_CODE_YES, KEY_PPAGE, keys::PgUp},
        {KEY_CODE_YES, KEY_NPAGE, keys::PgDn},
        {KEY_CODE_YES, KEY_HOME, keys::Home},
        {KEY_CODE_YES, KEY_END, keys::End},
        {KEY_CODE_YES, KEY_IC, keys::Insert},
        {KEY_CODE_YES, KEY_DC, keys::Delete},
        {KEY_CODE_YES, KEY_BACKSPACE, keys::Backspace},
        {KEY_CODE_YES, KEY_ENTER, keys::Enter},
        {OK, 127, keys::Backspace},
        {OK, 8, keys::Backspace},
        {OK, 10, keys::Enter},
        {OK, 13, keys::Enter},
        {OK, 9, keys::Tab},
        {OK, 27, keys::Esc},
        {OK, 1, keys::CtrlA},
        {OK, 3, keys::CtrlC},
        {OK, 17, keys::CtrlQ},
        {OK, 'a', "a"},
        {OK, '~', "~"},
        {OK, ' ', " "},
        {OK, 0xE9, ""},
        {OK, 0x2500, ""},
        {OK, 0, ""},
        {KEY_CODE_YES, static_cast<std::uint32_t>(KEY_F(9)), ""},
        {KEY_CODE_YES, KEY_RESIZE, ""},
        {KEY_CODE_YES, KEY_MOUSE, ""},
        {ERR, 'a', ""},
    };
    for (const DecodedCase& c : cases) {
        // Both sides pass through visible, so a mismatch prints readable bytes.
        EXPECT_EQ(visible(decodeKey(c.result, c.value)), visible(c.expected))
            << "result " << c.result << " value " << c.value;
    }
}

}  // namespace
}  // namespace tvx
