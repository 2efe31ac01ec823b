// Texts written into JSON lines.
#pragma once

#include <string>
#include <string_view>

namespace tvx {

// `text` as a JSON string, quotes included: quote, backslash and control characters
// escaped; bytes that are not well-formed UTF-8 (file names may hold any bytes) become
// U+FFFD, so that the line is always valid JSON.
std::string jsonString(std::string_view text);

// A single-precision value as a JSON number, to 7 significant digits. A value that is
// not finite (JSON has no such numbers) is written as null.
std::string jsonNumber(double value);

}  // namespace tvx
