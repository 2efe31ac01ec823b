// The keyboard: key texts (see keys.h), read three ways.
#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

namespace tvx {

class Keyboard {
  public:
    virtual ~Keyboard() = default;
    // Waits for a key. The screen is brought up to date first.
    virtual std::string waitKey() = 0;
    // One turn of a polling loop: the pending key, or "" after a short wait for one,
    // so that a loop around it never spins the CPU.
    virtual std::string pollKey() = 0;
    // The pending key or "" at once, never waiting (the optimisers' abort test).
    virtual std::string pendingKey() = 0;
};

// Thrown by a terminal's keyboard when SIGHUP or SIGTERM arrived (the terminal was
// closed or the program was told to end): the program unwinds to its top, where the
// designer rescues an unsaved design, and ends with status 128 + the signal's number.
// Not a std::exception, so that no handler meant for failures swallows it.
class TerminalSignal {
  public:
    explicit TerminalSignal(int signalNumber) : signalNumber_(signalNumber) {}
    int signalNumber() const { return signalNumber_; }

  private:
    int signalNumber_;
};

// Thrown by ScriptedKeyboard when a program asks for more keys than the script holds.
class ScriptExhausted : public std::runtime_error {
  public:
    ScriptExhausted() : std::runtime_error("keyboard script used up") {}
};

// Keys for tests. waitKey and pollKey hand out the script in order and throw
// ScriptExhausted when it is used up, so a test can never hang. pendingKey only
// takes keys queued with typeAhead (keys pressed while the program works).
class ScriptedKeyboard : public Keyboard {
  public:
    ScriptedKeyboard() = default;
    explicit ScriptedKeyboard(std::vector<std::string> script);

    // Queues keys; a multi-character text that is not an extended key is split into
    // single characters, so type("14.2") queues four keys.
    ScriptedKeyboard& type(const std::string& keys);
    ScriptedKeyboard& press(const std::string& key);
    // Queues a key that pendingKey may take.
    ScriptedKeyboard& typeAhead(const std::string& key);

    std::string waitKey() override;
    std::string pollKey() override { return waitKey(); }
    std::string pendingKey() override;

    bool empty() const { return script_.empty(); }
    std::size_t remaining() const { return script_.size(); }

  private:
    struct Entry {
        std::string key;
        bool typedAhead;
    };
    std::deque<Entry> script_;
};

}  // namespace tvx
