#include "commands/json_text.h"

#include <cmath>
#include <cstdio>

namespace tvx {

namespace {

// The length of the well-formed UTF-8 sequence starting at text[i] (2 to 4 bytes), or
// 0 when none starts there. Overlong forms, surrogates and code points above U+10FFFF
// are not well-formed.
std::size_t sequenceLength(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    // Only the second byte's range depends on the lead. E0 needs A0..BF (no overlong forms), ED
    // needs 80..9F (no surrogates), F0 needs 90..BF, and F4 needs 80..8F (nothing above U+10FFFF).
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    }
    // A sequence cut off by the end of the text is rejected. Leads C0, C1 and F5..FF, and stray
    // continuation bytes, also get length 0.
    if (length == 0 || i + length > text.size()) return 0;
    if (byte(1) < low || byte(1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (byte(k) < 0x80 || byte(k) > 0xBF) return 0;
    return length;
}

}  // namespace

std::string jsonString(std::string_view text) {
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size();) {
        const char ch = text[i];
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 0x80) {
            const std::size_t length = sequenceLength(text, i);
            out += length == 0 ? std::string_view("\\ufffd") : text.substr(i, length);
            // A rejected byte is replaced on its own and scanning resumes at the next byte. So a
            // broken three-byte sequence can give up to three U+FFFD.
            i += length == 0 ? 1 : length;
            continue;
        }
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += ch;
        }
        ++i;
    }
    return out + "\"";
}

std::string jsonNumber(double value) {
    if (!std::isfinite(value)) return "null";
    char text[32];
    // %.7g may use exponent form, e.g. 1e-08, which is still a valid JSON number.
    std::snprintf(text, sizeof text, "%.7g", value);
    return text;
}

}  // namespace tvx
