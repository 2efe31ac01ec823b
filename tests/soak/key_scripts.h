// Random but plausible key scripts for the whole designer, each one a function of its
// seed alone, so a failing seed replays the same keys.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tvx::soak {

// The keys of script `seed`: the notice passed, now and then a design typed in the first
// pass, then digits, points, Enter, Tab, arrows, Esc, F1 to F10, menu letters, Ctrl+A
// and Ctrl+Q (nearly always answered N).
std::vector<std::string> keyScript(std::uint64_t seed);

// A key as a readable name, for the replay of a failing script.
std::string keyName(const std::string& key);

}  // namespace tvx::soak
