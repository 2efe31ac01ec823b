#include "platform/curses_terminal.h"

#include <langinfo.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <cstring>

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <ncursesw/curses.h>
#include <ncursesw/term.h>

#include "platform/cell_style.h"
#include "platform/cp437.h"
#include "platform/key_decoder.h"
#include "platform/short_terminal.h"

namespace tvx {
namespace {

constexpr auto kMinimumPresentInterval = std::chrono::milliseconds(16);

// The advice under the messages for a missing or unknown terminal type; messages are
// cut into lines that fit an 80-column terminal.
constexpr const char* kSetTerm =
    "Set TERM to your terminal's type (for example xterm-256color) and start again.";

// The box characters need a UTF-8 locale. Terminals are UTF-8 nearly everywhere
// today, also where LANG is unset (containers, CI): fall back to C.UTF-8 then.
void useUtf8Locale() {
    std::setlocale(LC_ALL, "");
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

// Home and End as many terminals (and tmux) send them, F1-F4 in the VT220 form and the
// arrows in normal cursor mode (for terminals that ignore the keypad switch), where the
// terminal description lacks them.
void defineMissingKeys() {
    struct Sequence {
        const char* bytes;
        int code;
    };
    static constexpr Sequence kSequences[] = {
        {"\x1b[1~", KEY_HOME},  {"\x1b[4~", KEY_END},   {"\x1b[7~", KEY_HOME},
        {"\x1b[8~", KEY_END},   {"\x1b[H", KEY_HOME},   {"\x1b[F", KEY_END},
        {"\x1bOH", KEY_HOME},   {"\x1bOF", KEY_END},    {"\x1b[11~", KEY_F(1)},
        {"\x1b[12~", KEY_F(2)}, {"\x1b[13~", KEY_F(3)}, {"\x1b[14~", KEY_F(4)},
        {"\x1b[A", KEY_UP},     {"\x1b[B", KEY_DOWN},   {"\x1b[C", KEY_RIGHT},
        {"\x1b[D", KEY_LEFT},
    };
    for (const Sequence& sequence : kSequences) {
        if (key_defined(sequence.bytes) == 0) define_key(sequence.bytes, sequence.code);
    }
}

// A terminfo string capability, or "" when the terminal has none. Padding ("$<2>",
// the delays old terminals needed) is dropped: the text is written as it is, also
// from a signal handler, where tputs cannot be used.
std::string capability(const char* name) {
    const char* value = tigetstr(name);
    if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return "";
    std::string text = value;
    for (std::size_t start; (start = text.find("$<")) != std::string::npos;) {
        const std::size_t end = text.find('>', start);
        if (end == std::string::npos) break;
        text.erase(start, end - start + 1);
    }
    return text;
}

// A terminal without an alternate screen (linux console, vt100) keeps what the program
// drew after it ends, and the shell's prompt would land on the frame's bottom line:
// clear it instead, as the programs' own ending does.
std::string leaveScreenSequence() {
    const std::string leave = capability("rmcup");
    return leave.empty() ? capability("clear") : leave;
}

std::string cursorShape(int shape) {
    const std::string setShape = capability("Ss");
    if (setShape.empty()) return "";
    const char* text = tiparm(setShape.c_str(), shape);
    return text != nullptr ? text : "";
}

}  // namespace

CursesTerminal::CursesTerminal(const TextScreen& shown, std::FILE* in, std::FILE* out,
                               const char* typeName)
    : shown_(shown), out_(out) {
    useUtf8Locale();
    const char* type = typeName != nullptr ? typeName : std::getenv("TERM");
    if (type == nullptr || *type == '\0')
        throw TerminalError(std::string("TERM is not set.\n") + kSetTerm);
    screen_ = newterm(type, out, in);
    if (screen_ == nullptr)
        throw TerminalError(std::string("The terminal type \"") + type + "\" is unknown.\n" +
                            kSetTerm);
    set_term(screen_);
    // A terminal that cannot place the cursor (dumb, or a printing terminal) would show
    // every screen as one line run together.
    if (capability("cup").empty()) {
        endwin();
        delscreen(screen_);
        throw TerminalError(std::string("The terminal type \"") + type +
                            "\" cannot place the cursor on the screen.\n" + kSetTerm);
    }
    raw();  // not cbreak: with flow control on, Ctrl+Q and Ctrl+S never arrive
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    intrflush(stdscr, FALSE);
    set_escdelay(25);  // a lone Esc is a key of its own; the default makes it sluggish
    if (has_colors()) {
        start_color();
        assume_default_colors(-1, -1);
        colours_ = COLORS;
    }
    defineMissingKeys();
    // The PC's text cursor is an underline.
    const std::string underline = cursorShape(4);
    std::fputs(underline.c_str(), out_);
    std::fflush(out_);
}

CursesTerminal::~CursesTerminal() {
    const std::string shapeReset = capability("Se");
    std::fputs(shapeReset.c_str(), out_);
    std::fflush(out_);
    // endwin leaves the alternate screen where there is one; elsewhere the screen is
    // cleared after it.
    const std::string clearScreen = capability("rmcup").empty() ? capability("clear") : "";
    endwin();
    std::fputs(clearScreen.c_str(), out_);
    std::fflush(out_);
    delscreen(screen_);
}

std::string CursesTerminal::restoreSequence() const {
    return capability("sgr0") + capability("cnorm") + capability("Se") + capability("rmkx") +
           leaveScreenSequence();
}

bool CursesTerminal::largeEnough() const {
    return LINES >= kShortTerminalRows && COLS >= TextScreen::kColumns;
}

void CursesTerminal::setColourOutput(bool colour) {
    if (colour == colourOutput_) return;
    colourOutput_ = colour;
    invalidate();
}

void CursesTerminal::invalidate() {
    presentedValid_ = false;
    clearok(curscr, TRUE);
}

void CursesTerminal::hold(bool held) {
    if (held_ && !held) invalidate();
    held_ = held;
}

void CursesTerminal::present() {
    lastPresent_ = std::chrono::steady_clock::now();
    if (shown_.beepCount() != beepsRung_) {
        beepsRung_ = shown_.beepCount();
        beep();
    }
    if (held_) return;
    if (!largeEnough()) {
        if (!noticeShown_) showSizeNotice();
        return;
    }
    if (noticeShown_) {
        erase();
        noticeShown_ = false;
        presentedValid_ = false;
    }
    // A terminal a row short shows all rows but one; what each terminal row shows was
    // last drawn is remembered by terminal row, so a change of the row left out sends
    // only the rows that moved.
    const int leftOut = LINES >= TextScreen::kRows ? 0 : rowLeftOut(shown_);
    cellsDrawn_ = 0;
    for (int row = 1; row <= TextScreen::kRows; ++row) {
        const int terminalRow = terminalRowOf(row, leftOut);
        if (terminalRow == 0) continue;
        for (int column = 1; column <= TextScreen::kColumns; ++column) {
            const Cell& cell = shown_.cell(row, column);
            Cell& before = presented_[(terminalRow - 1) * TextScreen::kColumns + (column - 1)];
            if (presentedValid_ && before == cell) continue;
            drawCell(terminalRow, column, cell);
            before = cell;
            ++cellsDrawn_;
        }
    }
    presentedValid_ = true;
    placeCursor(leftOut);
    wnoutrefresh(stdscr);
    doupdate();
}

void CursesTerminal::presentThrottled() {
    if (std::chrono::steady_clock::now() - lastPresent_ >= kMinimumPresentInterval) present();
}

void CursesTerminal::drawCell(int row, int column, const Cell& cell) {
    const CellStyle style = cellStyle(cell, colourOutput_, colours_);
    attr_t attributes = A_NORMAL;
    if (style.bold) attributes |= A_BOLD;
    if (style.reverse) attributes |= A_REVERSE;
    if (style.blink) attributes |= A_BLINK;
    const short pair = style.colour ? pairFor(style.foreground, style.background) : 0;
    const wchar_t text[2] = {static_cast<wchar_t>(cp437ToUnicode(cell.code)), L'\0'};
    cchar_t shown;
    if (setcchar(&shown, text, attributes, pair, nullptr) == OK)
        mvwadd_wch(stdscr, row - 1, column - 1, &shown);
}

// One pair per (foreground, background) in use, counting up from 1 (the graphics
// screens take theirs from the top).
short CursesTerminal::pairFor(short foreground, short background) {
    short& pair = pairs_[(foreground & 15) * 16 + (background & 15)];
    if (pair == 0 && nextPair_ < COLOR_PAIRS) {
        init_pair(nextPair_, foreground, background);
        pair = nextPair_++;
    }
    return pair;
}

void CursesTerminal::placeCursor(int leftOut) {
    const int state = shown_.cursorVisible() ? 1 : 0;
    if (state != cursorState_) {
        curs_set(state);
        cursorState_ = state;
    }
    // A hidden cursor may sit on the row left out; it goes to the row above then.
    const int row = terminalRowOf(shown_.cursorRow(), leftOut);
    const int terminalRow = row != 0 ? row : std::max(shown_.cursorRow() - 1, 1);
    wmove(stdscr, terminalRow - 1, shown_.cursorColumn() - 1);
}

void CursesTerminal::showSizeNotice() {
    erase();
    const std::string size = std::to_string(COLS) + " x " + std::to_string(LINES);
    mvwaddstr(stdscr, 0, 0, "The terminal is too small.");
    mvwaddstr(stdscr, 1, 0, "This program needs 80 x 24,");
    mvwaddstr(stdscr, 2, 0, ("it has " + size + ".").c_str());
    mvwaddstr(stdscr, 3, 0, "Please enlarge the window.");
    curs_set(0);
    cursorState_ = 0;
    wnoutrefresh(stdscr);
    doupdate();
    noticeShown_ = true;
    presentedValid_ = false;
}

void CursesTerminal::handleResize() {
    if (held_) {
        invalidate();  // the picture's owner redraws it; the text waits for release
    } else if (largeEnough()) {
        erase();
        invalidate();
        noticeShown_ = false;
        present();
    } else {
        showSizeNotice();
    }
}

std::string CursesTerminal::readKey(int timeoutMs) {
    while (true) {
        wtimeout(stdscr, timeoutMs < 0 ? -1 : timeoutMs);
        wint_t value = 0;
        const int result = wget_wch(stdscr, &value);
        if (result == ERR) return "";
        if (result == KEY_CODE_YES && value == KEY_RESIZE) {
            handleResize();
        } else if (largeEnough()) {
            std::string key = decodeKey(result, static_cast<std::uint32_t>(value));
            if (!key.empty()) return key;
        }
        // A resize, an unknown key, or a key typed blind while the notice is shown.
        if (timeoutMs >= 0) return "";
    }
}

}  // namespace tvx
