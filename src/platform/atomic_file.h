// Writing a file so that it is either wholly the old or wholly the new one, and
// reading a file without exceptions.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tvx {

// Writes `contents` to a temporary file beside `path`, forces it to disk and renames
// it over `path`. A full disk, a missing folder or a crash never leaves a half-written
// file: on any failure the old file stays as it was and the result is false. A new
// file gets the usual permissions (0666 less the umask), a replaced one keeps its own.
bool replaceFileAtomically(const std::filesystem::path& path, std::string_view contents);

// The whole file as bytes, or nothing when it cannot be read.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

}  // namespace tvx
