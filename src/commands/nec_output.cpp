#include "commands/nec_output.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/text_lines.h"

namespace tvx {

namespace {

// The blank-separated words of a line read as numbers; stops at the first word that
// is not one.
std::vector<double> leadingNumbers(std::string_view line) {
    std::vector<double> numbers;
    std::size_t at = 0;
    while (true) {
        at = line.find_first_not_of(" \t", at);
        if (at == std::string_view::npos) break;
        const std::size_t end = std::min(line.find_first_of(" \t", at), line.size());
        const std::string word(line.substr(at, end - at));
        char* stop = nullptr;
        const double value = std::strtod(word.c_str(), &stop);
        if (stop == word.c_str() || *stop != '\0') break;
        numbers.push_back(value);
        at = end;
    }
    return numbers;
}

// The index of the first line after `from` that holds `heading`, or lines.size().
std::size_t lineAfter(const std::vector<std::string_view>& lines, std::string_view heading,
                      std::size_t from = 0) {
    for (std::size_t i = from; i < lines.size(); ++i) {
        if (lines[i].find(heading) != std::string_view::npos) return i + 1;
    }
    return lines.size();
}

// The impedance on the first data line of the antenna input parameters: tag, segment,
// voltage, current, impedance (real, imaginary), ...
bool readImpedance(const std::vector<std::string_view>& lines, Results& results) {
    for (std::size_t i = lineAfter(lines, "ANTENNA INPUT PARAMETERS"); i < lines.size(); ++i) {
        const std::vector<double> numbers = leadingNumbers(lines[i]);
        if (numbers.size() >= 8) {
            results.feedResistance = static_cast<float>(numbers[6]);
            results.feedReactance = static_cast<float>(numbers[7]);
            return true;
        }
    }
    return false;
}

// The total gain at azimuth 0 and 180 in the rows theta, phi, vertical, horizontal,
// total, ... of the radiation pattern.
bool readGains(const std::vector<std::string_view>& lines, Results& results) {
    std::optional<double> forward, backward;
    for (std::size_t i = lineAfter(lines, "RADIATION PATTERNS"); i < lines.size(); ++i) {
        const std::vector<double> numbers = leadingNumbers(lines[i]);
        if (numbers.size() < 5) {
            if (forward && backward) break;  // the end of the table
            continue;
        }
        if (std::abs(numbers[0] - 90) > 1e-6) continue;
        if (!forward && std::abs(numbers[1]) < 1e-6) forward = numbers[4];
        if (!backward && std::abs(numbers[1] - 180) < 1e-6) backward = numbers[4];
    }
    if (!forward || !backward) return false;
    results.forwardGain = static_cast<float>(*forward);
    results.frontToBack = static_cast<float>(*forward - *backward);
    return true;
}

}  // namespace

std::optional<Results> readNecOutput(std::string_view text, std::string& error) {
    const std::vector<std::string_view> lines = splitLines(text);
    Results results;
    if (!readImpedance(lines, results)) {
        error = "the NEC-2 output holds no antenna input impedance";
        return std::nullopt;
    }
    if (!readGains(lines, results)) {
        error = "the NEC-2 output holds no horizontal-plane gain at azimuth 0 and 180";
        return std::nullopt;
    }
    for (float value : {results.forwardGain, results.frontToBack, results.feedResistance,
                        results.feedReactance}) {
        if (!std::isfinite(value)) {
            error = "the NEC-2 output holds a figure that is not a finite number";
            return std::nullopt;
        }
    }
    error.clear();
    return results;
}

}  // namespace tvx
