// The parameter texts of the SGR (attribute and colour) escape sequences in terminal
// output: "\x1b[0;1;7m" gives "0;1;7".
#pragma once

#include <string>
#include <vector>

namespace tvx::test {

inline std::vector<std::string> sgrParameterTexts(const std::string& output) {
    std::vector<std::string> found;
    for (std::size_t at = output.find("\x1b["); at != std::string::npos;
         at = output.find("\x1b[", at + 1)) {
        const std::size_t first = at + 2;
        const std::size_t end = output.find_first_not_of("0123456789;:", first);
        if (end != std::string::npos && output[end] == 'm')
            found.push_back(output.substr(first, end - first));
    }
    return found;
}

}  // namespace tvx::test
