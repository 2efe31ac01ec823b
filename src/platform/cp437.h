// The PC character set (code page 437) and its mapping to Unicode.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tvx {

// Unicode code point shown for a CP437 code. Code 0 shows as a blank.
char32_t cp437ToUnicode(std::uint8_t code);

// CP437 code of a Unicode code point; '?' for a character the set lacks.
std::uint8_t unicodeToCp437(char32_t codePoint);

// Decodes UTF-8 text into CP437 codes (the screen's own characters).
std::string utf8ToCp437(std::string_view utf8);

// Encodes CP437 codes as UTF-8 (for terminals, files and tests).
std::string cp437ToUtf8(std::string_view cp437);

// Appends one code point to a UTF-8 string.
void appendUtf8(std::string& out, char32_t codePoint);

}  // namespace tvx
