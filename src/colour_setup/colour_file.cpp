#include "colour_setup/colour_file.h"

#include <cmath>
#include <sstream>

#include "model/number_text.h"
#include "platform/atomic_file.h"

namespace tvx {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whether the whole token is a number: sign, digits with an optional point (at least one
// digit), optional exponent E or D with optional sign and digits.
bool isNumberToken(std::string_view token) {
    std::size_t i = 0;
    if (i < token.size() && (token[i] == '+' || token[i] == '-')) ++i;
    bool digits = false;
    while (i < token.size() && isDigit(token[i]))
        ++i, digits = true;
    if (i < token.size() && token[i] == '.') {
        ++i;
        while (i < token.size() && isDigit(token[i]))
            ++i, digits = true;
    }
    if (!digits) return false;
    if (i < token.size() &&
        (token[i] == 'E' || token[i] == 'e' || token[i] == 'D' || token[i] == 'd')) {
        ++i;
        if (i < token.size() && (token[i] == '+' || token[i] == '-')) ++i;
        if (i == token.size() || !isDigit(token[i])) return false;
        while (i < token.size() && isDigit(token[i]))
            ++i;
    }
    return i == token.size();
}

bool isSeparator(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

// The next whitespace-separated token from `pos` on, or "" at the end of the text.
std::string_view nextToken(std::string_view text, std::size_t& pos) {
    while (pos < text.size() && isSeparator(text[pos]))
        ++pos;
    std::size_t start = pos;
    while (pos < text.size() && !isSeparator(text[pos]))
        ++pos;
    return text.substr(start, pos - start);
}

}  // namespace

int parseColourText(std::string_view text, ColourValues& values) {
    std::size_t pos = 0;
    int count = 0;
    while (count < kColourCount) {
        std::string_view token = nextToken(text, pos);
        if (token.empty() || !isNumberToken(token)) break;
        float value = static_cast<float>(readNumber(token));
        if (!std::isfinite(value)) break;
        values[count++] = value;
    }
    return count;
}

int readColourFile(const std::filesystem::path& path, ColourValues& values) {
    // An unreadable file, or one that is no colour file at all (a FIFO, a device, far
    // too big), gives no colours, like a missing one.
    const auto text = readWholeFile(path, kMaxColourFileBytes);
    return text ? parseColourText(*text, values) : 0;
}

std::string colourFileText(const ColourValues& values) {
    std::string text;
    for (float value : values)
        text += standardForm(value) + "\r\n";
    return text;
}

bool writeColourFile(const std::filesystem::path& path, const ColourValues& values) {
    return replaceFileAtomically(path, colourFileText(values));
}

int colourNumber(float value) {
    if (!std::isfinite(value)) return 0;
    double wrapped = std::fmod(nearest(value), 32.0);
    if (wrapped < 0) wrapped += 32.0;
    return static_cast<int>(wrapped);
}

}  // namespace tvx
