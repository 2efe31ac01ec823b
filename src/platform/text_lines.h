// Line-oriented text files as the designer writes and reads them: CR LF line ends on
// writing; LF or CR LF accepted on reading.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/atomic_file.h"

namespace tvx {

// The whole file, or nothing when it cannot be opened or read, is no regular file or
// holds more than `limit` bytes (see readWholeFile).
std::optional<std::string> readTextFile(const std::filesystem::path& path,
                                        std::size_t limit = kDefaultReadLimit);

// The lines of a text, without their line ends; a last line without an end counts.
std::vector<std::string_view> splitLines(std::string_view text);

}  // namespace tvx
