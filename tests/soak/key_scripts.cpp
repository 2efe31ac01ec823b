/*
 * Builds a key script that depends only on its seed. Draw wraps one mt19937_64 and is passed by
 * reference to every helper, so the order of draws fixes the script; adding or moving a draw
 * changes the keys of every seed. keyScript starts with Enter. In 60 of 100 seeds it then types a
 * whole design through typeDesign. After that it appends randomKey picks until the script reaches
 * a drawn length of 20 to 199 keys. keyName turns each key into printable text for the replay line
 * of a failing seed.
 */
#include "key_scripts.h"

#include <random>

#include "platform/keys.h"

namespace tvx::soak {

namespace {

// Draws from the generator's raw output (not a library distribution), so a seed gives
// the same script with every standard library.
class Draw {
  public:
    explicit Draw(std::uint64_t seed) : engine_(seed) {}
    // Takes the engine's raw output modulo n, so the result is in 0..n-1 and n must be above 0;
    // below(13) gives 0 to 12.
    unsigned below(unsigned n) { return static_cast<unsigned>(engine_() % n); }
    // True for 70 of the 100 values when percent is 70, because below(100) < 70 holds for 0..69.
    bool chance(unsigned percent) { return below(100) < percent; }

  private:
    std::mt19937_64 engine_;
};

const std::string kFunctionKeys[] = {keys::F1,           keys::F2, keys::F3, keys::F4,
                                     keys::F5,           keys::F6, keys::F7, keys::extended(66),
                                     keys::extended(67), keys::F10};
const std::string kSteps[] = {keys::Enter, keys::Tab,   keys::Up,        keys::Down,
                              keys::Left,  keys::Right, keys::PgUp,      keys::PgDn,
                              keys::Home,  keys::End,   keys::Backspace, keys::Delete};
const std::string kMenuLetters = "ABCDEFGHILMNOPQRSTUVWXYZ";

// A number a user might type into a field: mostly sensible, sometimes not.
std::string number(Draw& d) {
    static const char* const kNumbers[] = {
        "14.2", "10.5634", "9.99296", "3.16901", "1", "25", "9.29577", "0",   "144", "2.5",
        ".001", "99999",   "-3",      "1E30",    "5", "15", "432",     "0.5", "7.1", "28"};
    // The other 30% of calls build 1 to 8 characters from digits, point, minus and E. That can
    // give text no form accepts, such as "E.-".
    if (d.chance(70)) return kNumbers[d.below(std::size(kNumbers))];
    std::string text;
    const unsigned length = 1 + d.below(8);
    for (unsigned i = 0; i < length; ++i)
        text += "0123456789.-E"[d.below(13)];
    return text;
}

void typeText(std::vector<std::string>& script, const std::string& text) {
    for (char c : text)
        script.emplace_back(1, c);
}

void typeDesign(Draw& d, std::vector<std::string>& script) {
    // Sends "M" in 80% of scripts, otherwise one of A, T, m, a or t.
    script.push_back(d.chance(80) ? "M" : std::string(1, "ATmat"[d.below(5)]));
    for (const char* value : {"14.2", "10.5634", "9.99296", "3.16901"}) {
        typeText(script, value);
        script.push_back(keys::Enter);
    }
    script.push_back(d.chance(80) ? "Y" : "N");
    for (const char* value : {"1", "25", "3.16901", "9.29577"}) {
        typeText(script, value);
        script.push_back(keys::Enter);
    }
}

void randomKey(Draw& d, std::vector<std::string>& script) {
    // Bands of kind out of 100: 0-24 a number (25%), 25-44 a step key (20%), 45-57 a function key
    // (13%), 58-79 a letter (22%), 80-89 Esc (10%), 90-93 Ctrl+A (4%), 94-96 Ctrl+Q (3%), 97-99 a
    // single digit or point (3%).
    const unsigned kind = d.below(100);
    if (kind < 25) {
        typeText(script, number(d));
        if (d.chance(80)) script.push_back(keys::Enter);
    } else if (kind < 45) {
        script.push_back(kSteps[d.below(std::size(kSteps))]);
    } else if (kind < 58) {
        script.push_back(kFunctionKeys[d.below(std::size(kFunctionKeys))]);
    } else if (kind < 80) {
        const char letter = kMenuLetters[d.below(kMenuLetters.size())];
        // Adding 32 to an ASCII capital gives its lower-case letter, so each letter is sent in
        // either case.
        script.emplace_back(1, d.chance(50) ? letter : static_cast<char>(letter + 32));
    } else if (kind < 90) {
        script.push_back(keys::Esc);
    } else if (kind < 94) {
        script.push_back(keys::CtrlA);
    } else if (kind < 97) {
        script.push_back(keys::CtrlQ);
        // The answer to Ctrl+Q is N in 97% of cases, so a script nearly always goes on after it.
        script.push_back(d.chance(97) ? "N" : "Y");
    } else {
        script.emplace_back(1, "0123456789."[d.below(11)]);
    }
}

}  // namespace

std::vector<std::string> keyScript(std::uint64_t seed) {
    Draw d(seed);
    std::vector<std::string> script{keys::Enter};  // the start-up notice
    if (d.chance(60)) typeDesign(d, script);
    // The length is checked only between whole randomKey calls, so a typed number can carry the
    // script past it. The initial Enter plus typeDesign already makes 53 keys, so a design script
    // with a drawn length of 53 or less gets no random keys.
    const unsigned keys = 20 + d.below(180);
    while (script.size() < keys)
        randomKey(d, script);
    return script;
}

std::string keyName(const std::string& key) {
    // A two-byte key whose first byte is NUL is named by its second byte, so "\0" followed by byte
    // 59 gives "ext59".
    if (key.size() == 2 && key[0] == '\0') return "ext" + std::to_string(int(key[1]));
    // A control byte plus 64 gives its caret letter: byte 1 becomes "^A" and byte 17 becomes "^Q".
    if (key.size() == 1 && static_cast<unsigned char>(key[0]) < 32)
        return "^" + std::string(1, static_cast<char>(key[0] + 64));
    return key;
}

}  // namespace tvx::soak
