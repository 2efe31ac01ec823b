#include "platform/terminal_session.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <optional>

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <ncursesw/curses.h>

#include "platform/curses_keyboard.h"
#include "platform/curses_terminal.h"
#include "platform/terminal_restore.h"

namespace tvx {
namespace {

void requireTerminal() {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
        throw TerminalError(
            "This program works on a terminal: its input and output must not be\n"
            "redirected or piped.");
}

bool noColourRequested() {
    const char* value = std::getenv("NO_COLOR");
    return value != nullptr && *value != '\0';
}

}  // namespace

// Members in the order they take over the terminal; they give it back in reverse:
// curses ends before the signal handlers are removed.
struct TerminalSession::Impl {
    TextScreen screen;
    TerminalRestore restore{STDIN_FILENO, STDOUT_FILENO};
    CursesTerminal terminal{screen, stdin, stdout};
    CursesKeyboard keyboard{terminal, STDIN_FILENO};
};

TerminalSession::TerminalSession() {
    requireTerminal();
    impl_ = std::make_unique<Impl>();
    impl_->restore.setRestoreSequence(impl_->terminal.restoreSequence());
    impl_->terminal.setColourOutput(!monochromeDisplay());
}

TerminalSession::~TerminalSession() = default;

TextScreen& TerminalSession::screen() {
    return impl_->screen;
}

Keyboard& TerminalSession::keyboard() {
    return impl_->keyboard;
}

bool TerminalSession::monochromeDisplay() const {
    return impl_->terminal.colours() < 8 || noColourRequested();
}

void TerminalSession::setColourOutput(bool colour) {
    impl_->terminal.setColourOutput(colour);
}

void TerminalSession::present() {
    impl_->terminal.present();
}

void TerminalSession::invalidate() {
    impl_->terminal.invalidate();
}

void TerminalSession::holdTextScreen(bool hold) {
    impl_->terminal.hold(hold);
}

int runInTerminal(const std::function<SessionExit(TerminalSession&)>& body) {
    std::optional<TerminalSession> session;
    try {
        session.emplace();
    } catch (const TerminalError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    SessionExit result;
    try {
        result = body(*session);
    } catch (const TerminalSignal& ended) {
        // The program has done on its way out what it must (the designer's rescue).
        session.reset();
        return 128 + ended.signalNumber();
    } catch (...) {
        session.reset();  // the terminal is usable again before anyone reports the error
        throw;
    }
    session.reset();
    if (!result.afterExit.empty()) {
        std::fputs(result.afterExit.c_str(), stdout);
        std::fflush(stdout);
    }
    return result.status;
}

}  // namespace tvx
