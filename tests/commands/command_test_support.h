// Running tvx's command-line modes inside a test, and reading what they print.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "commands/tvx_command_line.h"

namespace tvx::testing {

inline std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The value text of "key": in a one-line JSON object ("" when missing).
inline std::string field(const std::string& line, const std::string& key) {
    const std::string tag = "\"" + key + "\":";
    const std::size_t at = line.find(tag);
    if (at == std::string::npos) return "";
    const std::size_t from = at + tag.size();
    return line.substr(from, line.find_first_of(",}", from) - from);
}

// tvx with these arguments, as from the shell, for its modes; arguments that name no mode
// (the designer's, which needs a terminal) give -1.
inline int tvxCommand(const std::vector<std::string>& arguments, std::ostream& out,
                      std::ostream& err) {
    return runCommandLineMode(arguments, out, err).value_or(-1);
}

struct Outcome {
    int status;
    std::string out, err;
};

// tvx with these arguments, as from the shell.
inline Outcome run(const std::vector<std::string>& arguments) {
    std::ostringstream out, err;
    const int status = tvxCommand(arguments, out, err);
    return {status, out.str(), err.str()};
}

}  // namespace tvx::testing
