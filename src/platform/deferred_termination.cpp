#include "platform/deferred_termination.h"

#include <signal.h>

namespace tvx {
namespace {

constexpr std::array<int, 4> kEndingSignals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// What the handler may touch: a flag of its own, as the handler gets no context.
volatile sig_atomic_t heldBack = 0;

void holdBack(int signalNumber) {
    if (heldBack == 0) heldBack = signalNumber;
}

}  // namespace

DeferredTermination::DeferredTermination() {
    heldBack = 0;
    struct sigaction action {};
    action.sa_handler = holdBack;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
        sigaction(kEndingSignals[i], nullptr, &previous_[i]);
        // A signal ignored from the start (nohup) stays ignored: it never ends the program.
        if (previous_[i].sa_handler != SIG_IGN) sigaction(kEndingSignals[i], &action, nullptr);
    }
}

DeferredTermination::~DeferredTermination() {
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i)
        sigaction(kEndingSignals[i], &previous_[i], nullptr);
    const int signalNumber = heldBack;
    heldBack = 0;
    if (signalNumber == 0) return;
    struct sigaction defaults {};
    defaults.sa_handler = SIG_DFL;
    sigemptyset(&defaults.sa_mask);
    sigaction(signalNumber, &defaults, nullptr);
    raise(signalNumber);
}

int DeferredTermination::pending() {
    return heldBack;
}

}  // namespace tvx
