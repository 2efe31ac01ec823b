// The colour file "TVX.COL": the eight screen colours shared by tvx and tvxcolor.
//
// Eight numbers in a fixed order (see ColourLine), each written on a line of its own in
// the standard number form and ended by CR LF (" 14 \r\n"). Reading accepts any blanks,
// tabs and line ends between the numbers. A token that is not a plain number ("abc",
// "14,", "NaN") or does not fit a single ("1e39") ends the reading there: the values
// before it count, the rest are not read.
//
// The values are kept as the file holds them (singles). A value outside a colour's range
// (99, -3, 1e30, 2.5) is legal in the file and never harms either program: colourNumber
// turns any value into a colour the screen can show, and the screen wraps foregrounds
// into 0..31 (16 and up blink) and backgrounds into 0..7.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace tvx {

inline constexpr const char* kColourFileName = "TVX.COL";
inline constexpr int kColourCount = 8;

// Positions in the file, which is also the order of the values in ColourValues.
enum ColourLine : int {
    dataLine = 0,
    promptLine = 1,
    titleLine = 2,
    textLine = 3,
    backgroundLine = 4,
    borderLine = 5,
    highlightForeLine = 6,
    highlightBackLine = 7,
};

using ColourValues = std::array<float, kColourCount>;

// Eight short lines; a file far bigger than that is no colour file and is not read.
inline constexpr std::size_t kMaxColourFileBytes = 64u << 10;

// Reads the numbers of a colour file's text into `values` in file order and returns how
// many were read (0..8). Values not read are left as they were.
int parseColourText(std::string_view text, ColourValues& values);

// Reads the colour file at `path` (normally "TVX.COL" in the current directory) into
// `values` in file order and returns how many were read: 0 when the file is missing,
// unreadable, no regular file or bigger than kMaxColourFileBytes; less than 8 when it
// is short or holds something that is not a number. Values not read are left
// unchanged, so a caller that pre-fills `values` with its current colours keeps them
// for the roles the file does not give. Never throws.
int readColourFile(const std::filesystem::path& path, ColourValues& values);

// The text of a colour file holding `values`: eight lines of standard form + CR LF.
std::string colourFileText(const ColourValues& values);

// Writes the colour file at `path`, replacing any old one only once the new one is
// complete. Returns false when it could not be written (the old file is then intact).
bool writeColourFile(const std::filesystem::path& path, const ColourValues& values);

// A colour value as a screen colour: the nearest whole number (halves to even), brought
// into 0..31 by wrapping modulo 32 (so the screen's own wrapping agrees with it); a
// value that is not finite gives 0.
int colourNumber(float value);

}  // namespace tvx
