// Writing a file so that it is either wholly the old or wholly the new one, and
// reading a file without exceptions. Every file the programs replace or read goes
// through here, so one rule holds for all of them: only regular files (or links to
// one) are read or replaced, and a read stops at a size no file of its kind reaches.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tvx {

// Writes `contents` to a fresh temporary file beside `path`, forces it to disk and
// renames it over `path`. A full disk, a file-size limit, a missing folder or a crash
// never leaves a half-written file: on any failure the old file stays as it was, the
// temporary is gone and the result is false. A new file gets the usual permissions
// (0666 less the umask), a replaced one keeps its own.
//
// A symbolic link is followed: the file it names is the one replaced (in the folder
// of that file), so the link stays. A target that exists and is no regular file (a
// folder, a FIFO, a device, a link to one of those or to nothing) is refused.
bool replaceFileAtomically(const std::filesystem::path& path, std::string_view contents);

// The most a file is read into memory unless its reader says less.
inline constexpr std::size_t kDefaultReadLimit = 16u << 20;

// The whole file as bytes, or nothing when it cannot be read, is no regular file
// (a FIFO is never waited on) or holds more than `limit` bytes.
std::optional<std::string> readWholeFile(const std::filesystem::path& path,
                                         std::size_t limit = kDefaultReadLimit);

}  // namespace tvx
