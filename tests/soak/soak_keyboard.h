// The soak's keyboard: a scripted keyboard that checks the whole program before it
// hands out each key, and counts the look-ups for a pending key between two reads so a
// loop that never comes back to a key read is caught.
#pragma once

#include <functional>
#include <string>

#include "optimise/optimiser_trial.h"
#include "platform/keyboard.h"

namespace tvx::soak {

// Thrown when the program polled for pending keys more often than any command may
// between two key reads.
class RunawayLoop : public std::runtime_error {
  public:
    RunawayLoop() : std::runtime_error("no key read within the bound of analyses") {}
};

class CheckingKeyboard : public Keyboard {
  public:
    // Look-ups of a pending key allowed between two key reads: every analysis of an
    // optimiser looks once; a run ends at its bound of analyses, then resonates the fed
    // element (a loop of its own bound) and runs its ending.
    static constexpr long kPendingBound = long(kRunAnalysisBound + 2 * kLoopAnalysisBound);

    CheckingKeyboard(ScriptedKeyboard& script, std::function<void()> check)
        : script_(script), check_(std::move(check)) {}

    std::string waitKey() override { return read(); }
    std::string pollKey() override { return read(); }
    std::string pendingKey() override {
        if (++pendingSinceRead_ > kPendingBound) throw RunawayLoop();
        return script_.pendingKey();
    }

    long keysRead() const { return keysRead_; }

  private:
    std::string read() {
        check_();
        pendingSinceRead_ = 0;
        std::string key = script_.waitKey();
        ++keysRead_;
        return key;
    }

    ScriptedKeyboard& script_;
    std::function<void()> check_;
    long pendingSinceRead_ = 0;
    long keysRead_ = 0;
};

}  // namespace tvx::soak
