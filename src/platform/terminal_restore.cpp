#include "platform/terminal_restore.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace tvx {
namespace {

constexpr std::array<int, 8> kSignals = {SIGINT,  SIGTERM, SIGHUP, SIGQUIT,
                                         SIGSEGV, SIGABRT, SIGFPE, SIGBUS};

// A signal handler gets no context, so what it needs lives here, in storage that
// needs no allocation: the one piece of state of this library outside the structs
// programs pass around. Only one terminal session exists at a time.
struct RestoreState {
    volatile sig_atomic_t armed = 0;
    volatile sig_atomic_t pendingSignal = 0;  // the ending signal left to the main path
    int inputFd = -1;
    int outputFd = -1;
    termios original{};
    bool haveOriginal = false;
    char sequence[512] = {};
    std::size_t sequenceLength = 0;
    std::array<struct sigaction, kSignals.size()> previous{};
};

RestoreState restoreState;

void writeAll(int fd, const char* bytes, std::size_t length) {
    while (length > 0) {
        const ssize_t written = ::write(fd, bytes, length);
        if (written <= 0) return;
        bytes += written;
        length -= static_cast<std::size_t>(written);
    }
}

// Only async-signal-safe calls: write and tcsetattr.
void restoreTerminal() {
    RestoreState& state = restoreState;
    if (!state.armed) return;
    state.armed = 0;
    writeAll(state.outputFd, state.sequence, state.sequenceLength);
    if (state.haveOriginal) tcsetattr(state.inputFd, TCSADRAIN, &state.original);
}

// Ctrl+C and Ctrl+\ (where the terminal sends them, or kill -INT / -QUIT) end a
// program as surely as a hang-up, so they too save the design first.
bool endsOnMainPath(int signalNumber) {
    return signalNumber == SIGHUP || signalNumber == SIGTERM || signalNumber == SIGINT ||
           signalNumber == SIGQUIT;
}

void onSignal(int signalNumber) {
    RestoreState& state = restoreState;
    if (endsOnMainPath(signalNumber) && state.armed) {
        // The first one ends the program on its main path; the ones after it wait for
        // that ending rather than cut it short.
        if (state.pendingSignal == 0) state.pendingSignal = signalNumber;
        return;
    }
    restoreTerminal();
    // The default action ends the process as the signal would have without us; a
    // crash signal raised by a faulting instruction strikes again on return.
    struct sigaction defaults {};
    defaults.sa_handler = SIG_DFL;
    sigemptyset(&defaults.sa_mask);
    sigaction(signalNumber, &defaults, nullptr);
    raise(signalNumber);
}

}  // namespace

TerminalRestore::TerminalRestore(int inputFd, int outputFd) {
    RestoreState& state = restoreState;
    state.inputFd = inputFd;
    state.outputFd = outputFd;
    state.haveOriginal = tcgetattr(inputFd, &state.original) == 0;
    state.sequenceLength = 0;
    state.pendingSignal = 0;
    state.armed = 1;
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < kSignals.size(); ++i)
        sigaction(kSignals[i], &action, &state.previous[i]);
}

TerminalRestore::~TerminalRestore() {
    RestoreState& state = restoreState;
    state.armed = 0;
    for (std::size_t i = 0; i < kSignals.size(); ++i)
        sigaction(kSignals[i], &state.previous[i], nullptr);
}

void TerminalRestore::setRestoreSequence(const std::string& sequence) {
    RestoreState& state = restoreState;
    const std::size_t length = std::min(sequence.size(), sizeof state.sequence);
    state.sequenceLength = 0;
    std::memcpy(state.sequence, sequence.data(), length);
    state.sequenceLength = length;
}

void TerminalRestore::restoreNow() {
    restoreTerminal();
}

int TerminalRestore::pendingSignal() {
    return restoreState.pendingSignal;
}

}  // namespace tvx
