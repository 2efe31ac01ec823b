/*
 * Feeds a test's keys from a queue: type, press and typeAhead append entries, each marked with
 * whether pendingKey may take it. waitKey removes entries front first and throws ScriptExhausted
 * once none are left.
 */
#include "platform/keyboard.h"

namespace tvx {

ScriptedKeyboard::ScriptedKeyboard(std::vector<std::string> script) {
    for (auto& key : script)
        press(key);
}

ScriptedKeyboard& ScriptedKeyboard::type(const std::string& keys) {
    for (char c : keys)
        script_.push_back({std::string(1, c), false});
    return *this;
}

ScriptedKeyboard& ScriptedKeyboard::press(const std::string& key) {
    script_.push_back({key, false});
    return *this;
}

ScriptedKeyboard& ScriptedKeyboard::typeAhead(const std::string& key) {
    script_.push_back({key, true});
    return *this;
}

std::string ScriptedKeyboard::waitKey() {
    if (script_.empty()) throw ScriptExhausted();
    std::string key = std::move(script_.front().key);
    script_.pop_front();
    return key;
}

std::string ScriptedKeyboard::pendingKey() {
    // A typed-ahead key queued behind an ordinary one stays out of reach here until waitKey has
    // taken the ordinary key.
    if (script_.empty() || !script_.front().typedAhead) return {};
    return waitKey();
}

}  // namespace tvx
